// The head-to-head page on a card of four runners whose past races are in
// the store: the balance of every pair, the meetings of a selected pair and
// the windows opened from the page.
#include "core/race_key.h"
#include "racecard_view/taisen_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_form.h"
#include "racecard/taisen_tables.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "tests/racecard_view/card_page_fixture.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

// Past races, newest first: X (runners 1, 2 and 3; 1 and 3 arrived level),
// Y, Z at a local course and W (runners 1 and 2). Runner 1 finished ahead
// of runner 2 in W, Z and Y and behind it in X.
constexpr const char* kX = "2024100105050811";
// Digits 1 to 8 are the date and the last two the race number, so this key reads 24/08/01, race 1.
// The meetings are expected in date order: W, Z, Y, X.
constexpr const char* kY = "2024080105030801";
// Digits 9 and 10 are the place code: 30 here and 05 in the other three keys.
constexpr const char* kZ = "2024060130010103";
constexpr const char* kW = "2024040105010210";

class TaisenPageTest : public CardPageTest {
 protected:
  // The order matters: the card is opened before its arrays are overwritten, and the races are
  // filed and flushed before the page is built from them.
  void SetUp() override {
    CardPageTest::SetUp();
    OpenCard(4);
    // Runners are numbered from 1, so slot 0 is a filler that is not read.
    const char* names[] = {"", "イチバン", "ニバン", "サンバン", "ヨンバン"};
    for (int n = 1; n <= 4; ++n) {
      UmaNameArr[n] = names[n];
      // Gives 2020100011 to 2020100014. Race() writes the same numbers into the SE records, which
      // ties a stored result to a runner of this card.
      KettouNumArr[n] = "20201000" + std::to_string(10 + n);
      ShirushiArr[n] = "◎";
      UserShirushiArr[n] = "▲";
      IjouArr[n] = 0;
      // Empties the past-run slots so that just the ones filled by PastRun below count.
      for (int k = 1; k <= kGosouRuns; ++k) GosouKeibajou[n][k].clear();
    }
    // Makes runner 3 the scratched one; its past races are still filed and listed like the others.
    IjouArr[3] = 1;
    Race(kW, "", {{1, 1, 0}, {2, 4, 0}});
    Race(kX, "毎日王冠", {{1, 3, 0}, {2, 1, 0}, {3, 3, 0}});
    Race(kY, "関屋記念", {{1, 1, 0}, {2, 2, 0}});
    // Runner 1 has arrival 0 and official place 1 here, yet the page must show １着 and a win over
    // the fifth-placed runner 2. An arrival of 0 must not be taken as a finishing place.
    Race(kZ, "", {{1, 0, 1}, {2, 5, 0}});
    PastRun(1, 1, kX, "3");
    PastRun(1, 2, kY, "1");
    PastRun(1, 3, kZ, "1");
    PastRun(1, 4, kW, "1");
    // Runner 2 lists X and Y but not Z and W. Those two reach the pair through runner 1's list
    // alone, while X and Y are found from both sides and must not be counted twice.
    PastRun(2, 1, kX, "1");
    PastRun(2, 2, kY, "2");
    PastRun(3, 1, kX, "3");
    // The filed records have to be written out before BuildTaisenPage looks the races up.
    ASSERT_TRUE(FlushRecBatch());
    ASSERT_TRUE(FlushStoreFiles());
    ut::Select(MainForm->MainPage, MainForm->ShutsuSht);
    ut::Select(MainForm->ShutsuPage, MainForm->TaisenSht);
    (void)BuildTaisenPage();
  }

  struct Run {
    int runner, arrival, official;
  };
  // Files one RA record and one SE record per runner under the same key. ASSERT_EQ needs a
  // function returning void, and a failure leaves just this helper: SetUp itself carries on.
  static void Race(const std::string& key, const char* name, const std::vector<Run>& runs) {
    RecordBuilder ra("RA");
    ra.Set(RA::RaceKey, key).SetZen(RA::Hondai, name);
    ASSERT_EQ(FileRecord(ra.Build(), "RACE"), FileResult::kFiled) << key;
    for (const Run& r : runs) {
      const std::string se = RecordBuilder("SE")
                                 .Set(SE::RaceKey, key)
                                 .Set(SE::Umaban, r.runner)
                                 .Set(SE::KettoNum, KettouNumArr[r.runner])
                                 .Set(SE::NyusenJyuni, r.arrival)
                                 .Set(SE::KakuteiJyuni, r.official)
                                 .Build();
      ASSERT_EQ(FileRecord(se, "RACE"), FileResult::kFiled) << key;
    }
  }
  // Fills past-run slot k of runner n, where slot 1 is the newest. Date and place code are taken
  // from the key, so they cannot disagree with the filed race.
  static void PastRun(int n, int k, const std::string& key, const char* position) {
    GosouRaceKey[n][k] = key;
    GosouHiduke[n][k] = RaceKey(key).Hiduke();
    GosouJyoCD[n][k] = RaceKey(key).JyoCD();
    GosouKeibajou[n][k] = "東京";
    GosouChakujun[n][k] = position;
    GosouTourokuTousuu[n][k] = "16";
  }

  TTaisenPage& Page() { return *MainForm->TaisenPage; }
  // Arguments are column first, then row, as in the grid itself.
  std::string Cell(int col, int row) { return Page().TaisenGrid.Cells(col, row); }
  std::string Detail(int col, int row) { return Page().TaisenGrid2.Cells(col, row); }
};

TEST_F(TaisenPageTest, EachPairShowsItsBalanceFromBothSides) {
  struct Case {
    int row, opponent;
    const char* text;
  };
  // A level finish adds one to both sides, so the single meeting of runners 1 and 3 reads 1-1 and
  // not 0-0. The leading sign follows the balance: ◎ for 3-1, ○ for 1-0, □ for equal, △ for 0-1
  // and × for 1-3.
  const Case cases[] = {
      {1, 2, "◎3-1"}, {2, 1, "×1-3"},  // W, Z and Y won by 1, X by 2
      {1, 3, "□1-1"}, {3, 1, "□1-1"},  // level in X
      {2, 3, "○1-0"}, {3, 2, "△0-1"},
      {1, 4, " "},    {4, 1, " "},     // never met
      {1, 1, " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " vs " + std::to_string(c.opponent));
    // Columns 0 to 3 hold the two marks, the number and the name, so opponent 2 is in column 5.
    EXPECT_EQ(Cell(c.opponent + 3, c.row), c.text);
  }
  // A meeting found from both runners' past races is recorded once.
  EXPECT_EQ(TaisenMeetings[1][2].size(), 4u);
  // The pair is kept once, under the lower number first; row 2 gets its 1-3 by reading the same
  // meetings from the other side.
  EXPECT_TRUE(TaisenMeetings[2][1].empty());
  // The scratched runner keeps its row and meetings, with its marks struck.
  EXPECT_EQ(Cell(3, 3), "(サンバン)");
  // 消 replaces both the ◎ and the ▲ that SetUp gave this runner.
  EXPECT_EQ(Cell(0, 3), " 消");
  EXPECT_EQ(Cell(1, 3), " 消");
  EXPECT_EQ(Cell(3, 1), " イチバン");
  EXPECT_EQ(Cell(0, 1), " ◎");
  EXPECT_EQ(Cell(1, 1), " ▲");
  EXPECT_EQ(Cell(2, 1), "１");
  // The column heading is the number followed by the first two characters of the name.
  EXPECT_EQ(Cell(4, 0), "１イチ");
  // Column 8 would be opponent 5 and row 5 runner 5; on a card of four both stay blank.
  EXPECT_EQ(Cell(8, 0), " ");
  EXPECT_EQ(Cell(2, 5), " ");
}

TEST_F(TaisenPageTest, ACellListsThePairsMeetingsOldestFirst) {
  ut::Select(Page().TaisenGrid, 2 + 3, 1);
  EXPECT_EQ(Page().TaisenBameiLbl1.Caption, "１イチバン");
  EXPECT_EQ(Page().TaisenBameiLbl2.Caption, "２ニバン");
  const char* keys[] = {kW, kZ, kY, kX};
  const char* left[] = {" ○１着", " ○１着", " ○１着", " ×３着"};
  const char* right[] = {" ４着×", " ５着×", " ２着×", " １着○"};
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    // The key kept for a row is what identifies the race when that row is clicked.
    EXPECT_EQ(TaisenDetailKeys[r], keys[r - 1]);
    EXPECT_EQ(Detail(0, r), left[r - 1]);
    // The right column belongs to the opponent and is written the other way round, with the sign
    // after the place.
    EXPECT_EQ(Detail(2, r), right[r - 1]);
  }
  EXPECT_EQ(Detail(1, 2).substr(0, 10), " 24/06/01 ");
  EXPECT_NE(Detail(1, 2).find("３Ｒ（"), std::string::npos) << "no race name";
  // The length is in bytes of a double-byte encoding: 10 for the date with its spaces, 4 for 東京, 2
  // for 11 and 2 for Ｒ make 18. One-digit race numbers are full width, as in ３Ｒ.
  EXPECT_EQ(Detail(1, 4).substr(0, 18), " 24/10/01 東京11Ｒ");
  EXPECT_NE(Detail(1, 3).find("１Ｒ 関屋記念"), std::string::npos);
  // The pair has four meetings, so the fifth row is the first blank one.
  EXPECT_EQ(Detail(1, 5), " ");
  // The other side of the pair lists the same meetings mirrored.
  ut::Select(Page().TaisenGrid, 1 + 3, 2);
  // Row 4 is X again, now with the winner, runner 2, on the left.
  EXPECT_EQ(Detail(0, 4), " ○１着");
  EXPECT_EQ(Detail(2, 4), " ３着×");
  // A level meeting.
  ut::Select(Page().TaisenGrid, 3 + 3, 1);
  EXPECT_EQ(Detail(0, 1), " □３着");
  EXPECT_EQ(Detail(2, 1), " ３着□");
  // A name cell lists nothing.
  ut::Select(Page().TaisenGrid, 3, 1);
  EXPECT_EQ(Page().TaisenBameiLbl1.Caption, "");
  EXPECT_EQ(Detail(0, 1), " ");
}

TEST_F(TaisenPageTest, ASecondClickOpensTheHorsesAndTheMeeting) {
  std::vector<std::string> opened;
  // The hooks below capture the local list by reference, so the saved entries must be put back
  // before the test ends.
  const ViewsEntries saved = ViewsEntry;
  ViewsEntry.ShowRunnerUmaForm = [&](const UmaPaneData& runner, std::int32_t, const std::string&, const std::string&,
                                     const std::string&) { opened.push_back("uma " + runner.Name); };
  ViewsEntry.ShowPairUmaForm = [&](const UmaPaneData& left, const UmaPaneData& right, std::int32_t,
                                   const std::string&, const std::string&, const std::string&) {
    opened.push_back("pair " + left.Name + " " + right.Name);
  };
  ViewsEntry.ShowPairRaceResult = [&](const std::string& key, const std::string& a, const std::string& b) {
    opened.push_back(key + " " + a + " " + b);
  };
  ui::TStringGrid& grid = Page().TaisenGrid;
  ui::TStringGrid& meetings = Page().TaisenGrid2;
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> opened;
  };
  // The cases run in order on the same page and depend on each other: a second click counts as one
  // because the case before it selected the same cell. Column 5 of row 1 opens the pair with the
  // column's runner first, while a meeting names the row's runner first.
  const std::vector<Case> cases = {
      {"first click on a pair", [&] { ut::Select(grid, 5, 1); }, {}},
      {"second click", [&] { ut::Select(grid, 5, 1); }, {"pair ニバン イチバン"}},
      {"double click", [&] { ut::DblClick(grid); }, {"pair ニバン イチバン"}},
      {"first click on a meeting", [&] { ut::Select(meetings, 1, 4); }, {}},
      {"second click on it", [&] { ut::Select(meetings, 1, 4); }, {std::string(kX) + " イチバン ニバン"}},
      {"double click on an empty row", [&] { ut::Select(meetings, 1, 6); ut::DblClick(meetings); }, {}},
      {"busy", [&] { UIReady = false; ut::DblClick(grid); ut::Select(meetings, 1, 6); }, {}},
      {"name cell, first click", [&] { ut::Select(grid, 3, 2); }, {}},
      {"name cell, second click", [&] { ut::Select(grid, 3, 2); }, {"uma ニバン"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    c.act();
    // Undoes the busy case, so that the cases after it are not ignored as well.
    UIReady = true;
    EXPECT_EQ(opened, c.opened);
  }
  ViewsEntry = saved;
}

}  // namespace
}  // namespace tavrin
