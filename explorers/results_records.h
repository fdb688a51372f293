// What a results explorer collects, by the race index it reads: a jockey's
// rides, the runs of a trainer's horses, a sire's or a broodmare's
// offspring. A row of the table says which runner of an indexed race is a
// run of the index's subject, and which person of a run the list can be
// narrowed to (the trainers of the jockey's rides, the jockeys of the
// trainer's runs), with the field of the statistics filter that takes him.
#pragma once

#include <string>

#include "explorers/results_run.h"
#include "explorers/results_stats.h"
#include "store/race_index_entries.h"
#include "store/store_faults.h"

namespace tavrin {

// Fills run from the runner of race raceKey that index entry (raceKey,
// umaban) stands for as the occurrence-th run of subject code ("00": a race
// entered but not drawn, which may hold several runs of a trainer or a
// sire). False (run left absent) when there is none or it cannot be shown:
// a race cancelled, deleted or missing, no runner day file or runner, a
// numberless entry of a past race without final data, a race that a damaged
// day file touches. What the load meets of damaged store files (the race's
// day files, a horse's race index) goes into faults.
using ResultsRunLoader = bool (*)(ResultsRun& run, const std::string& raceKey, const std::string& umaban,
                                  int occurrence, const std::string& code, StoreFaults& faults);

struct ResultsRecordKind {
  RaceIndexKind index;
  ResultsRunLoader load;
  // The person a list can be narrowed to; nullptr: none.
  std::string ResultsRun::*personCode = nullptr;
  std::string ResultsRun::*personName = nullptr;
  std::string ResultsFilter::*filterPerson = nullptr;
};

extern const ResultsRecordKind kJockeyRuns;   // KSSE: the jockey's rides, by trainer
extern const ResultsRecordKind kTrainerRuns;  // CHSE: his horses' runs, by jockey
extern const ResultsRecordKind kSireRuns;     // HNSE1: the sire's offspring
extern const ResultsRecordKind kDamRuns;      // HNSE2: the broodmare's offspring

// The jockey's ride in the race: his runner record, one a race; before a
// race is drawn or run (its data kind "B", a date after today) also one
// without a horse number.
bool LoadJockeyRun(ResultsRun& run, const std::string& raceKey, const std::string& umaban, int occurrence,
                   const std::string& code, StoreFaults& faults);
// The runner of the entry's horse number; for "00" the occurrence-th runner
// of the trainer in the race. The run also gets its jockey and the weeks
// since the horse's previous run, from the horse's race index (-1 when it
// is damaged: noted in faults).
bool LoadTrainerRun(ResultsRun& run, const std::string& raceKey, const std::string& umaban, int occurrence,
                    const std::string& code, StoreFaults& faults);

// The weeks since the horse's previous run for the run of raceKey, from
// the horse's race index entries (oldest first): 901 for its first run, -1
// when raceKey is not among them.
std::int32_t RotationFromEntries(const std::string& entries, const std::string& raceKey);

}  // namespace tavrin
