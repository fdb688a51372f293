// The index computation of the open race card: the head-to-head evidence
// of every runner's last five races, collected from the stored runner
// records into the point tables (prediction/index_state.h), then the
// closing figures, the speed figures and the index table made from them,
// the reference rates, and the prediction of the race.
//
// Evidence of past race j of runner i (one not empty and not disregarded):
// - every other horse of that race that passed the run gate (finished 1st
//   to 5th, or 6th to 9th no worse than its place at the fourth corner)
//   gives points to the better of the two, by early pace plus last 3
//   furlongs (pace mode) or by finishing time (time mode), doubled unless
//   the race was on turf on going 不;
// - a clear result at a central racecourse is followed through the
//   opponent's five races before that day (deeper comparison);
// - on going 良, the card's other runners that ran the same distance at the
//   same course kind, surface and going within two months give points by
//   the same measure (neighbour comparison).
#pragma once

#include <cstdint>
#include <string>

#include "store/store_faults.h"

namespace tavrin {

// The comparison mode of the open race: 1 (pace) when RaceKyori is over
// 1400 m, or 1400 m at "東京"; 2 (time) otherwise.
std::int32_t IndexComparisonMode();

// The indices of the open race, then PredictAndSave(mode). When ShisuZumi
// is set already it only predicts. Shows the busy window while it works;
// sets ShisuZumi and ShisuZumiPart, SeisekiSanshouRitsu and
// ChuuouSanshouRitsu, and empties ShirushiArr before the prediction fills
// it. Missing store files and records contribute nothing. A past race (or
// an opponent's earlier race, or its race index, or a day of the standard
// times) that a damage of its store file touches gives no evidence, and
// such a past race counts as a run without a final result; the damage
// comes back, each file once, for the window that asked to tell once its
// busy window is gone.
// REQUIRES: the busy window exists (WaitForm).
StoreFaults ComputeIndices(std::int32_t mode);

// The early-pace value of a run: the time before the last 600 m per metre,
// weighted by the distance. time is the finishing time as its 4-digit
// number (minutes, seconds, tenths), last3f in tenths, distance in metres,
// surface "芝", "ダ" or "障". 0 (none) below 1400 m, without a time or last
// 3 furlongs, or with last3f 999. 1600 m in 1:35.0 with 35.0 gives 480.
std::int32_t EarlyPaceValue(std::int32_t time, std::int32_t last3f, std::int32_t distance,
                            const std::string& surface);

// The key under which past race `race` (1..5) of card row `row` compares
// with other races: the first character of the racecourse name, year and
// month, surface and going ("京200905芝良"); on the track codes 11, 14, 15,
// 17, 20 and 21 the first character "京", "新" or "阪" becomes "都", "潟" or
// "神". The shifted keys move year and month one or two months back or on.
std::string ComparableKey(std::int32_t row, std::int32_t race);
std::string ComparableKeyPrevMonth(std::int32_t row, std::int32_t race);
std::string ComparableKeyPrev2Months(std::int32_t row, std::int32_t race);
std::string ComparableKeyNextMonth(std::int32_t row, std::int32_t race);
std::string ComparableKeyNext2Months(std::int32_t row, std::int32_t race);

}  // namespace tavrin
