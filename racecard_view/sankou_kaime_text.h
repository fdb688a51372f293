// The suggested tickets of the prediction page worked out from the ranked
// runners and the confidence of the prediction; no control is touched.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// The suggestions: 1 quinella with quinella place, win and place; 2 exacta
// with trio and trifecta.
inline constexpr std::uint8_t kSankouUmaren = 1;
inline constexpr std::uint8_t kSankouUmatan = 2;

// The most combinations a suggested quinella or exacta may have.
inline std::int32_t SankouMaxTen = 15;
// The combinations chosen for the open race by the last suggestion.
inline std::int32_t SankouTen = 0;

struct SankouInput {
  std::uint8_t kind = kSankouUmaren;
  std::vector<std::int32_t> order;  // horse numbers of the ranked runners, best first
  std::int32_t mainCount = 0;       // leading ranked runners holding ◎ to ×
  std::int32_t confidence = 0;      // below 100
  std::int32_t maxTen = 15;
  std::int32_t runners = 0;
};

// The three label texts ("" when empty) and the number of combinations.
struct SankouLines {
  std::string line1, line2, line3;
  std::int32_t ten = 0;
};

// The number of combinations for n ranked runners at confidence c.
std::int32_t SankouTenOf(std::int32_t n, std::int32_t c, std::int32_t maxTen);

// The suggestions for a predicted race of at least two ranked runners.
SankouLines SankouKaimeLines(const SankouInput& in);

}  // namespace tavrin
