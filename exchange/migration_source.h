// The previous product's folder as the migration reads it: entries found
// without regard to letter case, and the check that a file taken from it is
// an ordinary file that lies inside it (no link out of it).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrin {

class OldFolder {
 public:
  // root: the folder the user's copy of the previous product lies in.
  explicit OldFolder(std::string root);

  const std::string& Root() const { return root_; }

  // The sub-folder of folder whose name is name in any letter case (the
  // first in byte order when several are); nullopt when there is none.
  static std::optional<std::string> FindDir(const std::string& folder, const std::string& name);
  // The same for a file.
  static std::optional<std::string> FindFile(const std::string& folder, const std::string& name);

  // True when path is an ordinary file whose real place (links resolved)
  // lies inside the root.
  bool Holds(const std::string& path) const;
  // True when the folder's real place lies inside the root.
  bool HoldsDir(const std::string& path) const;

  // path without the root in front, for the lists shown to the user.
  std::string Shown(const std::string& path) const;

 private:
  std::string root_;
  std::string resolvedRoot_;  // empty when the root cannot be resolved
};

}  // namespace tavrin
