// The open race's row of the one-day table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "prediction/day_table.h"
#include "prediction/mark_state.h"
#include "prediction/pace_prediction.h"
#include "prediction/prediction_file_state.h"
#include "prediction/race_prediction.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"

namespace tavrin {
namespace {

// Race 3 of venue 1 in a one-day run: twelve runners, seven marked (five
// main marks, two 注) with runner 3 as ◎, runner 7 without data.
class RaceMarksRowTest : public ::testing::Test {
 protected:
  // The row is one StoreRaceMarks accepts: a one-day run exists, the card stands at venue 1, race
  // 3, and IchinichiInRun holds that race. The table is cleared first, since clearing it later
  // would wipe the row prepared here.
  void SetUp() override {
    ClearDayTable();
    IchinichiZumi = true;
    CardKeibajou = 1;
    CardRace = 3;
    IchinichiTbl[1][1][3] = "予想中";
    IchinichiInRun[1][3] = true;
    RunnerCount = 12;
    YosouZumi = true;
    Shinraido = 95;
    ShirushiCount = 7;
    ShirushiMainCount = 5;
    // The array starts at 0 and ShirushiOrder at 1, so place p takes order[p - 1]; runner 7 is
    // left out because it has no data.
    const int order[] = {3, 12, 1, 2, 4, 5, 6};
    for (int p = 1; p <= 7; ++p) ShirushiOrder[p] = static_cast<std::uint8_t>(order[p - 1]);
    for (auto& mark : ShirushiArr) mark.clear();
    ShirushiArr[3] = "◎";
    ShirushiArr[5] = "△";
    ShirushiArr[7] = "？";
    RaceShibaDa = "芝";
    RaceKyori = 1600;
    YosouPace = "Ｍ";
    OddsKakutei = false;
    for (auto& n : NinkiArr) n.clear();
    for (auto& o : TanOddsDispArr) o.clear();
    TanOddsDispArr[3] = " 3.4";
    TokushutsuArr[1] = 3;
    UserShirushiExists = false;
  }
  // ShowDayTableRow may hold a lambda that refers to a local vector of a finished test, so it has
  // to be emptied before another test stores a row.
  void TearDown() override {
    IchinichiZumi = false;
    ClearDayTable();
    ShowDayTableRow = nullptr;
  }
  std::string Cell(int column) const { return IchinichiTbl[1][column][3]; }
};

TEST_F(RaceMarksRowTest, MarksNumbersPaceAndStandoutFillTheRow) {
  StoreRaceMarks(kYosouModeCard);
  // Each filled cell is four columns wide: a one-digit number is a single double-byte digit, while
  // 12 takes two half-width ones. Places 6 and 7 lie beyond the five main marks and get ﾁ, then
  // runner 7 follows with its question mark.
  const std::vector<std::string> marks = {"*３*", " 12 ", " １ ", " ２ ", " ４ ", "ﾁ５ ", "ﾁ６ ", "?７ ", " "};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(Cell(c), marks[c - 1]) << "column " << c;
  EXPECT_EQ(Cell(18), " ");
  EXPECT_EQ(Cell(19), "芝16");
  EXPECT_EQ(Cell(20), " Ｍ");
  EXPECT_EQ(Cell(21), "　");  // no final odds yet
  EXPECT_EQ(Cell(22), " 3.4");
  EXPECT_EQ(Cell(23), "+３+");
  EXPECT_EQ(Cell(25), "　");
}

// The confidence decorates the ◎; a runner without data is listed after the
// marks wherever it stands, the last runner too.
TEST_F(RaceMarksRowTest, TheConfidenceDecoratesTheHonmeiAndEveryUnknownRunnerFollows) {
  const struct {
    std::int32_t confidence;
    const char* honmei;
  } cases[] = {{30, "-３-"}, {50, " ３ "}, {80, "+３+"}, {85, "+３+"}, {90, "*３*"}, {95, "*３*"}, {100, " ３ "}};
  // With seven marks in columns 1 to 7, the two runners without data land in columns 8 and 9.
  // Runner 13 is also the last of the field, so a loop that stopped one short would lose it.
  RunnerCount = 13;
  ShirushiArr[13] = "？";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.confidence);
    Shinraido = c.confidence;
    StoreRaceMarks(kYosouModeCard);
    EXPECT_EQ(Cell(1), c.honmei);
    EXPECT_EQ(Cell(8), "?７ ");
    EXPECT_EQ(Cell(9), "?13 ");
  }
}

TEST_F(RaceMarksRowTest, FavouriteColumnTakesItsMarkAndCutOdds) {
  struct Case {
    const char* name;
    int favourite;
    const char* odds;
    const char* expected;
  } cases[] = {
      {"marked favourite", 5, " 3.4", "△3.4"},
      {"unmarked favourite", 9, "12.5", "… 12"},
      {"favourite without data", 7, " 8.0", "？8.0"},
      {"odds beginning with a double-byte character", 9, "－－", "… －"},
  };
  // Column 21 stays blank until the odds are final, as the first test shows.
  OddsKakutei = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only one runner may hold rank １ at a time, or the favourite of an earlier case would still
    // be found.
    for (auto& n : NinkiArr) n.clear();
    NinkiArr[c.favourite] = "１";
    TanOddsDispArr[c.favourite] = c.odds;
    StoreRaceMarks(kYosouModeCard);
    EXPECT_EQ(Cell(21), c.expected);
  }
}

TEST_F(RaceMarksRowTest, AStoredRowIsShownAndOnlyThen) {
  std::vector<std::pair<int, int>> shown;
  ShowDayTableRow = [&shown](std::int32_t venue, std::int32_t race) { shown.emplace_back(venue, race); };
  StoreRaceMarks(kYosouModeCard);
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 3}}));
  // Nothing stored, nothing shown.
  for (const std::int32_t mode : {kYosouModeDayFirst, kYosouModeForFile}) StoreRaceMarks(mode);
  // The race now fails on its membership of the run alone, as the mode is again the one that
  // stored a row above.
  IchinichiInRun[1][3] = false;
  StoreRaceMarks(kYosouModeCard);
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(RaceMarksRowTest, RowsOutsideTheRunAreLeftAlone) {
  struct Case {
    const char* name;
    int mode;
    bool zumi;
    const char* column1;
    int venue;
    int race = 3;
    bool inRun = true;
  } cases[] = {
      {"one-day mode", kYosouModeDayFirst, true, "予想中", 1},
      {"file mode", kYosouModeForFile, true, "予想中", 1},
      {"no one-day run", kYosouModeCard, false, "予想中", 1},
      {"race blanked out of the run", kYosouModeCard, true, " ", 1, 3, false},
      {"fourth venue", kYosouModeCard, true, "予想中", 4},
      {"thirteenth race", kYosouModeCard, true, "予想中", 1, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDayTable();
    IchinichiZumi = c.zumi;
    CardKeibajou = c.venue;
    CardRace = c.race;
    // Venue 4 and race 13 have no cell in the table, so preparing their row would write outside
    // it.
    if (InDayTable(c.venue, c.race)) {
      IchinichiTbl[c.venue][1][c.race] = c.column1;
      IchinichiInRun[c.venue][c.race] = c.inRun;
    }
    // The whole table is compared, so a write that strayed into another row would fail as well.
    const DayTable before = IchinichiTbl;
    StoreRaceMarks(c.mode);
    EXPECT_EQ(IchinichiTbl, before);
  }
}

TEST_F(RaceMarksRowTest, FewerThanThreeMarksBlankTheMarkColumnsAndKeepTheLastFigures) {
  // The odds on hand are " 3.4", so finding " 5.0" afterwards proves that column 22 was not
  // written.
  IchinichiTbl[1][22][3] = " 5.0";
  ShirushiCount = 2;
  UserShirushiExists = true;
  StoreRaceMarks(kYosouModeCard);
  for (int c = 1; c <= 18; ++c) EXPECT_EQ(Cell(c), " ") << "column " << c;
  EXPECT_EQ(Cell(22), " 5.0");
  EXPECT_EQ(Cell(25), "印");
  // Computed again later, the race still belongs to the run: its row follows.
  YosouZumi = true;
  ShirushiCount = 7;
  // Column 1 is blank after the store above, so the row can be recognised only by IchinichiInRun
  // and not by its text.
  StoreRaceMarks(kYosouModeCard);
  EXPECT_EQ(Cell(1), "*３*");
  EXPECT_EQ(Cell(2), " 12 ");
  EXPECT_EQ(Cell(22), " 3.4");
}

}  // namespace
}  // namespace tavrin
