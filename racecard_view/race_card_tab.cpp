#include "racecard_view/race_card_tab.h"

#include <algorithm>

#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "prediction/race_prediction.h"
#include "racecard/card_building.h"
#include "racecard/card_header.h"
#include "racecard/odds_bunseki_form.h"
#include "racecard/odds_kako_form.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_services.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/recent_cards.h"
#include "racecard/runner_comments.h"
#include "racecard/shutsuba_form.h"
#include "racecard/training.h"
#include "racecard_view/odds_page.h"
#include "racecard_view/odds_page_fill.h"
#include "racecard_view/race_card_header.h"
#include "store/data_update.h"
#include "store/download_request.h"
#include "store/jv_download_form.h"
#include "store/realtime_fetch.h"
#include "ui/application.h"

namespace tavrin {
namespace {

std::int32_t VenueRaceCount(std::int32_t venue) {
  return venue >= 1 && venue <= kMaxVenues ? KaisaiRaceCount[venue] : 0;
}

void SetBoxIndex(ui::TComboBox TRaceCardHeader::*box, int index) {
  if (MainForm && MainForm->CardHeader) (MainForm->CardHeader->*box).SetItemIndex(index);
}

void ShowMainWindow() {
  if (!MainForm) return;
  MainForm->SetWindowState(ui::wsNormal);
  MainForm->Show();
}

// Steps the race by step (-1 or +1) with wrap-around.
void StepRace(int step) {
  const std::int32_t races = VenueRaceCount(SelKeibajou);
  if (!CardOpen || races <= 1) return;
  UIReadyGuard busy;
  SelRace += step;
  if (SelRace < 1) SelRace = races;
  if (SelRace > races) SelRace = 1;
  SetBoxIndex(&TRaceCardHeader::RaceBox, SelRace - 1);
  OpenRaceCard(0);
  ShowMainWindow();
}

// Steps the venue by step (-1 or +1) with wrap-around, keeping the race's
// distance from the venue's default race.
void StepKeibajou(int step) {
  if (!CardOpen || KaisaiCount <= 1) return;
  UIReadyGuard busy;
  const std::int32_t old = std::clamp<std::int32_t>(SelKeibajou, 1, kMaxVenues);
  SelKeibajou += step;
  if (SelKeibajou < 1) SelKeibajou = KaisaiCount;
  if (SelKeibajou > KaisaiCount) SelKeibajou = 1;
  SetBoxIndex(&TRaceCardHeader::KeibajouBox, SelKeibajou - 1);
  SelRace += KaisaiDefRace[SelKeibajou] - KaisaiDefRace[old];
  if (SelRace < 1) SelRace = 1;
  SelRace = std::min(SelRace, VenueRaceCount(SelKeibajou));
  SetBoxIndex(&TRaceCardHeader::RaceBox, SelRace - 1);
  ApplyKeibajouSelection();
  ShowMainWindow();
}

}  // namespace

void OpenRaceCard(std::int32_t mode) {
  SaveRacePrediction();
  CardKeibajou = SelKeibajou;
  CardRace = SelRace;
  CommentLoaded = false;
  BuildShutsuba(mode);
  CardOpen = true;
  LoadOddsTab();
}

void ShowShutsuSubPage() {
  UIReadyGuard pause;
  if (!CardOpen) {
    if (MainForm) MainForm->Update();
    UIReady = true;
    OpenShutsubaDialog(0);
    if (!CardOpen) {
      if (MainForm) {
        MainForm->MainPage.SetActivePage(&MainForm->HomeSht);
        if (MainFormEvents.PageChange) MainFormEvents.PageChange();
      }
      return;
    }
    UIReady = false;
  }
  if (MainForm) MainForm->Repaint();
}

namespace {

// Brings the race-card tab to the front with the card just loaded.
void ShowRaceCardPage() {
  if (MainForm->MainPage.ActivePage() != &MainForm->ShutsuSht) {
    MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
    if (MainFormEvents.PageChange) MainFormEvents.PageChange();
  }
  ShowMainWindow();
}

}  // namespace

void HirakuBtnClick() {
  if (!MainForm) return;
  FocusIfVisible(MainForm->MainPage);
  if (!UIReady || !OpenShutsubaDialog(0)) return;
  ShowRaceCardPage();
}

void RirekiBoxSelect(int item) {
  if (!MainForm || !UIReady || !OpenRecentCard(item)) return;
  ShowRaceCardPage();
}

void PaintYosouPage() {}
void PaintShisuPage() {}
void PaintCourseRaceList() {}
void PaintKakoPage() {}

void SelectPrevRace() { StepRace(-1); }
void SelectNextRace() { StepRace(+1); }
void SelectPrevKeibajou() { StepKeibajou(-1); }
void SelectNextKeibajou() { StepKeibajou(+1); }

void ApplyKeibajouSelection() {
  FillRaceBox();
  SelRace = std::min(SelRace, VenueRaceCount(SelKeibajou));
  SetBoxIndex(&TRaceCardHeader::RaceBox, SelRace - 1);
  OpenRaceCard(0);
  const std::uint8_t going = SelKeibajou >= 1 && SelKeibajou <= kMaxVenues ? KaisaiBaba[SelKeibajou] : 0;
  const char* const kGoings[] = {"良", "稍重", "重", "不良"};
  if (going >= 1 && going <= 4) {
    RaceBaba = kGoings[going - 1];
    SetBoxIndex(&TRaceCardHeader::BabaBox, going - 1);
  }
}

}  // namespace tavrin
