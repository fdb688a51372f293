// The set-up window "JRA-VAN初期データ全取り込み（セットアップ）": the three
// sizes of set-up, each a button with what it fetches and the disk space it
// needs. A button sets SetupKind and closes the window with modal result 1;
// "キャンセル", Esc or the close box close it without a choice. Created for
// one choice and released afterwards (RunJVSetup).
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

class TJVSetupForm : public ui::TForm {
 public:
  TJVSetupForm();

  ui::TButton SaishouBtn{this, "SaishouBtn"};
  ui::TMemo SaishouMemo{this, "SaishouMemo"};
  ui::TLabel SaishouLbl{this, "SaishouLbl"};
  ui::TButton JuunenBtn{this, "JuunenBtn"};
  ui::TMemo JuunenMemo{this, "JuunenMemo"};
  ui::TLabel JuunenLbl{this, "JuunenLbl"};
  ui::TButton FullBtn{this, "FullBtn"};
  ui::TMemo FullMemo{this, "FullMemo"};
  ui::TLabel FullLbl{this, "FullLbl"};
  ui::TGroupBox SugoshiGrp{this, "SugoshiGrp"};
  ui::TMemo SugoshiMemo{&SugoshiGrp, "SugoshiMemo"};
  ui::TLabel EscLbl{this, "EscLbl"};
  ui::TButton CancelBtn{this, "CancelBtn"};

  // Centred on the active window and kept on the screen; the focus on
  // JuunenBtn after a completed minimal or 10-year set-up, else SaishouBtn.
  void FormShow();
  void FormActivate();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void SaishouBtnClick();
  void FullBtnClick();
  void JuunenBtnClick();
};

}  // namespace tavrin
