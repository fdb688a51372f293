// The odds page's handlers on an open card: the selected rows, the odds
// refresh, the refusals on a card whose runners are not final, the odds
// analysis and past-time pickers, and the training source.
#include "racecard_view/odds_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "betting/windows/entry.h"
#include "core/dates.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/runner_comments.h"
#include "racecard/training.h"
#include "racecard_view/race_card_header.h"
#include "store/kol_layouts.h"
#include "store/windows/entry.h"
#include "views/windows/entry.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// A card of four runners whose odds are loaded, with the odds fetch of the
// store's windows counted instead of run.
class OddsPageHandlersTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    fetch_ = StoreWindowsEntry.FetchRaceOdds;
    StoreWindowsEntry.FetchRaceOdds = [this](std::uint8_t withOdds) {
      fetched.push_back(withOdds);
      return 0;
    };
    CardOpen = true;
    UIReady = true;
    RaceHiduke = "20261213";
    RunnerCount = EntryCount = 4;
    const char* names[] = {"イチ", "ニ", "サン", "ヨン"};
    for (int n = 1; n <= RunnerCount; ++n) {
      UmaNameArr[n] = names[n - 1];
      CardOrder[n] = n;
      WakubanArr[n] = static_cast<std::uint8_t>(n);
    }
    ut::Select(MainForm->MainPage, MainForm->ShutsuSht);
    ut::Select(MainForm->ShutsuPage, MainForm->OddsSht);
    ASSERT_TRUE(Page().OddsKoushinBtn.Showing());
    OddsKakutei = true;
    OddsKubun = "1";
    OddsSelUma = 1;
    RenSelUma = 2;
  }
  void TearDown() override {
    StoreWindowsEntry.FetchRaceOdds = fetch_;
    StartedProgramTest::TearDown();
  }

  TOddsPage& Page() { return *MainForm->OddsPage; }

  // Clicks control, which must bring up the window of kind (none when
  // empty), and closes it; the lines it showed when it is the message window.
  std::vector<std::string> ClickShowing(ui::TControl& control, const std::string& kind) {
    std::vector<std::string> lines;
    ut::ModalScript script;
    if (!kind.empty()) {
      script.Then(kind, [&](ui::TForm& form) {
        if (kind != "TPrintForm") return form.Close();
        lines = ShownLines();
        ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
      });
    }
    ut::Click(control);
    EXPECT_EQ(script.Pending(), 0u) << kind << " did not come up";
    return lines;
  }

  std::vector<int> fetched;  // withOdds of each odds fetch

 private:
  std::function<int(std::uint8_t)> fetch_;
};

TEST_F(OddsPageHandlersTest, ARowClickedSelectsItsRunnerForTheGridsAndTheMemos) {
  // Runner 3 alone has a comment.
  CommentText.assign(KOL::Comment::kLength, ' ');
  CommentText.replace(KOL::Comment::KishuComment.pos - 1, 4, "ヨシ");
  CommentPosArr[3] = 1;
  CommentLoaded = true;
  ut::Select(Page().OddsGrid, 2, 3);
  EXPECT_EQ(OddsSelUma, 3);
  EXPECT_NE(Page().GouseiBameiLbl.Caption.find("サン"), std::string::npos);
  ASSERT_GE(Page().ChoukyouMemo.Lines.Count(), 2);
  EXPECT_NE(Page().ChoukyouMemo.Lines[1].find("サン"), std::string::npos);
  ASSERT_GE(Page().CommentMemo.Lines.Count(), 1);
  EXPECT_EQ(Page().CommentMemo.Lines[0], "ヨシ");
  // The triples of the two selected runners.
  ut::Select(Page().RenGrid, 0, 1);
  EXPECT_EQ(RenSelUma, 1);
  EXPECT_EQ(Page().Ren3Grid.Cells(0, 2).substr(0, 8), "１-２-３");
  EXPECT_EQ(Page().Ren3Grid.Cells(0, 4).substr(0, 8), "１-３-４");

  // While the program is busy a click selects nothing.
  UIReady = false;
  ut::Select(Page().OddsGrid, 2, 4);
  ut::Select(Page().RenGrid, 0, 4);
  UIReady = true;
  EXPECT_EQ(OddsSelUma, 3);
  EXPECT_EQ(RenSelUma, 1);
}

// The selected row opens the horse window on a second click or a double
// click; a first click only selects, and a busy program opens nothing.
TEST_F(OddsPageHandlersTest, TheSelectedRowClickedAgainOpensItsHorse) {
  std::vector<std::string> opened;
  const auto show = ViewsEntry.ShowRunnerUmaForm;
  ViewsEntry.ShowRunnerUmaForm = [&](const UmaPaneData& runner, std::int32_t, const std::string&,
                                     const std::string&, const std::string&) { opened.push_back(runner.Name); };
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> opened;
  };
  const std::vector<Case> cases = {
      {"first click selects", [&] { ut::Select(Page().OddsGrid, 2, 2); }, {}},
      {"second click opens", [&] { ut::Select(Page().OddsGrid, 2, 2); }, {"ニ"}},
      {"double click opens", [&] { ut::DblClick(Page().OddsGrid); }, {"ニ"}},
      {"busy", [&] { UIReady = false; ut::DblClick(Page().OddsGrid); }, {}},
      {"no runner on the row", [&] { OddsSelUma = 9; OpenOddsUmaWindow(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    c.act();
    UIReady = true;
    EXPECT_EQ(opened, c.opened);
  }
  EXPECT_EQ(OddsSelUma, 9);
  ViewsEntry.ShowRunnerUmaForm = show;
}

TEST_F(OddsPageHandlersTest, RefreshFetchesTheOddsUnlessTheFinalOnesAreLoaded) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::vector<int> fetched;
    std::vector<std::string> told;
  };
  const std::vector<Case> cases = {
      {"odds of the day", [] { OddsKubun = "1"; }, {1}, {}},
      {"no odds yet", [] { OddsKakutei = false; }, {1}, {}},
      {"odds at the close", [] { OddsKubun = "4"; }, {1}, {}},
      {"final odds", [] { OddsKubun = "5"; }, {}, {"すでに最終確定オッズを取得しています。"}},
      {"no open card", [] { CardOpen = false; }, {}, {}},
      {"busy", [] { UIReady = false; }, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fetched.clear();
    CardOpen = UIReady = OddsKakutei = true;
    OddsKubun = "1";
    c.arrange();
    EXPECT_EQ(ClickShowing(Page().OddsKoushinBtn, c.told.empty() ? "" : "TPrintForm"), c.told);
    EXPECT_EQ(fetched, c.fetched);
    UIReady = true;
  }
}

// The header's "オッズ更新" wants an open card; both refresh buttons refuse a
// provisional card.
TEST_F(OddsPageHandlersTest, TheHeadersRefreshWantsAnOpenFinalCard) {
  const std::vector<std::string> refused = {"この出馬表は枠順が確定していません。",
                                           "枠順が確定した出馬表では、オッズデータを取り込む", "ことができます。"};
  struct Case {
    const char* name;
    bool header, open, provisional;
    std::vector<std::string> told;
    std::vector<int> fetched;
  };
  const std::vector<Case> cases = {
      {"header, no card", true, false, false,
       {"出馬表を読み込んだ後、このボタンを押すと", "オッズ・馬体重等の更新をすることができます。"}, {}},
      {"header, provisional card", true, true, true, refused, {}},
      {"header, final card", true, true, false, {}, {1}},
      {"page, provisional card", false, true, true, refused, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fetched.clear();
    CardOpen = c.open;
    MokuyouCard = c.provisional;
    ui::TControl& button = c.header ? static_cast<ui::TControl&>(MainForm->CardHeader->OddsBtn) : Page().OddsKoushinBtn;
    EXPECT_EQ(ClickShowing(button, c.told.empty() ? "" : "TPrintForm"), c.told);
    EXPECT_EQ(fetched, c.fetched);
  }
  MokuyouCard = false;
}

// With the final odds loaded, past-time odds give way to them silently.
TEST_F(OddsPageHandlersTest, RefreshReturnsFromPastTimeToTheFinalOdds) {
  OddsKubun = "5";
  KakoOddsMode = true;
  KakoOddsTime = "12121630";
  ClickShowing(Page().OddsKoushinBtn, "");
  EXPECT_FALSE(KakoOddsMode);
  EXPECT_TRUE(fetched.empty());
}

TEST_F(OddsPageHandlersTest, RefreshLeavesPastTimeOddsForTheCurrentOnesWithoutFetching) {
  KakoOddsMode = true;
  KakoOddsTime = "12121630";
  ClickShowing(Page().OddsKoushinBtn, "");
  EXPECT_FALSE(KakoOddsMode);
  EXPECT_TRUE(fetched.empty());
  EXPECT_EQ(Page().OOddsLbl.Caption.find("時点"), std::string::npos);
}

// A card whose runners are not final refuses the analysis and the
// past-time odds; a final one opens them, the analysis after fetching the
// odds unless those of the race day's end (data kinds 4 and 5) are loaded.
TEST_F(OddsPageHandlersTest, AnalysisAndPastTimeOddsWantAFinalCard) {
  struct Case {
    const char* name;
    bool provisional;
    const char* kubun;
    bool analysis;  // else the past-time picker
    const char* window;
    std::vector<std::string> told;
    std::vector<int> fetched;
  };
  const std::vector<std::string> refused = {"この出馬表は枠順が確定していません。",
                                           "枠順が確定した出馬表では、オッズデータを取り込む", "ことができます。"};
  const std::vector<Case> cases = {
      {"analysis, provisional card", true, "1", true, "TPrintForm", refused, {}},
      {"past times, provisional card", true, "1", false, "TPrintForm", refused, {}},
      {"analysis, odds of the day", false, "1", true, "TOddsBunsekiForm", {}, {1}},
      {"analysis, odds at the close", false, "4", true, "TOddsBunsekiForm", {}, {}},
      {"analysis, final odds", false, "5", true, "TOddsBunsekiForm", {}, {}},
      {"past times", false, "1", false, "TOddsKakoForm", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fetched.clear();
    MokuyouCard = c.provisional;
    OddsKubun = c.kubun;
    ui::TControl& control = c.analysis ? static_cast<ui::TControl&>(Page().OddsBunsekiBtn) : Page().OOddsLbl;
    EXPECT_EQ(ClickShowing(control, c.window), c.told);
    EXPECT_EQ(fetched, c.fetched);
    EXPECT_FALSE(KakoOddsMode) << "a picker closed without a time leaves the current odds";
  }
}

TEST_F(OddsPageHandlersTest, TheTrainingSourceIsShownAndWrittenToTheSettingsAtOnce) {
  struct Case {
    const char* name;
    ui::TRadioButton TOddsPage::*button;
    std::uint8_t source;
    const char* header;  // a furlong column of the memo's header
  };
  const Case cases[] = {
      {"競馬道OnLine", &TOddsPage::ChoukyouKBtn, 2, "８Ｆ"},
      {"JRA-VAN", &TOddsPage::ChoukyouJBtn, 1, "４Ｆ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HanroLoaded = false;
    ut::Click(Page().*c.button);
    EXPECT_EQ(ChoukyouSource, c.source);
    ASSERT_GE(Page().ChoukyouMemo.Lines.Count(), 2);
    EXPECT_NE(Page().ChoukyouMemo.Lines[1].find(c.header), std::string::npos);
    EXPECT_NE(Page().ChoukyouMemo.Lines[1].find("イチ"), std::string::npos);
    // The slope lines are read for the data service's training.
    EXPECT_EQ(HanroLoaded, c.source == 1);
    ChoukyouSource = 0;
    ASSERT_EQ(LoadIniFile(), IniFileStatus::kOk);
    EXPECT_EQ(ChoukyouSource, c.source);
  }
}

// "坂路更新": the first import asks and starts 63 days back; its from-time
// stays moved only when the import brought something, so that an import
// that found nothing asks again next time.
TEST_F(OddsPageHandlersTest, TheFirstSlopeImportStartsTwoMonthsBackAndAsksAgainWhenNothingCame) {
  const auto probe = StoreWindowsEntry.HasNewJVData;
  const auto download = StoreWindowsEntry.ShowDownloadWindow;
  TodayStr = "20261213";
  const std::string never = "00000000000000";
  const std::string back = "20261011000000";
  const std::string imported = "20261212183000";
  struct Case {
    const char* name;
    std::string stamp;
    const char* answer;  // nullptr: not asked
    bool newData;
    std::vector<std::string> probedFrom;
    std::string stampAfter;
    bool reloaded;
  };
  const std::vector<Case> cases = {
      {"first, declined", never, "IieBtn", true, {}, never, false},
      {"first, nothing new", never, "HaiBtn", false, {back}, never, false},
      {"first, imported", never, "HaiBtn", true, {back}, imported, true},
      {"later, imported", back, nullptr, true, {back}, imported, true},
      {"later, nothing new", back, nullptr, false, {back}, back, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImportStamp[kSpecSLOP] = c.stamp;
    std::vector<std::string> probedFrom;
    StoreWindowsEntry.HasNewJVData = [&](const std::string& specs) {
      EXPECT_EQ(specs, "SLOP");
      probedFrom.push_back(ImportStamp[kSpecSLOP]);
      return c.newData;
    };
    StoreWindowsEntry.ShowDownloadWindow = [&] {
      ImportStamp[kSpecSLOP] = imported;
      return 1;
    };
    ChoukyouSource = 1;
    HanroLoaded = false;
    ut::ModalScript script;
    if (c.answer) script.Press("TKakuninForm", c.answer);
    ut::Click(Page().HanroKoushinBtn);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(probedFrom, c.probedFrom);
    EXPECT_EQ(ImportStamp[kSpecSLOP], c.stampAfter);
    EXPECT_EQ(HanroLoaded, c.reloaded);
  }
  StoreWindowsEntry.HasNewJVData = probe;
  StoreWindowsEntry.ShowDownloadWindow = download;
}

// "買い目入力" opens the ticket window, as the prediction page's button
// does; a busy program opens nothing.
TEST_F(OddsPageHandlersTest, TheTicketButtonOpensTicketEntry) {
  int opened = 0;
  const auto show = BettingEntry.ShowKaimeForm;
  BettingEntry.ShowKaimeForm = [&] { ++opened; };
  ut::Click(Page().OKaimeBtn);
  EXPECT_EQ(opened, 1);
  UIReady = false;
  ut::Click(Page().OKaimeBtn);
  UIReady = true;
  EXPECT_EQ(opened, 1);
  BettingEntry.ShowKaimeForm = show;
}

}  // namespace
}  // namespace tavrin
