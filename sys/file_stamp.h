// What a file or folder looked like when last seen: enough to tell that it
// has changed since (a folder's stamp moves when an entry is added, removed
// or renamed in it). A stamp taken within a moment of the change it shows
// cannot tell a second change in the same clock tick: Settled says when a
// stamp may be trusted to move with the next change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct stat;

namespace sys {

struct FileStamp {
  std::int64_t modifiedNs = 0;  // last change of the content (or entries)
  std::int64_t changedNs = 0;   // last change of the content or attributes
  std::uint64_t size = 0;
  std::uint64_t inode = 0;
  std::uint64_t device = 0;
  bool folder = false;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of path (the program's text; links followed); empty when it is
// missing. StampOfNative takes a path already in the system's form.
std::optional<FileStamp> StampOf(const std::string& path);
std::optional<FileStamp> StampOfNative(const std::string& nativePath);
// The stamp of what a stat (or an lstat of a regular file) found.
FileStamp StampOfStat(const struct stat& st);

// The stamp's last modification lies far enough in the past that a change
// made now would move it.
bool Settled(const FileStamp& stamp);

// Sets the modification time of the open file fd a little into the past
// (further than any file system's clock tick) and returns its stamp then;
// none when either fails. A change of the content sets the time to the
// present again, so the stamp moves with the very next change, even one in
// the same clock tick as the write before: a writer may vouch for its own
// bytes with it, as a reader does with a settled stamp.
std::optional<FileStamp> StampSetBack(int fd);

// Milliseconds of the machine's steady clock (from an arbitrary start):
// how long ago stamps were looked at.
std::int64_t SteadyMilliseconds();

}  // namespace sys
