// The results tab on a race day whose race or runner file is damaged: the
// day tells the file once, its whole races show their summaries as before,
// and a race the damage touches shows its name and course alone and tells
// the damage when it is chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/line_faults.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "home/windows/seiseki_tab.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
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
    // The damaged race, chosen: its name and course alone, and the damage told.
    if (c.hanshinListed) {
      EXPECT_EQ(Boxes([&] { ut::Select(t.SRaceGrid, 1, 1); }), std::vector<std::vector<std::string>>{c.told});
      EXPECT_EQ(t.SRCourseLbl.Caption, "芝1600m良");
      EXPECT_EQ(t.SChakuLbl1.Caption, "");
      EXPECT_EQ(t.STanLbl.Caption, "");
    }
    EXPECT_EQ(sys::ReadWholeFile(PathOf("SE")), seBytes) << "the file is kept as it is";
    EXPECT_TRUE(UIReady);
  }
}

}  // namespace
}  // namespace tavrin
