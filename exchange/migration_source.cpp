/*
 * Finds entries of the old folder and tests where they really lie: the root is resolved once in
 * the constructor, each path when it is asked about, and the two real places are compared.
 */
#include "exchange/migration_source.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "sys/fs.h"

namespace tavrin {
namespace {

// The slash after the root is required, so "/a/old2/x" is not inside "/a/old"; the root itself
// does not count as inside either.
bool Inside(const std::optional<std::string>& resolved, const std::string& root) {
  return !root.empty() && resolved && resolved->size() > root.size() && resolved->starts_with(root) &&
         (*resolved)[root.size()] == '/';
}

}  // namespace

OldFolder::OldFolder(std::string root) : root_(std::move(root)) {
  resolvedRoot_ = sys::ResolvedPath(root_).value_or("");
  // A root of "/" is handled like one that cannot be resolved: Holds and HoldsDir are then false
  // for every path.
  if (resolvedRoot_ == "/") resolvedRoot_.clear();
}

std::optional<std::string> OldFolder::FindDir(const std::string& folder, const std::string& name) {
  const auto names = sys::ListDirs(folder, name);
  if (names.empty()) return std::nullopt;
  return folder + "/" + names.front();
}

std::optional<std::string> OldFolder::FindFile(const std::string& folder, const std::string& name) {
  const auto names = sys::ListFiles(folder, name);
  if (names.empty()) return std::nullopt;
  return folder + "/" + names.front();
}

bool OldFolder::Holds(const std::string& path) const {
  std::error_code error;
  const auto status = std::filesystem::status(sys::ToNativePath(path), error);
  return !error && std::filesystem::is_regular_file(status) && Inside(sys::ResolvedPath(path), resolvedRoot_);
}

bool OldFolder::HoldsDir(const std::string& path) const {
  return Inside(sys::ResolvedPath(path), resolvedRoot_);
}

std::string OldFolder::Shown(const std::string& path) const {
  return path.starts_with(root_ + "/") ? path.substr(root_.size() + 1) : path;
}

}  // namespace tavrin
