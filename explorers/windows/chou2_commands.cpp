// Opening the trainer explorer, collecting its runs, its statistics panel
// and its commands.
#include <algorithm>
#include <optional>

#include "core/button_hold.h"
#include "core/dates.h"
#include "core/hour_glass.h"
#include "core/links.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/sub_windows.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "explorers/windows/chou2_form.h"
#include "explorers/windows/chou2_rows.h"
#include "explorers/chou2_stats.h"
#include "explorers/windows/chou_form.h"
#include "explorers/windows/noseru_kishu_form.h"
#include "explorers/windows/person_windows.h"
#include "explorers/results_stats.h"
#include "store/windows/entry.h"
#include "ui/application.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

constexpr char kBusy[] = "調教師成績を集計しています";
// Delays of a held page button: the longer one before the first repeat, the shorter one between
// later repeats.
constexpr std::uint32_t kFirstRepeatMs = 400;
constexpr std::uint32_t kRepeatMs = 100;

// Expects yyyymmdd: "20240107" becomes "2024年01月07日", zeros kept. substr throws when its start
// lies beyond the end, so an empty date must not get here; the caller tests span.newest first.
std::string LongDate(const std::string& d) {
  return d.substr(0, 4) + "年" + d.substr(4, 2) + "月" + d.substr(6, 2) + "日";
}

// The retirement year of a retired trainer, empty for one still licensed.
std::string RetiredIn(const Chou2Source& source) {
  if (!RetiredHomePerson(source.intaiYear, source.shozoku)) return "";
  return std::to_string(ValInt(source.intaiYear));
}

// The list's area in form coordinates, edges included. Hovering and clicking share it, so both
// agree on where the list is.
bool InList(int x, int y) { return x >= 454 && x <= 760 && y >= 52 && y <= 491; }

// Rebuilds the jockey box from the tally, entry 0 being all jockeys, so a box index is also a
// tally index. The earlier choice is found again by code because a new collection may put the
// jockey at another index; a jockey no longer in the tally falls back to 0.
void FillKishuBox(const std::string& remembered) {
  TChou2Form& f = *Chou2Form;
  f.KishuBox.Items.Clear();
  f.KishuBox.Items.Add("（全騎手）");
  Chou2KishuSel = 0;
  for (std::int32_t k = 1; k <= Chou2KishuCount; ++k) {
    f.KishuBox.Items.Add(Chou2Tally[k].KishuName);
    if (!remembered.empty() && Chou2Tally[k].KishuCode == remembered) Chou2KishuSel = k;
  }
  f.KishuBox.SetItemIndex(Chou2KishuSel);
}

// The items depend on the course kind, so an old index would mean another course; box and variable
// both return to 0.
void CourseItems(std::uint8_t kind) {
  TChou2Form& f = *Chou2Form;
  f.CourseBox.Items.Clear();
  for (const char* item : ResultsCourseItems(kind)) f.CourseBox.Items.Add(item);
  f.CourseBox.SetItemIndex(0);
  Chou2Course = 0;
}

}  // namespace

// Copies what the trainer window shows at this moment. Without that window the source stays empty,
// and ShowChou2 turns away an empty code.
Chou2Source Chou2SourceOfChouForm() {
  Chou2Source s;
  if (!ChouForm) return s;
  // Pane 2 is taken only when asked for; any other value means pane 1.
  const int pane = ChouExplorePane == 2 ? 2 : 1;
  const ChouPanelControls& c = ChouForm->PanelControls(pane);
  const ChouPaneTexts& t = ChouForm->Panes[static_cast<std::size_t>(pane)];
  s.code = ChouPaneCode[static_cast<std::size_t>(pane)];
  s.shozoku = t.Shozoku;
  s.intaiYear = t.IntaiNen;
  s.ChoumeiLbl = c.ChoumeiLbl.Caption;
  s.CNenreiLbl = c.CNenreiLbl.Caption;
  s.CUmareLbl = c.CUmareLbl.Caption;
  s.CShozokuLbl = c.CShozokuLbl.Caption;
  s.CHatsuLbl = c.CHatsuLbl.Caption;
  s.IntaiLbl = c.IntaiLbl.Caption;
  s.intaiLeft = c.IntaiLbl.Left;
  s.CZenLbl = c.CZenLbl.Caption;
  s.CShouritsuLbl = c.CShouritsuLbl.Caption;
  s.CRenritsuLbl = c.CRenritsuLbl.Caption;
  s.CFukuritsuLbl = c.CFukuritsuLbl.Caption;
  for (int kind = 1; kind <= 3; ++kind) {
    // The career texts move from index 0..2 to 1..3, so that CourseMouseDown can index them
    // directly by course kind.
    s.careerLine[kind] = t.ZenText[kind - 1];
    s.careerRates[kind] = t.ZenRate[kind - 1];
  }
  // The pointer is borrowed: ShowChou2 uses the window to centre over it and then hides it.
  s.detail = ChouForm;
  return s;
}

// Recomputes the figures from the rows already collected, which is why changes of racecourse,
// course or distance can call it without a new search.
void DispChou2Chakudo() {
  if (!Chou2Form) return;
  TChou2Form& f = *Chou2Form;
  ResultsFilter filter = MakeResultsFilter("", Chou2Keibajou, Chou2CourseKind, Chou2Course, Chou2Kyori);
  // The jockey is not among the arguments above and is added to the filter by code.
  filter.kishuCode = Chou2SelectedKishu();
  const Chou2StatsTexts t = ComputeChou2Stats(Chou2Rows, Chou2RowCount, filter, Chou2ChakudoMode);
  f.KChakudoLblZ.SetCaption(t.zen);
  for (int k = 0; k < 10; ++k) f.KChakudoLbl[k]->SetCaption(t.lines[k]);
  for (int k = 0; k < 4; ++k) f.HeikinNinkiLbl[k]->SetCaption(t.heikinNinki[k]);
  f.HeikinChakuLbl.SetCaption(t.heikinChaku);
  f.HeikinTanHaitouLbl.SetCaption(t.heikinTan);
  f.HeikinRenHaitouLbl.SetCaption(t.heikinRen);
  f.HeikinFukuHaitouLbl.SetCaption(t.heikinFuku);
  f.HeikinZougenLbl.SetCaption(t.heikinZougen);
  f.ZenSenpouLbl.SetCaption(t.zenSenpou);
  for (int s = 0; s < 5; ++s) f.SenpouLbl[s]->SetCaption(t.senpou[s]);
}

// Collects the trainer's runs for the chosen period and refreshes the list, jockey box, labels and
// figures. Whether the wait display is up is tracked in busy, so that each BeginWait meets its
// EndWait on every way out.
void SearchChouSeiseki() {
  if (!Chou2Form) return;
  TChou2Form& f = *Chou2Form;
  // Other commands stay out while the collection pumps messages, also
  // under the hourglass of the first period.
  UIReadyGuard collecting;
  bool busy = Chou2Kikan > 0;
  // Held in an optional so that the hourglass can be dropped before a question is asked and put up
  // again afterwards.
  std::optional<HourGlassCursor> hourglass;
  if (busy) {
    BeginWait(kBusy);
  } else {
    hourglass.emplace();
  }
  // Read before anything is cleared, since the selection is an index into the old tally.
  const std::string remembered = Chou2SelectedKishu();
  ClearChou2Rows();
  PaintChou2List();
  const int item = f.KikanBox.ItemIndex();
  // An index outside the box, such as -1 for no selection, gives an empty period name.
  f.SensekiLbl.SetCaption((item >= 0 && item < f.KikanBox.Items.Count() ? f.KikanBox.Items[item] : "") +
                          "の戦績一覧");
  const KishuPeriod period =
      KishuPeriodOf(Chou2Kikan, RetiredIn(f.From), TodayStr);
  // The index does not reach back to the start of the period, so it is extended first. This
  // search's own wait display is closed before that call.
  if (PersonIndexStart > period.ScanStart) {
    if (busy) EndWait();
    // busy takes over the answer: false ends the search with the list already emptied, true makes
    // the EndWait calls further down run.
    busy = CallLink(StoreWindowsEntry.ExtendPersonIndex, period.ScanStart, std::uint8_t{2});
    if (!busy) return;
  }
  Chou2Span span;
  IndexCollection got = CollectChou2Rows(f.From.code, period, WaitPump, span);
  // The wait display and the hourglass go away before the user is asked. With busy false the
  // closing EndWait is skipped, and a yes leads to exactly one more attempt under a new hourglass.
  if (!got.Read()) {
    if (busy) EndWait();
    busy = false;
    hourglass.reset();
    if (AnswerIndexTrouble(got, false)) {
      hourglass.emplace();
      got = CollectChou2Rows(f.From.code, period, WaitPump, span);
    }
  }
  // Runs after the collection because that is what fills the tally.
  FillKishuBox(remembered);
  if (!got.Read()) {
    f.KikanLbl.SetCaption(kIndexUnreadLabel);
    f.KikanLbl2.SetCaption("");
  } else if (!span.newest.empty()) {
    f.KikanLbl.SetCaption(LongDate(span.oldest) + "～" + LongDate(span.newest));
    // A cut list says so: its figures are the newest 3000 runs only.
    f.KikanLbl2.SetCaption(span.cut ? "上記条件（新しい3000戦）" : "上記条件");
  } else {
    f.KikanLbl.SetCaption("上記期間中の成績データが見つかりませんでした");
    f.KikanLbl2.SetCaption("");
  }
  WaitPump();
  PaintChou2List();
  WaitPump();
  DispChou2Chakudo();
  if (busy) EndWait();
}

void ShowChou2() { ShowChou2(Chou2SourceOfChouForm()); }

// Opens the explorer for one trainer: fills the heading from the source, empties what belongs to
// the previous trainer, resets the period and jockey choices, then starts the first search.
void ShowChou2(const Chou2Source& source) {
  if (!Chou2Form || source.code.empty()) return;
  TChou2Form& f = *Chou2Form;
  f.From = source;
  if (ui::TForm* d = source.detail) {
    // Centres this window over the detail window: with a detail at 100, 800 wide, and an own width
    // of 760, Left becomes 100 + 400 - 380 = 120.
    f.SetBounds(d->Left + d->Width / 2 - f.Width / 2, d->Top + d->Height / 2 - f.Height / 2, f.Width, f.Height);
  }
  // The recent index is requested before the first search, which extends it only when the period
  // starts earlier.
  CallLink(StoreWindowsEntry.BuildRecentPersonIndex, std::uint8_t{2});
  f.ChoumeiLbl.SetCaption(source.ChoumeiLbl);
  f.CNenreiLbl.SetCaption(source.CNenreiLbl);
  // The name label's width is read after its caption is set, so that the age stands five pixels to
  // the right of the new name.
  f.CNenreiLbl.Left = f.ChoumeiLbl.Left + f.ChoumeiLbl.Width + 5;
  f.CUmareLbl.SetCaption(source.CUmareLbl);
  f.CShozokuLbl.SetCaption(source.CShozokuLbl);
  f.CHatsuLbl.SetCaption(source.CHatsuLbl);
  f.IntaiLbl.SetCaption(source.IntaiLbl);
  if (source.intaiLeft > 0) f.IntaiLbl.Left = source.intaiLeft + 18;
  f.CZenLbl.SetCaption(source.CZenLbl);
  f.CShouritsuLbl.SetCaption(source.CShouritsuLbl);
  f.CRenritsuLbl.SetCaption(source.CRenritsuLbl);
  f.CFukuritsuLbl.SetCaption(source.CFukuritsuLbl);
  // The window is shown before the search runs, so old figures would otherwise stand under the new
  // trainer's name meanwhile.
  for (ui::TLabel* label : {&f.SensekiLbl, &f.KikanLbl, &f.KikanLbl2, &f.KChakudoLblZ, &f.HeikinChakuLbl,
                            &f.HeikinTanHaitouLbl, &f.HeikinRenHaitouLbl, &f.HeikinFukuHaitouLbl,
                            &f.HeikinZougenLbl, &f.ZenSenpouLbl}) {
    label->SetCaption("");
  }
  for (ui::TLabel* label : f.KChakudoLbl) label->SetCaption("");
  for (ui::TLabel* label : f.HeikinNinkiLbl) label->SetCaption("");
  for (ui::TLabel* label : f.SenpouLbl) label->SetCaption("");
  f.KikanBox.Items.Clear();
  ClearChou2Rows();
  f.Show();
  if (source.detail) source.detail->Hide();
  f.Invalidate();
  for (const std::string& item :
       Chou2KikanItems(RetiredHomePerson(source.intaiYear, source.shozoku), ValInt(source.intaiYear), source.CHatsuLbl, ValInt(TodayStr.substr(0, 4)))) {
    f.KikanBox.Items.Add(item);
  }
  f.KikanBox.SetItemIndex(0);
  // Period 0 lets the search below run under the hourglass instead of the wait display.
  Chou2Kikan = 0;
  // The jockey choice belonged to the previous trainer. Index 0 and the emptied entry 0 keep the
  // search from carrying it over.
  Chou2KishuSel = 0;
  f.KishuBox.Items.Clear();
  f.KishuBox.Items.Add("（全騎手）");
  f.KishuBox.SetItemIndex(0);
  Chou2KishuCount = 0;
  Chou2Tally[0] = Chou2TallyEntry{};
  SearchChouSeiseki();
}

void OpenChou2Row() {
  // A negative hover row means that the mouse is on no row; a slot row of 0 means that the slot
  // holds no run, since runs are numbered from 1.
  if (Chou2HoverRow < 0) return;
  const std::int32_t i = Chou2SlotRow(Chou2HoverRow);
  if (i == 0) return;
  CallLink(ViewsEntry.ShowListRaceResult, Chou2Rows[i].RaceKey, Chou2Rows[i].Bamei);
  ClearChou2Hover();
}

void TChou2Form::TojiruBtnClick() {
  if (UIReady) Close();
}

void TChou2Form::ShumadoBtnClick() {
  if (!UIReady) return;
  TojiruBtn.SetFocus();
  ShowRaceCardWindow();
}

// Steps once at once and, for a repeating button, keeps stepping while it is held. A step that
// cannot move the list ends the call before any repeat.
void TChou2Form::PageMouseDown(int which, bool repeating) {
  if (!UIReady) return;
  const Kishu2Step step = static_cast<Kishu2Step>(which);
  if (!StepChou2(step)) return;
  PaintChou2List();
  if (!repeating) return;
  // Other handlers stay out while the held button pumps messages.
  UIReadyGuard repeat;
  RepeatHeld = true;
  // Leaving out painting time, a button held for one second steps at 0, 400, 500 and so on up to
  // 1000 ms, eight steps in all.
  std::uint32_t wait = kFirstRepeatMs;
  // The loop ends when the button is let go or when the list cannot move further.
  while (WaitHeld(RepeatHeld, wait) && StepChou2(step)) {
    PaintChou2List();
    wait = kRepeatMs;
  }
  RepeatHeld = false;
}

void TChou2Form::KikanBoxSelect() {
  if (!UIReady) return;
  // No selection is reported as -1 and counts as the first period. A new period needs other runs,
  // hence the full search.
  Chou2Kikan = static_cast<std::uint8_t>(std::max(KikanBox.ItemIndex(), 0));
  SearchChouSeiseki();
}

void TChou2Form::KishuBoxSelect() {
  if (!UIReady) return;
  Chou2KishuSel = std::max(KishuBox.ItemIndex(), 0);
  SearchChouSeiseki();
}

void TChou2Form::KeibajouBoxSelect() {
  if (!UIReady) return;
  // The racecourse only narrows the figures, so the collected rows are reused.
  Chou2Keibajou = static_cast<std::uint8_t>(std::max(KeibajouBox.ItemIndex(), 0));
  DispChou2Chakudo();
}

void TChou2Form::CourseBoxSelect() {
  if (!UIReady) return;
  Chou2Course = static_cast<std::uint8_t>(std::max(CourseBox.ItemIndex(), 0));
  DispChou2Chakudo();
}

void TChou2Form::KyoriBoxSelect() {
  if (!UIReady) return;
  Chou2Kyori = static_cast<std::uint8_t>(std::max(KyoriBox.ItemIndex(), 0));
  DispChou2Chakudo();
}

void TChou2Form::CourseMouseDown(std::uint8_t kind) {
  if (!UIReady) return;
  {
    // While the guard lives, select handlers set off by these changes return at once; it ends
    // before the figures are recomputed.
    UIReadyGuard refilling;
    (kind == 1 ? AllBtn : kind == 2 ? HirachiBtn : ShougaiBtn).SetChecked(true);
    Chou2CourseKind = kind;
    // Jump races (kind 3) shut off the distance lines, and ChakudoMouseDown shuts off the jump
    // button in distance mode, so the two cannot be combined.
    KyoriBtn.Enabled = kind != 3;
    CourseItems(kind);
    if (kind != 3) {
      KyoriBox.Enabled = Chou2ChakudoMode != 3;
    } else {
      // The distance choice is reset as well as disabled, or a hidden filter would go on narrowing
      // the figures.
      Chou2Kyori = 0;
      KyoriBox.SetItemIndex(0);
      KyoriBox.Enabled = false;
    }
  }
  // kind runs from 1 to 3; entry 0 only fills the place.
  static const char* const kHeads[] = {"", "［総合］全", "［平地］全", "［障害］全"};
  CZenLbl.SetCaption(kHeads[kind] + From.careerLine[kind]);
  CShouritsuLbl.SetCaption(From.careerRates[kind][0] + "%");
  CRenritsuLbl.SetCaption(From.careerRates[kind][1] + "%");
  CFukuritsuLbl.SetCaption(From.careerRates[kind][2] + "%");
  DispChou2Chakudo();
}

// Modes 1 to 3 are normal, racecourse and distance; any other value selects the rotation button. A
// box is disabled when the lines themselves are split by what it would filter.
void TChou2Form::ChakudoMouseDown(std::uint8_t mode) {
  if (!UIReady) return;
  {
    UIReadyGuard refilling;
    (mode == 1 ? NormalBtn : mode == 2 ? KeibajouBtn : mode == 3 ? KyoriBtn : RotationBtn).SetChecked(true);
    Chou2ChakudoMode = mode;
    ShougaiBtn.Enabled = mode != 3;
    Chou2Keibajou = 0;
    KeibajouBox.SetItemIndex(0);
    KeibajouBox.Enabled = mode != 2;
    Chou2Kyori = 0;
    KyoriBox.SetItemIndex(0);
    KyoriBox.Enabled = mode != 3 && Chou2CourseKind != 3;
  }
  DispChou2Chakudo();
}

void TChou2Form::FormMouseMove(int x, int y) {
  if (UIReady) {
    // The position is kept because FormClick receives no coordinates.
    Chou2MouseX = x;
    Chou2MouseY = y;
    if (InList(x, y)) {
      SetChou2Hover();
      return;
    }
    if (Chou2HoverRow >= 0) ClearChou2Hover();
  }
  // Reached outside the list, and also while the window is busy.
  CSeisekiImg.Cursor = ui::crDefault;
}

void TChou2Form::FormClick() {
  if (UIReady && InList(Chou2MouseX, Chou2MouseY)) {
    // Held while the race result opens, so a second click meanwhile does not open another.
    UIReadyGuard opening;
    OpenChou2Row();
    return;
  }
  TojiruBtn.SetFocus();
}

void TChou2Form::KishuBtnClick() {
  TojiruBtn.SetFocus();
  if (!UIReady) return;
  ShowNoseruKishu();
}

void TChou2Form::KoushinBtnClick() {
  TojiruBtn.SetFocus();
  if (!UIReady) return;
  const bool imported = CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{1});
  // Runs whether or not data was imported; without an import the list stays as it is.
  SetWindowState(ui::wsNormal);
  if (!imported) return;
  {
    // Keeps KikanBoxSelect from starting a search of its own when the index changes; the period is
    // then set by hand and searched once.
    UIReadyGuard selecting;
    KikanBox.SetItemIndex(0);
  }
  Chou2Kikan = 0;
  SearchChouSeiseki();
}

}  // namespace tavrin
