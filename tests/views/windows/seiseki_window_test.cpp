// The race-result window on a small store: what a load leaves behind, the
// push of race-day changes into the open card, the history walked back by
// the close button, and the handlers' guards.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/line_faults.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/race_key.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "racecard/race_card_state.h"
#include "racecard_view/race_card_header.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/record_writer.h"
#include "store/store_layout.h"
#include "store/windows/entry.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "ui/text_layout.h"
#include "tests/app/program_fixture.h"
#include "tests/core/open_faults.h"
#include "views/windows/seiseki_events.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_loader.h"
#include "views/seiseki_state.h"
#include "views/window_histories.h"
#include "views/windows/seiseki_modes.h"
#include "views/windows/seiseki_open.h"

namespace tavrin {
namespace {

constexpr const char* kDate = "20261213";
constexpr const char* kKey = "2026121305050811";
constexpr const char* kMissingKey = "2026121305050812";

struct Runner {
  int umaban;
  const char* jockey;
  int position;
  const char* margin = "   ";  // margin code
};

class SeisekiWindowTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    UIReady = true;
  }

  static std::string PathOf(const char* type) { return DayFilePath(JraDataDir, type, kDate, "05"); }
  static void Write(const char* type, const std::string& bytes) {
    const std::string path = PathOf(type);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.find_last_of('/'))));
    ASSERT_TRUE(ForgetStoreFile(path));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
  // Race kKey of kind kubun announcing `registered` runners, with runner
  // records, and a payout record when its result is final.
  static void WriteRace(char kubun, int registered, const std::vector<Runner>& runners, int going = 0) {
    RecordBuilder ra("RA", kubun);
    ra.Set(RA::RaceKey, kKey).Set(RA::Kyori, 1600).Set(RA::TrackCD, "11").Set(RA::TorokuTosu, registered);
    ra.SetZen(RA::Hondai, "テスト特別");
    if (going > 0) ra.Set(RA::SibaBabaCD, going);
    Write("RA", ra.Build());
    std::string se;
    for (const Runner& r : runners) {
      RecordBuilder b("SE", kubun);
      b.Set(SE::RaceKey, kKey).Set(SE::Umaban, r.umaban).Set(SE::KettoNum, "20220000" + std::to_string(10 + r.umaban));
      b.SetZen(SE::Bamei, "テストホース" + std::to_string(r.umaban));
      b.Set(SE::KisyuCode, r.jockey).SetZen(SE::KisyuRyakusyo, "騎手").Set(SE::KakuteiJyuni, r.position);
      b.Set(SE::ChakusaCD, r.margin);
      se += b.Build();
    }
    Write("SE", se);
    if (kubun == '7') Write("HR", RecordBuilder("HR", '2').Set(HR::RaceKey, kKey).Build());
  }
  static void Show(const std::string& key) {
    SeisekiHistPos = 0;
    ShowSeisekiForm(key, "", "", 0, 0);
  }
  static const std::string& Cell(int col, int row) { return SeisekiForm->SeiGrid.Cells(col, row); }
};

TEST_F(SeisekiWindowTest, ARaceAnnouncingMoreRunnersThanTheTablesHoldIsNamedNotShown) {
  // 30 announced: no runner may carry a number above 28, so its records
  // can never be whole; the file is named and nothing of the race shown.
  std::vector<Runner> runners = {{1, "01111", 1}, {2, "02222", 2}};
  for (int umaban = 3; umaban <= 28; ++umaban) runners.push_back({umaban, "03333", 0});
  WriteRace('7', 30, runners);
  std::vector<std::string> told;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& form) {
    for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
      told.push_back(label->Caption);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  Show(kKey);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(told, (std::vector<std::string>{"ファイルが壊れています：", ShownPath(PathOf("SE")),
                                            "東京11Rの出走馬のレコードが30頭のうち28頭分しかありません"}));
  EXPECT_EQ(SeiTousuu, 0);
}

// The margin column shows each margin whole, a fraction after lengths in
// the half-width form of the racing papers.
TEST_F(SeisekiWindowTest, TheMarginColumnShowsEveryMarginWhole) {
  const struct {
    const char* code;
    const char* shown;
  } margins[] = {{"114", " 1 1/4"}, {"112", " 1 1/2"}, {"212", " 2 1/2"}, {"334", " 3 3/4"},
                 {" 34", "　3/4"},   {"T  ", " 大差"},   {"9  ", "  ９"},   {"D  ", " 同着"}};
  std::vector<Runner> runners = {{1, "01111", 1}};
  for (int k = 0; k < static_cast<int>(std::size(margins)); ++k) runners.push_back({k + 2, "02222", k + 2, margins[k].code});
  WriteRace('7', static_cast<int>(runners.size()), runners);
  Show(kKey);
  const ui::TStringGrid& grid = SeisekiForm->SeiGrid;
  for (int k = 0; k < static_cast<int>(std::size(margins)); ++k) {
    SCOPED_TRACE(margins[k].code);
    const std::string& cell = Cell(5, k + 2);
    EXPECT_EQ(cell, margins[k].shown);
    // The grid draws a cell's text 2 pixels in and cuts it at the cell's edge.
    EXPECT_LE(2 + ui::MeasureText(grid.Font, cell).width, grid.ColWidths(5));
  }
}

// Every runner has its row in finishing order, the last finisher on the
// last row, and the row after it blank.
TEST_F(SeisekiWindowTest, EveryFinisherHasARowInOrderDownToTheLast) {
  WriteRace('7', 3, {{1, "01111", 3}, {2, "02222", 1}, {3, "03333", 2}});
  Show(kKey);
  ASSERT_EQ(SeiTousuu, 3);
  const char* places[] = {"１着", "２着", "３着"};
  const int horses[] = {2, 3, 1};
  for (int row = 1; row <= 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Cell(0, row), places[row - 1]);
    EXPECT_NE(Cell(2, row).find("テストホース" + std::to_string(horses[row - 1])), std::string::npos) << Cell(2, row);
  }
  EXPECT_EQ(Cell(0, 4), " ");
  EXPECT_EQ(Cell(2, 4), " ");
}

// What the user sees of race kKey, whose result is final, when one of its
// race-day files is missing, cut short, empty, holds something other than
// whole records or fewer runners than the race registers, cannot be read,
// or is a folder. A missing runner file is no damage (the runners are not
// published yet); a payout file missing or without the race is, as the
// race's result is final (they once showed 「(配当不明)」 under the result as
// if the race had paid nothing known). A damaged file is named in the box,
// and nothing of the race shown before stays in the window (an empty or
// unreadable runner file once showed rows of 不明, one cut after a whole
// record the runners before the cut as the race's field).
TEST_F(SeisekiWindowTest, DamagedRaceDayFilesAreNamedAndLeaveNothingShown) {
  using Damage = std::function<std::optional<std::string>(std::string)>;  // nullopt: no file
  struct Case {
    const char* name;
    const char* type;  // the file of kKey's day that is damaged
    Damage damage;
    bool unreadable;
    std::vector<std::string> box;  // the error box's lines; none when empty
    const char* firstRow;          // what the first grid row then shows in its first column
    const char* payout;            // the payout pane's first payout line; nullptr for an empty pane
    bool folder = false;           // a folder takes the file's place (damage unused)
  };
  const Damage cut = [](std::string b) { return b.substr(0, b.size() - 100); };
  const Damage stray = [](std::string b) { return b.insert(SE::kLength, "\r\n"); };
  const Damage retyped = [](std::string b) { return b.replace(0, 2, "XX"); };
  const Damage otherRace = [](std::string b) { return b.replace(HR::RaceNum.pos - 1, 2, "12"); };
  const Damage same = [](std::string b) { return b; };
  const Damage firstOnly = [](std::string b) { return b.substr(0, SE::kLength); };
  const Damage otherRunners = [](std::string b) {
    for (std::size_t at = 0; at < b.size(); at += SE::kLength) b.replace(at + SE::RaceNum.pos - 1, 2, "12");
    return b;
  };
  const Damage gone = [](std::string) { return std::nullopt; };
  const Damage emptied = [](std::string) { return std::string(); };
  const std::string denied = "アクセスする権限がありません";
  const std::string unreadable = "ファイルを読み込めません：", broken = "ファイルが壊れています：";
  const std::string noRecord = "レコードが1件もありません", folder = "ファイルの代わりにフォルダがあります";
  const Case cases[] = {
      {"no runner file", "SE", gone, false, {}, "不明", " 単勝 (２番)320円   複勝 発売なし"},
      {"no payout file", "HR", gone, false,
       {broken, ShownPath(PathOf("HR")), "ファイルがありません（成績が確定したレースがあります）"}, "", nullptr},
      {"payout file without the race", "HR", otherRace, false,
       {broken, ShownPath(PathOf("HR")), "東京11Rの払戻のレコードがありません（成績は確定しています）"}, "", nullptr},
      {"race file cut inside its record", "RA", cut, false, {broken, ShownPath(PathOf("RA")), "1件目のレコードが途中で切れています"}, "", nullptr},
      {"runner file cut inside its last record", "SE", cut, false, {broken, ShownPath(PathOf("SE")), "2件目のレコードが途中で切れています"}, "", nullptr},
      {"payout file cut inside its record", "HR", cut, false, {broken, ShownPath(PathOf("HR")), "1件目のレコードが途中で切れています"}, "", nullptr},
      {"runner file with a stray line", "SE", stray, false,
       {broken, ShownPath(PathOf("SE")), "2件目のレコードが正しくありません"}, "", nullptr},
      {"runner file cut after its first record", "SE", firstOnly, false,
       {broken, ShownPath(PathOf("SE")), "東京11Rの出走馬のレコードが2頭のうち1頭分しかありません"}, "", nullptr},
      {"runner file without the race", "SE", otherRunners, false,
       {broken, ShownPath(PathOf("RA")), "東京12Rのレースのレコードがありません（出走馬のレコードはあります）",
        broken, ShownPath(PathOf("SE")), "東京11Rの出走馬のレコードが2頭のうち0頭分しかありません"},
       "", nullptr},
      {"race file of other records", "RA", retyped, false,
       {broken, ShownPath(PathOf("RA")), "1件目のレコードが正しくありません"}, "", nullptr},
      {"payout file of other records", "HR", retyped, false,
       {broken, ShownPath(PathOf("HR")), "1件目のレコードが正しくありません"}, "", nullptr},
      {"race file that cannot be read", "RA", same, true, {unreadable, ShownPath(PathOf("RA")), denied}, "", nullptr},
      {"runner file that cannot be read", "SE", same, true, {unreadable, ShownPath(PathOf("SE")), denied}, "", nullptr},
      {"payout file that cannot be read", "HR", same, true, {unreadable, ShownPath(PathOf("HR")), denied}, "", nullptr},
      {"empty runner file", "SE", emptied, false, {broken, ShownPath(PathOf("SE")), noRecord}, "", nullptr},
      {"empty race file", "RA", emptied, false, {broken, ShownPath(PathOf("RA")), noRecord}, "", nullptr},
      {"empty payout file", "HR", emptied, false, {broken, ShownPath(PathOf("HR")), noRecord}, "", nullptr},
      {"a folder in place of the runner file", "SE", gone, false, {broken, ShownPath(PathOf("SE")), folder}, "", nullptr,
       true},
      {"a folder in place of the race file", "RA", gone, false, {broken, ShownPath(PathOf("RA")), folder}, "", nullptr, true},
      {"a folder in place of the payout file", "HR", gone, false, {broken, ShownPath(PathOf("HR")), folder}, "", nullptr,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRace('7', 2, {{1, "01111", 2}, {2, "02222", 1}});
    Write("HR", RecordBuilder("HR", '2')
                    .Set(HR::RaceKey, kKey)
                    .Set(HR::PayTansyoUmaban.At(1), 2)
                    .Set(HR::PayTansyoPay.At(1), 320)
                    .Build());
    Show(kKey);
    ASSERT_NE(Cell(2, 1).find("テストホース2"), std::string::npos);
    const std::string path = PathOf(c.type);
    const std::optional<std::string> damaged = c.damage(*sys::ReadWholeFile(path));
    if (damaged) {
      ASSERT_TRUE(sys::WriteWholeFile(path, *damaged));
    } else {
      ASSERT_TRUE(sys::DeleteFile(path));
    }
    if (c.folder) {
      ASSERT_TRUE(sys::CreateDir(path));
    }
    std::vector<std::string> shown;
    ut::ModalScript script;
    if (!c.box.empty()) {
      script.Then("TMessageForm", [&](ui::TForm& form) {
        for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
          shown.push_back(label->Caption);
        ut::Click(*form.Find<ui::TButton>("OKBtn"));
      });
    }
    {
      std::optional<test::OpenFault> fault;
      if (c.unreadable) fault.emplace(test::ReadingFrom(path), EACCES);
      ShowSeisekiForm(kKey, "", "", 0, 0);
    }
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(shown, c.box);
    EXPECT_EQ(Cell(0, 1), c.firstRow);
    if (c.payout) {
      ASSERT_GE(SeisekiForm->HaitouMemo.Lines.Count(), 4);
      EXPECT_EQ(SeisekiForm->HaitouMemo.Lines[3], c.payout);
    } else {
      EXPECT_EQ(SeisekiForm->HaitouMemo.Lines.Count(), 0);
      EXPECT_EQ(SeisekiForm->RaceLbl.Caption, "");
      EXPECT_EQ(SeiTousuu, 0);
    }
    // Runners only from the race's own runner file.
    const bool runners = std::string(c.firstRow) == "１着";
    EXPECT_EQ(Cell(2, 1).find("テストホース2") != std::string::npos, runners);
    EXPECT_EQ(Cell(2, 2).find("テストホース1") != std::string::npos, runners);
    EXPECT_EQ(ui::Screen->Cursor(), ui::crDefault);
    if (c.folder) {
      ASSERT_TRUE(sys::RemoveDir(path));
    }
  }
}

// A day whose runner file lost one runner record of 阪神1R: 中山11R, whose
// records are whole, opens as before without a word (the whole day once
// stayed closed behind the box); 阪神1R names the file and shows nothing.
TEST_F(SeisekiWindowTest, AWholeRaceOfADayWithADamagedRaceShowsAsBefore) {
  const std::string nakayama = "2026121306050811", hanshin = "2026121309050801";
  std::string ra, se, hr;
  for (const std::string& key : {nakayama, hanshin}) {
    ra += RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::Kyori, 1600).Set(RA::TrackCD, "11")
              .Set(RA::TorokuTosu, 2).Build();
    for (int umaban = 1; umaban <= 2; ++umaban) {
      se += RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, umaban)
                .Set(SE::KettoNum, "20220000" + std::to_string(10 + umaban))
                .SetZen(SE::Bamei, "テストホース" + std::to_string(umaban)).Set(SE::KakuteiJyuni, umaban).Build();
    }
    hr += RecordBuilder("HR", '2').Set(HR::RaceKey, key).Set(HR::PayTansyoUmaban.At(1), 1)
              .Set(HR::PayTansyoPay.At(1), 250).Build();
  }
  Write("RA", ra);
  Write("SE", se.substr(0, se.size() - SE::kLength));  // 阪神1R's second runner lost
  Write("HR", hr);
  struct Case {
    const char* name;
    std::string key;
    std::vector<std::string> box;  // none when empty
    int runners;
  };
  const Case cases[] = {
      {"中山11R", nakayama, {}, 2},
      {"阪神1R", hanshin, {"ファイルが壊れています：", ShownPath(PathOf("SE")), "阪神1Rの出走馬のレコードが2頭のうち1頭分しかありません"}, 0},
      {"中山11R again", nakayama, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> shown;
    ut::ModalScript script;
    if (!c.box.empty()) {
      script.Then("TMessageForm", [&](ui::TForm& form) {
        for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
          shown.push_back(label->Caption);
        ut::Click(*form.Find<ui::TButton>("OKBtn"));
      });
    }
    Show(c.key);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(shown, c.box);
    EXPECT_EQ(SeiTousuu, c.runners);
    EXPECT_EQ(Cell(0, 1), c.runners ? "１着" : "");
    EXPECT_EQ(Cell(2, 1).find("テストホース1") != std::string::npos, c.runners > 0);
    if (c.runners) {
      ASSERT_GE(SeisekiForm->HaitouMemo.Lines.Count(), 4);
      EXPECT_NE(SeisekiForm->HaitouMemo.Lines[3].find("250円"), std::string::npos) << SeisekiForm->HaitouMemo.Lines[3];
    } else {
      EXPECT_EQ(SeisekiForm->HaitouMemo.Lines.Count(), 0);
    }
  }
}

// The steps through the day read its race file: one cut after a whole race,
// emptied or a folder in its place once stepped past the races it lost, or
// found none, without a word. The step names the file once (the race it
// lands on, when the damage touches that race, tells it itself) and lands
// on the next race the file holds.
TEST_F(SeisekiWindowTest, AStepThroughADamagedRaceFileNamesItOnce) {
  // 東京 and 中山, races 1 to 3 each, one runner each.
  std::vector<std::string> ra, se, hr;
  for (const char* venue : {"05", "06"}) {
    for (int n = 1; n <= 3; ++n) {
      const std::string key = std::string(kDate) + venue + "0508" + "0" + std::to_string(n);
      ra.push_back(RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::TorokuTosu, 1).Build());
      se.push_back(RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, 1).Set(SE::KettoNum, "2022000011")
                       .SetZen(SE::Bamei, "テストホース").Set(SE::KakuteiJyuni, 1).Build());
      hr.push_back(RecordBuilder("HR", '2').Set(HR::RaceKey, key).Build());
    }
  }
  const auto join = [](const std::vector<std::string>& recs, std::size_t from, std::size_t to) {
    std::string bytes;
    for (std::size_t k = from; k < to && k < recs.size(); ++k) bytes += recs[k];
    return bytes;
  };
  const std::string race2 = std::string(kDate) + "0505080" + "2";
  const std::string broken = "ファイルが壊れています：", unreadable = "ファイルを読み込めません：";
  struct Case {
    const char* name;
    std::function<void()> damage;
    void (*step)();
    std::vector<std::string> box;  // none when empty
    std::string shown;             // the race shown after the step
    int runners;
  };
  const Case cases[] = {
      {"race file whole: 東京3R", [] {}, SeisekiRaceDownBtnClick, {}, std::string(kDate) + "0505080" + "3", 1},
      {"race file cut after 東京2R",
       [&] { Write("RA", join(ra, 0, 2)); },
       SeisekiRaceDownBtnClick,
       {broken, ShownPath(PathOf("RA")), "東京3Rのレースのレコードがありません（出走馬のレコードはあります）（ほかに3レース）"},
       std::string(kDate) + "0505080" + "1", 1},
      {"race file cut after 東京2R, its 1R without its runner: the race's load tells both",
       [&] {
         Write("RA", join(ra, 0, 2));
         Write("SE", join(se, 1, 6));
       },
       SeisekiRaceDownBtnClick,
       {broken, ShownPath(PathOf("RA")), "東京3Rのレースのレコードがありません（出走馬のレコードはあります）（ほかに3レース）",
        broken, ShownPath(PathOf("SE")), "東京1Rの出走馬のレコードが1頭のうち0頭分しかありません"},
       std::string(kDate) + "0505080" + "1", 0},
      {"race file cut after 東京2R: the venue step", [&] { Write("RA", join(ra, 0, 2)); }, SeisekiJouDownBtnClick,
       {broken, ShownPath(PathOf("RA")), "東京3Rのレースのレコードがありません（出走馬のレコードはあります）（ほかに3レース）"},
       race2, 1},
      {"race file emptied", [&] { Write("RA", ""); }, SeisekiRaceDownBtnClick,
       {broken, ShownPath(PathOf("RA")), "レコードが1件もありません"}, race2, 1},
      {"race file emptied: the venue step", [&] { Write("RA", ""); }, SeisekiJouDownBtnClick,
       {broken, ShownPath(PathOf("RA")), "レコードが1件もありません"}, race2, 1},
      {"a folder in place of the race file",
       [&] {
         ASSERT_TRUE(sys::DeleteFile(PathOf("RA")));
         ASSERT_TRUE(sys::CreateDir(PathOf("RA")));
       },
       SeisekiRaceDownBtnClick, {"ファイルが壊れています：", ShownPath(PathOf("RA")), "ファイルの代わりにフォルダがあります"}, race2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (sys::DirectoryExists(PathOf("RA"))) {
      ASSERT_TRUE(sys::RemoveDir(PathOf("RA")));
    }
    Write("RA", join(ra, 0, 6));
    Write("SE", join(se, 0, 6));
    Write("HR", join(hr, 0, 6));
    Show(race2);
    ASSERT_EQ(SeiTousuu, 1);
    c.damage();
    std::vector<std::string> shown;
    ut::ModalScript script;
    if (!c.box.empty()) {
      script.Then("TMessageForm", [&](ui::TForm& form) {
        for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
          shown.push_back(label->Caption);
        ut::Click(*form.Find<ui::TButton>("OKBtn"));
      });
    }
    c.step();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(shown, c.box);
    EXPECT_EQ(SeisekiHistory[SeisekiHistPos].RaceKey, c.shown);
    EXPECT_EQ(SeiTousuu, c.runners);
    EXPECT_TRUE(UIReady);
  }
}

TEST_F(SeisekiWindowTest, AMissingRaceLeavesNoRunnerOfTheRaceBefore) {
  WriteRace('7', 2, {{1, "01111", 2}, {2, "02222", 1}});
  Show(kKey);
  ASSERT_EQ(SeiTousuu, 2);
  ASSERT_EQ(SeiRowUma[1], 2);
  ASSERT_NE(Cell(2, 1).find("テストホース2"), std::string::npos);
  ShowSeisekiForm(kMissingKey, "", "", 0, 0);
  EXPECT_EQ(SeisekiHistory[SeisekiHistPos].RaceKey, kMissingKey);
  EXPECT_EQ(SeiRaceNum, "12");
  EXPECT_EQ(SeiTousuu, 0);
  EXPECT_EQ(SeiRowUma[1], 0);
  EXPECT_EQ(Cell(2, 1), "");
  EXPECT_EQ(SeisekiForm->RaceLbl.Caption, "");
  // A click on the first row selects no runner of the race before.
  SeisekiForm->SeiGrid.SetRow(1);
  EXPECT_EQ(SeiSelUma, 99);
}

// After a completed set-up the damaged runner file is offered to be
// fetched again. An update that reports done but leaves the file damaged
// (it brings the same cut file): the question once, then the box that the
// file is still damaged; the window loads the race twice and no more.
TEST_F(SeisekiWindowTest, AFetchThatLeavesTheFileDamagedIsAskedOnceAndSaidSo) {
  WriteRace('7', 2, {{1, "01111", 2}, {2, "02222", 1}});
  const std::string path = PathOf("SE");
  const std::string cut = sys::ReadWholeFile(path)->substr(0, SE::kLength);
  ASSERT_TRUE(sys::WriteWholeFile(path, cut));
  JVSetupLevel = 4;
  int updates = 0;
  const auto update = StoreWindowsEntry.UpdateJVData;
  StoreWindowsEntry.UpdateJVData = [&](std::uint8_t) {
    ++updates;
    Write("SE", cut);
    return true;
  };
  std::vector<std::string> asked, still;
  ut::ModalScript script;
  script.Then("TKakuninForm", [&](ui::TForm& form) {
    asked = ShownLines();
    ut::Click(*form.Find<ui::TButton>("HaiBtn"));
  });
  script.Then("TMessageForm", [&](ui::TForm& form) {
    for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
      still.push_back(label->Caption);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  Show(kKey);
  StoreWindowsEntry.UpdateJVData = update;
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(updates, 1);
  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked[1], ShownPath(path));
  EXPECT_EQ(still, (std::vector<std::string>{"取り込み直しましたが、次のファイルはまだ壊れています。", "ファイルが壊れています：",
                                             ShownPath(path), "東京11Rの出走馬のレコードが2頭のうち1頭分しかありません"}));
  EXPECT_EQ(SeiTousuu, 0);
}

class CardPushTest : public SeisekiWindowTest {
 protected:
  void SetUp() override {
    SeisekiWindowTest::SetUp();
    CardOpen = true;
    MokuyouCard = false;
    OpenRaceKey = kKey;
    for (int i = 1; i <= 3; ++i) {
      KishuCodeArr[i] = "0" + std::string(4, static_cast<char>('0' + i));
      KishuNameArr[i] = "前騎手";
      HenkouArr[i] = 0;
      IjouArr[i] = 0;
    }
  }
};

// A runner file without a runner's record is damaged: it is named, and no
// jockey of it reaches the card.
TEST_F(CardPushTest, RunnersWithoutRecordPushNoJockeyChange) {
  // Runners 1 and 3 as on the card; runner 2 has no record.
  WriteRace('7', 3, {{1, "01111", 1}, {3, "03333", 2}});
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& form) {
    for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i) shown.push_back(label->Caption);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  Show(kKey);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(shown, (std::vector<std::string>{"ファイルが壊れています：", ShownPath(PathOf("SE")),
                                             "東京11Rの出走馬のレコードが3頭のうち2頭分しかありません"}));
  EXPECT_EQ(SeiKishuCodeArr[2], "00000");
  EXPECT_EQ(KishuCodeArr[2], "02222");
  EXPECT_EQ(KishuNameArr[2], "前騎手");
  EXPECT_EQ(HenkouArr[2], 0);
}

// A going that came with the result (the going of the race day changed
// after the card was made) reaches the open card and its going box; the
// card's own going stays when the result has none.
TEST_F(CardPushTest, TheGoingOfTheResultReachesTheOpenCard) {
  const struct {
    const char* name;
    int resultGoing;
    const char* cardGoing;
    int box;
  } cases[] = {{"heavier", 4, "不良", 3}, {"lighter", 2, "稍重", 1}, {"none in the result", 0, "重", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RaceBaba = "重";
    MainForm->CardHeader->BabaBox.SetItemIndex(2);
    WriteRace('7', 3, {{1, "01111", 1}, {2, "02222", 2}, {3, "03333", 3}}, c.resultGoing);
    Show(kKey);
    EXPECT_EQ(RaceBaba, c.cardGoing);
    EXPECT_EQ(MainForm->CardHeader->BabaBox.ItemIndex(), c.box);
  }
}

TEST_F(CardPushTest, ARaceWithoutDrawnNumbersPushesNothing) {
  // Entries only, no horse numbers: the runner index is no row of the card.
  WriteRace('1', 3, {{0, "04444", 0}, {0, "05555", 0}, {0, "06666", 0}});
  Show(kKey);
  ASSERT_TRUE(SeiNoUmaban);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(KishuCodeArr[i], "0" + std::string(4, static_cast<char>('0' + i))) << i;
    EXPECT_EQ(HenkouArr[i], 0) << i;
  }
  EXPECT_EQ(Cell(1, 1), "　");
}

TEST_F(SeisekiWindowTest, CloseWalksBackThroughTheHistory) {
  const std::vector<std::string> keys = {"2026121305050801", "2026121305050802", "2026121305050803",
                                         "2026121305050804", "2026121305050805", "2026121305050806"};
  SeisekiHistPos = 0;
  for (const std::string& key : keys) ShowSeisekiForm(key, "", "", 0, 0);
  ASSERT_EQ(SeisekiHistPos, 5);
  EXPECT_EQ(SeisekiHistory[1].RaceKey, keys[1]);
  for (int press = 1; press <= 4; ++press) {
    ut::Click(SeisekiForm->TojiruBtn);
    EXPECT_TRUE(SeisekiForm->Visible) << press;
    EXPECT_EQ(SeisekiHistPos, 5 - press);
    EXPECT_EQ(SeiRaceNum, RaceKey(keys[5 - press]).RaceNum());
  }
  ut::Click(SeisekiForm->TojiruBtn);
  EXPECT_FALSE(SeisekiForm->Visible);
  EXPECT_EQ(SeisekiHistPos, 0);
}

TEST_F(SeisekiWindowTest, HandlersPutBackTheirGuardsOnEveryWayOut) {
  WriteRace('3', 2, {{1, "01111", 0}, {2, "02222", 0}});
  Show(kKey);
  struct Case {
    const char* name;
    void (*act)();
  };
  const Case cases[] = {
      {"flash update of a race gone from the store",
       [] {
         // The race file gone beside the race's runner records is damage.
         ASSERT_TRUE(sys::DeleteFile(DayFilePath(JraDataDir, "RA", kDate, "05")));
         SeiDataKubun = "3";
         ut::ModalScript script;
         script.Press("TMessageForm", "OKBtn");
         KoushinBtnClick();
         EXPECT_EQ(script.Pending(), 0u);
       }},
      {"race step without races",
       [] {
         ut::ModalScript script;
         script.Press("TMessageForm", "OKBtn");
         SeisekiRaceUpBtnClick();
         EXPECT_EQ(script.Pending(), 0u);
       }},
      {"venue step without races",
       [] {
         ut::ModalScript script;
         script.Press("TMessageForm", "OKBtn");
         SeisekiJouDownBtnClick();
         EXPECT_EQ(script.Pending(), 0u);
       }},
      {"key T", [] { ui::Word k = 'T'; SeisekiFormKeyDown(k, 0); }},
      {"key K", [] { ui::Word k = 'K'; SeisekiFormKeyDown(k, 0); }},
      {"key F12",
       [] {
         ut::ModalScript script;
         script.Press("TMessageForm", "OKBtn");
         ui::Word k = ui::VK_F12;
         SeisekiFormKeyDown(k, 0);
         EXPECT_EQ(script.Pending(), 0u);
       }},
      {"ticket pane", [] { KaimeBtnMouseDown(); }},
      {"payout pane", [] { HaitouBtnMouseDown(); }},
  };
  for (const Case& c : cases) {
    UIReady = true;
    c.act();
    EXPECT_TRUE(UIReady) << c.name;
    EXPECT_EQ(ui::Screen->Cursor(), ui::crDefault) << c.name;
    EXPECT_EQ(WaitDepth, 0) << c.name;
  }
}

}  // namespace
}  // namespace tavrin
