// Stepping through the races and venues of the loaded day and the header's
// venue, race, going and setting boxes.
#include <algorithm>

#include "core/hour_glass.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file_io.h"
#include "prediction/prediction_file_state.h"
#include "prediction/race_prediction.h"
#include "prediction/prediction_state.h"
#include "prediction/selected_setting.h"
#include "prediction/windows/special_card_refusal.h"
#include "racecard/race_card_state.h"
#include "racecard/windows/card_making.h"
#include "racecard/race_day_state.h"
#include "racecard_view/card_header.h"
#include "racecard_view/course_page_fill.h"
#include "racecard_view/micro_boxes.h"
#include "racecard_view/odds_page_fill.h"
#include "racecard_view/pace_labels.h"
#include "racecard_view/pace_page.h"
#include "racecard_view/prediction_info.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/shisu_cells.h"
#include "racecard_view/taisen_page.h"
#include "racecard_view/yosou_rows.h"
#include "settings_editor/entry.h"
#include "store/windows/entry.h"

namespace tavrin {
namespace {

// Venues count from 1. Any number outside the range yields 0 races, which makes StepRace refuse
// and keeps the array index valid.
std::int32_t VenueRaceCount(std::int32_t venue) {
  return venue >= 1 && venue <= kMaxVenues ? KaisaiRaceCount[venue] : 0;
}

std::int32_t MainRace(std::int32_t venue) {
  return venue >= 1 && venue <= kMaxVenues ? KaisaiDefRace[venue] : 0;
}

TRaceCardHeader* Header() { return MainForm ? MainForm->CardHeader : nullptr; }

// Takes a pointer to member so that one helper serves all the boxes, and does nothing while there
// is no header. Box indices count from 0, selections from 1, hence the "- 1" at the callers.
void SetBoxIndex(ui::TComboBox TRaceCardHeader::*box, int index) {
  if (TRaceCardHeader* h = Header()) (h->*box).SetItemIndex(index);
}

void FocusTabs() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
}

void PaintNow() {
  if (MainForm) MainForm->Update();
}

// Moves SelRace by the difference of the two venues' main races and keeps
// it within the new venue's races.
void KeepDistanceFromMainRace(std::int32_t oldVenue) {
  // With main race 11 at the old venue and 10 at the new one, race 9 becomes 8. Race 1 would
  // become 0 and is raised to 1. The upper limit comes last, so a venue without races ends at 0
  // and the box selects nothing.
  SelRace += MainRace(SelKeibajou) - MainRace(oldVenue);
  if (SelRace < 1) SelRace = 1;
  SelRace = std::min(SelRace, VenueRaceCount(SelKeibajou));
  SetBoxIndex(&TRaceCardHeader::RaceBox, SelRace - 1);
}

// Steps the race by step (-1 or +1) with wrap-around.
void StepRace(int step) {
  const std::int32_t races = VenueRaceCount(SelKeibajou);
  if (!CardOpen || races <= 1) return;
  UIReadyGuard busy;
  // With 12 races, stepping on from 12 gives 13 and wraps to 1; stepping back from 1 gives 0 and
  // wraps to 12.
  SelRace += step;
  if (SelRace < 1) SelRace = races;
  if (SelRace > races) SelRace = 1;
  SetBoxIndex(&TRaceCardHeader::RaceBox, SelRace - 1);
  OpenRaceCard(0);
  RestoreMainWindow();
}

// Steps the venue by step (-1 or +1) with wrap-around.
void StepKeibajou(int step) {
  if (!CardOpen || KaisaiCount <= 1) return;
  UIReadyGuard busy;
  // Kept because KeepDistanceFromMainRace needs the main race of the venue being left.
  const std::int32_t old = SelKeibajou;
  SelKeibajou += step;
  if (SelKeibajou < 1) SelKeibajou = KaisaiCount;
  if (SelKeibajou > KaisaiCount) SelKeibajou = 1;
  SetBoxIndex(&TRaceCardHeader::KeibajouBox, SelKeibajou - 1);
  KeepDistanceFromMainRace(old);
  ApplyKeibajouSelection();
  RestoreMainWindow();
}

// A number outside 1 to 4 leaves RaceBaba as it was, so 0 can stand for "no going set".
void SetRaceBaba(std::int32_t going) {
  if (going >= 1 && going <= 4) RaceBaba = kGoings[going - 1];
}

}  // namespace

void RestoreMainWindow() {
  if (!MainForm) return;
  MainForm->SetWindowState(ui::wsNormal);
  MainForm->Show();
}

void SelectPrevRace() { StepRace(-1); }
void SelectNextRace() { StepRace(+1); }
void SelectPrevKeibajou() { StepKeibajou(-1); }
void SelectNextKeibajou() { StepKeibajou(+1); }

void RaceUpBtnClick() {
  // The focus moves even while the program is busy; only the step itself waits for UIReady.
  FocusTabs();
  if (UIReady) SelectPrevRace();
}

void RaceDownBtnClick() {
  FocusTabs();
  if (UIReady) SelectNextRace();
}

void JouUpBtnClick() {
  FocusTabs();
  if (UIReady) SelectPrevKeibajou();
}

void JouDownBtnClick() {
  FocusTabs();
  if (UIReady) SelectNextKeibajou();
}

void KeibajouBoxSelect() {
  FocusTabs();
  PaintNow();
  TRaceCardHeader* h = Header();
  if (!UIReady || !CardOpen || !h) return;
  UIReadyGuard busy;
  const std::int32_t old = SelKeibajou;
  SelKeibajou = h->KeibajouBox.ItemIndex() + 1;
  KeepDistanceFromMainRace(old);
  ApplyKeibajouSelection();
  RestoreMainWindow();
}

void KeibajouBoxCloseUp() { FocusTabs(); }

void RaceBoxSelect() {
  FocusTabs();
  PaintNow();
  TRaceCardHeader* h = Header();
  if (!UIReady || !CardOpen || !h) return;
  UIReadyGuard busy;
  SelRace = h->RaceBox.ItemIndex() + 1;
  // No selected item gives index -1 and so race 0, which is taken as the venue's last race.
  if (SelRace == 0) SelRace = VenueRaceCount(SelKeibajou);
  OpenRaceCard(0);
  RestoreMainWindow();
}

// Expects SelKeibajou to be set already. The race box is refilled before its index is set, and the
// venue's stored going is applied after the card is opened, so that going is the one left in
// RaceBaba. A stored 0 changes no going and clears the box's selection.
void ApplyKeibajouSelection() {
  FillRaceBox();
  SelRace = std::min(SelRace, VenueRaceCount(SelKeibajou));
  SetBoxIndex(&TRaceCardHeader::RaceBox, SelRace - 1);
  OpenRaceCard(0);
  const std::int32_t going = SelKeibajou >= 1 && SelKeibajou <= kMaxVenues ? KaisaiBaba[SelKeibajou] : 0;
  SetRaceBaba(going);
  SetBoxIndex(&TRaceCardHeader::BabaBox, going - 1);
}

void BabaBoxSelect() {
  if (!UIReady) return;
  if (!CardOpen) {
    SetBoxIndex(&TRaceCardHeader::BabaBox, 0);
    return;
  }
  UIReadyGuard busy;
  DoAndTellStoreFaultsLinked([] { return ApplyBabaSelection(); });
}

StoreFaults ApplyBabaSelection() {
  TRaceCardHeader* h = Header();
  const std::int32_t going = h ? h->BabaBox.ItemIndex() + 1 : 0;
  // Remembered per venue, so ApplyKeibajouSelection finds the choice again when the user returns
  // to this venue.
  if (SelKeibajou >= 1 && SelKeibajou <= kMaxVenues) KaisaiBaba[SelKeibajou] = static_cast<std::uint8_t>(going);
  SetRaceBaba(going);
  SetCourseBabaFromRace();
  // With indices at hand the old prediction is marked as out of date and made again. Without them
  // the prediction held in memory is saved first and, if one exists, read back from its file.
  if (ShisuZumi) {
    YosouZumi = false;
    PredictAndSave(kYosouModeCard);
  } else {
    HourGlassCursor wait;
    YosouSaveOK = true;
    SaveRacePrediction();
    if (YosouZumi) {
      LoadRacePrediction(kYosouModeCard, kWithFileGoing);
      RefuseSpecialRegistrationCard();
    }
  }
  PredictAndSave(kYosouModeCard);
  ShowPaceLabels();
  if (!MainForm) return {};
  TMainForm& f = *MainForm;
  // Just the sub-page in front is refilled. The Taisen and pace pages read the store while
  // filling, so their faults go back to the caller to be told.
  ui::TTabSheet* sub = f.ShutsuPage.ActivePage();
  if (sub == &f.YosouSht) {
    PaintYosouPage();
    RefreshKaimePanel();
  } else if (sub == &f.ShisuSht) {
    PaintShisuPage();
    ClearMicroPanels();
    PaintNow();
  } else if (sub == &f.TaisenSht) {
    return BuildTaisenPage();
  } else if (sub == &f.TenkaiSht) {
    return ShowPaceTab();
  } else if (sub == &f.OddsSht) {
    LoadOddsTab();
  }
  return {};
}

void YosouBoxSelect() {
  PaintNow();
  TRaceCardHeader* h = Header();
  if (!UIReady || !h) return;
  YosouSetteiNo = h->YosouBox.ItemIndex();
  // A failed write is reported but does not stop the new setting from taking effect.
  if (!SaveIniFile()) ReportIniWriteFailure();
  UIReadyGuard busy;
  CallLink(SettingsEditorEntry.ShowSelectedSetting);
  // Passing false means the recomputation asks the user nothing.
  ReloadSettingsAndPredict(kYosouModeCard, [](std::int32_t) { ComputeIndicesAndRefresh(false); });
  ShowPaceLabels();
}

}  // namespace tavrin
