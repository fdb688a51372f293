// The store's files of one old-format export run and what the run learned
// from them: a horse that runs on several days of the run has its horse
// record and its race index read, and each of its listed races looked up,
// once for the run instead of once per race card it appears on; a race's
// records are read once for every horse and member that asks for them.
// Everything learned, and the store files it was learned from, is dropped
// when a store file changes (StoreGeneration) or the store folder moves;
// until then the files are kept as StoreFileCache keeps them.
//
// A race a horse ran is held against the checked reader of its day's files
// (store/day_files.h) and a horse's index read checked
// (store/race_index_read.h): such a race that a damaged file touches reads
// as not stored, a damaged index as none, and what was met is noted in
// faults, from which no archive is written (the day generator, which
// checks the files of the day it makes itself).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "exchange/old_jravan_course_block.h"
#include "exchange/old_jravan_horse_master.h"
#include "exchange/old_jravan_horse_stats.h"
#include "exchange/old_jravan_lookup.h"
#include "exchange/old_jravan_race_records.h"
#include "store/race_day_checks.h"
#include "racecard/day_file_cache.h"
#include "store/day_files.h"
#include "store/key_index.h"
#include "store/store_faults.h"

namespace tavrin {

class OldJravanRunFiles;

// One horse's race index and the facts of its entries met so far.
class OldJravanHorseHistory {
 public:
  OldJravanHorseHistory(std::string horseId, std::optional<std::vector<std::string>> entries);

  // False when the horse has no index file.
  bool Listed() const { return entries_.has_value(); }
  // The index entries, newest first (none when not listed).
  const std::vector<std::string>& Entries() const;
  // The facts of entry i (i < Entries().size()) as a lookup of its race
  // finds them, asked of run at the first call.
  const OldJravanRunFacts& Facts(OldJravanRunFiles& run, std::size_t i);
  // LookupOldJravanResult of entry i without the records found
  // (LookupOldJravanRun), its race's records asked of run.
  OldJravanResult Result(OldJravanRunFiles& run, std::size_t i, std::int32_t flatEarned, std::int32_t jumpEarned,
                         bool band) const;
  // The detailed run of entry i as OldJravanRunSlot writes it from the
  // records found, made at the first call.
  const std::string& Slot(OldJravanRunFiles& run, std::size_t i);
  // The entry of raceKey, looked for from entry hint on; Entries().size()
  // when none.
  std::size_t Find(const std::string& raceKey, std::size_t hint) const;

 private:
  std::string horseId_;
  std::optional<std::vector<std::string>> entries_;
  std::vector<std::optional<OldJravanRunFacts>> facts_;
  std::vector<std::string> slots_;
};

// What a run keeps of a horse record (UM): whether the store has one, and
// what the older layout takes of it.
struct OldJravanKeptHorse {
  bool found = false;
  std::int32_t birthYear = 0;  // the birth date's year
  OldJravanHorseStats stats;   // LoadOldJravanHorseStats
  OldJravanHorseMaster master; // OldJravanHorseMasterOf
  // The first pass of the roll-back of stats over the horse's index as far
  // as the run's records have taken it: element j the state after the j
  // newest entries (element 0 before any). A record made for an earlier
  // race date goes on from the last element its date allows. The states
  // are kept without their kept runs: a state's kept runs are the first
  // keptFlat + keptJump of keptRuns, those of the last state (a later
  // state only adds to those of an earlier one).
  std::vector<OldJravanRollState> rolled;
  std::vector<OldJravanKeptRun> keptRuns;
  // The horse's history, asked of the run at its first record.
  std::shared_ptr<OldJravanHorseHistory> history;
};

class OldJravanRunFiles : public StoreFileCache {
 public:
  OldJravanRunFiles();

  // The history of the 10-digit horse id, its index read at the first call
  // of the run (an index that is damaged or cannot be read counts as none,
  // noted in faults).
  // The caller may keep it while the run forgets it.
  std::shared_ptr<OldJravanHorseHistory> History(const std::string& horseId);

  // The horse record of the horse id, found as UMRecord(nameHead, horseId)
  // finds it, read at the first call of the run (none from a damaged horse
  // file, noted in faults). The caller may keep it while the run forgets it.
  std::shared_ptr<OldJravanKeptHorse> Horse(const std::string& nameHead, const std::string& horseId);

  // The records of the race of raceKey (ReadOldJravanRace), read at the
  // first call of the run (past 64 MB kept, the records and the runner
  // files they hold counted, all are dropped before the next race is
  // read). The caller may keep them while the run forgets them.
  std::shared_ptr<const OldJravanRaceRecords> Race(std::string_view raceKey);
  // The same for a race a horse ran: none, noted in faults, when a damaged
  // race or runner file of its day touches it.
  std::shared_ptr<const OldJravanRaceRecords> RunRace(std::string_view raceKey);

  // The facts of the horse's run in the race of raceKey as LookupOldJravanResult
  // finds them (blank when the race or the runner is not stored, or the
  // race is damaged: RunRace).
  OldJravanRunFacts RunFacts(std::string_view raceKey, const std::string& horseId);

  // The course block of a race record as OldJravanCourseBlockOf gives it,
  // made once for races alike (OldJravanCourseBlocks).
  const std::string& CourseBlockOf(std::string_view race);

  // Whether the race of the 16-character raceKey is whole in its day's
  // files of kinds (RaceDayFiles::RaceWhole); when not, the damage is
  // noted in faults. Each day is checked once while the store stays.
  bool RaceWhole(std::string_view raceKey, unsigned kinds);

  // The damaged store files the run met: the day files of the races it
  // looked up and the horses' race indexes.
  StoreFaults faults;

 private:
  // Forgets what was learned when the store or its folder has moved on.
  void Check();
  // Drops the kept races and what they were counted at.
  void ForgetRaces();

  std::uint64_t generation_ = 0;
  std::string folder_;
  std::unordered_map<std::string, std::shared_ptr<OldJravanHorseHistory>> horses_;
  // The kept horse records, slot by slot under their keys (Horse).
  static constexpr std::size_t kHorseKeySize = 13;
  KeyIndex horseKeys_;
  std::vector<std::shared_ptr<OldJravanKeptHorse>> horseRecords_;
  // The kept races, slot by slot under their 16-byte keys: a race is asked
  // for many times over, and a flat index finds it with fewer trips through
  // memory than a map of nodes.
  KeyIndex raceKeys_;
  std::vector<std::shared_ptr<const OldJravanRaceRecords>> races_;
  std::size_t raceBytes_ = 0;
  // The runner files the kept races hold, each counted once in raceBytes_.
  std::unordered_set<const std::string*> heldFiles_;
  OldJravanCourseBlocks courseBlocks_;
  RaceDayChecks dayChecks_;
};

}  // namespace tavrin
