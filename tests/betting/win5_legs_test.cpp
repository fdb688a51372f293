// The WIN5 planner's legs: which races they are, their captions, marks,
// scratches, odds and runner rows, on a race day put into the day tables.
#include <gtest/gtest.h>

#include "betting/win5_legs.h"
#include "core/folders.h"
#include "prediction/prediction_file_state.h"
#include "store/kol_odds.h"
#include "store/layouts_odds.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/betting/win5_fixture.h"
#include "tests/core/engine_reset.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// ChooseWin5Legs and LoadWin5LegData, which met no damaged store file.
Win5LegPlaces Legs(const std::string& date) {
  // Each call has its own StoreFaults, so a text found here comes from this call alone. A missing
  // WIN5 day file is no fault: the fallback cases below pass through here without one.
  StoreFaults faults;
  const Win5LegPlaces legs = ChooseWin5Legs(date, faults);
  EXPECT_EQ(faults.Text(), "");
  return legs;
}
void LoadLeg(std::int32_t leg, const std::string& date) {
  StoreFaults faults;
  LoadWin5LegData(leg, date, faults);
  EXPECT_EQ(faults.Text(), "");
}

using namespace test_win5;
using Places = std::vector<std::pair<int, int>>;  // legs 1..5: venue, race

Places Of(const Win5LegPlaces& legs) {
  Places out;
  for (int n = 1; n <= kWin5Legs; ++n) out.emplace_back(legs[n].venue, legs[n].race);
  return out;
}

// Each leg is written as the racecourse, "0101" and the race number in two digits, which is the
// part of Key after the date: {"08", 9} becomes "08010109".
std::string Wf(std::vector<std::pair<std::string, int>> legs) {
  RecordBuilder b("WF");
  for (int n = 1; n <= static_cast<int>(legs.size()); ++n)
    b.Set(WF::RaceInfo.At(n), legs[n - 1].first + "0101" + (legs[n - 1].second < 10 ? "0" : "") +
                                  std::to_string(legs[n - 1].second));
  return b.Build();
}

class Win5DayTest : public ::testing::Test {
 protected:
  // The engine state is global, so it is reset before each test as well as after it. The folders
  // are set after the reset and lie in the test's own temporary folder, which holds no day file
  // until a test writes one.
  void SetUp() override {
    ResetEngineState();
    JraDataDir = dir_.Path() + "/JraData";
    YosouDir = dir_.Path() + "/Yosou";
  }
  void TearDown() override { ResetEngineState(); }
  sys::test::TempDir dir_;
};

// A leg's venue is its position in the day, counted from 1, so "08" is venue 2 in the day of three
// and venue 3 in the day of four. A leg that is not found becomes {0, 0} and leaves the other legs
// as they are.
TEST_F(Win5DayTest, LegsFromTheRecordAreLookedUpAmongTheDaysVenues) {
  const std::vector<Venue> three = {Races("05", 12, 11), Races("08", 12, 11), Races("09", 12, 11)};
  Venue gap = Races("06", 12, 11);
  gap.races.erase(gap.races.begin() + 8);  // no race 9: race 10 is index 9
  const struct {
    const char* name;
    std::vector<Venue> day;
    std::string wf;
    Places legs;
  } cases[] = {
      {"legs at three venues", three, Wf({{"08", 9}, {"05", 10}, {"09", 10}, {"08", 11}, {"05", 11}}),
       {{2, 9}, {1, 10}, {3, 10}, {2, 11}, {1, 11}}},
      {"a racecourse the day does not hold", three, Wf({{"08", 9}, {"06", 10}, {"09", 10}, {"08", 11}, {"05", 11}}),
       {{2, 9}, {0, 0}, {3, 10}, {2, 11}, {1, 11}}},
      {"a race number the venue does not hold", three, Wf({{"08", 13}, {"05", 10}, {"09", 0}, {"08", 11}, {"05", 11}}),
       {{0, 0}, {1, 10}, {0, 0}, {2, 11}, {1, 11}}},
      {"the fourth venue of a day of four", {Races("05", 12, 11), Races("06", 12, 11), Races("08", 12, 11),
                                             Races("09", 12, 11)},
       Wf({{"09", 9}, {"05", 10}, {"09", 10}, {"08", 11}, {"09", 11}}), {{4, 9}, {1, 10}, {4, 10}, {3, 11}, {4, 11}}},
      {"races by number, not by index", {gap}, Wf({{"06", 10}, {"06", 8}, {"06", 11}, {"06", 12}, {"06", 9}}),
       {{1, 9}, {1, 8}, {1, 10}, {1, 11}, {0, 0}}},
      {"no venue at all", {}, Wf({{"05", 9}, {"05", 10}, {"05", 11}, {"05", 12}, {"05", 8}}),
       {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadDay("20240526", c.day);
    EXPECT_EQ(Of(Win5LegsFromRecord(c.wf)), c.legs);
  }
}

// Read from leg 5 back, the legs are the main races, latest post time first, then the race before
// each in the same order. With main races at 15:25, 15:40 and 15:01, legs 5, 4 and 3 are race 11
// of venues 2, 1 and 3, and legs 2 and 1 are race 10 of venues 2 and 1. A race the venue does not
// hold leaves its leg at {0, 0}.
TEST_F(Win5DayTest, WithoutARecordTheLegsGoAroundTheMainRaces) {
  const struct {
    const char* name;
    std::vector<Venue> day;
    Places legs;
  } cases[] = {
      {"one venue", {Races("05", 12, 11)}, {{1, 7}, {1, 8}, {1, 9}, {1, 10}, {1, 11}}},
      {"one venue whose main race is race 3", {Races("05", 12, 3)}, {{0, 0}, {0, 0}, {1, 1}, {1, 2}, {1, 3}}},
      {"two venues, the second later", {Races("05", 12, 11, 1525), Races("08", 12, 11, 1540)},
       {{2, 9}, {1, 10}, {2, 10}, {1, 11}, {2, 11}}},
      {"three venues", {Races("05", 12, 11, 1525), Races("08", 12, 11, 1540), Races("09", 12, 11, 1501)},
       {{1, 10}, {2, 10}, {3, 11}, {1, 11}, {2, 11}}},
      {"three venues, a tie keeps the earlier venue",
       {Races("05", 12, 11, 1540), Races("08", 12, 11, 1540), Races("09", 12, 11, 1530)},
       {{2, 10}, {1, 10}, {3, 11}, {2, 11}, {1, 11}}},
      {"four venues: leg 5 only",
       {Races("05", 12, 11, 1525), Races("06", 12, 11, 1545), Races("08", 12, 11, 1540), Races("09", 12, 11, 1501)},
       {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 11}}},
      {"no venue", {}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {"a main race beyond the venue's races", {Races("05", 8, 11)}, {{1, 7}, {1, 8}, {0, 0}, {0, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadDay("20240526", c.day);
    EXPECT_EQ(Of(Win5LegsByFallback()), c.legs);
    // Without a WIN5 day file the same legs come.
    EXPECT_EQ(Of(Legs("20240526")), c.legs);
  }
}

TEST_F(Win5DayTest, TheDayFileNamesTheLegsWhenItExists) {
  LoadDay("20240526", {Races("05", 12, 11), Races("08", 12, 11)});
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/WF"));
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/2024/WF/WF20240526.dat",
                                  Wf({{"05", 1}, {"08", 2}, {"05", 3}, {"08", 4}, {"05", 5}})));
  EXPECT_EQ(Of(Legs("20240526")), (Places{{1, 1}, {2, 2}, {1, 3}, {2, 4}, {1, 5}}));
  // A file cut short holds no legs.
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/2024/WF/WF20240526.dat", "WF1"));
  // The file still counts as present: the legs do not fall back to the main races, and Legs
  // expects no fault text either.
  EXPECT_EQ(Of(Legs("20240526")), (Places{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
}

// A race number below 10 is full width; from 10 up it is half width before a name and full width
// without one. A single full-width space inside the name is dropped, while two in a row end the
// name.
TEST_F(Win5DayTest, LegCaptions) {
  const struct {
    int num;
    std::string name;
    const char* caption;
  } cases[] = {
      {11, "ジャパンカップ", "東京11R ジャパンＣ"},
      {9, "ＡＢＣ", "東京９R ＡＢＣ"},
      {10, "", "東京１０R"},
      {9, "", "東京９R"},
      {11, "ＡＢＣ　　ＤＥＦ", "東京11R ＡＢＣ"},
      {11, "ＡＢ　ＣＤ", "東京11R ＡＢＣＤ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    RecordBuilder b("RA");
    b.Set(RA::RaceKey, Key("20241124", "05", c.num));
    if (!c.name.empty()) b.SetZen(RA::Hondai, c.name);
    EXPECT_EQ(Win5LegCaption(b.Build()), c.caption);
  }
  // Cut to 66 bytes on a whole character.
  RecordBuilder b("RA");
  b.Set(RA::RaceKey, Key("20241124", "05", 11)).SetZen(RA::Hondai, std::string(28, 'A') + "ああああああああああああああああ");
  const std::string caption = Win5LegCaption(b.Build());
  EXPECT_LE(caption.size(), 66u);
  EXPECT_EQ(caption.substr(0, 9), "東京11R A");
}

TEST_F(Win5DayTest, ALegTakesAtMostEighteenRunners) {
  Venue big = Races("05", 12, 11);
  big.races[10].runners = 20;
  LoadDay("20240526", {big});
  SetWin5Leg(1, {1, 11});
  SetWin5Leg(2, {1, 10});
  // The default place stands for a leg without a race: record offset -1, no name and no runners.
  // Loading such a leg below must not raise a fault.
  SetWin5Leg(3, {});
  EXPECT_EQ(Win5Tousuu[1], 18);
  EXPECT_EQ(Win5Tousuu[2], 12);
  EXPECT_EQ(Win5Tousuu[3], 0);
  EXPECT_EQ(Win5LegRAOffset[3], -1);
  EXPECT_TRUE(Win5LegName[3].empty());
  for (int n = 1; n <= 3; ++n) LoadLeg(n, "20240526");
  EXPECT_EQ(Win5UmaRows(1, true).size(), 18u);
  EXPECT_TRUE(Win5UmaRows(3, false).empty());
  // The result is the venue of the leg's race, and 0 both for a leg without a race and for leg
  // numbers outside 1 to 5.
  EXPECT_EQ(Win5JumpVenue(1), 1);
  EXPECT_EQ(Win5JumpVenue(3), 0);
  EXPECT_EQ(Win5JumpVenue(0), 0);
  EXPECT_EQ(Win5JumpVenue(6), 0);
}

TEST(Win5Marks, TheLineOfTheLegsGoing) {
  const struct {
    const char* kijun;
    const char* going;
    int line;
  } cases[] = {
      {"稍重", "良", 11}, {"稍重", "稍", 12}, {"稍重", "不", 12}, {"重", "稍", 11}, {"重", "重", 12},
      {"不良", "重", 11}, {"不良", "不", 12}, {"良", "良", 0},    {"", "不", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Win5MarksLine(c.kijun, c.going), c.line) << c.kijun << c.going;
  const struct {
    int track, turf, dirt;
    const char* going;
  } goings[] = {{11, 2, 4, "稍"}, {23, 2, 4, "不"}, {52, 1, 3, "重"}, {17, 0, 3, "良"}, {24, 4, 0, "良"}};
  // The track code decides which going code counts: 11 and 17 take the turf one, 23, 24 and 52 the
  // dirt one. The two codes differ in every row, so reading the other field would show.
  for (const auto& g : goings) {
    RecordBuilder b("RA");
    b.Set(RA::TrackCD, g.track).Set(RA::SibaBabaCD, g.turf).Set(RA::DirtBabaCD, g.dirt);
    EXPECT_EQ(Win5LegGoing(b.Build()), g.going) << g.track;
  }
}

// Odds in tenths fill four columns: below 1000 with one decimal, from 1000 on as whole figures
// with the rest cut off, so 1509 reads 150 and not 151. Negative odds read as 0.0.
TEST(Win5Rows, OddsTexts) {
  const struct {
    std::int64_t odds;
    const char* text;
  } cases[] = {{0, " 0.0"}, {12, " 1.2"}, {99, " 9.9"}, {100, "10.0"}, {123, "12.3"}, {999, "99.9"},
               {1000, " 100"}, {1509, " 150"}, {9999, " 999"}, {-3, " 0.0"}};
  for (const auto& c : cases) EXPECT_EQ(Win5OddsText(c.odds), c.text) << c.odds;
}

TEST(Win5Caption, DateAndWeekday) {
  EXPECT_EQ(Win5WindowCaption("20240526"), "WIN5《2024年05月26日 日曜日》");
  EXPECT_EQ(Win5WindowCaption("20261212"), "WIN5《2026年12月12日 土曜日》");
  EXPECT_EQ(Win5WindowCaption("20240229"), "WIN5《2024年02月29日 木曜日》");
  EXPECT_EQ(Win5WindowCaption("20250101"), "WIN5《2025年01月01日 水曜日》");
}

// A prediction file of race num at 東京 whose lines 11, 12 and 32 hold the
// given marks from their mark positions on.
void WritePrediction(int num, const std::string& good, const std::string& off, const std::string& user) {
  std::vector<std::string> lines(40, "x");
  lines[10] = std::string(62, ' ') + good;
  lines[11] = std::string(62, ' ') + off;
  lines[31] = "   " + user;
  ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/2024/YO"));
  ASSERT_TRUE(sys::WriteLines(YosouDir + "/2024/YO/YO2024052605" + (num < 10 ? "0" : "") + std::to_string(num) + ".dat",
                              lines));
}

TEST_F(Win5DayTest, RowsShowMarksScratchesAndOdds) {
  // Race 11 at going 稍 (turf code 2); horse 2 scratched, horse 3 excluded.
  LoadDay(
      "20240526", {Races("05", 12, 11)},
      [](RecordBuilder& s, int, int num, int k) {
        if (num == 11 && k == 2) s.Set(SE::IJyoCD, 1);
        if (num == 11 && k == 3) s.Set(SE::IJyoCD, 3);
        if (num == 11 && k == 4) s.Set(SE::Odds, 1234);
      },
      [](RecordBuilder& b, int, int num) {
        if (num == 11) b.Set(RA::SibaBabaCD, 2);
      });
  // Only race 11 gets a prediction file, so leg 2, on race 10, has no user marks and its rows lose
  // that column.
  WritePrediction(11, "◎○▲", "△×注", "　　★");
  RaceBabaKijun = "稍重";
  SetWin5Leg(1, {1, 11});
  SetWin5Leg(2, {1, 10});
  LoadLeg(1, "20240526");
  LoadLeg(2, "20240526");
  EXPECT_EQ(Win5Shirushi[1][1], "△");
  EXPECT_EQ(Win5Shirushi[1][3], "注");
  EXPECT_EQ(Win5Shirushi[1][4], "");
  EXPECT_TRUE(Win5UserShirushiAri[1]);
  EXPECT_FALSE(Win5UserShirushiAri[2]);
  EXPECT_EQ(Win5Ijou[1][2], 1);
  EXPECT_EQ(Win5Ijou[1][3], 3);
  const std::string name1 = "ウマ１　　　　　　";
  const std::vector<std::string> rows = Win5UmaRows(1, false);
  ASSERT_EQ(rows.size(), 12u);
  // A row is made of program mark, user mark, number, name padded to nine full-width characters, a
  // space and the odds text; a missing mark leaves a full-width blank. Codes 1 and 3 both show 取消
  // in place of the odds.
  EXPECT_EQ(rows[0], "△　１" + name1 + "  1.0");
  EXPECT_EQ(rows[1], "×　２ウマ２　　　　　　 取消");
  EXPECT_EQ(rows[2], "注★３ウマ３　　　　　　 取消");
  EXPECT_EQ(rows[3], "　　４ウマ４　　　　　　  123");
  EXPECT_EQ(rows[11], "　　12ウマ１２　　　　　 12.0");
  // Own marks hidden; a leg without user marks has no user column.
  EXPECT_EQ(Win5UmaRows(1, true)[0], "　１" + name1 + "  1.0");
  EXPECT_EQ(Win5UmaRows(2, true)[0], "１" + name1 + "  1.0");
  // At good going line 11 applies.
  RaceBabaKijun = "不良";
  LoadLeg(1, "20240526");
  EXPECT_EQ(Win5Shirushi[1][1], "◎");
  // A boundary of 良 shows no program marks.
  RaceBabaKijun = "良";
  LoadLeg(1, "20240526");
  EXPECT_EQ(Win5Shirushi[1][1], "");
  // User marks do not depend on the boundary: ★ stays while the program marks are gone.
  EXPECT_EQ(Win5UserShirushi[1][3], "★");
}

TEST_F(Win5DayTest, MissingOddsComeFromTheOddsDayFile) {
  LoadDay("20240526", {Races("05", 12, 11)}, [](RecordBuilder& s, int, int num, int k) {
    if (num == 11 && k == 5) s.Set(SE::Odds, 0);
    if (num == 11 && k == 6) s.Set(SE::Odds, 0).Set(SE::IJyoCD, 1);
  });
  SetWin5Leg(1, {1, 11});
  SetWin5Leg(2, {1, 10});
  // No other source: the record's values stay.
  LoadLeg(1, "20240526");
  EXPECT_EQ(Win5Odds[1][5], 0);
  EXPECT_EQ(Win5Odds[1][4], 40);

  // Race 10's record comes first in the file, with odds of 7, so a lookup that took the first
  // record without matching the race key would give itself away.
  RecordBuilder other("O1"), o1("O1");
  other.Set(O1::RaceKey, Key("20240526", "05", 10));
  o1.Set(O1::RaceKey, Key("20240526", "05", 11));
  for (int k = 1; k <= 12; ++k) {
    other.Set(O1::TansyoOdds.At(k), 7);
    o1.Set(O1::TansyoOdds.At(k), 100 + k);
  }
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/O1"));
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/2024/O1/O120240526.dat", other.Build() + o1.Build()));
  LoadLeg(1, "20240526");
  // Horse 4 had odds of its own, 40, and still gets 104: when a runner's odds are missing, the
  // whole leg takes the day file's values and not just the gap.
  EXPECT_EQ(Win5Odds[1][4], 104);
  EXPECT_EQ(Win5Odds[1][5], 105);
  // A leg whose odds are all there reads nothing else.
  LoadLeg(2, "20240526");
  EXPECT_EQ(Win5Odds[2][4], 40);
}

// A capped value of the KOL predicted odds read "50.0" in the runner rows,
// which looks like real odds: it reads "50～", as on the race card, and
// still counts as 50.0 in the estimates.
TEST_F(Win5DayTest, MissingOddsFromTheKolFileReadAsOnTheRaceCard) {
  KolDataDir = dir_.Path() + "/KolData";
  LoadDay("20240526", {Races("05", 12, 11)}, [](RecordBuilder& s, int, int num, int k) {
    if (num == 11 && k >= 5) s.Set(SE::Odds, 0);
  });
  SetWin5Leg(1, {1, 11});
  std::string rec(KolJ31::kLength, ' ');
  // Field positions count from 1, hence the - 1. The text overwrites as many characters as it has,
  // so the record keeps its length.
  const auto put = [&rec](Field f, const std::string& text) { rec.replace(f.pos - 1, text.size(), text); };
  // The place code differs between the two sources, 05 in the day's race keys and 04 here, so the
  // lookup has to translate it to find the race.
  put(KolJ31::Place, "04");  // 東京
  put(KolJ31::RaceNum, "11");
  put(KolJ31::Date, "20240526");
  for (int k = 1; k <= 12; ++k) put(KolJ31::TanOdds.At(k), k == 5 ? "*    " : "00123");
  ASSERT_TRUE(sys::ForceDirectories(KolDataDir + "/2024/J"));
  ASSERT_TRUE(sys::WriteWholeFile(KolDataDir + "/2024/J/J3120240526.dat", rec));
  LoadLeg(1, "20240526");
  // The value 500 alone cannot tell a capped entry from real odds of 50.0, so the rows need to
  // know where it came from. The later load from the odds day file must drop that again.
  EXPECT_EQ(Win5Odds[1][5], 500);
  EXPECT_EQ(Win5Odds[1][6], 123);
  const std::vector<std::string> rows = Win5UmaRows(1, true);
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[4], "５ウマ５　　　　　　 50～");
  EXPECT_EQ(rows[5], "６ウマ６　　　　　　 12.3");
  // Odds from the odds day file read as figures again.
  RecordBuilder o1("O1");
  o1.Set(O1::RaceKey, Key("20240526", "05", 11));
  for (int k = 1; k <= 12; ++k) o1.Set(O1::TansyoOdds.At(k), 700);
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/O1"));
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/2024/O1/O120240526.dat", o1.Build()));
  LoadLeg(1, "20240526");
  EXPECT_EQ(Win5UmaRows(1, true)[4], "５ウマ５　　　　　　 70.0");
}

TEST(Win5Kol, WinValues) {
  // A star gives 500 whatever digits follow it. A blank before the digits is skipped, and an entry
  // without digits gives 0.
  EXPECT_EQ(Win5KolOdds("*0999"), 500);
  EXPECT_EQ(Win5KolOdds(" 0123"), 123);
  EXPECT_EQ(Win5KolOdds(" ----"), 0);
  EXPECT_EQ(Win5KolOdds(""), 0);
}

}  // namespace
}  // namespace tavrin
