// The suggested tickets of the prediction page: the number of combinations by
// confidence, the pairs and their description, and the second and third
// lines.
#include "racecard_view/sankou_kaime_text.h"

#include <gtest/gtest.h>

#include "core/program_tables.h"

namespace tavrin {
namespace {

// Checks the suggestions as plain values, without a page. SankouTenOf turns the number of ranked
// runners, the confidence and a limit into a number of combinations; SankouKaimeLines takes a
// SankouInput and returns that number with the three lines of text. The expected strings fix the
// order of the pairs, the blanks and the closing remark to the character.
TEST(SankouKaimeText, CombinationsFollowTheConfidenceAndTheLimit) {
  // n ranked runners, confidence c, limit m. A box of k runners has k(k-1)/2 pairs: six give 15,
  // while seven give 10, the box of five. At confidence 40, ten runners would give 2 * 10 - 3 =
  // 17, cut to 15, or to 7 under a limit of 8.
  const struct {
    int n, c, m, ten;
  } cases[] = {
      // below 40: a box of all ranked runners, else the largest box that fits
      {2, 30, 15, 1}, {3, 30, 15, 3}, {4, 0, 15, 6}, {5, 39, 15, 10}, {6, 30, 15, 15}, {7, 30, 15, 10},
      {4, 30, 2, 1}, {4, 30, 5, 3}, {5, 30, 9, 6},
      // 40 to 49: 2N-3, else the largest odd count not above the limit
      {2, 40, 15, 1}, {6, 45, 15, 9}, {9, 40, 15, 15}, {10, 40, 15, 15}, {10, 40, 8, 7},
      // 50 to 69: N, 1 for two runners or a limit of 2
      {2, 50, 15, 1}, {5, 60, 15, 5}, {5, 50, 2, 1}, {18, 69, 15, 15},
      // 70 and more: N-1
      {2, 70, 15, 1}, {8, 80, 15, 7}, {18, 99, 15, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "N=" << c.n << " C=" << c.c << " M=" << c.m);
    EXPECT_EQ(SankouTenOf(c.n, c.c, c.m), c.ten);
  }
}

TEST(SankouKaimeText, LinesOfTheWorkedCases) {
  FillShirushiKigouTbl();
  const std::vector<int> five = {3, 7, 1, 12, 5};
  const std::vector<int> seven = {3, 7, 1, 12, 5, 9, 2};
  const std::vector<int> eight = {3, 7, 1, 12, 5, 9, 2, 4};
  const struct {
    const char* name;
    // 1 is the quinella, whose pairs put the lower number first (1-3); 2 is the exacta, which
    // keeps the order of rank (3-1).
    std::uint8_t kind;
    // Horse numbers from the best rank down, so horse 3 is ◎ and the wheels hang on it.
    std::vector<int> order;
    // j is the number of main marks: with 2, the exacta's third line ends after its heading. With
    // two runners in the field the quinella is not sold, with three the wide is not.
    int j, c, runners;
    const char *l1, *l2, *l3;
  } cases[] = {
      {"wheel and the pair below it, quinella", 1, five, 4, 50, 16,
       "馬連　〔３－７〕〔１－３〕〔３－12〕 〔３－５〕〔１－７〕 （◎を連軸＋縦目）", "",
       "ワイド〔３－７〕〔１－３〕〔３－12〕　単勝〔３〕　複勝〔３〕"},
      {"the same race as exacta", 2, five, 4, 50, 16,
       "馬単　〔３－７〕〔３－１〕〔３－12〕 〔３－５〕〔７－１〕 （◎を連軸＋縦目）", "",
       "３連複＆単1･2着〔３〕から〔７,１,12〕へ流し"},
      {"two runners", 1, {3, 7}, 2, 50, 2, "馬連　 発売なし", "", "ワイド 発売なし　単勝〔３〕　複勝〔３〕"},
      {"three runners, quinella", 1, {3, 7, 1}, 3, 70, 3, "馬連　〔３－７〕〔１－３〕 （◎を連軸に）", "",
       "ワイド 発売なし　単勝〔３〕　複勝〔３〕"},
      {"three runners, exacta", 2, {3, 7, 1}, 3, 70, 3, "馬単　〔３－７〕〔３－１〕 （◎を連軸に）", "",
       "３連複＆単1･2着 発売なし"},
      {"box of three", 1, {3, 7, 1}, 3, 30, 10, "馬連　〔３－７〕〔１－３〕〔１－７〕 （ボックス買い）", "",
       "ワイド〔３－７〕〔１－３〕〔１－７〕　単勝〔３〕〔７〕　複勝〔３〕"},
      {"◎ and ○ to the rest", 1, {3, 7, 1, 12, 5, 9}, 5, 40, 10,
       "馬連　〔３－７〕〔１－３〕〔１－７〕 〔３－12〕〔７－12〕〔３－５〕〔５－７〕〔３－９〕〔７－９〕 （◎＆○流し）", "",
       "ワイド〔３－７〕〔１－３〕〔１－７〕　単勝〔３〕〔７〕　複勝〔３〕"},
      {"◎ to every other", 1, eight, 6, 80, 10, "馬連　〔３－７〕〔１－３〕〔３－12〕 〔３－５〕〔３－９〕〔２－３〕〔３－４〕 （◎を連軸に）",
       "", "ワイド〔３－７〕〔１－３〕〔３－12〕　単勝〔３〕　複勝〔３〕"},
      {"exacta box of six", 2, seven, 4, 30, 10, "馬単　〔３,７,１,12,５,９〕６頭のボックス買い （表＆裏）", "",
       "３連複＆単1･2着〔３,７,１,12,５,９〕６頭のボックス買い"},
      {"exacta, fewer than three main marks", 2, five, 2, 50, 10,
       "馬単　〔３－７〕〔３－１〕〔３－12〕 〔３－５〕〔７－１〕 （◎を連軸＋縦目）", "", "３連複＆単1･2着"},
      {"one combination", 1, {3, 7}, 2, 60, 10, "馬連　〔３－７〕 （１点買い）", "",
       "ワイド〔３－７〕　単勝〔３〕　複勝〔３〕"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SankouInput in;
    in.kind = c.kind;
    in.order = c.order;
    in.mainCount = c.j;
    in.confidence = c.c;
    in.runners = c.runners;
    const SankouLines out = SankouKaimeLines(in);
    EXPECT_EQ(out.line1, c.l1);
    EXPECT_EQ(out.line2, c.l2);
    EXPECT_EQ(out.line3, c.l3);
  }
}

// A row of n full-width blanks.
std::string Blanks(int n) {
  std::string s;
  // A full-width blank takes more than one byte, so the row is built from strings and n counts
  // characters.
  for (int i = 0; i < n; ++i) s += "　";
  return s;
}

TEST(SankouKaimeText, TheLowConfidenceBoxStopsAtFiveRunners) {
  FillShirushiKigouTbl();
  SankouInput in;
  in.order = {3, 7, 1, 12, 5, 9};
  in.mainCount = 5;
  in.confidence = 30;
  in.runners = 10;
  const SankouLines out = SankouKaimeLines(in);
  // 15 is the count for six runners, while the two lines name the ten pairs of the first five;
  // horse 9 is in none.
  EXPECT_EQ(out.ten, 15);
  EXPECT_EQ(out.line1, "馬連　〔３－７〕〔１－３〕〔１－７〕 〔３－12〕〔７－12〕〔１－12〕〔３－５〕〔５－７〕〔１－５〕");
  // Nine pairs fill the first line and one is left over. It takes 42 blanks to reach the right
  // edge, against 17 for the six pairs of the next test.
  EXPECT_EQ(out.line2, "　 " + Blanks(42) + "〔５－12〕（ボックス買い）");
}

TEST(SankouKaimeText, FifteenPairsGoOnTheSecondLineRightAligned) {
  SankouInput in;
  // Rank and horse number are the same here, so ◎ is horse 1 and its 16 - 1 = 15 pairs just meet
  // the limit.
  for (int h = 1; h <= 16; ++h) in.order.push_back(h);
  in.mainCount = 5;
  in.confidence = 80;
  in.runners = 16;
  const SankouLines out = SankouKaimeLines(in);
  EXPECT_EQ(out.ten, 15);
  EXPECT_EQ(out.line1, "馬連　〔１－２〕〔１－３〕〔１－４〕 〔１－５〕〔１－６〕〔１－７〕〔１－８〕〔１－９〕〔１－10〕");
  EXPECT_EQ(out.line2, "　 " + Blanks(17) + "〔１－11〕〔１－12〕〔１－13〕〔１－14〕〔１－15〕〔１－16〕（◎を連軸に）");
}

}  // namespace
}  // namespace tavrin
