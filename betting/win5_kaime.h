// WIN5 combinations: the product of five win odds, the estimated payout
// text, and the listing of the combinations of the picks in enumeration
// order (page by page) or as the 50 highest or lowest estimates. Touches no
// control.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "betting/win5_state.h"

namespace tavrin {

// The exact product of five odds in tenths: up to 9999^5, 67 bits.
using Win5Product = unsigned __int128;

inline constexpr std::int64_t kWin5MaxOdds = 9999;
inline constexpr std::int32_t kWin5PageLines = 50;

// The odds as the product takes them: negative as 0, above kWin5MaxOdds as
// kWin5MaxOdds.
std::int64_t Win5OddsFactor(std::int64_t odds);
Win5Product Win5OddsProduct(const std::array<std::int64_t, kWin5Legs>& odds);
// The estimated payout of a 100-yen ticket in units of 10,000 yen: the
// product as a multiple (tenths^5 / 100000, fraction dropped) divided by
// 100, rounded half up.
std::int64_t Win5Man(Win5Product product);
// Eight right-aligned bytes and one kanji: "     211万", " 1億1533万",
// "       2億", and the cap " 9億9999万" from 10億 on.
std::string Win5AmountText(std::int64_t man);
// The estimate of a combination: Win5AmountText, or, for a payout below
// 10,000 yen, the yen in the same eight bytes and "円" ("    2951円");
// "       0万" without odds.
std::string Win5EstimateText(Win5Product product);
// "１－２－３－４－15 →      211万" (the estimate by Win5EstimateText).
std::string FormatWin5Line(const std::array<std::int32_t, kWin5Legs>& horses,
                           const std::array<std::int64_t, kWin5Legs>& odds);
// The same with the planner's odds (Win5Odds).
std::string FormatWin5Line(std::int32_t h1, std::int32_t h2, std::int32_t h3, std::int32_t h4, std::int32_t h5);

// The picked horse numbers of each leg, ascending.
using Win5Picks = std::array<std::vector<std::int32_t>, kWin5Legs>;

struct Win5Kaime {
  std::array<std::int32_t, kWin5Legs> horses{};
  Win5Product product = 0;
};

struct Win5Listing {
  // Combinations of the picks (the product of the pick counts).
  std::int64_t count = 0;
  // The listed combinations, at most kWin5PageLines.
  std::vector<Win5Kaime> lines;
};

// Combinations are numbered from 1 in enumeration order, leg 1 outermost and
// leg 5 innermost. kWin5Tsuujou lists the numbers top .. top + 49;
// kWin5Koujun the 50 highest products without the zero ones, kWin5Teijun
// the 50 lowest; equal products keep enumeration order.
Win5Listing ListWin5Kaime(const Win5Picks& picks, const Win5HorseTable<std::int64_t>& odds, std::int32_t narabi,
                          std::int64_t top);

// "page/pages" of the listing's first number, "0/0" without combinations.
std::string Win5PageText(std::int64_t top, std::int64_t count);
// The first number of the next and of the previous page.
std::int64_t Win5NextTop(std::int64_t top, std::int64_t count);
std::int64_t Win5PrevTop(std::int64_t top);
// The first number of the last page (1 without combinations).
std::int64_t Win5LastTop(std::int64_t count);

}  // namespace tavrin
