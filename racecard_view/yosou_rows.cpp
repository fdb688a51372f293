/*
 * Paints the prediction page in full or one row at a time. Both entry points point the global
 * PaintTargetImg at YosouImage() while they run, since the cell painters are given only a row
 * number. A full paint lays down headings, left columns, frames and green ground before the texts,
 * column by column; a single row alternates each cell's frame with its text. Neither paints
 * without an open card.
 */
#include "racecard_view/yosou_rows.h"

#include "core/main_form.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/yosou_cells.h"
#include "racecard_view/yosou_page.h"
#include "racecard_view/yosou_templates.h"
#include "ui/pictures.h"

namespace tavrin {
namespace {

// The page's own cell frames of one row, before its texts.
void PaintOwnFrames(int row) {
  PaintCellFrame(YKyakuPnl, row);
  PaintCellFrame(YSueShisuPnl, row);
  PaintCellFrame(YSPShisuPnl, row);
  PaintCellFrame(YBestSPShisuPnl, row);
  PaintCellFrame(YSokodikaraPnl, row);
  PaintCellFrame(YDogaishiPnl, row);
  PaintCellFrame(YNalvePnl, row);
  PaintCellFrame(YUserPnl, row);
  PaintCellFrame(YOddsPnl, row);
}

// Paints on the prediction image, whatever page the painters serve now.
class YosouTarget {
  ui::TImage* saved_;

 public:
  // saved_ takes the old target before the body replaces it, and the destructor puts it back on
  // return, so a paint for another page continues on its own image.
  explicit YosouTarget(ui::TImage* image) : saved_(PaintTargetImg) { PaintTargetImg = image; }
  ~YosouTarget() { PaintTargetImg = saved_; }
  YosouTarget(const YosouTarget&) = delete;
  YosouTarget& operator=(const YosouTarget&) = delete;
};

}  // namespace

void PaintYosouRow(int row) {
  // Rows count from 1, so with 16 runners 0 and 17 are refused.
  if (!CardOpen || row < 1 || row > RunnerCount) return;
  YosouTarget target(YosouImage());
  PaintCellFrame(YKyakuPnl, row);
  PaintYKyakuText(row);
  PaintCellFrame(YSueShisuPnl, row);
  PaintSueShisuText(row);
  PaintCellFrame(YSPShisuPnl, row);
  PaintSPShisuText(row);
  PaintCellFrame(YBestSPShisuPnl, row);
  PaintBestSPText(row);
  PaintCellFrame(YSokodikaraPnl, row);
  PaintSokodikaraText(row);
  PaintCellFrame(YDogaishiPnl, row);
  PaintDogaishiText(row);
  PaintCellFrame(YNalvePnl, row);
  PaintNalveMarkText(row);
  PaintCellFrame(YUserPnl, row);
  PaintUserMarkText(row);
  PaintCellFrame(YOddsPnl, row);
  PaintYOddsText(row);
  PaintNinkiCell(row);
  PaintNinkiText(row);
  PaintCellFrame(YChoukyouPnl, row);
  PaintYChoukyouText(row);
  PaintCellFrame(YCommentPnl, row);
  PaintYCommentText(row);
}

void PaintYosouPage() {
  ui::TImage* image = YosouImage();
  if (!CardOpen || !image) return;
  YosouTarget target(image);
  ColorYosouHeadings();
  ShowResultHeader();
  PaintLeftColumns();
  // With no runners the loops do nothing and the green starts at the top of row 1.
  const int rows = RunnerCount;
  for (int row = 1; row <= rows; ++row) PaintOwnFrames(row);
  for (int row = 1; row <= rows; ++row) PaintNinkiCell(row);
  for (int row = 1; row <= rows; ++row) PaintCellFrame(YChoukyouPnl, row);
  for (int row = 1; row <= rows; ++row) PaintCellFrame(YCommentPnl, row);
  ui::TCanvas& canvas = image->Canvas();
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = kGroundGreen;
  // RowTop(rows + 1) is the first line below the last runner: with 16 rows the fill starts where
  // row 17 would.
  canvas.FillRect(ui::Rect(WakuPnl.Left, WakuPnl.RowTop(rows + 1), YCommentPnl.Right(), image->Picture().Height()));
  for (void (*painter)(int) :
       {PaintYKyakuText, PaintSueShisuText, PaintSPShisuText, PaintBestSPText, PaintSokodikaraText,
        PaintDogaishiText, PaintNalveMarkText, PaintUserMarkText, PaintYOddsText, PaintNinkiText,
        PaintYChoukyouText, PaintYCommentText}) {
    for (int row = 1; row <= rows; ++row) painter(row);
  }
  if (MainForm) MainForm->Update();
}

}  // namespace tavrin
