// A started program with a race card open on the past-five-runs page: four
// runners ready for the mouse (SetUp), or n plain runners for the painted
// pages (OpenCard); the points of the page's cells and pixel counts.
#pragma once

#include <string>

#include "core/main_form.h"
#include "core/run_state.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_page.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/shisu_page.h"
#include "tests/app/program_fixture.h"
#include "ui/pictures.h"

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

  // An open card of n runners: row r is horse r of bracket 1, with a name,
  // a jockey, a trainer, white past-race cells and no horse record.
  void OpenCard(int n) {
    CardOpen = true;
    RunnerCount = n;
    for (int r = 1; r <= kMaxCardRows; ++r) {
      UmaNameArr[r] = r <= n ? "テストホース" : "";
      KishuNameArr[r] = "騎手";
      FutanArr[r] = "57.0";
      ChouNameArr[r] = "調教師";
      ShozokuArr[r] = "美浦";
      WakubanArr[r] = 1;
      CardOrder[r] = r;
      CardUMOffset[r] = -1;
      for (int race = 1; race <= kGosouRuns; ++race) GosouCellColor[r][race] = kCellWhite;
    }
  }

  ui::TImage& Gosou() { return MainForm->GosouPage->GosouImg; }
  ui::TImage& Shisu() { return MainForm->ShisuPage->ShisuImg; }
  static ui::TColor Pixel(const ui::TImage& image, int x, int y) {
    return image.PictureNoResize().Canvas().Pixel(x, y);
  }
  // Pixels within the rectangle for which pred holds.
  template <class Pred>
  static int CountPixels(const ui::TImage& image, const ui::TRect& r, Pred pred) {
    int count = 0;
    for (int y = r.Top; y < r.Bottom; ++y) {
      for (int x = r.Left; x < r.Right; ++x) count += pred(Pixel(image, x, y)) ? 1 : 0;
    }
    return count;
  }
  // Pixels of colour within the rectangle.
  static int CountColor(const ui::TImage& image, const ui::TRect& r, ui::TColor color) {
    return CountPixels(image, r, [color](ui::TColor c) { return c == color; });
  }
  // Pixels of a warm colour (red above blue), as brown text on white gives.
  static int CountTinted(const ui::TImage& image, const ui::TRect& r) {
    return CountPixels(image, r, [](ui::TColor c) { return int(c & 0xFF) > int((c >> 16) & 0xFF) + 40; });
  }
  // Pixels that are neither white nor the light-yellow hover ground.
  static int CountInk(const ui::TImage& image, const ui::TRect& r) {
    return CountPixels(image, r,
                       [](ui::TColor c) { return c != ui::clWhite && c != ui::RGB(255, 255, 192); });
  }
};

}  // namespace tavrin
