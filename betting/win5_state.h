// The WIN5 planner's state. It outlives the window: the picks, legs, odds
// and marks keep their values from one opening to the next. Legs are 1..5,
// horse numbers 1..18; index 0 of each dimension is unused.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavrin {

inline constexpr int kWin5Legs = 5;
inline constexpr int kWin5Horses = 18;

template <class T>
using Win5LegTable = std::array<T, kWin5Legs + 1>;
template <class T>
using Win5HorseTable = std::array<std::array<T, kWin5Horses + 1>, kWin5Legs + 1>;

// Listing orders of the combinations.
enum : std::int32_t { kWin5Tsuujou = 1, kWin5Koujun = 2, kWin5Teijun = 3 };

// The window is showing.
inline bool Win5Open = false;
// Position of each leg's race record in DayRAText, and of its runners'
// records in DaySEText; -1 for a leg without a race.
inline Win5LegTable<std::int32_t> Win5LegRAOffset = [] {
  Win5LegTable<std::int32_t> t;
  t.fill(-1);
  return t;
}();
inline Win5HorseTable<std::int32_t> Win5LegSEOffset = [] {
  Win5HorseTable<std::int32_t> t;
  for (auto& leg : t) leg.fill(-1);
  return t;
}();
// Venue and race index of each leg in the loaded day's tables (0: none).
inline Win5LegTable<std::int32_t> Win5LegVenue{};
inline Win5LegTable<std::int32_t> Win5LegRace{};
inline Win5LegTable<std::string> Win5LegName;
// Runners of each leg (0..18); row k of its list is horse number k.
inline Win5LegTable<std::int32_t> Win5Tousuu{};
// Win odds in tenths (12 = 1.2).
inline Win5HorseTable<std::int64_t> Win5Odds{};
// 1 scratched, 2 and 3 excluded, else 0.
inline Win5HorseTable<std::uint8_t> Win5Ijou{};
inline Win5HorseTable<std::string> Win5Shirushi;
inline Win5HorseTable<std::string> Win5UserShirushi;
inline Win5LegTable<bool> Win5UserShirushiAri{};
inline std::int32_t Win5Narabi = kWin5Tsuujou;
// Number (from 1) of the first combination on the shown page.
inline std::int32_t Win5KaimeTop = 1;
inline std::int64_t Win5KaimeCount = 0;
// Data kind of leg 1's race record; "9" is a cancelled meeting.
inline std::string Win5DataKubun;

// Clears the legs, odds and marks (not the picks). What the legs' rows show
// for odds that are no figure is forgotten apart (ForgetWin5OddsShownAs,
// betting/win5_legs.h).
void ResetWin5State();

}  // namespace tavrin
