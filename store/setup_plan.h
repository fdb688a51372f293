// What the set-up works out before its import: the set-up state and its
// text, the kind a state stands for, the from-times of each kind, what a
// kind does to the store, the specs a resume fetches, and the horse-ranking
// caches it drops.
//
// JVSetupLevel (settings file) holds the state: 0 none; 1 or 4 minimal,
// 2 or 5 full, 3 or 6 10-year set-up completed; 91 to 99 interrupted. A
// set-up of kind k writes k + 93 before its import and k + 3 when it has
// completed, so a run killed in the middle leaves k + 93 and the stamps it
// reached, from which the next RunJVSetup resumes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// The kinds of set-up (SetupKind).
enum SetupKinds : std::int32_t {
  kSetupNone = 0,
  kSetupMinimal = 1,  // the last 2 years
  kSetupFull = 2,     // every year
  kSetupTenYear = 3,  // the last 10 years
};

// Kind of the set-up being run.
inline std::int32_t SetupKind = kSetupNone;

// The text of the set-up state label for level.
std::string SetupStateText(std::uint8_t level);
// The kind a set-up state stands for; kSetupNone for none.
int SetupKindOf(std::uint8_t level);
// The from-time of a set-up reaching years back from TodayStr: the year
// (at least 1000) with today's month and day, then "000000".
// REQUIRES: UpdateNowStamp has run.
std::string SetupFromTime(int years);
// The specs a resumed set-up fetches: "YSCH", "TOKU", "BLDN" and "HOSN"
// each when its stamp still equals its backup, "DIFN" always, then "RACE"
// when its stamp still equals its backup.
std::string ResumeSpecs();

// What a set-up of a kind does from the current state: replace the store or
// build on it, and the space it needs.
struct SetupPlan {
  bool wipe;
  std::uint64_t neededMB;
  const char* freeLine;  // how much the user must free
};
// The plan of a set-up of kind after a completed set-up of doneKind
// (kSetupNone when there is none).
SetupPlan PlanSetup(int kind, int doneKind);
// The from-times (ImportStamp) of a new, not resumed, set-up of kind;
// wiped: the store was emptied, doneKind: the kind completed before.
void SetFromTimes(int kind, bool wiped, int doneKind);

// Deletes the horse-ranking caches of the ages that the horse tab's age list
// names (ageItems: its items; the first three are not single ages) and the
// ranking's date file, so that the rankings are built again. A file that
// cannot be deleted is shown in the file-error box.
void DeleteRankFilesOf(const std::vector<std::string>& ageItems);

}  // namespace tavrin
