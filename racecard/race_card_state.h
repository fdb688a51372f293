// Header fields of the open race that the main window puts back to their
// start values when it is created (the rest of the race card model comes
// with its subsystem).
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// A race card is on the race-card tab.
inline bool CardOpen = false;
// The open race's key (16 characters).
inline std::string OpenRaceKey;
// The open card is the provisional one of Thursday, whose runners are not final.
inline bool MokuyouCard = false;
inline std::string RaceHiduke = "00000000";  // race date yyyymmdd
inline std::string RaceYear = "0000";        // year of RaceHiduke
inline std::string RaceHassou = "00000000";  // post time, four full-width digits
inline std::string RaceBaba = "良";          // going: "良", "稍重", "重" or "不良"
inline std::int32_t RunnerCount = 0;         // card rows, 0..18
inline std::string RaceShibaDa = "芝";       // surface: "芝", "ダ" or "障"
inline std::int32_t RaceKyori = 0;           // distance in metres

void ResetRaceCardState();

}  // namespace tavrin
