/*
 * Paints the index page's own columns on ShisuImg from the index tables. Each column has a painter
 * for one row; PaintShisuRowCells runs them for a single row and PaintShisuPage for the whole
 * card. Grounds go down before texts, because a fill covers what was there and the past-run texts
 * read their ground from ShisuCellColor, which PaintShisuCells writes. ShisuZumi lets the closing
 * figures through and ShisuZumiPart the speed and leading figures, so a page may show either group
 * alone.
 */
#include "racecard_view/shisu_cells.h"

#include <algorithm>
#include <string>

#include "core/main_form.h"
#include "prediction/index_state.h"
#include "prediction/index_table_state.h"
#include "prediction/prediction_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_texts.h"
#include "racecard_view/micro_boxes.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/shisu_templates.h"
#include "racecard_view/shisu_texts.h"
#include "ui/pictures.h"

namespace tavrin {
namespace {

constexpr ui::TColor kGradeRed = ui::RGB(255, 0, 0);
constexpr ui::TColor kGradeBrown = ui::RGB(128, 64, 0);

// Text of past run `race` of a row on ShisuImg, opaque on the cell's colour
// and clipped to the label's box.
void DrawShisuText(int row, int race, const LabelTemplate& label, const std::string& text, int dy = 0) {
  ui::TImage* image = ShisuImage();
  if (!image || !IsCardRow(row) || race < 1 || race > kGosouRuns) return;
  // The text is drawn opaque, so its ground must equal the cell's fill. The cell's colour is
  // stored unhovered, and the hover tint is applied here by the same SelUma test as in
  // PaintShisuCells.
  ui::TColor ground = ShisuCellColor[row][race];
  if (row == SelUma) ground = HoverCellColor(ground);
  DrawLabelText(image->Canvas(), ShisuCellLeft(race) + label.Left,
                SSSeisekiPnl.RowTop(row) + label.Top + dy, label, text, ground, true);
}

// An index as two digits, point and tenth at three labels of a cell.
void DrawSplitFigure(const PagePanel& panel, int row, const LabelTemplate& whole,
                     const LabelTemplate& point, const LabelTemplate& tenth, int value) {
  const SplitFigure figure = SplitFigureText(value);
  DrawCellText(panel, row, whole, figure.whole);
  DrawCellText(panel, row, point, ".");
  DrawCellText(panel, row, tenth, figure.tenth);
}

// Runs count from 1; the entry at index 0 takes no part.
int BestOf(const GosouTable<std::int32_t>& figures, int row) {
  int best = figures[row][1];
  for (int n = 2; n <= kGosouRuns; ++n) best = std::max(best, figures[row][n]);
  return best;
}

}  // namespace

// Speed is tested before closing, so a run that is best in both takes kWinColor. With speed
// figures 620, 580, 620, 0, 0 the best is 620, and runs 1 and 3 are both coloured.
ui::TColor ShisuRunColor(int row, int race) {
  if (row < 1 || row > kMaxCardRows || race < 1 || race > kGosouRuns) return kCellWhite;
  // A group not yet computed counts as best 0, and so does a row without figures; the test for
  // more than 0 then keeps empty runs from matching each other as the best.
  const int bestSP = ShisuZumiPart ? BestOf(GosouSPShisu, row) : 0;
  const int bestSue = ShisuZumi ? BestOf(GosouSueShisu, row) : 0;
  if (bestSP > 0 && GosouSPShisu[row][race] == bestSP) return kWinColor;
  // The limit is exclusive: a best closing figure of 500 leaves the cell white, 501 colours it.
  if (ShisuZumi && bestSue > 500 && GosouSueShisu[row][race] == bestSue) return kSecondColor;
  return kCellWhite;
}

void PaintSSNalveMarkText(int row) {
  if (!IsCardRow(row)) return;
  LabelTemplate& label = ShisuTemplates.SSNalvelbl;
  const ProgramMark mark = ProgramMarkText(row);
  // The template is shared by all rows and keeps its last size, so the size is set for either kind
  // of mark on every call.
  label.Font.SetSize(mark.small ? 9 : 11);
  DrawCellText(SSNalvePnl, row, label, mark.text, mark.small ? 4 : 0, mark.small ? 1 : 0);
}

void PaintKonkaiText(int row) {
  if (!IsCardRow(row)) return;
  const ShisuPageTemplates& t = ShisuTemplates;
  if (ShisuZumi) {
    DrawSplitFigure(SSKonkaiPnl, row, t.SSKPowerLbl, t.SSKPowerLbl2, t.SSKPowerLbl3, SokodikaraArr[row]);
    DrawSplitFigure(SSKonkaiPnl, row, t.SSKShisuLbl, t.SSKShisuLbl2, t.SSKShisuLbl3, SueShisuArr[row]);
  }
  if (ShisuZumiPart) {
    // Without the closing figures the upper line of the cell is empty, so the second line moves up
    // 7 pixels, from top 15 to 8.
    const int dy = ShisuZumi ? 0 : -7;
    DrawCellText(SSKonkaiPnl, row, t.SSKSpeedLbl, "s" + OneDecimalText(SPShisuArr[row]), 0, dy);
    DrawCellText(SSKonkaiPnl, row, t.SSKSenkouLbl, "ｾ" + OneDecimalText(SenkouShisuArr[row]), 0, dy);
  }
}

void PaintSougouText(int row) {
  if (!IsCardRow(row)) return;
  const ShisuPageTemplates& t = ShisuTemplates;
  if (ShisuZumi)
    DrawSplitFigure(SSSougouPnl, row, t.SSAShisuLbl, t.SSAShisuLbl2, t.SSAShisuLbl3, SouSueShisuArr[row]);
  if (ShisuZumiPart) {
    const int dy = ShisuZumi ? 0 : -7;
    DrawCellText(SSSougouPnl, row, t.SSASpeedLbl, "s" + OneDecimalText(SouSPShisuArr[row]), 0, dy);
    DrawCellText(SSSougouPnl, row, t.SSASenkouLbl, "ｾ" + OneDecimalText(SouSenkouShisuArr[row]), 0, dy);
  }
}

void PaintShisuCells(int row) {
  ui::TImage* image = ShisuImage();
  if (!image || !IsCardRow(row)) return;
  // Run 5 is the leftmost cell at x 485 and run 1 the rightmost at 857, ending at 950 where the
  // disregard column begins.
  for (int n = kGosouRuns; n >= 1; --n) {
    const ui::TColor color = ShisuRunColor(row, n);
    // Stored before the fill because DrawShisuText takes its ground from here; a row's texts must
    // therefore follow its cells.
    ShisuCellColor[row][n] = color;
    const int x = ShisuCellLeft(n);
    const int y = SSSeisekiPnl.RowTop(row);
    FrameAndFill(image->Canvas(), x, y, x + kShisuCellWidth, y + PagePanel::kRowPitch,
                 row == SelUma ? HoverCellColor(color) : color);
  }
}

void PaintShisuGosouText(int row) {
  ui::TImage* image = ShisuImage();
  if (!image || !IsCardRow(row)) return;
  ShisuPageTemplates& t = ShisuTemplates;
  for (int n = kGosouRuns; n >= 1; --n) {
    // An empty course name marks a slot without a past run, which keeps its plain ground.
    if (GosouKeibajou[row][n].empty()) continue;
    const GosouCellTexts texts = MakeGosouCellTexts(row, n, 1);
    DrawShisuText(row, n, t.SSKeibajouLbl, texts.keibajou);
    DrawShisuText(row, n, t.SSHidukeLbl, texts.hiduke);
    DrawShisuText(row, n, t.SSCourseLbl, texts.course);
    if (ShisuZumi) {
      const std::string& grade = GosouRank[row][n];
      // The colour stays in the shared template after drawing, so it is chosen anew for each run;
      // otherwise a red grade would colour the next one.
      t.SSNaiyouLbl.Font.Color = grade == "Ａ" || grade == "Ｓ" ? kGradeRed : kGradeBrown;
      DrawShisuText(row, n, t.SSNaiyouLbl, grade);
      const SplitFigure figure = SplitFigureText(GosouSueShisu[row][n]);
      DrawShisuText(row, n, t.SSShisuLbl, figure.whole);
      DrawShisuText(row, n, t.SSShisuLbl2, ".");
      DrawShisuText(row, n, t.SSShisuLbl3, figure.tenth);
    }
    if (ShisuZumiPart) {
      // Leading figure first, then speed: 615 and 45 give "ｾ62s 5".
      const std::string text =
          "ｾ" + WholePointsText(GosouSenkouShisu[row][n]) + "s" + WholePointsText(GosouSPShisu[row][n]);
      ui::TCanvas& canvas = image->Canvas();
      LabelTemplate& speed = t.SSSpeedLbl;
      // TextWidth measures with the canvas's current font, so the label's font has to be set
      // first.
      canvas.Font = speed.Font;
      speed.Caption = text;
      speed.Width = canvas.TextWidth(text);
      speed.Height = 11;
      // Right-aligns the text with the tenth of the closing figure above. That label ends at 79 +
      // 7 = 86, so a text 36 pixels wide starts at 50.
      speed.Left = t.SSShisuLbl3.Left + t.SSShisuLbl3.Width - speed.Width;
      DrawShisuText(row, n, speed, text, ShisuZumi ? 0 : -7);
    }
  }
}

void PaintSSDogaishiText(int row) {
  if (!IsCardRow(row)) return;
  // The disregard flags are looked up by CardOrder[row], whereas the other painters here index
  // their tables by the row itself.
  const DogaishiLines lines = DogaishiLineTexts(CardOrder[row]);
  DrawCellText(SSDogaishiPnl, row, ShisuTemplates.SSDogaishi123Lbl, lines.first);
  DrawCellText(SSDogaishiPnl, row, ShisuTemplates.SSDogaishi45Lbl, lines.second);
}

void PaintShisuRowCells(int row) {
  // The past-run painters draw on ShisuImage() directly; the test keeps them and the shared cell
  // painters on one image.
  if (!IsCardRow(row) || TargetImage() != ShisuImage()) return;
  PaintCellFrame(SSNalvePnl, row);
  PaintSSNalveMarkText(row);
  PaintCellFrame(SSKonkaiPnl, row);
  PaintKonkaiText(row);
  PaintCellFrame(SSSougouPnl, row);
  PaintSougouText(row);
  // Fills the five cells and refreshes ShisuCellColor, which the texts on the next line depend on.
  PaintShisuCells(row);
  PaintShisuGosouText(row);
  PaintCellFrame(SSDogaishiPnl, row);
  PaintSSDogaishiText(row);
}

void PaintShisuPage() {
  ui::TImage* image = ShisuImage();
  if (!CardOpen || !image || TargetImage() != image) return;
  PaintLeftColumns();
  // The card tables have no rows past kMaxCardRows, so a larger runner count is cut off here.
  const int rows = std::min(RunnerCount, kMaxCardRows);
  // The grounds of all rows are laid first and the texts follow in a second series of loops, so no
  // later fill can cover a text.
  for (int row = 1; row <= rows; ++row) PaintCellFrame(SSNalvePnl, row);
  for (int row = 1; row <= rows; ++row) PaintCellFrame(SSKonkaiPnl, row);
  for (int row = 1; row <= rows; ++row) PaintCellFrame(SSSougouPnl, row);
  for (int row = 1; row <= rows; ++row) PaintShisuCells(row);
  for (int row = 1; row <= rows; ++row) PaintCellFrame(SSDogaishiPnl, row);
  for (int row = 1; row <= rows; ++row) PaintSSNalveMarkText(row);
  for (int row = 1; row <= rows; ++row) PaintKonkaiText(row);
  for (int row = 1; row <= rows; ++row) PaintSougouText(row);
  for (int row = 1; row <= rows; ++row) PaintShisuGosouText(row);
  for (int row = 1; row <= rows; ++row) PaintSSDogaishiText(row);
  ui::TCanvas& canvas = image->Canvas();
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = kGroundGreen;
  // Clears from just below the last runner to the bottom of the image, which removes rows left by
  // a race with more runners. With no runners the fill starts at row 1.
  canvas.FillRect(ui::Rect(WakuPnl.Left, WakuPnl.RowTop(rows + 1), SSDogaishiPnl.Right(),
                           image->Picture().Height()));
  ClearMicroPanels();
  if (MainForm) MainForm->Update();
}

}  // namespace tavrin
