#include "racecard_view/gosou_page.h"

#include "racecard_view/page_layout.h"

namespace tavrin {

TGosouPage::TGosouPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  GosouImg.SetBounds(0, 0, kGosouImgWidth, kGosouImgHeight);
}

void PaintGosouPage() {}
void HighlightRow() {}
void ClearRowHighlight() {}
void RepaintGosouCells() {}

}  // namespace tavrin
