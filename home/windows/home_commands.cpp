// The home tab's own handlers (home/windows/home_tab.h).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "betting/windows/entry.h"
#include "core/dates.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "home/windows/home_tab.h"
#include "home/konshuu_day.h"
#include "home/windows/leading_pages.h"
#include "racecard/card_building.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_lines.h"
#include "racecard/race_day_list.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/race_day_loading.h"
#include "racecard/windows/shutsuba_form.h"
#include "store/windows/entry.h"
#include "store/year_list.h"

namespace tavrin {
namespace {

bool SetupComplete() { return JVSetupLevel >= 1 && JVSetupLevel <= 90; }

// The race-card tab brought to the front when it is not, refreshed, and the
// main window repainted.
void ShowShutsuSht() {
  if (!MainForm || MainForm->MainPage.ActivePage() == &MainForm->ShutsuSht) return;
  MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
  CallLink(MainFormEvents.PageChange);
  MainForm->Repaint();
}

// The race-day picker; a day loaded there is shown on the race-card tab.
void PickRaceDay() {
  if (OpenShutsubaDialog(kCardForDisplay)) ShowShutsuSht();
}

// What this week's choice needs, read from the store; nullopt after a file
// error (shown), which ends the command. The faulty lines of the year list
// are told and passed over.
std::optional<KonshuuInputs> ReadKonshuuInputs() {
  const YearList years = ReadStoreYearList();
  TellYearListFaults(years);
  if (years.failure) return std::nullopt;
  KonshuuInputs in;
  in.year = KonshuuYear(years, TodayYear);
  // A list completed but not saved (shown) still serves.
  RaceDayList list = CompleteRaceDayList(in.year);
  if (list.readFailed) return std::nullopt;
  in.days = std::move(list.lines);
  std::string special;
  if (MakeTKList(special)) in.special = special;
  in.today = TodayStr;
  in.hour = NowHour;
  return in;
}

}  // namespace

void HMKonshuuBtnClick() {
  if (!MainForm) return;
  FocusIfVisible(MainForm->MainPage);
  if (!UIReady) return;
  if (!SetupComplete()) {
    ShowMessage({"設定ページにてJRA-VANセットアップ完了後に", "このボタンを押すと、出馬表を開くことができます。",
                 "画面左上の「初めて使う方へ」をクリックして", "セットアップをおこなってください。"});
    return;
  }
  UpdateNowStamp();
  const std::optional<KonshuuInputs> in = ReadKonshuuInputs();
  if (!in) return;
  const std::optional<KonshuuDay> day = ChooseKonshuuDay(*in);
  if (!day) {
    PickRaceDay();
    return;
  }
  CardKind = day->cardKind;
  if (day->cardZenjitsu) CardZenjitsu = *day->cardZenjitsu;
  CardHiduke = day->cardHiduke;
  SelKeibajou = day->selKeibajou;
  SelRace = day->selRace;
  {
    UIReadyGuard loading;
    LoadWeekRaces(kCardForDisplay);
    ShowHelpIfNormal();
    MainForm->Repaint();
  }
  if (CardOpen) ShowShutsuSht();
}

void Win5BtnClick() {
  if (!MainForm) return;
  FocusIfVisible(MainForm->MainPage);
  if (!UIReady) return;
  if (!CardOpen) PickRaceDay();
  if (!CardOpen) {
    ShowMessage({"出馬表を読み込んだ後", "このボタンから、WIN5ウィンドウを開くことができます。"});
    return;
  }
  if (CardKind == kCardExpected) {
    ShowMessage({"出走馬が確定した出馬表を読み込んだ後", "このボタンから、WIN5ウィンドウを開くことができます。"});
    return;
  }
  ShowShutsuSht();
  CallLink(BettingEntry.OpenWin5Window);
}

void NRTourokuBtnClick() {
  if (!MainForm || !MainForm->HomeTab) return;
  FocusIfVisible(MainForm->HomeTab->NeraiumaKonGrid);
  if (!UIReady) return;
  if (CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{1})) LoadNeraiumaPeriods(1);
}

void HomeShtMouseDown() {
  if (!MainForm || !MainForm->HomeTab) return;
  FocusIfVisible(MainForm->MainPage);
  MainForm->HomeTab->ParkFavourites();
}

}  // namespace tavrin
