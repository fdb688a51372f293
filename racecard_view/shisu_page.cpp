/*
 * Lays out the index page by sizing the image and putting a heading above each column. Heading
 * positions come from the same column constants as the cells, so moving a column moves both.
 */
#include "racecard_view/shisu_page.h"

#include "racecard/card_tables.h"
#include "racecard_view/page_headings.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/shisu_templates.h"

namespace tavrin {

// The image and panels are built from sheet_ by their member initialisers before this body runs,
// so sheet_ must stay declared ahead of them.
TShisuPage::TShisuPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  ResetShisuTemplates();
  ShisuImg.SetBounds(0, 0, kShisuImgWidth, kShisuImgHeight);
  PlaceHeading(SWakuMidashiPnl, WakuPnl.Left, WakuPnl.Width, "枠");
  PlaceHeading(SBameiMidashiPnl, BameiPnl.Left, BameiPnl.Width, "馬名");
  PlaceHeading(SKishuMidashiPnl, KishuPnl.Left, KishuPnl.Width, "騎手");
  PlaceHeading(SChouMidashiPnl, ChouPnl.Left, ChouPnl.Width, "厩舎");
  PlaceHeading(SNalveMidashiPnl, SSNalvePnl.Left, SSNalvePnl.Width, "ﾀｳﾞﾘﾝ");
  PlaceHeading(SKonkaiMidashiPnl, SSKonkaiPnl.Left, SSKonkaiPnl.Width, "今回コース");
  PlaceHeading(SSougouMidashiPnl, SSSougouPnl.Left, SSSougouPnl.Width, "総合");
  // Last run first, in step with the captions: entry n - 1 belongs to run n, and ShisuCellLeft
  // puts run 1 rightmost.
  ui::TPanel* runs[] = {&SZensou1Pnl, &SZensou2Pnl, &SZensou3Pnl, &SZensou4Pnl, &SZensou5Pnl};
  const char* captions[] = {"前走", "前々走", "３走前", "４走前", "５走前"};
  for (int n = 1; n <= kGosouRuns; ++n)
    PlaceHeading(*runs[n - 1], ShisuCellLeft(n), kShisuCellWidth, captions[n - 1]);
  // The sheet ends one pixel short of the disregard column's right edge.
  PlaceHeading(SDogaishiMidashiPnl, SSDogaishiPnl.Left, kShisuImgWidth - SSDogaishiPnl.Left, "度外視");
}

}  // namespace tavrin
