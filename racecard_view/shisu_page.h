// The index page of the race card as the main window creates it: the image
// ShisuImg on which the page is painted, one row per runner (row r shows
// runner r; shisu_cells.h), below the visible header panels.
#pragma once

#include "ui/controls.h"
#include "ui/pages.h"
#include "ui/pictures.h"

namespace tavrin {

class TShisuPage {
  ui::TTabSheet* sheet_;

 public:
  // Makes the image and the header panels; the index page's templates take
  // their design-time values.
  explicit TShisuPage(ui::TTabSheet* sheet);

  ui::TImage ShisuImg{sheet_, "ShisuImg"};
  ui::TPanel SWakuMidashiPnl{sheet_, "SWakuMidashiPnl"};
  ui::TPanel SBameiMidashiPnl{sheet_, "SBameiMidashiPnl"};
  ui::TPanel SKishuMidashiPnl{sheet_, "SKishuMidashiPnl"};
  ui::TPanel SChouMidashiPnl{sheet_, "SChouMidashiPnl"};
  ui::TPanel SNalveMidashiPnl{sheet_, "SNalveMidashiPnl"};
  ui::TPanel SKonkaiMidashiPnl{sheet_, "SKonkaiMidashiPnl"};
  ui::TPanel SSougouMidashiPnl{sheet_, "SSougouMidashiPnl"};
  ui::TPanel SZensou5Pnl{sheet_, "SZensou5Pnl"};
  ui::TPanel SZensou4Pnl{sheet_, "SZensou4Pnl"};
  ui::TPanel SZensou3Pnl{sheet_, "SZensou3Pnl"};
  ui::TPanel SZensou2Pnl{sheet_, "SZensou2Pnl"};
  ui::TPanel SZensou1Pnl{sheet_, "SZensou1Pnl"};
  ui::TPanel SDogaishiMidashiPnl{sheet_, "SDogaishiMidashiPnl"};
};

}  // namespace tavrin
