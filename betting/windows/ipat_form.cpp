/*
 * Lets the user edit the three login values of one betting account, main or sub. EditIPatSettings
 * shows the form modally; FormShow fills the fields from the account IPatSelID selects, and only a
 * close with mrOk passes the texts on to be stored. Both ends derive the account by the same rule,
 * so the values go back to the account they were read from.
 */
#include "betting/windows/ipat_form.h"

#include <memory>

#include "betting/ipat_account.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/settings.h"
#include "core/web_pages.h"
#include "core/window_placement.h"
#include "sys/secret_store.h"

namespace tavrin {

namespace {

constexpr int kIPatValueMax = 20;

// The background is transparent so that the dark green of the form shows behind the white text.
void Place(ui::TLabel& label, int left, int top, const std::string& caption) {
  label.SetBounds(left, top, 0, 14);
  label.Transparent = true;
  label.Font.Color = ui::clWhite;
  label.SetCaption(caption);
}

}  // namespace

TIPatForm::TIPatForm() : ui::TForm("TIPatForm") {
  Caption = "ＩＰＡＴ（インターネット投票）の設定";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::RGB(0, 96, 48);
  SetClientWidth(702);
  SetClientHeight(192);
  IPatGrp.Caption = "ＩＰＡＴ（インターネット投票）の設定";
  IPatGrp.Font.Style = ui::fsBold;
  IPatGrp.Font.Color = ui::clWhite;
  IPatGrp.ParentColor = true;
  IPatGrp.SetBounds(4, 2, 694, 120);
  Place(Label75, 10, 16, "ＩＮＥＴ-ＩＤ");
  Place(Label139, 170, 16, "加入者番号");
  Place(Label140, 330, 16, "Ｐ-ＡＲＳ番号");
  // Each field is 150 wide and the step is 160, which puts them at 10, 170 and 330, right under
  // their captions.
  int left = 10;
  for (ui::TEdit* edit : {&INetEdit, &KanyushaEdit, &PArsEdit}) {
    edit->SetBounds(left, 32, 150, 21);
    edit->MaxLength = kIPatValueMax;
    edit->ImeMode = ui::imDisable;
    left += 160;
  }
  // Only the P-ARS number is masked; the other two fields show what is typed.
  PArsEdit.PasswordChar = '*';
  ClearBtn.Caption = "クリア";
  ClearBtn.SetBounds(490, 30, 60, 24);
  Place(IPatSelectLbl, 560, 36, "");
  IPatSelectLbl.Hint = "メイン画面上方の「ＩＰＡＴ」メニューから、「メインID」「サブID」の切替ができます。";
  IPatSelectLbl.ShowHint = true;
  Place(Label141, 10, 58, "セキュリティ保持のため、暗証番号の設定はできません。");
  Place(Label142, 10, 72, "暗証番号は、起動するたびに御入力ください。");
  Place(SecretLbl, 330, 58, "");
  Place(Label73, 10, 88,
        "ＩＰＡＴ機能をご利用の際は、Internet Explorer（インターネットエクスプローラ）の「バージョン５．５ SP2以上」が必要です。");
  Place(Label138, 10, 102,
        std::string("「ＩＰＡＴ」（Ａ－ＰＡＴ）への加入、詳細については、ＪＲＡのホームページをご覧ください。(") +
            kIPatJraPage + ")");
  Label138.Cursor = ui::crHandPoint;
  Place(Label1, 10, 126, "投票は行わず、開催情報の閲覧だけで利用する場合、「ＩＮＥＴ－ＩＤ」だけの設定でかまいません。");
  Place(Label6, 10, 142, "※問題の無いように努めてプログラムしておりますが、投票の失敗等による、損失の補償は一切おこなえません。");
  Place(Label4, 10, 158,
        "※この機能を使った上での、ＩＰＡＴ関連の質問は、ＪＲＡにはしないでください。「タヴリン」の掲示板で受け付けます。");
  Place(Label5, 10, 174,
        "最後に、インターネット上で快適に投票＆情報取得できる環境を、構築していただいた、ＪＲＡさんに御礼申し上げます。");
  KanryouBtn.Caption = "完了";
  KanryouBtn.Default = true;
  // The result set here is what EditIPatSettings tests; the close button gives mrCancel and so
  // stores nothing.
  KanryouBtn.ModalResult = ui::mrOk;
  KanryouBtn.SetBounds(614, 20, 76, 24);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.ModalResult = ui::mrCancel;
  TojiruBtn.SetBounds(614, 50, 76, 24);
  ClearBtn.OnClick = [this] { ClearBtnClick(); };
  Label138.OnClick = [this] { IPatJraLblClick(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
}

void TIPatForm::FormShow() {
  CenterOnMainWindow(*this);
  // Any selection other than 2 counts as the main account, so the arrays are indexed with 1 or 2
  // only.
  const std::int32_t account = IPatSelID == 2 ? 2 : 1;
  IPatSelectLbl.SetCaption(account == 2 ? "［サブ］" : "");
  SecretLbl.SetCaption(sys::Secrets().Persistent() ? "Ｐ-ＡＲＳ番号は、パスワード保管庫に保存します。"
                                                   : "Ｐ-ＡＲＳ番号は、終了すると保存されません。");
  INetEdit.SetText(IPatINetID[account]);
  KanyushaEdit.SetText(IPatKanyushaNo[account]);
  // The lookup has to come before IPatPArsNo is read on the next line; the other two values are
  // read without one.
  LookupIPatPArs(account);
  PArsEdit.SetText(IPatPArsNo[account]);
  INetEdit.SetFocus();
}

// Empties the fields only. The account keeps its values until the dialog is closed with mrOk,
// which then passes on three empty texts.
void TIPatForm::ClearBtnClick() {
  for (ui::TEdit* edit : {&INetEdit, &KanyushaEdit, &PArsEdit}) edit->SetText("");
  INetEdit.SetFocus();
}

void TIPatForm::IPatJraLblClick() { CallLink(ShellOpenPage, std::string(kIPatJraPage)); }

void EditIPatSettings() {
  // The form is held here and outlives ShowModal, because the field texts are read after the
  // window has closed.
  auto form = std::make_unique<TIPatForm>();
  DialogResult = form->ShowModal();
  RepaintMainWindow();
  if (DialogResult != ui::mrOk) return;
  const std::int32_t account = IPatSelID == 2 ? 2 : 1;
  // A false result leads to a message only; nothing is undone and the main window is repainted as
  // usual.
  if (!StoreIPatAccount(account, form->INetEdit.Text(), form->KanyushaEdit.Text(), form->PArsEdit.Text()))
    ShowMessage({"Ｐ-ＡＲＳ番号をパスワード保管庫に保存できませんでした。", "終了すると保存されません。"});
  RepaintMainWindow();
}

}  // namespace tavrin
