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

namespace {

TOddsPage* OddsPageOf() { return MainForm ? MainForm->OddsPage : nullptr; }

// The hourglass for a scope.
class HourGlass {
 public:
  HourGlass() : saved_(ui::Screen->Cursor()) { ui::Screen->SetCursor(ui::crHourGlass); }
  ~HourGlass() { ui::Screen->SetCursor(saved_); }
  HourGlass(const HourGlass&) = delete;
  HourGlass& operator=(const HourGlass&) = delete;

 private:
  ui::TCursor saved_;
};

// The screen point just below control's bottom-left corner.
ui::TPoint ScreenBelow(const ui::TControl& control) {
  int x = control.Left, y = control.Top + control.Height;
  for (const ui::TControl* c = control.Parent(); c && c->Parent(); c = c->Parent()) {
    x += c->Left;
    y += c->Top;
    if (const auto* pages = dynamic_cast<const ui::TPageControl*>(c)) y += pages->TabHeight > 0 ? pages->TabHeight : 21;
  }
  x += MainForm->Left + MainForm->FrameWidth() / 2;
  y += MainForm->Top + MainForm->FrameHeight() - MainForm->FrameWidth() / 2;
  return {x, y};
}

bool RefusedOnOpenCard(const char* what) {
  if (!MokuyouCard) return false;
  ShowMessage({"出走馬が確定していない出馬表では、", what, "出走馬の確定後にお試しください。"});
  return true;
}

void SetChoukyouSource(std::uint8_t source) {
  if (!UIReady || ChoukyouSource == source) return;
  ChoukyouSource = source;
  if (!SaveIniFile()) ReportIniWriteFailure();
  if (source == 1 && !HanroLoaded) {
    HourGlass wait;
    LoadHanroForCard();
  }
  ShowChoukyou();
}

}  // namespace

void OddsGridClick() {
  TOddsPage* page = OddsPageOf();
  if (!page || !UIReady) return;
  OddsSelUma = static_cast<std::uint8_t>(page->OddsGrid.Row());
  ShowOddsGrids();
  ShowChoukyou();
  ShowComments();
}

void RenGridClick() {
  TOddsPage* page = OddsPageOf();
  if (!page || !UIReady) return;
  RenSelUma = static_cast<std::uint8_t>(page->RenGrid.Row());
  ShowOddsGrids();
}

void OOddsLblClick() {
  TOddsPage* page = OddsPageOf();
  if (!page || !UIReady || !CardOpen) return;
  if (RefusedOnOpenCard("過去時刻のオッズは表示できません。")) return;
  TOddsKakoForm form;
  const ui::TPoint at = ScreenBelow(page->OOddsLbl);
  form.Left = at.X;
  form.Top = at.Y;
  if (form.ShowModal() != ui::mrOk) return;
  KakoOddsMode = true;
  LoadOddsTab();
}

void OddsKoushinBtnClick() {
  TOddsPage* page = OddsPageOf();
  if (!page) return;
  FocusIfVisible(page->OddsGrid);
  if (!UIReady || !CardOpen) return;
  if (KakoOddsMode) {
    KakoOddsMode = false;
    LoadOddsTab();
    return;
  }
  if (OddsKakutei && OddsKubun == "5") {
    ShowMessage({"すでに最終確定オッズを取得しています。"});
    return;
  }
  HourGlass wait;
  FetchRaceOdds(1);
}

void OddsBunsekiBtnClick() {
  TOddsPage* page = OddsPageOf();
  if (!page) return;
  FocusIfVisible(page->OddsGrid);
  if (!UIReady || !CardOpen) return;
  if (RefusedOnOpenCard("オッズの分析はできません。")) return;
  if (!(OddsKakutei && (OddsKubun == "4" || OddsKubun == "5"))) {
    HourGlass wait;
    FetchRaceOdds(1);
  }
  TOddsBunsekiForm form;
  OddsBunsekiForm = &form;
  form.ShowModal();
  OddsBunsekiForm = nullptr;
  OddsBunsekiOpen = false;
}

void KOLKoushinBtnClick() {
  TOddsPage* page = OddsPageOf();
  if (!page) return;
  FocusIfVisible(page->OddsGrid);
  if (!UIReady || !CardOpen) return;
  UIReadyGuard busy;
  {
    HourGlass wait;
    LoadRaceOdds(0);
    LoadChoukyouKOL();
    CommentLoaded = false;
    LoadComments();
  }
  ShowOddsGrids();
  ShowChoukyou();
  ShowComments();
}

void HanroKoushinBtnClick() {
  TOddsPage* page = OddsPageOf();
  if (!page) return;
  FocusIfVisible(page->ChoukyouMemo);
  if (!UIReady || !CardOpen) return;
  UIReadyGuard busy;
  if (HasNewJVData("SLOP") && JVDownloadForm) {
    JVRealtimeSpec = "SLOP";
    JVOpenOption = 1;
    JVDownloadMode = 1;
    JVDownloadForm->ShowModal();
  }
  if (ChoukyouSource == 1) {
    HourGlass wait;
    LoadHanroForCard();
  }
  ShowChoukyou();
}

void ChoukyouJBtnClick() { SetChoukyouSource(1); }
void ChoukyouKBtnClick() { SetChoukyouSource(2); }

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
