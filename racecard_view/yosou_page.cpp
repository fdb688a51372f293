#include "racecard_view/yosou_page.h"

#include "core/settings.h"
#include "racecard_view/page_layout.h"

namespace tavrin {

TYosouPage::TYosouPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  YosouImg.SetBounds(0, 0, kYosouImgWidth, kYosouImgHeight);
  YKirikaeLbl.Left = 809;
  YKirikaeLbl.Top = 3;
  YKirikaeLbl.Font.Color = ui::clWhite;
}

void ResetYosouRowOrder() {
  for (int row = 0; row <= kMaxCardRows; ++row) YosouRowOrder[row] = row;
}

void TYosouPage::SetInitialState() {
  YKirikaeLbl.SetCaption(YCommentMode == 1 ? "コメント" : "先行指数 複勝ｵｯｽﾞ 馬体重");
}

void RefreshKaimePanel() {}

}  // namespace tavrin
