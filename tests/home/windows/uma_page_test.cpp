// The horse tab in the started program: its opening on a stored ranking,
// a combined ranking after the update, the name search's order, and the
// second click on a ranking row that opens the horse window.
#include "home/windows/uma_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/wait_form.h"
#include "home/windows/leading_pages.h"
#include "home/uma_name_search.h"
#include "home/uma_rank_state.h"
#include "home/uma_rank_table.h"
#include "home/windows/uma_tab.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/rank_uma_file.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "views/uma_career.h"
#include "views/windows/uma_form.h"

namespace tavrin {
namespace {

// Opens the horse tab over small ranking files written by hand and checks the grid, the labels and
// the horse window reached from it. SetUp stores one ranking for each of two birth years; a test
// adds its own files before choosing the tab, because the opening reads them and, when a race day
// is newer than the update record, first asks whether to update. The age, surface and selected row
// chosen on the page live in globals, which the clicks change and the tests read back.
UmaRankEntry Ranked(const std::string& id, const char* name, std::int32_t turf, std::int32_t dirt) {
  UmaRankEntry e;
  // Names are filled with full-width spaces to 18 bytes. A character takes two bytes here, so ニサイ
  // has 6 and gets six spaces, nine characters in all.
  e.name = name;
  while (e.name.size() < 18) e.name += "　";
  e.id = id;
  e.affiliation = "1";
  e.sexAge = "牡";
  e.trainer = "01001";
  // The first run is on turf and the second on dirt. A figure of 0 keeps the horse out of that
  // surface's ranking: ニサイニ with turf 0 is missing from the turf rows.
  e.runs[0] = {"20261206", "芝", 1600, turf};
  e.runs[1] = {"20261115", "ダ", 1200, dirt};
  e.starts = {1, 1, 0};
  return e;
}

class UmaPageTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // The clock is fixed before the stamp is taken from it. In 2026 the horses of the 2024 file
    // show as two-year-olds and those of 2023 as three-year-olds.
    Clock = [] { return ClockTime{2026, 12, 10, 12, 0, 0, 0}; };
    UpdateNowStamp();
    for (const char* year : {"2024", "2023"}) ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/" + year));
    ASSERT_TRUE(WriteRankFile(RankUmaFilePath(JraDataDir, "2024"),
                              {Ranked("2024100001", "ニサイ", 600, 0), Ranked("2024100002", "ニサイニ", 0, 640)}));
    // The page shows the second date as the ranking's day, here 12 December.
    ASSERT_TRUE(WriteRankDates(RankUHidukeFilePath(JraDataDir, "2024"), {"20261206", "20261212"}));
    ASSERT_TRUE(WriteRankFile(RankUmaFilePath(JraDataDir, "2023"), {Ranked("2023100001", "サンサイ", 700, 0)}));
    ASSERT_TRUE(WriteRankDates(RankUHidukeFilePath(JraDataDir, "2023"), {"20261206", "20261207"}));
  }
  TUmaTab& Tab() { return *MainForm->UmaTab; }
  // Counts from row 1, the first ranking row; row 0 is not a horse.
  std::vector<std::string> GridNames(int rows) {
    std::vector<std::string> names;
    for (int r = 1; r <= rows; ++r) names.push_back(Tab().URankGrid.Cells(1, r));
    return names;
  }
  // The horse tab chosen: the main window refreshes it.
  void OpenPage() { ut::Select(MainForm->MainPage, MainForm->UmaSht); }
};

TEST_F(UmaPageTest, TheFirstOpeningShowsTheTwoYearOldsOnShortDistances) {
  OpenPage();
  // Item 3 is the two-year-olds, the choice on a first opening; item 0 is the combined 2 to 6
  // years.
  EXPECT_EQ(Tab().USeirekiBoxR.ItemIndex(), 3);
  EXPECT_EQ(UmaRankAge, 3);
  EXPECT_TRUE(Tab().UTanBtn.Checked());
  EXPECT_EQ(Tab().URankHaniLbl.Caption, "競走馬「芝（短距離）」スピード指数ランキング");
  EXPECT_EQ(Tab().UHidukeLbl.Caption, "（２０２６年１２月１２日現在）");
  EXPECT_EQ(UmaRankRows, 1);
  EXPECT_EQ(Tab().URankGrid.Cells(1, 1), " ニサイ　　　　　　(牡２)");
  EXPECT_EQ(Tab().URankGrid.RowCount(), 35);
  // Rows run from 0 to 34, so the cursor rests on the last one, away from the single horse in row
  // 1.
  EXPECT_EQ(Tab().URankGrid.Row(), 34);
  // The search list is padded with blank items.
  EXPECT_EQ(Tab().UBameiLst.Items.Count(), 35);

  // Dirt: the other two-year-old.
  ut::Click(Tab().UDartBtn);
  EXPECT_EQ(UmaRankSurface, 2);
  EXPECT_EQ(Tab().URankGrid.Cells(1, 1), " ニサイニ　　　　　(牡２)");
}

TEST_F(UmaPageTest, AfterAnUpdateACombinedItemShowsTheCombinedRanking) {
  // A race day with final results after the one the update record names.
  ASSERT_TRUE(sys::WriteLines(RankUpdateStampPath(JraDataDir), {"102", "20261206", "20261206"}));
  const std::string day = "20261207";
  const std::string path = DayFilePath(JraDataDir, "RA", day, "05");
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(path, RecordBuilder("RA", '7').Set(RA::RaceKey, "2026120705050211").Build()));
  // " 2～6歳 " was shown.
  UmaRankAge = 0;
  ut::ModalScript script;
  // Queued before the page opens, because the question about the update comes up during the
  // opening and waits for its answer.
  script.Press("TKakuninForm", "HaiBtn");
  OpenPage();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(Tab().USeirekiBoxR.ItemIndex(), 0);
  EXPECT_EQ(UmaRankAge, 0);
  // Both ages' horses.
  EXPECT_EQ(UmaRankRows, 2);
  // The two files are merged by figure: サンサイ with 700 stands above ニサイ with 600, although they
  // come from different years.
  EXPECT_EQ(GridNames(2), (std::vector<std::string>{" サンサイ　　　　　(牡３)", " ニサイ　　　　　　(牡２)"}));
  ut::Click(Tab().UDartBtn);
  ut::Click(Tab().UTanBtn);
  EXPECT_EQ(GridNames(1), (std::vector<std::string>{" ニサイニ　　　　　(牡２)"}));
}

// The update meets a day whose runner file was emptied: it is told once,
// naming the file, after the update's busy window; the update record stays
// before the day for the next update.
TEST_F(UmaPageTest, AnUpdateThatMeetsADamagedDayTellsItOnceAndLeavesTheDay) {
  ASSERT_TRUE(sys::WriteLines(RankUpdateStampPath(JraDataDir), {"102", "20261206", "20261206"}));
  const std::string day = "20261207";
  const std::string races = DayFilePath(JraDataDir, "RA", day, "05");
  const std::string runners = DayFilePath(JraDataDir, "SE", day, "05");
  ASSERT_TRUE(sys::ForceDirectories(races.substr(0, races.rfind('/'))));
  ASSERT_TRUE(sys::ForceDirectories(runners.substr(0, runners.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(races, RecordBuilder("RA", '7').Set(RA::RaceKey, "2026120705050211").Build()));
  ASSERT_TRUE(sys::WriteWholeFile(runners, ""));
  std::vector<std::string> told;
  int boxes = 0;
  ut::ModalScript script;
  script.Press("TKakuninForm", "HaiBtn");
  script.Then("TMessageForm", [&](ui::TForm& form) {
    ++boxes;
    // The busy window must be gone, or not exist, at the moment the box is up; after the click
    // this could no longer be seen.
    EXPECT_FALSE(WaitForm && WaitForm->Visible);
    // The labels are numbered from Line1, and the first number without a label ends the loop, so
    // the box may have any number of lines.
    for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i) told.push_back(label->Caption);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  OpenPage();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(boxes, 1);
  bool named = false;
  for (const std::string& line : told) named = named || line.find("SE20261207.dat") != std::string::npos;
  EXPECT_TRUE(named);
  // The day is the record's second line. The fallback has two empty strings so that a missing file
  // fails the comparison instead of throwing in at(1).
  EXPECT_EQ(sys::ReadLines(RankUpdateStampPath(JraDataDir)).value_or(std::vector<std::string>{"", ""}).at(1),
            "20261206");
}

TEST_F(UmaPageTest, ASecondClickOnARankingRowOpensTheHorseWithThePagesCategory) {
  const std::string um = RecordBuilder("UM").Set(UM::KettoNum, "2024100002").SetZen(UM::Bamei, "ニサイニ").Build();
  const std::string path = UMFilePath(JraDataDir, "2024", "NI");
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(path, um));
  OpenPage();
  ut::Click(Tab().UDartBtn);
  ut::Select(Tab().URankGrid, 1, 1);
  // The first click only selects the row; the window opens on the second click on the same row.
  EXPECT_EQ(UmaRankSel, 1);
  EXPECT_FALSE(UmaForm && UmaForm->Visible);
  ut::Select(Tab().URankGrid, 1, 1);
  ASSERT_TRUE(UmaForm && UmaForm->Visible);
  // The values follow the dirt page the click came from; the horse's turf run was at 1600.
  EXPECT_EQ(UmaShibaDa, "ダ");
  EXPECT_EQ(UmaKyori, 1200);
  UmaForm->Close();
  // A click below the rows shown selects nothing.
  ut::Select(Tab().URankGrid, 1, 5);
  // One horse is shown, so row 5 is blank, and the click there also drops the earlier selection of
  // row 1.
  EXPECT_EQ(UmaRankSel, 0);
}

TEST_F(UmaPageTest, SearchHitsSortWithVuAfterTheMatchingU) {
  std::string bytes;
  // Stored out of order on purpose. アウ contains ウ but does not begin with it, so it is no hit. ヴ
  // sorts as ウ, which puts ウヴァ between ウイ and ウエダ; by character code it would come last.
  for (const char* name : {"ウヴァ", "ウエダ", "ウイ", "アウ"})
    bytes += RecordBuilder("UM").Set(UM::KettoNum, "2024100009").SetZen(UM::Bamei, name).Build();
  const std::string path = UMFilePath(JraDataDir, "2024", "UU");
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  const UmaSearchResult found = SearchUmaNames("ウ", 4);
  std::vector<std::string> names;
  // Six bytes are three characters, so ウイ keeps one space of its padding.
  for (const std::string& hit : found.hits) names.push_back(hit.substr(0, 6));
  EXPECT_EQ(names, (std::vector<std::string>{"ウイ　", "ウヴァ", "ウエダ"}));
  EXPECT_FALSE(found.tooMany);
  // 古馬（15歳以下）: four to sixteen years back.
  EXPECT_EQ(UmaSearchYears(2).front(), 2022);
  // Counted from the fixed clock: 2026 less 4 is 2022 and 2026 less 16 is 2010, newest first.
  EXPECT_EQ(UmaSearchYears(2).back(), 2010);
}

}  // namespace
}  // namespace tavrin
