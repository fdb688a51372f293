// The WIN5 window's deadline label on the program's clock, its purchase
// history, its result check, and the main window's WIN5 command.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "betting/windows/win5_command.h"
#include "betting/windows/win5_form.h"
#include "betting/win5_result.h"
#include "betting/win5_rireki_file.h"
#include "betting/win5_state.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/line_faults.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/betting/win5_fixture.h"
#include "tests/store/damaged_files.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

using test_win5::Key;
using test_win5::Venue;

// Tests what surrounds the planner's picks: the countdown to the deadline, the purchase history,
// the result check and the command that opens the window. SetUp loads a day of two venues and
// replaces the program's clock with one that reads now_, so a test moves time by assigning it. The
// WIN5 record, the history and the payout files are written to the data folder by the tests that
// need them, before the window opens. WithWindow then runs the checks in the open planner, while
// tests that expect other dialogs queue them in a ModalScript in the order of their appearance.
constexpr char kDay[] = "20261213";

// The default day is that of kDay; passing 12 gives the day before the races.
ClockTime At(int hour, int minute, int second, int day = 13) { return ClockTime{2026, 12, day, hour, minute, second, 0}; }

// The 18 flags of a leg with horses in.
std::string Leg(std::initializer_list<int> horses) {
  // Horse k is the flag at index k - 1, so {1, 2} gives two ones and sixteen zeros. Numbers must
  // lie within 1 to 18.
  std::string flags(18, '0');
  for (int k : horses) flags[static_cast<size_t>(k - 1)] = '1';
  return flags;
}

// The path needs a slash, as the part before the last one is the folder that is created first.
void WriteFile(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
}

// Two venues: 中山 ("06") races 9-11 of 10, 10 and 12 runners, 阪神 ("09")
// races 9-11 of 8 runners; horse k's odds are k.0.
class Win5WindowTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    UIReady = true;
    // A race is given as number, start time and runners: {9, 1525, 10} is race 9 at 15:25 with 10
    // runners.
    test_win5::LoadDay(kDay, {Venue{"06", {{9, 1525, 10}, {10, 1600, 10}, {11, 1635, 12}}, 3},
                              Venue{"09", {{9, 1540, 8}, {10, 1615, 8}, {11, 1650, 8}}, 3}});
    CardOpen = true;
    CardKind = kCardRegular;
    RaceHiduke = kDay;
    RaceYear = "2026";
    RaceYoubi = "日";
    OpenRaceKey = Key(kDay, "06", 11);
    // The lambda reads now_ at each call, so a later assignment takes effect without setting Clock
    // again.
    Clock = [this] { return now_; };
  }

  // The day's WIN5 record with its legs 中山9R, 阪神9R, 中山10R, 阪神10R,
  // 中山11R; tweak sets its result fields.
  void StoreWF(const std::function<void(RecordBuilder&)>& tweak = {}) {
    RecordBuilder b("WF", '2');
    b.Set(WF::KaisaiDate, kDay);
    const std::pair<const char*, int> legs[] = {{"06", 9}, {"09", 9}, {"06", 10}, {"09", 10}, {"06", 11}};
    // The record's fields count legs from 1, the array from 0.
    for (int n = 1; n <= 5; ++n) {
      b.Set(WF::RaceJyoCD.At(n), legs[n - 1].first).Set(WF::RaceKaiji.At(n), 1);
      b.Set(WF::RaceNichiji.At(n), 1).Set(WF::RaceNum.At(n), legs[n - 1].second);
    }
    // Runs after the legs are set, so a test can add result fields or overwrite what is there.
    if (tweak) tweak(b);
    WriteFile(Win5DayFile(kDay), b.Build());
  }

  // Shows the planner (closed by act's end with "閉じる").
  void WithWindow(const std::function<void(TWIN5Form&)>& act) {
    ut::ModalScript script;
    script.Then("TWIN5Form", [&](ui::TForm& form) {
      // act has to leave the window open, since the close button is pressed right after it.
      act(static_cast<TWIN5Form&>(form));
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    });
    OpenWin5Form(RaceHiduke);
    EXPECT_EQ(script.Pending(), 0u);
  }

  static std::vector<std::string> Items(const ui::TListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.Items.Count(); ++i) items.push_back(list.Items[i]);
    return items;
  }

  // Morning of the race day, for the tests that do not set a time.
  ClockTime now_ = At(9, 0, 0);
};

TEST_F(Win5WindowTest, DeadlineLabelFollowsTheClockWhileTheWindowShows) {
  StoreWF();
  now_ = At(13, 50, 30);
  struct Case {
    ClockTime now;
    const char* text;
  } cases[] = {
      {At(15, 13, 59), "締切まで01:00"}, {At(15, 14, 59), "締切まで00"}, {At(15, 15, 0), ""},
      {At(15, 23, 0), "まもなく発走"},  {At(15, 26, 0), ""},           {At(9, 0, 0, 12), "明日発走"},
  };
  WithWindow([&](TWIN5Form& form) {
    // Leg 1 starts at 15:25 and the countdown ends at 15:14:59: from 13:50:30 that leaves 1 hour,
    // 24 minutes and 29 seconds.
    EXPECT_EQ(form.ShimekiriLbl.Caption, "締切まで01:24:29");
    for (const Case& c : cases) {
      // Changing the clock alone does not redraw the label; the tick that follows does.
      now_ = c.now;
      ut::AdvanceTime(1000);  // the main window's tick
      EXPECT_EQ(form.ShimekiriLbl.Caption, c.text) << c.now.hour << ":" << c.now.minute << ":" << c.now.second;
    }
  });
  EXPECT_FALSE(Win5Open);
  // Closed, the window is left alone by the tick.
  now_ = At(15, 13, 59);
  ut::AdvanceTime(1000);
}

TEST_F(Win5WindowTest, ACancelledFirstLegSaysSo) {
  // The day is already in memory, so the loaded text is altered, before the window opens. Entry
  // [1][1] is the first race of the first venue, which is leg 1.
  DayRAText[static_cast<size_t>(RAOffsetTbl[1][1]) + 2] = '9';  // 中山9R: data kind
  StoreWF();
  // The same time as in the countdown test, so the changed text comes from the cancelled race.
  now_ = At(13, 50, 30);
  WithWindow([&](TWIN5Form& form) { EXPECT_EQ(form.ShimekiriLbl.Caption, "開催中止"); });
}

TEST_F(Win5WindowTest, HistoryListsEachPurchasedCombinationAndTheTotal) {
  StoreWF();
  // One history line can hold several combinations: two horses in leg 1 make two, each bought 3
  // times. The number after the flags is that count.
  WriteFile(Win5RirekiFile(kDay), "100\r\n" + Leg({1, 2}) + Leg({3}) + Leg({4}) + Leg({5}) + Leg({6}) +
                                      "00000003\r\n" + Leg({1}) + Leg({3, 9}) + Leg({4}) + Leg({5}) + Leg({6}) +
                                      "00000010\r\n");
  WithWindow([&](TWIN5Form& form) {
    // Leg 2 (阪神9R) has 8 runners: its horse 9 is no purchase.
    EXPECT_EQ(Items(form.RirekiLst), (std::vector<std::string>{"１－３－４－５－６ →        4万 x 3",
                                                                "２－３－４－５－６ →        7万 x 3",
                                                                "１－３－４－５－６ →        4万 x 10"}));
    // The combinations count 3 + 3 + 10 = 16 purchases of 100 yen. The payouts listed are
    // estimates from the odds: 1 × 3 × 4 × 5 × 6 = 360, or 36,000 yen, shown as 4万.
    EXPECT_EQ(form.GoukeiLbl.Caption, "金額合計…1600円");
  });
}

// A damaged history line is named with its file and line before the
// window shows, and is neither listed nor counted (once it was listed as
// "x 0").
TEST_F(Win5WindowTest, DamagedHistoryLinesAreNamedAndLeftOutOfTheListAndTotal) {
  StoreWF();
  const std::string path = Win5RirekiFile(kDay);
  const std::string legs = Leg({1}) + Leg({3}) + Leg({4}) + Leg({5}) + Leg({6});
  WriteFile(path, "100\r\n" + legs + "00000003\r\njunk\r\n" + legs + "0000001x\r\n");
  std::vector<std::string> told;
  ut::ModalScript script;
  // Queued ahead of the planner, because the notice has to appear before it.
  script.Then("TPrintForm", [&](ui::TForm& form) {
    told = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  script.Then("TWIN5Form", [&](ui::TForm& form) {
    auto& f = static_cast<TWIN5Form&>(form);
    EXPECT_EQ(Items(f.RirekiLst), (std::vector<std::string>{"１－３－４－５－６ →        4万 x 3"}));
    EXPECT_EQ(f.GoukeiLbl.Caption, "金額合計…300円");
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  OpenWin5Form(RaceHiduke);
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_EQ(told.size(), 5u);
  EXPECT_EQ(told[2], ShownPath(path));
  // Searching backwards from position 0 tests for a prefix, so the wording of the fault stays
  // open.
  EXPECT_EQ(told[3].rfind("　3行目", 0), 0u) << told[3];
  EXPECT_EQ(told[4].rfind("　4行目", 0), 0u) << told[4];
  // Reading a damaged history must not rewrite it, or the user's lines would be lost.
  EXPECT_EQ(*sys::ReadWholeFile(path), "100\r\n" + legs + "00000003\r\njunk\r\n" + legs + "0000001x\r\n");
}

TEST_F(Win5WindowTest, WithoutAHistoryFileTheListIsEmpty) {
  StoreWF();
  WithWindow([&](TWIN5Form& form) {
    EXPECT_TRUE(Items(form.RirekiLst).empty());
    // Without purchases the label ends after its heading and shows no zero.
    EXPECT_EQ(form.GoukeiLbl.Caption, "金額合計…");
  });
}

TEST_F(Win5WindowTest, ResultCheckTellsTheResultOfTheDay) {
  struct Case {
    const char* name;
    std::function<void(RecordBuilder&)> wf;  // empty: no WIN5 file
    std::vector<std::pair<int, int>> winners;  // 中山 race, winner
    std::string message;
  } cases[] = {
      {"no WIN5 file", {}, {}, "JRA-VANのWIN5データが見つかりません。"},
      {"paid",
       [](RecordBuilder& b) {
         // The winning numbers are stored as two digits per leg: 0307020812 reads 3, 7, 2, 8, 12.
         b.Set(WF::PayKumiban.At(1), "0307020812").Set(WF::PayPay.At(1), 3456780).Set(WF::PayTekichuHyo.At(1), 52);
       },
       {},
       "結果：３－７－２－８－12　配当：3456780円 （52票）"},
      {"no winner", [](RecordBuilder& b) { b.Set(WF::PayKumiban.At(1), "0307020812").Set(WF::TekichunashiFlag, 1); },
       {}, "結果：３－７－２－８－12　的中者が出ませんでした!!"},
      {"after leg 3",
       [](RecordBuilder& b) {
         // Tickets still alive are filled for three legs, and the last of them, 4321, is the one
         // reported. Leg 2 is run at 阪神, for which no payout is written, so it shows as a question
         // mark between the known winners 3 and 10.
         b.Set(WF::YukoHyo.At(1), 800000).Set(WF::YukoHyo.At(2), 90000).Set(WF::YukoHyo.At(3), 4321);
       },
       {{9, 3}, {10, 10}},
       "途中結果：３－？－10－？－？　（生き残り：4321票）"},
      {"before any leg", [](RecordBuilder&) {}, {}, "WIN5結果は、まだ確定していません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record of the previous case would otherwise still be there for a case that stands for a
    // missing file.
    std::filesystem::remove(Win5DayFile(kDay));
    // An empty function means no record at all. The last case passes a lambda that sets nothing,
    // which gives a record without any result.
    if (c.wf) StoreWF(c.wf);
    std::string hr;
    for (const auto& [race, winner] : c.winners)
      hr += RecordBuilder("HR", '2').Set(HR::RaceKey, Key(kDay, "06", race)).Set(HR::PayTansyoUmaban.At(1), winner).Build();
    // Written even when there are no winners, so that payouts of the case before are replaced.
    WriteFile(DayFilePath(JraDataDir, "HR", kDay, "06"), hr);
    std::vector<std::string> shown;
    WithWindow([&](TWIN5Form& form) { shown = MessageShownBy([&] { ut::Click(form.KekkaBtn); }); });
    EXPECT_EQ(shown, std::vector<std::string>{c.message});
  }
}

// A payout file of the day that lost the last leg's race beside its final
// result (cut before it, emptied, a folder in its place) is told once by
// name instead of the result so far, which would show the leg as not run
// yet; the file is kept as it is.
TEST_F(Win5WindowTest, ResultCheckTellsAPayoutFileThatLostALegInsteadOfTheResultSoFar) {
  using test::Damage;
  const std::string hr = DayFilePath(JraDataDir, "HR", kDay, "06");
  struct Case {
    Damage damage;
    std::vector<std::string> told;
  } cases[] = {
      {Damage::kCutAtRecord,
       {"ファイルが壊れています：", ShownPath(hr), "中山11Rの払戻のレコードがありません（成績は確定しています）"}},
      {Damage::kEmptied, {"ファイルが壊れています：", ShownPath(hr), "レコードが1件もありません"}},
      {Damage::kFolder, {"ファイルが壊れています：", ShownPath(hr), "ファイルの代わりにフォルダがあります"}},
  };
  StoreWF([](RecordBuilder& b) {
    // Legs 1 to 4 have survivors, 100000 down to 25000, and leg 5 has none, so the record by
    // itself looks like a day still in progress.
    for (int n = 1; n <= 4; ++n) b.Set(WF::YukoHyo.At(n), 100000 / n);
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.damage));
    // A folder standing at this path would keep the payout file from being written below.
    if (sys::DirectoryExists(hr)) {
      ASSERT_TRUE(sys::RemoveDir(hr));
    }
    // Every leg's race final and paid, then the payouts damaged at 中山11R.
    std::string ra, payouts;
    for (const char* jyo : {"06", "09"}) {
      for (int race = 9; race <= 11; ++race) {
        // These race records mark the results as final, which is what makes a missing payout a
        // damaged file and not a race still to come.
        ra += RecordBuilder("RA", '7').Set(RA::RaceKey, Key(kDay, jyo, race)).Build();
        payouts +=
            RecordBuilder("HR", '2').Set(HR::RaceKey, Key(kDay, jyo, race)).Set(HR::PayTansyoUmaban.At(1), race).Build();
      }
    }
    WriteFile(DayFilePath(JraDataDir, "RA", kDay, "06"), ra);
    WriteFile(hr, payouts);
    test::DamageFile(c.damage, hr, HR::kLength, Key(kDay, "06", 11));
    // Taken after the damage, so the later comparison shows that the check left the damaged bytes
    // as they were.
    const std::string kept = sys::DirectoryExists(hr) ? std::string() : sys::ReadWholeFile(hr).value_or("");
    std::vector<std::vector<std::string>> boxes;
    WithWindow([&](TWIN5Form& form) {
      ut::ModalScript script;
      // This inner script serves the message box that opens on top of the planner, and collects
      // its lines as one entry per box.
      script.Then("TMessageForm", [&](ui::TForm& box) {
        std::vector<std::string> lines;
        for (const auto& line : static_cast<ui::TMessageForm&>(box).Lines) lines.push_back(line->Caption);
        boxes.push_back(lines);
        // Setting the result dismisses the box and lets the click on the result button return.
        box.ModalResult = ui::mrOk;
      });
      ut::Click(form.KekkaBtn);
      EXPECT_EQ(script.Pending(), 0u);
    });
    EXPECT_EQ(boxes, std::vector<std::vector<std::string>>{c.told});
    if (!sys::DirectoryExists(hr)) {
      EXPECT_EQ(sys::ReadWholeFile(hr).value_or(""), kept) << "kept as it is";
    }
    // The flag has to be back on after the message, or the program would stay marked as busy.
    EXPECT_TRUE(UIReady);
  }
}

TEST_F(Win5WindowTest, CommandWithoutACardOffersTheRaceDayPickerFirst) {
  CardOpen = false;
  JVSetupLevel = 1;  // a set-up done: the picker shows
  bool picker = false;
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Then("TShutsubaForm", [&](ui::TForm& form) {
    picker = true;
    // The picker is closed without choosing a day, so there is still no card and the explanation
    // follows.
    form.Close();
  });
  script.Then("TPrintForm", [&](ui::TForm& form) {
    shown = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  OpenWin5Window();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_TRUE(picker);
  EXPECT_EQ(shown, (std::vector<std::string>{"出馬表を読み込んだ後", "このメニューから、WIN5ウィンドウを開くことができます。"}));
}

TEST_F(Win5WindowTest, CommandRefusesACardOfExpectedRunners) {
  CardKind = kCardExpected;
  EXPECT_EQ(MessageShownBy([] { OpenWin5Window(); }),
            (std::vector<std::string>{"出走馬が確定した出馬表を読み込んだ後", "このメニューから、WIN5ウィンドウを開くことができます。"}));
  // The refusal comes before any planner is created.
  EXPECT_EQ(WIN5Form, nullptr);
}

TEST_F(Win5WindowTest, CommandAsksBeforeOpeningADayWithoutWin5Data) {
  struct Case {
    const char* answer;
    bool shown;
  } cases[] = {{"IieBtn", false}, {"HaiBtn", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    bool shown = false;
    std::vector<std::string> asked;
    ut::ModalScript script;
    script.Then("TKakuninForm", [&](ui::TForm& form) {
      asked = ShownLines();
      ut::Click(*form.Find<ui::TButton>(c.answer));
    });
    // The planner is queued for the yes answer alone; after a no, an unused step would stay
    // pending and fail the check below.
    if (c.shown) script.Then("TWIN5Form", [&](ui::TForm& form) {
      shown = true;
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    });
    // No WIN5 record is stored in this test, which is what brings up the question.
    OpenWin5Window();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(asked, (std::vector<std::string>{"開いている出馬表のWIN5データが見つかりません。",
                                               "過去、WIN5は「日曜のレースのみ」で発売されていました。",
                                               "日曜日の出馬表ですが、WIN5ウィンドウを開きますか？"}));
  }
}

TEST_F(Win5WindowTest, CommandOpensTheWindowFromTheMenuWhenTheDayHasWin5Data) {
  StoreWF();
  bool shown = false;
  ut::ModalScript script;
  script.Then("TWIN5Form", [&](ui::TForm& form) {
    shown = true;
    EXPECT_EQ(static_cast<TWIN5Form&>(form).UmaGrid1.Caption, "中山９R");
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  // Pressing the real menu item also checks that it is wired to the command.
  ut::Click(*static_cast<ui::TMenuItem*>(MainForm->FindComponent("Win5WindowMenu")));
  EXPECT_TRUE(shown);
  EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(Win5WindowTest, ALegChosenInTheWindowOpensOnTheRaceCardTab) {
  StoreWF();
  // Starts on another tab, so that the race card tab at the end must come from the chosen leg.
  MainForm->MainPage.SetActivePage(&MainForm->HomeSht);
  ut::ModalScript script;
  // The press on the header ends the planner by itself, so no close button is clicked here.
  script.Then("TWIN5Form", [&](ui::TForm& form) { ut::MouseDown(static_cast<TWIN5Form&>(form).UmaGrid4, 5, 5); });
  OpenWin5Window();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(DialogResult, 1);
  // Leg 4 is 阪神10R: the second venue's second race of the day.
  EXPECT_EQ(SelKeibajou, 2);
  EXPECT_EQ(SelRace, 2);
  // SetUp had 中山11R open, so this key shows that the card has moved to the leg's race.
  EXPECT_EQ(OpenRaceKey, Key(kDay, "09", 10));
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->ShutsuSht);
  EXPECT_TRUE(UIReady);
}

}  // namespace
}  // namespace tavrin
