// The controls of the progeny explorer and where they lie.
#include "explorers/windows/shuboba_form.h"

#include <memory>
#include <utility>

#include "core/shared_files.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "explorers/windows/kishu2_paging.h"
#include "explorers/windows/results_layout.h"
#include "explorers/results_stats.h"
#include "explorers/windows/shuboba_rows.h"

namespace tavrin {
namespace {

// Builds the progeny window once: fixed properties, positions, the statistics panel, the event
// handlers and the opening choices, in that order. The handlers are thin lambdas that turn control
// events into calls on the form's own methods, with mouse positions converted to window
// coordinates first. KikanBox stays empty here, because its periods depend on the horse and are
// filled in when one is opened.
constexpr ui::TColor kLightGrey = ui::RGB(224, 224, 224);

// Serves both for flat backgrounds and for thin lines, which are simply panels one or two pixels
// wide or high.
void Rule(ui::TPanel& panel, int x, int y, int w, int h, ui::TColor color) {
  panel.SetBounds(x, y, w, h);
  panel.Color = color;
  panel.BevelOuter = ui::bvNone;
}

}  // namespace

// LayoutStats has to run before FormCreate, which selects items in the boxes it fills.
TShubobaForm::TShubobaForm() : ui::TForm("TShubobaForm") {
  Caption = "種牡馬詳細";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  ShowHint = true;
  Font.Name = "ＭＳ Ｐゴシック";
  Font.Height = 12;
  SetClientWidth(788);
  SetClientHeight(521);
  Layout();
  LayoutStats();
  Wire();
  FormCreate();
}

// Positions are pixels within each control's parent, so SensekiLbl at 6, 5 on Panel5 lies at 416,
// 33 in the window.
void TShubobaForm::Layout() {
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
  ShumadoBtn.SetBounds(752, 1, 36, 18);
  ShumadoBtn.Caption = "主窓";
  ShumadoBtn.Hint = "メインウィンドウ（出馬表画面）を手前に表示します。";

  Rule(Panel5, 410, 28, 372, 24, kResultsLightYellow);
  ResultsText(SensekiLbl, 6, 5, "ＭＳ Ｐゴシック", ui::fsBold);
  // Ten slots of 44 pixels make the height of 440. The origin 410, 52 is repeated in the mouse
  // handlers, in InList and in UpdateShubobaHover, so moving the image means changing them too.
  SeisekiImg.SetBounds(410, 52, 351, 440);
  const std::pair<ui::TButton*, std::pair<int, const char*>> buttons[] = {
      {&TopBtn, {52, "TP"}}, {&PageUpBtn, {78, "PU"}}, {&UpBtn, {104, "▲"}},
      {&DownBtn, {413, "▼"}}, {&PageDownBtn, {440, "PD"}}, {&EndBtn, {466, "ED"}}};
  for (const auto& [button, place] : buttons) {
    // The arrows are one pixel taller, which closes the column without gaps: UpBtn ends at 104 +
    // 27 = 131, where Panel2 begins, and DownBtn ends at 413 + 27 = 440, where PageDownBtn begins.
    button->SetBounds(761, place.first, 21, button == &UpBtn || button == &DownBtn ? 27 : 26);
    button->Caption = place.second;
  }
  TopBtn.Hint = "一番上のページを表示します。";
  PageUpBtn.Hint = "一つ上のページを表示します。";
  PageDownBtn.Hint = "一つ下のページを表示します。";
  EndBtn.Hint = "一番下のページを表示します。";
  Rule(Panel2, 761, 131, 21, 283, ui::clGray);
  Rule(SeisekiBouPnl1, 781, 28, 1, 464, ui::clGray);
  Rule(SeisekiBouPnl2, 782, 28, 2, 464, kLightGrey);
  Rule(SeisekiShitaPnl, 4, 491, 780, 1, ui::clGray);

  KoushinBtn.SetBounds(645, 496, 70, 21);
  KoushinBtn.Caption = "データ更新";
  KoushinBtn.Hint = "新しいJRA-VANデータが登録されているかどうかをチェックし、最新のデータに更新します。";
  TojiruBtn.SetBounds(716, 495, 69, 23);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Default = true;
  TojiruBtn.Cancel = true;
}

// Creates the labels held in ChakudoLbl and StyleLbl as well; until then those arrays hold null
// pointers, which the statistics code would follow.
void TShubobaForm::LayoutStats() {
  Rule(SBChakudoPnl, 7, 28, 403, 464, ui::clWhite);
  ResultsBox(KikanBox, 2, 5, 84, 40);
  ResultsBox(KeibajouBox, 89, 5, 56, 11);
  ResultsBox(CourseBox, 147, 5, 42, 5);
  ResultsBox(KyoriBox, 191, 5, 109, 25);
  // Item 0 stands for all racecourses, so each later item's index equals its racecourse number and
  // can go into the filter as it is.
  KeibajouBox.Items.Add("全場");
  for (int j = 1; j <= 10; ++j) KeibajouBox.Items.Add(ResultsJyoName(j));
  for (const char* item : ResultsCourseItems(1)) CourseBox.Items.Add(item);
  for (const char* item : ResultsKyoriItems()) KyoriBox.Items.Add(item);
  ResultsText(KikanLbl, 6, 31, "ＭＳ ゴシック", ui::fsBold);
  KikanLbl.Hint = "中央・地方・海外全てを含めた成績で集計されます。";
  ResultsText(KikanLbl2, 211, 30, "ＭＳ ゴシック", ui::fsBold);
  KikanLbl2.Hint = KikanLbl.Hint;
  ChakudoPnl.SetBounds(362, 0, 41, 35);
  ChakudoPnl.BevelOuter = ui::bvNone;
  KyoriBtn.SetBounds(2, 1, 38, 16);
  KyoriBtn.Caption = "距";
  SonotaBtn.SetBounds(2, 17, 38, 16);
  SonotaBtn.Caption = "他";
  ResultsText(ChakudoLblZ, 7, 49, "ＭＳ ゴシック", 0, kResultsBrown);
  ChakudoLblZ.Hint = "中央・地方・海外全てを含めた成績です。";
  // Names count from 1 and indexes from 0. Rows are 14 pixels apart, from 64 down to 64 + 14 * 21
  // = 358, which keeps them above SenpouLbl at 378.
  for (int k = 0; k < 22; ++k) {
    auto label = std::make_unique<ui::TLabel>(&SBChakudoPnl, "ChakudoLbl" + std::to_string(k + 1));
    ResultsText(*label, 7, 64 + 14 * k);
    // Adopt takes over the label; the array keeps only a plain pointer for later caption changes.
    ChakudoLbl[k] = Adopt(std::move(label));
  }
  ResultsText(SenpouLbl, 8, 378);
  const char* styles[] = {"NigeLbl", "SenkouLbl", "KouiLbl", "SashiLbl", "OikomiLbl"};
  const int styleY[] = {392, 405, 418, 431, 444};
  // The order of the names must match the order of the styles in ShubobaStatsTexts, as captions
  // are assigned by index.
  for (int k = 0; k < 5; ++k) {
    auto label = std::make_unique<ui::TLabel>(&SBChakudoPnl, styles[k]);
    ResultsText(*label, 13, styleY[k]);
    StyleLbl[k] = Adopt(std::move(label));
  }
  ResultsText(HeikinNinkiLbl, 125, 387, "ＭＳ ゴシック", 0, kResultsBrown);
  ResultsText(HeikinChakuLbl, 125, 401, "ＭＳ ゴシック", 0, kResultsBrown);
  ResultsText(HeikinTanHaitouLbl, 125, 416);
  ResultsText(HeikinRenHaitouLbl, 125, 430);
  ResultsText(HeikinFukuHaitouLbl, 125, 444);
}

void TShubobaForm::Wire() {
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  ShumadoBtn.OnClick = [this] { ShumadoBtnClick(); };
  KettouBtn.OnClick = [this] { KettouBtnClick(); };
  KoushinBtn.OnClick = [this] { KoushinBtnClick(); };
  BameiLbl.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { BameiLblMouseDown(); };
  // The jumps to either end act on a click and never repeat, since one step already gets there.
  TopBtn.OnClick = [this] { PageMouseDown(static_cast<int>(Kishu2Step::kTop), false); };
  EndBtn.OnClick = [this] { PageMouseDown(static_cast<int>(Kishu2Step::kEnd), false); };
  const std::pair<ui::TButton*, Kishu2Step> repeating[] = {{&UpBtn, Kishu2Step::kUp},
                                                           {&DownBtn, Kishu2Step::kDown},
                                                           {&PageUpBtn, Kishu2Step::kPageUp},
                                                           {&PageDownBtn, Kishu2Step::kPageDown}};
  // These four act on the press itself, so that holding the button can repeat the step.
  for (const auto& [button, step] : repeating) {
    button->OnMouseDown = [this, step](ui::TMouseButton b, ui::TShiftState, int, int) {
      if (b == ui::mbLeft) PageMouseDown(static_cast<int>(step), true);
    };
    // Clears the flag on which the loop in PageMouseDown waits, so without this handler a held
    // step would run on after the release.
    button->OnMouseUp = [](ui::TMouseButton, ui::TShiftState, int, int) { ShubobaRepeatHeld = false; };
  }
  KikanBox.OnSelect = [this] { KikanBoxSelect(); };
  KeibajouBox.OnSelect = [this] { KeibajouBoxSelect(); };
  CourseBox.OnSelect = [this] { CourseBoxSelect(); };
  KyoriBox.OnSelect = [this] { KyoriBoxSelect(); };
  for (ui::TComboBox* box : {&KikanBox, &KeibajouBox, &CourseBox, &KyoriBox}) {
    // Moves the focus off the box once its list closes, so later key presses no longer reach the
    // filter.
    box->OnCloseUp = [this] { TojiruBtn.SetFocus(); };
  }
  KyoriBtn.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { StatModeMouseDown(1); };
  SonotaBtn.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { StatModeMouseDown(2); };
  // The image reports positions from its own corner. Adding its origin turns 50, 10 into 460, 62,
  // which InList accepts and the hover code places in slot 9, the top one.
  SeisekiImg.OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x + 410, y + 52); };
  SeisekiImg.OnClick = [this] { FormClick(); };
  OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x, y); };
  OnClick = [this] { FormClick(); };
  // Clicks on these surfaces count as clicks on the window; FormClick decides by the last stored
  // mouse position.
  for (ui::TControl* c : {static_cast<ui::TControl*>(&ShubobaPnl), static_cast<ui::TControl*>(&SeinenLbl),
                          static_cast<ui::TControl*>(&SBChakudoPnl)}) {
    c->OnClick = [this] { FormClick(); };
  }
  // The offsets here and in the next two lines are each panel's own left and top, and must change
  // with its bounds.
  ShubobaPnl.OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x + 7, y + 3); };
  SBChakudoPnl.OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x + 7, y + 28); };
  Panel5.OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x + 410, y + 28); };
  OnShow = [this] {
    KeepOnScreen(*this);
    ShubobaOpen = 1;
    FocusIfVisible(TojiruBtn);
  };
  OnActivate = [this] {
    Repaint();
    // Activating this window could otherwise cover the wait window while a collection runs.
    if (WaitForm && WaitForm->Visible) WaitForm->BringToFront();
  };
  OnClose = [](ui::TCloseAction&) { ShubobaOpen = 0; };
  // Painting redraws the list from the shared rows, so those must be in a fit state whenever
  // messages are pumped.
  OnPaint = [] { RefreshShubobaList(); };
}

// The boxes and the shared filter variables are set together, because the statistics read only the
// variables. Opening another horse does not reset them, so the filters carry over from one horse
// to the next.
void TShubobaForm::FormCreate() {
  KyoriBtn.SetChecked(true);
  ShubobaStatMode = 1;
  KeibajouBox.SetItemIndex(0);
  CourseBox.SetItemIndex(0);
  KyoriBox.SetItemIndex(0);
  ShubobaKeibajou = ShubobaCourse = ShubobaKyori = 0;
}

}  // namespace tavrin
