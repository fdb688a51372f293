// Opening the jockey explorer, collecting its rides, its statistics panel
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
#include "explorers/windows/kishu2_form.h"
#include "explorers/windows/kishu2_paging.h"
#include "explorers/windows/kishu2_paint.h"
#include "explorers/windows/kishu2_rides.h"
#include "explorers/windows/kishu_form.h"
#include "explorers/kishu_texts.h"
#include "explorers/windows/kishu_ranking_form.h"
#include "explorers/windows/person_windows.h"
#include "explorers/results_stats.h"
#include "store/windows/entry.h"
#include "ui/application.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

constexpr char kBusy[] = "騎手成績を集計しています";
constexpr std::uint32_t kFirstRepeatMs = 400;
constexpr std::uint32_t kRepeatMs = 100;

// Expects yyyymmdd text: "20240105" becomes 2024年01月05日. Text shorter than six characters makes
// substr throw or cut the date short, so the search calls this only once an index date has been
// found.
std::string LongDate(const std::string& d) {
  return d.substr(0, 4) + "年" + d.substr(4, 2) + "月" + d.substr(6, 2) + "日";
}

// The retirement year of a retired home jockey, empty for one still riding.
std::string RetiredIn(const Kishu2Source& source) {
  if (!RetiredHomePerson(source.intaiYear, source.shozoku)) return "";
  return std::to_string(ValInt(source.intaiYear));
}

// Covers the body of the list only, with all four edges included: y 52 to 491 is 440 pixels, ten
// rows of 44. The header column left of x 454 does not count as a row.
bool InList(int x, int y) { return x >= 454 && x <= 760 && y >= 52 && y <= 491; }

// Item k of the box is tally entry k, so the item index serves directly as Kishu2ChouIndex. A new
// collection can reorder the tally, so the earlier choice is found again by trainer code; if that
// trainer has no ride now, the choice falls back to item 0, all trainers.
void FillChouBox(const std::string& remembered) {
  TKishu2Form& f = *Kishu2Form;
  f.ChouBox.Items.Clear();
  f.ChouBox.Items.Add("（全厩舎）");
  Kishu2ChouIndex = 0;
  for (std::int32_t k = 1; k <= Kishu2TallyCount; ++k) {
    f.ChouBox.Items.Add(Kishu2Tally[k].ChouName);
    if (!remembered.empty() && Kishu2Tally[k].ChouCode == remembered) Kishu2ChouIndex = k;
  }
  f.ChouBox.SetItemIndex(Kishu2ChouIndex);
}

// The items depend on the course mode, so an index from the previous list would point at something
// else; the box and Kishu2CourseIndex therefore go back to 0 together.
void CourseItems(std::uint8_t course) {
  TKishu2Form& f = *Kishu2Form;
  f.CourseBox.Items.Clear();
  for (const char* item : ResultsCourseItems(course)) f.CourseBox.Items.Add(item);
  f.CourseBox.SetItemIndex(0);
  Kishu2CourseIndex = 0;
}

}  // namespace

// Copies the texts of the active pane, reading every pane number other than 2 as pane 1. Without a
// jockey window the result is an empty source with a null detail, which ShowKishu2 accepts.
Kishu2Source Kishu2SourceOfKishuForm() {
  Kishu2Source s;
  if (!KishuForm) return s;
  const int pane = KishuTansakuPane == 2 ? 2 : 1;
  const KishuPanelControls& c = KishuForm->PanelControls(pane);
  const KishuPaneTexts& t = KishuForm->Panes[pane];
  s.code = KishuPaneCode[pane];
  s.shozoku = t.KishuShozoku;
  s.intaiYear = t.KishuIntaiNen;
  s.KishumeiLbl = c.KishumeiLbl.Caption;
  s.KNenreiLbl = c.KNenreiLbl.Caption;
  s.KUmareLbl = c.KUmareLbl.Caption;
  s.KShozokuLbl = c.KShozokuLbl.Caption;
  s.KHatsuLbl = c.KHatsuLbl.Caption;
  s.KHatsuWinLbl = c.KHatsuWinLbl.Caption;
  s.IntaiLbl = c.IntaiLbl.Caption;
  s.intaiLeft = c.IntaiLbl.Left;
  s.KZenLbl = c.KZenLbl.Caption;
  s.KShouritsuLbl = c.KShouritsuLbl.Caption;
  s.KRenritsuLbl = c.KRenritsuLbl.Caption;
  s.KFukuritsuLbl = c.KFukuritsuLbl.Caption;
  // Course modes count from 1 here but from 0 in the pane's arrays, so mode 3 reads element 2 and
  // slot 0 of the source stays empty.
  for (int course = 1; course <= 3; ++course) {
    s.careerLine[course] = t.KishuZenText[course - 1];
    s.careerRates[course] = t.KishuZenRate[course - 1];
  }
  s.detail = KishuForm;
  return s;
}

// Works only on the rides already in memory, so the filter boxes can call it without a new
// collection. It has to run again after each change to the rides, the selected trainer, a filter
// or the breakdown.
void ShowKishu2Stats() {
  if (!Kishu2Form) return;
  TKishu2Form& f = *Kishu2Form;
  const ResultsFilter filter =
      MakeResultsFilter(Kishu2SelectedChou(), Kishu2Jyo, Kishu2Course, Kishu2CourseIndex, Kishu2Kyori);
  const ResultsStatsTexts t = ComputeResultsStats(Kishu2Rides, Kishu2RideCount, filter, Kishu2Chakudo);
  f.KChakudoLblZ.SetCaption(t.zen);
  // When linesSet is false the ten labels keep the captions they had.
  if (t.linesSet) {
    for (int k = 0; k < 10; ++k) f.KChakudoLbl[k]->SetCaption(t.lines[k]);
  }
  for (int k = 0; k < 4; ++k) f.HeikinNinkiLbl[k]->SetCaption(t.heikinNinki[k]);
  f.HeikinChakuLbl.SetCaption(t.heikinChaku);
  f.HeikinTanHaitouLbl.SetCaption(t.heikinTan);
  f.HeikinRenHaitouLbl.SetCaption(t.heikinRen);
  f.HeikinFukuHaitouLbl.SetCaption(t.heikinFuku);
  f.OverPaceMLbl.SetCaption(t.overPaceTitle);
  f.OverPaceLbl.SetCaption(t.overPace);
  f.SlowKouhouMLbl.SetCaption(t.slowTitle);
  f.SlowKouhouLbl.SetCaption(t.slow);
  for (int col = 0; col < 5; ++col) {
    f.SenpouLbl[col][0]->SetCaption(t.styleTitles[col]);
    // Label row 0 of each column holds the title, so value row 0 goes to label 1 and value row 4
    // to label 5.
    for (int row = 0; row < 5; ++row) f.SenpouLbl[col][row + 1]->SetCaption(t.styles[col][row]);
  }
}

// Runs one whole collection for the current selection: it remembers the trainer, empties the list,
// extends the person index if needed, reads the rides, then refills the trainer box, the period
// labels, the list and the statistics. The period and trainer variables must be set before the
// call, since only the caption is taken from the period box itself.
void SearchKishuSeiseki() {
  if (!Kishu2Form) return;
  TKishu2Form& f = *Kishu2Form;
  const int item = f.KikanBox.ItemIndex();
  f.SensekiLbl.SetCaption((item >= 0 && item < f.KikanBox.Items.Count() ? f.KikanBox.Items[item] : "") +
                          "の戦績一覧");
  f.Update();
  // Other commands stay out while the collection pumps messages.
  UIReadyGuard collecting;
  // Item 0, the last four weeks, gets just an hourglass cursor; the longer periods get the wait
  // window. From here on busy records whether EndWait is still owed.
  bool busy = Kishu2Kikan > 0;
  std::optional<HourGlassCursor> hourglass;
  if (busy) {
    BeginWait(kBusy);
  } else {
    hourglass.emplace();
  }
  // Must be read before the clearing: the selection is an index into the tally, and once the tally
  // count is 0 Kishu2SelectedChou returns an empty code.
  const std::string remembered = Kishu2SelectedChou();
  ClearKishu2Rides();
  PaintKishu2List();
  const KishuPeriod period =
      KishuPeriodOf(Kishu2Kikan, RetiredIn(f.From), TodayStr);
  // The person index does not reach back far enough for this period, so it is extended first. The
  // wait window is closed beforehand and busy then takes the result of the extension, which means
  // a successful one leads to EndWait at the end even for item 0. A failed one stops here with the
  // list already emptied.
  if (PersonIndexStart > period.ScanStart) {
    if (busy) EndWait();
    busy = CallLink(StoreWindowsEntry.ExtendPersonIndex, period.ScanStart, std::uint8_t{1});
    if (!busy) return;
  }
  std::string newest, oldest;
  IndexCollection got = CollectKishu2Rides(f.From.code, period, WaitPump, newest, oldest);
  // The wait window and the hourglass are both taken down before the trouble is answered. If the
  // answer is true the collection is tried once more, under the hourglass alone; a second failure
  // is only reported in the label below.
  if (!got.Read()) {
    if (busy) EndWait();
    busy = false;
    hourglass.reset();
    if (AnswerIndexTrouble(got, false)) {
      hourglass.emplace();
      got = CollectKishu2Rides(f.From.code, period, WaitPump, newest, oldest);
    }
  }
  // Has to come before the painting and the statistics, because both find the selected trainer
  // through the index set here.
  FillChouBox(remembered);
  if (!got.Read()) {
    f.KikanLbl.SetCaption(kIndexUnreadLabel);
    // The dates come from the index entries, so a range can appear even when none of its rides
    // could be loaded.
    f.KikanLbl2.SetCaption("");
  } else if (!newest.empty()) {
    f.KikanLbl.SetCaption(LongDate(oldest) + "～" + LongDate(newest));
    f.KikanLbl2.SetCaption("上記条件");
  } else {
    f.KikanLbl.SetCaption("上記期間中の成績データが見つかりませんでした");
    f.KikanLbl2.SetCaption("");
  }
  WaitPump();
  PaintKishu2List();
  WaitPump();
  ShowKishu2Stats();
  if (busy) EndWait();
}

// Fills the form from the source, resets the period and trainer choice, and starts the first
// search. The source is copied into From first, because the search, the course buttons and the row
// painting read it later.
void ShowKishu2(const Kishu2Source& source) {
  if (!Kishu2Form) return;
  TKishu2Form& f = *Kishu2Form;
  f.From = source;
  if (ui::TForm* d = source.detail) {
    // Centres the explorer on the detail window: with Left 100, Width 800 and an own width of 600,
    // the new left edge is 100 + 400 - 300 = 200.
    f.SetBounds(d->Left + d->Width / 2 - f.Width / 2, d->Top + d->Height / 2 - f.Height / 2, f.Width, f.Height);
  }
  CallLink(StoreWindowsEntry.BuildRecentPersonIndex, std::uint8_t{1});
  f.KishumeiLbl.SetCaption(source.KishumeiLbl);
  f.KNenreiLbl.SetCaption(source.KNenreiLbl);
  // Uses the width the name label has after its new caption, so this line must stay below the one
  // that sets the name.
  f.KNenreiLbl.Left = f.KishumeiLbl.Left + f.KishumeiLbl.Width + 5;
  f.KUmareLbl.SetCaption(source.KUmareLbl);
  f.KShozokuLbl.SetCaption(source.KShozokuLbl);
  f.KHatsuLbl.SetCaption(source.KHatsuLbl);
  f.KHatsuWinLbl.SetCaption(source.KHatsuWinLbl);
  f.IntaiLbl.SetCaption(source.IntaiLbl);
  // A left edge of 0 means the source gave no place, and the label stays where it is.
  if (source.intaiLeft > 0) f.IntaiLbl.Left = source.intaiLeft + 18;
  f.KZenLbl.SetCaption(source.KZenLbl);
  f.KShouritsuLbl.SetCaption(source.KShouritsuLbl);
  f.KRenritsuLbl.SetCaption(source.KRenritsuLbl);
  f.KFukuritsuLbl.SetCaption(source.KFukuritsuLbl);
  // The form becomes visible before the search ends, so the previous jockey's figures are blanked
  // first.
  for (ui::TLabel* label : {&f.SensekiLbl, &f.KikanLbl, &f.KikanLbl2, &f.KChakudoLblZ, &f.HeikinChakuLbl,
                            &f.HeikinTanHaitouLbl, &f.HeikinRenHaitouLbl, &f.HeikinFukuHaitouLbl, &f.OverPaceMLbl,
                            &f.OverPaceLbl, &f.SlowKouhouMLbl, &f.SlowKouhouLbl}) {
    label->SetCaption("");
  }
  for (ui::TLabel* label : f.KChakudoLbl) label->SetCaption("");
  for (ui::TLabel* label : f.HeikinNinkiLbl) label->SetCaption("");
  for (auto& col : f.SenpouLbl) {
    for (ui::TLabel* label : col) label->SetCaption("");
  }
  f.KikanBox.Items.Clear();
  ClearKishu2Rides();
  f.Show();
  if (source.detail) source.detail->Hide();
  f.Invalidate();
  for (const std::string& item :
       Kishu2KikanItems(RetiredHomePerson(source.intaiYear, source.shozoku), ValInt(source.intaiYear), source.KHatsuLbl, ValInt(TodayStr.substr(0, 4)))) {
    f.KikanBox.Items.Add(item);
  }
  f.KikanBox.SetItemIndex(0);
  Kishu2Kikan = 0;
  // With index 0 the search remembers no trainer, so a choice made for the previous jockey is not
  // looked up in the new tally.
  Kishu2ChouIndex = 0;
  f.ChouBox.Items.Clear();
  f.ChouBox.Items.Add("（全厩舎）");
  f.ChouBox.SetItemIndex(0);
  Kishu2TallyCount = 0;
  Kishu2Tally[0] = Kishu2TallyEntry{};
  SearchKishuSeiseki();
}

// The lit row is turned into a ride number under the selected trainer, so the row and the ride
// opened agree even when the trainer's rides are not adjacent. Nothing happens when no row is lit
// or the row is empty.
void OpenKishu2Ride() {
  if (Kishu2Hover < 0) return;
  const std::int32_t i = Kishu2RowRide(Kishu2Hover);
  if (i == 0) return;
  CallLink(ViewsEntry.ShowListRaceResult, Kishu2Rides[i].RaceKey, Kishu2Rides[i].Bamei);
  ClearKishu2Hover();
}

void TKishu2Form::TojiruBtnClick() {
  if (UIReady) Close();
}

void TKishu2Form::ShumadoBtnClick() {
  if (!UIReady) return;
  TojiruBtn.SetFocus();
  ShowRaceCardWindow();
}

// The value of which must be the position of a Kishu2Step, from 0 for kUp to 5 for kEnd. The first
// step is made at once, the next after 400 ms and the others every 100 ms, so a button held for
// 650 ms makes about four steps. Releasing the button or a refused step ends the run.
void TKishu2Form::PageMouseDown(int which, bool repeating) {
  if (!UIReady) return;
  const Kishu2Step step = static_cast<Kishu2Step>(which);
  if (!StepKishu2(step)) return;
  PaintKishu2List();
  if (!repeating) return;
  // Other handlers stay out while the held button pumps messages.
  UIReadyGuard repeat;
  RepeatHeld = true;
  std::uint32_t wait = kFirstRepeatMs;
  while (WaitHeld(RepeatHeld, wait) && StepKishu2(step)) {
    PaintKishu2List();
    wait = kRepeatMs;
  }
  // Needed when the loop ended at a refused step, with the button still down and the flag still
  // set.
  RepeatHeld = false;
}

void TKishu2Form::KikanBoxSelect() {
  if (!UIReady) return;
  // An index of -1, nothing selected, is raised to 0; cast directly to eight bits it would become
  // 255.
  Kishu2Kikan = static_cast<std::uint8_t>(std::max(KikanBox.ItemIndex(), 0));
  SearchKishuSeiseki();
}

// The index is stored first because the search takes the trainer's code from it. The full search
// also puts the list back on its newest page.
void TKishu2Form::ChouBoxSelect() {
  if (!UIReady) return;
  Kishu2ChouIndex = std::max(ChouBox.ItemIndex(), 0);
  SearchKishuSeiseki();
}

// Racecourse, course and distance narrow the statistics only; the list rows follow the trainer
// alone, so no repaint of the list is needed.
void TKishu2Form::KeibajouBoxSelect() {
  if (!UIReady) return;
  Kishu2Jyo = static_cast<std::uint8_t>(std::max(KeibajouBox.ItemIndex(), 0));
  ShowKishu2Stats();
}

void TKishu2Form::CourseBoxSelect() {
  if (!UIReady) return;
  Kishu2CourseIndex = static_cast<std::uint8_t>(std::max(CourseBox.ItemIndex(), 0));
  ShowKishu2Stats();
}

void TKishu2Form::KyoriBoxSelect() {
  if (!UIReady) return;
  Kishu2Kyori = static_cast<std::uint8_t>(std::max(KyoriBox.ItemIndex(), 0));
  ShowKishu2Stats();
}

// While the guard is held the select handlers return at once, so changing the boxes cannot start
// statistics on a half-changed selection; they are computed once at the end.
void TKishu2Form::CourseMouseDown(std::uint8_t course) {
  if (!UIReady) return;
  {
    UIReadyGuard refilling;
    (course == 1 ? AllBtn : course == 2 ? HirachiBtn : ShougaiBtn).SetChecked(true);
    Kishu2Course = course;
    // Course mode 3 and the distance breakdown exclude each other: this line disables the distance
    // button, and ChakudoMouseDown disables the button of mode 3 in turn.
    KyoriBtn.Enabled = course != 3;
    CourseItems(course);
    if (course != 3) {
      KyoriBox.Enabled = Kishu2Chakudo != 3;
    } else {
      Kishu2Kyori = 0;
      KyoriBox.SetItemIndex(0);
      KyoriBox.Enabled = false;
    }
  }
  static const char* const kHeads[] = {"", "［総合］全", "［平地］全", "［障害］全"};
  KZenLbl.SetCaption(kHeads[course] + From.careerLine[course]);
  KShouritsuLbl.SetCaption(From.careerRates[course][0] + "%");
  KRenritsuLbl.SetCaption(From.careerRates[course][1] + "%");
  KFukuritsuLbl.SetCaption(From.careerRates[course][2] + "%");
  ShowKishu2Stats();
}

// A new breakdown drops the racecourse and distance filters, and the box for the very thing being
// broken down is disabled: racecourse for 2, distance for 3.
void TKishu2Form::ChakudoMouseDown(std::uint8_t breakdown) {
  if (!UIReady) return;
  {
    UIReadyGuard refilling;
    (breakdown == 1 ? NormalBtn : breakdown == 2 ? KeibajouBtn : KyoriBtn).SetChecked(true);
    Kishu2Chakudo = breakdown;
    ShougaiBtn.Enabled = breakdown != 3;
    Kishu2Jyo = 0;
    KeibajouBox.SetItemIndex(0);
    KeibajouBox.Enabled = breakdown != 2;
    Kishu2Kyori = 0;
    KyoriBox.SetItemIndex(0);
    KyoriBox.Enabled = breakdown != 3 && Kishu2Course != 3;
  }
  ShowKishu2Stats();
}

// The position is kept because FormClick receives no coordinates of its own. While the UI is not
// ready neither the position nor the lit row changes.
void TKishu2Form::FormMouseMove(int x, int y) {
  if (UIReady) {
    Kishu2MouseX = x;
    Kishu2MouseY = y;
    if (InList(x, y)) {
      SetKishu2Hover();
      return;
    }
    if (Kishu2Hover >= 0) ClearKishu2Hover();
  }
  KSeisekiImg.Cursor = ui::crDefault;
}

void TKishu2Form::FormClick() {
  if (UIReady && InList(Kishu2MouseX, Kishu2MouseY)) {
    UIReadyGuard opening;
    OpenKishu2Ride();
    return;
  }
  TojiruBtn.SetFocus();
}

// Hands over functions instead of data: Tally and Rides read the shared lists when called, so
// after Collect they return the new rides. SetKikan and SetChou only store a choice, which takes
// effect with the next Collect. Several of them capture this form, which must outlive their use.
void TKishu2Form::ChouBtnClick() {
  TojiruBtn.SetFocus();
  if (!UIReady) return;
  NoruKyuushaSource source;
  source.Tally = [] {
    std::vector<NoruKyuushaTrainer> tally;
    for (std::int32_t k = 1; k <= Kishu2TallyCount; ++k) {
      tally.push_back({Kishu2Tally[k].ChouCode, Kishu2Tally[k].ChouName, Kishu2Tally[k].Kijou});
    }
    return tally;
  };
  source.Rides = [] {
    std::vector<NoruKyuushaRide> rides;
    for (std::int32_t i = 1; i <= Kishu2RideCount; ++i) {
      const Kishu2Ride& r = Kishu2Rides[i];
      // Rides with an empty JyoName are left out, as they are in the list rows.
      if (!r.JyoName.empty()) rides.push_back({r.ChouCode, r.Chakujun, r.Ninki, r.TanHaitou, r.FukuHaitou});
    }
    return rides;
  };
  source.KikanText = [this] { return KikanLbl.Caption; };
  source.SetKikan = [this](int index) {
    KikanBox.SetItemIndex(index);
    Kishu2Kikan = static_cast<std::uint8_t>(std::max(index, 0));
  };
  source.SetChou = [this](int index) {
    ChouBox.SetItemIndex(index);
    Kishu2ChouIndex = std::max(index, 0);
  };
  source.Collect = [] { SearchKishuSeiseki(); };
  source.Repaint = [] { PaintKishu2List(); };
  ShowNoruKyuusha(source, KikanBox, KishumeiLbl.Caption, this);
}

// After an import the period returns to item 0 and the rides are collected again, while the chosen
// trainer is kept if still in the tally. Without an import the rides on screen stay as they are.
void TKishu2Form::KoushinBtnClick() {
  TojiruBtn.SetFocus();
  if (!UIReady) return;
  const bool imported = CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{1});
  SetWindowState(ui::wsNormal);
  if (!imported) return;
  KikanBox.SetItemIndex(0);
  Kishu2Kikan = 0;
  SearchKishuSeiseki();
}

}  // namespace tavrin
