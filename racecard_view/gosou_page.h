// The past-five-runs page of the race card as the main window creates it:
// the image GosouImg on which the page is painted, one row per runner
// (gosou_cells.h), below the visible header panels.
#pragma once

#include "ui/controls.h"
#include "ui/pages.h"
#include "ui/pictures.h"
#include "ui/types.h"

namespace tavrin {

class TGosouPage {
  ui::TTabSheet* sheet_;

 public:
  // Makes the page's image and header panels; the layout templates take
  // their design-time values.
  explicit TGosouPage(ui::TTabSheet* sheet);

  ui::TImage GosouImg{sheet_, "GosouImg"};
  // Column headings over the image. A right press on the past-race headings
  // switches the past-race layout.
  ui::TPanel GWakuMidashiPnl{sheet_, "GWakuMidashiPnl"};
  ui::TPanel GBameiMidashiPnl{sheet_, "GBameiMidashiPnl"};
  ui::TPanel GKishuMidashiPnl{sheet_, "GKishuMidashiPnl"};
  ui::TPanel GChouMidashiPnl{sheet_, "GChouMidashiPnl"};
  ui::TPanel GYosouMidashiPnl{sheet_, "GYosouMidashiPnl"};
  ui::TPanel ZensouMidashiPnl{sheet_, "ZensouMidashiPnl"};
  ui::TPanel Zensou5Pnl{&ZensouMidashiPnl, "Zensou5Pnl"};
  ui::TPanel Zensou4Pnl{&ZensouMidashiPnl, "Zensou4Pnl"};
  ui::TPanel Zensou3Pnl{&ZensouMidashiPnl, "Zensou3Pnl"};
  ui::TPanel Zensou2Pnl{&ZensouMidashiPnl, "Zensou2Pnl"};
  ui::TPanel Zensou1Pnl{&ZensouMidashiPnl, "Zensou1Pnl"};
  ui::TPanel GRotationMidashiPnl{sheet_, "GRotationMidashiPnl"};
};

// A press on the past-race headings: a right press switches the layout of
// the past-race cells (card_mouse.cpp).
void ZensouMidashiPnlMouseDown(ui::TMouseButton button);

}  // namespace tavrin
