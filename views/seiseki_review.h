// The race-result window's review text: a few sentences on the pace, how the
// winner won, placed horses to follow and beaten favourites whose defeat the
// figures excuse. Built from the shown result, passed in as BunsekiInput.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// The shown result as the review reads it. Runner tables are indexed by the
// runner index 1..28 (entry 0 unused); SeiRowUma by grid row 1..28.
struct BunsekiInput {
  std::string SeiShibaDa;        // "芝", "ダ" or "障"
  std::string SeiDataKubun;      // data kind of the race record
  std::string SeiShussouTousuu;  // starters, 2 characters
  std::string SeiPace;           // "超Ｓ", "Ｓ", "遅Ｍ", "Ｍ", "速Ｍ", "Ｈ"
  std::int32_t SeiKyori = 0;     // metres
  std::int32_t SeiTousuu = 0;    // runners in the tables
  std::array<std::uint8_t, 29> SeiRowUma{};
  std::array<std::string, 29> SeiUmaNameArr;
  std::array<std::string, 29> SeiCornerArr;  // four 2-digit corner positions
  std::array<std::string, 29> SeiAgariArr;   // last 3F in tenths, "000" none
  std::array<std::uint8_t, 29> SeiChakujunArr{};
  std::array<std::uint8_t, 29> SeiNyuusenArr{};
  std::array<std::string, 29> SeiNinkiArr;      // "１".."９", "10", ...
  std::array<std::string, 29> SeiKishuNameArr;  // jockey display name
};

// Whether the review panel is shown; hidden each time the window is shown.
inline bool SeisekiReviewShown = false;
// The sentence MakeWinnerComment adds after the winner's line; "" for none.
inline std::string SeisekiWinExtra;

// The review's lines, the first one empty.
std::vector<std::string> MakeBunsekiText(const BunsekiInput& in);

// The winner w's sentence; sets SeisekiWinExtra.
std::string MakeWinnerComment(const BunsekiInput& in, std::int32_t w);
// Why the placed runner h is worth following; "" when nothing is.
std::string MakeNotableComment(const BunsekiInput& in, std::int32_t h);
// Why the beaten favourite f is excused; "" when nothing is.
std::string MakeBeatenComment(const BunsekiInput& in, std::int32_t f);

// Appends text to memo in lines of 140 bytes, none beginning with "、",
// "。", "？" or "…". An empty text adds nothing.
void AddBunsekiLine(std::vector<std::string>& memo, const std::string& text);

// The shown race (views/seiseki_state.h) as the review reads it.
BunsekiInput ShownBunsekiInput();

}  // namespace tavrin
