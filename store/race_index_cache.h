// New entries of race index files held in memory, so that an import that
// adds many entries to a file reads it once and writes it once. Nothing is
// read at an insert: Write opens the file (created, with its folder, when
// missing), reads its entries, applies the held inserts in order and puts
// the result on disk so that an interrupted write leaves the old file or the
// new one:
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
  // Holds entry for the file at path, to be inserted as InsertIndexEntry
  // does when the file is written.
  // REQUIRES: entry is kRaceIndexEntrySize bytes.
  void Insert(const std::string& path, std::string_view entry, bool force);
  // Writes the held entries of path, if any, and drops them. False on a
  // file error (LastStoreError).
  bool Write(const std::string& path);
  // Writes every held file and drops them all, also those that fail. False
  // when any failed (LastStoreError names the last).
  bool WriteAll();
  // Drops what is held without writing it.
  void Clear();

  // Memory taken by what is held, roughly.
  size_t HeldBytes() const { return heldBytes_; }

 private:
  // inserts: the held entries in arrival order, each followed by its force
  // flag ('1' or '0'). False on a file error (LastStoreError).
  static bool WriteFile(const std::string& path, std::string_view inserts);
  static size_t Footprint(const std::string& path, const std::string& inserts);

  std::unordered_map<std::string, std::string> files_;
  size_t heldBytes_ = 0;
};

}  // namespace tavrin
