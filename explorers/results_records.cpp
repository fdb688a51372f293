/*
 * Turns one race index entry into a filled run, with a loader for each kind of subject. A loader
 * clears the run, fetches the race record, picks the runner record with a predicate or by horse
 * number, and fills a local run that is moved out only on success. The tables at the middle bind
 * each index kind to its loader and to the person fields used for narrowing. Numberless entries
 * are resolved by counting matches up to the wanted occurrence, so a caller asks for 1, 2, 3 until
 * a loader returns false.
 */
#include "explorers/results_records.h"

#include <optional>
#include <utility>

#include "core/code_tables.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "explorers/chou2_stats.h"
#include "explorers/results_run_load.h"
#include "racecard/day_file_cache.h"
#include "store/race_index_read.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// The race record of raceKey and its data kind; nothing for a key too short,
// a missing race, or one cancelled ("9") or deleted ("0"), or one a damaged
// day file touches (noted in faults).
std::optional<std::pair<std::string, std::string>> RaceOf(const std::string& raceKey, StoreFaults& faults) {
  // Rejects a short key before it reaches the day file cache.
  if (raceKey.size() < 16) return std::nullopt;
  std::string ra = CachedRARecord(raceKey, faults);
  if (ra.empty()) return std::nullopt;
  // Held as a string of its own, so that moving ra into the result leaves it intact.
  std::string kubun(FieldText(ra, Head::DataKubun));
  if (kubun == "9" || kubun == "0") return std::nullopt;
  return std::pair{std::move(ra), std::move(kubun)};
}

// A numberless entry stands only for an overseas race or one still to come.
bool NumberlessShown(const std::string& raceKey, const std::string& kubun) {
  // Dates compare as yyyymmdd text. A race dated today is not later than today, so it needs kind
  // "B" to pass.
  return kubun == "B" || RaceKey(raceKey).Hiduke() > TodayStr;
}

// Whether runner record se is an offspring of breeding number code as its
// sire (parent 1) or dam (parent 2); not, when its horse file is damaged
// (noted in faults).
bool OffspringOf(std::string_view se, int parent, const std::string& code, StoreFaults& faults) {
  // The horse record is requested by the start of the horse's name, at most two bytes, together
  // with its id.
  const std::string name = sys::SjisSafeLeft(std::string(FieldText(se, SE::Bamei)), 2);
  const std::string um = CachedUMRecord(name, std::string(FieldText(se, SE::KettoNum)), faults);
  if (um.empty()) return false;
  return FieldText(um, UM::KettoHansyokuNum.At(parent)) == code;
}

// The parent is a template argument because ResultsRunLoader is a plain function pointer with no
// room for it; each instance has the required signature.
template <int parent>
bool LoadOffspringRun(ResultsRun& run, const std::string& raceKey, const std::string& umaban, int occurrence,
                      const std::string& code, StoreFaults& faults) {
  // Cleared before the first test, so a false return at any point leaves the run absent and not
  // holding an earlier one.
  run = ResultsRun{};
  const auto race = RaceOf(raceKey, faults);
  if (!race) return false;
  const auto& [ra, kubun] = *race;
  const bool numberless = umaban == "00";
  if (numberless && !NumberlessShown(raceKey, kubun)) return false;
  ResultsRun offspring;
  offspring.DataKubun = kubun;
  FillRunRace(offspring, ra, raceKey);
  std::string se;
  if (!numberless) {
    // With a horse number the entry already names one runner, and its parentage is not looked up
    // again.
    se = CachedSERecordByUmaban(raceKey, umaban, faults);
  } else {
    int seen = 0;
    // The parentage test stands before ++seen, so only offspring are counted: for occurrence 2 the
    // first offspring is passed over and the second taken. Swapping the two would count other
    // runners as well.
    se = CachedSERecordIf(
        raceKey, [&](std::string_view rec) { return OffspringOf(rec, parent, code, faults) && ++seen == occurrence; }, faults);
  }
  if (se.empty()) return false;
  offspring.Umaban = umaban;
  FillRunRunner(offspring, se, ra, faults);
  run = std::move(offspring);
  return true;
}

}  // namespace

// A jockey's list narrows by trainer, so the person fields here are the ones LoadJockeyRun fills;
// the loader and these pointers have to change together.
const ResultsRecordKind kJockeyRuns{RaceIndexKind::kJockey, LoadJockeyRun, &ResultsRun::ChouCode,
                                    &ResultsRun::ChouName, &ResultsFilter::chouCode};
const ResultsRecordKind kTrainerRuns{RaceIndexKind::kTrainer, LoadTrainerRun, &ResultsRun::KishuCode,
                                     &ResultsRun::KishuName, &ResultsFilter::kishuCode};
// The person pointers stay null, which callers test before using them: offspring lists have no
// tally and no narrowing. The template argument 1 selects the sire, 2 the dam.
const ResultsRecordKind kSireRuns{RaceIndexKind::kSire, LoadOffspringRun<1>};
const ResultsRecordKind kDamRuns{RaceIndexKind::kDam, LoadOffspringRun<2>};

bool LoadJockeyRun(ResultsRun& run, const std::string& raceKey, const std::string&, int occurrence,
                   const std::string& code, StoreFaults& faults) {
  run = ResultsRun{};
  // One ride a race: this refusal ends the collector's loop over a numberless entry after its
  // first run.
  if (occurrence > 1) return false;
  const auto race = RaceOf(raceKey, faults);
  if (!race) return false;
  const auto& [ra, kubun] = *race;
  ResultsRun ride;
  ride.DataKubun = kubun;
  FillRunRace(ride, ra, raceKey);
  // Worked out once from the filled race date and captured by the predicate below, which applies
  // the rule of NumberlessShown to the runner record's own number.
  const bool later = ride.Hiduke > TodayStr;
  const std::string se = CachedSERecordIf(
      raceKey,
      [&](std::string_view rec) {
        return FieldText(rec, SE::KisyuCode) == code && (FieldText(rec, SE::Umaban) != "00" || kubun == "B" || later);
      },
      faults);
  if (se.empty()) return false;
  // Taken from the runner record, since the entry's number is ignored here; the two can differ.
  ride.Umaban = FieldText(se, SE::Umaban);
  ride.ChouCode = FieldText(se, SE::ChokyosiCode);
  ride.ChouName = FieldTrim(se, SE::ChokyosiRyakusyo);
  FillRunRunner(ride, se, ra, faults);
  run = std::move(ride);
  return true;
}

bool LoadTrainerRun(ResultsRun& run, const std::string& raceKey, const std::string& umaban, int occurrence,
                    const std::string& code, StoreFaults& faults) {
  run = ResultsRun{};
  const auto race = RaceOf(raceKey, faults);
  if (!race) return false;
  const auto& [ra, kubun] = *race;
  const bool undrawn = umaban == "00";
  if (undrawn && !NumberlessShown(raceKey, kubun)) return false;
  ResultsRun row;
  row.DataKubun = kubun;
  FillRunRace(row, ra, raceKey);
  int seen = 0;
  const std::string se = CachedSERecordIf(
      raceKey,
      [&](std::string_view rec) {
        // Counts only this trainer's runners, because the code is compared before seen is raised.
        // With three undrawn horses, occurrence 3 takes the last and occurrence 4 finds nothing.
        if (undrawn) return FieldText(rec, SE::ChokyosiCode) == code && ++seen == occurrence;
        return FieldText(rec, SE::Umaban) == umaban;
      },
      faults);
  if (se.empty()) return false;
  row.Umaban = umaban;
  row.ChouCode = FieldText(se, SE::ChokyosiCode);
  row.KishuCode = FieldText(se, SE::KisyuCode);
  // Uses KishuCode, so it must follow the line that sets it.
  row.KishuName = JockeyShortByCode(FieldTrim(se, SE::KisyuRyakusyo), row.KishuCode);
  FillRunRunner(row, se, ra, faults);
  const std::string horse(FieldText(se, SE::KettoNum));
  const CheckedRaceIndex entries = ReadHorseRaceIndex(horse);
  faults.Note(entries, RaceIndexKind::kHorse, horse);
  // An index that is not sound costs the run only its rotation, set to -1; the run itself is still
  // shown.
  row.Rotation = entries.state == CheckedRaceIndex::kSound ? RotationFromEntries(entries.entries, raceKey) : -1;
  run = std::move(row);
  return true;
}

std::int32_t RotationFromEntries(const std::string& entries, const std::string& raceKey) {
  const std::size_t n = entries.size() / kRaceIndexEntrySize;
  // Searches from the newest entry back. Only the key part is compared, so the horse number behind
  // it plays no role.
  for (std::size_t k = n; k-- > 0;) {
    if (entries.compare(k * kRaceIndexEntrySize, kRaceIndexKeySize, raceKey, 0, kRaceIndexKeySize) != 0) continue;
    // The oldest entry has no predecessor to measure from. For a match at k = 2, the weeks run
    // from the date of entry 1 to the date in raceKey.
    if (k == 0) return 901;
    const RaceKey before(std::string_view(entries).substr((k - 1) * kRaceIndexEntrySize));
    return Chou2RotationWeeks(before.Hiduke(), RaceKey(raceKey).Hiduke());
  }
  return -1;
}

}  // namespace tavrin
