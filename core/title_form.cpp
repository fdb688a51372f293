#include "core/title_form.h"

#include "core/folders.h"
#include "core/program_clock.h"
#include "core/shared_files.h"
#include "core/window_placement.h"
#include "ui/application.h"

namespace tavrin {

TTitleForm::TTitleForm() : ui::TForm("TTitleForm") {
  Caption = "          起動しています 少しお待ち下さい...";
  BorderStyle = ui::bsSingle;
  BorderIcons = 0;
  Color = ui::clGreen;
  SetClientWidth(309);
  SetClientHeight(153);
  NameLbl.Font.Height = 20;
  NameLbl.Font.Style = ui::fsBold;
  NameLbl.Font.Color = ui::clWhite;
  NameLbl.SetCaption("Tavrin of Nalve");
  NameLbl.Left = (309 - NameLbl.Width) / 2;
  NameLbl.Top = 44;
  KanaLbl.Font.Height = 16;
  KanaLbl.Font.Color = ui::clWhite;
  KanaLbl.SetCaption("－タヴリン－");
  KanaLbl.Left = (309 - KanaLbl.Width) / 2;
  KanaLbl.Top = 84;
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  Timer.OnTimer = [this] { TimerTimer(); };
}

void TTitleForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
}

void TTitleForm::FormActivate() {
  Repaint();
  if (Timer.Enabled()) return;
  ui::Screen->SetCursor(ui::crHourGlass);
  startTick_ = ProgramTick();
  DeleteFolderFiles(TempDir, false);
  // The LHA library, the version check and the new-data probe come with the
  // archiver, the browser window and the data store.
  LhaDllExists = false;
  NewVersionFound = false;
  NewVersionNo = 0;
  if (TitleStartupLoads) TitleStartupLoads();
  Timer.SetEnabled(true);
}

void TTitleForm::TimerTimer() {
  if (ProgramTick() - startTick_ < 1500) return;
  Timer.SetEnabled(false);
  ModalResult = ui::mrOk;
}

void ResetTitleGlobals() {
  TitleForm = nullptr;
  LhaDllExists = false;
  NewVersionFound = false;
  NewVersionNo = 0;
  NewJVDataFound = false;
}

}  // namespace tavrin
