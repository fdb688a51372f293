// A horse's career figures as they stood before a race date, for the older
// file layout's horse record: loaded from the store's horse record, the runs
// on or after the date taken out, the newest of them put back where the
// stored counts lack them, and the earned-prize totals rebuilt under the
// halving at a summer class change (SeasonStartTbl) that held before
// 20190601.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/old_jravan_counts.h"
#include "exchange/old_jravan_lookup.h"

namespace tavrin {

struct OldJravanHorseStats {
  // Counters 1..24 (element 0 unused), each an OldJravanChakudosu: 1 all
  // central races; 2, 3 turf right- and left-handed; 4, 5 dirt right- and
  // left-handed; 6 jump; 7-10 turf, 11-14 dirt, 15-18 jump by going 良 稍 重
  // 不; 19-21 turf, 22-24 dirt up to 1600 m, 1601-2200 m, over 2200 m.
  std::array<OldJravanCountText, 25> counters;
  std::int32_t starts = 0;           // the four counts of counter 1 added
  std::int64_t mainPrize = 0;        // flat and jump, units of 100 yen
  std::int64_t addedPrize = 0;
  std::int64_t flatEarned = 0;       // earned prize (収得賞金)
  std::int64_t jumpEarned = 0;
  // A counter met a count that is no whole number; the record cannot be
  // made (the export ends).
  bool countError = false;
};

// The figures of a horse record (UM).
OldJravanHorseStats LoadOldJravanHorseStats(std::string_view horseRecord);

// Take one run out of the figures, or put it in. Nothing changes unless the
// placing is a finish (not empty, "消" or "除"). Counter 1, the start count
// and the prize totals always; the going, distance, turn and jump counters
// only for a central racecourse ("01".."10"). Putting in also adds the
// run's earned prize to the total of its surface.
void SubtractOldJravanRace(OldJravanHorseStats& stats, const OldJravanResult& run);
void AddOldJravanRace(OldJravanHorseStats& stats, const OldJravanResult& run);

// True for a placing that counts as a finish.
bool IsOldJravanFinish(const std::string& placing);

// The runs on or after the race date kept per surface list: no more than
// this many; a run met when its list is full is left as it is (neither
// taken out nor kept).
inline constexpr std::size_t kOldJravanKeptRunsMax = 500;

// A run taken out by the first pass: its place from the newest (1 the
// newest), its date, its earned prize and whether it was a jump race.
struct OldJravanKeptRun {
  std::size_t position = 0;
  std::string date;
  std::int64_t earned = 0;
  bool jump = false;
};

// The earned-prize totals rebuilt for the runs taken out. newestDate and
// newestKind are the date and race-type code of the newest run on or after
// the race date (empty when there was none); birthYear the horse's; year
// and month today's.
void RebuildOldJravanEarned(OldJravanHorseStats& stats, const std::vector<OldJravanKeptRun>& kept,
                            const std::string& newestDate, const std::string& newestKind,
                            const std::string& raceDate, std::int32_t birthYear, std::int32_t year,
                            std::int32_t month);

// Looks one race key up with the given earned-prize totals and band flag.
using OldJravanLookup =
    std::function<OldJravanResult(const std::string& raceKey, std::int32_t flatEarned, std::int32_t jumpEarned, bool band)>;

struct OldJravanRollBack {
  // The next index entry to take, counted from the newest from 0: the
  // newest run before the race date.
  std::size_t cursor = 0;
  // Lookups whose placing was no finish.
  std::int32_t unplaced = 0;
};

// Both passes and the earned-prize step over entries (the horse's race
// index, newest first, 18 bytes each) for runs on or after raceDate.
OldJravanRollBack RollBackOldJravanStats(OldJravanHorseStats& stats, const std::vector<std::string>& entries,
                                         const std::string& raceDate, std::int32_t birthYear, std::int32_t year,
                                         std::int32_t month, const OldJravanLookup& lookup);

// The first pass as it stands after the newest entries taken so far. It
// hangs on the stored figures and the entries taken only, so the records of
// one horse for several race dates share it as far as their dates allow:
// the entries of a later date are the first ones of an earlier date.
struct OldJravanRollState {
  OldJravanHorseStats stats;      // with the runs taken so far out
  std::size_t cursor = 0;         // the next entry to take
  std::int32_t storedStarts = 0;  // the start count as stored
  std::int32_t unplaced = 0;
  std::int32_t putBack = 0;       // runs the stored counts lack
  std::int64_t workFlat = 0;      // the earned-prize totals the lookups take
  std::int64_t workJump = 0;
  std::vector<OldJravanKeptRun> kept;
  std::size_t keptFlat = 0;
  std::size_t keptJump = 0;
  std::string newestDate;         // of the newest entry, once taken
  std::string newestKind;
};

// RollBackOldJravanStats in its steps: the state of the stored figures;
// whether the first pass for raceDate takes an index entry (its date is on
// or after raceDate); the entry at the cursor taken, false (the state left
// as it is) when the pass for raceDate ends there; and the second pass and
// the earned-prize step after the first pass, which give stats as of
// raceDate.
OldJravanRollState StartOldJravanRollBack(const OldJravanHorseStats& stats);
bool OldJravanEntryFrom(const std::string& entry, const std::string& raceDate);
bool TakeOldJravanEntry(OldJravanRollState& state, const std::vector<std::string>& entries,
                        const std::string& raceDate, const OldJravanLookup& lookup);
OldJravanRollBack FinishOldJravanRollBack(OldJravanRollState state, OldJravanHorseStats& stats,
                                          const std::vector<std::string>& entries, const std::string& raceDate,
                                          std::int32_t birthYear, std::int32_t year, std::int32_t month,
                                          const OldJravanLookup& lookup);

}  // namespace tavrin
