/*
 * Turns the pairwise point tables into one head-to-head score and rank per card runner. Either
 * builder refills the shared TaisenWinTbl and TaisenLossTbl from scratch, adding direct results
 * first and then results through a common opponent. The later steps read what the earlier ones
 * left in global arrays, so the order is a builder, RankMatchWins, ComputeMatchScores,
 * RankMatchScores.
 */
#include "prediction/head_to_head.h"

#include <algorithm>

#include "prediction/index_state.h"
#include "prediction/plain_ranks.h"
#include "racecard/race_card_state.h"

namespace tavrin {

namespace {

std::int32_t CardRows() { return std::clamp(RunnerCount, 0, kMaxCardRows); }

// The listed horses that every Opp* column of rows 1..n holds.
std::int32_t ListedOpponents(std::int32_t n) {
  // The columns may differ in length, so the shortest one bounds k; one is taken off each size
  // because index 0 is unused.
  std::int32_t count = OppCount;
  for (std::int32_t row = 1; row <= n; ++row) {
    for (const PointColumn* column : {&OppWinPts[row], &OppLossPts[row]}) {
      count = std::min(count, static_cast<std::int32_t>(column->size()) - 1);
    }
    for (std::int32_t j = 1; j <= kGosouRuns; ++j) {
      for (const PointColumn* column : {&OppRaceWinPts[row][j], &OppRaceLossPts[row][j]}) {
        count = std::min(count, static_cast<std::int32_t>(column->size()) - 1);
      }
    }
  }
  return std::max(count, 0);
}

void ClearTaisenTables() {
  TaisenWinTbl = {};
  TaisenLossTbl = {};
}

// The direct result of runner i against card runner k: win and loss points.
void AddDirectResult(std::int32_t i, std::int32_t k, std::int32_t win, std::int32_t loss) {
  // Only row i is written; the opponent's side is filled when its own row is processed. With no
  // points on either side nothing is added.
  if (k == i) return;
  if (win > loss) {
    TaisenWinTbl[i][k] += 2;
  } else if (win > 0 && win == loss) {
    // A draw goes into both tables, so the difference stays 0 but the nonzero win cell still tells
    // ComputeMatchScores that the two met.
    ++TaisenWinTbl[i][k];
    ++TaisenLossTbl[i][k];
  } else if (loss > win) {
    TaisenLossTbl[i][k] += 2;
  }
}

// Runner i beat horse k by margin points (lost to it when negative): a clear
// result counts against every other runner that horse k beat, or lost to,
// over all races.
void AddResultThrough(std::int32_t i, std::int32_t k, std::int32_t margin, std::int32_t n) {
  // A margin of 1 either way is too narrow to be followed.
  if (margin >= 2) {
    for (std::int32_t m = 1; m <= n; ++m) {
      if (m != i && OppLossPts[m][k] > OppWinPts[m][k]) ++TaisenWinTbl[i][m];
    }
  } else if (margin <= -2) {
    for (std::int32_t m = 1; m <= n; ++m) {
      if (m != i && OppWinPts[m][k] > OppLossPts[m][k]) ++TaisenLossTbl[i][m];
    }
  }
}

}  // namespace

void BuildTaisenTables() {
  ClearTaisenTables();
  const std::int32_t n = CardRows();
  const std::int32_t listed = ListedOpponents(n);
  for (std::int32_t i = 1; i <= n; ++i) {
    for (std::int32_t k = 1; k <= listed; ++k) {
      const std::int32_t win = OppWinPts[i][k];
      const std::int32_t loss = OppLossPts[i][k];
      if (k <= n) AddDirectResult(i, k, win, loss);
      AddResultThrough(i, k, win - loss, n);
    }
  }
}

void BuildRaceTaisenTables(std::int32_t race) {
  ClearTaisenTables();
  // An out-of-range race leaves both tables empty instead of holding the previous race's results.
  if (race < 1 || race > kGosouRuns) return;
  const std::int32_t n = CardRows();
  const std::int32_t listed = ListedOpponents(n);
  for (std::int32_t i = 1; i <= n; ++i) {
    for (std::int32_t k = 1; k <= listed; ++k) {
      if (k <= n) AddDirectResult(i, k, CardWinPts[i][race][k], CardLossPts[i][race][k]);
      AddResultThrough(i, k, OppRaceWinPts[i][race][k] - OppRaceLossPts[i][race][k], n);
    }
  }
}

void RankMatchWins() {
  const std::int32_t n = CardRows();
  RowArray<std::int32_t> wins{};
  for (std::int32_t i = 1; i <= n; ++i) {
    for (std::int32_t k = 1; k <= n; ++k) {
      if (TaisenWinTbl[i][k] > TaisenLossTbl[i][k]) ++wins[i];
    }
  }
  TaisenRankArr = PlainRanks(wins, n);
}

void ComputeMatchScores() {
  const std::int32_t n = CardRows();
  SouSueShisuArr = {};
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t ri = TaisenRankArr[i];
    std::int32_t best = 0;   // the best win
    std::int32_t worst = 0;  // the worst loss
    for (std::int32_t k = 1; k <= n; ++k) {
      const std::int32_t rk = TaisenRankArr[k];
      const std::int32_t d = TaisenWinTbl[i][k] - TaisenLossTbl[i][k];
      std::int32_t f = 0;
      std::int32_t g = 0;
      if (d >= 2) {
        // Rank 1 is worth most: with n = 10, a clear win over rank 1 gives 40 and over rank 10
        // gives 4, while a clear loss to them costs 2 and 20.
        f = (n - rk + 1) * 4;
      } else if (d == 1) {
        f = (n - rk + 1) * 2;
      } else if (d == -1) {
        g = rk;
      } else if (d <= -2) {
        g = rk * 2;
      } else if (TaisenWinTbl[i][k] > 0) {
        // A draw is valued by the mean rank, rounded down: n = 10 with ranks 3 and 6 gives 10 - 4
        // + 1 = 7. The runner's own cell is always 0 and adds nothing.
        f = n - (ri + rk) / 2 + 1;
      }
      best = std::max(best, f);
      worst = std::max(worst, g);
    }
    std::int32_t score = 500 + best - worst;
    // Best 8 and worst 8 cancel to 500 and become 501; 512 becomes 513, and scores below 500 stay.
    if ((score == 500 && best > 0) || score > 500) ++score;
    SouSueShisuArr[i] = score;
  }
}

void RankMatchScores() { SouSueJuniArr = PlainRanks(SouSueShisuArr, CardRows()); }

}  // namespace tavrin
