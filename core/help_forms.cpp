/*
 * Builds two read-only text windows in code and wires their events to the Form... methods. The
 * help window is closed through Close() and keeps HelpOpen at 1 from its show to its close. The
 * memo window ends through a modal result instead, set by its button or by Escape.
 */
#include "core/help_forms.h"

#include "core/help_texts.h"
#include "core/shared_files.h"
#include "core/window_placement.h"
#include "ui/application.h"

namespace tavrin {

THelpForm::THelpForm() : ui::TForm("THelpForm") {
  Caption = HelpCaption(kFirstStepsTitle);
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  KeyPreview = true;
  Color = ui::clGreen;
  SetClientWidth(674);
  SetClientHeight(532);
  LabelPnl.SetBounds(8, 4, 662, 26);
  LabelPnl.Color = ui::RGB(0xFF, 0xFF, 0xE0);
  HelpLbl.SetBounds(8, 6, 500, 14);
  HelpLbl.SetCaption("◎ヘルプの見出し");
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.SetBounds(588, 2, 70, 22);
  TojiruBtn.Default = true;
  TojiruBtn.Hint = "ヘルプを閉じます。";
  TojiruBtn.ShowHint = true;
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  HelpMem.SetBounds(6, 34, 663, 492);
  HelpMem.ReadOnly = true;
  HelpMem.Color = ui::clWhite;
  HelpMem.ScrollBars = ui::ssVertical;
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
  HelpOpen = 0;
}

// Centring happens on the first show only, so a later show leaves the window where the user moved
// it. KeepOnScreen runs each time, after any centring, because the saved place may no longer fit
// the screen.
void THelpForm::FormShow() {
  if (firstShow_) {
    CenterOnMainWindow(*this);
    firstShow_ = false;
  }
  KeepOnScreen(*this);
  HelpOpen = 1;
}

void THelpForm::FormActivate() {
  Repaint();
  FocusIfVisible(HelpMem);
}

// Takes the key by reference: setting it to 0 marks it as used, so Escape is not handled a second
// time after Close().
void THelpForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  if (key == ui::VK_ESCAPE) {
    key = 0;
    Close();
  }
}

void THelpForm::FormClose(ui::TCloseAction&) { HelpOpen = 0; }

void THelpForm::TojiruBtnClick() { Close(); }

TPrintMemoForm::TPrintMemoForm() : ui::TForm("TPrintMemoForm") {
  Caption = "タヴリン";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  KeyPreview = true;
  Color = ui::clGreen;
  Width = 548;
  Height = 400;
  PPrintMemo.SetBounds(21, 16, 496, 318);
  PPrintMemo.ReadOnly = true;
  PPrintMemo.ScrollBars = ui::ssVertical;
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.SetBounds(234, 342, 80, 25);
  TojiruBtn.Default = true;
  // A click on the button gives the window this modal result, so no click handler is needed.
  TojiruBtn.ModalResult = 1;
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
}

// Unlike the help window, this one is centred at every show and puts the focus on its button, not
// on the text.
void TPrintMemoForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  SetWindowState(ui::wsNormal);
  FocusIfVisible(TojiruBtn);
}

void TPrintMemoForm::FormActivate() { Repaint(); }

void TPrintMemoForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  if (key == ui::VK_ESCAPE) {
    key = 0;
    ModalResult = ui::mrCancel;
  } else if (key == ui::VK_RETURN) {
    key = 0;
    // Return goes through the button's own click, so both end the window with the same result.
    TojiruBtn.UserClick();
  }
}

}  // namespace tavrin
