// The controls of the trainer explorer and where they lie.
#include "explorers/windows/chou2_form.h"

#include <memory>
#include <utility>

#include "explorers/windows/chou2_rows.h"
#include "explorers/windows/chou_form.h"
#include "explorers/windows/kishu2_paging.h"
#include "explorers/windows/person_windows.h"
#include "explorers/windows/results_layout.h"
#include "explorers/results_stats.h"

namespace tavrin {

// The order of the calls matters: the two layout methods place the controls and fill most of the
// boxes, Wire hangs the handlers on them, and FormCreate comes last because it selects item 0 in
// boxes that must already have their items.
TChou2Form::TChou2Form() : ui::TForm("TChou2Form") {
  Caption = "調教師をより探索";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  Font.Name = "ＭＳ Ｐゴシック";
  Font.Height = 12;
  SetClientWidth(788);
  SetClientHeight(521);
  Layout();
  LayoutStats();
  Wire();
  FormCreate();
}

// Places what lies outside the statistics panel. Bounds count from the parent control, so
// ChoumeiLbl at (4, 5) on KishuPnl appears at (11, 8) in the window; moving a panel moves its
// labels with it.
void TChou2Form::Layout() {
  KishuPnl.SetBounds(7, 3, 280, 25);
  KishuPnl.Color = kResultsLightYellow;
  KishuPnl.BevelOuter = ui::bvNone;
  ResultsText(ChoumeiLbl, 4, 5, "ＭＳ Ｐゴシック", ui::fsBold);
  ChoumeiLbl.Font.Height = 14;
  ResultsText(CNenreiLbl, 120, 7, "ＭＳ Ｐゴシック");
  Panel1.SetBounds(7, 28, 403, 44);
  Panel1.Color = ui::clWhite;
  Panel1.BevelOuter = ui::bvNone;
  ResultsText(CUmareLbl, 4, 2, "ＭＳ Ｐゴシック");
  ResultsText(CShozokuLbl, 200, 2, "ＭＳ Ｐゴシック");
  ResultsText(IntaiLbl, 300, 2, "ＭＳ Ｐゴシック");
  ResultsText(CHatsuLbl, 4, 16, "ＭＳ Ｐゴシック");

  Panel5.SetBounds(410, 28, 372, 24);
  Panel5.Color = kResultsLightYellow;
  Panel5.BevelOuter = ui::bvNone;
  ResultsText(SensekiLbl, 6, 6, "ＭＳ Ｐゴシック", ui::fsBold);
  // Ten slots of 44 pixels give the height of 440. The origin (410, 52) is repeated in the mouse
  // handler in Wire, and the 52 again in SetChou2Hover, so moving the image means changing those
  // as well.
  CSeisekiImg.SetBounds(410, 52, 351, 440);
  const std::pair<ui::TButton*, std::pair<int, const char*>> buttons[] = {
      {&TopBtn, {52, "TP"}}, {&PageUpBtn, {78, "PU"}}, {&UpBtn, {104, "▲"}},
      {&DownBtn, {413, "▼"}}, {&PageDownBtn, {440, "PD"}}, {&EndBtn, {466, "ED"}}};
  // The column runs without gaps beside the list: three buttons from 52 to 131, Panel2 from 131 to
  // 413, three more from 413 to 492, which is also the list's lower edge. The arrow buttons are
  // one pixel taller than the others to make the sums come out.
  for (const auto& [button, place] : buttons) {
    button->SetBounds(761, place.first, 21, button == &UpBtn || button == &DownBtn ? 27 : 26);
    button->Caption = place.second;
  }
  TopBtn.Hint = "一番上のページを表示します。";
  PageUpBtn.Hint = "一つ上のページを表示します。";
  PageDownBtn.Hint = "一つ下のページを表示します。";
  EndBtn.Hint = "一番下のページを表示します。";
  Panel2.SetBounds(761, 131, 21, 282);
  Panel2.Color = ui::clGray;
  Panel2.BevelOuter = ui::bvNone;

  ShumadoBtn.SetBounds(752, 1, 36, 18);
  ShumadoBtn.Caption = "主窓";
  ShumadoBtn.Hint = "メインウィンドウ（出馬表画面）を手前に表示します。";
  ResultsBox(KishuBox, 489, 496, 73, 40);
  KishuBox.Hint = "騎手名を選択すると、その騎手による戦績だけに絞り込めます。";
  KishuBtn.SetBounds(564, 496, 78, 21);
  KishuBtn.Caption = "よく頼む騎手";
  KishuBtn.Hint = "よく依頼する騎手の戦績を、鞍数の順に表示します。";
  KoushinBtn.SetBounds(644, 496, 70, 21);
  KoushinBtn.Caption = "データ更新";
  KoushinBtn.Hint = "新しいJRA-VANデータが登録されているかどうかをチェックし、最新のデータに更新します。";
  TojiruBtn.SetBounds(716, 495, 69, 23);
  TojiruBtn.Caption = "閉じる";
  // Default and Cancel together let both Enter and Esc close the window.
  TojiruBtn.Default = true;
  TojiruBtn.Cancel = true;
}

// Places everything on KChakudoPnl, with coordinates counted from that panel. It ends at x 410 (7
// + 403) and y 492 (72 + 420), flush with the list's left and lower edges.
void TChou2Form::LayoutStats() {
  KChakudoPnl.SetBounds(7, 72, 403, 420);
  KChakudoPnl.Color = ui::clWhite;
  KChakudoPnl.BevelOuter = ui::bvNone;
  ResultsText(CZenLbl, 0, 2, "ＭＳ Ｐゴシック", ui::fsBold);
  CZenLbl.Hint = "中央競走の成績です。（地方・海外の成績は含まれていません）";
  const std::pair<ui::TLabel*, const char*> rates[] = {
      {&CShouritsuLbl0, "単勝率"}, {&CRenritsuLbl0, "連対率"}, {&CFukuritsuLbl0, "複勝率"}};
  // Headings stand at y 16, 29 and 42; the value labels placed after the loop repeat these numbers
  // at x 43, so both must change together.
  for (int k = 0; k < 3; ++k) {
    ResultsText(*rates[k].first, 4, 16 + 13 * k, "ＭＳ Ｐゴシック", ui::fsBold, kResultsBrown);
    rates[k].first->SetCaption(rates[k].second);
  }
  ResultsText(CShouritsuLbl, 43, 16, "ＭＳ Ｐゴシック", ui::fsBold, kResultsBrown);
  ResultsText(CRenritsuLbl, 43, 29, "ＭＳ Ｐゴシック", ui::fsBold, kResultsBrown);
  ResultsText(CFukuritsuLbl, 43, 42, "ＭＳ Ｐゴシック", ui::fsBold, kResultsBrown);

  // Radio buttons exclude one another within their parent, so the course kinds and the breakdowns
  // need separate panels; on a shared one, choosing a course would clear the breakdown.
  CoursePnl.SetBounds(362, 0, 41, 50);
  CoursePnl.BevelOuter = ui::bvNone;
  ChakudoPnl.SetBounds(323, 50, 80, 34);
  ChakudoPnl.BevelOuter = ui::bvNone;
  const std::pair<ui::TRadioButton*, const char*> courses[] = {{&AllBtn, "総"}, {&HirachiBtn, "平"}, {&ShougaiBtn, "障"}};
  for (int k = 0; k < 3; ++k) {
    courses[k].first->SetBounds(2, 1 + 16 * k, 38, 16);
    courses[k].first->Caption = courses[k].second;
  }
  // 普 above 間 on the left, 場 above 距 on the right.
  const std::pair<ui::TRadioButton*, const char*> modes[] = {
      {&NormalBtn, "普"}, {&RotationBtn, "間"}, {&KeibajouBtn, "場"}, {&KyoriBtn, "距"}};
  // k / 2 gives the column and k % 2 the line: 場, with k = 2, lands at (41, 1) and 距, with k = 3,
  // at (41, 17).
  for (int k = 0; k < 4; ++k) {
    modes[k].first->SetBounds(2 + 39 * (k / 2), 1 + 16 * (k % 2), 38, 16);
    modes[k].first->Caption = modes[k].second;
  }

  ResultsBox(KikanBox, 2, 66, 84, 40);
  ResultsBox(KeibajouBox, 89, 66, 56, 11);
  ResultsBox(CourseBox, 147, 66, 42, 5);
  ResultsBox(KyoriBox, 191, 66, 109, 25);
  // "全場" must be added first: it takes index 0, so that each later item's index equals the number
  // given to ResultsJyoName.
  KeibajouBox.Items.Add("全場");
  for (int j = 1; j <= 10; ++j) KeibajouBox.Items.Add(ResultsJyoName(j));
  for (const char* item : ResultsKyoriItems()) KyoriBox.Items.Add(item);
  ResultsText(KikanLbl, 6, 92);
  KikanLbl.Hint = "中央・地方・海外全てを含めた成績で集計されます。";
  ResultsText(KikanLbl2, 211, 92, "ＭＳ ゴシック", ui::fsBold);
  ResultsText(KChakudoLblZ, 7, 110, "ＭＳ ゴシック", 0, kResultsBrown);
  KChakudoLblZ.Hint = "中央・地方・海外全てを含めた成績です。";
  // Adopt takes over the label and the array keeps only a plain pointer to it, so nothing here may
  // delete the entries. Index k holds the label named k + 1.
  for (int k = 0; k < 10; ++k) {
    auto label = std::make_unique<ui::TLabel>(&KChakudoPnl, "KChakudoLbl" + std::to_string(k + 1));
    ResultsText(*label, 7, 125 + 14 * k);
    KChakudoLbl[k] = Adopt(std::move(label));
  }
  for (int k = 0; k < 4; ++k) {
    auto label = std::make_unique<ui::TLabel>(&KChakudoPnl, k == 0 ? "HeikinNinkiLbl" : "HeikinNinkiLbl" + std::to_string(k));
    // The heading sits at y 271 and the other three at 286, 300 and 314, level with the three
    // payout labels placed below at x 143 and 144.
    ResultsText(*label, 7, 271 + (k == 0 ? 0 : 15 + 14 * (k - 1)), "ＭＳ ゴシック", 0, k == 0 ? kResultsBrown : ui::clBlack);
    HeikinNinkiLbl[k] = Adopt(std::move(label));
  }
  ResultsText(HeikinChakuLbl, 143, 271, "ＭＳ ゴシック", 0, kResultsBrown);
  ResultsText(HeikinTanHaitouLbl, 143, 286);
  ResultsText(HeikinRenHaitouLbl, 143, 300);
  ResultsText(HeikinFukuHaitouLbl, 144, 314);
  ResultsText(HeikinZougenLbl, 144, 329);
  ResultsText(ZenSenpouLbl, 8, 337);
  const char* styles[] = {"NigeSenpouLbl1", "SenkouSenpouLbl1", "KouiSenpouLbl1", "SashiSenpouLbl1", "OikomiSenpouLbl1"};
  for (int k = 0; k < 5; ++k) {
    auto label = std::make_unique<ui::TLabel>(&KChakudoPnl, styles[k]);
    ResultsText(*label, 13, 351 + 13 * k);
    SenpouLbl[k] = Adopt(std::move(label));
  }
}

void TChou2Form::Wire() {
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  ShumadoBtn.OnClick = [this] { ShumadoBtnClick(); };
  // Top and End reach their goal in one step, so they act on a plain click and do not repeat.
  TopBtn.OnClick = [this] { PageMouseDown(static_cast<int>(Kishu2Step::kTop), false); };
  EndBtn.OnClick = [this] { PageMouseDown(static_cast<int>(Kishu2Step::kEnd), false); };
  const std::pair<ui::TButton*, Kishu2Step> repeating[] = {{&UpBtn, Kishu2Step::kUp},
                                                           {&DownBtn, Kishu2Step::kDown},
                                                           {&PageUpBtn, Kishu2Step::kPageUp},
                                                           {&PageDownBtn, Kishu2Step::kPageDown}};
  for (const auto& [button, step] : repeating) {
    // Stepping starts on the press, not the click, so that holding the button can repeat it. The
    // step is captured by value because the handler outlives the loop and its table.
    button->OnMouseDown = [this, step](ui::TMouseButton b, ui::TShiftState, int, int) {
      if (b == ui::mbLeft) PageMouseDown(static_cast<int>(step), true);
    };
    button->OnMouseUp = [this](ui::TMouseButton, ui::TShiftState, int, int) { RepeatHeld = false; };
  }
  KikanBox.OnSelect = [this] { KikanBoxSelect(); };
  KishuBox.OnSelect = [this] { KishuBoxSelect(); };
  KeibajouBox.OnSelect = [this] { KeibajouBoxSelect(); };
  CourseBox.OnSelect = [this] { CourseBoxSelect(); };
  KyoriBox.OnSelect = [this] { KyoriBoxSelect(); };
  // Once a list closes, focus leaves the box, so later arrow keys cannot change its choice by
  // accident.
  for (ui::TComboBox* box : {&KikanBox, &KeibajouBox, &CourseBox, &KyoriBox, &KishuBox}) {
    box->OnCloseUp = [this] { TojiruBtn.SetFocus(); };
  }
  const std::pair<ui::TRadioButton*, std::uint8_t> courses[] = {{&AllBtn, 1}, {&HirachiBtn, 2}, {&ShougaiBtn, 3}};
  for (const auto& [button, course] : courses) {
    button->OnMouseDown = [this, c = course](ui::TMouseButton, ui::TShiftState, int, int) { CourseMouseDown(c); };
  }
  // These are the values of Chou2ChakudoMode, which do not follow the order on the screen: 間 is
  // second in the layout table but has mode 4.
  const std::pair<ui::TRadioButton*, std::uint8_t> breakdowns[] = {
      {&NormalBtn, 1}, {&KeibajouBtn, 2}, {&KyoriBtn, 3}, {&RotationBtn, 4}};
  for (const auto& [button, b] : breakdowns) {
    button->OnMouseDown = [this, b = b](ui::TMouseButton, ui::TShiftState, int, int) { ChakudoMouseDown(b); };
  }
  // FormMouseMove expects window coordinates, so each control adds its own origin. A move at (10,
  // 50) on the image becomes (420, 102), which SetChou2Hover turns into slot 9 - 50 / 44 = 8.
  CSeisekiImg.OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x + 410, y + 52); };
  CSeisekiImg.OnClick = [this] { FormClick(); };
  OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x, y); };
  OnClick = [this] { FormClick(); };
  KChakudoPnl.OnClick = [this] { FormClick(); };
  KChakudoPnl.OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x + 7, y + 72); };
  KoushinBtn.OnClick = [this] { KoushinBtnClick(); };
  KishuBtn.OnClick = [this] { KishuBtnClick(); };
  OnShow = [this] {
    ChouOpen = 2;
    TojiruBtn.SetFocus();
  };
  // The window that opened the explorer returns at the explorer's position and in its window
  // state, but with its own width and height. Without a detail window the explorer just closes.
  OnClose = [this](ui::TCloseAction&) {
    ChouOpen = 1;
    if (From.detail) {
      From.detail->SetBounds(Left, Top, From.detail->Width, From.detail->Height);
      From.detail->SetWindowState(WindowState());
      From.detail->Show();
    }
    // The second test is needed because two null pointers would also compare equal. ChouKubun is
    // set before the buttons and the display are refreshed, as the course kind has to be in place
    // by then.
    if (From.detail == ChouForm && ChouForm) {
      // The trainer window comes back on the explorer's course kind.
      ChouKubun = Chou2CourseKind;
      ChouForm->SetModeButtons();
      DispChou();
    }
  };
}

// Sets the starting state. Checking a radio button from code does not run its mouse-down handler,
// so each mode variable has to be set here beside its button.
void TChou2Form::FormCreate() {
  RotationBtn.SetChecked(true);
  Chou2ChakudoMode = 4;
  // Takes over the trainer window's course kind; a value outside 1 to 3 falls back to 1 (総).
  Chou2CourseKind = ChouKubun >= 1 && ChouKubun <= 3 ? ChouKubun : 1;
  (Chou2CourseKind == 1 ? AllBtn : Chou2CourseKind == 2 ? HirachiBtn : ShougaiBtn).SetChecked(true);
  CourseBox.Items.Clear();
  // The course items depend on the course kind, so they are refilled after it is settled and
  // before item 0 is selected.
  for (const char* item : ResultsCourseItems(Chou2CourseKind)) CourseBox.Items.Add(item);
  // Kind 3 (障) has no distance choice, so both the breakdown button and the box are disabled.
  KyoriBtn.Enabled = KyoriBox.Enabled = Chou2CourseKind != 3;
  KeibajouBox.SetItemIndex(0);
  CourseBox.SetItemIndex(0);
  KyoriBox.SetItemIndex(0);
  Chou2Keibajou = Chou2Course = Chou2Kyori = 0;
}

}  // namespace tavrin
