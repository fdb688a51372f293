// The handlers of the race card's odds and training page (declared with its
// controls in odds_page.h) and the tab header's "オッズ更新".
#include <algorithm>

#include "betting/windows/entry.h"
#include "core/dates.h"
#include "core/hour_glass.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "core/window_placement.h"
#include "prediction/yosou_row_order.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_services.h"
#include "racecard/race_card_state.h"
#include "racecard/runner_comments.h"
#include "racecard/training.h"
#include "racecard/windows/odds_bunseki_form.h"
#include "racecard/windows/odds_kako_form.h"
#include "racecard_view/card_detail_windows.h"
#include "racecard_view/odds_page.h"
#include "racecard_view/odds_page_fill.h"
#include "racecard_view/race_card_header.h"
#include "store/download_request.h"
#include "store/windows/entry.h"

namespace tavrin {

namespace {

// Stamp value that HanroKoushinBtnClick takes as no slope import so far.
constexpr const char* kNeverImported = "00000000000000";

TOddsPage* OddsPageOf() { return MainForm ? MainForm->OddsPage : nullptr; }

// The screen point just below control's bottom-left corner.
ui::TPoint ScreenBelow(const ui::TControl& control) {
  const ui::TPoint at = MainWindowScreenPoint(control);
  return {at.X, at.Y + control.Height};
}

// The odds buttons and the odds-time label on a card whose brackets are not
// drawn yet.
bool RefusedOnProvisionalCard() {
  if (!MokuyouCard) return false;
  ShowMessage({"この出馬表は枠順が確定していません。", "枠順が確定した出馬表では、オッズデータを取り込む",
               "ことができます。"});
  return true;
}

// The final odds shown again from past-time odds, else the latest odds
// fetched unless the final ones are loaded.
void RefreshOdds() {
  // Three cases follow. Final odds (kind "5") are not fetched again, a past-time view is left by
  // reloading the current odds, and in the remaining case a fetch runs. With kind "5" loaded and
  // KakoOddsMode set, the button just leaves the past-time view.
  if (RefusedOnProvisionalCard()) return;
  if (OddsKakutei && OddsKubun == "5") {
    if (KakoOddsMode) {
      KakoOddsMode = false;
      KakoOddsTime.clear();
      LoadOddsTab();
    } else {
      ShowMessage({"すでに最終確定オッズを取得しています。"});
    }
    return;
  }
  if (KakoOddsMode) {
    KakoOddsMode = false;
    LoadOddsTab();
    return;
  }
  HourGlassCursor wait;
  CallLink(StoreWindowsEntry.FetchRaceOdds, 1);
}

void SetChoukyouSource(std::uint8_t source) {
  // Choosing the source already in use ends here, so it causes neither a settings write nor a
  // redraw.
  if (!UIReady || ChoukyouSource == source) return;
  UIReadyGuard busy;
  ChoukyouSource = source;
  if (!SaveIniFile()) ReportIniWriteFailure();
  DoAndTellStoreFaultsLinked([source] {
    StoreFaults faults;
    // Slope data is loaded on the first switch to source 1 and kept through HanroLoaded. Source 2
    // needs no load here. The load comes before ShowChoukyou, which draws from it.
    if (source == 1 && !HanroLoaded) {
      HourGlassCursor wait;
      LoadHanroForCard(faults);
    }
    ShowChoukyou();
    return faults;
  });
}

}  // namespace

void OddsGridClick() {
  TOddsPage* page = OddsPageOf();
  if (!page || !UIReady) return;
  // This return comes before the guard is taken, because OpenOddsUmaWindow does nothing while
  // UIReady is cleared.
  if (page->OddsGrid.Row() == OddsSelUma) return OpenOddsUmaWindow();
  UIReadyGuard busy;
  // The new row has to be stored before the three Show calls, which all draw for OddsSelUma.
  OddsSelUma = static_cast<std::uint8_t>(page->OddsGrid.Row());
  ShowOddsGrids();
  ShowChoukyou();
  ShowComments();
}

void OddsGridDblClick() { OpenOddsUmaWindow(); }

void OpenOddsUmaWindow() {
  // The range check keeps the header row 0 and rows below the last runner from opening a window.
  if (!UIReady || OddsSelUma < 1 || OddsSelUma > RunnerCount) return;
  OpenCardUmaWindow(OddsSelUma);
}

void RenGridClick() {
  TOddsPage* page = OddsPageOf();
  if (!page || !UIReady) return;
  // RenSelUma affects the grids alone; the training and comment memos follow OddsSelUma and are
  // left as they are.
  UIReadyGuard busy;
  RenSelUma = static_cast<std::uint8_t>(page->RenGrid.Row());
  ShowOddsGrids();
}

void OOddsLblClick() {
  TOddsPage* page = OddsPageOf();
  if (!page || !UIReady || !CardOpen) return;
  if (RefusedOnProvisionalCard()) return;
  TOddsKakoForm form;
  const ui::TPoint at = ScreenBelow(page->OOddsLbl);
  form.Left = at.X;
  form.Top = at.Y;
  // Any result but mrOk leaves the odds mode and the page as they were.
  if (form.ShowModal() != ui::mrOk) return;
  // Has to be set before LoadOddsTab, which reads the flag to choose between time-series and
  // current odds.
  KakoOddsMode = true;
  LoadOddsTab();
}

void OddsKoushinBtnClick() {
  TOddsPage* page = OddsPageOf();
  if (!page) return;
  FocusIfVisible(page->OddsGrid);
  if (UIReady && CardOpen) RefreshOdds();
}

void OddsBtnClick() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (!UIReady) return;
  if (!CardOpen) {
    ShowMessage({"出馬表を読み込んだ後、このボタンを押すと", "オッズ・馬体重等の更新をすることができます。"});
    return;
  }
  RefreshOdds();
}

void OddsBunsekiBtnClick() {
  TOddsPage* page = OddsPageOf();
  if (!page) return;
  FocusIfVisible(page->OddsGrid);
  if (!UIReady || !CardOpen) return;
  if (RefusedOnProvisionalCard()) return;
  // Kinds "4" and "5" both count as good enough here, whereas RefreshOdds stops only at "5". With
  // final odds of kind "4" the analysis therefore opens without a fetch, while the refresh button
  // would still fetch.
  if (!(OddsKakutei && (OddsKubun == "4" || OddsKubun == "5"))) {
    HourGlassCursor wait;
    CallLink(StoreWindowsEntry.FetchRaceOdds, 1);
  }
  TOddsBunsekiForm form;
  // The shared pointer refers to a local form, so it is valid only during ShowModal and is reset
  // before the form goes out of scope.
  OddsBunsekiForm = &form;
  form.ShowModal();
  OddsBunsekiForm = nullptr;
  OddsBunsekiOpen = false;
}

void OKaimeBtnClick() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (UIReady && CardOpen) CallLink(BettingEntry.ShowKaimeForm);
}

void KOLKoushinBtnClick() {
  TOddsPage* page = OddsPageOf();
  if (!page) return;
  FocusIfVisible(page->OddsGrid);
  if (!UIReady || !CardOpen) return;
  UIReadyGuard busy;
  DoAndTellStoreFaultsLinked([] {
    StoreFaults faults;
    {
      HourGlassCursor wait;
      // Everything is loaded inside this block, under the hourglass, before the three Show calls
      // below draw from it. CommentLoaded is cleared first so that the comments count as not
      // loaded.
      LoadRaceOdds(0, faults);
      SortYosouRows();
      LoadChoukyouKOL(faults);
      CommentLoaded = false;
      LoadComments();
    }
    ShowOddsGrids();
    ShowChoukyou();
    ShowComments();
    return faults;
  });
}

void HanroKoushinBtnClick() {
  TOddsPage* page = OddsPageOf();
  if (!page) return;
  FocusIfVisible(page->ChoukyouMemo);
  if (!UIReady || !CardOpen) return;
  UIReadyGuard busy;
  // A reference into ImportStamp: assigning to it changes the shared stamp itself, and the
  // download's effect on the stamp is seen through it.
  std::string& from = ImportStamp[kSpecSLOP];
  const bool first = from == kNeverImported;
  if (first) {
    if (AskYesNo({"初めて、坂路調教データを取得します。", "約２ヶ月前のデータから取得します。",
                  "次回からの更新は短時間で終わります。"}) != 1)
      return;
    // Nine weeks back, as an eight-digit date with six zeros for the time, which gives the 14
    // characters of a stamp. A declined question returns above with the stamp untouched.
    from = DateMinusDays(TodayStr, 63) + "000000";
  }
  // Copied after the start date is set, so that only a change made by the download counts as
  // arrival. Compared with the older value, a first import that brought nothing would look
  // successful.
  const std::string before = from;
  if (CallLink(StoreWindowsEntry.HasNewJVData, "SLOP")) {
    JVRealtimeSpec = "SLOP";
    JVOpenOption = 1;
    CallLink(StoreWindowsEntry.ShowDownloadWindow);
  }
  const bool arrived = from != before;
  // The question comes again until a first import has brought something.
  if (first && !arrived) from = kNeverImported;
  // The slope lines are reloaded only when the stamp moved and source 1 is the one on show.
  if (!arrived || ChoukyouSource != 1) return;
  DoAndTellStoreFaultsLinked([] {
    StoreFaults faults;
    {
      HourGlassCursor wait;
      LoadHanroForCard(faults);
    }
    ShowChoukyou();
    return faults;
  });
}

void ChoukyouJBtnClick() { SetChoukyouSource(1); }
void ChoukyouKBtnClick() { SetChoukyouSource(2); }

}  // namespace tavrin
