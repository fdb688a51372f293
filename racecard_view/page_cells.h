// Cells of the race card's painted pages (past five runs, prediction, index):
// the target image, cell frames, texts drawn with a template label, the
// colours of the hovered row, and the left columns the three pages share
// (bracket and horse number, name, jockey, trainer). Row arguments are
// 1-based rows of the page; on the prediction page a row shows runner
// YosouRowOrder[row], on the other pages runner row. Every painter does
// nothing while the main window has no pages.
#pragma once

#include <string>

#include "racecard_view/page_layout.h"
#include "racecard_view/page_templates.h"
#include "ui/graphics.h"

namespace ui {
class TImage;
}

namespace tavrin {

inline constexpr ui::TColor kFrameGrey = ui::RGB(128, 128, 128);
inline constexpr ui::TColor kHoverYellow = ui::RGB(255, 255, 192);
inline constexpr ui::TColor kSilverEdge = ui::RGB(192, 192, 192);
inline constexpr ui::TColor kGroundGreen = ui::RGB(0, 128, 0);
// Notes in place of a weight or odds: "(取消)", "(除外)", "(未定)".
inline constexpr ui::TColor kNoteBrown = ui::RGB(128, 64, 0);
// Right edge of the layout: a column reaching it is the last of its page.
inline constexpr int kLayoutRight = 991;

// Grey frame of (left, top)-(right, bottom), filled one pixel short on the
// right and bottom, so the grey shows on those two edges only.
void FrameAndFill(ui::TCanvas& canvas, int left, int top, int right, int bottom,
                  ui::TColor fill);

// The page images of the main window; nullptr while it has no pages.
ui::TImage* GosouImage();
ui::TImage* YosouImage();
ui::TImage* ShisuImage();
// PaintTargetImg, or GosouImg while none is set.
ui::TImage* TargetImage();
// The runner shown in a row of the target page.
int RunnerOfRow(int row);
// Row lies within the open card's runner rows (1..RunnerCount, at most
// kMaxCardRows).
bool IsCardRow(int row);

// The hovered form of a past-race cell colour: white, pink, light blue and
// light green become lighter shades of the same hue; others stay.
ui::TColor HoverCellColor(ui::TColor color);
// Grounds of the jockey and trainer cells of a row (IroKishu, IroUma).
ui::TColor KishuCellColor(int row);
ui::TColor ChouCellColor(int row);

// Rows spanned by bracket b (1..8) of a card of runnerCount runners: 1, 2 or
// 3; 0 for a bracket the card does not have.
int BracketRows(int bracket, int runnerCount);

// Grey frame of the cell of panel in row, filled white (light yellow on the
// hovered row) one pixel short on the right and bottom; the last column of a
// page gets a silver right edge from the panel's top down.
void PaintCellFrame(const PagePanel& panel, int row);
// Text with label's font at (x, y), opaque on ground, clipped to the
// label's box when clip is set.
void DrawLabelText(ui::TCanvas& canvas, int x, int y, const LabelTemplate& label, const std::string& text,
                   ui::TColor ground, bool clip);
// Text with label's font at the label's place in the cell, opaque on the
// cell's ground and clipped to the label's box.
void DrawCellText(const PagePanel& panel, int row, const LabelTemplate& label,
                  const std::string& text, int dx = 0, int dy = 0);
// Text of past race `race` (1 the last) of a row on GosouImg, opaque on the
// cell's colour, unclipped.
void DrawGosouText(int row, int race, const LabelTemplate& label, const std::string& text,
                   int dx = 0);
// DrawCellText in the jockey / trainer cell on that cell's ground.
void DrawKishuText(int row, const LabelTemplate& label, const std::string& text, int dx = 0,
                   int dy = 0);
void DrawChouText(int row, const LabelTemplate& label, const std::string& text, int dx = 0,
                  int dy = 0);
// Text at the label's own place on green, only while the card has fewer
// than 18 runners (the detail boxes take the space then).
void DrawInfoLine(const LabelTemplate& label, const std::string& text);

// The sire's name as a name cell shows it (half-width, trimmed, a few
// names with half-width long-vowel marks).
std::string SireText(const std::string& name);
// The sire label's font for sire: "ＭＳ Ｐゴシック" for a name that begins
// with a double-byte character, "ＭＳ ゴシック" otherwise, "MS UI Gothic"
// when the text is wider than kSireWidth pixels.
inline constexpr int kSireWidth = 101;
void SetSireFont(ui::TCanvas& canvas, LabelTemplate& label, const std::string& sire);

// The bracket column and the name, jockey and trainer cells of every row.
void PaintLeftColumns();
// One row's name cell texts; jockey cell ground and texts; trainer cell
// ground and texts.
void PaintBameiText(int row);
void PaintKishuCell(int row);
void PaintKishuText(int row);
void PaintChouCell(int row);
void PaintChouText(int row);

}  // namespace tavrin
