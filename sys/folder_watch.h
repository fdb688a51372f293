// Which entries of watched folders have changed since the last time it was
// asked, as the kernel's notices (inotify) tell it: what a program that
// keeps files' contents in memory needs instead of looking at every file's
// stamp again before each piece of work. A change made before a call that
// asks has been noticed by then. A folder that cannot be watched (its file
// system gives no notices or is not known to give one for every change,
// the watches are used up) is not watched: its files are to be looked at as
// before. Even in a watched folder a file may change unheard: through
// another name (a hard link, or the file a link leads to, elsewhere), of
// which LookAt knows. The watch belongs to the process
// that made it: in a child made by fork it watches nothing and tells that
// anything may have changed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "sys/file_stamp.h"

namespace sys {

class FolderWatch {
 public:
  FolderWatch();
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Watches folder (a path of the program, links followed); true when its
  // entries are watched from now on (or already were). A folder on a file
  // system whose changes the kernel may not see (a network share, FUSE, an
  // overlay, one it does not know as local) is not watched.
  bool Watch(const std::string& folder);
  // What one look at the file at path found.
  struct FileLook {
    // A notice of the file's folder (watched) comes with every change of
    // the file: it is missing (its making is told), or it is a regular
    // file, no link, of one name only (a link count of 1), on a local file
    // system. A hard link made later is not told: it is seen at the file's
    // next look. The kind of each file system met is kept, by its device,
    // while the watch lives.
    bool toldEveryChange = false;
    // The look told the file's stamp as StampOf gives it (none: nothing
    // there); it cannot for a link.
    bool stamped = false;
    std::optional<FileStamp> stamp;
  };
  FileLook LookAt(const std::string& path);
  // Whether folder is watched (and has been since Watch said so).
  bool Watching(const std::string& folder) const;

  struct Changes {
    // Notices were lost or the watch failed: anything may have changed,
    // and nothing is watched any more.
    bool all = false;
    // Each entry that changed: its folder as Watch was given it (under each
    // path it was given, when one folder was given under several), '/', its
    // name.
    std::vector<std::string> paths;
    // Among them an entry was made, removed or renamed: a listing of the
    // folders may have changed.
    bool named = false;
    // Folders whose whole content may have changed unheard: one made,
    // removed or renamed in a watched folder, a watched folder itself gone
    // or moved (under each path it was given). Neither they nor any folder
    // below them is watched any more, until Watch is asked again.
    std::vector<std::string> folders;
  };
  // What changed since the last Take (or since each folder was watched).
  Changes Take();

 private:
  void Close();
  // Ends the watches of folder and of every folder below it.
  void Unwatch(const std::string& folder);
  int fd_ = -1;
  int owner_ = 0;  // the process the watch belongs to
  std::unordered_map<std::string, int> byFolder_;
  std::unordered_map<int, std::vector<std::string>> byWatch_;
  std::unordered_map<std::uint64_t, bool> localByDevice_;  // LookAt
};

}  // namespace sys
