// The dialog "ＩＰＡＴ（インターネット投票）の設定": the INET-ID, subscriber
// number and P-ARS number of the selected betting-service account.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

// The racing body's page on the internet betting service.
inline constexpr const char* kIPatJraPage = "https://www.jra.go.jp/dento/";

class TIPatForm : public ui::TForm {
 public:
  TIPatForm();

  ui::TGroupBox IPatGrp{this, "IPatGrp"};
  ui::TLabel Label75{&IPatGrp, "Label75"};
  ui::TLabel Label139{&IPatGrp, "Label139"};
  ui::TLabel Label140{&IPatGrp, "Label140"};
  ui::TEdit INetEdit{&IPatGrp, "INetEdit"};
  ui::TEdit KanyushaEdit{&IPatGrp, "KanyushaEdit"};
  ui::TEdit PArsEdit{&IPatGrp, "PArsEdit"};
  ui::TButton ClearBtn{&IPatGrp, "ClearBtn"};
  ui::TLabel Label141{&IPatGrp, "Label141"};
  ui::TLabel Label142{&IPatGrp, "Label142"};
  // Whether the P-ARS number outlives the program.
  ui::TLabel SecretLbl{&IPatGrp, "SecretLbl"};
  ui::TLabel IPatSelectLbl{&IPatGrp, "IPatSelectLbl"};
  ui::TLabel Label73{&IPatGrp, "Label73"};
  ui::TLabel Label138{&IPatGrp, "Label138"};
  ui::TLabel Label1{this, "Label1"};
  ui::TLabel Label6{this, "Label6"};
  ui::TLabel Label4{this, "Label4"};
  ui::TLabel Label5{this, "Label5"};
  ui::TButton KanryouBtn{this, "KanryouBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  void FormShow();
  void ClearBtnClick();
  void IPatJraLblClick();
};

// Shows the dialog for account IPatSelID; on "完了" stores its values.
void EditIPatSettings();

}  // namespace tavrin
