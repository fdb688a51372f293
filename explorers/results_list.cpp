#include "explorers/results_list.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "core/dates.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "core/settings.h"
#include "store/race_index_backfill.h"
#include "store/record_checks.h"

namespace tavrin {
namespace {

// Counts run for its person.
void Tally(ResultsList& list, const ResultsRecordKind& kind, const ResultsRun& run) {
  if (!kind.personCode) return;
  const std::string& code = run.*kind.personCode;
  const auto begin = list.tally.begin() + 1, end = begin + list.tallyCount;
  const auto it = std::find_if(begin, end, [&](const ResultsTallyEntry& e) { return e.code == code; });
  if (it != end) {
    ++it->count;
  } else {
    list.tally[++list.tallyCount] = ResultsTallyEntry{code, run.*kind.personName, 1};
  }
}

// Where the sound index of code (entries, not empty) falls short of the day
// files inside period: a file cut after a whole entry has lost its newest
// runs, and the runs of the days after its last entry that the day files
// hold under code tell it. Only the days the index is complete for, from
// its last entry's day on, are looked at; nullopt when it lacks none.
std::optional<RaceIndexDamage> ShortOfDayFiles(RaceIndexKind index, const std::string& path,
                                               const std::string& entries, const KishuPeriod& period) {
  const bool person = index != RaceIndexKind::kSire && index != RaceIndexKind::kDam && index != RaceIndexKind::kBreeder;
  const std::string& complete = person ? PersonIndexStart : ShubobaIndexStart;
  const std::string last = RaceKey(std::string_view(entries).substr(entries.size() - kRaceIndexEntrySize)).Hiduke();
  const std::string first = std::max({period.ScanStart, complete, last});
  const std::string periodEnd = DatePlusDays(period.Last, 1);
  const std::string daysEnd = IndexedDaysEnd(TodayStr);
  const std::string stop = periodEnd.empty() ? daysEnd : std::min(periodEnd, daysEnd);
  if (!IsRealDate(complete) || first >= stop) return std::nullopt;
  return FindUnindexedRunner(person ? IndexFamily::kPerson : IndexFamily::kBloodline, path, entries, first, stop);
}

}  // namespace

void ClearResultsList(ResultsList& list) {
  for (std::int32_t i = 1; i <= list.count; ++i) list.runs[i] = ResultsRun{};
  list.count = 0;
  list.tallyCount = 0;
  list.top = 1;
}

std::string ChosenPerson(const ResultsList& list) {
  if (list.chosen <= 0 || list.chosen > list.tallyCount) return {};
  return list.tally[list.chosen].code;
}

std::int32_t RunOfRow(const ResultsList& list, const ResultsRecordKind& kind, int r) {
  const std::string person = kind.personCode ? ChosenPerson(list) : std::string();
  if (person.empty()) {
    const std::int32_t i = list.top + r;
    return i >= 1 && i <= list.count && !list.runs[i].JyoName.empty() ? i : 0;
  }
  int seen = -1;
  for (std::int32_t i = std::max(list.top, 1); i <= list.count; ++i) {
    const ResultsRun& run = list.runs[i];
    if (run.*kind.personCode == person && !run.JyoName.empty() && ++seen == r) return i;
  }
  return 0;
}

bool StepResults(ResultsList& list, const ResultsRecordKind& kind, ResultsStep step) {
  const std::string person = kind.personCode ? ChosenPerson(list) : std::string();
  if (person.empty()) return StepResultsList(step, list.top, list.count);
  return StepResultsListOf(step, list.top, list.count,
                           [&](std::int32_t i) { return list.runs[i].*kind.personCode == person; });
}

IndexCollection CollectResults(ResultsList& list, const ResultsRecordKind& kind, const std::string& code,
                               const KishuPeriod& period, const std::function<void()>& pump, ResultsSpan& span) {
  span = ResultsSpan{};
  const std::string path = RaceIndexPath(JraDataDir, kind.index, code);
  CheckedRaceIndex index = ReadCheckedRaceIndex(path);
  if (index.state != CheckedRaceIndex::kSound) return {index.state, path, std::move(index.damage)};
  const std::string& entries = index.entries;
  if (!entries.empty()) {
    if (std::optional<RaceIndexDamage> shortOf = ShortOfDayFiles(kind.index, path, entries, period))
      return {CheckedRaceIndex::kDamaged, path, std::move(*shortOf)};
  }
  std::int32_t count = 0;
  for (std::size_t left = entries.size() / kRaceIndexEntrySize; left > 0;) {
    if (pump) pump();
    --left;
    const std::string_view entry(entries.data() + left * kRaceIndexEntrySize, kRaceIndexEntrySize);
    const std::string date = RaceKey(entry).Hiduke();
    if (date <= period.After) break;
    if (date > period.Last) continue;
    if (count == kResultsMaxRuns) {
      // A run of the period that the full list has no room for.
      span.cut = true;
      break;
    }
    if (span.newest.empty()) span.newest = date;
    span.oldest = date;
    const std::string key(entry.substr(0, kRaceIndexKeySize));
    const std::string umaban(entry.substr(kRaceIndexKeySize, 2));
    // A numberless entry may stand for several runs of the race.
    for (int occurrence = 1; count < kResultsMaxRuns; ++occurrence) {
      if (pump) pump();
      if (!kind.load(list.runs[count + 1], key, umaban, occurrence, code)) break;
      ++count;
      Tally(list, kind, list.runs[count]);
      if (umaban != "00") break;
    }
  }
  list.count = count;
  // Most runs first; equal counts keep the order of first appearance.
  std::stable_sort(list.tally.begin() + 1, list.tally.begin() + 1 + list.tallyCount,
                   [](const ResultsTallyEntry& a, const ResultsTallyEntry& b) { return a.count > b.count; });
  return {CheckedRaceIndex::kSound, path, {}};
}

ResultsFilter ResultsFilterOf(const ResultsList& list, const ResultsRecordKind& kind, int jyo, int course,
                              int courseIndex, int kyori) {
  ResultsFilter filter = MakeResultsFilter("", jyo, course, courseIndex, kyori);
  if (kind.filterPerson) filter.*kind.filterPerson = ChosenPerson(list);
  return filter;
}

}  // namespace tavrin
