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
// entries, and the part is dropped when the file is written. Files are
// marked in the store's catalogue before they are written and settled
// after (store_catalogue.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/key_index.h"
#include "store/race_index_entries.h"
#include "store/store_catalogue.h"

namespace tavrin {

class RaceIndexCache {
 public:
  // Holds entry for the file at path, to be inserted as InsertIndexEntry
  // does when the file is written.
  // REQUIRES: entry is kRaceIndexEntrySize bytes.
  void Insert(const std::string& path, std::string_view entry, bool force);
  // As Insert, for the index file of code of kind under jraDataDir
  // (RaceIndexPath), whose path is made at its first entry only: an import
  // holds entries for the same files over and over. False, and nothing is
  // held, when code names no entity.
  // REQUIRES: entry is kRaceIndexEntrySize bytes.
  bool Insert(const std::string& jraDataDir, RaceIndexKind kind, std::string_view code, std::string_view entry,
              bool force);
  // Writes the held entries of path, if any, and drops them. False on a
  // file error (LastStoreError).
  bool Write(const std::string& path);
  // Writes every held file and drops them all, also those that fail. False
  // when any failed (LastStoreError names the last).
  bool WriteAll();
  // Drops what is held without writing it.
  void Clear();
  // Where the entries held for path would change entries (whole entries,
  // sorted, as the file holds them) if it were written now: the byte
  // offset of the first entry put in or changed; npos when they would
  // change nothing. Nothing is written or dropped.
  size_t FirstChange(const std::string& path, std::string entries) const;

  // Memory taken by what is held, roughly.
  size_t HeldBytes() const { return held_.size() * sizeof(HeldEntry) + pathBytes_; }

 private:
  // An entry held for the file paths_[file], with its force flag.
  struct HeldEntry {
    std::uint32_t file;
    char entry[kRaceIndexEntrySize];
    bool force;
  };
  // The place in paths_ of path, added when new.
  std::uint32_t FileAt(const std::string& path);
  // Every held entry grouped by its file, in arrival order within a file,
  // as WriteFile reads them; starts gets where each file's entries begin
  // (one more than the files: the last is the end).
  void Group(std::string& inserts, std::vector<size_t>& starts) const;
  // inserts: the held entries in arrival order, each followed by its force
  // flag ('1' or '0'); settled gets what the store's catalogue is to hold
  // of the file (none: it stays marked); entry is what the catalogue held
  // of it before it was marked. False on a file error (LastStoreError).
  // REQUIRES: path is marked as being written (store_catalogue.h).
  static bool WriteFile(const std::string& path, std::string_view inserts, std::optional<CatalogueEntry> entry,
                        std::optional<WrittenFile>& settled);

  // The files entries were held for since the last WriteAll, in the order
  // of their first entries.
  std::vector<std::string> paths_;
  std::unordered_map<std::string, std::uint32_t> byPath_;
  // RaceIndexFileNumber of each code met under numbersDir_ (a key of 8
  // bytes), and its file.
  KeyIndex numbers_;
  std::vector<std::uint32_t> numberFiles_;
  std::string numbersDir_;
  // Every held entry, in arrival order: an insert appends to it alone.
  std::vector<HeldEntry> held_;
  size_t pathBytes_ = 0;
};

}  // namespace tavrin
