// Race index files held in memory while they take new entries, so that an
// import that adds many entries to a file reads it once and writes it once.
// A file is read at its first insert; Write puts it back on disk so that an
// interrupted write leaves the old file or the new one:
// - entries that all went after the file's last entry (or a new file) are
//   appended with one write; a write that fails is cut back off;
// - entries that moved listed ones are written to a temporary file that is
//   renamed over the old one.
// A file that ends in part of an entry (a torn append) is read as its whole
// entries, and the part is dropped when the file is written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavrin {

class RaceIndexCache {
 public:
  // Inserts entry into the file at path as InsertIndexEntry does; a missing
  // file counts as empty. False when the file could not be read
  // (LastStoreError); nothing is held for it then.
  // REQUIRES: entry is kRaceIndexEntrySize bytes.
  bool Insert(const std::string& path, std::string_view entry, bool force);
  // Writes the file at path when it is held and changed (its folder created
  // when missing), and drops it. False on a file error (LastStoreError).
  bool Write(const std::string& path);
  // Writes every held file and drops them all, also those that fail. False
  // when any failed (LastStoreError names the last).
  bool WriteAll();
  // Drops every held file without writing it.
  void Clear();

  // Memory taken by the held files, roughly.
  size_t HeldBytes() const { return heldBytes_; }
  size_t HeldFiles() const { return files_.size(); }

 private:
  struct Held {
    std::string entries;  // whole entries, sorted
    size_t stored = 0;    // bytes of entries[] that are in the file as read
    size_t firstChange = std::string::npos;  // byte offset of the first entry changed
    bool existed = false;  // the file was there when read
    bool torn = false;     // the file ends in part of an entry
  };
  // Writes held to path. False on a file error (LastStoreError).
  static bool WriteHeld(const std::string& path, const Held& held);
  static size_t Footprint(const std::string& path, const Held& held);

  std::unordered_map<std::string, Held> files_;
  size_t heldBytes_ = 0;
};

}  // namespace tavrin
