#include "racecard_view/yosou_page.h"

#include "core/settings.h"
#include "racecard_view/page_layout.h"

namespace tavrin {

TYosouPage::TYosouPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  YosouImg.SetBounds(0, 0, kYosouImgWidth, kYosouImgHeight);
  YKirikaeLbl.Left = 809;
  YKirikaeLbl.Top = 3;
  YKirikaeLbl.Font.Color = ui::clWhite;
  KaimePnl.SetBounds(0, kYosouImgHeight + 2, 880, 42);
  YInfoLbl.Top = 2;
  JishindoHenkouBox.SetBounds(4, 2, 60, 20);
  JishindoHenkouBox.Style = ui::csDropDownList;
  JishindoHenkouBox.Visible = false;
  for (const char* item : {"普通", "*Ｓ*", "*Ａ*", "+Ｂ+"}) JishindoHenkouBox.Items.Add(item);
  JishindoLbl.Left = 4;
  JishindoLbl.Top = 4;
  KaimeMBtn.SetBounds(80, 3, 70, 17);
  KaimeMBtn.Caption = "Tavrin";
  KaimeNBtn.SetBounds(150, 3, 60, 17);
  KaimeNBtn.Caption = "User";
  YShisuBtn.SetBounds(890, kYosouImgHeight + 8, 90, 25);
  YShisuBtn.Caption = "指数計算";
}

void ResetYosouRowOrder() {
  for (int row = 0; row <= kMaxCardRows; ++row) YosouRowOrder[row] = row;
}

void TYosouPage::SetInitialState() {
  YKirikaeLbl.SetCaption(YCommentMode == 1 ? "コメント" : "先行指数 複勝ｵｯｽﾞ 馬体重");
}

void RefreshKaimePanel() {}

}  // namespace tavrin
