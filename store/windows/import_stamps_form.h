// The stamps window "JRA-VANデータの「取り込み済み日付」を変更": the import
// stamp of each of the seven stored data specs as a date, each with a
// button that sets it back through the date picker (stamp_date_form.h), so
// that the next update fetches that spec again from the chosen date.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

// Created by its caller, shown modally and released. Its modal result is 1
// when a stamp was changed, 2 otherwise. Every change is written to the
// settings file at once.
class TShuuseiForm : public ui::TForm {
 public:
  TShuuseiForm();

  ui::TLabel Label1{this, "Label1"};
  ui::TLabel Label2{this, "Label2"};
  ui::TLabel Label3{this, "Label3"};
  ui::TLabel RaceLbl{this, "RaceLbl"};
  ui::TLabel RaceNoteLbl{this, "RaceNoteLbl"};
  ui::TEdit RaceEdit{this, "RaceEdit"};
  ui::TButton RaceBtn{this, "RaceBtn"};
  ui::TLabel ChikusekiLbl{this, "ChikusekiLbl"};
  ui::TLabel ChikusekiNoteLbl{this, "ChikusekiNoteLbl"};
  ui::TEdit ChikusekiEdit{this, "ChikusekiEdit"};
  ui::TButton ChikusekiBtn{this, "ChikusekiBtn"};
  ui::TLabel TokubetsuLbl{this, "TokubetsuLbl"};
  ui::TLabel TokubetsuNoteLbl{this, "TokubetsuNoteLbl"};
  ui::TEdit TokubetsuEdit{this, "TokubetsuEdit"};
  ui::TButton TokubetsuBtn{this, "TokubetsuBtn"};
  ui::TLabel KettouLbl{this, "KettouLbl"};
  ui::TLabel KettouNoteLbl{this, "KettouNoteLbl"};
  ui::TEdit KettouEdit{this, "KettouEdit"};
  ui::TButton KettouBtn{this, "KettouBtn"};
  ui::TLabel ShikaLbl{this, "ShikaLbl"};
  ui::TLabel ShikaNoteLbl{this, "ShikaNoteLbl"};
  ui::TEdit ShikaEdit{this, "ShikaEdit"};
  ui::TButton ShikaBtn{this, "ShikaBtn"};
  ui::TLabel HanroLbl{this, "HanroLbl"};
  ui::TLabel HanroNoteLbl{this, "HanroNoteLbl"};
  ui::TEdit HanroEdit{this, "HanroEdit"};
  ui::TButton HanroBtn{this, "HanroBtn"};
  ui::TLabel KaisaiLbl{this, "KaisaiLbl"};
  ui::TLabel KaisaiNoteLbl{this, "KaisaiNoteLbl"};
  ui::TEdit KaisaiEdit{this, "KaisaiEdit"};
  ui::TButton KaisaiBtn{this, "KaisaiBtn"};
  ui::TButton JraFolderBtn{this, "JraFolderBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // Focuses TojiruBtn; true at once when a stamp was changed in this
  // window, else asks whether to go on (the answer in DialogResult).
  bool ConfirmStampChange();

  void FormShow();
  void FormActivate();
  void FormClose(ui::TCloseAction& action);
  void RaceBtnClick();
  void ChikusekiBtnClick();
  void TokubetsuBtnClick();
  void KettouBtnClick();
  void ShikaBtnClick();
  void HanroBtnClick();
  void KaisaiBtnClick();
  void TojiruBtnClick();
  void JraFolderBtnClick();

 private:
  // One row's button: after the confirmation, the date picker on the row's
  // spec; a date chosen there becomes the spec's stamp.
  void ChangeRowStamp(int row);
};

// Shows a fresh stamps window modally and releases it; its modal result
// (1 when a stamp was changed, 2 otherwise).
// REQUIRES: the program's windows exist (message windows).
int ShowImportStampsWindow();

}  // namespace tavrin
