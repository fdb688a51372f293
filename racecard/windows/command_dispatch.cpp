#include "racecard/windows/command_dispatch.h"

#include <functional>

#include "core/command_form.h"
#include "core/companion_windows.h"
#include "core/dates.h"
#include "core/help_forms.h"
#include "core/hour_glass.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/sub_windows.h"
#include "core/web_pages.h"
#include "exchange/windows/entry.h"
#include "racecard/card_building.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/expected_runners_form.h"
#include "racecard/windows/shutsuba_form.h"
#include "racecard/windows/tori_form.h"
#include "racecard_view/entry.h"
#include "store/windows/entry.h"
#include "ui/application.h"

namespace tavrin {

namespace {

void HideHelp() {
  if (HelpOpen && HelpForm) HelpForm->Hide();
}

// Brings the help window back when the dispatcher's scope ends, however.
class HelpBackAtEnd {
 public:
  HelpBackAtEnd() = default;
  ~HelpBackAtEnd() { ShowHelpIfNormal(); }
  HelpBackAtEnd(const HelpBackAtEnd&) = delete;
  HelpBackAtEnd& operator=(const HelpBackAtEnd&) = delete;
};

// Makes page the main window's active tab and refreshes it.
void ShowTab(ui::TTabSheet& page) {
  MainForm->MainPage.SetActivePage(&page);
  MainForm->MainPageChange();
}

// Makes the race-card tab active with page as its sub-tab, and refreshes it
// (without an open card the refresh brings the race-day picker).
void ShowRaceCardSubTab(ui::TTabSheet& page) {
  MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
  MainForm->ShutsuPage.SetActivePage(&page);
  MainForm->MainPageChange();
}

// The letters that switch to a tab of the main window or of the race-card tab.
struct TabCommand {
  char letter;
  ui::TTabSheet TMainForm::*page;
  bool raceCardSubTab;
};

const TabCommand kTabCommands[] = {
    {'X', &TMainForm::SetteiSht, false},       {'H', &TMainForm::HomeSht, false},
    {'A', &TMainForm::AllYosouSht, false},     {'Z', &TMainForm::YosouSakuseiSht, false},
    {'S', &TMainForm::SeisekiSht, false},      {'U', &TMainForm::UmaSht, false},
    {'K', &TMainForm::KishuSht, false},        {'C', &TMainForm::ChouSht, false},
    {'B', &TMainForm::BunsekiSht, false},      {'G', &TMainForm::GameSht, false},
    {'M', &TMainForm::ShuushiSht, false},      {'Y', &TMainForm::YosouSht, true},
    {'N', &TMainForm::ShisuSht, true},         {'D', &TMainForm::OddsSht, true},
    {'R', &TMainForm::TenkaiSht, true},        {'E', &TMainForm::CourseSht, true},
    {'I', &TMainForm::KakoSht, true},          {'F', &TMainForm::TaisenSht, true},
};

void RunCommand(char letter) {
  for (const TabCommand& c : kTabCommands) {
    if (c.letter != letter) continue;
    if (c.raceCardSubTab)
      ShowRaceCardSubTab(MainForm->*c.page);
    else
      ShowTab(MainForm->*c.page);
    return;
  }
  switch (letter) {
    case 'O': {
      // Without a card the tab's refresh has brought the picker already.
      const bool hadCard = CardOpen;
      ShowTab(MainForm->ShutsuSht);
      if (hadCard) OpenShutsubaDialog(kCardForDisplay);
      break;
    }
    case 'P':
      // Without a card the refresh's picker was closed without a day.
      ShowTab(MainForm->ShutsuSht);
      if (CardOpen) OpenShinbun();
      break;
    case 'W':
      OpenHomepage();
      break;
    case 'T':
      ShowToriOrToku();
      break;
    case 'J':
      OpenOldJravan();
      break;
    default:
      break;
  }
}

}  // namespace

void ShowCommandMenu() {
  HideHelp();
  RunCommandPalette();
  RepaintMainWindow();
  if (CommandKey == "Q") {
    if (MainForm) MainForm->Close();
    return;
  }
  HelpBackAtEnd helpBack;
  if (CommandKey.size() == 1 && MainForm) RunCommand(CommandKey[0]);
}

void OpenHomepage() { ShellOpenPage(MakerHomePage()); }

void ShowToriOrToku() {
  if (!CardOpen) {
    ShowMessage({"出馬表を読み込んだ後、このボタンを押すと", "「出走取消馬・騎手変更の確認」や",
                 "「特別登録馬の想定出走馬を選定」ができます。"});
    return;
  }
  HideHelp();
  RepaintMainWindow();
  if (CardKind == kCardExpected) {
    const int result = ShowTokuForm();
    RepaintMainWindow();
    if (result == 1) {
      UIReadyGuard rebuild;
      CallLink(RaceCardViewEntry.OpenRaceCard, kCardForDisplay);
    }
  } else {
    // A race with a result (data kinds 3 to 7) has no changes to come.
    if (RaceDataKubun == "1" || RaceDataKubun == "2") {
      HourGlassCursor wait;
      CallLink(StoreWindowsEntry.FetchRaceOdds, 0);
    }
    ShowToriForm();
    RepaintMainWindow();
  }
  ShowHelpIfNormal();
}

void OpenOldJravan() {
  if (!UIReady) return;
  if (JVSetupLevel < 1 || JVSetupLevel > 90) {
    ShowMessage({"設定ページにてJRA-VANセットアップ完了後に", "旧JRA－VANデータを生成することができます。",
                 "画面左上の「初めて使う方へ」をクリックして", "セットアップをおこなってください。"});
    return;
  }
  UpdateNowStamp();
  HideHelp();
  CallLink(ExchangeEntry.ShowOldJravanForm);
  RepaintMainWindow();
}

void OpenShinbun() {
  if (!CardOpen) {
    OpenShutsubaDialog(kCardForDisplay);
    if (!CardOpen) return;
  }
  const std::function<bool()>& computed = RaceCardViewEntry.IndicesComputed;
  if (computed && !computed() &&
      AskYesNo({"まだ、指数が計算されていません。", "計算をしてから、新聞を作成しますか？"}) == 1) {
    UIReadyGuard computing;
    CallLink(RaceCardViewEntry.ComputeIndicesAndRefresh, 1);
  }
  {
    HourGlassCursor wait;
    UIReadyGuard drawing;
    HideHelp();
    RepaintMainWindow();
    CallLink(RaceCardViewEntry.ShowShinbunPage);
  }
  ShowHelpIfNormal();
}

}  // namespace tavrin
