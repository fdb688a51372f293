// A results explorer's list: the runs of a period, newest first, the tally
// of the persons of its runs (the trainers of a jockey's rides, the jockeys
// of a trainer's runs), the person whose runs it shows, and the run in its
// bottom row; the collection from the subject's race index.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "explorers/index_collection.h"
#include "explorers/results_paging.h"
#include "explorers/results_periods.h"
#include "explorers/results_records.h"
#include "explorers/results_run.h"

namespace tavrin {

struct ResultsTallyEntry {
  std::string code;  // entry 0 empty: every person
  std::string name;
  std::int32_t count = 0;
};

struct ResultsList {
  // Runs 1..count (index 0 unused).
  std::vector<ResultsRun> runs = std::vector<ResultsRun>(kResultsMaxRuns + 1);
  std::int32_t count = 0;
  // Entries 1..tallyCount, most runs first after a collection.
  std::vector<ResultsTallyEntry> tally = std::vector<ResultsTallyEntry>(kResultsMaxRuns + 1);
  std::int32_t tallyCount = 0;
  // The tally entry whose runs the list shows; 0 every run.
  std::int32_t chosen = 0;
  // The run in the bottom row (from 1).
  std::int32_t top = 1;
};

// Every run absent, counts 0, back to the newest page; the choice is kept.
void ClearResultsList(ResultsList& list);

// The chosen person's code; empty for every person (or a choice beyond the
// tally).
std::string ChosenPerson(const ResultsList& list);

// The run shown in row r (0 the bottom row) under the chosen person; 0 when
// the row has none.
std::int32_t RunOfRow(const ResultsList& list, const ResultsRecordKind& kind, int r);

// One paging step over every run, or over the chosen person's runs.
bool StepResults(ResultsList& list, const ResultsRecordKind& kind, ResultsStep step);

// What a collection found of its period: the newest and oldest dates in the
// index (empty when none), entries without a run included, and whether the
// period held more runs than the list keeps.
struct ResultsSpan {
  std::string newest, oldest;
  bool cut = false;
};

// The runs of code (a person's code, a breeding number) in period from its
// race index of kind (read checked and held against the day files of the
// period after its last entry: ReadPeopleRaceIndex), newest first, at most
// kResultsMaxRuns, and the tally of their persons ordered by runs (equal
// counts in the order first met); pump runs before every index entry and
// every run. An index file that cannot be read or is damaged gives no
// runs; a race that a damaged race, runner or payout file of its day
// touches gives none either. The result holds what was met, for the
// window to tell.
// REQUIRES: list cleared; JraDataDir and TodayStr are set.
IndexCollection CollectResults(ResultsList& list, const ResultsRecordKind& kind, const std::string& code,
                               const KishuPeriod& period, const std::function<void()>& pump, ResultsSpan& span);

// The statistics filter of the boxes (KeibajouBox, course mode, CourseBox,
// KyoriBox item indexes) and the chosen person.
ResultsFilter ResultsFilterOf(const ResultsList& list, const ResultsRecordKind& kind, int jyo, int course,
                              int courseIndex, int kyori);

}  // namespace tavrin
