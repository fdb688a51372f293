/*
 * Draws the runner rows of the past-five-runs page from the card's global arrays onto one shared
 * image. Cells are framed and filled first, and their texts go on in a later pass.
 * MakeGosouCellTexts supplies the strings of a past race, LayOutLine fits them into the cell, and
 * GosouMode picks which set of texts is shown. The CardTemplates labels are shared by all rows and
 * changed in place, so a painter sets the font, colour or width it depends on right before
 * drawing.
 */
#include "racecard_view/gosou_cells.h"

#include <vector>

#include "core/main_form.h"
#include "core/text_line_layout.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file_state.h"
#include "racecard/race_card_state.h"
#include "racecard/training.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_texts.h"
#include "racecard_view/micro_boxes.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/page_templates.h"
#include "ui/pictures.h"

namespace tavrin {

void PaintGosouPage() {
  ui::TImage* image = TargetImage();
  if (!CardOpen || !image) return;
  PaintLeftColumns();
  for (int row = 1; row <= RunnerCount; ++row) PaintCellFrame(YosouPnl, row);
  for (int row = 1; row <= RunnerCount; ++row) PaintYosouMarkCell(row);
  RepaintGosouCells();
  for (int row = 1; row <= RunnerCount; ++row) PaintCellFrame(RotationPnl, row);
  for (int row = 1; row <= RunnerCount; ++row) PaintRotationText(row);
  ui::TCanvas& canvas = image->Canvas();
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = kGroundGreen;
  // Paints over everything below the last runner down to the bottom of the image, so rows of an
  // earlier card with more runners do not stay visible.
  canvas.FillRect(ui::Rect(WakuPnl.Left, WakuPnl.RowTop(RunnerCount + 1), RotationPnl.Right(),
                           image->Picture().Height()));
  ClearMicroPanels();
  DrawInfoLine(CardTemplates.InfoLbl, CardTemplates.InfoLbl.Caption);
  if (MainForm) MainForm->Update();
}

void PaintYosouMarkCell(int row) {
  if (!IsCardRow(row)) return;
  PageTemplates& t = CardTemplates;
  const bool scratched = IjouArr[row] > 0;
  if (UserShirushiExists) {
    const int order = CardOrder[row];
    // User marks are indexed by the runner's place in CardOrder, not by row. A place outside
    // 1..kMaxNominees gives a blank mark, and the short circuit keeps it from being used as an
    // index.
    const std::string mark = scratched || order < 1 || order > kMaxNominees ? "　" : UserShirushiArr[order];
    const int nudge = mark == "注" || mark == "消" || mark == "無" ? 1 : 0;
    t.UseYosouLbl.Font.SetSize(nudge ? 8 : 9);
    // With only one kind of mark present, the user mark moves 7 left and the other mark 7 right,
    // each towards the middle. A lone "注" from the user gets dx 1 - 7 = -6.
    DrawCellText(YosouPnl, row, t.UseYosouLbl, mark, nudge - (YosouZumi ? 0 : 7), nudge);
  }
  if (YosouZumi) {
    const std::string mark = scratched ? "　" : ShirushiArr[row];
    const int nudge = mark == "注" || mark == "消" ? 1 : 0;
    t.NalveYosouLbl.Font.SetSize(nudge ? 8 : 9);
    DrawCellText(YosouPnl, row, t.NalveYosouLbl, mark, nudge + (UserShirushiExists ? 0 : 7), 6 + nudge);
  }
  if (scratched) {
    // The note borrows the odds label, so this branch and the odds branch below both set font
    // name, size, colour and width. Leaving one out would carry the look of one row into the next.
    t.OddsLbl.Font.Name = kPGothic;
    t.OddsLbl.Font.SetSize(10);
    t.OddsLbl.Font.Color = kNoteBrown;
    t.OddsLbl.Width = 48;
    DrawCellText(YosouPnl, row, t.OddsLbl, IjouArr[row] == 1 ? "(取消)" : "(除外)", 1, 6);
    return;
  }
  const std::string& odds = TanOddsDispArr[row];
  const std::string& grade = ChoukyouHyoukaArr[row];
  const bool graded = !grade.empty() && grade != "　";
  // Grade and odds share the cell height: without odds the grade shifts by -7, and without a grade
  // the odds shift by 5.
  if (graded) DrawCellText(YosouPnl, row, t.ChoukyouLbl, "調教" + grade, 0, odds.empty() ? -7 : 0);
  if (odds.empty()) return;
  // Matches texts such as " 3.4", with a blank in front and the point third; "12.3" fails on its
  // first character. The size test must come first because it guards both index reads.
  const bool belowTen = odds.size() >= 3 && odds[0] == ' ' && odds[2] == '.';
  t.OddsLbl.Font.Name = kGothic;
  t.OddsLbl.Font.SetSize(11);
  t.OddsLbl.Font.Color = belowTen ? ui::RGB(160, 112, 0) : ui::clBlack;
  t.OddsLbl.Width = 37;
  const int dy = graded ? 0 : 5;
  DrawCellText(YosouPnl, row, t.OddsLbl, odds, odds == " － " ? 2 : 0, dy);
  DrawCellText(YosouPnl, row, t.OddsLbl2, "倍", 0, dy);
}

void PaintGosouCells(int row) {
  ui::TImage* image = GosouImage();
  if (!image || !IsCardRow(row)) return;
  for (int n = 5; n >= 1; --n) {
    const int x = SeisekiCellLeft(n);
    const int y = SeisekiPnl.RowTop(row);
    const ui::TColor color = GosouCellColor[row][n];
    // The fill covers the whole cell, including its texts, so PaintGosouText has to run for the
    // row afterwards.
    FrameAndFill(image->Canvas(), x, y, x + kSeisekiCellWidth, y + PagePanel::kRowPitch,
                 row == SelUma ? HoverCellColor(color) : color);
  }
}

namespace {

// A text of a past-run cell at the place of its template, moved by dx.
struct GosouText {
  // Points at a shared template, whose font is read only when the line is drawn; style changes
  // must therefore be made before DrawGosouLine is called.
  const LabelTemplate* label;
  int dx;
  std::string text;
};

// The texts of one line of a past-run cell, laid out by their measured
// widths so that none runs into the next or out of the cell.
void DrawGosouLine(int row, int race, const std::vector<GosouText>& texts) {
  std::vector<LineText> line;
  for (const GosouText& t : texts) line.push_back({t.label->Left + t.dx, t.label->Width, t.label->Font, t.text});
  // The cell's grey frame takes its last pixel column.
  const std::vector<PlacedText> placed = LayOutLine(line, kSeisekiCellWidth - 2);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (placed[k].text.empty()) continue;
    // Works on a copy, so the fitted position, width and font do not alter the template for the
    // next cell.
    LabelTemplate label = *texts[k].label;
    label.Left = placed[k].left;
    label.Top += placed[k].dy;
    label.Width = placed[k].width;
    label.Font = placed[k].font;
    DrawGosouText(row, race, label, placed[k].text);
  }
}

}  // namespace

void PaintGosouText(int row) {
  if (!IsCardRow(row)) return;
  PageTemplates& t = CardTemplates;
  for (int n = 5; n >= 1; --n) {
    if (GosouKeibajou[row][n].empty()) continue;
    const GosouCellTexts texts = MakeGosouCellTexts(row, n, GosouMode);
    t.ChakuLbl.Font.Style = texts.chakuBold ? ui::TFontStyles{ui::fsBold} : ui::TFontStyles{0};
    // A hidden position is passed as an empty text, which DrawGosouLine skips when drawing.
    const std::string chaku = texts.chakuShown ? texts.chaku : "";
    if (GosouMode == 1) {
      t.SKishuLbl.Font.Style = 0;
      t.TaijuLbl.Font.Style = 0;
      DrawGosouLine(row, n,
                    {{&t.KeibajouLbl, 0, texts.keibajou}, {&t.HidukeLbl, 0, texts.hiduke}, {&t.JoukenLbl, 0, texts.jouken},
                     {&t.ChakusaLbl, 0, texts.chakusa}, {&t.ChakuLbl, texts.chakuDx, chaku}});
      DrawGosouLine(row, n, {{&t.CourseLbl, 0, texts.course}, {&t.SKishuLbl, 0, texts.kishu}, {&t.TaijuLbl, 0, texts.taiju}});
    } else {
      DrawGosouLine(row, n,
                    {{&t.KeibajouLbl, 0, texts.keibajou}, {&t.HidukeLbl, 0, texts.hiduke}, {&t.IchiLbl, 0, texts.ichi},
                     {&t.ChakuLbl, texts.chakuDx, chaku}});
      DrawGosouLine(row, n, {{&t.CourseLbl, 0, texts.course}, {&t.TimeLbl, 0, texts.time}, {&t.AgariLbl, 0, texts.agari}});
    }
  }
}

void PaintRotationText(int row) {
  ui::TImage* image = TargetImage();
  if (!image || !IsCardRow(row)) return;
  LabelTemplate& label = CardTemplates.RotationLbl;
  const std::string text = RotationCellText(RotationArr[row]);
  ui::TCanvas& canvas = image->Canvas();
  // TextWidth measures in the canvas's current font, so the label's font has to be selected first.
  canvas.Font = label.Font;
  label.Width = canvas.TextWidth(text);
  // Centres the text 20 pixels right of the label's left edge: a width of 30 gives dx 5, so the
  // text covers 5 to 35.
  DrawCellText(RotationPnl, row, label, text, 20 - label.Width / 2);
}

void RepaintGosouCells() {
  for (int row = 1; row <= RunnerCount; ++row) PaintGosouCells(row);
  for (int row = 1; row <= RunnerCount; ++row) PaintGosouText(row);
}

void ToggleGosouMode() {
  // Any value other than 1 turns into 1, so the mode cannot leave the pair 1 and 2 from here.
  GosouMode = GosouMode == 1 ? 2 : 1;
  RepaintGosouCells();
  RepaintMainWindow();
}

}  // namespace tavrin
