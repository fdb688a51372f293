/*
 * Implements the three dialogs on one shared base. The base makes the labels and remembers the
 * buttons; each show handler marks its dialog as up, has ShowLines fill and size the window from
 * the shared message variables, and sets the focus last. Answers leave through ModalResult, and in
 * the choice window also through DialogResult. The close handlers turn any way out that is not an
 * answer into "no" or 0 and clear the shown flag.
 */
#include "core/message_forms.h"

#include "core/all_forms.h"
#include "core/dummy_form.h"
#include "core/message_state.h"
#include "core/shared_files.h"
#include "core/window_placement.h"

namespace tavrin {

TMessageLinesForm::TMessageLinesForm(std::string className, int labelCount)
    : ui::TForm(std::move(className)) {
  Caption = "タヴリン";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  KeyPreview = true;
  OwnerWindow = DummyForm;
  SetClientWidth(442);
  for (int i = 1; i <= labelCount; ++i) {
    auto label = std::make_unique<ui::TLabel>(this, "M" + std::to_string(i) + "Lbl");
    label->Font.Name = "ＭＳ Ｐゴシック";
    label->Font.Height = 16;
    label->Font.Style = ui::fsBold;
    label->Font.Color = ui::clWhite;
    label->Left = 12;
    // Rows are 24 apart from 11: the third label stands at 11 + 24 * 2 = 59. ShowLines uses the
    // same 24 and 11 for the buttons, so change them together.
    label->Top = 11 + 24 * (i - 1);
    label->Transparent = true;
    labels_.push_back(std::move(label));
  }
  OnActivate = [this] { Repaint(); };
}

// Called from the bodies of the derived constructors, because the buttons are their members and do
// not exist yet while the base is constructed. The button's address is kept for ShowLines; its top
// here is provisional.
void TMessageLinesForm::SetupButton(ui::TButton& b, const std::string& caption, int left,
                                    ui::TModalResult result) {
  b.Caption = caption;
  b.Font.Name = "ＭＳ Ｐゴシック";
  b.Font.Height = 12;
  b.SetBounds(left, 11, 70, 23);
  b.ModalResult = result;
  buttons_.push_back(&b);
}

// Labels past MsgCount are emptied, or text of an earlier, longer message would remain. With 3
// lines the buttons stand at 83 and the client height is 113. The placement comes last because it
// depends on the final size.
void TMessageLinesForm::ShowLines() {
  for (int i = 1; i <= LabelCount(); ++i)
    Label(i)->SetCaption(i <= MsgCount ? *MsgLine(i) : std::string());
  for (ui::TButton* b : buttons_) b->Top = MsgCount * 24 + 11;
  SetClientHeight(MsgCount * 24 + 41);
  CenterOnActiveWindow(*this);
}

TPrintForm::TPrintForm() : TMessageLinesForm("TPrintForm", 10) {
  SetupButton(TojiruBtn, "閉じる", 364, 1);
  TojiruBtn.Default = true;
  TojiruBtn.Cancel = true;
  OnShow = [this] { FormShow(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OnClose = [](ui::TCloseAction&) { PrintShown = false; };
}

void TPrintForm::FormShow() {
  PrintShown = true;
  ShowLines();
  LowerLivePanel();
  FocusIfVisible(TojiruBtn);
}

void TPrintForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  // Y closes the message as the button does. Setting key to 0 marks it as used up.
  if (key == 'Y') {
    key = 0;
    ModalResult = 1;
  }
}

TKakuninForm::TKakuninForm() : TMessageLinesForm("TKakuninForm", 10) {
  SetupButton(HaiBtn, "はい", 291, 1);
  SetupButton(IieBtn, "いいえ", 364, 2);
  IieBtn.Cancel = true;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  OnShow = [this] { FormShow(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
  OnResize = [this] { FormResize(); };
  // The guard is true from construction to the first paint, and again from each close to the next
  // paint. Resizes that come while the dialog is being shown thus reach FollowDialogResize with
  // the guard up.
  OnPaint = [this] { KakuninResizeGuard = false; };
}

void TKakuninForm::FormShow() {
  KakuninShown = true;
  ShowLines();
  // This window has a minimize button, so it may have been left minimized; each show starts from
  // the normal state.
  SetWindowState(ui::wsNormal);
  LowerLivePanel();
  FocusIfVisible(KakuninHaiDefault ? HaiBtn : IieBtn);
}

void TKakuninForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  if (key == 'Y') {
    key = 0;
    FocusIfVisible(HaiBtn);
    ModalResult = 1;
  } else if (key == 'N') {
    key = 0;
    FocusIfVisible(IieBtn);
    ModalResult = 2;
  }
}

void TKakuninForm::FormClose(ui::TCloseAction&) {
  KakuninResizeGuard = true;
  // Closing by the title bar or in any other way than "はい" counts as "いいえ".
  if (ModalResult != 1) ModalResult = 2;
  KakuninShown = false;
}

void TKakuninForm::FormResize() { FollowDialogResize(*this, KakuninResizeGuard, wasMinimized_); }

// Has eight labels, two fewer than the other dialogs, so a choice shows at most eight lines.
TSelectForm::TSelectForm() : TMessageLinesForm("TSelectForm", 8) {
  ui::TButton* buttons[] = {&S1Btn, &S2Btn, &S3Btn, &S4Btn, &S5Btn};
  for (int i = 1; i <= 5; ++i) {
    ui::TButton* b = buttons[i - 1];
    // The buttons run from right to left: 364, 292, 220, 148, 76. All share ModalResult 1, which
    // only says that an answer was given; DialogResult says which one.
    SetupButton(*b, "", 364 - 72 * (i - 1), 1);
    b->OnClick = [i] { DialogResult = i; };
  }
  OnShow = [this] { FormShow(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
}

ui::TButton& TSelectForm::Button(int i) {
  ui::TButton* buttons[] = {&S1Btn, &S2Btn, &S3Btn, &S4Btn, &S5Btn};
  return *buttons[i - 1];
}

void TSelectForm::FormShow() {
  SelectShown = true;
  ShowLines();
  // Visibility is settled before the focus is set below, since FocusIfVisible depends on it. A
  // SelDefault outside 2..5 falls back to the first button.
  for (int i = 1; i <= 5; ++i) {
    Button(i).Visible = i <= SelCount;
    Button(i).Caption = *SelCaption(i);
  }
  LowerLivePanel();
  FocusIfVisible(SelDefault >= 2 && SelDefault <= 5 ? Button(SelDefault) : S1Btn);
}

void TSelectForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  if (key == ui::VK_ESCAPE) {
    key = 0;
    DialogResult = 0;
    ModalResult = ui::mrCancel;
  } else if (key == 'Y' || key == 'N') {
    std::uint8_t answer = key == 'Y' ? SelYesAnswer : SelNoAnswer;
    key = 0;
    // With SelYesAnswer 2, Y answers as the second button would. An answer of 0 means the key has
    // no meaning here: it is swallowed and the window stays open.
    if (answer != 0) {
      DialogResult = answer;
      ModalResult = 1;
    }
  }
}

void TSelectForm::FormClose(ui::TCloseAction&) {
  // DialogResult may still hold the answer of an earlier question, so it is cleared unless this
  // one was answered.
  if (ModalResult != 1) DialogResult = 0;
  SelectShown = false;
}

}  // namespace tavrin
