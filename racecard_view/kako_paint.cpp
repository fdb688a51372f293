// Painting the past-ten-years page on KakoImg: a header strip, then ten rows
// of 45 pixels, the latest year at the bottom.
#include <string>
#include <vector>

#include "core/main_form.h"
#include "core/text_line_layout.h"
#include "core/text_routines.h"
#include "racecard/kako_trend.h"
#include "racecard_view/kako_page.h"
#include "racecard_view/page_cells.h"
#include "ui/pictures.h"

namespace tavrin {

namespace {

constexpr int kHeaderHeight = 18;
constexpr int kRowHeight = 45;
constexpr ui::TColor kHeaderBlue = ui::RGB(176, 192, 255);
constexpr ui::TColor kYearGreen = ui::RGB(176, 255, 176);
constexpr ui::TColor kSpBrown = ui::RGB(128, 64, 0);

// The four cells of a row: left and width.
struct Cell {
  int left, width;
};
// The cells touch without a gap: 50 + 139 = 189, 189 + 492 = 681 and 681 + 79 = 760. A change to
// one width has to move the cells after it and the mouse bounds that end at 760.
constexpr Cell kYearCell{0, 50}, kJoukenCell{50, 139}, kSeisekiCell{189, 492}, kHaitouCell{681, 79};

TKakoPage* Page() { return MainForm ? MainForm->KakoPage : nullptr; }

// Row 0 starts at 18 + 45 * 9 = 423 and row 9 at 18, right under the header.
int RowTop(int row) { return kHeaderHeight + kRowHeight * (9 - row); }

// KakoHoverRow may name a row without data, so the data is checked as well and such a row keeps
// its white ground.
bool Hovered(int row) { return row == KakoHoverRow && KakoRows[row].HasData(); }

ui::TColor CellGround(int row) { return Hovered(row) ? kHoverYellow : ui::clWhite; }

ui::TFont PlainFont() { return ui::TFont{}; }

// Points of 0 keep the font's own size.
ui::TFont Styled(ui::TFont font, ui::TFontStyles style, int points = 0) {
  font.Style = style;
  if (points > 0) font.SetSize(points);
  return font;
}

// x and y count from the cell's corner. The text is drawn opaque, so ground must be the colour the
// cell was filled with, or a box of another colour shows behind the letters.
void Draw(ui::TCanvas& canvas, const Cell& cell, int row, int x, int y, const ui::TFont& font,
          const std::string& text, ui::TColor ground) {
  if (text.empty()) return;
  canvas.Font = font;
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = ground;
  canvas.TextOut(cell.left + x, RowTop(row) + y, text);
}

void PaintHeader(ui::TCanvas& canvas) {
  const std::pair<Cell, const char*> heads[] = {{kYearCell, "年度"},
                                                {kJoukenCell, "レース条件・ペース"},
                                                {kSeisekiCell, "成績"},
                                                {{681, 78}, "配当・SP指数"}};
  canvas.Font = PlainFont();
  for (const auto& [cell, caption] : heads) {
    FrameAndFill(canvas, cell.left, 0, cell.left + cell.width, kHeaderHeight, kHeaderBlue);
    canvas.Brush.Color = kHeaderBlue;
    const int width = canvas.TextWidth(caption);
    // Centres the caption: one 99 wide in the 139 wide cell starts at 50 + 40 / 2 = 70.
    canvas.TextOut(cell.left + (cell.width - width) / 2, 3, caption);
  }
}

void PaintFinishers(ui::TCanvas& canvas, TKakoPage& page, int row) {
  const KakoRow& data = KakoRows[row];
  const ui::TColor ground = CellGround(row);
  const std::array<ui::TLabel*, 9> templates = page.Templates();
  for (int line = 0; line < data.finisherCount; ++line) {
    const KakoFinisher& f = data.finishers[line];
    const std::string texts[9] = {f.place, f.name.substr(0, 18), f.seirei, f.time, f.agari,
                                  f.kishu, f.ichi, f.ninki, f.taiju};
    // The texts laid out by their measured widths: none runs into the next.
    std::vector<LineText> texts9;
    for (std::size_t t = 0; t < templates.size(); ++t) {
      ui::TFont font = templates[t]->Font;
      // Bold goes to the winner's place and name alone. The template's style is overwritten for
      // the other texts, so the bold of KKChakuLbl0 does not reach the other finishers, whose
      // place also starts at 2 instead of the template's 1.
      font.Style = (t <= 1 && f.winner) ? ui::TFontStyles{ui::fsBold} : 0;
      const int left = t == 0 && !f.winner ? 2 : templates[t]->Left;
      texts9.push_back({left, templates[t]->Width, font, texts[t]});
    }
    const std::vector<PlacedText> placed = LayOutLine(texts9, kSeisekiCell.width - 2);
    for (const PlacedText& p : placed)
      Draw(canvas, kSeisekiCell, row, p.left, 3 + 14 * line + p.dy, p.font, p.text, ground);
  }
}

// The quinella line, or the bracket quinella's in a year without quinella.
std::string RenLine(const KakoRow& data) {
  // Both payouts lose their first three characters, so a nine-character bracket payout keeps six.
  // The length test also keeps substr from being called on a text too short to cut.
  if (ValInt(data.umarenPay) > 0) return "馬連" + data.umarenPay.substr(3) + "円";
  if (data.wakurenPay.size() == 9) return "枠連" + data.wakurenPay.substr(3) + "円";
  return "";
}

}  // namespace

// Refilling the cells wipes the row's texts, so PaintKakoRowText has to follow. The year cell
// stays green under the mouse; the other three take the hover ground.
void PaintKakoRow(int row) {
  TKakoPage* page = Page();
  if (!page || row < 0 || row > 9) return;
  ui::TCanvas& canvas = page->KakoImg.Canvas();
  const int top = RowTop(row), bottom = top + kRowHeight;
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = ui::clWhite;
  canvas.FrameRect(ui::Rect(kYearCell.left, top, kYearCell.left + kYearCell.width, bottom));
  canvas.Brush.Color = kFrameGrey;
  canvas.FillRect(ui::Rect(kYearCell.width - 1, top, kYearCell.width, bottom));
  canvas.FillRect(ui::Rect(kYearCell.left, bottom - 1, kYearCell.width, bottom));
  canvas.Brush.Color = kYearGreen;
  canvas.FillRect(ui::Rect(kYearCell.left + 1, top + 1, kYearCell.width - 1, bottom - 1));
  for (const Cell& cell : {kJoukenCell, kSeisekiCell, kHaitouCell})
    FrameAndFill(canvas, cell.left, top, cell.left + cell.width, bottom, CellGround(row));
}

void PaintKakoRowText(int row) {
  TKakoPage* page = Page();
  // The row equal to KakoRowCount is let through: with three years found, rows 0 to 2 show their
  // data and row 3 can still show the year that is being searched or has none.
  if (!page || row < 0 || row > 9 || row > KakoRowCount) return;
  const KakoRow& data = KakoRows[row];
  ui::TCanvas& canvas = page->KakoImg.Canvas();
  // A year such as 2018 appears as ’18年; a year text of another length is left out.
  if (data.year.size() == 4)
    Draw(canvas, kYearCell, row, 5, 8, Styled(ui::TFont{.Name = kPGothic}, ui::fsBold, 10),
         "’" + data.year.substr(2) + "年", kYearGreen);
  const ui::TColor ground = CellGround(row);
  if (!data.HasData()) {
    if (!data.year.empty()) Draw(canvas, kJoukenCell, row, 2, 17, PlainFont(), "（データなし）", ground);
    return;
  }
  Draw(canvas, kYearCell, row, 11, 23, PlainFont(), data.date, kYearGreen);
  Draw(canvas, kJoukenCell, row, 2, 3, PlainFont(), data.raceLine, ground);
  Draw(canvas, kJoukenCell, row, 2, 17, PlainFont(), data.joukenLine, ground);
  Draw(canvas, kJoukenCell, row, 3, 31, PlainFont(), data.courseLine, ground);
  Draw(canvas, kJoukenCell, row, 104, 21, Styled(PlainFont(), 0, 8), "ペース", ground);
  Draw(canvas, kJoukenCell, row, 109, 31, Styled(PlainFont(), ui::fsBold), data.pace, ground);
  PaintFinishers(canvas, *page, row);
  // Without a win payout the quinella line is left out too.
  if (!data.tanPay.empty()) {
    Draw(canvas, kHaitouCell, row, 3, 3, PlainFont(), "単勝" + data.tanPay + "円", ground);
    Draw(canvas, kHaitouCell, row, 3, 17, PlainFont(), RenLine(data), ground);
  }
  ui::TFont sp = PlainFont();
  sp.Color = kSpBrown;
  Draw(canvas, kHaitouCell, row, 3, 31, sp, KakoSpText(data.sp), ground);
}

void PaintKakoPage() {
  TKakoPage* page = Page();
  if (!page) return;
  PaintHeader(page->KakoImg.Canvas());
  for (int row = 0; row <= 9; ++row) PaintKakoRow(row);
  for (int row = 0; row <= 9; ++row) {
    PaintKakoRowText(row);
    // Rows are filled from 0 without gaps, so the first one without data is the last that has a
    // text.
    if (!KakoRows[row].HasData()) break;
  }
}

}  // namespace tavrin
