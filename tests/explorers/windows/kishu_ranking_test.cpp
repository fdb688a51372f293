// The rankings of a person explorer (the jockey's trainers, the trainer's
// jockeys): their rows from the explorer's tally and rides, choosing a
// person by clicks and keys, a new period, and their headings.
#include "explorers/kishu_ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "explorers/results_list.h"
#include "explorers/windows/kishu_ranking_form.h"
#include "explorers/windows/person_results.h"
#include "explorers/windows/results_form.h"
#include "racecard/day_file_cache.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/explorers/windows/results_fixture.h"
#include "ui/types.h"

namespace tavrin {
namespace {

// The defaults describe a ride on the favourite that paid nothing. The last two numbers are the
// win and the place payout, which feed the two return columns.
NoruKyuushaRide Ride(const std::string& code, const std::string& chaku, const std::string& ninki = "01",
                     int tan = 0, int fuku = 0) {
  return NoruKyuushaRide{code, chaku, ninki, tan, fuku};
}

// Equal counts share a rank and the following ranks are skipped: 10, 7, 7, 5 gives 1, 2, 2, 4. One
// digit is shown full-width and two digits half-width, so both fill the same four bytes. In this
// tally the tenth trainer shares rank 9, which is why a second tally is needed to see rank 10.
TEST(NoruKyuushaRows, EqualRidesShareTheRankAbove) {
  const std::vector<NoruKyuushaTrainer> tally = {
      {"01001", "甲", 10}, {"01002", "乙", 7}, {"01003", "丙", 7}, {"01004", "丁", 5}, {"01005", "戊", 4},
      {"01006", "己", 3},  {"01007", "庚", 2}, {"01008", "辛", 2}, {"01009", "壬", 1}, {"01010", "癸", 1},
      {"01011", "子", 0}};
  const std::vector<NoruKyuushaRow> rows = NoruKyuushaRows(tally, {});
  const std::vector<std::string> ranks = {"  １", "  ２", "  ２", "  ４", "  ５", "  ６",
                                          "  ７", "  ７", "  ９", "  ９", "  11"};
  ASSERT_EQ(rows.size(), ranks.size());
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i][0], ranks[i]) << i;
  EXPECT_EQ(rows[0][1], " 甲");
  // A tenth trainer with its own count shows 10 right-aligned in four.
  const std::vector<NoruKyuushaTrainer> ten = {{"1", "a", 10}, {"2", "b", 9}, {"3", "c", 8}, {"4", "d", 7},
                                               {"5", "e", 6},  {"6", "f", 5}, {"7", "g", 4}, {"8", "h", 3},
                                               {"9", "i", 2},  {"10", "j", 1}};
  const std::vector<NoruKyuushaRow> tenRows = NoruKyuushaRows(ten, {});
  EXPECT_EQ(tenRows[8][0], "  ９");
  EXPECT_EQ(tenRows[9][0], "  10");
}

// In the first case four rides give a win return of 450 / 4 = 112.5, rounded to 113, and a place
// return of 660 / 4 = 165. The average popularity is 22 / 4 = 5.50. The fall counts as unplaced
// but has no finishing number, so the average finish is (1 + 2 + 3) / 3 = 2.00.
TEST(NoruKyuushaRows, CountsRatesReturnsAndAverages) {
  struct Case {
    const char* name;
    std::vector<NoruKyuushaRide> rides;
    NoruKyuushaRow expected;  // rank and name not compared
  };
  // Which rides enter which column depends on the finish. 消, 除 and an empty finish enter none. 99
  // counts as no ride in the four count columns but does enter both averages, hence 4.00 and
  // 99.00. 失 counts as unplaced and in the popularity, (2 + 6) / 2 = 4.00, but not in the average
  // finish.
  const Case cases[] = {
      {"a win, a second, a third and a fall of the trainer; another trainer's ride left out",
       {Ride("01001", "01", "02", 450, 150), Ride("01001", "02", "03", 0, 210), Ride("01001", "03", "05", 0, 300),
        Ride("01001", "止", "12"), Ride("01002", "01", "01", 999, 999)},
       {"", "", "   1", "   1", "   1", "    1", " 25%", " 50%", " 75%", "  113円", "  165円", "  5.50",
        "  2.00"}},
      {"a win, a second and a fifth: thirds rounded, two of them up",
       {Ride("01001", "01", "01", 260, 150), Ride("01001", "02", "02", 0, 170), Ride("01001", "05", "02")},
       {"", "", "   1", "   1", "   0", "    1", " 33%", " 67%", " 67%", "   87円", "  107円", "  1.67",
        "  2.67"}},
      {"rides whose finish counts nowhere keep the trainer at zero",
       {Ride("01001", "消", "00"), Ride("01001", "除", "00"), Ride("01001", "", "03"), Ride("01001", "99", "04")},
       {"", "", "   0", "   0", "   0", "    0", "  0%", "  0%", "  0%", "    0円", "    0円", "  4.00",
        " 99.00"}},
      {"one win paying 12,340 yen caps the win return",
       {Ride("01001", "01", "11", 12340, 2500)},
       {"", "", "   1", "   0", "   0", "    0", "100%", "100%", "100%", " 9999円", " 2500円", " 11.00",
        "  1.00"}},
      {"disqualified counts as unplaced and drops out of the average finish",
       {Ride("01001", "失", "02"), Ride("01001", "04", "06")},
       {"", "", "   0", "   0", "   0", "    2", "  0%", "  0%", "  0%", "    0円", "    0円", "  4.00",
        "  4.00"}},
      {"no rides at all", {}, {"", "", "   0", "   0", "   0", "    0", "  0%", "  0%", "  0%", "    0円",
                               "    0円", "  0.00", "  0.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tally's 4 stays the same while the rides differ, so the rates must divide by the rides
    // themselves. One win in the three rides of the second case gives 33%, not 25%.
    const std::vector<NoruKyuushaRow> rows = NoruKyuushaRows({{"01001", "甲", 4}}, c.rides);
    ASSERT_EQ(rows.size(), 1u);
    for (int col = 2; col < kNoruKyuushaCols; ++col) EXPECT_EQ(rows[0][col], c.expected[col]) << col;
  }
}

// The rounding edge lies at half a hundredth: 1 / 200 = 0.005 becomes 0.01, while 1 / 201 is just
// below and becomes 0.00. A count of zero gives 0.00 even with a sum of 7, so nothing is divided
// by zero.
TEST(NoruKyuushaRows, AveragesAreRoundedHalfUpWithTwoDecimals) {
  struct Case {
    std::int64_t sum, n;
    const char* expected;
  } cases[] = {{523, 100, " 5.23"}, {12, 1, "12.00"}, {45, 100, " 0.45"}, {2, 3, " 0.67"},
               {1, 200, " 0.01"},   {1, 201, " 0.00"}, {0, 0, " 0.00"},   {7, 0, " 0.00"}};
  for (const Case& c : cases) EXPECT_EQ(NoruKyuushaAverage(c.sum, c.n), c.expected) << c.sum << "/" << c.n;
}

// The window on a fake explorer whose tally and rides a test sets.
class NoruKyuushaFormTest : public ProgramTest {
 protected:
  // The callbacks capture the fixture and read its members when called. A test can therefore
  // change the tally, the rides or the period text after the window is open, and the next refill
  // shows the change.
  void SetUp() override {
    ProgramTest::SetUp();
    UIReady = true;
    tally = {{"01001", "甲", 3}, {"01002", "乙", 2}, {"01003", "丙", 1}};
    rides = {Ride("01001", "01"), Ride("01001", "02"), Ride("01002", "05"), Ride("01001", "03"),
             Ride("01002", "01"), Ride("01003", "04")};
    source.Tally = [this] { return tally; };
    source.Rides = [this] { return rides; };
    source.KikanText = [this] { return kikanText; };
    // UIReady is noted at the moment of the call, because it is raised again by the time a test
    // can look at it.
    source.SetKikan = [this](int index) {
      kikan = index;
      kikanSetWithUIReady = UIReady;
    };
    source.SetChou = [this](int index) { chosen.push_back(index); };
    // The count rises before the hook runs, so a collection started from within the hook would be
    // counted as well.
    source.Collect = [this] {
      ++collections;
      if (duringCollection) duringCollection();
    };
    source.Repaint = [] {};
  }

  // The window is shown without a modal loop, so a test can go on clicking and read ModalResult
  // afterwards. The period texts are added by hand, since no explorer stands behind this window to
  // supply them.
  std::unique_ptr<TNoruKyuushaForm> Open() {
    auto form = std::make_unique<TNoruKyuushaForm>(source);
    for (const char* item : {"最近４週", "最近１年", "最近２年"}) form->KikanBox.Items.Add(item);
    form->KikanBox.SetItemIndex(0);
    form->Show();
    return form;
  }
  // Row 0 holds the headings, so row 1 is the first trainer and row numbers equal the index passed
  // to SetChou. Calling this twice with one row makes the second click that chooses.
  static void ClickRow(TNoruKyuushaForm& f, int row) { ut::Select(f.Grid, 1, row); }

  std::vector<NoruKyuushaTrainer> tally;
  std::vector<NoruKyuushaRide> rides;
  std::string kikanText = "2026年11月15日～2026年12月13日";
  NoruKyuushaSource source;
  int kikan = -1;
  // It starts as true, so a false value proves that SetKikan ran while UIReady was down.
  bool kikanSetWithUIReady = true;
  std::vector<int> chosen;
  int collections = 0;
  std::function<void()> duringCollection;
};

// The grid keeps its 25 rows, one heading and 24 lines, when there is nothing to list. Clicks and
// a double-click on a blank line must neither choose nor collect.
TEST_F(NoruKyuushaFormTest, AnExplorerWithoutRidesShowsTheHeaderAndBlankRows) {
  tally.clear();
  rides.clear();
  auto f = Open();
  EXPECT_EQ(f->Grid.RowCount(), 25);
  EXPECT_EQ(f->Grid.Cells(0, 0), "順位");
  EXPECT_EQ(f->Grid.Cells(12, 0), "平着順");
  for (int r = 1; r < 25; ++r) EXPECT_EQ(f->Grid.Cells(1, r), " ") << r;
  EXPECT_EQ(f->KikanLbl.Caption, kikanText);
  ClickRow(*f, 1);
  ClickRow(*f, 1);
  ut::DblClick(f->Grid);
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(collections, 0);
}

// The first click marks a row and the second on the same row chooses it. Clicking another trainer
// moves the mark, and clicking a blank row clears it, so 3, 4, 4 chooses nothing. A double-click
// acts on the mark and does nothing without one.
TEST_F(NoruKyuushaFormTest, ATrainerIsChosenByASecondClickOrADoubleClick) {
  struct Case {
    const char* name;
    std::vector<int> clicks;
    bool dblClick;
    std::vector<int> chosen;
  } cases[] = {
      {"one click only marks", {1}, false, {}},
      {"a second click on the first trainer", {1, 1}, false, {1}},
      {"a second click on the last trainer", {3, 3}, false, {3}},
      {"a click on another row moves the mark", {1, 2}, false, {}},
      {"the row below the last trainer clears the mark", {3, 4, 4}, false, {}},
      {"a double-click on a marked row", {2}, true, {2}},
      {"a double-click without a mark", {}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chosen.clear();
    collections = 0;
    auto f = Open();
    for (int row : c.clicks) ClickRow(*f, row);
    if (c.dblClick) ut::DblClick(f->Grid);
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(collections, c.chosen.empty() ? 0 : 1);
    // Choosing a trainer closes the window with mrCancel, so the result alone does not tell a
    // choice from a plain close.
    EXPECT_EQ(f->ModalResult, c.chosen.empty() ? ui::mrNone : ui::mrCancel);
  }
}

// NoruKyuushaLastRow is the marked row, with 0 for none. With three trainers, going down from row
// 3 lands on a blank row and clears the mark. Moving by keys marks a trainer but must not choose
// one.
TEST_F(NoruKyuushaFormTest, SteppingWithTheKeysStopsAtTheEdges) {
  struct Case {
    const char* name;
    int start;
    std::vector<ui::Word> keys;
    int mark;
  } cases[] = {
      {"up on the first trainer stays and keeps the mark", 1, {ui::VK_UP, ui::VK_UP}, 1},
      {"down from the first trainer marks the second", 1, {ui::VK_DOWN}, 2},
      {"down past the last trainer clears the mark", 3, {ui::VK_DOWN}, 0},
      {"home marks the first trainer", 3, {ui::VK_HOME}, 1},
      {"end goes to the empty last row", 1, {ui::VK_END}, 0},
      {"down on the last row stays without a mark", 1, {ui::VK_END, ui::VK_DOWN}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chosen.clear();
    auto f = Open();
    ClickRow(*f, c.start);
    for (ui::Word key : c.keys) f->Grid.UserKey(key, 0);
    EXPECT_EQ(f->NoruKyuushaLastRow, c.mark);
    EXPECT_TRUE(chosen.empty());
    // A click on the marked row chooses it; elsewhere it only marks.
    const int row = f->Grid.Row();
    ClickRow(*f, row);
    EXPECT_EQ(chosen, c.mark ? std::vector<int>{row} : std::vector<int>{});
  }
}

// The collection itself replaces the tally, the rides and the period text, so the window has to
// read them after Collect returns. The mark on row 2 must go as well, because that row no longer
// holds the trainer who was marked.
TEST_F(NoruKyuushaFormTest, ANewPeriodCollectsAgainAndRefillsTheGrid) {
  auto f = Open();
  EXPECT_EQ(f->Grid.Cells(1, 1), " 甲");
  ClickRow(*f, 2);
  duringCollection = [this] {
    tally = {{"01002", "乙", 1}};
    rides = {Ride("01002", "02")};
    kikanText = "2025年12月14日～2026年12月13日";
  };
  ut::Select(f->KikanBox, 1);
  EXPECT_EQ(kikan, 1);
  EXPECT_FALSE(kikanSetWithUIReady);
  EXPECT_EQ(collections, 1);
  EXPECT_EQ(f->KikanLbl.Caption, "2025年12月14日～2026年12月13日");
  EXPECT_EQ(f->Grid.Cells(1, 1), " 乙");
  EXPECT_EQ(f->Grid.Cells(3, 1), "   1");
  // Fewer trainers than before: the rest of the old rows must be blanked.
  EXPECT_EQ(f->Grid.Cells(1, 2), " ");
  EXPECT_EQ(f->NoruKyuushaLastRow, 0);
  EXPECT_TRUE(UIReady);
}

TEST_F(NoruKyuushaFormTest, NothingElseRunsWhileACollectionPumps) {
  // A period change: a click that waited on the marked row is not taken
  // while the explorer collects.
  {
    auto f = Open();
    ClickRow(*f, 1);
    TNoruKyuushaForm* form = f.get();
    // The click is queued and delivered inside the collection, on a row that is already marked, so
    // it would count as a choosing second click. The hook keeps a bare pointer to this block's
    // window and has to be replaced before another collection runs, as happens below.
    duringCollection = [form] {
      ut::PostClick(form->Grid);
      ui::Application->ProcessMessages();
    };
    ut::Select(f->KikanBox, 2);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(collections, 1);
    EXPECT_TRUE(UIReady);
  }
  // A chosen trainer: a double-click that waited while the modal window
  // collects for its choice starts no second collection.
  chosen.clear();
  collections = 0;
  ui::TComboBox periods(nullptr, "KikanBox");
  periods.Items.Add("最近４週");
  periods.SetItemIndex(0);
  // Without this guard a wrongly started second collection would post another double-click and go
  // on nesting instead of ending in a failed count.
  bool posted = false;
  ut::ModalScript script;
  script.Then("TNoruKyuushaForm", [this, &posted](ui::TForm& form) {
    auto& f = static_cast<TNoruKyuushaForm&>(form);
    ClickRow(f, 2);
    duringCollection = [&f, &posted] {
      if (posted) return;
      posted = true;
      ui::Application->Post([&f] { f.Grid.UserDblClick(); });
      ui::Application->ProcessMessages();
    };
    // This second click on the marked row makes the choice. The hook then delivers the waiting
    // double-click while the collection is still running, and collections must stay at 1.
    ClickRow(f, 2);
  });
  ShowNoruKyuusha(source, periods, "勝　航", nullptr);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_EQ(collections, 1);
  EXPECT_TRUE(UIReady);
}

// The explorer's "よく乗る厩舎" on five rides of the last four weeks: three
// for trainer ニ, two for イチ.
class ExplorerRankingTest : public test::ResultsExplorerTest {
 protected:
  void SetUp() override {
    ResultsExplorerTest::SetUp();
    std::string index;
    // The rides run from 30 November to 4 December 2024, so the index entries are written oldest
    // first. An even k belongs to ニ, an odd one to イチ. Finish is 4 + k and popularity 2 + k.
    for (int k = 4; k >= 0; --k) {
      const std::string key = DateMinusDays("20241204", k) + "05010101";
      const bool ni = k % 2 == 0;
      Store(RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::Kyori, 1600).Set(RA::TrackCD, 11)
                .Set(RA::SibaBabaCD, 1).Set(RA::SyussoTosu, 10).Build());
      Store(RecordBuilder("HR", '2').Set(HR::RaceKey, key).Build());
      Store(RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, 5).Set(SE::KettoNum, "2019100001")
                .SetZen(SE::Bamei, "ウマ").Set(SE::KisyuCode, "01234")
                .Set(SE::ChokyosiCode, ni ? "00002" : "00001").SetZen(SE::ChokyosiRyakusyo, ni ? "ニ" : "イチ")
                .Set(SE::NyusenJyuni, 4 + k).Set(SE::KakuteiJyuni, 4 + k).Set(SE::Ninki, 2 + k).Build());
      // An index entry is the sixteen digits of the race key followed by the two digits of the
      // horse number, which must match the Umaban stored above.
      index += key + "05";
    }
    Index(RaceIndexKind::kJockey, "01234", index);
    PersonSource source;
    source.code = "01234";
    source.shozoku = "美浦";
    source.name = "騎手　太郎";
    ShowPersonResults(*Kishu2Form, source);
  }
};

TEST_F(ExplorerRankingTest, TheRankingShowsTheExplorersTrainersAndHandsOneBack) {
  TResultsForm& explorer = *Kishu2Form;
  ASSERT_EQ(explorer.List.count, 5);
  ut::ModalScript script;
  script.Then("TNoruKyuushaForm", [&](ui::TForm& form) {
    auto& f = static_cast<TNoruKyuushaForm&>(form);
    EXPECT_EQ(f.NameLbl.Caption, "「騎手太郎」騎手 よく依頼される厩舎・鞍数順");
    EXPECT_EQ(f.KikanLbl.Caption, explorer.KikanLbl.Caption);
    EXPECT_EQ(f.KikanBox.Items.Count(), explorer.KikanBox.Items.Count());
    EXPECT_EQ(f.KikanBox.ItemIndex(), 0);
    // ニ: 4th, 6th and 8th, popularity 2, 4 and 6; イチ: 5th and 7th.
    const NoruKyuushaRow ni = {"  １", " ニ", "   0", "   0", "   0", "    3", "  0%", "  0%", "  0%",
                               "    0円", "    0円", "  4.00", "  6.00"};
    const NoruKyuushaRow ichi = {"  ２", " イチ", "   0", "   0", "   0", "    2", "  0%", "  0%", "  0%",
                                 "    0円", "    0円", "  4.00", "  6.00"};
    for (int c = 0; c < kNoruKyuushaCols; ++c) {
      EXPECT_EQ(f.Grid.Cells(c, 1), ni[c]) << c;
      EXPECT_EQ(f.Grid.Cells(c, 2), ichi[c]) << c;
    }
    ut::Select(f.Grid, 1, 2);
    ut::Select(f.Grid, 1, 2);
  });
  // The click returns after the scripted window has closed, so the checks below see what the
  // choice left in the explorer.
  ut::Click(explorer.PersonFilter->RankingBtn);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(DialogResult, ui::mrCancel);
  EXPECT_EQ(ChosenPerson(explorer.List), "00001");
  EXPECT_EQ(explorer.PersonFilter->FilterBox.ItemIndex(), 2);
  // Choosing イチ, who has two of the rides, still leaves all five in the list.
  EXPECT_EQ(explorer.List.count, 5);
  EXPECT_TRUE(UIReady);

  // A new period chosen in the ranking becomes the explorer's.
  ut::ModalScript again;
  again.Then("TNoruKyuushaForm", [&](ui::TForm& form) {
    auto& f = static_cast<TNoruKyuushaForm&>(form);
    // The period is changed inside the ranking and the window then closed without choosing a
    // trainer. The explorer must keep the new period, with its own box and heading in step.
    ut::Select(f.KikanBox, 1);
    EXPECT_EQ(f.KikanLbl.Caption, explorer.KikanLbl.Caption);
    ut::Click(f.TojiruBtn);
  });
  ut::Click(explorer.PersonFilter->RankingBtn);
  EXPECT_EQ(again.Pending(), 0u);
  EXPECT_EQ(explorer.Kikan, 1);
  EXPECT_EQ(explorer.KikanBox.ItemIndex(), 1);
  EXPECT_EQ(explorer.SensekiLbl.Caption, explorer.KikanBox.Items[1] + "の戦績一覧");
}

TEST(NoruKyuushaHeading, TheNameLosesItsFirstFullWidthSpace) {
  EXPECT_EQ(NoruKyuushaHeading("勝　航"), "「勝航」騎手 よく依頼される厩舎・鞍数順");
  EXPECT_EQ(NoruKyuushaHeading("Ｆ．ラモール　"), "「Ｆ．ラモール」騎手 よく依頼される厩舎・鞍数順");
  EXPECT_EQ(NoruKyuushaHeading("今川　信弘　"), "「今川信弘　」騎手 よく依頼される厩舎・鞍数順");
  EXPECT_EQ(NoruKyuushaHeading("梅沢　和雄", kJockeysOfTrainer), "「梅沢和雄」調教師 よく依頼する騎手・鞍数順");
}

}  // namespace
}  // namespace tavrin
