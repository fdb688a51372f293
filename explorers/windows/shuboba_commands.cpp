// Opening the progeny explorer, collecting its rows, its statistics panel
// and its commands.
#include <algorithm>
#include <optional>

#include "core/button_hold.h"
#include "core/code_tables.h"
#include "core/dates.h"
#include "core/hour_glass.h"
#include "core/links.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/sub_windows.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "explorers/windows/entry.h"
#include "explorers/windows/kishu2_paging.h"
#include "explorers/results_stats.h"
#include "explorers/windows/shuboba_form.h"
#include "explorers/windows/shuboba_rows.h"
#include "explorers/shuboba_stats.h"
#include "store/windows/entry.h"
#include "sys/text.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

// Runs the progeny explorer from opening to every command in its window. ShowShuboba takes in a
// horse and resets the panel, SearchShubobaSeiseki collects that horse's rows for the chosen
// period, and ShowShubobaStats works out the figures from those rows. The handlers store a choice
// in a shared variable and then call only the step it affects: a new period collects again, while
// a filter or mode only recomputes. UIReady keeps commands out while a collection or a held button
// pumps messages.
constexpr char kBusy[] = "産駒成績を集計しています";
// The first pause is longer than the later ones, so that a short press moves the list by one step
// only.
constexpr std::uint32_t kFirstRepeatMs = 400;
constexpr std::uint32_t kRepeatMs = 100;

// Cuts by position, so d must hold eight digits: "20240107" becomes 2024年01月07日. An empty string
// would make substr throw, which is why the caller tests for a found run first.
std::string LongDate(const std::string& d) {
  return d.substr(0, 4) + "年" + d.substr(4, 2) + "月" + d.substr(6, 2) + "日";
}

// The row boxes of the list, in client coordinates.
bool InList(int x, int y) { return x >= 454 && x < 761 && y >= 52 && y < 492; }

// Leaves BameiLbl alone, because ShowShuboba has already given it the new name by then.
void ClearCaptions(TShubobaForm& f) {
  for (ui::TLabel* label : {&f.SeinenLbl, &f.SensekiLbl, &f.KikanLbl, &f.KikanLbl2, &f.ChakudoLblZ, &f.SenpouLbl,
                            &f.HeikinNinkiLbl, &f.HeikinChakuLbl, &f.HeikinTanHaitouLbl, &f.HeikinRenHaitouLbl,
                            &f.HeikinFukuHaitouLbl}) {
    label->SetCaption("");
  }
  for (ui::TLabel* label : f.ChakudoLbl) label->SetCaption("");
  for (ui::TLabel* label : f.StyleLbl) label->SetCaption("");
}

}  // namespace

// Reads only what the last collection left in ShubobaRows, so the filter boxes can call it without
// searching again.
void ShowShubobaStats() {
  if (!ShubobaForm) return;
  TShubobaForm& f = *ShubobaForm;
  const ResultsFilter filter = MakeResultsFilter("", ShubobaKeibajou, 1, ShubobaCourse, ShubobaKyori);
  const ShubobaStatsTexts t = ComputeShubobaStats(ShubobaRows, ShubobaRowCount, filter, ShubobaStatMode);
  f.ChakudoLblZ.SetCaption(t.zen);
  // Without linesSet the first twelve labels keep their captions; the ten racecourse labels behind
  // them, indexes 12 to 21, are always rewritten.
  if (t.linesSet) {
    for (int k = 0; k < 12; ++k) f.ChakudoLbl[k]->SetCaption(t.lines[k]);
  }
  for (int v = 0; v < 10; ++v) f.ChakudoLbl[12 + v]->SetCaption(t.venues[v]);
  f.HeikinNinkiLbl.SetCaption(t.heikinNinki);
  f.HeikinChakuLbl.SetCaption(t.heikinChaku);
  f.HeikinTanHaitouLbl.SetCaption(t.heikinTan);
  f.HeikinRenHaitouLbl.SetCaption(t.heikinRen);
  f.HeikinFukuHaitouLbl.SetCaption(t.heikinFuku);
  f.SenpouLbl.SetCaption(t.senpou);
  for (int s = 0; s < 5; ++s) f.StyleLbl[s]->SetCaption(t.styles[s]);
}

// Takes the period from ShubobaKikan but the heading from KikanBox, so callers set both to the
// same item beforehand.
void SearchShubobaSeiseki() {
  if (!ShubobaForm) return;
  TShubobaForm& f = *ShubobaForm;
  const int item = f.KikanBox.ItemIndex();
  f.SensekiLbl.SetCaption((item >= 0 && item < f.KikanBox.Items.Count() ? f.KikanBox.Items[item] : "") +
                          "の産駒成績一覧");
  f.Update();
  // Other commands stay out while the collection pumps messages.
  UIReadyGuard collecting;
  // From here on busy means that a wait window is open and still needs its EndWait. The first
  // period makes do with the hourglass.
  bool busy = ShubobaKikan > 0;
  std::optional<HourGlassCursor> hourglass;
  if (busy) {
    BeginWait(kBusy);
  } else {
    hourglass.emplace();
  }
  ClearShubobaRows();
  RefreshShubobaList();
  const KishuPeriod period = KishuPeriodOf(ShubobaKikan, "", TodayStr);
  // The index begins later than the period needs, so it has to be extended first. The wait display
  // is taken down before that call, and busy then takes its answer: false ends the search with the
  // list already emptied, true leads to EndWait at the bottom.
  if (ShubobaIndexStart > period.ScanStart) {
    if (busy) EndWait();
    hourglass.reset();
    busy = CallLink(StoreWindowsEntry.ExtendBloodlineIndex, period.ScanStart);
    if (!busy) return;
  }
  std::string newest, oldest;
  IndexCollection got = CollectShubobaRows(period, WaitPump, newest, oldest);
  if (!got.Read()) {
    // The wait display goes before AnswerIndexTrouble runs, and busy is cleared so that EndWait is
    // not called a second time. A true answer earns one more collection, under the hourglass; a
    // second failure falls through to the unread label.
    if (busy) EndWait();
    busy = false;
    hourglass.reset();
    if (AnswerIndexTrouble(got, true)) {
      hourglass.emplace();
      got = CollectShubobaRows(period, WaitPump, newest, oldest);
    }
  }
  if (!got.Read()) {
    f.KikanLbl.SetCaption(kIndexUnreadLabel);
    // An empty newest means that the collection was read but found no run in the period.
    f.KikanLbl2.SetCaption("");
  } else if (!newest.empty()) {
    f.KikanLbl.SetCaption(LongDate(oldest) + "～" + LongDate(newest));
    f.KikanLbl2.SetCaption("上記条件");
  } else {
    f.KikanLbl.SetCaption("上記期間中の成績データが見つかりませんでした");
    f.KikanLbl2.SetCaption("");
  }
  WaitPump();
  RefreshShubobaList();
  WaitPump();
  ShowShubobaStats();
  if (busy) EndWait();
}

// The order matters: the old captions and rows go before the window is shown, and the breeding
// record is read before the search starts.
void ShowShuboba(int kind, const std::string& name, const std::string& code) {
  if (!ShubobaForm) return;
  if (!CallLink(StoreWindowsEntry.OfferBloodlineSwitchOn)) return;
  if (ShubobaIndexStart == "99999999") CallLink(StoreWindowsEntry.BuildRecentBloodlineIndex);
  TShubobaForm& f = *ShubobaForm;
  // Any kind other than 1 is treated as a broodmare.
  ShubobaKind = kind == 1 ? "1" : "2";
  ShubobaName = sys::SjisSafeLeft(name, 36);
  ShubobaCode = code;
  f.Caption = kind == 1 ? "種牡馬詳細" : "繁殖牝馬詳細";
  f.BameiLbl.SetCaption(ToHankaku(NormalizeName(ShubobaName)));
  // Must follow the new name caption, since it uses the width of BameiLbl: a name at 7 that is 96
  // wide puts the birth year at 106.
  f.SeinenLbl.Left = f.BameiLbl.Left + f.BameiLbl.Width + 3;
  ClearCaptions(f);
  f.KikanBox.Items.Clear();
  // Showing the window paints the list, so the rows of the previous horse must be gone by now.
  ClearShubobaRows();
  f.SetWindowState(ui::wsNormal);
  f.Show();
  f.Invalidate();
  for (const std::string& text : ShubobaKikanItems(TodayYear, ShubobaOldestYear())) f.KikanBox.Items.Add(text);
  f.KikanBox.SetItemIndex(0);
  ShubobaBreeding = ReadShubobaBreeding(ShubobaKind, ShubobaCode);
  // Kept for the pedigree and latest-horse commands, which identify the horse by this code instead
  // of the breeding number.
  ShubobaKettou = ShubobaBreeding.kettou;
  if (!ShubobaBreeding.birthYear.empty()) {
    f.SeinenLbl.SetCaption("（" + ShubobaBreeding.birthYear + GetKeiroName(ShubobaBreeding.keiro) + "）");
  }
  f.Update();
  ShubobaKikan = 0;
  SearchShubobaSeiseki();
}

void BringShubobaToFront() {
  if (!ShubobaForm) return;
  ShubobaForm->SetWindowState(ui::wsNormal);
  ShubobaForm->Show();
}

// Rows count from 1 and ShubobaTop is the row of slot 0, so with ShubobaTop 21 and slot 3 hovered
// row 24 is opened. Slots without a row are ignored.
void OpenShubobaRace() {
  if (ShubobaRowCount == 0 || ShubobaHover < 0) return;
  const std::int32_t n = ShubobaTop + ShubobaHover;
  if (n < 1 || n > ShubobaRowCount || ShubobaRows[n].JyoName.empty()) return;
  CallLink(ViewsEntry.ShowListRaceResult, ShubobaRows[n].RaceKey, ShubobaRows[n].Bamei);
  ClearShubobaHover();
}

void TShubobaForm::TojiruBtnClick() {
  // The window cannot be closed while a collection is still filling its labels.
  if (UIReady) Close();
}

void TShubobaForm::ShumadoBtnClick() {
  if (!UIReady) return;
  TojiruBtn.SetFocus();
  ShowRaceCardWindow();
}

// Steps once at once, then keeps stepping while the button is held and the list can still move.
// Held for 650 ms, it steps at about 0, 400, 500 and 600 ms.
void TShubobaForm::PageMouseDown(int which, bool repeating) {
  if (!UIReady) return;
  const Kishu2Step step = static_cast<Kishu2Step>(which);
  if (!StepResultsList(step, ShubobaTop, ShubobaRowCount)) return;
  RefreshShubobaList();
  if (!repeating) return;
  // Other handlers stay out while the held button pumps messages.
  UIReadyGuard repeat;
  // Raised before the first wait; the button's OnMouseUp, delivered while WaitHeld runs, clears it
  // and so ends the loop.
  ShubobaRepeatHeld = true;
  std::uint32_t wait = kFirstRepeatMs;
  while (WaitHeld(ShubobaRepeatHeld, wait) && StepResultsList(step, ShubobaTop, ShubobaRowCount)) {
    RefreshShubobaList();
    wait = kRepeatMs;
  }
  ShubobaRepeatHeld = false;
}

void TShubobaForm::KikanBoxSelect() {
  if (!UIReady) return;
  // No selection gives index -1, which is taken as the first item; the filter boxes below do the
  // same.
  ShubobaKikan = static_cast<std::uint8_t>(std::max(KikanBox.ItemIndex(), 0));
  SearchShubobaSeiseki();
}

void TShubobaForm::KeibajouBoxSelect() {
  if (!UIReady) return;
  // Narrows the statistics only; the list goes on showing every collected row.
  ShubobaKeibajou = static_cast<std::uint8_t>(std::max(KeibajouBox.ItemIndex(), 0));
  ShowShubobaStats();
}

void TShubobaForm::CourseBoxSelect() {
  if (!UIReady) return;
  ShubobaCourse = static_cast<std::uint8_t>(std::max(CourseBox.ItemIndex(), 0));
  ShowShubobaStats();
}

void TShubobaForm::KyoriBoxSelect() {
  if (!UIReady) return;
  ShubobaKyori = static_cast<std::uint8_t>(std::max(KyoriBox.ItemIndex(), 0));
  ShowShubobaStats();
}

void TShubobaForm::StatModeMouseDown(std::uint8_t mode) {
  if (!UIReady) return;
  (mode == 1 ? KyoriBtn : SonotaBtn).SetChecked(true);
  ShubobaStatMode = mode;
  ShowShubobaStats();
}

// Expects window coordinates and stores them, because FormClick is told no position of its own.
void TShubobaForm::FormMouseMove(int x, int y) {
  if (UIReady) {
    ShubobaMouseX = x;
    ShubobaMouseY = y;
    if (InList(x, y)) {
      UpdateShubobaHover();
      return;
    }
    if (ShubobaHover >= 0) ClearShubobaHover();
  }
  SeisekiImg.Cursor = ui::crDefault;
}

void TShubobaForm::FormClick() {
  if (UIReady && InList(ShubobaMouseX, ShubobaMouseY)) {
    // Held until the race window call returns, so that no other command starts meanwhile.
    UIReadyGuard opening;
    OpenShubobaRace();
    return;
  }
  TojiruBtn.SetFocus();
}

void TShubobaForm::KettouBtnClick() {
  // The sire and dam codes come from the breeding record, so without one there is nothing to
  // request.
  if (!UIReady || !ShubobaBreeding.found) return;
  KettouRequestData request;
  request.HorseName = ShubobaName;
  request.HorseCode = ShubobaKettou;
  request.SireCode = ShubobaBreeding.sireCode;
  request.DamCode = ShubobaBreeding.damCode;
  request.Bamei = BameiLbl.Caption;
  request.Seirei = SeinenLbl.Caption;
  request.SeireiLeft = SeinenLbl.Left;
  CallLink(ExplorersEntry.ShowKettou, request);
}

void TShubobaForm::KoushinBtnClick() {
  TojiruBtn.SetFocus();
  if (!UIReady) return;
  const bool imported = CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{1});
  // Restores the window whether or not data came in; only a successful import goes back to the
  // first period and collects again.
  SetWindowState(ui::wsNormal);
  if (!imported) return;
  KikanBox.SetItemIndex(0);
  ShubobaKikan = 0;
  SearchShubobaSeiseki();
}

void TShubobaForm::BameiLblMouseDown() {
  // Kept out, like every other command, while other work runs.
  if (!UIReady) return;
  UIReadyGuard opening;
  UmaPaneData horse;
  horse.Kettou = ShubobaKettou;
  horse.Name = ShubobaName;
  CallLink(ViewsEntry.ShowLatestUmaForm, horse);
}

}  // namespace tavrin
