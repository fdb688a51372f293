// The texts of a row of an explorer's list: class names and numbers, the
// result, and the cells where the explorers' columns differ.
#include "explorers/results_row_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "explorers/chou2_stats.h"

namespace tavrin {
namespace {

// A run past the post first, placed third.
ResultsRun ThirdByADemotion() {
  ResultsRun r;
  // Racecourse 05, meeting 03 and day 05 give "3回東京5日". The key ends in 11 while RaceNum is 05,
  // and the expected ５R shows that the race number comes from RaceNum.
  r.RaceKey = "2019060105030511";
  // The first day on which label 1000 is expected as ２勝ｸﾗｽ; the day before, it still reads 1000万.
  r.Hiduke = "20190601";
  r.JyoName = "東京";
  r.RaceNum = "05";
  r.ClassLabel = "1000";
  r.Kyori = 1600;
  r.ShibaDa = "芝";
  r.Baba = "良";
  r.Tousuu = "16";
  r.Umaban = "03";
  r.Ninki = "12";
  r.Chakujun = "03";
  // First past the post but placed third: the difference between the two fields is what yields
  // "３降".
  r.Nyusen = "01";
  r.Chakusa = "  ";
  // Four corners of two characters each; the blank first one is left out, giving 01-02-03.
  r.Tsuuka = "  010203";
  r.Kyakushitsu = "先";
  r.ChouName = "矢島";
  r.KishuName = "勝航";
  r.Rotation = 2;
  return r;
}

TEST(ResultsRowTexts, ClassNumbersAndResults) {
  ResultsRun r = ThirdByADemotion();
  // Row 3 of 40. Counted from the newest it shows ３; counted from the oldest it shows 40 - 3 + 1 =
  // 38.
  ResultsRowTexts x = MakeResultsRowTexts(r, 3, 40, false);
  EXPECT_EQ(x.cls, "５R ２勝ｸﾗｽ");
  EXPECT_EQ(x.keibajou, "3回東京5日 19/06/01");
  EXPECT_EQ(x.course, "芝1600m良");
  EXPECT_EQ(x.chaku, "３降");
  EXPECT_EQ(x.ichi, "01-02-03");
  EXPECT_EQ(x.ninki, "16頭３番12人");
  EXPECT_EQ(x.senme + x.senme2, "３鞍前");
  EXPECT_EQ(MakeResultsRowTexts(r, 3, 40, true).senme, "38");
  r.Hiduke = "20190531";
  r.RaceNum = "11";
  // The full-width blank inside the name is dropped, and the class moves into brackets behind it.
  r.RaceRyaku3 = "ダ　ビ";
  EXPECT_EQ(ResultsClassText(r), "11R ダビ（1000万）");
  // A race not yet run: no finish, no brackets, no margin.
  r.Chakujun = r.Nyusen = "";
  r.Baba = "　";
  x = MakeResultsRowTexts(r, 1, 1, false);
  EXPECT_EQ(x.chaku, "");
  EXPECT_EQ(x.kakko, "");
  EXPECT_EQ(x.chakusa, "");
}

// One run is shown under different column settings. An empty word lets the counting direction
// choose between 鞍前 and 戦目, while a given word such as 頭目 is used as it stands. The person is the
// trainer, the jockey or nobody, and the last cell holds the running style or the text for
// Rotation.
TEST(ResultsRowTexts, TheColumnsOfEachExplorer) {
  struct Case {
    const char* name;
    ResultsColumns columns;
    bool senmeMode;
    const char* word;
    std::string person;
    std::string style;
  };
  const Case cases[] = {
      {"a jockey's ride: its trainer and style", {"", ResultsColumns::kTrainer, false}, false, "鞍前", "矢島", "先行"},
      {"counted from the oldest", {"", ResultsColumns::kTrainer, false}, true, "戦目", "矢島", "先行"},
      {"a trainer's run: its jockey and the weeks between runs", {"", ResultsColumns::kJockey, true}, false,
       "鞍前", "勝航", Chou2RotationText(2)},
      {"an offspring's run: no person, counted in horses", {"頭目", ResultsColumns::kNone, false}, true, "頭目", "",
       "先行"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ResultsRowTexts x = MakeResultsRowTexts(ThirdByADemotion(), 3, 40, c.senmeMode, c.columns);
    EXPECT_EQ(x.senme, c.senmeMode ? "38" : "３");
    EXPECT_EQ(x.senme2, c.word);
    EXPECT_EQ(x.chou, c.person);
    EXPECT_EQ(x.kyaku, c.style);
  }
}

}  // namespace
}  // namespace tavrin
