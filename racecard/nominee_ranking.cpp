/*
 * Gives nominees their prize figures and puts them in prize and name order. RankOpenCardNominees
 * copies the open card's globals into plain inputs, RankNomineeFigures works out one NomineeRank
 * per input through RankOne and RankByRaces, and the two order functions sort index lists rather
 * than the data. The criteria are folded into one number, sortKey, whose value bands decide which
 * criterion wins; last finish and margin break ties. The handicap step follows the ranking of all
 * nominees, because it compares weights across them and must see which keys are already
 * priorities.
 */
#include "racecard/nominee_ranking.h"

#include <algorithm>
#include <optional>

#include "core/race_key.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "racecard/day_file_cache.h"
#include "racecard/horse_race_index.h"
#include "racecard/race_day_state.h"
#include "racecard/trial_priority.h"
#include "store/earned_prize.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::size_t kDateBytes = 8;
// The margin behind the winner (or to the second, for a winner): the three
// digits after the sign of the time difference.
constexpr Field kMarginDigits{SE::TimeDiff.pos + 1, 3, FieldKind::kDigits};
// The class values lie 100000000 apart and are added to the earnings, so one number sorts by class
// first and by money within it, as long as the summed amounts stay below that gap. The top class
// lies the same distance below kPriorityBase.
constexpr std::int64_t kTierTop = 700000000;    // earned prize 1600 and more
constexpr std::int64_t kTierHigh = 600000000;   // 1000 and more
constexpr std::int64_t kTierMiddle = 500000000;  // 500 and more
constexpr std::int64_t kTierLow = 400000000;    // above 0
constexpr std::int64_t kHandicapTops = 3;

bool IsProvisional(char kind) { return kind >= '3' && kind <= '6'; }

// The race keys of a horse's index, newest first; none without an index.
std::vector<std::string> RaceKeysNewestFirst(const std::string& horseId, StoreFaults& faults) {
  std::vector<std::string> keys;
  const std::optional<std::vector<std::string>> entries = CheckedHorseRaces(horseId, faults);
  if (!entries) return keys;
  for (auto it = entries->rbegin(); it != entries->rend(); ++it) keys.push_back(it->substr(0, kRaceIndexKeySize));
  return keys;
}

// A finished past run: its runner record and, when stored, its race record.
struct PastRun {
  std::string se;
  std::string ra;  // empty when not stored
};

// The horse's finished run in the race of key; nullopt without one. Sets
// damaged when a damaged store file touches the race (noted in faults).
std::optional<PastRun> FinishedRun(const std::string& key, const std::string& horseId, bool& damaged,
                                   StoreFaults& faults) {
  std::string se = CachedSERecord(key, horseId, faults);
  std::string ra = se.empty() || FieldInt(se, SE::KakuteiJyuni) == 0 ? std::string() : CachedRARecord(key, faults);
  // The damage check runs whenever no race record came back, including when the runner record
  // itself is missing, since the damaged file may be the reason. Once a race record was found, the
  // check is skipped.
  if (ra.empty() && CachedRaceDamaged(key)) {
    damaged = true;
    return std::nullopt;
  }
  if (se.empty() || FieldInt(se, SE::KakuteiJyuni) == 0) return std::nullopt;
  return PastRun{std::move(se), std::move(ra)};
}

// The earned prize the run adds (running: the exchange-race rule on the
// horse's earned prize before it).
std::int64_t RunPrize(const std::string& key, const PastRun& run, std::int64_t earnedBefore, bool running) {
  // Callers must pass a run whose race record is present, as race type, grade and conditions are
  // read from it. The prior earnings are clamped to 0..999999999 before the cast, so that neither
  // a negative running total nor one too large for 32 bits gets through.
  const std::string prize = CalcShuutokuShoukin(
      run.ra, key, std::string(FieldText(run.ra, RA::SyubetuCD)), std::string(FieldText(run.ra, RA::KigoCD)),
      std::string(FieldText(run.ra, RA::GradeCD)), std::string(FieldText(run.ra, RA::JyokenCD.At(5))),
      std::string(FieldText(run.se, SE::KakuteiJyuni)), std::string(FieldText(run.se, SE::DochakuTosu)),
      std::string(FieldText(run.se, SE::Honsyokin)),
      static_cast<std::int32_t>(std::clamp<std::int64_t>(earnedBefore, 0, kInvitedKey)), running,
      std::string(FieldText(run.ra, RA::Hondai)));
  return ValInt(prize);
}

// The figures of a nominee with a horse record from its races of keys
// (newest first). Sets damaged when a race walked is touched by a damaged
// store file.
NomineeRank RankByRaces(const NomineeRace& race, const NomineeInput& nominee, const std::vector<std::string>& keys,
                        bool& damaged, StoreFaults& faults, const std::string& oneYearBefore,
                        const std::string& twoYearsBefore) {
  NomineeRank rank;
  const std::string& um = nominee.horseRecord;
  rank.earned = FieldInt(um, race.jump ? UM::RuikeiSyutokuSyogai : UM::RuikeiSyutokuHeichi);
  rank.sortKey = rank.earned;

  // The latest finished race before the race: its finish and margin, its
  // provisional prize, and the priority of a trial.
  for (const std::string& key : keys) {
    const std::string runDate = RaceKey(key).Hiduke();
    if (runDate >= race.date) continue;
    const std::optional<PastRun> run = FinishedRun(key, nominee.horseId, damaged, faults);
    if (!run) continue;
    rank.lastFinish = FieldInt(run->se, SE::KakuteiJyuni);
    if (!run->ra.empty()) {
      // The amount goes into both earned and sortKey, so the class chosen below already includes
      // it. A jump run adds nothing to a flat total, nor a flat run to a jump total.
      if (IsProvisional(DataKind(run->se)) && IsJumpType(FieldText(run->ra, RA::SyubetuCD)) == race.jump) {
        const std::int64_t added = RunPrize(key, *run, rank.earned, false);
        rank.sortKey += added;
        rank.earned += added;
      }
      rank.lastMargin = FieldInt(run->se, kMarginDigits);
      // Smaller margins sort first, so a winner's lead is negated: a win by 0.5 seconds gives -5
      // and ranks before one by 0.1, which gives -1.
      if (rank.lastFinish == 1) rank.lastMargin = -rank.lastMargin;
      const std::int64_t priority =
          GetTrialPriority(race.short3, race.short6, race.date, std::string(FieldText(run->ra, RA::Ryakusyo3)),
                           runDate, rank.lastFinish);
      // A priority replaces the prize-based key instead of adding to it, while earned keeps the
      // prize.
      if (priority > 0) rank.sortKey = rank.oneYear = priority;
    }
    // The first finished run ends the walk even when its race record is not stored, so an older
    // race does not stand in as the latest.
    break;
  }

  // Graded races: the class by earned prize, then the last year's earnings
  // and the last two years' GⅠ earnings.
  if (race.graded && !race.youngOnly && rank.sortKey < kPriorityBase) {
    // With 1200 earned, 900 in the last year and 500 of that from grade A races, the key becomes
    // 600000000 + 1200 + 900 + 500 = 600002600.
    if (rank.earned >= 1600)
      rank.sortKey += kTierTop;
    else if (rank.earned >= 1000)
      rank.sortKey += kTierHigh;
    else if (rank.earned >= 500)
      rank.sortKey += kTierMiddle;
    else if (rank.earned > 0)
      rank.sortKey += kTierLow;
    // The earned prize before each race, walking back in time.
    std::int64_t running = rank.earned;
    for (const std::string& key : keys) {
      const std::string runDate = RaceKey(key).Hiduke();
      // Keys run newest first, so all that follow are older still and the walk can end; runs too
      // recent are merely skipped.
      if (runDate < twoYearsBefore) break;
      if (runDate >= race.date) continue;
      const std::optional<PastRun> run = FinishedRun(key, nominee.horseId, damaged, faults);
      if (!run || run->ra.empty()) continue;
      const char kind = DataKind(run->se);
      if (!((kind >= '3' && kind <= '7') || kind == 'A' || kind == 'B')) continue;
      if (IsJumpType(FieldText(run->ra, RA::SyubetuCD)) != race.jump) continue;
      std::int64_t v = 0;
      // A provisional run is priced on rank.earned and leaves running alone. For the other kinds
      // the amount is taken off running, so the next older run is priced on what remains.
      if (IsProvisional(kind)) {
        v = RunPrize(key, *run, rank.earned, false);
      } else {
        v = RunPrize(key, *run, running, true);
        running -= v;
      }
      const std::string_view grade = FieldText(run->ra, RA::GradeCD);
      if (runDate >= oneYearBefore) {
        rank.sortKey += v;
        rank.oneYear += v;
        const std::int32_t finish = FieldInt(run->se, SE::KakuteiJyuni);
        if (kind == 'B' && (finish == 1 || (finish == 2 && IsGradeOfPrize(grade)))) rank.overseas = true;
      }
      // Grade A money is added on its own for two years back, so a grade A run inside the last
      // year enters sortKey twice.
      if (grade == "A") {
        rank.sortKey += v;
        rank.twoYearG1 += v;
      }
    }
  }
  return rank;
}

// The figures of one nominee. A nominee whose race index, or a race of it
// walked, a damaged store file touches is ranked as one without an index.
NomineeRank RankOne(const NomineeRace& race, const NomineeInput& nominee, StoreFaults& faults,
                    const std::string& oneYearBefore, const std::string& twoYearsBefore) {
  const std::string& um = nominee.horseRecord;
  const std::string_view symbol = FieldText(um, UM::UmaKigoCD);
  // Without a full-length record there is nothing to rank by, so the nominee gets the same key as
  // the listed symbols. Its last finish stays 99, and several such nominees keep their given
  // order.
  if (um.size() < static_cast<std::size_t>(UM::kLength) || (symbol >= "21" && symbol <= "27") || symbol == "41") {
    NomineeRank rank;
    rank.earned = rank.sortKey = kInvitedKey;
    return rank;
  }
  bool damaged = false;
  const NomineeRank rank =
      RankByRaces(race, nominee, RaceKeysNewestFirst(nominee.horseId, faults), damaged, faults, oneYearBefore,
                  twoYearsBefore);
  if (!damaged) return rank;
  // The figures of the first pass are dropped as a whole, since a walk with a hole in it would mix
  // complete and partial sums. With no keys neither loop runs: what is left is the record's total,
  // plus the class value where one applies.
  return RankByRaces(race, nominee, {}, damaged, faults, oneYearBefore, twoYearsBefore);
}

}  // namespace

bool IsJumpType(std::string_view syubetu) { return syubetu == "18" || syubetu == "19"; }

bool IsYoungOnlyType(std::string_view syubetu) {
  return syubetu == "11" || syubetu == "12" || syubetu == "21" || syubetu == "22";
}

bool IsGradeOfPrize(std::string_view grade) {
  // The length test matters because these are text comparisons: without it "AB" would fall between
  // "A" and "D".
  return grade.size() == 1 && ((grade >= "A" && grade <= "D") || (grade >= "F" && grade <= "H"));
}

std::vector<NomineeRank> RankNomineeFigures(const NomineeRace& race, const std::vector<NomineeInput>& nominees,
                                            StoreFaults& faults) {
  const std::string monthDay = race.date.size() == kDateBytes ? race.date.substr(4) : "";
  const std::int32_t year = race.date.size() == kDateBytes ? ValInt(race.date.substr(0, 4)) : 0;
  // For 20240526 the bounds are 20230526 and 20220526. They need not be real dates: 20240229 gives
  // 20230229, which still sorts between 20230228 and 20230301.
  const std::string oneYearBefore = std::to_string(year - 1) + monthDay;
  const std::string twoYearsBefore = std::to_string(year - 2) + monthDay;
  std::vector<NomineeRank> ranks;
  ranks.reserve(nominees.size());
  for (const NomineeInput& nominee : nominees) {
    WaitPump();
    ranks.push_back(RankOne(race, nominee, faults, oneYearBefore, twoYearsBefore));
  }
  // Handicaps: the three heaviest weights lead, ahead of trial priorities.
  if (race.handicap) {
    for (std::size_t n = 0; n < ranks.size(); ++n) {
      const std::int32_t points = nominees[n].weightPoints;
      // Nominees already at kPriorityBase or above keep their key, yet their weights still count
      // in heavier. Equal weights share a place: points of 580, 570, 570 and 560 have 0, 1, 1 and
      // 3 heavier, so the first gets 949999999, the next two 949999998 and the last keeps its
      // prize key. Ties can thus let in more than three.
      if (ranks[n].sortKey >= kPriorityBase || points <= 0) continue;
      const auto heavier = std::count_if(nominees.begin(), nominees.end(),
                                         [&](const NomineeInput& other) { return other.weightPoints > points; });
      if (heavier < kHandicapTops) ranks[n].sortKey = ranks[n].twoYearG1 = kHandicapTopKey - heavier;
    }
  }
  return ranks;
}

std::vector<std::int32_t> PrizeOrder(const std::vector<NomineeRank>& ranks) {
  std::vector<std::int32_t> order(ranks.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i);
  // Among equal keys, a nominee without a finished run falls behind through its default last
  // finish of 99.
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    const NomineeRank& x = ranks[a];
    const NomineeRank& y = ranks[b];
    if (x.sortKey != y.sortKey) return x.sortKey > y.sortKey;
    if (x.lastFinish != y.lastFinish) return x.lastFinish < y.lastFinish;
    return x.lastMargin < y.lastMargin;
  });
  return order;
}

std::string KanaSortKey(std::string_view name) {
  std::string key;
  for (std::size_t at = 0; at < name.size();) {
    // Stepping by character length keeps the second byte of one character from being read as the
    // start of another. A name starting ヴァ gets a key starting ウヴァ, which puts it among the ウ
    // names, before エ.
    const std::size_t n = static_cast<std::size_t>(sys::SjisCharLength(name, at));
    const std::string_view ch = name.substr(at, n);
    if (ch == "ヴ") key += "ウ";
    key += ch;
    at += n;
  }
  return key;
}

std::vector<std::int32_t> NameOrder(const std::vector<std::string>& names) {
  std::vector<std::string> keys;
  for (const std::string& name : names) keys.push_back(KanaSortKey(name));
  std::vector<std::int32_t> order(names.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i);
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) { return keys[a] < keys[b]; });
  return order;
}

StoreFaults RankOpenCardNominees() {
  StoreFaults faults;
  NomineeRace race;
  race.date = RaceHiduke;
  race.short3 = RaceRyaku3;
  race.short6 = RaceRyaku6;
  race.jump = RaceShibaDa == "障";
  race.graded = !RaceGrade.empty() && RaceGrade != "[ Ｌ ]";
  race.youngOnly = IsYoungOnlyType(RaceShubetsuCD);
  race.handicap = RaceJuuryouCD == "1";
  const std::int32_t count = std::clamp(EntryCount, 0, kMaxNominees);
  std::vector<NomineeInput> nominees(static_cast<std::size_t>(count));
  for (std::int32_t n = 1; n <= count; ++n) {
    NomineeInput& nominee = nominees[n - 1];
    nominee.horseId = TokuKettouArr[n];
    nominee.weightPoints = TokuFutanPt[n];
    for (std::size_t at = 0; at + UM::kLength <= CardUMText.size(); at += UM::kLength) {
      const std::string_view um = std::string_view(CardUMText).substr(at, UM::kLength);
      if (FieldText(um, UM::KettoNum) == nominee.horseId) {
        // A copy is needed, because the append below can move CardUMText's buffer and leave the
        // view dangling.
        nominee.horseRecord = std::string(um);
        break;
      }
    }
    if (nominee.horseRecord.empty()) {
      nominee.horseRecord = CachedUMRecord(TokuNameArr[n], nominee.horseId, faults);
      // A record of another length is not appended: the search above steps by kLength, so it would
      // shift the records behind it out of place.
      if (nominee.horseRecord.size() == static_cast<std::size_t>(UM::kLength)) {
        CardUMText += nominee.horseRecord;
        CardUMLen = static_cast<std::int32_t>(CardUMText.size());
      }
    }
  }
  const std::vector<NomineeRank> ranks = RankNomineeFigures(race, nominees, faults);
  // Emptied after the ranking is done, so the previous one stays readable while RankNomineeFigures
  // pumps, and entries past count do not survive from a longer card.
  TokuRanking = {};
  for (std::int32_t n = 1; n <= count; ++n) TokuRanking[n] = ranks[n - 1];
  std::vector<std::string> names;
  for (std::int32_t n = 1; n <= count; ++n) names.push_back(TokuNameArr[n]);
  TokuPrizeOrder.clear();
  for (std::int32_t i : PrizeOrder(ranks)) TokuPrizeOrder.push_back(i + 1);
  TokuNameOrder.clear();
  for (std::int32_t i : NameOrder(names)) TokuNameOrder.push_back(i + 1);
  return faults;
}

void ResetNomineeRanking() {
  TokuRanking = {};
  TokuPrizeOrder.clear();
  TokuNameOrder.clear();
}

}  // namespace tavrin
