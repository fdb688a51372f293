// The record files of the store that an import works on, each kept open with
// the keys of its records in memory, so that filing a record costs a lookup
// and one write instead of a scan of the file. A file's keys are read once,
// at its first lookup with a kind of key (the ranges of a KeyParts), and kept
// in step with every write made through this cache. Whoever changes a file
// behind the cache's back calls Forget first.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/store_layout.h"
#include "sys/byte_file.h"

namespace tavrin {

// One open record file of fixed-length records.
class StoreFile {
 public:
  StoreFile(sys::ByteFile file, int length, std::uint64_t count);

  int Length() const { return length_; }
  // Records in the file (size div length: a cut-off last record is not one).
  std::uint64_t Count() const { return count_; }
  // The slot of the first record whose bytes at parts equal key; -1 when
  // none; -2 when the file could not be read.
  std::int64_t Find(const KeyParts& parts, const std::string& key);
  // The data kind (position 3) of the record in slot; '\0' on a read error.
  char StoredKind(std::uint64_t slot);
  // Writes rec over slot. REQUIRES: rec.size() == Length(), slot < Count().
  bool Replace(std::uint64_t slot, std::string_view rec);
  // Appends records (n × Length() bytes) at slot Count().
  bool Append(std::string_view records);

 private:
  struct KeyMap {
    KeyParts parts;
    std::unordered_map<std::string, std::uint64_t> first;  // key -> its first slot
    std::vector<std::string> keys;                         // key of each slot
  };
  KeyMap* MapFor(const KeyParts& parts);
  void AddKeys(KeyMap& map, std::uint64_t slot, std::string_view rec);

  sys::ByteFile file_;
  int length_;
  std::uint64_t count_;
  std::vector<std::unique_ptr<KeyMap>> maps_;
};

class StoreFiles {
 public:
  // The open file at path of records of length bytes, its folder and the
  // file created when missing. nullptr on failure; errno tells why.
  StoreFile* Open(const std::string& path, int length);
  // Closes path and drops its keys.
  void Forget(const std::string& path);
  // Closes every file.
  void Clear();

  // Files kept open at once; the one used longest ago is closed first (also
  // when the process runs out of file descriptors). Enough for every file of
  // the kind with the most (HN: 200; UM: about 70 a birth year), so that
  // the records of one feed file do not close one another's files.
  static constexpr size_t kMaxOpen = 256;

 private:
  // kMaxOpen, or a quarter of the process's descriptor limit when that is
  // less: the data service and the rest of the program need theirs.
  static size_t OpenLimit();
  void CloseOldest();

  struct Entry {
    std::string path;
    std::unique_ptr<StoreFile> file;
  };
  std::list<Entry> lru_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> byPath_;
};

}  // namespace tavrin
