// A started program with a race card of four runners open on the
// past-five-runs page, and the points of the page's cells.
#pragma once

#include "core/run_state.h"
#include "racecard/race_card_state.h"
#include "racecard_view/page_layout.h"
#include "tests/app/program_fixture.h"

namespace tavrin {

class CardPageTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    CardOpen = true;
    UIReady = true;
    RunnerCount = 4;
    RaceHiduke = "20241215";
    RaceShibaDa = "芝";
    for (int n = 1; n <= RunnerCount; ++n) CardUMOffset[n] = 0;
  }

  // Middle of row `row` of a column.
  static int RowY(int row) { return BameiPnl.RowTop(row) + 13; }
  static int PastRaceX(int race) { return SeisekiCellLeft(race) + 50; }
  static constexpr int kNameX = 100, kKishuX = 220, kChouX = 280, kYosouX = 340, kRotationX = 950;
};

}  // namespace tavrin
