#include "explorers/results_list.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/dates.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "store/day_files.h"
#include "store/day_files.h"
#include "store/race_index_backfill.h"
#include "store/race_index_read.h"
#include "store/store_files.h"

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

// The day after the last day of period that the day files can hold: the
// replay of an index against the day files stops before it.
std::string PeriodStop(const KishuPeriod& period) {
  const std::string periodEnd = DatePlusDays(period.Last, 1);
  const std::string daysEnd = IndexedDaysEnd(TodayStr);
  return periodEnd.empty() ? daysEnd : std::min(periodEnd, daysEnd);
}

// The race days of one collection, met as the entries come, newest first.
class RunDays {
 public:
  // Whether no damage of its day's race, runner or payout file touches
  // the race of key; a damage met goes into faults once a collection.
  bool Whole(const std::string& key, StoreFaults& faults) {
    const std::string day = RaceDayOf(key);
    if (!checked_ || day != dayOf_) {
      checked_ = true;
      dayOf_ = day;
      day_ = CheckRaceDayFilesOf(key, kRaceFile | kRunnerFile | kPayoutFile);
      faults.Note(day_);
    }
    return !day_.Damaged() || day_.RaceWhole(key);
  }

 private:
  bool checked_ = false;
  std::string dayOf_;
  RaceDayFiles day_;
};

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
  // One piece of work: each day file is looked at once.
  const RaceDayFilesHeld held;
  IndexCollection got;
  const CheckedRaceIndex index = ReadPeopleRaceIndex(kind.index, code, period.ScanStart, PeriodStop(period));
  got.state = index.state;
  got.faults.Note(index, kind.index, code);
  if (!got.Read()) return got;
  const std::string& entries = index.entries;
  RunDays days;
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
    // A race a damaged day file touches shows no run as right.
    if (!days.Whole(key, got.faults)) continue;
    // A numberless entry may stand for several runs of the race.
    for (int occurrence = 1; count < kResultsMaxRuns; ++occurrence) {
      if (pump) pump();
      if (!kind.load(list.runs[count + 1], key, umaban, occurrence, code, got.faults)) break;
      ++count;
      Tally(list, kind, list.runs[count]);
      if (umaban != "00") break;
    }
  }
  list.count = count;
  // Most runs first; equal counts keep the order of first appearance.
  std::stable_sort(list.tally.begin() + 1, list.tally.begin() + 1 + list.tallyCount,
                   [](const ResultsTallyEntry& a, const ResultsTallyEntry& b) { return a.count > b.count; });
  return got;
}

ResultsFilter ResultsFilterOf(const ResultsList& list, const ResultsRecordKind& kind, int jyo, int course,
                              int courseIndex, int kyori) {
  ResultsFilter filter = MakeResultsFilter("", jyo, course, courseIndex, kyori);
  if (kind.filterPerson) filter.*kind.filterPerson = ChosenPerson(list);
  return filter;
}

}  // namespace tavrin
