// The command palette: a small modal window of 24 command buttons, each with
// a letter key. It runs nothing itself; it leaves the letter of the chosen
// command in CommandKey for the dispatcher.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

// Letter of the chosen command ("A".."Z" without "L" and "V"); empty when
// the palette closed without a choice.
inline std::string CommandKey;

// Created for one use and shown modally. A click on a command button or a
// press of its letter sets CommandKey and closes the window; "閉じる", Esc and
// the title bar close it with CommandKey empty.
class TCommandForm : public ui::TForm {
 public:
  TCommandForm();

  // Left column, top to bottom.
  ui::TButton NeraiumaBtn{this, "NeraiumaBtn"};
  ui::TButton OpenBtn{this, "OpenBtn"};
  ui::TButton AllYosouBtn{this, "AllYosouBtn"};
  ui::TButton MKYosouBtn{this, "MKYosouBtn"};
  ui::TButton ShuushiBtn{this, "ShuushiBtn"};
  ui::TButton SeisekiBtn{this, "SeisekiBtn"};
  ui::TButton UmaBtn{this, "UmaBtn"};
  ui::TButton KishuBtn{this, "KishuBtn"};
  ui::TButton ChouBtn{this, "ChouBtn"};
  ui::TButton BunsekiBtn{this, "BunsekiBtn"};
  ui::TButton SetteiBtn{this, "SetteiBtn"};
  ui::TButton HomepageBtn{this, "HomepageBtn"};
  // Right column, top to bottom.
  ui::TButton TokubetsuBtn{this, "TokubetsuBtn"};
  ui::TButton YosouBtn{this, "YosouBtn"};
  ui::TButton ShisuBtn{this, "ShisuBtn"};
  ui::TButton OddsBtn{this, "OddsBtn"};
  ui::TButton RaceBtn{this, "RaceBtn"};
  ui::TButton CourseBtn{this, "CourseBtn"};
  ui::TButton KakoBtn{this, "KakoBtn"};
  ui::TButton TaisenBtn{this, "TaisenBtn"};
  ui::TButton InsatsuBtn{this, "InsatsuBtn"};
  ui::TButton OldJravanBtn{this, "OldJravanBtn"};
  ui::TButton GameBtn{this, "GameBtn"};
  ui::TButton QuitBtn{this, "QuitBtn"};

  ui::TLabel Label1{this, "Label1"};
  ui::TLabel Label2{this, "Label2"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // Places the window on the main window, brings back the help window when
  // it is open and empties CommandKey.
  void FormShow();
  void FormActivate();
  // A command letter picks its command and closes the window, whatever
  // control has the focus; other keys go on to the focused control.
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);

  void NeraiumaBtnClick();
  void OpenBtnClick();
  void AllYosouBtnClick();
  void MKYosouBtnClick();
  void ShuushiBtnClick();
  void SeisekiBtnClick();
  void UmaBtnClick();
  void KishuBtnClick();
  void ChouBtnClick();
  void BunsekiBtnClick();
  void SetteiBtnClick();
  void HomepageBtnClick();
  void TokubetsuBtnClick();
  void YosouBtnClick();
  void ShisuBtnClick();
  void OddsBtnClick();
  void RaceBtnClick();
  void CourseBtnClick();
  void KakoBtnClick();
  void TaisenBtnClick();
  void InsatsuBtnClick();
  void OldJravanBtnClick();
  void GameBtnClick();
  void ShuryouBtnClick();
};

// Shows a fresh palette modally and returns CommandKey (empty when no
// command was chosen). The window is released when it closes.
// REQUIRES: ui::Init has run.
std::string RunCommandPalette();

void ResetCommandGlobals();

}  // namespace tavrin
