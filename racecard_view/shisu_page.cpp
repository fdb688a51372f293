#include "racecard_view/shisu_page.h"

#include "racecard_view/page_layout.h"

namespace tavrin {

TShisuPage::TShisuPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  ShisuImg.SetBounds(0, 0, kShisuImgWidth, kShisuImgHeight);
}

}  // namespace tavrin
