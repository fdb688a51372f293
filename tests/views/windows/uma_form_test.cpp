// The horse window: its history of five requests, its career pages (texts,
// colours, paging), the repeating page buttons and a race opened from a row.
#include "core/line_faults.h"
#include "store/race_day_paths.h"
#include "views/windows/uma_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/career_row_painter.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/run_state.h"
#include "core/sub_windows.h"
#include "racecard/day_file_cache.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/store/catalogue_fixtures.h"
#include "tests/views/windows/uma_horses.h"
#include "ui/message_box.h"
#include "views/windows/seiseki_form.h"
#include "views/uma_career.h"
#include "views/uma_career_row.h"
#include "views/windows/uma_open.h"
#include "views/windows/uma_pages.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

using test::Horse;

TEST(UmaPaging, PageStepsKeepTheTopWithinTheCareer) {
  using B = PageButton;
  struct Case {
    const char* name;
    B button;
    std::int32_t count, top, fusoku, after;
  };
  const Case cases[] = {
      {"8 races: TP", B::kTop, 8, 1, 0, 1},
      {"8 races: PU", B::kPageUp, 8, 1, 0, 1},
      {"8 races: up", B::kUp, 8, 1, 0, 1},
      {"8 races: PD", B::kPageDown, 8, 1, 0, 1},
      {"8 races and a note: PU", B::kPageUp, 8, 1, 3, 2},
      {"8 races and a note: up", B::kUp, 8, 1, 3, 2},
      {"8 races and a note: TP", B::kTop, 8, 1, 3, 2},
      {"8 races and a note: PD does nothing", B::kPageDown, 8, 2, 3, 2},
      {"8 races and a note: down", B::kDown, 8, 2, 3, 1},
      {"8 races and a note: ED", B::kEnd, 8, 2, 3, 1},
      {"30 races: PU steps 7", B::kPageUp, 30, 1, 0, 8},
      {"30 races: PU stops at the highest", B::kPageUp, 30, 20, 0, 23},
      {"30 races: PD stops at 1", B::kPageDown, 30, 5, 0, 1},
      {"no races and a note: TP", B::kTop, 0, 1, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PageTopAfter(c.button, c.count, c.top, c.fusoku), c.after);
  }
}

// A horse that arrived first and was placed third, in a race of the 10th
// meeting over 800 m.
class UmaRowTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetUmaPanes();
    UmaPane& p = UmaPanes[1];
    p.UmaPaneName = "ウマ";
    p.UmaPaneSenrekiCount = 1;
    SenrekiRow& r = p.Senreki[1];
    r.SenrekiKeibajou = "東京";
    r.SenrekiRaceKey = "2024060105100311";
    r.SenrekiHiduke = "20240601";
    r.SenrekiJyoCD = "05";
    r.SenrekiRaceNum = "11";
    r.SenrekiShibaDa = "芝";
    r.SenrekiKyori = 800;
    r.SenrekiBaba = "良";
    r.SenrekiNyuusen = "01";
    r.SenrekiChakujun = "03";
    r.SenrekiTousuu = "16";
    r.SenrekiUmaban = "03";
    r.SenrekiNinki = "01";
    r.SenrekiTime = "0475";
    r.SenrekiAgari = "338";
    r.SenrekiTimeSa = "0.2";
    r.SenrekiAiteName = "ﾗｲﾊﾞﾙ";
    r.SenrekiCorner = "  010203";
  }
  void TearDown() override { ResetUmaPanes(); }
};

TEST_F(UmaRowTextTest, APlacingChangedByTheStewardsShowsBothWays) {
  ui::TColor body, head;
  UmaMode = 1;
  EXPECT_EQ(SenrekiRowTexts(1, 1).chaku, "３降");
  SenrekiRowColors(1, 0, body, head);
  EXPECT_EQ(body, kCareerWhite);
  UmaMode = 0;
  EXPECT_EQ(SenrekiRowTexts(1, 1).chaku, "１入");
  SenrekiRowColors(1, 0, body, head);
  EXPECT_EQ(body, kCareerWin);
  EXPECT_EQ(head, kCareerHeadData);
}

TEST_F(UmaRowTextTest, MeetingDistanceAndRunnersAreShownInShortForm) {
  const SenrekiTexts t = SenrekiRowTexts(1, 1);
  EXPECT_EQ(t.keibajou, "10回東京3日 24/06/01");
  EXPECT_EQ(t.keibajouDx, -2);
  EXPECT_EQ(t.classDx, 4);
  EXPECT_EQ(t.course, "芝 800m良");
  EXPECT_EQ(t.ninki, "16頭３番１人");
  EXPECT_EQ(t.time, "0分47秒5");
  EXPECT_EQ(t.agari, "33秒8");
  EXPECT_EQ(t.ichi, "01-02-03");
  EXPECT_EQ(t.senme, "１");
  EXPECT_EQ(t.senme2, "走前");
}

TEST_F(UmaRowTextTest, TheRaceOfTheDayHasNoResult) {
  UmaPane& p = UmaPanes[1];
  p.UmaPaneMikakutei = 1;
  p.UmaPaneSenmeBase = 5;
  p.Senreki[1].SenrekiBaba = "　";
  BlankSenrekiResult(p.Senreki[1]);
  UmaMode = 0;
  const SenrekiTexts t = SenrekiRowTexts(1, 1);
  EXPECT_EQ(t.senme + t.senme2, "５戦目");
  EXPECT_EQ(t.chaku, "");
  EXPECT_EQ(t.time, "");
  EXPECT_EQ(t.chakusa, "");
  EXPECT_EQ(t.kakko, "");
  ui::TColor body, head;
  SenrekiRowColors(1, 0, body, head);
  EXPECT_EQ(body, kCareerPending);
}

// The started program with horses that have a horse record and a career of
// `races` races each.
class UmaFormTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    ClearDayFileCache();
    TodayStr = "20241231";
    UIReady = true;
  }
  void TearDown() override {
    ClearDayFileCache();
    StartedProgramTest::TearDown();
  }
};

TEST_F(UmaFormTest, TheCloseButtonStepsBackThroughTheLastFiveRequests) {
  std::vector<UmaPaneData> horses;
  for (int n = 1; n <= 6; ++n) horses.push_back(Horse(n, 2));
  UmaHistPos = 0;
  for (int n = 0; n < 6; ++n) {
    ShowUmaForm(horses[n], n > 0 ? horses[n - 1] : UmaPaneData{}, 1600, "芝", "2023123" + std::to_string(n),
                "日", static_cast<std::uint8_t>(n % 2));
  }
  ASSERT_EQ(UmaHistPos, 5);
  EXPECT_EQ(UmaPanes[1].UmaPaneKettou, horses[5].Kettou);
  EXPECT_EQ(UmaPanes[2].UmaPaneKettou, horses[4].Kettou);
  EXPECT_EQ(UmaPanes[1].UmaPaneSenrekiCount, 2);
  ut::Click(UmaForm->TojiruBtn);
  EXPECT_EQ(UmaPanes[1].UmaPaneKettou, horses[4].Kettou);
  EXPECT_EQ(UmaHiduke, "20231234");
  EXPECT_EQ(UmaMode, 0);
  EXPECT_TRUE(UmaForm->Pane1.ToujitsuBtn.Checked());
  for (int step = 0; step < 3; ++step) ut::Click(UmaForm->TojiruBtn);
  EXPECT_TRUE(UmaForm->Visible);
  EXPECT_EQ(UmaPanes[1].UmaPaneKettou, horses[1].Kettou);
  ut::Click(UmaForm->TojiruBtn);
  EXPECT_FALSE(UmaForm->Visible);
  EXPECT_EQ(UmaHistPos, 0);
}

TEST_F(UmaFormTest, TheOneHorseViewChangesOnlyTheCurrentEntry) {
  const UmaPaneData a = Horse(1, 3), b = Horse(2, 3), c = Horse(3, 3);
  UmaHistPos = 0;
  ShowUmaForm(a, b, 1600, "芝", "20240101", "日", 1);
  ShowUmaForm(c, a, 1600, "芝", "20240101", "日", 1);
  ut::Click(UmaForm->IttouBtn);
  EXPECT_EQ(UmaPanes[2].UmaPaneName, "");
  EXPECT_EQ(UmaForm->Pane2.UBameiLbl.Caption, "　　　　　　　　　");
  ut::Click(UmaForm->TojiruBtn);
  EXPECT_EQ(UmaPanes[2].UmaPaneKettou, b.Kettou);
}

TEST_F(UmaFormTest, AHeldPageButtonRepeatsAndKeepsOtherHandlersOut) {
  const UmaPaneData a = Horse(1, 30);
  UmaHistPos = 0;
  ShowUmaForm(a, UmaPaneData{}, 1600, "芝", "00000000", "", 1);
  ASSERT_EQ(UmaPanes[1].UmaPaneSenrekiCount, 30);
  // While the button is held: a click on the close button, then 400 ms.
  ut::PostClick(UmaForm->TojiruBtn);
  ui::Application->Post([] { ut::AdvanceTime(400); });
  ut::MouseDown(UmaForm->Pane1.UpBtn, 5, 5);
  EXPECT_EQ(UmaPageTop[1], 3);  // the first step and one repeat
  EXPECT_EQ(UmaHistPos, 1);
  EXPECT_TRUE(UmaForm->Visible);
  EXPECT_TRUE(UIReady);
  EXPECT_FALSE(UmaRepeatHeld);
}

TEST_F(UmaFormTest, AClickOnARowOpensItsRaceInTheResultWindow) {
  const UmaPaneData a = Horse(1, 4);
  UmaHistPos = 0;
  SeisekiHistPos = 0;
  ShowUmaForm(a, UmaPaneData{}, 1600, "芝", "00000000", "", 1);
  // No row highlighted: nothing opens.
  UmaMouseX = 500;
  UmaMouseY = 500;
  UmaForm->FormClick();
  EXPECT_EQ(SeisekiHistPos, 0);
  // The bottom row of pane 1 is the newest race.
  ut::MouseMove(UmaForm->SenrekiImg, 500, 7 * kCareerRowHeight + 10);
  ut::Click(UmaForm->SenrekiImg);
  ASSERT_EQ(SeisekiHistPos, 1);
  EXPECT_EQ(SeisekiHistory[1].RaceKey, UmaPanes[1].Senreki[1].SenrekiRaceKey);
  EXPECT_EQ(SeisekiHistory[1].Name1, a.Name);
}

// A run whose day file is damaged: its runner file cut after a whole
// record (the horse's own lost), emptied, or with a stray line after the
// horse's own record, its payout file emptied or a folder in its place
// (the placed run once showed no payout as if none was paid), its race
// file emptied. The run's row once went without a word (the run blamed on
// the service's data: 「1戦ぶん不足」), or showed from the damaged file as
// right. The file is named once for both panes, the run shows no row, and
// no run is said to be missing.
TEST_F(UmaFormTest, ARunOfADamagedDayIsNamedOnceAndShowsNoRow) {
  const UmaPaneData a = Horse(1, 4);
  const std::string um = RecordBuilder("UM", '1').Set(UM::KettoNum, a.Kettou).SetZen(UM::Bamei, a.Name)
                             .Set(UM::BirthDate, "20190401").Set(UM::ChakuSogo, "001001001001000000").Build();
  ASSERT_TRUE(sys::WriteWholeFile(RecordFilePath(JraDataDir, um), um));
  // 15 January 2023 (a third place): another horse's runner record before
  // this horse's.
  const std::string day = "20230115", key = day + "05010101";
  const auto path = [&](const char* type) { return DayFilePath(JraDataDir, type, day, "05"); };
  const std::string ra = RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::Kyori, 1600).Set(RA::TrackCD, 11)
                             .Set(RA::SibaBabaCD, 1).Set(RA::SyussoTosu, 10).Set(RA::TorokuTosu, 2).Build();
  const std::string other = RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, 1)
                                .Set(SE::KettoNum, "2019100009").Build();
  const std::string own = *sys::ReadWholeFile(path("SE")), hr = *sys::ReadWholeFile(path("HR"));
  const std::string broken = "ファイルが壊れています：";
  struct Case {
    const char* name;
    std::function<void()> damage;
    std::vector<std::string> box;  // none when empty
  };
  const Case cases[] = {
      {"whole", [] {}, {}},
      {"runner file cut after its first record", [&] { ASSERT_TRUE(sys::WriteWholeFile(path("SE"), other)); },
       {broken, ShownPath(path("SE")), "東京1Rの出走馬のレコードが2頭のうち1頭分しかありません"}},
      {"runner file emptied", [&] { ASSERT_TRUE(sys::WriteWholeFile(path("SE"), "")); },
       {broken, ShownPath(path("SE")), "レコードが1件もありません"}},
      {"runner file with a stray line after the horse's record",
       [&] { ASSERT_TRUE(sys::WriteWholeFile(path("SE"), own + "\r\n" + other)); },
       {broken, ShownPath(path("SE")), "2件目のレコードが正しくありません"}},
      {"payout file emptied", [&] { ASSERT_TRUE(sys::WriteWholeFile(path("HR"), "")); },
       {broken, ShownPath(path("HR")), "レコードが1件もありません"}},
      {"a folder in place of the payout file",
       [&] {
         ASSERT_TRUE(sys::DeleteFile(path("HR")));
         ASSERT_TRUE(sys::CreateDir(path("HR")));
       },
       {"ファイルが壊れています：", ShownPath(path("HR")), "ファイルの代わりにフォルダがあります"}},
      {"race file emptied", [&] { ASSERT_TRUE(sys::WriteWholeFile(path("RA"), "")); },
       {broken, ShownPath(path("RA")), "レコードが1件もありません"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (sys::DirectoryExists(path("HR"))) {
      ASSERT_TRUE(sys::RemoveDir(path("HR")));
    }
    ClearDayFileCache();
    ASSERT_TRUE(sys::WriteWholeFile(path("RA"), ra));
    ASSERT_TRUE(sys::WriteWholeFile(path("SE"), other + own));
    ASSERT_TRUE(sys::WriteWholeFile(path("HR"), hr));
    c.damage();
    std::vector<std::string> shown;
    ut::ModalScript script;
    if (!c.box.empty()) {
      script.Then("TMessageForm", [&](ui::TForm& box) {
        for (const auto& line : static_cast<ui::TMessageForm&>(box).Lines) shown.push_back(line->Caption);
        box.ModalResult = ui::mrOk;
      });
    }
    UmaHistPos = 0;
    // The horse in both panes: the day is told once.
    ShowUmaForm(a, a, 1600, "芝", "00000000", "", 1);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(shown, c.box);
    const UmaPane& p = UmaPanes[1];
    EXPECT_EQ(p.UmaPaneSenrekiCount, c.box.empty() ? 4 : 3);
    int rowsOfTheDay = 0;
    for (int row = 1; row <= p.UmaPaneSenrekiCount; ++row) rowsOfTheDay += p.Senreki[row].SenrekiRaceKey == key;
    EXPECT_EQ(rowsOfTheDay, c.box.empty() ? 1 : 0);
    EXPECT_EQ(p.UmaPaneFusoku, 0) << "no run is blamed on the service's data";
    EXPECT_TRUE(UIReady);
  }
}

// A run outside the first three shows no payout, so its day's payout file
// is not read for it: a damaged one is named only by a placed run's row,
// and the unplaced run's row stays.
TEST_F(UmaFormTest, ADamagedPayoutFileRefusesOnlyThePlacedRunsOfItsDay) {
  const UmaPaneData a = Horse(1, 4);
  struct Case {
    const char* day;  // the horse's 3rd place (20230115) or 4th (20230122)
    bool named;
  };
  for (const Case c : {Case{"20230115", true}, Case{"20230122", false}}) {
    SCOPED_TRACE(c.day);
    ClearDayFileCache();
    const std::string hr = DayFilePath(JraDataDir, "HR", c.day, "05");
    const std::string kept = *sys::ReadWholeFile(hr);
    ASSERT_TRUE(sys::WriteWholeFile(hr, ""));
    std::vector<std::string> shown;
    ut::ModalScript script;
    if (c.named) {
      script.Then("TMessageForm", [&](ui::TForm& box) {
        for (const auto& line : static_cast<ui::TMessageForm&>(box).Lines) shown.push_back(line->Caption);
        box.ModalResult = ui::mrOk;
      });
    }
    UmaHistPos = 0;
    ShowUmaForm(a, a, 1600, "芝", "00000000", "", 1);
    EXPECT_EQ(script.Pending(), 0u);
    const std::vector<std::string> box = {"ファイルが壊れています：", ShownPath(hr), "レコードが1件もありません"};
    EXPECT_EQ(shown, c.named ? box : std::vector<std::string>());
    EXPECT_EQ(UmaPanes[1].UmaPaneSenrekiCount, c.named ? 3 : 4);
    ASSERT_TRUE(sys::WriteWholeFile(hr, kept));
  }
}

// A race index cut by a few bytes once lost its newest run without a word,
// and the window showed the run before it in its place; one cut after a
// whole entry, or emptied, was read as the whole career and the runs it
// lost were blamed on the service's data (「N戦ぶん不足」). Damage is named
// with the file once, after the panes are loaded, nothing of the index is
// shown and no shortfall is claimed, the file is kept as it is, and on
// request it is built again from the day files and the panes loaded again.
TEST_F(UmaFormTest, ADamagedRaceIndexIsNamedAndBuiltAgainOnRequest) {
  const UmaPaneData a = Horse(1, 4);
  // The horse record counts the four runs.
  const std::string um = RecordBuilder("UM", '1').Set(UM::KettoNum, a.Kettou).SetZen(UM::Bamei, a.Name)
                             .Set(UM::BirthDate, "20190401").Set(UM::ChakuSogo, "001001001001000000").Build();
  ASSERT_TRUE(sys::WriteWholeFile(RecordFilePath(JraDataDir, um), um));
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, a.Kettou);
  const std::string sound = *sys::ReadWholeFile(path);
  const std::string newest = sound.substr(3 * kRaceIndexEntrySize, kRaceIndexKeySize);
  const auto write = [&](const std::string& bytes) { return [&path, bytes] { ASSERT_TRUE(sys::WriteWholeFile(path, bytes)); }; };
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* told;
    // The index as the store wrote it (the fixture's, or the rebuild's),
    // settled in the store's catalogue; otherwise a store from before it.
    bool catalogued = false;
  };
  const Case cases[] = {
      {"cut by 7 bytes", write(sound.substr(0, sound.size() - 7)), "（4件目: 途中で切れています）"},
      {"an entry of zeros", write(sound.substr(0, 18) + std::string(18, '0') + sound.substr(18)),
       "（2件目: レースの記録ではありません）"},
      {"emptied", write(""), "（1件目: 途中で切れています）"},
      {"cut after its third entry", write(sound.substr(0, 3 * kRaceIndexEntrySize)),
       "（4件目: 出走データにあるレースが抜けています）"},
      {"cut after its first entry", write(sound.substr(0, kRaceIndexEntrySize)),
       "（2件目: 出走データにあるレースが抜けています）"},
      {"a folder in its place", [&] { ASSERT_TRUE(sys::CreateDir(path)); }, "（ファイルの代わりにフォルダがあります）"},
      {"an entry of zeros after the store wrote it",
       write(sound.substr(0, 18) + std::string(18, '0') + sound.substr(18)), "（取り込んだときより長くなっています）",
       true},
      {"an entry's number changed after the store wrote it",
       write(sound.substr(0, 16) + (sound.substr(16, 2) == "01" ? "02" : "01") + sound.substr(18)),
       "（中身が取り込んだときと違います）", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* answer : {"IieBtn", "HaiBtn"}) {
      SCOPED_TRACE(answer);
      std::filesystem::remove_all(sys::ToNativePath(path + ".damaged"));
      if (!c.catalogued) test::ForgetTheCatalogue();
      std::filesystem::remove_all(sys::ToNativePath(path));
      c.damage();
      const sys::IoResult<std::string> damaged = sys::ReadWholeFile(path);  // fails for a folder
      std::vector<std::string> asked;
      std::int32_t rowsWhenAsked = -1;
      ut::ModalScript script;
      script.Then("TKakuninForm", [&](ui::TForm& form) {
        asked = ShownLines();
        rowsWhenAsked = UmaPanes[1].UmaPaneSenrekiCount;
        ut::Click(*form.Find<ui::TButton>(answer));
      });
      UmaHistPos = 0;
      ShowUmaForm(a, UmaPaneData{}, 1600, "芝", "00000000", "", 1);
      EXPECT_EQ(script.Pending(), 0u);
      ASSERT_GE(asked.size(), 3u);
      EXPECT_EQ(asked[0], "成績のインデックスファイルが壊れています。");
      EXPECT_EQ(asked[1], "JraData/2019/UMSE/UMSE2019100001.dat");
      EXPECT_EQ(asked[2], c.told);
      EXPECT_EQ(rowsWhenAsked, 0) << "asked once the panes are loaded, with no run of the index shown";
      if (std::string(answer) == "IieBtn") {
        EXPECT_EQ(UmaPanes[1].UmaPaneSenrekiCount, 0) << "no older run in the newest one's place";
        EXPECT_EQ(UmaPanes[1].UmaPaneFusoku, 0) << "no run is blamed on the service's data";
        if (damaged) EXPECT_EQ(sys::ReadWholeFile(path), *damaged) << "the damaged file is kept as it is";
        else EXPECT_TRUE(sys::DirectoryExists(path));
      } else {
        ASSERT_EQ(UmaPanes[1].UmaPaneSenrekiCount, 4);
        EXPECT_EQ(UmaPanes[1].Senreki[1].SenrekiRaceKey, newest);
        EXPECT_EQ(UmaPanes[1].UmaPaneFusoku, 0);
        EXPECT_EQ(sys::ReadWholeFile(path), sound);
        if (damaged) EXPECT_EQ(sys::ReadWholeFile(path + ".damaged"), *damaged);
        else EXPECT_TRUE(sys::DirectoryExists(path + ".damaged"));
      }
      EXPECT_TRUE(UIReady);
    }
  }
}

}  // namespace
}  // namespace tavrin
