/*
 * Lays out the horse ranking tab and gives it its starting contents. The constructor sets what
 * stays for the tab's life: places, styles, captions and colours. SetInitialState sets what
 * changes in use, the texts, the list, the grid and the choices, and moves no control.
 */
#include "home/uma_tab.h"

#include "core/grid_layout.h"

namespace tavrin {

TUmaTab::TUmaTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  UBameiEdit.SetBounds(8, 36, 200, 21);
  UBameiEdit.MaxLength = 36;
  UBameiEdit.ImeMode = ui::imOpen;
  UBameiLst.SetBounds(8, 62, 200, 529);
  UBameiLst.ItemHeight = 15;
  UHidukeLbl.Font.Color = ui::clWhite;
  UHidukeLbl.Left = 240;
  UHidukeLbl.Top = 10;
  USeirekiBoxR.Style = ui::csDropDownList;
  USeirekiBoxR.DropDownCount = 35;
  USeirekiBoxR.SetBounds(240, 30, 100, 21);
  // Each button is 8 narrower than its panel, 4 free on either side: the panel of 60 holds a
  // button of 52.
  const struct {
    ui::TPanel* panel;
    ui::TRadioButton* button;
    const char* caption;
    int left, width;
  } groups[] = {{&surfacePnl_, &UShibaBtn, "芝", 352, 60},
                {&distancePnl_, &UChuChouBtn, "中・長距離", 418, 110},
                {&sexPnl_, &UZenbaBtn, "全馬", 534, 70}};
  for (const auto& g : groups) {
    g.panel->SetBounds(g.left, 28, g.width, 24);
    g.panel->BevelOuter = ui::bvNone;
    g.panel->ParentColor = true;
    g.button->Caption = g.caption;
    g.button->Font.Color = ui::clWhite;
    g.button->SetBounds(4, 4, g.width - 8, 17);
  }
  UJraOnlyChk.Caption = "中央馬のみ";
  UJraOnlyChk.SetBounds(612, 32, 100, 17);
  UGenekiOnlyChk.Caption = "現役馬のみ";
  UGenekiOnlyChk.SetBounds(718, 32, 100, 17);
  for (ui::TCheckBox* c : {&UJraOnlyChk, &UGenekiOnlyChk}) {
    c->TabStop = false;
    c->Font.Color = ui::clWhite;
  }
  // Nine widths, one for each heading in SetInitialState, in the same order; a column added here
  // needs its heading there.
  LayOutGrid(URankGrid, {32, 159, 62, 25, 25, 43, 55, 40, 40}, 35);
  URankGrid.FixedColor = ui::RGB(176, 192, 255);
  URankGrid.SetBounds(240, 58, 510, 562);
}

void TUmaTab::SetInitialState() {
  UBameiEdit.SetText("");
  UBameiLst.Items.Clear();
  UHidukeLbl.SetCaption("");
  SetGridHeader(URankGrid, {"順位", " 馬名（性齢）", "指数(ﾍﾞｽﾄ)", " 戦", " 勝", "収賞金", " 総賞金", " 所属", " 引退"});
  // The top row is set after the selection, so the view starts at row 1 wherever selecting row 34
  // took it.
  URankGrid.SetRow(34);
  URankGrid.SetTopRow(1);
  UShibaBtn.SetChecked(true);
  UChuChouBtn.SetChecked(true);
  UZenbaBtn.SetChecked(true);
  UJraOnlyChk.SetChecked(false);
  UGenekiOnlyChk.SetChecked(false);
}

}  // namespace tavrin
