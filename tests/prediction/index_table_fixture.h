// A hand-built turf card at 1600 m for the index table: rows whose past runs
// carry closing, speed and leading figures and grades, set straight into the
// past-run tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "prediction/index_state.h"
#include "prediction/index_table_state.h"
#include "prediction/prediction_state.h"
#include "racecard/race_card_state.h"
#include "tests/core/engine_reset.h"

namespace tavrin::test {

// One past run with its figures. The defaults are a win on turf at the
// race's distance with no evidence.
struct FigureRun {
  const char* surface = "芝";
  std::int32_t distance = 1600;
  std::int32_t sue = 500;
  std::int32_t sp = 0;
  std::int32_t senkou = 0;
  const char* finish = "01";
  const char* corners = " 1 1 1 1";
  const char* grade = "Ｃ";
  const char* weight = "480";
  bool disregarded = false;
};

// Plain window 1400..1800 m, wide window 1200..2000 m.
class IndexTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineState();
    RaceShibaDa = "芝";
    RaceKyori = 1600;
    KyoriWindowLow = 1400;
    KyoriWindowHigh = 1800;
    KyoriWindowLow2 = 1200;
    KyoriWindowHigh2 = 2000;
  }
  void TearDown() override { ResetEngineState(); }

  // A card of n rows without past runs.
  static void Card(std::int32_t n) {
    RunnerCount = n;
    EntryCount = n;
    for (std::int32_t i = 1; i <= n; ++i) CardOrder[i] = i;
  }

  // Gives row i its past runs, the most recent first.
  static void Runs(std::int32_t i, const std::vector<FigureRun>& runs) {
    for (std::size_t k = 0; k < runs.size() && k < kGosouRuns; ++k) {
      const FigureRun& run = runs[k];
      const std::size_t j = k + 1;
      GosouKeibajou[i][j] = "東京";
      GosouShibaDa[i][j] = run.surface;
      GosouKyori[i][j] = run.distance;
      GosouSueShisu[i][j] = run.sue;
      GosouSPShisu[i][j] = run.sp;
      GosouSenkouShisu[i][j] = run.senkou;
      GosouChakujun[i][j] = run.finish;
      GosouCorner[i][j] = run.corners;
      GosouRank[i][j] = run.grade;
      GosouBataijuu[i][j] = run.weight;
      DogaishiFlags[CardOrder[i]][j] = run.disregarded ? 1 : 0;
    }
  }
};

}  // namespace tavrin::test
