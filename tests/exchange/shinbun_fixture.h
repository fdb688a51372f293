// A small race card for the newspaper page: the open race's card set
// without store data behind it, and a fixture that records the texts the
// page draws.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "exchange/shinbun_page.h"
#include "racecard/race_card_state.h"
#include "tests/core/core_fixture.h"
#include "ui/graphics.h"

namespace tavrin::test_shinbun {

constexpr int W = kShinbunWidth;

// A card of n runners without store data behind it.
inline void SetCard(int n) {
  RunnerCount = n;
  RaceHiduke = "20241222";
  RaceHassou = "１５４０";
  RaceYoubi = "日";
  RaceKeibajouName = "中山";
  RaceNum = 11;
  RaceJuushouKai = "69";
  RaceTitle = "有馬記念";
  RaceName = "有馬記念";
  RaceGrade = "[ＧⅠ]";
  RaceShibaDa = "芝";
  RaceKyori = 2500;
  RaceMawari = "右";
  RaceJyoCD = "06";
  RaceTrackCD = "17";
  RaceHonShoukin[1] = 5000;
  RaceShoukinKei[1] = 5000;
  for (int r = 1; r <= n; ++r) {
    UmaNameArr[r] = "テストホース" + std::to_string(r) + "　　";
    KettouNumArr[r] = "20200000" + std::string(r < 10 ? "0" : "") + std::to_string(r);
    KishuNameArr[r] = "騎手";
    FutanArr[r] = "57.0";
    CardOrder[r] = r;
    CardUMOffset[r] = -1;
    BataijuuArr[r] = "480(＋4)";
  }
}

inline bool Black(const ui::TBitmap& page, int x, int y) { return page.Canvas().Pixel(x, y) == ui::clBlack; }
inline bool White(const ui::TBitmap& page, int x, int y) { return page.Canvas().Pixel(x, y) == ui::clWhite; }
}  // namespace tavrin::test_shinbun

class ShinbunPageTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ui::RecordTextRuns(true);
  }
  void TearDown() override {
    ui::RecordTextRuns(false);
    CoreTest::TearDown();
  }
  // The box of the first text run that reads text; an empty box when none.
  static ui::TRect BoxOf(const ui::TBitmap& page, const std::string& text) {
    for (const ui::TTextRun& run : page.TextRuns())
      if (run.Text == text) return run.Box;
    return {};
  }
  ui::TBitmap page;
};

