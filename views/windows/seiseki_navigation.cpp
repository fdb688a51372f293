// The race-result window's steps through the day, the flash-result update
// and the shown race opened as a race card.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/data_service.h"
#include "core/hour_glass.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/race_key.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "prediction/windows/index_faults.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/entry.h"
#include "racecard/windows/race_day_loading.h"
#include "racecard_view/entry.h"
#include "store/download_request.h"
#include "store/windows/store_faults_run.h"
#include "store/windows/entry.h"
#include "sys/jvlink.h"
#include "views/seiseki_day_races.h"
#include "views/windows/ay_kenkyu_form.h"
#include "views/windows/nr_kenkyu_form.h"
#include "views/windows/seiseki_events.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_loader.h"
#include "views/seiseki_state.h"
#include "views/windows/seiseki_open.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

// Compares as text, so "05" passes and "11" does not. The length check is needed because "010"
// also sorts between "01" and "10".
bool CentralJyo(const std::string& code) { return code >= "01" && code <= "10" && code.size() == 2; }

// The race at the current history position, which counts from 1. Outside the history it returns a
// static empty string, so the reference stays valid.
const std::string& CurrentKey() {
  static const std::string none;
  return SeisekiHistPos >= 1 && SeisekiHistPos <= kHistoryDepth ? SeisekiHistory[SeisekiHistPos].RaceKey : none;
}

// The stepped-to race as a new chain of results.
void ShowSteppedRace(const std::string& key) {
  // An empty key means the step found no race; the shown race and both histories stay as they are.
  if (key.empty()) return;
  SeisekiHistPos = 0;
  // The horse window's history belonged to the old chain, so it is reset too. That window is shown
  // before the result window, which ShowSeisekiForm then brings to the front.
  if (UmaHistPos > 0) {
    ResetUmaHistory();
    if (Uma2Open && Uma2Form) Uma2Form->Show();
    else if (UmaForm) UmaForm->Show();
  }
  ShowSeisekiForm(key, "", "", 0, 0);
}

// The research window's modal result: it closes and the main window opens
// the race (9) or opens and predicts it (10).
void HandToResearchWindow(int result) {
  if (AYKenkyuMode && AYKenkyuForm) AYKenkyuForm->ModalResult = static_cast<ui::TModalResult>(result);
  if (NRKenkyuMode && NRKenkyuForm) NRKenkyuForm->ModalResult = static_cast<ui::TModalResult>(result);
}

}  // namespace

void OpenSeisekiRaceCard(bool predict) {
  UIReadyGuard guard;
  // A race that cannot be opened as a card ends here, before the main window's pages change.
  if (!OpenSeisekiAsShutsuba() || !MainForm) return;
  MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
  MainForm->ShutsuPage.SetActivePage(predict ? &MainForm->YosouSht : &MainForm->GosouSht);
  CallLink(MainFormEvents.PageChange);
  if (predict) {
    ComputeIndicesOrPredictAndTell(0);
    CallLink(RaceCardViewEntry.ShowPredictionInfo);
    MainForm->Repaint();
  }
}

namespace {

void CardButton(bool predict) {
  if (SeisekiForm) FocusIfVisible(SeisekiForm->TojiruBtn);
  if (!UIReady) return;
  const int result = predict ? 10 : 9;
  // Each branch asks one question that covers everything about to close. With a research window
  // involved the race is not opened here: the result code is handed to that window. Otherwise
  // OpenSeisekiRaceCard runs directly.
  if (CardOpen && (AYKenkyuMode || NRKenkyuMode)) {
    DialogResult = AskYesNo({"現在開いている出馬表を閉じて、このレースの出馬表を",
                             predict ? "開き、予想します。研究ウィンドウも閉じられます。"
                                     : "開きます。研究ウィンドウも閉じられます。"});
    if (DialogResult == 1) HandToResearchWindow(result);
    return;
  }
  if (CardOpen) {
    DialogResult = AskYesNo({"現在開いている出馬表を閉じて",
                             predict ? "このレースの出馬表を開き、予想します。" : "このレースの出馬表を開きます。"});
    if (DialogResult == 1) OpenSeisekiRaceCard(predict);
    return;
  }
  if (NRKenkyuMode) {
    DialogResult = AskYesNo({predict ? "このレースの出馬表を開いて、予想します。" : "このレースの出馬表を開きます。",
                             "研究ウィンドウは閉じられます。"});
    if (DialogResult == 1) HandToResearchWindow(result);
    return;
  }
  OpenSeisekiRaceCard(predict);
}

// The race a step (made by makeStep) landed on shown, and the damage the
// step met told once, before the race opens: a race touched by the damage
// tells it itself.
void ShowStep(const std::function<SeisekiStep()>& makeStep) {
  // Declared outside the lambda because the key is needed after the faults have been told.
  SeisekiStep step;
  DoAndTellStoreFaults([&] {
    step = makeStep();
    return step.faults;
  });
  ShowSteppedRace(step.key);
}

}  // namespace

void SeisekiRaceStep(int step) {
  const std::string key = CurrentKey();
  // The length is tested first, so that a short or empty key is never taken apart for its
  // racecourse code.
  if (key.size() < 16 || !CentralJyo(RaceKey(key).JyoCD())) return;
  ShowStep([&] { return StepSeisekiRace(key, step); });
}

void SeisekiJouStep(int step) {
  const std::string key = CurrentKey();
  if (key.size() < 16 || !CentralJyo(RaceKey(key).JyoCD())) return;
  ShowStep([&] { return StepSeisekiVenue(key, step); });
}

// Turns the shown race into the race card's selection (kind, day, racecourse and race number) and
// then loads the card. Returns false, with the selection untouched, when the racecourse is not a
// central one.
bool OpenSeisekiAsShutsuba() {
  if (!CentralJyo(SeiJyoCD)) {
    ShowMessage({"中央競馬の成績のみ", "出馬表として開くことができます。"});
    return false;
  }
  CardKind = kCardRegular;
  CardZenjitsu = 0;
  CardHiduke = SeiHiduke;
  // The card's load below reads the same race file and tells its damage.
  StoreFaults toldByTheLoad;
  const std::vector<SeisekiVenue> venues = SeisekiDayVenues(SeiHiduke, toldByTheLoad);
  const std::string key = CurrentKey();
  // The history's key is preferred; SeiJyoCD stands in when that key is too short to hold a
  // racecourse code.
  const std::string jyo = key.size() >= 10 ? RaceKey(key).JyoCD() : SeiJyoCD;
  SelKeibajou = 1;
  int races = venues.empty() ? 12 : venues[0].Races;
  for (size_t v = 0; v < venues.size(); ++v)
    if (venues[v].Code == jyo) {
      // SelKeibajou counts from 1: the venue at index 2 becomes 3. When no venue matches, it stays
      // 1 with the first venue's race count, or 12 when the day has no venues.
      SelKeibajou = static_cast<std::int32_t>(v + 1);
      races = venues[v].Races;
    }
  // Capped at the venue's race count: race 12 at a venue with 11 races selects 11. A count of 0 is
  // taken as 1.
  SelRace = std::min(std::stoi(SeiRaceNum.empty() ? "1" : SeiRaceNum), std::max(races, 1));
  LoadWeekRaces(0);
  return true;
}

void ShutsuBtnClick() { CardButton(false); }
void YosouBtnClick() { CardButton(true); }

// Looks up the race's stage in the store first and asks the data service only while that stage is
// still "1" to "5". Either way the window is then reloaded from the store.
void KoushinBtnClick() {
  if (SeisekiForm) FocusIfVisible(SeisekiForm->TojiruBtn);
  if (!UIReady) return;
  if (SeiDataKubun < "1" || SeiDataKubun > "5") {
    ShowMessage({"すでに最終段階の成績データを取得しています。"});
    return;
  }
  UIReadyGuard guard;
  HourGlassCursor hourglass;
  const std::string key = CurrentKey();
  // A race file that lost the race is told; once mended the race shows
  // again.
  std::string kubun;
  bool lost = false;
  DoAndTellStoreFaults([&] {
    StoreFaults faults;
    kubun = SeisekiRaceDataKubun(key, faults);
    // Stays true once any run of the lambda finds no stage, while kubun keeps only the last run's
    // answer. Both together tell a race that came back from one still missing.
    lost = lost || kubun.empty();
    return faults;
  });
  if (kubun.empty()) return;
  if (lost) {
    const SeisekiHistEntry& e = SeisekiHistory[SeisekiHistPos];
    LoadSeiseki(e.RaceKey, e.Name1, e.Name2, e.HighlightMode);
    return;
  }
  // The store may be ahead of the window. If it already holds a later stage, the download is
  // skipped and the reload below shows it.
  SeiDataKubun = kubun;
  if (SeiDataKubun >= "1" && SeiDataKubun <= "5") {
    sys::JVLink* link = DataService();
    // Opened and closed at once, only to learn whether the service has data for this race. Any
    // other answer ends the update before a download window appears.
    if (!link || link->JVRTOpen("0B12", key) != sys::kJVOk) return;
    link->JVClose();
    // The request travels in these shared variables, so they are set before the download window
    // opens.
    JVRealtimeSpec = "0B300B110B12";
    JVRealtimeKey = key;
    JVDownloadMode = kJVDownloadRequested;
    CallLink(StoreWindowsEntry.ShowDownloadWindow);
    if (SeisekiForm) SeisekiForm->Repaint();
    if (MainForm) MainForm->Repaint();
    // The open race card shows this same race, so its changes are refreshed as well.
    if (key == OpenRaceKey) CallLink(RaceCardWindowsEntry.RefreshRaceChanges, 0, true);
  }
  const SeisekiHistEntry& e = SeisekiHistory[SeisekiHistPos];
  LoadSeiseki(e.RaceKey, e.Name1, e.Name2, e.HighlightMode);
}

}  // namespace tavrin
