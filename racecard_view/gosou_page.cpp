/*
 * Builds the past-five-runs page by sizing its image and placing the heading panels at the offsets
 * and widths of the column panels, so that headings and columns share one set of measures.
 */
#include "racecard_view/gosou_page.h"

#include "racecard_view/page_headings.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/page_templates.h"

namespace tavrin {

TGosouPage::TGosouPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  ResetPageTemplates();
  GosouImg.SetBounds(0, 0, kGosouImgWidth, kGosouImgHeight);
  PlaceHeading(GWakuMidashiPnl, WakuPnl.Left, WakuPnl.Width, "枠");
  PlaceHeading(GBameiMidashiPnl, BameiPnl.Left, BameiPnl.Width, "馬名");
  PlaceHeading(GKishuMidashiPnl, KishuPnl.Left, KishuPnl.Width, "騎手");
  PlaceHeading(GChouMidashiPnl, ChouPnl.Left, ChouPnl.Width, "厩舎");
  PlaceHeading(GYosouMidashiPnl, YosouPnl.Left, YosouPnl.Width, "予想印・オッズ");
  PlaceHeading(ZensouMidashiPnl, SeisekiPnl.Left, kSeisekiWidth, "");
  // Ordered from the latest run to the oldest, in step with captions and with the run number n
  // that SeisekiCellLeft takes.
  ui::TPanel* races[] = {&Zensou1Pnl, &Zensou2Pnl, &Zensou3Pnl, &Zensou4Pnl, &Zensou5Pnl};
  const char* captions[] = {"前走", "前々走", "３走前", "４走前", "５走前"};
  for (int n = 1; n <= 5; ++n) {
    ui::TPanel& panel = *races[n - 1];
    // These panels are children of ZensouMidashiPnl, which itself starts at SeisekiPnl.Left, so
    // that offset is taken off again here.
    PlaceHeading(panel, SeisekiCellLeft(n) - SeisekiPnl.Left, kSeisekiCellWidth, captions[n - 1]);
    panel.OnMouseDown = [](ui::TMouseButton button, ui::TShiftState, int, int) {
      ZensouMidashiPnlMouseDown(button);
    };
  }
  // The parent needs its own handler for presses that do not land on one of the five child panels.
  ZensouMidashiPnl.OnMouseDown = [](ui::TMouseButton button, ui::TShiftState, int, int) {
    ZensouMidashiPnlMouseDown(button);
  };
  // The sheet ends one pixel short of the rotation column's right edge.
  PlaceHeading(GRotationMidashiPnl, RotationPnl.Left, kGosouImgWidth - RotationPnl.Left, "ﾛｰﾃｰｼｮﾝ");
}

}  // namespace tavrin
