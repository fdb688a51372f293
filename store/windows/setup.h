// The set-up: the first import of the service's stored data of past years
// (minimal, 10-year or full), its resume after an interruption, and the
// set-up state shown on the settings tab.
//
// JVSetupLevel (settings file) holds the state: 0 none; 1 or 4 minimal,
// 2 or 5 full, 3 or 6 10-year set-up completed; 91 to 99 interrupted. A
// set-up of kind k writes k + 93 before its import and k + 3 when it has
// completed, so a run killed in the middle leaves k + 93 and the stamps it
// reached, from which the next RunJVSetup resumes.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// Kind of the set-up being run: 1 minimal, 2 full, 3 10-year.
inline std::int32_t SetupKind = 0;

// The set-up driver: the resume offer or the choice, the preparation, the
// import and what the user is told. A set-up that replaces the store checks
// the free space first and deletes nothing when it is short.
void RunJVSetup();
// The settings tab's set-up state label from JVSetupLevel.
void ShowSetupState();
// Tells the user what to mind during the set-up and closes the companion
// windows (the live race panel stays).
void ShowSetupInfo();
// Deletes the horse-ranking caches of the ages the horse tab lists and the
// ranking's date file, so that the rankings are built again.
void DeleteRankFiles();

// The text of the set-up state label for level.
std::string SetupStateText(std::uint8_t level);
// The kind (1..3) a set-up state stands for; 0 for none.
int SetupKindOf(std::uint8_t level);
// The from-time of a set-up reaching years back from TodayStr: the year
// (at least 1000) with today's month and day, then "000000".
// REQUIRES: UpdateNowStamp has run.
std::string SetupFromTime(int years);
// The specs a resumed set-up fetches: "YSCH", "TOKU", "BLDN" and "HOSN"
// each when its stamp still equals its backup, "DIFN" always, then "RACE"
// when its stamp still equals its backup.
std::string ResumeSpecs();

}  // namespace tavrin
