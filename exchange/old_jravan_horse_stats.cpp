/*
 * Works a horse's stored career figures back to how they stood before a race date. Loading fills
 * the counters and totals from the horse record. A first pass then walks the race index from the
 * newest entry, takes out runs on or after the date and notes them in the roll state. The second
 * pass puts runs back where the stored counts were short, and the last step settles the
 * earned-prize totals from the notes still kept. The passes must run in that order, because each
 * relies on what the one before left.
 */
#include "exchange/old_jravan_horse_stats.h"

#include <algorithm>
#include <limits>

#include "core/program_tables.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "core/track_surface.h"
#include "core/wait.h"
#include "exchange/old_jravan_counts.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

// The horse-record field of each counter.
Field CounterField(int counter) {
  switch (counter) {
    case 1: return UM::ChakuChuo;
    case 2: return UM::ChakuKaisuBa.At(2);
    case 3: return UM::ChakuKaisuBa.At(3);
    // Element 4 of ChakuKaisuBa is passed over, so counters 4 to 6 read elements 5 to 7.
    case 4: return UM::ChakuKaisuBa.At(5);
    case 5: return UM::ChakuKaisuBa.At(6);
    case 6: return UM::ChakuKaisuBa.At(7);
    default: break;
  }
  // From here the counters run in step with the record's tables: 12 reads ChakuKaisuJyotai.At(6)
  // and 19 reads ChakuKaisuKyori.At(1).
  if (counter <= 18) return UM::ChakuKaisuJyotai.At(counter - 6);
  return UM::ChakuKaisuKyori.At(counter - 18);
}

// Adds four groups of three digits: "001002000010" gives 1 + 2 + 0 + 10 = 13. A text shorter than
// 9 characters would make substr throw.
std::int32_t StartsOf(std::string_view counts) {
  std::int32_t starts = 0;
  for (std::size_t i = 0; i < 12; i += 3) starts += ValInt(counts.substr(i, 3));
  return starts;
}

// 0 turf, 1 dirt, 2 jump, by the surface word.
int SurfaceIndex(const std::string& surface) {
  if (surface == "ダ") return 1;
  if (surface == "障") return 2;
  return 0;
}

// 0 stands for no known going; MoveRun then leaves the going counters alone.
int GoingIndex(const std::string& going) {
  if (going == "良") return 1;
  if (going == "稍") return 2;
  if (going == "重") return 3;
  if (going == "不") return 4;
  return 0;
}

// The turn counter of a central run's track code, 0 for none: turf left
// 11-16, turf right 17-22; of the dirt codes the left-handed (23, 25, 27)
// and the right-handed (24, 26, 28).
int TurnCounter(std::int32_t track) {
  if (track >= 11 && track <= 16) return 3;
  if (track >= 17 && track <= 22) return 2;
  // Code 29 has no turn counter even when its surface is dirt.
  if (TrackSurfaceOf(track) == TrackSurface::kDirt && track != 29) return track % 2 == 1 ? 5 : 4;
  return 0;
}

// A failed move only raises countError, which stays raised; the run's other figures still move.
void MoveCounter(OldJravanHorseStats& stats, int counter, const std::string& placing, int step) {
  if (!MoveOldJravanChakudosu(stats.counters[static_cast<std::size_t>(counter)].Chars(), placing, step)) {
    stats.countError = true;
  }
}

// Taking out and putting in share this code with step -1 or 1, so both directions pick the same
// counters for the same run.
void MoveRun(OldJravanHorseStats& stats, const OldJravanResult& run, int step) {
  if (!IsOldJravanFinish(run.placing)) return;
  MoveCounter(stats, 1, run.placing, step);
  stats.starts += step;
  const bool central = run.courseCode >= "01" && run.courseCode <= "10";
  if (central) {
    const int surface = SurfaceIndex(run.surface);
    if (const int going = GoingIndex(run.going); going != 0) {
      // Each surface has four going counters, starting at 7: a dirt run on 稍 moves 7 + 1 * 4 + 2 -
      // 1 = 12.
      MoveCounter(stats, 7 + surface * 4 + going - 1, run.placing, step);
    }
    // Jump runs must stay out: surface index 2 would give counter 25 or more, past the end of the
    // array. A dirt run of 1800 m is in band 1 and moves 19 + 1 * 3 + 1 = 23.
    if (surface != 2) {
      const std::int32_t distance = ValInt(run.distance);
      const int band = distance <= 1600 ? 0 : distance <= 2200 ? 1 : 2;
      MoveCounter(stats, 19 + surface * 3 + band, run.placing, step);
    }
    if (const int turn = TurnCounter(ValInt(run.trackCode)); turn != 0) MoveCounter(stats, turn, run.placing, step);
    if (surface == 2) MoveCounter(stats, 6, run.placing, step);
  }
  const std::int64_t prize = ValInt64(run.prize);
  const std::int64_t added = ValInt64(run.addedPrize);
  stats.mainPrize = std::max<std::int64_t>(0, stats.mainPrize + step * prize);
  stats.addedPrize = std::max<std::int64_t>(0, stats.addedPrize + step * added);
  // Taking out leaves the earned totals as they are. RebuildOldJravanEarned lowers them later,
  // since a run may have to come off at half its amount.
  if (step > 0) {
    (run.surface == "障" ? stats.jumpEarned : stats.flatEarned) += ValInt64(run.earnedAdded);
  }
}

// Kind "6" is final for the lookup but not in this set, so such a run stays in the figures.
bool TakenOutKind(char kind) { return kind == '7' || kind == 'A' || kind == 'B'; }

// An earned-prize total as the lookups take it.
std::int32_t ClampToInt(std::int64_t value) {
  // The totals are 64-bit and the lookup takes 32-bit values, so an outsized total stops at the
  // limit instead of wrapping.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The class-change date of index i (year − 2000); empty outside 1..99.
std::string ClassChange(std::int32_t i) {
  if (i < 1 || i > 99) return {};
  return SeasonStartTbl[static_cast<std::size_t>(i)];
}

// date before the class change of index i: an empty entry is before every
// date.
bool BeforeClassChange(const std::string& date, std::int32_t i) {
  const std::string change = ClassChange(i);
  return !change.empty() && date < change;
}

}  // namespace

// "止" and "失" pass as finishes, so such runs move the counters and the start count too.
bool IsOldJravanFinish(const std::string& placing) {
  return !placing.empty() && placing != "消" && placing != "除";
}

OldJravanHorseStats LoadOldJravanHorseStats(std::string_view horseRecord) {
  OldJravanHorseStats stats;
  for (int counter = 1; counter <= 24; ++counter) {
    stats.counters[static_cast<std::size_t>(counter)] = OldJravanChakudosu(FieldText(horseRecord, CounterField(counter)));
  }
  // Derived from counter 1, so the loop above has to come first.
  stats.starts = StartsOf(stats.counters[1]);
  const auto amount = [&](Field f) { return ValInt64(std::string(FieldText(horseRecord, f))); };
  stats.mainPrize = amount(UM::RuikeiHonsyoHeiti) + amount(UM::RuikeiHonsyoSyogai);
  stats.addedPrize = amount(UM::RuikeiFukaHeichi) + amount(UM::RuikeiFukaSyogai);
  stats.flatEarned = amount(UM::RuikeiSyutokuHeichi);
  stats.jumpEarned = amount(UM::RuikeiSyutokuSyogai);
  return stats;
}

void SubtractOldJravanRace(OldJravanHorseStats& stats, const OldJravanResult& run) { MoveRun(stats, run, -1); }

void AddOldJravanRace(OldJravanHorseStats& stats, const OldJravanResult& run) { MoveRun(stats, run, 1); }

// Takes the kept runs off the stored totals, then doubles what is left if the race date lies
// before the halving. With 1000 stored and one kept run of 400 from age 3, 1000 - 200 = 800
// remains, and a race date at age 3 makes it 1600.
void RebuildOldJravanEarned(OldJravanHorseStats& stats, const std::vector<OldJravanKeptRun>& kept,
                            const std::string& newestDate, const std::string& newestKind,
                            const std::string& raceDate, std::int32_t birthYear, std::int32_t year,
                            std::int32_t month) {
  const std::int32_t age = year - birthYear;
  const bool newestClassKind = newestKind == "13" || newestKind == "18" || newestKind == "23";
  // An empty newestDate sorts before "20190601", so without a newer run age and month alone
  // decide: 5 or older, or 4 from July on.
  const bool halving =
      newestDate < "20190601" &&
      (age >= 5 || (age == 4 && month >= 7) ||
       (age == 4 && month < 7 && newestDate.substr(0, 4) == std::to_string(year) && newestClassKind));
  for (const OldJravanKeptRun& run : kept) {
    std::int64_t amount = run.earned;
    if (halving) {
      const std::int32_t runYear = ValInt(run.date.substr(0, 4));
      const std::int32_t runAge = runYear - birthYear;
      // Years up to 2001 share entry 1; 2013 takes entry 13.
      const std::int32_t i = std::max(1, runYear - 2000);
      if (BeforeClassChange(run.date, 6) || runAge <= 3 || (runAge == 4 && BeforeClassChange(run.date, i))) {
        amount /= 2;
      }
    }
    (run.jump ? stats.jumpEarned : stats.flatEarned) -= amount;
  }
  if (halving) {
    const std::int32_t raceYear = ValInt(raceDate.substr(0, 4));
    const std::int32_t raceAge = raceYear - birthYear;
    const std::int32_t i = std::max(1, raceYear - 2000);
    if (raceYear < 2006 || raceAge < 4 || BeforeClassChange(raceDate, i)) {
      stats.flatEarned *= 2;
      stats.jumpEarned *= 2;
    }
  }
  stats.flatEarned = std::max<std::int64_t>(0, stats.flatEarned);
  stats.jumpEarned = std::max<std::int64_t>(0, stats.jumpEarned);
}

// storedStarts keeps the loaded count because stats.starts falls as runs come out. The work totals
// are separate copies, because the first pass leaves the earned totals in stats alone.
OldJravanRollState StartOldJravanRollBack(const OldJravanHorseStats& stats) {
  OldJravanRollState state;
  state.stats = stats;
  state.storedStarts = stats.starts;
  state.workFlat = stats.flatEarned;
  state.workJump = stats.jumpEarned;
  return state;
}

bool OldJravanEntryFrom(const std::string& entry, const std::string& raceDate) {
  return ValInt(RaceKey(entry).Hiduke()) >= ValInt(raceDate);
}

bool TakeOldJravanEntry(OldJravanRollState& state, const std::vector<std::string>& entries,
                        const std::string& raceDate, const OldJravanLookup& lookup) {
  // The index is newest first, so the first entry before raceDate ends the pass. The state is
  // untouched then, and a call with an earlier date can go on from the same cursor.
  if (state.cursor >= entries.size() || !OldJravanEntryFrom(entries[state.cursor], raceDate)) return false;
  // Moved on before the tests below, so entries passed over count as well and position is the
  // 1-based place in the index.
  const std::size_t position = ++state.cursor;
  WaitPump();
  const OldJravanResult run =
      lookup(RaceKey(entries[position - 1]).Text(), ClampToInt(state.workFlat), ClampToInt(state.workJump), true);
  if (position == 1) {
    state.newestKind = run.raceKind;
    state.newestDate = run.raceDate;
  }
  if (!IsOldJravanFinish(run.placing)) ++state.unplaced;
  if (!run.final || !TakenOutKind(run.dataKind)) return true;
  const bool jump = run.surface == "障";
  std::size_t& listed = jump ? state.keptJump : state.keptFlat;
  if (listed >= kOldJravanKeptRunsMax) return true;
  ++listed;
  SubtractOldJravanRace(state.stats, run);
  const std::int64_t earned = ValInt64(run.earnedAdded);
  state.kept.push_back({position, run.raceDate, earned, jump});
  (jump ? state.workJump : state.workFlat) -= earned;
  // A finish further back in the index than the stored start count is taken as a sign that the
  // counts lack a run. With 2 stored starts and three finishes taken out, the third raises putBack
  // to 1.
  if (IsOldJravanFinish(run.placing) && static_cast<std::int32_t>(position) > state.storedStarts) ++state.putBack;
  return true;
}

// state comes by value, so a caller can finish one race date on a copy and go on with its own
// state for an earlier date.
OldJravanRollBack FinishOldJravanRollBack(OldJravanRollState state, OldJravanHorseStats& stats,
                                          const std::vector<std::string>& entries, const std::string& raceDate,
                                          std::int32_t birthYear, std::int32_t year, std::int32_t month,
                                          const OldJravanLookup& lookup) {
  const OldJravanRollBack outcome{state.cursor, state.unplaced};
  stats = std::move(state.stats);
  std::vector<OldJravanKeptRun>& kept = state.kept;
  // Stored counts that lack the newest runs: put as many of them back.
  for (std::size_t h = 0; state.putBack > 0 && h < outcome.cursor; ++h) {
    WaitPump();
    const OldJravanResult run =
        lookup(RaceKey(entries[h]).Text(), ClampToInt(stats.flatEarned), ClampToInt(stats.jumpEarned), true);
    if (!run.final || !TakenOutKind(run.dataKind)) continue;
    const auto keptRun = std::find_if(kept.begin(), kept.end(), [&](const OldJravanKeptRun& k) { return k.position == h + 1; });
    // A run not in kept was not taken out, so adding it would count it twice.
    if (keptRun == kept.end()) continue;
    AddOldJravanRace(stats, run);
    if (IsOldJravanFinish(run.placing)) {
      (run.surface == "障" ? stats.jumpEarned : stats.flatEarned) -= ValInt64(run.earnedAdded);
      --state.putBack;
    }
    kept.erase(keptRun);
  }
  RebuildOldJravanEarned(stats, kept, state.newestDate, state.newestKind, raceDate, birthYear, year, month);
  return outcome;
}

OldJravanRollBack RollBackOldJravanStats(OldJravanHorseStats& stats, const std::vector<std::string>& entries,
                                         const std::string& raceDate, std::int32_t birthYear, std::int32_t year,
                                         std::int32_t month, const OldJravanLookup& lookup) {
  OldJravanRollState state = StartOldJravanRollBack(stats);
  while (TakeOldJravanEntry(state, entries, raceDate, lookup)) {
  }
  return FinishOldJravanRollBack(std::move(state), stats, entries, raceDate, birthYear, year, month, lookup);
}

}  // namespace tavrin
