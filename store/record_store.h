// Storing records in the store's files, as store_layout.h says where and
// under which key. A record whose key is stored replaces it in place unless
// the stored one is protected against it (an SE without horse code then
// goes on to the next record with its key); a new record is appended,
// except a delete record (data kind "0") or an SE without horse code, which
// only ever overwrite. New records of the big day files (RA, SE, HR,
// O1..O6, HC) may wait in a batch that goes out as one block write; the
// batch never spans two files or two kinds. Lookups go through the keys kept
// in memory (store_files.h), and the batch counts as the end of its file: a
// record matches a batched one just as it matches a written one. The open
// store files hold small appends back too; FlushStoreFiles writes them and
// the batch, and the download window calls it at the end of every time
// slice, so whoever stores records, an import or not, has them on disk once
// the store is flushed.
// A horse has one live UM record at most: when a record of it arrives under
// a name that chooses another UM file, its record in the old file becomes a
// tombstone, and a delete record goes to the file where it is live
// (horse_files.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/key_index.h"
#include "store/race_record_rules.h"
#include "store/store_error.h"
#include "store/store_layout.h"

namespace tavrin {

// The batch: records waiting to be appended to RecBatchPath, back to back,
// with the key of each (RecordKey; for an SE, race key and horse code) in
// batch order.
inline std::string RecBatch;
inline KeyIndex RecBatchKeys;
inline std::int32_t RecBatchCount = 0;
inline std::string RecBatchPath;

enum class FileResult {
  kFiled,      // stored, batched, or left out by the rules (protected, a delete of a key not stored)
  kSkipFile,   // a kind whose whole file is passed over (JG, BT, CK, HY, CS; H1, H6
               // while HyousuuOpt is 0; SK while JVSetupSkipSK is set)
  kOtherKind,  // no kind of the store
  kBadRecord,  // not what its kind's layout says (IsFileableRecord, record_checks.h),
               // or a field that names its file is not: nothing is written
  kFileError,  // a store file could not be opened, read or written: LastStoreError
  kRefused,    // breaks a rule of race-day records (race_record_rules.h) on its own or
               // against what the store holds: nothing is written (RefusedRule)
};

// Stores rec, a fileable record of the kind stored, under JraDataDir by its
// kind's rule: replaced where the matching stored record is not protected,
// else appended unless a delete; with batch set, a new record of a batched
// kind waits in the batch (written first when it holds another file).
// storedBefore gets the data kind of the first stored record met (none when
// rec's key was new). kBadRecord when a field that names its file is not
// what its layout says; kRefused when rec breaks a rule of race-day records
// on its own, has a number above the runners its stored race registers, or
// would be the second race or payout of its day, racecourse and race number
// in its file (a record with the key of a stored or batched one replaces
// it, as an update of the same record).
// REQUIRES: JraDataDir is set; IsFileableRecord(rec, stored).
FileResult StoreRecord(std::string_view rec, const StoredKind& stored, bool batch,
                       std::optional<char>& storedBefore);

// The rule broken by the last record StoreRecord refused (kRefused).
RuleBreak RefusedRule();

// Stores rec by its kind's rule at once, not batched: the records of the
// odds pass. The batch is written first. kOtherKind for a kind the store
// does not keep; kBadRecord as FileRecord (record_writer.h).
FileResult StoreRecordNow(std::string_view rec);

// Stores rec in the file at path under the key at parts: the stored record
// with that key is replaced, else rec is appended unless a delete; no kind
// protects a stored record. For files of the store's own keys (time-series
// odds, special registrations). kBadRecord when the file holds records of
// another length.
FileResult StoreKeyedRecord(const std::string& path, std::string_view rec, const KeyParts& parts);

// Appends the batch to RecBatchPath and empties it. False on a file error
// (LastStoreError); the batch is then kept.
bool FlushRecBatch();
// Empties the batch without writing it.
void DropRecBatch();

// Writes the batch and the records the open store files hold back. False
// on a file error (LastStoreError). The finders call it before they search;
// other code that reads a store file while an import runs calls it first.
bool FlushStoreFiles();
// Writes the batch and the records the open store files hold back, and
// settles in the store's catalogue every file changed since it was last
// settled (store_files.h): when a run of changes ends (a spec's records, a
// pass, the import). False on a file error (LastStoreError).
bool SettleStoreFiles();
// Writes what a store file holds back, settles it, closes it and drops its keys; call it
// before reading or changing a store file other than through the writer
// while an import runs. False on a file error (LastStoreError).
bool ForgetStoreFile(const std::string& path);

// The store files ForgetStoreFile forgot since the last call: the store's
// memory of the files it read (file_memory.h) reads them afresh. all: more
// than are listed, every file is to be read afresh.
struct ForgottenStoreFiles {
  std::vector<std::string> paths;
  bool all = false;
};
ForgottenStoreFiles TakeForgottenStoreFiles();

// Deletes the store file at path when it exists: what the writer holds of
// it is dropped first, and the store's catalogue forgets it. False on a
// failure (LastStoreError).
bool DeleteStoreFile(const std::string& path);

// Sets a damaged store file aside for a fetch that writes it anew: what
// the writer holds of it is dropped, the file moved to a free ".damaged"
// name beside it (kept as it is) and forgotten by the catalogue, so that
// the fetch begins it afresh (a file taken away already is only
// forgotten). A fault when it could not be moved (the file as it was).
FileFault SetStoreFileAside(const std::string& path);

// Writes what the open store files hold back and closes them; what the
// writer knew of the store (keys, live horses) is forgotten. The batch is
// not written: drop or flush it first. False on a file error
// (LastStoreError); the files are closed all the same.
bool CloseStoreFiles();

}  // namespace tavrin
