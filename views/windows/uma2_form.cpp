/*
 * Runs the detailed horse window, which takes the place of the horse window and hands back to it
 * on closing. It keeps no horse data of its own: texts, statistics and graph are computed from
 * UmaPanes for the side in UmaTansakuSide, and the header is copied from the horse window's
 * labels. ShowUma2 is the full refresh, while a change of selection redoes only the statistics.
 * Handlers test UIReady, and code that sets controls itself clears it with a UIReadyGuard.
 */
#include "views/windows/uma2_form.h"

#include "core/dates.h"
#include "core/links.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "prediction/standard_time_cache.h"
#include "store/windows/entry.h"
#include "store/windows/store_faults_run.h"
#include "ui/application.h"
#include "views/windows/uma2_graph_paint.h"
#include "views/uma2_stats.h"
#include "views/uma_career.h"
#include "views/windows/uma_form.h"
#include "views/windows/uma_pane_loading.h"
#include "views/windows/uma_pane_openers.h"

namespace tavrin {
namespace {

// Any value but 2 counts as side 1, so the result is always a valid pane number.
int Side() { return UmaTansakuSide == 2 ? 2 : 1; }

// Copies the captions first, because some positions below are worked out from the widths of labels
// that have just been filled.
void CopyHeader(TUma2Form& f, UmaPaneControls& c, const UmaPane& p) {
  const std::pair<ui::TLabel*, ui::TLabel*> labels[] = {
      {&f.UBameiLbl, &c.UBameiLbl},     {&f.USeireiLbl, &c.USeireiLbl},   {&f.MShoukinLbl, &c.MShoukinLbl},
      {&f.MChichiLbl, &c.MChichiLbl},   {&f.MHahaLbl, &c.MHahaLbl},       {&f.MIntaiLbl, &c.MIntaiLbl},
      {&f.MToresenLbl, &c.MToresenLbl}, {&f.MSenseiLbl, &c.MSenseiLbl},   {&f.MBanushiLbl, &c.MBanushiLbl},
      {&f.MShikaLbl, &c.MShikaLbl}};
  for (const auto& [to, from] : labels) to->SetCaption(from->Caption);
  f.USeireiLbl.Left = c.USeireiLbl.Left;
  f.MHahaLbl.Font.Height = c.MHahaLbl.Font.Height;
  f.MChichiLbl.Left = f.MShoukinLbl.Left + f.MShoukinLbl.Width + 8;
  f.MBanushiLbl.Width = c.MBanushiLbl.Width + 8;
  f.MShikaLbl.Left = c.MShikaLbl.Left + 8;
  f.TanjoubiLbl.SetCaption(p.UmaPaneBirthDate + "生まれ");
}

// Blanks what ShowUma2 computes last, so that the previous horse's figures do not stand under the
// new header.
void ClearStatsAndGraph(TUma2Form& f) {
  for (ui::TLabel* l : {&f.KikanLbl, &f.KikanLbl2, &f.ChakudoLblZ}) l->SetCaption("");
  for (ui::TLabel* l : f.ChakudoLbl) l->SetCaption("");
  for (ui::TLabel* l : {&f.GMidashiLbl, &f.GHokouLbl1, &f.GHokouLbl1B, &f.GHokouLbl2, &f.GHokouLbl2B}) l->SetCaption("");
  for (int k = 1; k <= 5; ++k) {
    f.GDataLbl[k]->SetCaption("");
    f.GDataLblB[k]->SetCaption("");
  }
  PaintUma2Graph(f.GraphImg.Canvas(), Uma2GraphData{});
}

// The speed-figure graph of the pane shown; what the standard times' search
// met of damaged store files returned.
StoreFaults FillUma2Graph(TUma2Form& f) {
  StoreFaults faults;
  // The lambda limits the life of writes: it ends as soon as the graph is computed, before any
  // label is set. Faults met by the speed-figure lookups are gathered through the reference.
  const Uma2GraphData graph = [&faults] {
    // The standard-time tables the lookups build go to disk together.
    KijunTimeWrites writes;
    return ComputeUma2Graph(UmaPanes[Side()], [&faults](const SenrekiRow& r) { return Uma2SpeedFigure(r, faults); });
  }();
  f.GMidashiLbl.SetCaption("スピード指数");
  f.GHokouLbl1B.SetCaption("芝");
  f.GHokouLbl2B.SetCaption("ダ");
  // Uma2SummaryText also sets left, the position that suits the text it returns, so each label is
  // placed right after its call.
  int left = 0;
  f.GHokouLbl1.SetCaption(Uma2SummaryText(graph.Uma2ShibaShisu, left));
  f.GHokouLbl1.Left = left;
  f.GHokouLbl2.SetCaption(Uma2SummaryText(graph.Uma2DartShisu, left));
  f.GHokouLbl2.Left = left;
  // Index 0 is unused. The points run from right to left in steps of 63: point 1 at 348, point 2
  // at 285, point 5 at 96.
  static constexpr int kLefts[] = {0, 348, 285, 222, 159, 96};
  for (int k = 1; k <= 5; ++k) {
    f.GDataLblB[k]->SetCaption(Uma2SurfaceText(graph.Uma2GraphShibaDa[k]));
    f.GDataLbl[k]->Left = kLefts[k];
    f.GDataLbl[k]->SetCaption(Uma2PointText(graph.Uma2GraphShisu[k]));
  }
  PaintUma2Graph(f.GraphImg.Canvas(), graph);
  return faults;
}

}  // namespace

void ShowUma2Career() {
  if (!Uma2Form) return;
  TUma2Form& f = *Uma2Form;
  const Uma2CareerTexts x =
      Uma2CareerPanel(UmaPanes[Side()], Uma2Request{UmaMode, UmaHiduke, UmaYoubi, UmaShibaDa, UmaKyori});
  const std::pair<ui::TLabel*, const std::string*> labels[] = {
      {&f.MZenLbl, &x.MZen},         {&f.MShibaRyouLbl, &x.MShibaRyou}, {&f.MShibaOmoLbl, &x.MShibaOmo},
      {&f.MDartRyouLbl, &x.MDartRyou}, {&f.MDartOmoLbl, &x.MDartOmo},   {&f.MMigiLbl, &x.MMigi},
      {&f.MHidariLbl, &x.MHidari},   {&f.MShougaiLbl, &x.MShougai},     {&f.MRentaiLbl, &x.MRentai},
      {&f.MSensekiLbl, &x.MSenseki}, {&f.MJissekiLbl, &x.MJisseki},     {&f.RaceLbl, &x.Race},
      {&f.RotationLbl, &x.Rotation}, {&f.MYasumiLbl, &x.MYasumi}};
  for (const auto& [label, text] : labels) label->SetCaption(*text);
  // Placed after the captions are set, since it follows the width of the label to its left.
  f.MJissekiLbl.Left = f.MSensekiLbl.Left + f.MSensekiLbl.Width + 7;
  for (int k = 0; k < 8; ++k) f.NakaLbl[k]->SetCaption(x.Naka[k]);
  for (int k = 0; k < 5; ++k) {
    f.StyleLbl[k]->SetCaption(x.Style[k]);
    f.StyleLbl2[k]->SetCaption(x.Style2[k]);
  }
}

void ShowUma2Stats() {
  if (!Uma2Form) return;
  TUma2Form& f = *Uma2Form;
  const Uma2StatsTexts x =
      Uma2Stats(UmaPanes[Side()], Uma2Selection{Uma2Chakudo, Uma2Jyo, Uma2CourseIndex, Uma2Kyori}, TodayStr);
  f.KikanLbl.SetCaption(x.Kikan);
  f.KikanLbl2.SetCaption(x.Kikan2);
  f.ChakudoLblZ.SetCaption(x.Zen);
  for (int k = 0; k < 10; ++k) f.ChakudoLbl[k]->SetCaption(x.Lines[k]);
}

void ShowUma2Graph() {
  if (!Uma2Form) return;
  DoAndTellStoreFaults([] { return FillUma2Graph(*Uma2Form); });
}

// Shows the window in two stages: the header and career first, then the statistics, graph and
// list, which are filled once the window is on screen. The list goes back to its top with no row
// hovered.
void ShowUma2() {
  if (!Uma2Form) return;
  TUma2Form& f = *Uma2Form;
  const int p = Side();
  Uma2Top = 1;
  Uma2Hover = -1;
  Uma2Open = 1;
  f.Cursor = ui::crHourGlass;
  if (UmaForm) {
    f.Left = UmaForm->Left;
    f.Top = UmaForm->Top;
  }
  {
    // Covers only the setting of the controls, so that checking a radio button here does not act
    // like a press by the user.
    UIReadyGuard setting;
    (UmaMode == 1 ? f.SaishinBtn : f.ToujitsuBtn).SetChecked(true);
    if (UmaForm) {
      UmaPaneControls& c = UmaForm->PaneControls(p);
      f.ToujitsuBtn.Enabled = c.ToujitsuBtn.Enabled;
      f.ToujitsuLbl.Enabled = c.ToujitsuLbl.Enabled;
      CopyHeader(f, c, UmaPanes[p]);
    }
  }
  ShowUma2Career();
  ClearStatsAndGraph(f);
  f.Show();
  // Hidden only after this window is shown, so one of the two is on screen throughout.
  if (UmaForm) UmaForm->Hide();
  // Paints the header and the blanked fields now, before the graph's lookups, which may have to
  // read the store.
  f.Update();
  ShowUma2Stats();
  ShowUma2Graph();
  RefreshUma2List();
  f.Cursor = ui::crDefault;
}

void CloseUma2() {
  // Cleared here as well as in FormClose, so the flag is right even when there is no window to
  // close.
  Uma2Open = 0;
  if (Uma2Form) Uma2Form->Close();
}

// Gives the horse window this window's position and state, so that it reappears in the same place.
void TUma2Form::FormClose() {
  Uma2Open = 0;
  UnhoverUma2Row();
  if (!UmaForm) return;
  UmaForm->Left = Left;
  UmaForm->Top = Top;
  UmaForm->SetWindowState(WindowState());
  UmaForm->Show();
}

void TUma2Form::TojiruBtnClick() {
  if (UIReady) Close();
}

void TUma2Form::KoushinBtnClick() {
  FocusIfVisible(TojiruBtn);
  if (!UIReady) return;
  const bool imported = CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{1});
  SetWindowState(ui::wsNormal);
  // Without an import the panes are still current, so the reload is skipped.
  if (!imported) return;
  UIReadyGuard reloading;
  ReloadUmaPanes(Side());
  ShowUma2();
}

void TUma2Form::ModeMouseDown(std::uint8_t mode) {
  if (!UIReady) return;
  ui::TRadioButton& own = mode == 0 ? ToujitsuBtn : SaishinBtn;
  // The labels lead here too, so the button's own state is tested: pressing the mode already
  // chosen, or mode 0 while its button is disabled, does nothing.
  if (own.Checked() || (mode == 0 && !ToujitsuBtn.Enabled)) return;
  {
    UIReadyGuard setting;
    own.SetChecked(true);
    // Both panes of the hidden horse window follow, so that its buttons agree with UmaMode when it
    // comes back.
    if (UmaForm) {
      (mode == 0 ? UmaForm->Pane1.ToujitsuBtn : UmaForm->Pane1.SaishinBtn).SetChecked(true);
      (mode == 0 ? UmaForm->Pane2.ToujitsuBtn : UmaForm->Pane2.SaishinBtn).SetChecked(true);
    }
  }
  UmaMode = mode;
  // The current history entry takes the new mode too; position 0 means there is no entry to
  // update.
  if (UmaHistPos > 0) UmaHistory[UmaHistPos].UmaHistMode = mode;
  ReloadUmaPanes(Side());
  ShowUma2();
}

void TUma2Form::BoxSelect() {
  if (!UIReady) return;
  // A box with no selection gives -1, which would become 255 in the cast; max turns it into 0, the
  // first item.
  Uma2Jyo = static_cast<std::uint8_t>(std::max(0, KeibajouBox.ItemIndex()));
  Uma2CourseIndex = static_cast<std::uint8_t>(std::max(0, CourseBox.ItemIndex()));
  Uma2Kyori = static_cast<std::uint8_t>(std::max(0, KyoriBox.ItemIndex()));
  ShowUma2Stats();
}

// Chooses how the statistics are grouped. chakudo must be 1 to 5, because it indexes buttons,
// whose slot 0 is null.
void TUma2Form::ChakudoMouseDown(std::uint8_t chakudo) {
  if (!UIReady) return;
  {
    UIReadyGuard setting;
    ui::TRadioButton* buttons[] = {nullptr, &NormalBtn, &KeibajouBtn, &KyoriBtn, &RotationBtn, &WakujunBtn};
    buttons[chakudo]->SetChecked(true);
    Uma2Chakudo = chakudo;
    // The racecourse and distance filters start over with each grouping, while the course filter
    // is kept. The box that matches the grouping is disabled: the racecourse box for 2, the
    // distance box for 3.
    Uma2Jyo = 0;
    Uma2Kyori = 0;
    KeibajouBox.SetItemIndex(0);
    KyoriBox.SetItemIndex(0);
    KeibajouBox.Enabled = chakudo != 2;
    KyoriBox.Enabled = chakudo != 3;
  }
  ShowUma2Stats();
}

// Sets the starting selection under a guard, then connects the handlers. Most act on OnClick, but
// the radio buttons, their labels and the repeating buttons act as soon as the mouse goes down.
void TUma2Form::Wire() {
  {
    UIReadyGuard creating;
    NormalBtn.SetChecked(true);
    Uma2Chakudo = 1;
    for (ui::TComboBox* box : {&KeibajouBox, &CourseBox, &KyoriBox}) box->SetItemIndex(0);
    Uma2Jyo = Uma2CourseIndex = Uma2Kyori = 0;
  }
  // Limits an action to the left button. The handler holds its own copy of the action, so it
  // outlives this call.
  const auto down = [](ui::TControl& control, std::function<void()> action) {
    control.OnMouseDown = [action](ui::TMouseButton button, ui::TShiftState, int, int) {
      if (button == ui::mbLeft) action();
    };
  };
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  KoushinBtn.OnClick = [this] { KoushinBtnClick(); };
  KettouBtn.OnClick = [this] {
    if (UIReady) ShowKettouForPane(Side(), UBameiLbl, USeireiLbl);
  };
  ShumadoBtn.OnClick = [this] {
    FocusIfVisible(TojiruBtn);
    if (UIReady) ShowRaceCardWindow();
  };
  // The sire and the trainer as in the horse window.
  MChichiLbl.OnClick = [] {
    // Borrows the horse window's handler at the time of the click, for the side shown then;
    // nothing happens if the window or its handler is not set.
    if (UmaForm && UmaForm->PaneControls(Side()).MChichiLbl.OnClick) UmaForm->PaneControls(Side()).MChichiLbl.OnClick();
  };
  MSenseiLbl.OnClick = [] { OpenChouFromUma(Side()); };
  MBanushiLbl.OnClick = [] { OpenBanushiFromUma(Side()); };
  down(ToujitsuBtn, [this] { ModeMouseDown(0); });
  down(ToujitsuLbl, [this] { ModeMouseDown(0); });
  down(SaishinBtn, [this] { ModeMouseDown(1); });
  down(SaishinLbl, [this] { ModeMouseDown(1); });
  for (ui::TComboBox* box : {&KeibajouBox, &CourseBox, &KyoriBox}) {
    box->OnSelect = [this] { BoxSelect(); };
    box->OnCloseUp = [this] { FocusIfVisible(TojiruBtn); };
  }
  const std::pair<ui::TRadioButton*, std::uint8_t> toggles[] = {
      {&NormalBtn, 1}, {&KeibajouBtn, 2}, {&KyoriBtn, 3}, {&RotationBtn, 4}, {&WakujunBtn, 5}};
  for (const auto& [button, chakudo] : toggles) down(*button, [this, c = chakudo] { ChakudoMouseDown(c); });
  TopBtn.OnClick = [] { PressUma2Button(PageButton::kTop, false); };
  EndBtn.OnClick = [] { PressUma2Button(PageButton::kEnd, false); };
  // These repeat while held: the press starts them and OnMouseUp clears Uma2RepeatHeld. The top
  // and end buttons act once per click.
  const std::pair<ui::TButton*, PageButton> repeating[] = {{&PageUpBtn, PageButton::kPageUp},
                                                           {&PageDownBtn, PageButton::kPageDown},
                                                           {&UpBtn, PageButton::kUp},
                                                           {&DownBtn, PageButton::kDown}};
  for (const auto& [button, which] : repeating) {
    down(*button, [which] { PressUma2Button(which, true); });
    button->OnMouseUp = [](ui::TMouseButton, ui::TShiftState, int, int) { Uma2RepeatHeld = false; };
  }
  // Turns image coordinates into window coordinates, so both handlers share FormMouseMove: (10,
  // 20) on the image becomes (410, 77).
  ListImg.OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x + 400, y + 57); };
  ListImg.OnClick = [this] { FormClick(); };
  OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x, y); };
  OnClose = [this](ui::TCloseAction&) { FormClose(); };
  OnShow = [this] {
    KeepOnScreen(*this);
    FocusIfVisible(TojiruBtn);
  };
  OnActivate = [] {
    // Activating this window could cover a wait window that is still up, so that one is shown
    // again.
    if (WaitForm && WaitForm->Visible) WaitForm->Show();
  };
}

}  // namespace tavrin
