// The runner statistics of the race card as they stood on the race date and
// the runner's last five runs before it (the Gosou tables of
// race_card_state.h). The horse record (UM) holds counts and prizes as of
// its last update; the horse's race index (UMSE<id>.dat) lists every race it
// ran, so races on or after the card's date are taken out and races whose
// results are not yet in the horse record are put in.
//
// Records of the store are read through the finders; a record that is
// missing or cannot be read leaves a slot partly filled and the race not
// counted. A read error is shown as the file error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/record_layout.h"
#include "store/store_faults.h"

namespace tavrin {

// The jockey name of a past run: the short name without full-width spaces,
// everything up to a "．" removed, at most 8 bytes.
std::string PastJockeyName(std::string_view field);
// A corner position as shown: a leading "0" and then a second one as blanks.
std::string CornerColumn(std::string_view pos);
// The mark of an abnormality code: 消 1, 除 2 and 3, 止 4, 失 5; empty for others.
std::string IjouMark(std::int32_t code);

// The 1-based place of horse number umaban (without a leading "0") in the
// passing-order text, where neither neighbour is a digit; 0 when absent.
std::int32_t PlaceInPassingOrder(const std::string& order, const std::string& umaban);

// The 3-furlong times of a race record's laps (tenths of a second): the
// first three laps, with a share of the fourth for a distance that is not a
// multiple of 200, and the last three. False when the laps are too few.
bool ThreeFurlongs(std::string_view ra, std::int32_t distance, std::int32_t& first, std::int32_t& last);

// The weight carried as the card shows it, from the stored 3 digits in
// tenths: "57.5" when the last digit is 5, else the first two digits in
// full-width ("５６"); empty for "00x" and for a field that is not digits.
std::string FutanText(std::string_view stored);

// The finishing-count text " a. b. c. d" (wins, seconds, thirds, others) of
// the row's horse record from the count group groupA (six 3-digit counts),
// each count increased by the same count of groupB when given; others are
// the 4th, 5th and lower counts. A column is a blank and the digit below
// 10, the number up to 99, "99" above. Counts of a short record read as 0.
std::string FinishCountText(std::int32_t row, Field groupA, std::optional<Field> groupB);

// The top-two rate of runs and wins plus seconds as the card shows it: the
// rate in tenths of a percent rounded half up, "100" for all, "33.3",
// "0.5", and "0" without runs or without a top-two finish.
std::string RentaiRitsuText(double runs, double rentai);

// The values of one past race that SubRaceStats and AddRaceStats need: the
// racecourse code, the official position ("01".., "消", "除", "止", "失"),
// the prize won with added money (units of 100 yen), the going ("良", "稍",
// "重", "不"), the surface ("芝", "ダ", "障"), the track code and the earned
// prize the race added (units of 100 yen).
struct PastRaceStats {
  std::string jyoCD;
  std::string ijou;
  std::int64_t prize = 0;
  std::string baba;
  std::string shibaDa;
  std::string trackCD;
  std::int64_t shuutoku = 0;
};

// The values of past-run slot (1..5) of row, as LoadGosouRace left them.
PastRaceStats SlotStats(std::int32_t row, std::int32_t slot);

// Take one past race out of, or put it into, the row's career and
// condition texts, SeisekiRunCount, SeisekiRentaiCount and HonShoukinArr.
// An empty, "消" or "除" position changes nothing. The condition texts change
// for races at the central courses ("01".."10") only; SubRaceStats lowers
// the total prize for central races only (never below 0). AddRaceStats adds
// the race's earned prize to ShuutokuArr when the race is a jump race
// exactly when the card's race (RaceTrackCD) is.
void SubRaceStats(std::int32_t row, const PastRaceStats& race);
void AddRaceStats(std::int32_t row, const PastRaceStats& race);

// Fills past-run slot (1..5) of row from the race raceKey (16 characters)
// and the runner horseId in it; GosouShoukinText and GosouShuutokuText take
// the race's prize with added money and the earned prize it adds. shuutoku
// is the horse's earned prize before the race, statsMode true when the race
// is loaded only to correct the statistics. Returns 1 when the race counts
// as a run (runner data kind "6", "7", "A" or "B"), 0 otherwise: also when
// the race or a runner record of it is missing (the slot is then partly
// filled), and when a damaged store file touches the race (noted in
// faults). REQUIRES: row 1..18, slot 1..5.
std::uint8_t LoadGosouRace(std::int32_t row, std::int32_t slot, const std::string& raceKey,
                           const std::string& horseId, std::int64_t shuutoku, bool statsMode, StoreFaults& faults);

// Empties past-run slot (1..5) of row (white, every text empty), or all five.
void ClearGosouSlot(std::int32_t row, std::int32_t slot);
void ClearGosouRow(std::int32_t row);

// The runner statistics as of RaceHiduke (ShuutokuArr, HonShoukinArr, the
// eight finishing-count texts, SeisekiRunCount, SeisekiRentaiCount,
// RentaiRitsuArr), the five past runs newest first and GosouMissingCount,
// from the row's horse record and race index. A row without a horse record
// (CardUMOffset -1) gets the figures of a horse without runs, "0" prizes and
// GosouMissingCount 3. False when a damaged store file touches what the
// past runs are read from (the horse's race index, or a race of it walked
// here): the row then has no past runs and the horse record's figures, as
// without an index, and the damage is noted in faults for the window of
// the build to tell. REQUIRES: row 1..18; KettouNumArr[row], RaceHiduke and
// RaceTrackCD set; CardUMOffset[row] an offset in CardUMText or -1.
bool LoadRunnerPastRuns(std::int32_t row, StoreFaults& faults);

}  // namespace tavrin
