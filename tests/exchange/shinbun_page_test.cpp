// The newspaper page drawn from a small race card: the frame, the bands,
// the bracket column and the runner bands probed by their pixels and by
// the boxes of their texts; the saved bitmap.
#include "exchange/shinbun_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/folders.h"
#include "exchange/shinbun_card.h"
#include "prediction/index_table_state.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "racecard/race_card_state.h"
#include "store/race_index_entries.h"
#include "store/store_faults.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/exchange/shinbun_fixture.h"
#include "ui/graphics.h"

namespace tavrin {
namespace {

using test_shinbun::Black;
using test_shinbun::SetCard;
using test_shinbun::W;
using test_shinbun::White;

// The double frame, the header rule and the column dividers bound 55 × n +
// 58 pixels; below the frame only the footer line is drawn.
TEST_F(ShinbunPageTest, FrameAndBandsFollowTheRunnerCount) {
  for (int n : {5, 9, 16, 18}) {
    SCOPED_TRACE(n);
    SetCard(n);
    (void)DrawShinbunPage(page, OpenShinbunCard(), "標準予想");
    ASSERT_EQ(page.Width(), W);
    ASSERT_EQ(page.Height(), kShinbunHeight);
    const int h = ShinbunFrameHeight(n);
    for (int inset : {0, 1}) {
      EXPECT_TRUE(Black(page, 600, inset));
      EXPECT_TRUE(Black(page, 600, h - 1 - inset));
      EXPECT_TRUE(Black(page, inset, 300));
      EXPECT_TRUE(Black(page, W - 1 - inset, h / 2));
    }
    EXPECT_TRUE(White(page, 600, h + 1));
    EXPECT_TRUE(White(page, 2, h + 30));
    EXPECT_TRUE(Black(page, 600, 38) && Black(page, 600, 39));  // rule under the header band
    EXPECT_TRUE(Black(page, 600, 57));                          // rule under the column headers
    for (int x : {22, 198, 258, 318, 390, 451, 563, 675, 787, 899, 1011}) EXPECT_TRUE(Black(page, x, h - 3)) << x;
    for (int x : {56, 436, 899, 1011}) EXPECT_TRUE(Black(page, x, 3)) << x;
    // One rule between each two runner bands, none inside a band.
    for (int r = 1; r < n; ++r) {
      EXPECT_TRUE(Black(page, 453, 55 * r + 57)) << r;
      EXPECT_TRUE(White(page, 453, 55 * r + 56)) << r;
    }
    // Each runner's name sits in its own 55-pixel band.
    for (int r = 1; r <= n; ++r) {
      const ui::TRect name = BoxOf(page, "テストホース" + std::to_string(r));
      EXPECT_EQ(name.Left, 45) << r;
      EXPECT_EQ(name.Top, 55 * r + 5) << r;
    }
    // The footer ends at the page's right edge, just under the frame.
    const ui::TRect footer = BoxOf(page, "予想設定［標準予想］　タヴリン");
    EXPECT_EQ(footer.Right, 1079);
    EXPECT_EQ(footer.Top, h + 3);
  }
}

// Brackets: a rule under each of brackets 1 to 7, the bracket number white
// on black, the horse numbers of the bracket in its bands. A provisional
// card leaves the column empty.
TEST_F(ShinbunPageTest, BracketColumn) {
  struct Case {
    int n;
    bool provisional;
  } cases[] = {{18, false}, {9, false}, {5, false}, {18, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + (c.provisional ? " provisional" : ""));
    SetCard(c.n);
    MokuyouCard = c.provisional;
    (void)DrawShinbunPage(page, OpenShinbunCard(), "");
    const int h = ShinbunFrameHeight(c.n);
    if (c.provisional) {
      for (int y = 59; y < h - 2; ++y)
        for (int x = 2; x < 22; ++x) ASSERT_TRUE(White(page, x, y)) << x << "," << y;
      continue;
    }
    const std::vector<std::int32_t> sizes = {
        c.n == 18 ? std::vector<std::int32_t>{2, 2, 2, 2, 2, 2, 3, 3}
                  : c.n == 9 ? std::vector<std::int32_t>{1, 1, 1, 1, 1, 1, 1, 2} : std::vector<std::int32_t>{1, 1, 1, 1, 1}};
    int p = 62, horse = 1;
    for (std::size_t b = 1; b <= sizes.size(); ++b) {
      const int size = sizes[b - 1];
      if (b <= 7) {
        EXPECT_TRUE(Black(page, 12, p + 55 * size - 5)) << b;
        EXPECT_TRUE(White(page, 12, p + 55 * size - 7)) << b;
      }
      EXPECT_TRUE(Black(page, 4, p + 26 + 2 * size)) << b;  // the number's black box
      for (int i = 0; i < size; ++i, ++horse) {
        // Numbers from 10 are half-width and read alone; each lies in its
        // runner's band.
        const int top = p + (size == 1 ? 0 : 3) + 55 * i;
        EXPECT_GE(top, 55 * horse + 3) << horse;
        EXPECT_LT(top, 55 * horse + 58) << horse;
        if (horse >= 10) {
          const ui::TRect number = BoxOf(page, std::to_string(horse));
          EXPECT_EQ(number.Left, 5) << horse;
          EXPECT_EQ(number.Top, top) << horse;
        }
      }
      p += 55 * size;
    }
    EXPECT_EQ(horse, c.n + 1);
  }
}

// The header: the race number moves left from 10 on, the grade follows the
// title, clipped to 200 pixels, and a first prize of 5000 shows "50万".
TEST_F(ShinbunPageTest, HeaderPlaces) {
  SetCard(8);
  RaceNum = 9;
  (void)DrawShinbunPage(page, OpenShinbunCard(), "");
  EXPECT_EQ(BoxOf(page, "9R").Left, 76);
  EXPECT_EQ(BoxOf(page, "１着本賞金   50万").Left, 905);
  EXPECT_EQ(BoxOf(page, "１着総賞金   50万"), ui::TRect{});  // equal to the first prize: no line

  SetCard(8);
  RaceJuushouKai = "0";
  RaceTitle = std::string(60, 'W');
  RaceShoukinKei[1] = 6000;
  (void)DrawShinbunPage(page, OpenShinbunCard(), "");
  EXPECT_EQ(BoxOf(page, "11R").Left, 71);
  const ui::TRect title = BoxOf(page, RaceTitle);
  EXPECT_EQ(title.Left, 108);
  EXPECT_EQ(title.Right, 308);
  EXPECT_EQ(BoxOf(page, "[ＧⅠ]").Left, 108 + 203);
  EXPECT_EQ(BoxOf(page, "１着総賞金   60万").Top, 22);
}

// The body-weight column: the best run with its weight once the race is
// predicted, "なし" without one, and today's weight and change.
TEST_F(ShinbunPageTest, BestRunAndWeightToday) {
  SetCard(3);
  BestZensouArr[1] = 2;
  BestBataijuuArr[1] = 476;
  BestZensouArr[2] = 0;
  BataijuuArr[3] = "480(---)";
  (void)DrawShinbunPage(page, OpenShinbunCard(), "");
  EXPECT_EQ(BoxOf(page, "476"), ui::TRect{});  // nothing before the prediction
  YosouZumi = true;
  (void)DrawShinbunPage(page, OpenShinbunCard(), "");
  const int v1 = 55 + 4, v2 = 110 + 4, v3 = 165 + 4;
  EXPECT_EQ(BoxOf(page, "476").Top, v1 + 2);
  EXPECT_EQ(BoxOf(page, "（２走前）").Top, v1 + 14);
  EXPECT_EQ(BoxOf(page, "なし").Top, v2 + 2);
  EXPECT_EQ(BoxOf(page, "（初出）").Left, 1033);
  EXPECT_EQ(BoxOf(page, "（初出）").Top, v3 + 39);
}

// A past-race cell shows each of its fields apart, as a printed racing
// paper does, whatever their widths: every text whole inside the cell
// (between the dividers at g - 2 and g + 110), none touching another.
TEST_F(ShinbunPageTest, PastRaceCellsKeepEveryFieldApartInsideTheCell) {
  SetCard(2);
  ShisuZumiPart = true;
  for (int r = 1; r <= 2; ++r) {
    for (int k = 1; k <= kGosouRuns; ++k) {
      GosouKeibajou[r][k] = "中山";
      GosouHiduke[r][k] = "20261228";
      GosouClass[r][k] = r == 1 ? "ＧⅢ" : "３勝";
      GosouIjou[r][k] = GosouChakujun[r][k] = r == 1 ? "12" : "01";
      GosouTimeSa[r][k] = r == 1 ? "1.2" : "-0.3";
      GosouShibaDa[r][k] = "ダ";
      GosouKyori[r][k] = 1800;
      GosouBaba[r][k] = "稍";
      GosouKishu[r][k] = "５８ラモール";
      GosouBataijuu[r][k] = "512";
      GosouTousuu[r][k] = "18";
      GosouCorner[r][k] = "12121212";
      GosouTime[r][k] = "2015";
      GosouSPShisu[r][k] = 623;
      GosouAgari[r][k] = "345";
      GosouPace[r][k] = "超Ｓ";
      GosouRyaku3[r][k] = "有馬記念";
    }
  }
  (void)DrawShinbunPage(page, OpenShinbunCard(), "");
  for (int r = 1; r <= 2; ++r) {
    const std::vector<std::string> fields = {"中", "12.28", r == 1 ? "ＧⅢ" : "３勝", r == 1 ? "1.2" : "-0.3",
                                             r == 1 ? "12" : "１", "ダ18稍", "５８ラモ", "512", "18頭",
                                             "12.12.12", "2.01.5", "《62》", "34.5", "超Ｓ", "有馬記念"};
    const int v = 55 * r + 4;
    for (int k = 1; k <= kGosouRuns; ++k) {
      SCOPED_TRACE("row " + std::to_string(r) + ", " + std::to_string(k) + " races back");
      const int g = 1013 - 112 * k;
      std::vector<ui::TTextRun> cell;
      for (const ui::TTextRun& run : page.TextRuns()) {
        const int x = (run.Box.Left + run.Box.Right) / 2, y = (run.Box.Top + run.Box.Bottom) / 2;
        if (x > g - 2 && x < g + 110 && y > v && y < v + 54) cell.push_back(run);
      }
      for (const std::string& field : fields) {
        const auto found = std::find_if(cell.begin(), cell.end(), [&](const ui::TTextRun& run) { return run.Text == field; });
        ASSERT_NE(found, cell.end()) << field;
        EXPECT_GT(found->Box.Left, g - 2) << field;
        EXPECT_LT(found->Box.Right, g + 110) << field;
      }
      for (std::size_t i = 0; i < cell.size(); ++i) {
        for (std::size_t j = i + 1; j < cell.size(); ++j) {
          const ui::TRect& a = cell[i].Box;
          const ui::TRect& b = cell[j].Box;
          const bool sameLine = a.Top < b.Bottom && b.Top < a.Bottom;
          EXPECT_FALSE(sameLine && a.Left < b.Right + 2 && b.Left < a.Right + 2) << cell[i].Text << " / " << cell[j].Text;
        }
      }
    }
  }
}

// The past-race cells: the last run in the column beside the weights, the
// earlier ones to its left, 112 pixels apart; a runner with one run has it
// in the last-run column and the others empty. Each cell's top line reads
// the racecourse and the finish.
TEST_F(ShinbunPageTest, PastRaceCellsStandInTheirColumns) {
  SetCard(2);
  struct Run {
    int row, k;
    const char* keibajou;
    const char* finish;
    const char* shownKeibajou;
    const char* shownFinish;
  } runs[] = {{1, 1, "中山", "01", "中", "１"}, {1, 2, "東京", "03", "東", "３"}, {1, 3, "京都", "12", "京", "12"},
              {1, 4, "阪神", "05", "阪", "５"}, {1, 5, "札幌", "02", "札", "２"}, {2, 1, "新潟", "07", "新", "７"}};
  for (const Run& run : runs) {
    GosouKeibajou[run.row][run.k] = run.keibajou;
    GosouIjou[run.row][run.k] = GosouChakujun[run.row][run.k] = run.finish;
  }
  (void)DrawShinbunPage(page, OpenShinbunCard(), "");
  // The texts whose boxes start on the cell's top line, from the left.
  const auto topLine = [&](int row, int k) {
    const int left = 1013 - 112 * k, top = 55 * row + 4 + 1;
    std::vector<std::string> texts;
    for (const ui::TTextRun& run : page.TextRuns())
      if (run.Box.Top == top && run.Box.Left >= left && run.Box.Left < left + 112 && !run.Text.empty())
        texts.push_back(run.Text);
    return texts;
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(std::to_string(run.row) + "-" + std::to_string(run.k));
    EXPECT_EQ(topLine(run.row, run.k), (std::vector<std::string>{run.shownKeibajou, run.shownFinish}));
  }
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(topLine(2, k), std::vector<std::string>{}) << k;
}

// Every index text stays whole inside its column, its marks included, and
// leaves the rule at the column's right edge beside it as it is: the widest texts
// (two marks around three figures, a substitute in full-width brackets)
// never spill into the past-race cells or the trainer column.
TEST_F(ShinbunPageTest, IndexTextsStayInsideTheirColumns) {
  SetCard(4);
  ShisuZumi = ShisuZumiPart = true;
  // Runner 1 the best of every index, runner 2 within 10 of the second
  // best, runner 3 without a figure but with a substitute, runner 4 plain.
  const auto setIndex = [](RowArray<std::int32_t>& values, auto& places, RowArray<std::uint8_t>& order,
                           std::array<std::int32_t, 4> v) {
    for (int r = 1; r <= 4; ++r) values[r] = v[r - 1];
    const std::uint8_t byPlace[] = {1, 4, 2, 3};
    for (std::uint8_t p = 1; p <= 4; ++p) {
      order[p] = byPlace[p - 1];
      places[byPlace[p - 1]] = p;
    }
  };
  setIndex(SokodikaraArr, SokodikaraJuniArr, SokodikaraJunbanArr, {805, 577, 0, 500});
  setIndex(SueShisuArr, SueJuniArr, SueJunbanArr, {777, 770, 0, 775});
  setIndex(SPShisuArr, SPJuniArr, SPJunbanArr, {705, 698, 0, 700});
  setIndex(BestSPShisuArr, BestSPJuniArr, BestSPJunbanArr, {708, 700, 0, 705});
  setIndex(SenkouShisuArr, SenkouJuniArr, SenkouJunbanArr, {805, 795, 0, 800});
  SouSPShisuArr[3] = SouSenkouShisuArr[3] = 488;
  (void)DrawShinbunPage(page, OpenShinbunCard(), "");
  struct Column {
    const char* name;
    int left, right;  // the rules around it
    std::vector<std::vector<std::string>> texts;  // by runner
  } columns[] = {
      {"indices", 390, 451,
       {{"*80.5*", "*77.7*", "*70.5*", "*70.8*"},
        {"+57.7+", "+77.0+", "+69.8+", "+70.0+"},
        {"（48.8）"},
        {" 50.0 ", "*77.5*", "*70.0*", "*70.5*"}}},
      {"jockey", 198, 258, {{"*80.5*"}, {"+79.5+"}, {"（48.8）"}, {"*80.0*"}}},
  };
  for (const Column& column : columns) {
    for (int r = 1; r <= 4; ++r) {
      SCOPED_TRACE(std::string(column.name) + ", runner " + std::to_string(r));
      const int v = 55 * r + 4;
      for (const std::string& text : column.texts[r - 1]) {
        const auto found = std::find_if(page.TextRuns().begin(), page.TextRuns().end(), [&](const ui::TTextRun& run) {
          return run.Text == text && run.Box.Top >= v && run.Box.Bottom <= v + 55 && run.Box.Left > column.left &&
                 run.Box.Left < column.right;
        });
        ASSERT_NE(found, page.TextRuns().end()) << text;
        EXPECT_LE(found->Box.Right, column.right) << text;
        for (int y = found->Box.Top; y < found->Box.Bottom; ++y)
          EXPECT_TRUE(Black(page, column.right, y)) << text << ": the rule at y " << y;
      }
    }
  }
}

// The saved picture is the framed page and its footer inside a white border
// of 4 pixels, and reads back pixel for pixel.
// A runner whose race index is damaged shows no tally at the distance or
// on the course (none would be right), the others theirs; the page gives
// the damage back for its window to tell.
TEST_F(ShinbunPageTest, ARunnerWithADamagedIndexShowsNoTally) {
  SetCard(2);
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, KettouNumArr[1]);
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(path, "2024010606010101"));  // cut inside its first entry
  const StoreFaults faults = DrawShinbunPage(page, OpenShinbunCard(), "");
  EXPECT_NE(faults.Text().find(path), std::string::npos) << faults.Text();
  for (int r = 1; r <= 2; ++r) {
    const int v = 55 * r + 4;
    int tallies = 0;
    for (const ui::TTextRun& run : page.TextRuns())
      if (run.Box.Left >= 150 && run.Box.Left < 175 && run.Box.Top >= v + 27 && run.Box.Top < v + 54) ++tallies;
    EXPECT_EQ(tallies, r == 1 ? 0 : 4) << "row " << r;
  }
}

TEST_F(ShinbunPageTest, SavedBitmapReadsBackIdentical) {
  for (int n : {16, 18}) {
    SetCard(n);
    (void)DrawShinbunPage(page, OpenShinbunCard(), "標準予想");
    ui::TBitmap image;
    MakeShinbunSaveImage(page, n, image);
    EXPECT_EQ(image.Width(), 1086);
    EXPECT_EQ(image.Height(), 55 * n + 78);
    for (int x : {0, 3, 1082, 1085}) EXPECT_TRUE(White(image, x, 100));
    EXPECT_TRUE(Black(image, 4, 4));
    EXPECT_TRUE(Black(image, 4 + W - 1, 4 + ShinbunFrameHeight(n) - 1));
    const std::string path = dir_.Path("page.bmp");
    ASSERT_TRUE(image.SaveToFile(path));
    ui::TBitmap back;
    ASSERT_TRUE(back.LoadFromFile(path));
    ASSERT_EQ(back.Width(), image.Width());
    ASSERT_EQ(back.Height(), image.Height());
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x)
        ASSERT_EQ(back.Canvas().Pixel(x, y), image.Canvas().Pixel(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace tavrin
