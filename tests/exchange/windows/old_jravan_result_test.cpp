// The result list of an export run, and a run of "今週のデータを生成" from
// the window itself: the busy window, the keep-awake, the archives and the
// result list at its end.
#include "exchange/windows/oj_kekka_form.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/archiver.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "exchange/windows/old_jravan_form.h"
#include "exchange/old_jravan_run.h"
#include "racecard/race_day_lines.h"
#include "store/race_day_paths.h"
#include "sys/fs.h"
#include "sys/lha.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/core/open_faults.h"
#include "tests/exchange/old_jravan_day_world.h"
#include "tests/store/damaged_files.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

using namespace test;
namespace ut = ui::testing;

// Runs the result list and the export window through their real modal entry points, with a
// ModalScript standing in for the user. Each test queues one handler per window in the order the
// windows must appear, then calls the blocking Show function, and a Pending() of zero shows that
// every queued window came up. What a run leaves behind is held in globals, such as the result
// lines, the shortage flag and the date and kind marker, so the fixtures set them before a run and
// put them back afterwards. The second fixture builds on the first and adds a small store, an
// output folder and the archive settings a whole run needs.
class OldJravanResultTest : public CoreTest {
 protected:
  void TearDown() override {
    OldJravanResultLines.clear();
    OldJravanShortage = false;
    CoreTest::TearDown();
  }
};

// The name labels the trace, lines and shortage are the input, and the rest is expected output.
// The shown lines are kept apart from the input because an empty list still displays one
// placeholder line.
struct ResultCase {
  const char* name;
  std::vector<std::string> lines;
  bool shortage;
  std::vector<std::string> shown;
  std::string bottom;
  std::string explanationFirst;
  std::string explanationSecond;
  // Compared with MsgCount, so the length of the whole explanation is checked although only its
  // first two lines are compared word for word.
  std::int32_t explanationLines;
};

TEST_F(OldJravanResultTest, TheBottomLineAndItsExplanationFollowTheListTheUnwrittenAndTheShortage) {
  // Must be set before the table below, whose expected paths are built from it while the array is
  // initialised.
  OJHozonDir = dir_.Path("out");
  const std::string fullSetUp = "JRA-VAN DataLab.を「フルセットアップ」することで";
  const std::string unwritten = "du240616.lzh(出馬表＋競走馬)…書き込めませんでした";
  // The table fixes a precedence: unwritten files outrank a shortage. In the last case the
  // shortage flag is true and dw240615.lzh stands first, yet the bottom line counts ３件 and names
  // du240616.lzh, the first line that was not written. With a single unwritten file the name
  // stands without など.
  const ResultCase cases[] = {
      {"an empty list", {}, false, {"(生成するデータはウィンドウ右側でチェックできます)"}, kOJKekkaNone,
       "データ不足のレースがあった場合ここでお知らせします。", fullSetUp, 5},
      {"one card lacking data", {"du240616.lzh(出馬表＋競走馬)…データ5戦不足", "s1240616.lzh(成績　　　　　)…OK!"}, true,
       {"du240616.lzh(出馬表＋競走馬)…データ5戦不足", "s1240616.lzh(成績　　　　　)…OK!"}, kOJKekkaShort,
       "データ不足のレースがありました。", "大きな問題にはなりませんが、そのレースにつきましては", 10},
      {"lines and no shortage", {"s1240616.lzh(成績　　　　　)…OK!"}, false, {"s1240616.lzh(成績　　　　　)…OK!"},
       kOJKekkaDone, "データ不足のレースがあった場合ここでお知らせします。", fullSetUp, 5},
      {"one archive not written", {unwritten}, false, {unwritten}, "【書き込めなかったファイル：１件（du240616.lzh）】",
       "保存場所に書き込めなかったファイルがありました。", OJHozonDir + "/du240616.lzh", 6},
      {"three not written, before them a card lacking data: the failure is told",
       {"dw240615.lzh(出馬表＋競走馬)…データ5戦不足", unwritten, "s1240616.lzh(成績　　　　　)…書き込めませんでした",
        "kk240617.lzh(騎手[最新]　　)…書き込めませんでした"},
       true,
       {"dw240615.lzh(出馬表＋競走馬)…データ5戦不足", unwritten, "s1240616.lzh(成績　　　　　)…書き込めませんでした",
        "kk240617.lzh(騎手[最新]　　)…書き込めませんでした"},
       "【書き込めなかったファイル：３件（du240616.lzh など）】", "保存場所に書き込めなかったファイルがありました。",
       OJHozonDir + "/du240616.lzh", 6},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    OldJravanResultLines = c.lines;
    OldJravanShortage = c.shortage;
    ut::ModalScript script;
    script.Then("TOJKekkaForm", [&](ui::TForm& f) {
      auto& form = static_cast<TOJKekkaForm&>(f);
      EXPECT_EQ(form.Caption, "旧JRA-VANデータ生成結果");
      EXPECT_EQ(form.ClientWidth(), 478);
      std::vector<std::string> shown;
      for (int i = 0; i < form.KekkaMemo.Lines.Count(); ++i) shown.push_back(form.KekkaMemo.Lines[i]);
      EXPECT_EQ(shown, c.shown);
      EXPECT_EQ(form.KekkaLbl.Caption, c.bottom);
      // Clicking the bottom line opens the explanation, so the TPrintForm handler queued below
      // runs inside this one, before Enter closes the list.
      ut::MouseDown(form.KekkaLbl, 2, 2);
      // Enter closes it as Esc does.
      ut::PressKey(form, ui::VK_RETURN);
    });
    script.Then("TPrintForm", [&](ui::TForm& f) {
      EXPECT_EQ(MsgLine1, c.explanationFirst);
      EXPECT_EQ(MsgLine2, c.explanationSecond);
      EXPECT_EQ(MsgCount, c.explanationLines);
      f.Close();
    });
    ShowOldJravanResult();
    EXPECT_EQ(script.Pending(), 0u);
    // Showing the list changes nothing of it.
    EXPECT_EQ(OldJravanResultLines, c.lines);
  }
}

// One race day of 2024 in the store and its year's lists; the marker on
// the week before.
class OldJravanWindowRunTest : public OldJravanResultTest {
 protected:
  void SetUp() override {
    OldJravanResultTest::SetUp();
    UIReady = true;
    DesktopDir = dir_.Path("desktop");
    OJHozonDir = dir_.Path("out");
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no export starts
    // without its folders.
    ASSERT_TRUE(sys::ForceDirectories(DesktopDir) && sys::ForceDirectories(OJHozonDir));
    ArcFile = std::make_unique<sys::TArchiveFile>();
    LhaDllExists = true;
    OJDataDw = OJDataS3 = OJDataS6 = OJDataKK = OJDataCC = OJDataTT = 1;
    OJDataM1 = 0;
    // Year and month are fixed to those of the stored day, so the outcome does not hang on the
    // date the test is run.
    TodayYear = 2024;
    TodayMonth = 6;
    StoreDay();
    const std::string venue = "東京" + std::string(24, ' ');
    Lines(JraDataDir + "/Seireki.dat", {" 2024年 "});
    // The list holds two days, 20240616 and 20240609. With the marker below on the earlier one,
    // exactly one day is left to export, which is why the busy window later reads 1/1日目.
    Lines(RAListFilePath("2024"), {std::string(kDay) + "日" + "24" + venue, "20240609日24" + venue});
    OJLastDate = "20240609";
    OJLastKind = "S";
  }
  void TearDown() override {
    ArcFile.reset();
    LhaDllExists = false;
    UIReady = false;
    // The year and row are globals too, and would otherwise carry over into the next test that
    // opens the window.
    OldJravanYearIndex = -1;
    OldJravanRow = 0;
    OldJravanResultTest::TearDown();
  }
  // The path needs a slash: without one, rfind gives npos and the whole path would be created as a
  // folder. The ASSERT macros need a void function and leave only this helper, so a caller carries
  // on to its next line after a failure.
  static void Lines(const std::string& path, const std::vector<std::string>& lines) {
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteLines(path, lines));
  }
};

TEST_F(OldJravanWindowRunTest, ThisWeeksExportShowsTheDayAndKindUnderwayHoldsTheMachineAwakeAndEndsInTheList) {
  // An archive from before: its question is asked in the middle of the run.
  ASSERT_TRUE(sys::WriteWholeFile(OJHozonDir + "/s1240616.lzh", "old"));
  ut::ModalScript script;
  script.Then("TOldJravanForm", [](ui::TForm& f) {
    auto& form = static_cast<TOldJravanForm&>(f);
    // This click lasts for the whole run, so the question and the result list are handled before
    // the next click closes the window.
    ut::Click(form.KonshuuBtn);
    ut::Click(form.TojiruBtn);
  });
  script.Then("TSelectForm", [this](ui::TForm& f) {
    // The question interrupts the run without ending it: the busy window stays up and the machine
    // is still held awake while the answer is awaited.
    EXPECT_TRUE(WaitForm->Visible);
    EXPECT_EQ(WaitForm->Label2.Caption, "2024/06/16 (1/1日目) 出馬表＋競走馬");
    EXPECT_EQ(host.AwakeHeld(), 1u);
    ut::Click(*f.Find<ui::TButton>("S2Btn"));  // はい
  });
  script.Then("TOJKekkaForm", [this](ui::TForm& f) {
    auto& form = static_cast<TOJKekkaForm&>(f);
    // By the time the list appears the run has to be over, with the busy window hidden and the
    // hold given back, since the list may stay open as long as the user likes.
    EXPECT_FALSE(WaitForm->Visible);
    EXPECT_EQ(host.AwakeHeld(), 0u);
    std::vector<std::string> shown;
    for (int i = 0; i < form.KekkaMemo.Lines.Count(); ++i) shown.push_back(form.KekkaMemo.Lines[i]);
    EXPECT_EQ(shown, (std::vector<std::string>{"du240616.lzh(出馬表＋競走馬)…データ225戦不足",
                                               "s1240616.lzh(成績　　　　　)…OK!", "kk240617.lzh(騎手[最新]　　)…OK!",
                                               "cc240617.lzh(調教師[最新]　)…OK!"}));
    EXPECT_EQ(form.KekkaLbl.Caption, kOJKekkaShort);
    ut::PressKey(form, ui::VK_ESCAPE);
  });
  ShowOldJravanForm();
  EXPECT_EQ(script.Pending(), 0u);
  // The marker moves on to the exported day although its card lacked data: a shortage is reported
  // but still counts as made.
  EXPECT_EQ(OJLastDate, kDay);
  EXPECT_EQ(OJLastKind, "S");
  // One hold spans the run, rather than one for each of its four archives.
  ASSERT_EQ(host.AwakeHolds.size(), 1u);
  EXPECT_TRUE(host.AwakeHolds[0].released);
  // The fallback equals the old content, so a missing file fails here just as an untouched one
  // does.
  EXPECT_NE(sys::ReadWholeFile(OJHozonDir + "/s1240616.lzh").value_or("old"), "old");
}

// "今週のデータを生成" into a folder that cannot be written (read-only): the
// list tells each archive of the day as not written and the bottom line
// their count and the first; the marker stays before the day. Into a
// folder that can be written, the next run makes the day whole.
TEST_F(OldJravanWindowRunTest, AFolderThatCannotBeWrittenIsToldAndTheNextRunMakesTheDay) {
  // Does one complete run and leaves only the checks on the list to the caller. No overwrite
  // question is scripted, because the output folder is empty before both runs; an archive left
  // over from the failed run would bring one up.
  const auto run = [&](const std::function<void(TOJKekkaForm&)>& look) {
    ut::ModalScript script;
    script.Then("TOldJravanForm", [](ui::TForm& f) {
      auto& form = static_cast<TOldJravanForm&>(f);
      ut::Click(form.KonshuuBtn);
      ut::Click(form.TojiruBtn);
    });
    script.Then("TOJKekkaForm", [&](ui::TForm& f) {
      look(static_cast<TOJKekkaForm&>(f));
      ut::PressKey(f, ui::VK_ESCAPE);
    });
    ShowOldJravanForm();
    EXPECT_EQ(script.Pending(), 0u);
  };
  const auto shown = [](const TOJKekkaForm& form) {
    std::vector<std::string> lines;
    for (int i = 0; i < form.KekkaMemo.Lines.Count(); ++i) lines.push_back(form.KekkaMemo.Lines[i]);
    return lines;
  };
  {
    // The fault makes creating files in the output folder fail with EACCES, and lasts only to the
    // end of this block, so the second run meets a writable folder.
    OpenFault readOnly(CreatingIn(OJHozonDir), EACCES);
    run([&](TOJKekkaForm& form) {
      EXPECT_EQ(shown(form), (std::vector<std::string>{"du240616.lzh(出馬表＋競走馬)…書き込めませんでした",
                                                       "s1240616.lzh(成績　　　　　)…書き込めませんでした",
                                                       "kk240617.lzh(騎手[最新]　　)…書き込めませんでした",
                                                       "cc240617.lzh(調教師[最新]　)…書き込めませんでした"}));
      EXPECT_EQ(form.KekkaLbl.Caption, "【書き込めなかったファイル：４件（du240616.lzh など）】");
    });
  }
  // The marker has to stay put for the second run to pick the same day again; had it advanced,
  // 20240616 would be passed over.
  EXPECT_EQ(OJLastDate, "20240609");
  EXPECT_EQ(OJLastKind, "S");
  // Failed writes must not leave empty or partial archives behind.
  EXPECT_TRUE(sys::ListFiles(OJHozonDir, "*").empty());

  run([&](TOJKekkaForm& form) {
    EXPECT_EQ(shown(form), (std::vector<std::string>{"du240616.lzh(出馬表＋競走馬)…データ225戦不足",
                                                     "s1240616.lzh(成績　　　　　)…OK!", "kk240617.lzh(騎手[最新]　　)…OK!",
                                                     "cc240617.lzh(調教師[最新]　)…OK!"}));
    EXPECT_EQ(form.KekkaLbl.Caption, kOJKekkaShort);
  });
  EXPECT_EQ(OJLastDate, kDay);
  for (const char* name : {"du240616.lzh", "s1240616.lzh", "kk240617.lzh", "cc240617.lzh"}) {
    EXPECT_TRUE(sys::FileExists(OJHozonDir + "/" + name)) << name;
  }
}

// "今週のデータを生成" over a day whose runner file was cut at a record's
// end: its damage is told once, naming the file, after the busy window and
// before the list; the list tells the day's archives as not made, none is
// written, and the marker stays before the day.
TEST_F(OldJravanWindowRunTest, ADamagedDayIsToldOnceAndNotMade) {
  const std::string runners = DayFilePath(JraDataDir, "SE", kDay, "05");
  // Keeps 18 + 27 = 45 whole records. The length is still a multiple of the record length, so no
  // torn last record gives the damage away and it has to be noticed by other means.
  CutFile(runners, (18 + 27) * SE::kLength);
  std::vector<std::string> told;
  ut::ModalScript script;
  script.Then("TOldJravanForm", [](ui::TForm& f) {
    auto& form = static_cast<TOldJravanForm&>(f);
    ut::Click(form.KonshuuBtn);
    ut::Click(form.TojiruBtn);
  });
  script.Then("TMessageForm", [&](ui::TForm& f) {
    EXPECT_FALSE(WaitForm->Visible);
    // The labels are numbered from Line1 without gaps, and the loop ends at the first number that
    // Find does not know.
    for (int i = 1; auto* label = f.Find<ui::TLabel>("Line" + std::to_string(i)); ++i) told.push_back(label->Caption);
    ut::Click(*f.Find<ui::TButton>("OKBtn"));
  });
  script.Then("TOJKekkaForm", [](ui::TForm& f) {
    auto& form = static_cast<TOJKekkaForm&>(f);
    std::vector<std::string> shown;
    for (int i = 0; i < form.KekkaMemo.Lines.Count(); ++i) shown.push_back(form.KekkaMemo.Lines[i]);
    // Only the two archives dated to the race day are listed; the kk and cc archives, which close
    // the list of a good run, do not appear at all.
    EXPECT_EQ(shown, (std::vector<std::string>{"du240616.lzh(出馬表＋競走馬)…データ破損のため生成せず",
                                               "s1240616.lzh(成績　　　　　)…データ破損のため生成せず"}));
    EXPECT_EQ(form.KekkaLbl.Caption, "【データ破損のため生成しなかったファイル：２件（du240616.lzh など）】");
    ut::PressKey(form, ui::VK_ESCAPE);
  });
  ShowOldJravanForm();
  EXPECT_EQ(script.Pending(), 0u);
  bool named = false;
  // The file name may stand in whichever line of the message, so all are searched, and only the
  // base name is looked for so that the way the folder is displayed does not matter.
  for (const std::string& line : told) named = named || line.find(BaseName(runners)) != std::string::npos;
  EXPECT_TRUE(named);
  // An unmoved marker leaves the day still to be exported by a later run.
  EXPECT_EQ(OJLastDate, "20240609");
  EXPECT_TRUE(sys::ListFiles(OJHozonDir, "*").empty());
}

}  // namespace
}  // namespace tavrin
