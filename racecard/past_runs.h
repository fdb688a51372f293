// The runner statistics of the race card as they stood on the race date and
// the runner's last five runs before it (the Gosou tables of
// race_card_state.h). The horse record (UM) holds counts and prizes as of
// its last update; the horse's race index lists every race it ran, so races
// after the card's date are taken out and races whose results are not yet in
// the horse record are put in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "store/record_layout.h"

namespace tavrin {

// The finishing-count text " a. b. c. d" (wins, seconds, thirds, others) of
// the row's horse record from the count group groupA (six 3-digit counts),
// each count increased by the same count of groupB when given. Each column
// is a blank and the digit below 10, the number up to 99, "99" above.
// REQUIRES: CardUMOffset[row] is a record of CardUMText; counts read from a
// short record are 0.
std::string FinishCountText(std::int32_t row, Field groupA, std::optional<Field> groupB);

// The values of one past race that SubRaceStats and AddRaceStats need: the
// racecourse code, the official position text ("01", "消" ...), the prize won
// (units of 100 yen), the going ("良", "稍", "重", "不"), the surface ("芝",
// "ダ", "障"), the track code and the earned prize the race added (8 digits).
struct PastRaceStats {
  std::string jyoCD;
  std::string ijou;
  std::int64_t prize = 0;
  std::string baba;
  std::string shibaDa;
  std::string trackCD;
  std::string shuutoku = "00000000";
};

// Takes one past race out of the row's statistics texts, run counts and
// total prize. An empty, "消" or "除" position changes nothing.
void SubRaceStats(std::int32_t row, const PastRaceStats& race);

// Puts one past race into the row's statistics texts, run counts and total
// prize; the earned prize of the race is added to ShuutokuArr when the race
// is a jump race exactly when the card's race is.
void AddRaceStats(std::int32_t row, const PastRaceStats& race);

// Fills past-run slot (1..5) of row from the race raceKey (16 characters)
// and the runner horseId in it. shuutoku is the horse's earned prize before
// the race, statsMode true when the race is loaded only to correct the
// statistics. Returns 1 when the race counts as a run (runner data kind "6",
// "7", "A" or "B"), 0 otherwise, also when the race or the runner record is
// missing (the slot is then partly filled).
std::uint8_t LoadGosouRace(std::int32_t row, std::int32_t slot, const std::string& raceKey,
                           const std::string& horseId, std::int64_t shuutoku, bool statsMode);

// Empties the five past-run slots of row.
void ClearGosouRow(std::int32_t row);

// The statistics as of RaceHiduke (earned and total prize, the eight
// finishing-count texts, SeisekiRunCount, SeisekiRentaiCount) and the five
// past runs of the row's horse, from its horse record and race index.
// REQUIRES: CardUMOffset[row] is the horse's record in CardUMText,
// KettouNumArr[row], RaceHiduke and RaceTrackCD are set.
void LoadRunnerPastRuns(std::int32_t row);

}  // namespace tavrin
