/*
 * Checks the frame around the main window's tabs: its pages and size, tab switching, keyboard and
 * mouse handling, the timer and the tables filled at start-up. Each test begins with the started
 * program on the home tab and acts as a user would, then reads the controls and the program's
 * global state. UIReady and the BeginWait/EndWait pair stand for the busy state, in which tab
 * switches and keys are refused and the timer rests.
 */
#include <string>
#include <vector>

#include "core/command_form.h"
#include "core/main_form.h"
#include "core/program_tables.h"
#include "core/run_state.h"
#include "core/wait_form.h"
#include "home/windows/leading_tabs.h"
#include "home/windows/uma_tab.h"
#include "prediction/race_prediction.h"
#include "racecard/race_card_state.h"
#include "prediction/setting_file.h"
#include "prediction/setting_index.h"
#include "prediction/yosou_settei.h"
#include "settings_editor/settings_bar.h"
#include "settings_editor/settings_editor.h"
#include "sys/whole_file.h"
#include "sys/text.h"
#include "tests/app/program_fixture.h"

using namespace tavrin;

class MainWindowTest : public StartedProgramTest {
 protected:
  // Converts the captions from Shift-JIS to UTF-8, so the expected lists have to be UTF-8 as well,
  // hence the Utf8(u8"...") literals.
  static std::vector<std::string> Captions(const ui::TPageControl& pages) {
    std::vector<std::string> out;
    for (int i = 0; i < pages.PageCount(); ++i) out.push_back(sys::SjisToUtf8(pages.Pages(i)->Caption));
    return out;
  }
};

TEST_F(MainWindowTest, FrameHasTheTwelveTabsAndTheRaceCardsEightPages) {
  EXPECT_EQ(Captions(MainForm->MainPage),
            (std::vector<std::string>{Utf8(u8"ホーム"), Utf8(u8"出馬表"), Utf8(u8"１日予想"), Utf8(u8"予想作成"),
                                      Utf8(u8"収支"), Utf8(u8"成績"), Utf8(u8"競走馬"), Utf8(u8"騎手"),
                                      Utf8(u8"調教師"), Utf8(u8"分析"), Utf8(u8"ゲーム"), Utf8(u8"設定")}));
  EXPECT_EQ(Captions(MainForm->ShutsuPage),
            (std::vector<std::string>{Utf8(u8"前５走"), Utf8(u8"予想"), Utf8(u8"指数"), Utf8(u8"オッズ・調教"),
                                      Utf8(u8"展開"), Utf8(u8"コース"), Utf8(u8"過去１０年"), Utf8(u8"対戦成績")}));
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->HomeSht);
  EXPECT_EQ(MainForm->ShutsuPage.ActivePage(), &MainForm->GosouSht);
  EXPECT_EQ(MainForm->ClientWidth(), 1008);
  EXPECT_EQ(MainForm->ClientHeight(), 671);
  EXPECT_EQ(MainForm->Caption, "タヴリン -Tavrin of Nalve-");
}

TEST_F(MainWindowTest, EveryTabCanBeSwitchedToAndBackWithUIReadyKept) {
  // A card is loaded, so the race-card tab shows it without the race-day picker.
  CardOpen = true;
  for (int i = 0; i < MainForm->MainPage.PageCount(); ++i) {
    // The game tab without a game welcomes the user.
    ut::ModalScript welcome;
    // The answer is queued for the game tab alone. Pending must then be 0 on every pass: the
    // welcome was shown and closed there, and nothing was left waiting elsewhere.
    if (MainForm->MainPage.Pages(i) == &MainForm->GameSht) welcome.Press("TPrintForm", "TojiruBtn");
    ut::Select(MainForm->MainPage, *MainForm->MainPage.Pages(i));
    EXPECT_EQ(welcome.Pending(), 0u);
    EXPECT_EQ(MainForm->MainPage.ActivePageIndex(), i);
    EXPECT_TRUE(UIReady);
  }
}

TEST_F(MainWindowTest, TabSwitchIsRefusedWhileBusy) {
  BeginWait("作業中");
  MainForm->MainPage.UserSelectPage(&MainForm->SeisekiSht);
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->HomeSht);
  EndWait();
  // The same switch goes through once the wait has ended, which shows that the wait caused the
  // refusal and not the page.
  ut::Select(MainForm->MainPage, MainForm->SeisekiSht);
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->SeisekiSht);
}

TEST_F(MainWindowTest, LeavingTheSettingsEditorWritesTheEditedSetting) {
  YosouSetteiCount = 1;
  // Settings count from 1, and the name is held padded with spaces, while the file path further
  // down is built from the bare "Mine".
  YosouSetteiName[1] = "Mine        ";
  // The index is saved and read back before the editor tab opens, so the box has the entry that is
  // selected next.
  ASSERT_TRUE(SaveYosouIndex());
  LoadYosouIndex();
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  ut::Select(MainForm->MKSettingsBar->MKYosouBox, 1);
  ut::EnterText(MainForm->MKSettingsBar->MKVersionEdit, "2.00");
  // Typing a version has to mark the setting as changed; without that mark the write on leaving
  // would not be tested.
  ASSERT_TRUE(YosouSetteiHenkou);
  // Both flags are raised beforehand so that finding them clear afterwards proves leaving the
  // editor reset them.
  IchinichiShown = IchinichiZumi = true;
  ut::Select(MainForm->MainPage, MainForm->SeisekiSht);
  EXPECT_FALSE(YosouSetteiHenkou);
  const auto lines = sys::ReadLines(YosouSetteiFilePath("Mine"));
  ASSERT_TRUE(lines);
  std::string error;
  const auto saved = DecodeYosouSetteiLines(*lines, error);
  ASSERT_TRUE(saved) << error;
  // The version comes back padded to five characters: "2.00" was typed and "2.00 " is read.
  EXPECT_EQ(saved->Version, "2.00 ");
  // The day's predictions are made again with the edited setting.
  EXPECT_FALSE(IchinichiShown);
  EXPECT_FALSE(IchinichiZumi);
}

TEST_F(MainWindowTest, EscapePressedTwiceOpensTheCommandPaletteOnce) {
  int palettes = 0;
  ut::ModalScript script;
  script.Then("TCommandForm", [&](ui::TForm& f) {
    ++palettes;
    f.UserKeyDown(ui::VK_ESCAPE, 0);
  });
  // Both presses are queued before any message is handled, so the second is already waiting when
  // the first opens the palette. The script holds a single answer, so a second palette would also
  // go unanswered.
  ut::PostKey(*MainForm, ui::VK_ESCAPE);
  ut::PostKey(*MainForm, ui::VK_ESCAPE);
  ui::Application->ProcessMessages();
  EXPECT_EQ(palettes, 1);
  EXPECT_EQ(LastKeyCode, ui::VK_ESCAPE);
}

TEST_F(MainWindowTest, KeysAreIgnoredWhileUIReadyIsClear) {
  UIReady = false;
  ut::PressKey(*MainForm, ui::VK_ESCAPE);  // a palette would fail as unanswered
  // The key is not even recorded: LastKeyCode keeps its starting value of 0.
  EXPECT_EQ(LastKeyCode, 0);
  UIReady = true;
}

TEST_F(MainWindowTest, RaceStepKeysActOnlyOnTheRaceCardTab) {
  CardOpen = true;
  MainForm->UmaTab->UBameiEdit.SetFocus();
  ut::Select(MainForm->MainPage, MainForm->UmaSht);
  MainForm->UmaTab->UBameiEdit.SetFocus();
  // Away from the race card the key is still recorded, with Ctrl as shift value 4, but the focus
  // stays in the name field.
  ut::PressKey(*MainForm, ui::VK_F12, ui::ssCtrl);
  EXPECT_EQ(MainForm->ActiveControl, &MainForm->UmaTab->UBameiEdit);
  EXPECT_EQ(LastKeyCode, ui::VK_F12);
  EXPECT_EQ(LastKeyShift, 4);
  ut::Select(MainForm->MainPage, MainForm->ShutsuSht);
  MainForm->ShutsuPage.SetFocus();
  // On the race card the step key takes the focus from the inner pages to MainPage, which is the
  // visible sign that it acted.
  ut::PressKey(*MainForm, ui::VK_F11);
  EXPECT_EQ(MainForm->ActiveControl, &MainForm->MainPage);
}

TEST_F(MainWindowTest, MainTimerStopsWhileBusyAndRunsAgainAfter) {
  EXPECT_TRUE(MainForm->Timer.Enabled());
  // The interval is in milliseconds, so the timer ticks once a second.
  EXPECT_EQ(MainForm->Timer.Interval(), 1000u);
  BeginWait("作業中");
  EXPECT_FALSE(MainForm->Timer.Enabled());
  EndWait();
  EXPECT_TRUE(MainForm->Timer.Enabled());
}

TEST_F(MainWindowTest, TabMousePressesMoveTheFocus) {
  ut::Select(MainForm->MainPage, MainForm->KishuSht);
  // The press lands on the tab sheet itself, not on an edit field, and the focus still goes to the
  // tab's name field.
  ut::MouseDown(MainForm->KishuSht, 300, 300);
  EXPECT_EQ(MainForm->ActiveControl, &MainForm->KishuTab->KKishumeiEdit);
}

TEST_F(MainWindowTest, StartUpTablesAreFilled) {
  EXPECT_EQ(ShirushiKigouTbl[1], "◎");
  EXPECT_EQ(ShirushiKigouTbl[6], "注");
  EXPECT_EQ(WakuColorTbl[4], ui::RGB(112, 112, 255));
  // Dates are yyyymmdd strings. Entry 1 is all zeros, which sorts before any real date; entries 19
  // and 35 hold dates in 2019 and 2035, and entry 36 is empty.
  EXPECT_EQ(SeasonStartTbl[1], "00000000");
  EXPECT_EQ(SeasonStartTbl[19], "20190601");
  EXPECT_EQ(SeasonStartTbl[35], "20350602");
  EXPECT_EQ(SeasonStartTbl[36], "");
  // Rows count from 1, so the count is also the index of the last distance: row 7 has 12 entries
  // and entry 12 is "3000".
  EXPECT_EQ(ShibaKyoriCount[7], 12);
  EXPECT_EQ(ShibaKyoriTbl[7][12], "3000");
  EXPECT_EQ(DaKyoriCount[7], 9);
  EXPECT_EQ(DaKyoriTbl[3][2], "1150");
}
