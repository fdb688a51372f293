/*
 * Builds the ticket window and keeps its basic state: layout, handler binding, the restored bet
 * type, and opening and closing. The constructor first gathers like controls into arrays, which
 * the layout and binding loops then walk by index. Bet types are numbered 1 to 7 and sit at index
 * type - 1. The check boxes and radio buttons follow shared settings, so a handler changes the
 * setting and the control is brought into line with it.
 */
#include "betting/windows/kaime_form.h"

#include "core/input_method.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "core/window_placement.h"

namespace tavrin {
namespace {

constexpr int kListTop = 42, kListHeight = 220;
// Each list starts 2 after the end of the one before: 2 + 156 + 2 = 160 and 160 + 132 + 2 = 294.
// Change these together with the widths.
constexpr int kListLeft[3] = {2, 160, 294};
constexpr int kListWidth[3] = {156, 132, 132};

void PlaceLabel(ui::TLabel& label, int left, int top, const std::string& caption, ui::TColor color = ui::clWhite) {
  label.Transparent = true;
  label.Font.Color = color;
  label.Left = left;
  label.Top = top;
  label.SetCaption(caption);
}

}  // namespace

// The arrays must be filled before the two calls at the end, which reach the controls through
// these pointers. The order of the first two arrays fixes the bet type numbers, from TanshoBtn as
// 1 to SanrentanBtn as 7, and must match the captions in PlaceControls.
TKaimeForm::TKaimeForm() : ui::TForm("TKaimeForm") {
  ShuruiBtns = {&TanshoBtn, &FukushoBtn, &UmarenBtn, &UmatanBtn, &WideBtn, &SanrenpukuBtn, &SanrentanBtn};
  ShuruiLbls = {&TanshoLbl, &FukushoLbl, &UmarenLbl, &UmatanLbl, &WideLbl, &SanrenpukuLbl, &SanrentanLbl};
  UmaGrids = {&UmaGrid1, &UmaGrid2, &UmaGrid3};
  UmaLsts = {&UmaLst1, &UmaLst2, &UmaLst3};
  UmaClearBtns = {&UmaClearBtn1, &UmaClearBtn2, &UmaClearBtn3};
  SounagashiBtns = {&SounagashiBtn1, &SounagashiBtn2, &SounagashiBtn3};
  PlaceControls();
  BindHandlers();
}

void TKaimeForm::PlaceControls() {
  Caption = "任意の買い目を入力";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::RGB(0, 96, 48);
  SetClientWidth(1001);
  SetClientHeight(294);

  static const char* const kShurui[7] = {"単勝", "複勝", "馬連", "馬単", "ﾜｲﾄﾞ", "３連複", "３連単"};
  for (int k = 0; k < 7; ++k) {
    // A button and its caption take 54 in width, so the seventh button stands at 4 + 6 * 54 = 328,
    // clear of the check boxes that begin at 386.
    ShuruiBtns[k]->SetBounds(4 + k * 54, 4, 16, 16);
    PlaceLabel(*ShuruiLbls[k], 22 + k * 54, 5, kShurui[k]);
  }
  MultiChk.SetBounds(386, 4, 16, 16);
  MultiChk.Hint = "マルチ（馬単・３連単流しのとき、表裏すべての組合せを買います）";
  PlaceLabel(MultiLbl, 403, 5, "マ");
  BoxChk.SetBounds(424, 4, 16, 16);
  BoxChk.Hint = "ボックス";
  PlaceLabel(BoxChkLbl, 441, 5, "ボ");
  FormationChk.SetBounds(462, 4, 16, 16);
  FormationChk.Hint = "フォーメーション";
  PlaceLabel(FormationLbl, 479, 5, "フォ");
  for (ui::TControl* c : {static_cast<ui::TControl*>(&MultiChk), static_cast<ui::TControl*>(&BoxChk),
                          static_cast<ui::TControl*>(&FormationChk)})
    c->ShowHint = true;

  for (int k = 0; k < 3; ++k) {
    UmaGrids[k]->SetBounds(kListLeft[k], kListTop - 18, kListWidth[k], 18);
    UmaGrids[k]->BevelOuter = ui::bvNone;
    UmaGrids[k]->Color = ui::RGB(224, 240, 224);
    UmaLsts[k]->SetBounds(kListLeft[k], kListTop, kListWidth[k], kListHeight);
    UmaLsts[k]->ItemHeight = 12;
    // The two buttons share the list's width with a gap of 2 between them. For the first list half
    // is 78: one button runs from 2 to 79, the other from 81 to 158, the list's right edge.
    const int half = kListWidth[k] / 2;
    UmaClearBtns[k]->Caption = "クリア";
    UmaClearBtns[k]->SetBounds(kListLeft[k], kListTop + kListHeight + 4, half - 1, 24);
    SounagashiBtns[k]->Caption = "全通り";
    SounagashiBtns[k]->SetBounds(kListLeft[k] + half + 1, kListTop + kListHeight + 4, half - 1, 24);
  }

  KakekinEdit.SetBounds(434, 40, 56, 21);
  // The label after the field reads "00円", so the field counts hundreds of yen: 5 stands for 500
  // yen, and five digits reach 9,999,900 yen.
  KakekinEdit.MaxLength = 5;
  KakekinEdit.ImeMode = ui::imClose;
  PlaceLabel(EnLbl, 494, 44, "00円");
  PlaceLabel(BoxLbl1, 431, 70, "", ui::clYellow);
  TsuikaBtn.Caption = "→";
  // Enter presses this button, and Esc the close button below, which has Cancel set.
  TsuikaBtn.Default = true;
  TsuikaBtn.SetBounds(434, 112, 48, 36);
  PlaceLabel(TsuikaLbl, 446, 151, "追加");
  BunpaiBtn.Caption = "分配→";
  BunpaiBtn.SetBounds(434, 178, 56, 28);
  PlaceLabel(BunpaiLbl, 438, 209, "資金分配");
  KoukanBtn1.Caption = "交換";
  KoukanBtn1.Hint = "馬単・３連単購入の際に、１着馬欄に選択した馬と、２着馬欄に選択した馬を入れ替えます。";
  KoukanBtn1.ShowHint = true;
  KoukanBtn1.SetBounds(530, 112, 64, 24);
  WakuBtn.Caption = "枠連";
  WakuBtn.SetBounds(530, 144, 64, 24);

  KaimeGrid.SetBounds(630, kListTop - 18, 366, 18);
  KaimeGrid.BevelOuter = ui::bvNone;
  KaimeGrid.Color = ui::RGB(224, 240, 224);
  KaimeGrid.Caption = "買い目";
  KaimeLst.SetBounds(630, kListTop, 366, 172);
  KaimeLst.ItemHeight = 12;
  PlaceLabel(GoukeiLbl, 630, 246, "金額合計…");
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.SetBounds(916, 242, 80, 24);
  PlaceLabel(NoteLbl, 432, 274, "予想印は、左が「Tavrin」、右が「User」の印です。");
  HideChk.SetBounds(780, 273, 16, 16);
  PlaceLabel(HideLbl, 798, 274, "Tavrinの印を表示しない");
  PlaceKaimeListButtons();
}

void TKaimeForm::BindHandlers() {
  for (int k = 0; k < 7; ++k) {
    // The button and its caption share this handler; k is captured by value, so each pair keeps
    // its own bet type after the loop has moved on.
    auto down = [this, k](ui::TMouseButton, ui::TShiftState, int, int) { ShuruiMouseDown(k + 1); };
    ShuruiBtns[k]->OnMouseDown = down;
    ShuruiLbls[k]->OnMouseDown = down;
    // A radio button checked without the mouse (the keyboard) switches too.
    ShuruiBtns[k]->OnClick = [this, k] {
      // The test skips a type that is already held, so a click that follows a completed switch
      // does not run the switch again.
      if (KaimeShuruiSel != k + 1) ShuruiMouseDown(k + 1);
    };
  }
  // Ties a check box and its caption to one action on mouse down. The flag is captured by
  // reference, so each click reads its current value and not the one at binding time; box and flag
  // must therefore outlive the handlers.
  auto bind = [](ui::TCheckBox& box, ui::TLabel& label, std::function<void()> act, const std::uint8_t& flag) {
    box.OnMouseDown = [act](ui::TMouseButton, ui::TShiftState, int, int) { act(); };
    label.OnMouseDown = box.OnMouseDown;
    // Undoes the control's own toggling: the check shows whether the flag is 1, even when the
    // action refused to change it.
    box.OnClick = [&box, &flag] { box.SetChecked(flag == 1); };
  };
  bind(MultiChk, MultiLbl, [this] { MultiChkMouseDown(); }, KaimeMulti);
  bind(BoxChk, BoxChkLbl, [this] { BoxChkMouseDown(); }, KaimeBox);
  bind(FormationChk, FormationLbl, [this] { FormationChkMouseDown(); }, KaimeFormation);
  bind(HideChk, HideLbl, [this] { HideChkMouseDown(); }, KaimeHideOwnMarks);
  for (int k = 0; k < 3; ++k) {
    UmaLsts[k]->OnToggle = [this, k](std::int32_t row) { UmaLstToggle(k, row); };
    UmaClearBtns[k]->OnClick = [this, k] { UmaClearBtnClick(k); };
    SounagashiBtns[k]->OnClick = [this, k] { SounagashiBtnClick(k); };
  }
  KoukanBtn1.OnClick = [this] { KoukanBtnClick(); };
  TsuikaBtn.OnClick = [this] { TsuikaBtnClick(); };
  WakuBtn.OnClick = [this] { WakuBtnClick(); };
  BunpaiBtn.OnClick = [this] { BunpaiBtnClick(); };
  // The button does nothing while UIReady is false.
  TojiruBtn.OnClick = [this] {
    if (UIReady) Close();
  };
  // A press on the bare form drops the selection in the ticket list.
  OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { KaimeLst.SetItemIndex(-1); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
  // CloseKaime tests this flag, so once the window is closed a further call does nothing.
  OnClose = [](ui::TCloseAction&) { KaimeOpen = 0; };
}

// Brings the held type into 1 to 7 so that it can index the buttons: 3 stays 3, while 0 or 9
// becomes 7.
void TKaimeForm::RestoreKaimeShurui() {
  // The bet type held is the one checked.
  KaimeShuruiSel = KaimeShuruiSel >= 1 && KaimeShuruiSel <= 6 ? KaimeShuruiSel : 7;
  // Comes after KaimeShuruiSel is set, so that if checking the button raises OnClick, its test
  // finds the type already held.
  ShuruiBtns[KaimeShuruiSel - 1]->SetChecked(true);
}

void TKaimeForm::ScrollKaimeLstToEnd() {
  KaimeLst.SetItemIndex(-1);
  // The first visible row is the item count less the rows that fit. At height 172 and 12 per row
  // 14 fit, so 20 items start at 6; with 10 the result would be -4 and is raised to 0.
  KaimeLst.TopIndex = std::max(0, KaimeLst.Items.Count() - KaimeLst.Height / KaimeLst.ItemHeight);
  KaimeLst.Invalidate();
}

// Needs both the open flag and the form, so it may be called at any time, also before the window
// was made.
void CloseKaime() {
  if (KaimeOpen && KaimeForm) KaimeForm->Close();
}

// Sets the normal state before showing, so that a minimized window comes back in full. The
// fund-split window calls this when it closes.
void ShowKaimeForm() {
  if (!KaimeForm) return;
  KaimeForm->SetWindowState(ui::wsNormal);
  KaimeForm->Show();
}

}  // namespace tavrin
