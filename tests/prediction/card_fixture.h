// Small hand-built race cards for the running styles and the pace: rows with
// a style and up to five past runs, set straight into the race-card arrays.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/program_tables.h"
#include "racecard/race_card_state.h"
#include "tests/core/engine_reset.h"

namespace tavrin::test {

// Corner texts of one run (four 2-character positions) in a 16-runner field,
// by the style GetKyakushitsu reads from them.
inline constexpr char kLed[] = " 1 1 1 1";         // 逃
inline constexpr char kLedLate[] = "     1 1";     // 逃, a two-corner race
inline constexpr char kFront[] = " 2 2 2 2";       // 先
inline constexpr char kStalk[] = " 5 5 5 5";       // 好
inline constexpr char kClose[] = " 9 9 7 6";       // 差
inline constexpr char kDeep[] = "14141412";        // 追
inline constexpr char kNoCorners[] = "        ";   // no style

// One past run; corners nullptr leaves the slot without a race.
struct PastRun {
  const char* corners;
  const char* place = "01";
  const char* surface = "芝";
  const char* pace = "Ｍ";
};

// A row of a card: its base style (KinsouKyakushitsuArr), its style for the
// race (KyakushitsuArr), its past runs, most recent first, and IjouArr.
struct Row {
  const char* base = "好";
  const char* style = "好";
  std::vector<PastRun> runs{};
  std::uint8_t ijou = 0;
};

// Every test starts from a program without state and a 2000 m turf race on
// good going.
class CardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineState();
    FillShirushiKigouTbl();
    RaceShibaDa = "芝";
    RaceKyori = 2000;
    RaceBaba = "良";
  }
  void TearDown() override { ResetEngineState(); }

  // Appends a row; returns its number.
  static std::int32_t AddRow(const Row& row) {
    const std::int32_t r = ++RunnerCount;
    EntryCount = RunnerCount;
    CardOrder[r] = r;
    UmaNameArr[r] = "テスト" + std::string(30, ' ');
    KinsouKyakushitsuArr[r] = row.base;
    KyakushitsuArr[r] = row.style;
    IjouArr[r] = row.ijou;
    for (std::size_t i = 0; i < row.runs.size() && i < kGosouRuns; ++i) {
      const PastRun& run = row.runs[i];
      const std::size_t slot = i + 1;
      if (!run.corners) continue;
      GosouKeibajou[r][slot] = "中山";
      GosouShibaDa[r][slot] = run.surface;
      GosouChakujun[r][slot] = run.place;
      GosouCorner[r][slot] = run.corners;
      GosouTousuu[r][slot] = "16";
      GosouPace[r][slot] = run.pace;
    }
    return r;
  }
  static void SetCard(const std::vector<Row>& rows) {
    for (const Row& row : rows) AddRow(row);
  }
};

}  // namespace tavrin::test
