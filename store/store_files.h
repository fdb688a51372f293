// The record files of the store that an import works on, each kept open with
// the keys of its records in memory, so that filing a record costs a lookup
// instead of a scan of the file. A file's keys are read once, at its first
// lookup with a kind of key (the ranges of a KeyParts), and kept in step with
// every write made through this cache. Appended records are held back in
// memory (up to kHoldBytes a file) and written as one block by Flush, so
// that many small records cost one write; lookups, kinds and replacements
// see them as stored. Whoever reads or changes a file behind the cache's back
// calls Forget first (or FlushAll, for reading).
//
// A file holds whole records only: a file whose tail is not a whole record
// (a write cut off by a crash) is cut back to its last whole record when it
// is opened, and a missing file is created by its first write, so that no
// empty file is left when the records held back never get written. Only a
// regular file is written: a link in a file's place is replaced by a regular
// file of its target's bytes, anything else that is no regular file (a
// device, a FIFO) is kept beside as ".damaged" and the file begun afresh.
//
// The store's catalogue (store_catalogue.h) knows what was written: a file
// is marked as being written before its first change and settled with its
// length and checksum by Settle (when its changes end, and when it is
// closed). The checksum of a file that was only appended to is carried on
// from the one the catalogue held, once the file's bytes were found to be
// the ones it vouched for; a file changed in its middle is read again to
// take it. A file that the catalogue vouched for and that no longer holds
// those bytes (changed from outside) is written, but never settled: its
// entry stays as it was, so its readers keep telling it as damaged. A file
// the catalogue did not know is settled only when its bytes pass the checks
// of its kind (store_file_checks.h).
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/key_index.h"
#include "store/store_catalogue.h"
#include "store/store_error.h"
#include "store/store_layout.h"
#include "sys/byte_file.h"

namespace tavrin {

// Bumped by every change to a store file made through a StoreFile and by
// ForgetStoreFile: whoever keeps store contents in memory drops them when it
// has moved on.
inline std::uint64_t StoreGeneration = 0;

// Buffers of held records that were written out, kept for the next file
// that holds records back: a buffer grown afresh after every write costs more
// than the bytes it holds, as new memory is mapped in page by page. What is
// kept stays under kKeptBytes of room.
class HoldBuffers {
 public:
  // An empty buffer, with the room of a kept one when there is one.
  std::string Take();
  // Keeps buffer (emptied) while the room kept stays under kKeptBytes.
  void Give(std::string buffer);

  static constexpr size_t kKeptBytes = 16 << 20;

 private:
  std::vector<std::string> kept_;
  size_t keptBytes_ = 0;
};

// One open record file of fixed-length records. Its keys and data kinds are
// read at the first lookup and kept in step with its writes. A call that
// fails records the failure (LastStoreError, store_error.h) with this
// file's path, the call and its error number.
class StoreFile {
 public:
  // Frees a file descriptor by closing another file than the one given;
  // false when none could be closed.
  using FreeDescriptor = std::function<bool(const StoreFile*)>;

  // What was known of the file's bytes when it was opened.
  enum class Prior {
    kNew,        // no file, and none catalogued: nothing to vouch for
    kUnknown,    // the catalogue does not know it (or it was being written)
    kUnchecked,  // catalogued with its length: its checksum not yet taken
    kVouched,    // its bytes are the ones the catalogue vouches for
    kChanged,    // not the bytes the catalogue vouches for: never settled
  };

  // file: the open file of count whole records, or a closed one when the
  // file does not exist yet (count 0): it is created, with its folder, by
  // the first write. prior and entry: what the catalogue held of it.
  // freeDescriptor is called when that creation finds the
  // process out of file descriptors. buffers, when given, lends the room for
  // held records and gets it back once they are written.
  StoreFile(std::string path, sys::ByteFile file, int length, std::uint64_t count,
            FreeDescriptor freeDescriptor = nullptr, HoldBuffers* buffers = nullptr, Prior prior = Prior::kNew,
            std::optional<CatalogueEntry> entry = std::nullopt);

  int Length() const { return length_; }
  // Records in the file (size div length: a cut-off last record is not one).
  std::uint64_t Count() const { return count_; }
  // The slot of the first record whose bytes at parts equal key; -1 when
  // none; -2 when the file could not be read.
  std::int64_t Find(const KeyParts& parts, std::string_view key);
  // The next slot after `after` whose record has key at parts; -1 when none;
  // -2 when the file could not be read. A scan of the keys: for duplicates.
  std::int64_t FindNext(const KeyParts& parts, std::string_view key, std::uint64_t after);
  // The bytes at parts of the record in slot (its key by parts); empty when
  // the file could not be read. REQUIRES: slot < Count().
  std::string_view KeyAt(const KeyParts& parts, std::uint64_t slot);
  // The data kind (position 3) of the record in slot, whatever byte it is;
  // nullopt when the file could not be read. REQUIRES: slot < Count().
  std::optional<char> StoredKind(std::uint64_t slot);
  // Calls visit(slot, key) with the key at parts of every record whose data
  // kind is not "0", in slot order. False when the file could not be read.
  template <class Visit>
  bool ForEachLive(const KeyParts& parts, Visit visit);
  // Writes rec over slot. REQUIRES: rec.size() == Length(), slot < Count().
  bool Replace(std::uint64_t slot, std::string_view rec);
  // Writes kind over the data kind of the record in slot; the rest of the
  // record stays. REQUIRES: slot < Count().
  bool SetKind(std::uint64_t slot, char kind);
  // Appends records (n × Length() bytes) at slot Count(); unless hold is
  // false they may be held back until Flush. False on a write error.
  bool Append(std::string_view records, bool hold = true);
  // Writes the records held back. False on a write error; they are then
  // still held.
  bool Flush();
  // The file is open (it exists), so it holds a descriptor.
  bool HasDescriptor() const { return file_.IsOpen(); }
  const std::string& Path() const { return path_; }
  // Whether it was changed since it was last settled (or opened).
  bool Changed() const { return changed_; }
  // Whether writing what is held back is the file's first change since it
  // was settled: one the catalogue is to hear of first (MarkWriting).
  bool FlushNeedsMark() const;
  // The catalogue has marked the file as being written (for a file that
  // FlushNeedsMark): its changes go on without asking again.
  void MarkedWriting() { changed_ = true; }
  // Writes what is held back and gives what the catalogue is to hold of the
  // file now that its changes end: its length and checksum, or the entry it
  // had when the file turned out to be changed from outside before it was
  // appended to (it was marked). Nothing for a file not changed, or one
  // left marked (unknown to the catalogue and failing the checks of its
  // kind). False on a file error (LastStoreError).
  bool TakeSettled(std::optional<WrittenFile>& settled);
  // The catalogue now holds what TakeSettled gave.
  void Settled();

  // Appended bytes held back at most, a file.
  static constexpr size_t kHoldBytes = 1 << 20;

 private:
  struct KeyMap {
    KeyParts parts;
    KeyIndex index;  // the key of each slot
  };
  KeyMap* MapFor(const KeyParts& parts);
  // Reads every record once: adds its key to map (when given) and, unless
  // they are loaded, its data kind to kinds_. False on a read error.
  bool Scan(KeyMap* map);
  // Adds the key of rec, the record of the next slot.
  void AddKeys(KeyMap& map, std::string_view rec);
  // Records the failure of operation on this file with the reason error;
  // returns false.
  bool Fail(FileOperation operation, int error);
  // Creates the file when it does not exist yet. False on failure (LastStoreError).
  bool Create();
  // Before the first change since the file was settled: marks it as being
  // written. False on failure (LastStoreError).
  bool BeforeChange();
  // Its next change is its first since it was settled, and the catalogue is
  // to mark it first: not one changed from outside (never marked), nor one
  // marked already.
  bool NeedsMark() const;
  // Writes bytes at the position, keeping the trail. False on a write
  // error (LastStoreError).
  bool WriteOwn(std::string_view bytes);
  // The checksum of the whole file as it stands on disk, read again, and
  // of its first priorLength bytes; damage gets what the checks of its kind
  // find when check. False on a read error.
  bool ChecksumFromDisk(std::uint64_t priorLength, bool check, std::uint32_t& crc, std::uint32_t& priorCrc,
                        std::optional<std::string>& damage);

  std::string path_;
  sys::ByteFile file_;
  int length_;
  std::uint64_t count_;    // records, with those held back
  std::uint64_t written_;  // records in the file itself
  std::string held_;       // the records of slots written_ .. count_ - 1
  std::vector<std::unique_ptr<KeyMap>> maps_;
  bool kindsLoaded_ = false;
  std::string kinds_;  // the data kind of each slot, once loaded
  FreeDescriptor freeDescriptor_;
  HoldBuffers* buffers_;
  Prior prior_;
  std::optional<CatalogueEntry> entry_;  // what the catalogue held at the open (or last settle)
  bool changed_ = false;                 // marked, not settled since
  bool replaced_ = false;                // changed in its middle since crc_ was taken
  std::uint32_t crc_ = 0;                // of the written records, while prior_ is kNew or kVouched and !replaced_
  // Whether every change of the file since its bytes were last known (made
  // new, or settled with the writer's stamp) was this writer's own, with
  // nothing between: its settle then leaves a stamp that vouches for the
  // file (WrittenFile::stamp). trail_ is the stamp its last change left.
  bool trailKept_ = false;
  std::optional<sys::FileStamp> trail_;
  // What Settled makes of the file: vouched with the settled entry, or
  // changed from outside (its entry restored).
  std::optional<WrittenFile> pending_;
  bool pendingChanged_ = false;
};

template <class Visit>
bool StoreFile::ForEachLive(const KeyParts& parts, Visit visit) {
  const KeyMap* map = MapFor(parts);
  if (!map) return false;
  for (std::uint64_t slot = 0; slot < count_; ++slot)
    if (kinds_[slot] != '0') visit(slot, map->index.Key(slot));
  return true;
}

class StoreFiles {
 public:
  // The open file at path of records of length bytes, its folder created
  // when missing (the file itself at its first write). A tail of the file
  // that is not a whole record is cut off. nullptr on failure, recorded in
  // LastStoreError (closing another file to make room can fail too).
  StoreFile* Open(const std::string& path, int length);
  // Writes what every file holds back. False on the first write error.
  bool FlushAll();
  // Writes what every file holds back and settles in the catalogue every
  // file changed since. False on a file error (LastStoreError).
  bool SettleAll();
  // Writes what path holds back, closes it and drops its keys. False on a
  // write error; the file is closed all the same.
  bool Forget(const std::string& path);
  // Writes what every file holds back and closes them all. False on a write
  // error; every file is closed all the same.
  bool Clear();
  // Files kept open at once; the ones used longest ago are closed first, a
  // few at a time (one when the process runs out of file descriptors).
  // Enough for every file of the kind with the most (HN: 200; UM: about 70
  // a birth year), so that the records of one feed file do not close one
  // another's files.
  static constexpr size_t kMaxOpen = 256;

 private:
  // kMaxOpen, or a quarter of the process's descriptor limit when that is
  // less: the data service and the rest of the program need theirs.
  static size_t OpenLimit();
  // Closes the files used longest ago (a sixteenth of those open, at most
  // 16, at least one), settled together; false when their held records
  // could not be written or they could not be settled.
  bool CloseOldest();
  // Marks together, in one transaction, those of files whose held records
  // are to be their first change since they were settled. False when the
  // catalogue could not mark them (LastStoreError).
  bool MarkBeforeFlush(const std::vector<StoreFile*>& files);
  // Settles the files of entries (changed ones) in one transaction.
  bool SettleFiles(const std::vector<StoreFile*>& files);
  enum class Freed { kOne, kNone, kWriteError };
  // Closes the file used longest ago that holds a descriptor, except
  // `except`. kWriteError when its held records could not be written: it
  // then stays open.
  Freed CloseOldestWithDescriptor(const StoreFile* except);

  struct Entry {
    std::string path;
    std::unique_ptr<StoreFile> file;
  };
  HoldBuffers buffers_;   // before lru_: its files give their buffers back
  std::list<Entry> lru_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> byPath_;
};

}  // namespace tavrin
