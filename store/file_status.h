// What a reader or writer of one file ran into, handed back to the window
// that called it: the window tells the user from this, never from errno
// read after the fact.
//
//   NeraiumaYear y = ReadNeraiumaYear(dir, 2026);
//   if (y.status.Failed()) ShowErrorBox(FileStatusText(y.status));
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

struct FileStatus {
  enum Kind : std::uint8_t {
    kOk,           // read or written as it should be
    kMissing,      // no such file (for a reader: nothing to read, no failure)
    kReadFailed,   // the file is there but could not be read
    kWriteFailed,  // it, its folder or its kept copy could not be written
    kDamaged,      // read, but it does not hold what it must
  };
  Kind kind = kOk;
  std::string path;
  int errorNumber = 0;  // errno of the failed call (kReadFailed, kWriteFailed)
  std::string damage;   // kDamaged: what is wrong, in the user's words

  bool Failed() const { return kind == kReadFailed || kind == kWriteFailed || kind == kDamaged; }
};

FileStatus FileReadFailed(const std::string& path, int errorNumber);
FileStatus FileWriteFailed(const std::string& path, int errorNumber);
FileStatus FileDamaged(const std::string& path, const std::string& damage);

// The error box's text for a failed status: the file, what could not be
// done with it or what is wrong with it. Empty for kOk and kMissing.
std::string FileStatusText(const FileStatus& status);

}  // namespace tavrin
