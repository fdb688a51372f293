// The results tab on a race day whose race, runner or payout file is
// damaged: the day tells the file once while the tab shows it, its whole
// races show their summaries as before, and a race the damage touches shows
// its name and course alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/line_faults.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "home/windows/seiseki_tab.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "ui/grid.h"
#include "tests/app/program_fixture.h"
#include "tests/betting/race_day_blocks.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

constexpr char kDate[] = "20241207";
const std::string kNakayama11 = std::string(kDate) + "06050411";
const std::string kHanshin1 = std::string(kDate) + "09050401";

std::string Race(const std::string& key, const char* name) {
  return RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::YoubiCD, "1").SetZen(RA::Hondai, name)
      .Set(RA::Kyori, 1600).Set(RA::TrackCD, 17).Set(RA::SibaBabaCD, "1").Set(RA::TorokuTosu, 4)
      .Set(RA::SyussoTosu, 4).Build();
}
std::string Runner(const std::string& key, int umaban) {
  return RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, umaban).SetZen(SE::Bamei, "ウマ")
      .Set(SE::KakuteiJyuni, umaban).Build();
}
std::string Payout(const std::string& key) {
  return RecordBuilder("HR", '2').Set(HR::RaceKey, key).Set(HR::PayTansyoUmaban.At(1), 1)
      .Set(HR::PayTansyoPay.At(1), 450).Build();
}

class SeisekiPageTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    JraDataDir = dir_.Path("JraData");
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/RA"));
    ASSERT_TRUE(sys::WriteLines(JraDataDir + "/Seireki.dat", {" 2024年"}));
    ASSERT_TRUE(sys::WriteLines(JraDataDir + "/2024/RA/RAList2024.dat",
                                {std::string(kDate) + "土  " + Block("中山11R") + Block("阪神1R") + Block("")}));
  }
  static std::string PathOf(const char* type) { return DayFilePath(JraDataDir, type, kDate, "06"); }
  // The file of type holds bytes; "/": a folder stands in its place.
  static void Write(const char* type, const std::string& bytes) {
    const std::string path = PathOf(type);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    if (sys::DirectoryExists(path)) {
      ASSERT_TRUE(sys::RemoveDir(path));
    }
    if (bytes == "/") {
      if (sys::FileExists(path)) {
        ASSERT_TRUE(sys::DeleteFile(path));
      }
      ASSERT_TRUE(sys::CreateDir(path));
      return;
    }
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
  // Runs act; the lines of every error box it showed, box by box.
  template <class Act>
  static std::vector<std::vector<std::string>> Boxes(Act act) {
    std::vector<std::vector<std::string>> boxes;
    ut::ModalScript script;
    for (int i = 0; i < 3; ++i)
      script.Then("TMessageForm", [&](ui::TForm& form) {
        std::vector<std::string> lines;
        for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) lines.push_back(line->Caption);
        boxes.push_back(lines);
        form.ModalResult = ui::mrOk;
      });
    act();
    return boxes;
  }
  static TSeisekiTab& Tab() { return *MainForm->SeisekiTab; }
};

TEST_F(SeisekiPageTest, ADamagedDayIsToldOnceAndItsWholeRacesShowAsBefore) {
  const std::string races = Race(kNakayama11, "メインレース") + Race(kHanshin1, "");
  std::string nakayama, hanshin;
  for (int umaban = 1; umaban <= 4; ++umaban) {
    nakayama += Runner(kNakayama11, umaban);
    hanshin += Runner(kHanshin1, umaban);
  }
  const std::string payouts = Payout(kNakayama11) + Payout(kHanshin1);
  const std::string removed = hanshin.substr(0, SE::kLength) + hanshin.substr(2 * SE::kLength);
  struct Case {
    const char* name;
    std::string ra, se;
    std::vector<std::string> told;
    bool hanshinListed;
  };
  const Case cases[] = {
      {"a runner record of 阪神1R removed", races, nakayama + removed,
       {"ファイルが壊れています：", ShownPath(PathOf("SE")), "阪神1Rの出走馬のレコードが4頭のうち3頭分しかありません"}, true},
      {"races cut after 中山11R", races.substr(0, RA::kLength), nakayama + hanshin,
       {"ファイルが壊れています：", ShownPath(PathOf("RA")), "阪神1Rのレースのレコードがありません（出走馬のレコードはあります）"},
       false},
      {"an emptied race file", "", nakayama + hanshin, {"ファイルが壊れています：", ShownPath(PathOf("RA")), "レコードが1件もありません"},
       false},
      {"a folder in the race file's place", "/", nakayama + hanshin,
       {"ファイルが壊れています：", ShownPath(PathOf("RA")), "ファイルの代わりにフォルダがあります"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("RA", c.ra);
    Write("SE", c.se);
    Write("HR", payouts);
    const std::string seBytes = *sys::ReadWholeFile(PathOf("SE"));

    // The day: its box once, its whole races listed.
    EXPECT_EQ(Boxes([] {
                MainForm->MainPage.SetActivePage(&MainForm->HomeSht);
                ut::Select(MainForm->MainPage, MainForm->SeisekiSht);
              }),
              std::vector<std::vector<std::string>>{c.told});
    TSeisekiTab& t = Tab();
    const bool nakayamaListed = c.ra.size() >= RA::kLength;
    EXPECT_EQ(t.SRaceGrid.Cells(0, 11) != " ", nakayamaListed);
    EXPECT_EQ(t.SRaceGrid.Cells(1, 1) != " ", c.hanshinListed);

    // A whole race: its summary as before, nothing told.
    if (nakayamaListed) {
      EXPECT_TRUE(Boxes([&] { ut::Select(t.SRaceGrid, 0, 11); }).empty());
      EXPECT_EQ(t.SRNameLbl.Caption.substr(0, 4), "中山");
      EXPECT_EQ(t.SChakuLbl1.Caption, "１着 ウマ　　　　　　　");
      EXPECT_EQ(t.SChakuLbl4.Caption, "４着 ウマ　　　　　　　");
      EXPECT_EQ(t.STanLbl.Caption, "単 450円");
    }
    // The damaged race, chosen: its name and course alone, and nothing told
    // again (the day's box told it).
    if (c.hanshinListed) {
      EXPECT_TRUE(Boxes([&] { ut::Select(t.SRaceGrid, 1, 1); }).empty());
      EXPECT_EQ(t.SRCourseLbl.Caption, "芝1600m良");
      EXPECT_EQ(t.SChakuLbl1.Caption, "");
      EXPECT_EQ(t.STanLbl.Caption, "");
    }
    EXPECT_EQ(sys::ReadWholeFile(PathOf("SE")), seBytes) << "the file is kept as it is";
    EXPECT_TRUE(UIReady);
  }
}

// A damaged day is told once while the tab shows it: a click on another
// race of the day, on the day's row again, or a double click that opens a
// race tells nothing more of the tab's (the result window it opens tells
// its own box, once), nor does the tab opened again or its race-day list
// filled again on the same day. Another day chosen and this one again:
// told again, once.
TEST_F(SeisekiPageTest, ADamagedDayIsToldOncePerDayWhileTheTabShowsIt) {
  const std::string otherDay = "20241130";
  ASSERT_TRUE(sys::WriteLines(JraDataDir + "/2024/RA/RAList2024.dat",
                              {std::string(kDate) + "土  " + Block("中山11R") + Block("阪神1R") + Block(""),
                               otherDay + "土  " + Block("中山1R") + Block("") + Block("")}));
  std::string runners;
  for (const std::string& key : {kNakayama11, kHanshin1})
    for (int umaban = 1; umaban <= 4; ++umaban) runners += Runner(key, umaban);
  Write("RA", Race(kNakayama11, "メインレース") + Race(kHanshin1, ""));
  Write("SE", runners);
  Write("HR", "");  // emptied: every final race of the day lacks its payouts
  const std::vector<std::string> told = {"ファイルが壊れています：", ShownPath(PathOf("HR")),
                                         "レコードが1件もありません"};
  using BoxList = std::vector<std::vector<std::string>>;
  EXPECT_EQ(Boxes([] {
              MainForm->MainPage.SetActivePage(&MainForm->HomeSht);
              ut::Select(MainForm->MainPage, MainForm->SeisekiSht);
            }),
            BoxList{told});
  TSeisekiTab& t = Tab();
  ui::TStringGrid& races = t.SRaceGrid;
  ui::TStringGrid& days = t.SShutsuGrid;
  struct Step {
    const char* name;
    std::function<void()> act;
    std::size_t boxes;  // each the day's box
  };
  const Step steps[] = {
      {"another race of the day chosen", [&] { ut::Select(races, 1, 1); }, 0},
      {"the first race chosen again", [&] { ut::Select(races, 0, 11); }, 0},
      // The desktop's double click: the press, then the double click.
      {"a double click on a race not chosen: the result window's box alone",
       [&] {
         ut::Select(races, 1, 1);
         ut::DblClick(races);
       },
       1},
      {"a double click on the chosen race: its press opens it, the double click no more",
       [&] {
         ut::Select(races, 1, 1);
         ut::DblClick(races);
       },
       1},
      // The driver's: the press, the click, then the double click.
      {"a press, a click and a double click on a race not chosen",
       [&] {
         ut::Select(races, 0, 11);
         ut::Click(races);
         ut::DblClick(races);
       },
       1},
      {"the day's row double clicked: its main race's result window tells its box",
       [&] {
         ut::Select(days, 0, 1);
         ut::DblClick(days);
       },
       1},
      {"the tab opened again on the day", [] {
         MainForm->MainPage.SetActivePage(&MainForm->HomeSht);
         ut::Select(MainForm->MainPage, MainForm->SeisekiSht);
       }, 0},
      {"the race-day list filled again (the year chosen again)", [&] { ut::Select(t.SSeirekiBox, 0); }, 0},
      {"another day chosen", [&] { ut::Select(days, 0, 2); }, 0},
      {"the damaged day chosen again", [&] { ut::Select(days, 0, 1); }, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    EXPECT_EQ(Boxes(step.act), BoxList(step.boxes, told));
  }
  EXPECT_TRUE(UIReady);
}

}  // namespace
}  // namespace tavrin
