#include "prediction/index_state.h"

#include <algorithm>

#include "core/text_routines.h"
#include "prediction/prediction_state.h"

namespace tavrin {

namespace {

// The length the point columns first grow to past the card's runners.
constexpr std::size_t kFirstColumnLength = 256;

// Every Opp* column of one card row, so that a row is walked in one place.
template <class Visit>
void ForEachPointColumn(std::int32_t row, Visit visit) {
  visit(OppWinPts[row]);
  visit(OppLossPts[row]);
  for (std::int32_t j = 1; j <= kGosouRuns; ++j) {
    visit(OppRaceWinPts[row][j]);
    visit(OppRaceLossPts[row][j]);
  }
}

}  // namespace

void StartOpponentList() {
  const std::int32_t n = std::clamp(RunnerCount, 0, kMaxCardRows);
  OppList.assign(1, std::string());
  OppIndex.clear();
  for (std::int32_t i = 1; i <= n; ++i) {
    OppList.push_back(KettouNumArr[i]);
    OppIndex.emplace(KettouNumArr[i], i);
  }
  OppCount = n;
  // Columns keep the length the last run grew them to, zeroed.
  const std::size_t size = std::max(OppWinPts[1].size(), static_cast<std::size_t>(n) + 1);
  for (std::int32_t row = 1; row <= kMaxCardRows; ++row) {
    ForEachPointColumn(row, [size](PointColumn& column) { column.assign(size, 0); });
  }
  CardWinPts = {};
  CardLossPts = {};
}

std::int32_t FindOpponent(const std::string& horseId) {
  const auto found = OppIndex.find(horseId);
  return found == OppIndex.end() ? 0 : found->second;
}

std::int32_t AddOpponent(const std::string& horseId) {
  if (const std::int32_t k = FindOpponent(horseId); k > 0) return k;
  if (OppList.empty()) OppList.emplace_back();
  OppList.push_back(horseId);
  OppCount = static_cast<std::int32_t>(OppList.size()) - 1;
  OppIndex.emplace(horseId, OppCount);
  // Every column grows at once, by doubling, rather than by one opponent.
  if (const std::size_t size = OppList.size(); size > OppWinPts[1].size()) {
    const std::size_t grown = std::max({size, 2 * OppWinPts[1].size(), kFirstColumnLength});
    for (std::int32_t row = 1; row <= kMaxCardRows; ++row) {
      ForEachPointColumn(row, [grown](PointColumn& column) { column.resize(grown, 0); });
    }
  }
  return OppCount;
}

bool RunDisregarded(std::int32_t row, std::int32_t race) {
  const std::int32_t nominee = CardOrder[row];
  return nominee >= 1 && nominee <= kMaxNominees && DogaishiFlags[nominee][race] != 0;
}

std::int32_t CornerPosition(const std::string& corners, std::int32_t corner) {
  const std::size_t at = static_cast<std::size_t>(corner - 1) * 2;
  if (at + 2 > corners.size()) return 0;
  return ValInt(corners.substr(at, 2));
}

void ResetIndexState() {
  OppList.clear();
  OppIndex.clear();
  OppCount = 0;
  for (std::int32_t row = 1; row <= kMaxCardRows; ++row) {
    ForEachPointColumn(row, [](PointColumn& column) { column.clear(); });
  }
  CardWinPts = {};
  CardLossPts = {};
  TaisenWinTbl = {};
  TaisenLossTbl = {};
  TaisenRankArr = {};
  SouSueShisuArr = {};
  SouSueJuniArr = {};
  GosouSueShisu = {};
  GosouRank = {};
}

}  // namespace tavrin
