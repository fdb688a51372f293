/*
 * Runs the results explorer for the progeny of a sire or dam. ProgenyHead and ProgenyFoot lay out
 * the extra strips and labels, WireProgenyResults ties them to the form, and ShowShuboba loads one
 * horse and starts the search. The horse's name, code and kind live in shared variables outside
 * the form, and its breeding record in the head; the pedigree button and the click on the name
 * read them later, so ShowShuboba must have run first.
 */
#include "explorers/windows/progeny_results.h"

#include "core/code_tables.h"
#include "core/dates.h"
#include "core/links.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "explorers/results_list.h"
#include "explorers/results_periods.h"
#include "explorers/windows/entry.h"
#include "explorers/windows/results_layout.h"
#include "store/windows/entry.h"
#include "store/windows/store_faults_run.h"
#include "store/year_list.h"
#include "sys/text.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

constexpr ui::TColor kLightGrey = ui::RGB(224, 224, 224);

void Rule(ui::TPanel& panel, int x, int y, int w, int h, ui::TColor color) {
  panel.SetBounds(x, y, w, h);
  panel.Color = color;
  panel.BevelOuter = ui::bvNone;
}

}  // namespace

ProgenyHead::ProgenyHead(TResultsForm& form)
    : Panel6(&form, "Panel6"),
      ShubobaPnl(&form, "ShubobaPnl"),
      BameiLbl(&ShubobaPnl, "BameiLbl"),
      SeinenLbl(&ShubobaPnl, "SeinenLbl"),
      KettouBtn(&form, "KettouBtn") {
  Rule(Panel6, 4, 3, 3, 489, kLightGrey);
  Rule(ShubobaPnl, 7, 3, 309, 25, kResultsLightYellow);
  ResultsText(BameiLbl, 7, 5, "ＭＳ Ｐゴシック", ui::fsBold);
  BameiLbl.Font.Height = 16;
  BameiLbl.Cursor = ui::crHandPoint;
  ResultsText(SeinenLbl, 120, 7, "ＭＳ Ｐゴシック");
  SeinenLbl.Font.Height = 13;
  KettouBtn.SetBounds(318, 3, 52, 23);
  KettouBtn.Caption = "血統図";
  KettouBtn.Hint = "５代血統図を表示します。";
}

ProgenyFoot::ProgenyFoot(TResultsForm& form)
    : SeisekiBouPnl1(&form, "SeisekiBouPnl1"),
      SeisekiBouPnl2(&form, "SeisekiBouPnl2"),
      SeisekiShitaPnl(&form, "SeisekiShitaPnl") {
  Rule(SeisekiBouPnl1, 781, 28, 1, 464, ui::clGray);
  Rule(SeisekiBouPnl2, 782, 28, 2, 464, kLightGrey);
  Rule(SeisekiShitaPnl, 4, 491, 780, 1, ui::clGray);
}

void WireProgenyResults(TResultsForm& form) {
  TResultsForm& f = form;
  ProgenyHead& head = *f.Progeny;
  head.KettouBtn.OnClick = [&f] { KettouBtnClick(f); };
  head.BameiLbl.OnMouseDown = [&f](ui::TMouseButton, ui::TShiftState, int, int) { BameiLblMouseDown(); };
  head.ShubobaPnl.OnClick = [&f] { f.FormClick(); };
  head.SeinenLbl.OnClick = [&f] { f.FormClick(); };
  // The panel reports positions from its own corner, so its origin (7, 3) is added to get form
  // coordinates: (10, 5) becomes (17, 8). Panel5 below does the same with (410, 28). The offsets
  // must follow if a panel is moved.
  head.ShubobaPnl.OnMouseMove = [&f](ui::TShiftState, int x, int y) { f.FormMouseMove(x + 7, y + 3); };
  f.Panel5.OnMouseMove = [&f](ui::TShiftState, int x, int y) { f.FormMouseMove(x + 410, y + 28); };
  f.OnShow = [&f] {
    KeepOnScreen(f);
    ShubobaOpen = 1;
    FocusIfVisible(f.TojiruBtn);
  };
  f.OnActivate = [&f] {
    f.Repaint();
    // The repainted explorer must not cover the wait window while that is showing.
    if (WaitForm && WaitForm->Visible) WaitForm->BringToFront();
  };
  f.OnClose = [](ui::TCloseAction&) { ShubobaOpen = 0; };
  f.OnPaint = [&f] { PaintResultsList(f); };
}

// Does nothing without the form, or when the bloodline switch call answers no. A kind other than 1
// counts as a dam.
void ShowShuboba(int kind, const std::string& name, const std::string& code) {
  if (!ShubobaForm) return;
  if (!CallLink(StoreWindowsEntry.OfferBloodlineSwitchOn)) return;
  if (ShubobaIndexStart == "99999999") CallLink(StoreWindowsEntry.BuildRecentBloodlineIndex);
  TResultsForm& f = *ShubobaForm;
  ProgenyHead& head = *f.Progeny;
  ShubobaKind = kind == 1 ? "1" : "2";
  ShubobaName = sys::SjisSafeLeft(name, 36);
  ShubobaCode = code;
  f.Records = kind == 1 ? &kSireRuns : &kDamRuns;
  f.Caption = kind == 1 ? "種牡馬詳細" : "繁殖牝馬詳細";
  head.BameiLbl.SetCaption(ToHankaku(NormalizeName(ShubobaName)));
  // Set after the name's caption, whose width decides where the birth year starts.
  head.SeinenLbl.Left = head.BameiLbl.Left + head.BameiLbl.Width + 3;
  head.SeinenLbl.SetCaption("");
  ClearResultsTexts(f);
  f.KikanBox.Items.Clear();
  ClearResultsList(f.List);
  f.Hover = -1;
  f.SetWindowState(ui::wsNormal);
  // The emptied window is shown before the store is read, so the user sees it while the reading
  // goes on.
  f.Show();
  f.Invalidate();
  const YearList years = ReadStoreYearList();
  // With no years in the store, 0 is passed as the oldest year.
  for (const std::string& text : ShubobaKikanItems(TodayYear, years.Oldest().value_or(0))) f.KikanBox.Items.Add(text);
  f.KikanBox.SetItemIndex(0);
  // The lambda returns the faults for telling, while the record itself goes straight into the
  // head.
  DoAndTellStoreFaults([&] {
    StoreFaults faults;
    head.breeding = ReadShubobaBreeding(ShubobaKind, ShubobaCode, faults);
    return faults;
  });
  // Kept apart from ShubobaCode: the pedigree and the horse window are opened with this number
  // from the breeding record.
  ShubobaKettou = head.breeding.kettou;
  // Without a birth year the label stays empty, as cleared above, and the coat colour is not shown
  // either.
  if (!head.breeding.birthYear.empty()) {
    head.SeinenLbl.SetCaption("（" + head.breeding.birthYear + GetKeiroName(head.breeding.keiro) + "）");
  }
  f.Update();
  f.Kikan = 0;
  SearchResults(f);
  // Faults of the year list are told last, once the search has run.
  TellYearListFaults(years);
}

// Shows the window again with the horse it already holds; nothing is reloaded.
void BringShubobaToFront() {
  if (!ShubobaForm) return;
  ShubobaForm->SetWindowState(ui::wsNormal);
  ShubobaForm->Show();
}

void KettouBtnClick(TResultsForm& form) {
  const ProgenyHead& head = *form.Progeny;
  // Without a breeding record there are no sire and dam codes to pass on, so the press is ignored.
  if (!UIReady || !head.breeding.found) return;
  KettouRequestData request;
  request.HorseName = ShubobaName;
  request.HorseCode = ShubobaKettou;
  request.SireCode = head.breeding.sireCode;
  request.DamCode = head.breeding.damCode;
  request.Bamei = head.BameiLbl.Caption;
  request.Seirei = head.SeinenLbl.Caption;
  request.SeireiLeft = head.SeinenLbl.Left;
  CallLink(ExplorersEntry.ShowKettou, request);
}

void BameiLblMouseDown() {
  // Kept out, like every other command, while other work runs.
  if (!UIReady) return;
  // Holds other commands back until the horse window call has returned.
  UIReadyGuard opening;
  UmaPaneData horse;
  horse.Kettou = ShubobaKettou;
  horse.Name = ShubobaName;
  CallLink(ViewsEntry.ShowLatestUmaForm, horse);
}

// Resets the shared variables only; the form's captions and the head's breeding record are left as
// they are.
void ResetShubobaState() {
  ShubobaOpen = 0;
  ShubobaKind = "1";
  ShubobaName.clear();
  ShubobaCode.clear();
  ShubobaKettou = "0000000000";
}

}  // namespace tavrin
