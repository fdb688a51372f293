/*
 * Builds the award window once with its fixed texts and picture, then fills in the team and date
 * on showing. FormShow reads Over, Team and GKikanEnd, so the opener must set them before the
 * window is shown.
 */
#include "games/windows/hyoushou_form.h"

#include "core/window_placement.h"
#include "games/game_state.h"
#include "sys/folders.h"

namespace tavrin {

std::string HyoushouPicturePath() { return sys::ResourceDir() + "/Game/Hyoushou.jpg"; }

THyoushouForm::THyoushouForm() : ui::TForm("THyoushouForm") {
  Caption = "表彰式";
  Color = ui::clGreen;
  SetClientWidth(358);
  SetClientHeight(358);
  Label1.Font.Height = 64;
  Label1.Font.Style = ui::fsBold;
  Label1.Font.Color = ui::RGB(255, 255, 192);
  Label1.SetCaption("祝！優勝");
  // Centred after font and caption are set, since the label's width follows from both.
  Label1.Left = (358 - Label1.Width) / 2;
  Label1.Top = 8;
  TeamLbl.Font.Height = 29;
  TeamLbl.Font.Style = ui::fsBold;
  TeamLbl.Font.Color = ui::clWhite;
  TeamLbl.Top = 84;
  HidukeLbl.Font.Height = 15;
  HidukeLbl.Font.Color = ui::clWhite;
  HidukeLbl.Left = 29;
  HidukeLbl.Top = 126;
  Image1.SetBounds(29, 146, 300, 191);
  Image1.Picture().LoadFromFile(HyoushouPicturePath());
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.SetBounds(254, 122, 75, 22);
  TojiruBtn.Default = true;
  TojiruBtn.Cancel = true;
  TojiruBtn.ModalResult = ui::mrCancel;
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
}

void THyoushouForm::FormShow() {
  CenterOnWindowOrMain(*this, Over);
  TeamLbl.SetCaption(Team);
  TeamLbl.Left = (ClientWidth() - TeamLbl.Width) / 2;
  // Turns "20240526" into "2024.05.26". The text must have at least six characters, because substr
  // throws when its start lies past the end.
  HidukeLbl.SetCaption(GKikanEnd.substr(0, 4) + "." + GKikanEnd.substr(4, 2) + "." + GKikanEnd.substr(6, 2));
}

}  // namespace tavrin
