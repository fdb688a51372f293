// The store files a race card build reads, each indexed by key at its first
// use: the race (RA), runner (SE) and payout (HR) files of past race days,
// the odds day files, the horse (UM) files and the jockey (KS) and trainer
// (CH) year files, and the horses' race indexes. They answer as the finders
// of store/finders.h do, without a scan of the file per lookup. A race
// day's files are read through the checked reader (store/day_files.h): the
// records of a race that a damaged file of its day touches are never
// answered, and of a day file the store's catalogue vouches for, the
// records of each race are taken from the store as the race is asked
// (HeldRaceRecordsAt in store/file_memory.h), the file's bytes not held.
// The other files are the bytes of the store's memory
// (store/file_memory.h), indexed, not copied: a damaged one answers
// nothing. What was met is noted in the faults the caller passes, at every
// lookup that meets it, for the window of the caller's action to tell. The files are kept
// while the same race day stays loaded (CardHiduke, CardKind) and no store
// file has changed (StoreGeneration); a lookup after either changed reads
// afresh. Deleted records (data kind "0") are never returned.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "racecard/card_files_snapshot.h"
#include "store/store_faults.h"

namespace tavrin {

// Store files indexed by key at their first use, answering as the finders
// of store/finders.h do. The card's cache below is one; a long run over
// many days (the old-format export) keeps one of its own for its length.
// Each file is the store's memory's bytes (shared with the store's other
// readers) and the offsets of its live records by key. Past 256 MB kept,
// everything is dropped before the next file. Deleted records (data kind
// "0") are never returned.
class StoreFileCache {
 public:
  enum class Use {
    // A run over many files (the old-format export).
    kRun,
    // A race card's build: each file is stamped before it is read, so that
    // its lookups may be kept in a snapshot (StartNoting).
    kCard,
  };

  explicit StoreFileCache(Use use = Use::kRun);
  ~StoreFileCache();
  StoreFileCache(const StoreFileCache&) = delete;
  StoreFileCache& operator=(const StoreFileCache&) = delete;

  // The records of a race day's files (RA, SE, HR) of a race: none when a
  // damaged file of its day touches the race (the race and runner files
  // for RA and SE, the payout file for HR), which is then noted in faults
  // (each lookup of the race notes it again) and RaceDamaged.
  std::string RARecord(const std::string& raceKey, StoreFaults& faults);
  std::string SERecord(const std::string& raceKey, const std::string& horseId, StoreFaults& faults);
  std::string SERecordByUmaban(const std::string& raceKey, const std::string& umaban, StoreFaults& faults);
  std::string SERecordIf(const std::string& raceKey, const std::function<bool(std::string_view)>& accept,
                         StoreFaults& faults);
  // Calls visit with each live runner record of the race of raceKey, in
  // file order. visit must not keep the view.
  void ForEachSERecord(const std::string& raceKey, const std::function<void(std::string_view)>& visit,
                       StoreFaults& faults);
  // The live runner records of the race of raceKey, in file order, and
  // the bytes they lie in: those of the kept file itself, or a copy of
  // the records answered from a snapshot. The records stay valid while the
  // bytes are held, whatever the cache drops meanwhile.
  struct HeldRecords {
    std::shared_ptr<const std::string> bytes;
    std::vector<std::string_view> records;
  };
  HeldRecords SERecordsHeld(const std::string& raceKey, StoreFaults& faults);
  std::string HRRecord(const std::string& raceKey, StoreFaults& faults);
  // True when a lookup of the race of raceKey gave nothing because a
  // damaged file of its day touches the race, rather than because the
  // store holds no such record.
  bool RaceDamaged(const std::string& raceKey) const;
  // The first live record of length bytes in the race day file at path
  // whose race key is raceKey (16 characters), in file order; nullopt when
  // there is none. The lookups of records by key below answer nothing from
  // a file that is damaged or cannot be read, and note it in faults.
  std::optional<std::string> RaceDayRecord(const std::string& path, int length, const std::string& raceKey,
                                           StoreFaults& faults);
  std::string UMRecord(const std::string& horseName, const std::string& horseId, StoreFaults& faults);
  std::string KSRecord(const std::string& date, const std::string& code, StoreFaults& faults);
  std::string CHRecord(const std::string& date, const std::string& code, StoreFaults& faults);
  // The horse's race index as CheckedHorseRaces (racecard/horse_race_index.h)
  // reads it; what is wrong with a damaged one is noted in faults at each
  // lookup, until the file changes (then it is read again).
  std::optional<std::vector<std::string>> HorseRaces(const std::string& horseId, StoreFaults& faults);
  // True when HorseRaces of the horse gave nothing because its index is
  // damaged or cannot be read, rather than missing.
  bool HorseRacesDamaged(const std::string& horseId) const;

  // Notes the lookups from here on; those noted by the card's earlier build
  // in the snapshot at snapshotPath (read once while the cache lives) are
  // answered from it while their files keep the stamps they had.
  void StartNoting(const std::string& snapshotPath);
  // Stops noting: the snapshot to keep at snapshotPath when the lookups
  // noted are not all there already and every file they read still has
  // the settled stamp it had when read; else nullopt.
  std::optional<CardFilesSnapshot> StopNoting(const std::string& snapshotPath);

  // How many store files were read since the cache was made.
  std::size_t FilesRead() const;
  void Clear();

 private:
  struct Files;
  std::unique_ptr<Files> files_;
};

// The lookups of the card's files below answer as those of StoreFileCache
// do: a lookup that meets a damaged store file notes it in faults, for the
// window of the caller's action to tell; the cache keeps none of it.

// The race record of a 16-character race key: date, racecourse and race
// number compared, as FindRARecord does. Empty when there is none.
std::string CachedRARecord(const std::string& raceKey, StoreFaults& faults);

// StoreFileCache::RaceDamaged and HorseRacesDamaged of the card's files.
bool CachedRaceDamaged(const std::string& raceKey);
bool CachedHorseRacesDamaged(const std::string& horseId);

// The runner record of the 10-digit horse id in the race of raceKey (date,
// racecourse and race number). Empty when there is none.
std::string CachedSERecord(const std::string& raceKey, const std::string& horseId, StoreFaults& faults);

// The runner record of the 2-digit horse number in the race of raceKey.
// Empty when there is none.
std::string CachedSERecordByUmaban(const std::string& raceKey, const std::string& umaban, StoreFaults& faults);

// The first runner record of the race of raceKey, in file order, that
// accept takes. Empty when there is none.
std::string CachedSERecordIf(const std::string& raceKey, const std::function<bool(std::string_view)>& accept,
                             StoreFaults& faults);

// Calls visit with each live runner record of the race of raceKey, in file
// order. visit must not keep the view.
void ForEachCachedSERecord(const std::string& raceKey, const std::function<void(std::string_view)>& visit,
                           StoreFaults& faults);

// The payout record of the race of raceKey. Empty when there is none.
std::string CachedHRRecord(const std::string& raceKey, StoreFaults& faults);

// The first live record of length bytes in the race day file at path whose
// race key is raceKey, as FindOddsRecord finds the race's odds records;
// nullopt when there is none.
std::optional<std::string> CachedRaceDayRecord(const std::string& path, int length, const std::string& raceKey,
                                               StoreFaults& faults);

// The horse record of the 10-digit horse id, from the file of its birth year
// and KanaFileCode of horseName, as FindUMRecord looks. Empty when none.
std::string CachedUMRecord(const std::string& horseName, const std::string& horseId, StoreFaults& faults);

// The jockey record of the 5-character code, from the year files that
// FindKSRecord tries for date, in its order. Empty when none.
std::string CachedKSRecord(const std::string& date, const std::string& code, StoreFaults& faults);
// The trainer record, the same way (FindCHRecord).
std::string CachedCHRecord(const std::string& date, const std::string& code, StoreFaults& faults);

// The entries of the horse's race index, as CheckedHorseRaces
// (racecard/horse_race_index.h) reads them.
std::optional<std::vector<std::string>> CachedHorseRaces(const std::string& horseId, StoreFaults& faults);

// Drops every kept file.
void ClearDayFileCache();

// While one lives, the card's lookups are noted and, where the card's
// earlier build noted them in the snapshot at snapshotPath
// (CardFilesSnapshotPath), answered from there while their files stand
// still; when it goes, the lookups are kept there for the next build if
// they are not all there yet. For the build of a card shown.
class CardFilesNoted {
 public:
  explicit CardFilesNoted(std::string snapshotPath);
  ~CardFilesNoted();
  CardFilesNoted(const CardFilesNoted&) = delete;
  CardFilesNoted& operator=(const CardFilesNoted&) = delete;

 private:
  std::string path_;
};

}  // namespace tavrin
