// The backfill of the race indexes from the day files: whole race days,
// each runner record of their SE and SEb day files filed into the indexes
// of its jockey, trainer and owner (person), of its horse's sire, dam and
// breeder (bloodline) or of its horse (horse). It files what the import's
// forward indexing files for the same records (race_index.h): a live
// runner record under the people, bloodlines and horse it names; a deleted
// one (data kind "0") is in no index, by either way. (An entry the import
// filed for an earlier state of a record stays: after a delete, or under
// the jockey named before a jockey change. Readers pass it by, as the
// finders take live records only and the rides check the person.) Entries
// are held and written in batches, each file as RaceIndexCache writes it
// (appended, or written whole to a temporary file renamed over it), so an
// interruption leaves every file whole, and the files end as if each entry
// had been inserted on its own.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "store/race_index_cache.h"
#include "store/race_index_entries.h"

namespace tavrin {

enum class IndexFamily { kPerson, kBloodline, kHorse };

class IndexBackfill {
 public:
  // Entries held at most before every held file is written.
  static constexpr size_t kHoldBytes = 32u << 20;

  // With only set, every index file but the one at that path is left alone;
  // with into set too, what is filed for only goes to the file at into
  // instead (made when missing), and the file at only is not touched.
  explicit IndexBackfill(IndexFamily family, size_t holdBytes = kHoldBytes, std::string only = {},
                         std::string into = {});
  IndexBackfill(const IndexBackfill&) = delete;
  IndexBackfill& operator=(const IndexBackfill&) = delete;

  // Files every live runner record of one day file (a deleted one, data
  // kind "0", is passed by); a missing file adds nothing. Every record is
  // checked first (type, length, race key and the fields that name index
  // files): a file that is not whole runner records (a torn last record
  // aside) files nothing and fails with EBADMSG. The file is read through
  // the store's checked reader (store_file_read.h): one that cannot be read
  // or is not what the store wrote (a pipe or a device in its place, cut,
  // emptied) files nothing and fails with its fault. False on such a
  // failure (LastStoreError).
  bool IndexDayFile(const std::string& path);
  // For a look at what an index lacks (nothing written): a day file its own
  // checks find damaged (store_file_checks.h) is passed over, for the
  // readers of the day files to name, rather than held against the index.
  void PassOverDamagedDays() { passOverDamaged_ = true; }
  // The SE day file of date, then its SEb day file.
  bool IndexDay(const std::string& date);
  // Writes what is held. False on a file error (LastStoreError); what could
  // not be written is dropped.
  bool Flush();
  // Entries handed to the index files so far, those they held already included.
  size_t Filed() const { return filed_; }
  // Where what is held for path would change entries, as
  // RaceIndexCache::FirstChange tells.
  size_t FirstChange(const std::string& path, const std::string& entries) const {
    return held_.FirstChange(path, entries);
  }

 private:
  bool FileRunner(std::string_view rec);
  bool FileBloodline(std::string_view entry, std::string_view rec);
  // The sire, dam and breeder (10, 10, 8) of the horse from its live record
  // in the horse file at path; null when the file or the horse is missing,
  // or on a read error (readFailed set, LastStoreError).
  const std::string* Parents(const std::string& path, std::string_view horse, bool& readFailed);
  void Hold(RaceIndexKind kind, std::string_view code, std::string_view entry, bool force);

  IndexFamily family_;
  size_t holdBytes_;
  std::string only_;
  std::string into_;
  size_t filed_ = 0;
  bool passOverDamaged_ = false;
  RaceIndexCache held_;
  // Per horse file read in this batch: horse id -> its sire, dam and breeder.
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> horseFiles_;
};

// One day file into the person (bloodline) indexes, written at once. False
// on a file error (LastStoreError).
bool IndexPersonDay(const std::string& path);
bool IndexBloodlineDay(const std::string& path);

// The day after the last day the indexes are to cover from today on: the
// newest race day whose runner file (SE or SEb) the store holds, a weekend's
// announced races included; at least the day after today.
// REQUIRES: JraDataDir is set; today is yyyymmdd.
std::string IndexedDaysEnd(const std::string& today);

enum class BackfillEnd { kDone, kStopped, kFailed };

struct BackfillHooks {
  // Before each day; false stops the run before that day.
  std::function<bool(const std::string& day)> dayStarts;
  // After each day that started.
  std::function<void()> dayEnds;
};

// Indexes the days from first up to the day before stop, oldest first, and
// writes what is held on every way out. kStopped when a hook stopped it;
// kFailed on a file error (LastStoreError) or when first is not a date.
// With only set, only the index file at that path is filed, and written
// at into when that is set (as IndexBackfill writes them).
BackfillEnd BackfillDays(IndexFamily family, const std::string& first, const std::string& stop,
                         const BackfillHooks& hooks = {}, const std::string& only = {},
                         const std::string& into = {});

// Whether the index file at path, whose whole entries are entries (sound),
// holds every runner that the day files from first up to the day before
// stop file under it, as the backfill of family files them: nullopt when it
// does, else where it falls short, the entry that would be put in or
// changed counted from 1. A file cut after a whole entry reads as sound and
// lacks the runners of its lost tail; this finds them. Nothing is written;
// a day file that cannot be read or is no whole runner records ends the
// look there (it is told where it is read).
std::optional<RaceIndexDamage> FindUnindexedRunner(IndexFamily family, const std::string& path,
                                                   const std::string& entries, const std::string& first,
                                                   const std::string& stop);

// Whether bytes (a whole SE or SEb day file) are runner records only: each
// whole record one the record writer would file, and a tail shorter than a
// record the start of one (a torn append).
bool WholeRunnerRecords(std::string_view bytes);

}  // namespace tavrin
