/*
 * Cuts a race-day line into three 28-byte venue blocks, takes the class label out of each and
 * keeps the block whose label ranks highest. Offsets count bytes from 1.
 */
#include "betting/shuushi_main_race.h"

#include <utility>

#include "core/text_routines.h"

namespace tavrin {
namespace {

// The text between the first "・" and the first ")" of a venue block.
std::string ClassLabel(const std::string& block) {
  const size_t close = block.find(')');
  if (close == std::string::npos) return "";
  const size_t dot = block.find("・");
  const size_t from = dot == std::string::npos ? 1 : dot + std::string("・").size();
  return from < close ? block.substr(from, close - from) : "";
}

}  // namespace

std::string RaceDayLinePart(const std::string& line, std::size_t from, std::size_t count) {
  // A from of 0 wraps to the largest size_t, so it fails this test too and gives an empty text.
  return from - 1 < line.size() ? line.substr(from - 1, count) : "";
}

std::int32_t MainRaceRank(const std::string& label) {
  static const std::pair<const char*, std::int32_t> kRanks[] = {
      {"ＧⅠ", 10010}, {"ＧⅡ", 10009}, {"ＧⅢ", 10008}, {"重賞", 10007}, {" Ｌ ", 10001}, {"ＯＰ", 10000}};
  for (const auto& [text, rank] : kRanks)
    if (label == text) return rank;
  return ValInt(label);
}

std::string MainRaceBlock(const std::string& line) {
  std::string best;
  std::int32_t bestRank = 0;
  for (size_t from : {13u, 41u, 69u}) {
    const std::string block = RaceDayLinePart(line, from, 28);
    const std::int32_t rank = MainRaceRank(ClassLabel(block));
    // The first block is taken whatever its rank, so a line without labels still gives a block.
    // Later ones must rank strictly higher.
    if (from == 13 || rank > bestRank) {
      best = block;
      bestRank = rank;
    }
  }
  return best;
}

}  // namespace tavrin
