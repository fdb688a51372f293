// The index page of the race card: the image ShisuImg on which the page is
// painted, one row per runner (row r shows runner r), below the visible
// header panels; the painters of its own columns: the program mark, this
// race's and the overall indices, the figures of the five past runs with
// the best runs coloured, and the disregarded runs. Every painter does
// nothing while the main window has no pages.
#pragma once

#include "racecard/race_card_state.h"
#include "ui/controls.h"
#include "ui/graphics.h"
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

// The ground of each past-run cell as last painted: pink for the run with
// the runner's best speed figure, light blue for its best closing figure
// above 500, white otherwise (ties colour every run that reaches the best).
inline GosouTable<ui::TColor> ShisuCellColor{};

// The colour a past-run cell of row takes (not hovered) from the figures.
ui::TColor ShisuRunColor(int row, int race);

// One row's painters (on ShisuImg).
void PaintSSNalveMarkText(int row);
void PaintKonkaiText(int row);
void PaintSougouText(int row);
void PaintShisuCells(int row);
void PaintShisuGosouText(int row);
void PaintSSDogaishiText(int row);
// Every column of the index page right of the shared left columns, for one
// row (HighlightRow and ClearRowHighlight on the index page).
void PaintShisuRowCells(int row);

}  // namespace tavrin
