// The odds model of the open race beside the runner arrays of the race card
// (TanOddsArr, TanOddsDispArr, FukuLowArr, FukuHighArr, NinkiArr,
// GouseiUmatanArr, GouseiUmarenArr and OddsHendouArr stay in
// race_card_state.h): the odds of every bet type by combination index, the
// vote totals, the snapshots before post time, the time-series odds of one
// past announce time and the odds page's selection.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "racecard/race_card_state.h"

namespace tavrin {

inline constexpr int kWakurenCount = 36;
inline constexpr int kUmarenCount = 153;
inline constexpr int kUmatanCount = 306;
inline constexpr int kSanrenpukuCount = 816;
inline constexpr int kSanrentanCount = 4896;

// 1-based by combination index; element 0 unused.
template <int N>
using ComboArray = std::array<std::string, N + 1>;

// Status of the loaded odds.
inline bool OddsKakutei = false;      // odds of the open race are present
inline std::uint8_t OddsSource = 0;   // 1 the data service, 2 the KOL odds file
inline std::string OddsKubun = "0";   // [1] data kind of the O1 record, "0" none
inline std::string OddsTimeCode;      // [6] day code, hhmm, data kind; empty for KOL predicted odds
inline bool KakoOddsMode = false;     // the odds page shows time-series odds
inline std::string KakoOddsTime;      // [8] chosen past announce time mmddhhmm

// Per runner.
inline RowArray<std::string> FukuDispArr;    // [8] place odds as shown
inline RowArray<std::string> GouseiWideArr;  // [8] synthetic wide-wheel range

// Per combination, raw digits in tenths.
inline ComboArray<kWakurenCount> WakurenArr;         // [5]
inline ComboArray<kUmarenCount> UmarenArr;           // [6]
inline ComboArray<kUmarenCount> WideLowArr;          // [5]
inline ComboArray<kUmarenCount> WideHighArr;         // [5]
inline ComboArray<kUmatanCount> UmatanArr;           // [6]
inline ComboArray<kSanrenpukuCount> SanrenpukuArr;   // [6]
inline ComboArray<kSanrentanCount> SanrentanArr;     // [7]

// Vote totals in votes of 100 yen.
inline std::int64_t HyouTan = 0, HyouFuku = 0, HyouWakuren = 0, HyouUmaren = 0, HyouWide = 0, HyouUmatan = 0,
                    HyouSanrenpuku = 0, HyouSanrentan = 0, HyouTotal = 0;

// Snapshots 70 and 50 minutes before post time.
inline RowArray<std::string> Tan70Arr, Tan70DispArr;  // [4]
inline RowArray<std::string> Tan50Arr, Tan50DispArr;  // [4]

// Time-series odds of KakoOddsTime.
inline RowArray<std::string> JkTanOddsArr, JkTanOddsDispArr, JkFukuLowArr, JkFukuHighArr, JkFukuDispArr, JkNinkiArr,
    JkGouseiUmarenArr;
inline ComboArray<kWakurenCount> JkWakurenArr;
inline ComboArray<kUmarenCount> JkUmarenArr;
inline std::int64_t JkHyouTan = 0, JkHyouFuku = 0, JkHyouWakuren = 0, JkHyouUmaren = 0;

// The odds page's selection: the runner of the pair grid and memos, and the
// second runner of the triples (horse numbers).
inline std::uint8_t OddsSelUma = 1;
inline std::uint8_t RenSelUma = 2;

// Empties the odds of every combination and zeroes the vote totals.
void ClearComboOdds();

// Puts every global above back to its start value.
void ResetOddsState();

}  // namespace tavrin
