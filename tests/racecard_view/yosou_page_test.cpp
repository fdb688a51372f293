// The prediction page: its cells, colours and marks, the sort headings and
// the handlers of its buttons and ticket panel.
#include "racecard_view/yosou_page.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "betting/windows/entry.h"
#include "core/main_form.h"
#include "core/program_tables.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/watch_lists.h"
#include "exchange/windows/entry.h"
#include "prediction/index_table_state.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "racecard/race_card_state.h"
#include "racecard/training.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/entry.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/row_highlight.h"
#include "racecard_view/yosou_cells.h"
#include "racecard_view/yosou_rows.h"
#include "racecard_view/yosou_templates.h"
#include "tests/racecard_view/card_page_fixture.h"

namespace tavrin {
namespace {

// Paints the prediction page of a card opened with four runners and reads the result back as
// pixels. A test fills the global arrays, calls PaintYosouPage and then asks about one cell, named
// by its column's panel and a row counted from 1.
class YosouPageTest : public CardPageTest {
 protected:
  // The pixel helpers read the page's own image, so painting has to go there. The row order is
  // reset because the tests index the arrays by row, which holds only while row r shows horse r.
  void SetUp() override {
    CardPageTest::SetUp();
    OpenCard(4);
    PaintTargetImg = &Yosou();
    ResetYosouRowOrder();
  }

  TYosouPage& Page() { return *MainForm->YosouPage; }
  ui::TImage& Yosou() { return Page().YosouImg; }
  // The inside of a cell, its grey right and bottom edges left out.
  static ui::TRect Inner(const PagePanel& panel, int row) {
    // The cell is taken as 26 lines high, RowTop to RowTop + 25. Ground samples the last of these
    // lines, so both have to change together if the row height does.
    return ui::Rect(panel.Left, panel.RowTop(row), panel.Right() - 1, panel.RowTop(row) + 26);
  }
  int Ink(const PagePanel& panel, int row) { return CountInk(Yosou(), Inner(panel, row)); }
  int Colored(const PagePanel& panel, int row, ui::TColor color) {
    return CountColor(Yosou(), Inner(panel, row), color);
  }
  // Pixels of a cool colour (blue above red), as dark blue text gives.
  int Cool(const PagePanel& panel, int row) {
    // Red sits in the lowest byte of the colour and blue in bits 16 to 23. The margin of 40 keeps
    // out black, grey and white, whose channels are equal.
    return CountPixels(Yosou(), Inner(panel, row),
                       [](ui::TColor c) { return int((c >> 16) & 0xFF) > int(c & 0xFF) + 40; });
  }
  int Warm(const PagePanel& panel, int row) { return CountTinted(Yosou(), Inner(panel, row)); }
  // The cell's lower left corner, where no text reaches.
  ui::TColor Ground(const PagePanel& panel, int row) { return Pixel(Yosou(), panel.Left, panel.RowTop(row) + 25); }

  // 底力: row 1 leads (rank 1), row 2 is above 500 at rank 3, row 3 below
  // 500, row 4 exactly 500 at rank 2. 末脚: row 2 is 20 below the second
  // best. Speed: rows 1 and 2 rank 1 and 2, row 3 within 15 of the second,
  // row 4 only has the overall figure.
  static void SetIndices() {
    // Element 0 is filler, as rows count from 1. The ranks deliberately disagree with the values:
    // row 4 has rank 2 with 500 although row 2 holds 560. That separates the rule about 500 from
    // the rule about rank. Counting 15 down from the second-ranked 500 gives 485, which row 3
    // misses with 480.
    const int power[] = {0, 615, 560, 480, 500}, powerRank[] = {0, 1, 3, 4, 2};
    const int sue[] = {0, 600, 570, 590, 400}, sueRank[] = {0, 1, 3, 2, 4};
    // In the speed column the second best is 930, so row 3 is only 5 behind with 925. In the
    // best-speed column it is 150 behind, 800 against 950, which gives the same row a coloured and
    // a plain cell.
    const int sp[] = {0, 950, 930, 925, 0}, best[] = {0, 960, 950, 800, 0};
    for (int r = 1; r <= 4; ++r) {
      SokodikaraArr[r] = power[r];
      SokodikaraJuniArr[r] = powerRank[r];
      SueShisuArr[r] = sue[r];
      SueJuniArr[r] = sueRank[r];
      SPShisuArr[r] = sp[r];
      BestSPShisuArr[r] = best[r];
      SPJuniArr[r] = BestSPJuniArr[r] = r;
      SPJunbanArr[r] = BestSPJunbanArr[r] = r;
    }
    // These are the inverse of the rank arrays: powerRank[4] is 2, so powerOrder[2] is 4. Change a
    // rank and the matching order entry has to follow.
    const std::uint8_t powerOrder[] = {0, 1, 4, 2, 3}, sueOrder[] = {0, 1, 3, 2, 4};
    for (int i = 1; i <= 4; ++i) {
      SokodikaraJunbanArr[i] = powerOrder[i];
      SueJunbanArr[i] = sueOrder[i];
    }
    // Row 4 has 0 in both speed arrays, so this figure is what its speed cell has left to print.
    SouSPShisuArr[4] = 880;
  }
};

// Two flags release the columns: ShisuZumiPart fills the two speed columns, and 底力 and 末脚 stay
// empty until ShisuZumi is set as well. The figures are in the arrays from the start, so an empty
// cell shows that the flag holds it back.
TEST_F(YosouPageTest, IndexCellsFillStageByStageWithTheirColours) {
  SetIndices();
  PaintYosouPage();
  for (const PagePanel* p : {&YSokodikaraPnl, &YSueShisuPnl, &YSPShisuPnl, &YBestSPShisuPnl}) {
    EXPECT_EQ(Ink(*p, 1), 0) << "left empty before the computation";
  }
  ShisuZumiPart = true;
  PaintYosouPage();
  EXPECT_EQ(Ink(YSokodikaraPnl, 1), 0);
  EXPECT_EQ(Ink(YSueShisuPnl, 1), 0);
  EXPECT_GT(Colored(YSPShisuPnl, 1, kIndexTopTwo), 0);
  EXPECT_GT(Colored(YBestSPShisuPnl, 1, kIndexTopTwo), 0);
  EXPECT_EQ(Ground(YSPShisuPnl, 2), kIndexTopTwo);
  // Within 15 of the second best: light blue.
  EXPECT_EQ(Ground(YSPShisuPnl, 3), kIndexNearTop);
  EXPECT_EQ(Ground(YBestSPShisuPnl, 3), ui::clWhite);
  // Only the overall figure: shown, uncoloured.
  EXPECT_GT(Ink(YSPShisuPnl, 4), 0);
  EXPECT_EQ(Ground(YSPShisuPnl, 4), ui::clWhite);

  ShisuZumi = true;
  PaintYosouPage();
  EXPECT_EQ(Ground(YSokodikaraPnl, 1), kIndexTopTwo);
  // Rank 3 alone would leave the cell white. It is light blue because 560 is above 500 and not
  // more than 15 below the second-ranked figure.
  EXPECT_EQ(Ground(YSokodikaraPnl, 2), kIndexNearTop);
  EXPECT_EQ(Ground(YSokodikaraPnl, 3), ui::clWhite);
  EXPECT_GT(Ink(YSokodikaraPnl, 3), 0);
  // 500 is no better than neutral, whatever its rank.
  EXPECT_EQ(Ground(YSokodikaraPnl, 4), ui::clWhite);
  // 末脚 570 is more than 15 below the second best (590): not close to the
  // top, and its rank 3 is not among the first two.
  EXPECT_EQ(Ground(YSueShisuPnl, 2), ui::clWhite);
  EXPECT_EQ(Ground(YSueShisuPnl, 1), kIndexTopTwo);

  // The hovered row lightens the coloured cells.
  SelUma = 1;
  // HighlightRow takes its row from SelUma, so SelUma is set first. The page is not painted again
  // in between: the highlight and its removal work on the image already drawn, and clearing has to
  // bring the cell's own colour back.
  HighlightRow();
  EXPECT_EQ(Ground(YSokodikaraPnl, 1), ui::RGB(255, 240, 240));
  ClearRowHighlight();
  EXPECT_EQ(Ground(YSokodikaraPnl, 1), kIndexTopTwo);
  SelUma = 2;
  HighlightRow();
  EXPECT_EQ(Ground(YSokodikaraPnl, 2), ui::RGB(224, 224, 255));
}

TEST_F(YosouPageTest, ScratchedRunnerShowsKeshiMarksAndUncolouredIndices) {
  SetIndices();
  ShisuZumi = ShisuZumiPart = YosouZumi = true;
  ShirushiArr[1] = "◎";
  // A nonzero entry here marks the runner as scratched. Row 1 also holds ◎ and rank 1 in the index
  // columns, so the test shows that scratching overrides both the mark and the colours.
  IjouArr[1] = 1;
  PaintYosouPage();
  EXPECT_EQ(Ground(YSokodikaraPnl, 1), ui::clWhite);
  EXPECT_EQ(Ground(YSueShisuPnl, 1), ui::clWhite);
  EXPECT_EQ(Ground(YBestSPShisuPnl, 1), ui::clWhite);
  // The figure is still written; only its coloured ground is dropped.
  EXPECT_GT(Ink(YBestSPShisuPnl, 1), 0);
  EXPECT_EQ(NalveMarkText(1), " 消 ");
  EXPECT_EQ(UserMarkText(1), " 消 ");
  EXPECT_GT(Ink(YNalvePnl, 1), 0);
  EXPECT_GT(Warm(YUserPnl, 1), 0) << "the user's column is brown";
}

TEST_F(YosouPageTest, MarksCarryTheConfidenceAndTheWatchList) {
  struct Case {
    int shinraido;
    const char* mark;
    const char* shown;
  };
  // The signs go with ◎ alone: at 90 it gets stars, while ○ stays between blanks. The values place
  // 90 and 95 under stars, 80 and 85 under plus, 70 under no sign and 30 under minus. Where the
  // steps between 30 and 70 and between 70 and 80 lie is left open.
  const Case cases[] = {{90, "◎", "*◎*"}, {95, "◎", "*◎*"}, {85, "◎", "+◎+"}, {80, "◎", "+◎+"},
                        {70, "◎", " ◎ "}, {30, "◎", "-◎-"}, {90, "○", " ○ "}, {90, "", "    "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mark) + " " + std::to_string(c.shinraido));
    Shinraido = c.shinraido;
    ShirushiArr[2] = c.mark;
    EXPECT_EQ(NalveMarkText(2), c.shown);
  }
  KettouNumArr[3] = "2019100001";
  // The runner's number stands second in its list, so a lookup that stops at the first entry would
  // miss it.
  NeraiumaIds[2] = {"2018100009", "2019100001"};
  EXPECT_EQ(UserMarkText(3), "*狙*") << "on last year's list, without a mark";
  UserShirushiArr[3] = "▲";
  // The runner is still on the watch list; the user's own mark goes before it.
  EXPECT_EQ(UserMarkText(3), " ▲ ");
  EXPECT_EQ(UserMarkText(4), " 　 ");
}

TEST_F(YosouPageTest, CellTexts) {
  // The figures are held in tenths. One below 10 is padded in front, so 95 becomes " 9.5" and
  // keeps the four characters of "61.5".
  for (auto [value, shown] : std::vector<std::pair<int, const char*>>{{615, "61.5"}, {95, " 9.5"}, {500, "50.0"}}) {
    EXPECT_EQ(ShisuValueText(value), shown);
  }

  struct WeightCase {
    const char* bataijuu;
    const char* hyouka;
    int months, weeks;
    const char* shown;
    int dx;
  };
  // The text comes from the brackets of the weight. A grade beside it moves the text 5 to the
  // left: +12 without a grade stands at 5, with one at 0, and the one-digit changes go from 6 to
  // 1. With dashes in the brackets, the interval decides: no months and no weeks means a first
  // start, while 3 weeks gives ---㌔.
  const WeightCase weights[] = {
      {"480(+12)", "", 3, 0, "+12㌔", 5}, {"480(-12)", "Ａ", 3, 0, "-12㌔", 0},
      {"480(＋4)", "", 3, 0, "＋4㌔", 6}, {"480(±0)", "Ｂ", 3, 0, "±0㌔", 1},
      {"480(---)", "", 0, 0, "初出走", 2}, {"480(---)", "", 0, 3, "---㌔", 5},
  };
  // WeightChangeText gives nothing for a runner without odds, so they are set before the cases
  // run.
  TanOddsDispArr[1] = " 3.4";
  for (const WeightCase& c : weights) {
    SCOPED_TRACE(c.bataijuu);
    BataijuuArr[1] = c.bataijuu;
    OddsHendouArr[1] = c.hyouka;
    KankakuTsukiArr[1] = c.months;
    ChuuShuuArr[1] = c.weeks;
    const WeightChange change = WeightChangeText(1);
    EXPECT_EQ(change.text, c.shown);
    EXPECT_EQ(change.dx, c.dx);
  }
  TanOddsDispArr[1] = "";
  EXPECT_EQ(WeightChangeText(1).text, "") << "no weight line without odds";

  struct YasumiCase {
    const char* rotation;
    int months;
    const char* grade;
    const char* shown;
    int dx;
  };
  // A rotation in months is cut to its number and 月. One digit stays full-width, while two digits
  // come out in single bytes, even from １１ヶ月. When the grade is blank or a dash the text moves
  // right: 中２ from 1 to 6, 連闘 from 0 to 4.
  const YasumiCase yasumi[] = {
      {"中２週", 0, "Ａ", "中２", 1}, {"連闘", -1, "Ａ", "連闘", 0},       {"３ヶ月", 3, "Ａ", "３月", 1},
      {"10ヶ月半", 10, "Ａ", "10月", -1}, {"１１ヶ月", 11, "Ａ", "11月", -1}, {"中２週", 0, "　", "中２", 6},
      {"連闘", -1, "－", "連闘", 4},
  };
  for (const YasumiCase& c : yasumi) {
    SCOPED_TRACE(c.rotation);
    RotationArr[1] = c.rotation;
    KankakuTsukiArr[1] = c.months;
    ChoukyouHyoukaArr[1] = c.grade;
    const WeightChange text = YasumiText(1);
    EXPECT_EQ(text.text, c.shown);
    EXPECT_EQ(text.dx, c.dx);
  }

  // 29 single bytes and then a double-byte character: the first line stops
  // before it.
  const std::string comment = std::string(29, 'a') + "あいうえおか";
  // 29 single bytes and six characters of two bytes make 41. The check fails if the literals are
  // compiled in an encoding with another character width, which would make the split below
  // meaningless.
  ASSERT_EQ(comment.size(), 41u);
  // The first line has room for 30 bytes. After 29 bytes あ would need byte 31, so it moves whole
  // to the second line; after 28 it ends exactly at 30 and stays on the first.
  const auto [first, second] = CommentLines(comment);
  EXPECT_EQ(first, std::string(29, 'a'));
  EXPECT_EQ(second, "あいうえおか");
  EXPECT_EQ(CommentLines(std::string(28, 'a') + "あい").first, std::string(28, 'a') + "あ");
  EXPECT_EQ(CommentLines("短い").second, "");
}

TEST_F(YosouPageTest, PopularityCellTakesTheFinishingPositionsColour) {
  const char* positions[] = {"１", "２", "３", ""};
  const ui::TColor grounds[] = {ui::RGB(255, 208, 208), ui::RGB(208, 208, 255), ui::RGB(192, 255, 192), ui::clWhite};
  for (int r = 1; r <= 4; ++r) {
    // The popularity is the same in all four rows, so a difference in ground can only come from
    // the finishing position. The last row has no position and stays white.
    ChakujunArr[r] = positions[r - 1];
    NinkiArr[r] = "１";
  }
  PaintYosouPage();
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Ground(YNinkiPnl, r), grounds[r - 1]);
    EXPECT_GT(Ink(YNinkiPnl, r), 0);
  }
  SelUma = 2;
  HighlightRow();
  // The highlight lightens the second place's blue from 208, 208, 255 to 224, 224, 255.
  EXPECT_EQ(Ground(YNinkiPnl, 2), ui::RGB(224, 224, 255));
  EXPECT_EQ(Ground(YNinkiPnl, 4), ui::clWhite);
}

TEST_F(YosouPageTest, TextColoursOfStyleOddsAndTraining) {
  KyakushitsuArr[1] = "逃";
  KyakushitsuArr[2] = "追";
  KyakushitsuArr[3] = "差";
  TanOddsDispArr[1] = " 3.4";
  TanOddsDispArr[2] = "12.3";
  ChoukyouHyoukaArr[1] = "Ａ";
  ChoukyouHyoukaArr[2] = "Ｄ";
  for (int r = 1; r <= 4; ++r) RotationArr[r] = "中２週";
  PaintYosouPage();
  EXPECT_GT(Warm(YKyakuPnl, 1), 0);
  EXPECT_GT(Cool(YKyakuPnl, 2), 0);
  // Zero tinted pixels would also be true of an empty cell, so the ink check after it proves that
  // 差 was written, in a neutral colour.
  EXPECT_EQ(Warm(YKyakuPnl, 3) + Cool(YKyakuPnl, 3), 0);
  EXPECT_GT(Ink(YKyakuPnl, 3), 0);
  EXPECT_GT(Warm(YOddsPnl, 1), 0) << "odds below 10 in ochre";
  EXPECT_EQ(Warm(YOddsPnl, 2), 0);
  EXPECT_GT(Ink(YOddsPnl, 2), 0);
  EXPECT_GT(Warm(YChoukyouPnl, 1), 0);
  EXPECT_GT(Cool(YChoukyouPnl, 2), 0);
}

TEST_F(YosouPageTest, LastColumnShowsTheCommentOrTheLeadingFigures) {
  YCommentArr[2] = "よく仕上がっている";
  // Mode 1 shows the comments and mode 2 the figures. Row 1 has no comment, so it is empty in the
  // first mode and its ink in the second can only come from the figures.
  YCommentMode = 1;
  PaintYosouPage();
  EXPECT_GT(Ink(YCommentPnl, 2), 0);
  EXPECT_EQ(Ink(YCommentPnl, 1), 0);
  YCommentMode = 2;
  PaintYosouPage();
  // "Best" and "今回" show in every row.
  EXPECT_GT(Ink(YCommentPnl, 1), 0);
  // A heavier best weight than today's is written in ochre.
  BataijuuArr[1] = "470(-10)";
  // Row 1 weighs 470 today against 480, so the reference is the heavier and turns ochre. Row 3 has
  // the same reference but weighs 490 today, and stays neutral.
  RefWeightArr[1] = 480;
  RefRaceArr[1] = 2;
  BataijuuArr[3] = "490(+10)";
  RefWeightArr[3] = 480;
  RefRaceArr[3] = 2;
  YosouZumi = true;
  PaintYosouPage();
  EXPECT_GT(Warm(YCommentPnl, 1), 0);
  EXPECT_EQ(Warm(YCommentPnl, 3), 0);
}

TEST_F(YosouPageTest, BelowTheRowsIsGreenAndTheLastColumnHasItsSilverEdge) {
  PaintYosouPage();
  // With four runners, RowTop(5) is the first line under the rows. The same offset in row 4 must
  // not be green, or the ground would have covered the last runner.
  EXPECT_EQ(Pixel(Yosou(), 500, BameiPnl.RowTop(5) + 5), kGroundGreen);
  EXPECT_EQ(Pixel(Yosou(), YCommentPnl.Right() - 2, BameiPnl.RowTop(5) + 5), kGroundGreen);
  EXPECT_NE(Pixel(Yosou(), 500, BameiPnl.RowTop(4) + 5), kGroundGreen);
}

// --- The handlers.

class YosouHandlersTest : public YosouPageTest {
 protected:
  // The entry tables are global, so they are copied before the test's own functions go in. Those
  // functions only record their calls, which keeps the tests free of real windows and
  // computations. UIReady is set last, once both tabs are selected and the headings are showing.
  void SetUp() override {
    YosouPageTest::SetUp();
    saved_ = RaceCardViewEntry;
    savedExchange_ = ExchangeEntry;
    RaceCardViewEntry.ShowPredictionInfo = [this] { ++infoShown_; };
    ExchangeEntry.ShowOutputForm = [this](const std::string& caption) { exported_.push_back(caption); };
    RaceCardViewEntry.ComputeIndicesAndRefresh = [this](std::int32_t interactive) {
      computed_.push_back(interactive);
      // Notes the flag as the computation sees it, before the optional throw, so that it is
      // recorded on both ways out.
      readyWhileComputing_ = UIReady;
      if (throwOnCompute_) throw std::runtime_error("stop");
    };
    ut::Select(MainForm->MainPage, MainForm->ShutsuSht);
    ut::Select(MainForm->ShutsuPage, MainForm->YosouSht);
    ASSERT_TRUE(Page().YMTOddsPnl.Showing());
    ASSERT_EQ(PaintTargetImg, &Yosou());
    UIReady = true;
  }
  void TearDown() override {
    // The replaced functions hold a pointer to this fixture, so the saved tables go back before it
    // is destroyed.
    RaceCardViewEntry = saved_;
    ExchangeEntry = savedExchange_;
    YosouPageTest::TearDown();
  }
  // Element 0 of the row order is unused; the horses stand in 1 to RunnerCount.
  std::vector<int> Order() { return std::vector<int>(YosouRowOrder.begin() + 1, YosouRowOrder.begin() + 1 + RunnerCount); }

  RaceCardViewEntries saved_;
  ExchangeEntries savedExchange_;
  int infoShown_ = 0;
  std::vector<std::string> exported_;
  std::vector<int> computed_;
  // Starts as true, so a false found later proves that the computation ran and saw the flag clear.
  bool readyWhileComputing_ = true;
  bool throwOnCompute_ = false;
};

constexpr ui::TColor kHeading = ui::RGB(176, 192, 255);
constexpr ui::TColor kSortedHeading = ui::RGB(224, 240, 255);

TEST_F(YosouHandlersTest, HeadingSortsAndASecondPressRestoresHorseNumberOrder) {
  const char* ninki[] = {"３", "１", "４", "２"};
  for (int r = 1; r <= 4; ++r) {
    NinkiArr[r] = ninki[r - 1];
    // Each horse gets the bracket of its own number, so the bracket colour of a painted row tells
    // which horse stands there.
    WakubanArr[r] = static_cast<std::uint8_t>(r);
  }
  ut::MouseDown(Page().YMTOddsPnl, 5, 5);
  EXPECT_EQ(YosouSorted, kSortTOdds);
  // The odds heading sorts by popularity. Horses 1 to 4 hold 3, 1, 4 and 2, which puts horse 2
  // first, then 4, 1 and 3.
  EXPECT_EQ(Order(), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(Page().YMTOddsPnl.Color, kSortedHeading);
  EXPECT_EQ(Page().YMNinkiPnl.Color, kHeading);
  PaintYosouPage();
  // Row 1 shows horse 2 in its own bracket colour.
  EXPECT_EQ(Pixel(Yosou(), 19, WakuPnl.RowTop(1) + 13), WakuColorTbl[2]);

  ut::MouseDown(Page().YMTOddsPnl, 5, 5);
  EXPECT_EQ(YosouSorted, kSortCardOrder);
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Page().YMTOddsPnl.Color, kHeading);

  // Another column after a first one sorts by that column.
  ut::MouseDown(Page().YMTOddsPnl, 5, 5);
  // The second press above had undone the sort, so the odds column is sorted once more first. A
  // press on a different heading then changes the column instead of going back to card order.
  ut::MouseDown(Page().YMNinkiPnl, 5, 5);
  EXPECT_EQ(YosouSorted, kSortNinki);
  EXPECT_EQ(Page().YMTOddsPnl.Color, kHeading);
  EXPECT_EQ(Page().YMNinkiPnl.Color, kSortedHeading);
}

TEST_F(YosouHandlersTest, SpeedHeadingLightsBothSpeedColumns) {
  ut::MouseDown(Page().YMSPAidaPnl, 5, 5);
  EXPECT_EQ(YosouSorted, kSortSpeed);
  // kSortSpeed lights three headings, the best-speed one among them. Pressing that one itself
  // sorts by kSortBestSP and leaves it as the only one of the three lit.
  for (ui::TPanel* p : {&Page().YMSpeedPnl, &Page().YMSPAidaPnl, &Page().YMBestSPPnl}) EXPECT_EQ(p->Color, kSortedHeading);
  ut::MouseDown(Page().YMBestSPPnl, 5, 5);
  EXPECT_EQ(YosouSorted, kSortBestSP);
  EXPECT_EQ(Page().YMSpeedPnl.Color, kHeading);
  EXPECT_EQ(Page().YMSPAidaPnl.Color, kHeading);
  EXPECT_EQ(Page().YMBestSPPnl.Color, kSortedHeading);
}

TEST_F(YosouHandlersTest, RightPressSwitchesTheLastColumnInsteadOfSorting) {
  YCommentMode = 1;
  for (ui::TControl* c : std::vector<ui::TControl*>{&Page().YMKyakuPnl, &Page().YosouImg, &Page().YKirikaeLbl}) {
    SCOPED_TRACE(c->Name);
    const std::uint8_t before = YCommentMode;
    ut::MouseDown(*c, 5, 5, ui::mbRight);
    EXPECT_NE(YCommentMode, before);
    EXPECT_EQ(YosouSorted, kSortCardOrder);
  }
  // Three presses starting from mode 1 go 2, 1, 2.
  EXPECT_EQ(YCommentMode, 2);
  EXPECT_EQ(Page().YKirikaeLbl.Caption, "先行指数 複勝ｵｯｽﾞ 馬体重");
  ut::Click(Page().YKirikaeBtn);
  EXPECT_EQ(YCommentMode, 1);
  EXPECT_EQ(Page().YKirikaeLbl.Caption, "コメント");
}

TEST_F(YosouHandlersTest, HandlersWaitWhileUIReadyIsClear) {
  UIReady = false;
  ut::MouseDown(Page().YMTOddsPnl, 5, 5);
  ut::Click(Page().YShisuBtn);
  ut::Click(Page().OutputBtn);
  ut::MouseDown(Page().KaimeNBtn, 5, 5);
  EXPECT_EQ(YosouSorted, kSortCardOrder);
  EXPECT_TRUE(computed_.empty());
  EXPECT_TRUE(exported_.empty());
  // The press on KaimeNBtn would have made this 2.
  EXPECT_EQ(KaimeSource, 1);
  // The confidence label alone still flips the ticket panel (it shows with
  // the user's view).
  Page().JishindoLbl.Visible = true;
  ut::MouseDown(Page().JishindoLbl, 5, 5);
  EXPECT_EQ(KaimeSource, 2);
  EXPECT_TRUE(Page().KaimeNBtn.Checked());
  // The one refresh belongs to the label; the press held back earlier caused none.
  EXPECT_EQ(infoShown_, 1);
}

TEST_F(YosouHandlersTest, IndexButtonComputesWithUIReadyClearAndRestoresItOnEveryWayOut) {
  ut::Click(Page().YShisuBtn);
  EXPECT_EQ(computed_, (std::vector<int>{1}));
  EXPECT_FALSE(readyWhileComputing_);
  EXPECT_TRUE(UIReady);
  throwOnCompute_ = true;
  // The handler is called directly, so the exception reaches EXPECT_THROW without passing through
  // the click.
  EXPECT_THROW(YShisuBtnClick(), std::runtime_error);
  EXPECT_TRUE(UIReady);
}

TEST_F(YosouHandlersTest, ExportOffersTheComputationFirstAndOpensOnEitherAnswer) {
  struct Case {
    const char* name;
    bool computed;
    const char* answer;  // button of the yes/no window; nullptr: not asked
    std::vector<int> computes;
  };
  // Both answers go on to the export; はい runs the computation before it, with 1 as its argument.
  // With the indices already there, no window is scripted and none is expected.
  const Case cases[] = {
      {"no indices, はい", false, "HaiBtn", {1}},
      {"no indices, いいえ", false, "IieBtn", {}},
      {"indices computed", true, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShisuZumi = c.computed;
    computed_.clear();
    exported_.clear();
    // The window is modal and holds up the click that opens it, so its answer has to be scripted
    // beforehand. Nothing left pending afterwards proves that it really opened.
    ut::ModalScript script;
    std::vector<std::string> asked;
    if (c.answer) {
      script.Then("TKakuninForm", [&](ui::TForm& f) {
        asked = ShownLines();
        ut::Click(*f.Find<ui::TButton>(c.answer));
      });
    }
    ut::Click(Page().OutputBtn);
    EXPECT_EQ(script.Pending(), 0u);
    if (c.answer) {
      EXPECT_EQ(asked, (std::vector<std::string>{std::string("まだ、指数が計算されていません。"),
                                                 std::string("計算をしてから、出力しますか？")}));
    }
    EXPECT_EQ(computed_, c.computes);
    EXPECT_EQ(exported_, (std::vector<std::string>{"予想結果の出力"}));
    EXPECT_TRUE(UIReady);
  }
}

TEST_F(YosouHandlersTest, TicketPanelSourceAndStyleSwitches) {
  ut::MouseDown(Page().KaimeNLbl, 5, 5);
  EXPECT_EQ(KaimeSource, 2);
  EXPECT_TRUE(Page().KaimeNBtn.Checked());
  ut::MouseDown(Page().KaimeMBtn, 5, 5);
  EXPECT_EQ(KaimeSource, 1);
  EXPECT_TRUE(Page().KaimeMBtn.Checked());
  EXPECT_EQ(infoShown_, 2);

  // The style flips on a right press only while the switch button shows.
  KaimeStyle = 1;
  // Panel and button are switched together, so the test does not tell which of the two the handler
  // looks at.
  Page().KaimeKirikaeBtnPnl.Visible = Page().KaimeKirikaeBtn.Visible = false;
  ut::MouseDown(Page().KaimePnl, 5, 5, ui::mbRight);
  EXPECT_EQ(KaimeStyle, 1);
  Page().KaimeKirikaeBtnPnl.Visible = Page().KaimeKirikaeBtn.Visible = true;
  ut::MouseDown(Page().KaimePnl, 5, 5, ui::mbRight);
  EXPECT_EQ(KaimeStyle, 2);
  ut::MouseDown(Page().KaimePnl, 5, 5);
  EXPECT_EQ(KaimeStyle, 2);
  ut::MouseDown(Page().KaimePnl, 5, 5, ui::mbRight);
  EXPECT_EQ(KaimeStyle, 1);
}

TEST_F(YosouHandlersTest, InfoLineExplainsItselfOrShowsTheStandoutFigures) {
  // With -1 in all six places there are no figures to show, and the click gives the explanation
  // instead. Element 0 is filler.
  TokushutsuArr = {0, -1, -1, -1, -1, -1, -1};
  const std::vector<std::string> hint = MessageShownBy([&] { ut::Click(Page().YInfoLbl); });
  ASSERT_EQ(hint.size(), 4u);
  EXPECT_EQ(hint[3], std::string("「単勝としての◎突出度」も見ることができます。"));

  // The first three places fill the first three lines in order, with the digits written
  // full-width. Lines after the third are left open by the check on the size.
  TokushutsuArr = {0, 12, 8, 3, 0, 0, 0};
  const std::vector<std::string> figures = MessageShownBy([&] { ut::Click(Page().YInfoLbl); });
  ASSERT_GE(figures.size(), 3u);
  EXPECT_EQ(figures[0], std::string("「単勝としての」◎突出度…１２pts"));
  EXPECT_EQ(figures[1], std::string("「連軸としての」◎突出度…８pts"));
  EXPECT_EQ(figures[2], std::string("「複軸としての」◎突出度…３pts"));
}

TEST_F(YosouHandlersTest, HoverLightsTheRowAndAClickOpensWhatTheColumnHolds) {
  int comments = 0, users = 0;
  RaceCardViewEntry.ShowYComment = [&] { ++comments; };
  RaceCardViewEntry.ShowYUser = [&] { ++users; };
  PaintYosouPage();
  ut::MouseMove(Page().YosouImg, YCommentPnl.Left + 20, RowY(3));
  EXPECT_EQ(SelUma, 3);
  EXPECT_EQ(Ground(YOddsPnl, 3), kHoverYellow);
  // The click is given no position. What it opens follows from the column and row found by the
  // mouse move before it, so each click needs its move first.
  ut::Click(Page().YosouImg);
  EXPECT_EQ(comments, 1);
  ut::MouseMove(Page().YosouImg, YUserPnl.Left + 20, RowY(2));
  EXPECT_EQ(SelUma, 2);
  EXPECT_EQ(Ground(YOddsPnl, 3), ui::clWhite);
  ut::Click(Page().YosouImg);
  EXPECT_EQ(users, 1);
  // Off the rows: the light goes out.
  ut::MouseMove(Page().YosouImg, 500, BameiPnl.RowTop(6));
  EXPECT_EQ(SelUma, 0);
  EXPECT_EQ(Ground(YOddsPnl, 2), ui::clWhite);
}

}  // namespace
}  // namespace tavrin
