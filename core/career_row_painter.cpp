/*
 * Paints one race row on a canvas: the frame and its fills first, then the texts over them.
 * DrawSenrekiTexts pairs each text with its template label and sends the body's three lines to
 * DrawCareerLine, which has LayOutLine settle places and fonts before DrawCareerText paints each
 * piece. Template coordinates count from the corner of the headline box or the body, so the same
 * templates serve a row anywhere. DrawCareerFrame has to come before the texts, since its fills
 * would cover them.
 */
#include "core/career_row_painter.h"

namespace tavrin {
namespace {

constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kUIGothic = "MS UI Gothic";

CareerLabel Label(int left, int top, int width, int height, const char* font, int size, ui::TFontStyles style = 0) {
  ui::TFont f;
  f.Name = font;
  f.Height = size;
  f.Style = style;
  f.Color = ui::clBlack;
  return CareerLabel{left, top, width, height, f};
}

CareerRowTemplates MakeTemplates() {
  CareerRowTemplates t;
  t.SenmeLbl = Label(4, 8, 16, 13, kPGothic, 13, ui::fsBold);
  t.SenmeLbl2 = Label(5, 23, 22, 11, kPGothic, 11);
  t.MKeibajouLbl = Label(4, 1, 133, 13, kPGothic, 13);
  t.MClassLbl = Label(137, 1, 120, 13, kPGothic, 13);
  t.MCourseLbl = Label(267, 1, 64, 13, kPGothic, 13);
  t.MNinkiLbl = Label(5, 16, 81, 13, kUIGothic, 13);
  t.MTaijuLbl = Label(96, 16, 34, 13, kPGothic, 13);
  t.MBlinkerLbl = Label(159, 16, 8, 13, kPGothic, 13);
  t.MKishuLbl = Label(170, 16, 92, 13, kPGothic, 13);
  t.MIchiLbl = Label(274, 16, 56, 13, kGothic, 13);
  t.MChakuLbl = Label(5, 30, 30, 13, kPGothic, 13, ui::fsBold);
  t.MKakkoLbl = Label(36, 31, 6, 12, kPGothic, 12);
  t.MchakusaLbl = Label(43, 30, 17, 13, kPGothic, 13);
  t.M2ChakuLbl = Label(61, 32, 77, 11, kUIGothic, 11);
  t.MKakko2Lbl = Label(138, 31, 6, 12, kPGothic, 12);
  t.MTimeLbl = Label(151, 30, 54, 13, kPGothic, 13);
  // The width is 0 because DrawSenrekiTexts measures the pace text and sets Left and Width on its
  // own copy of this label.
  t.MPaceLbl = Label(211, 30, 0, 13, kUIGothic, 13);
  t.MPaceLbl2 = Label(268, 32, 23, 11, kUIGothic, 11);
  t.MAgariLbl = Label(297, 30, 34, 13, kPGothic, 13);
  return t;
}

}  // namespace

const CareerRowTemplates& CareerTemplates() {
  // Built at the first call and kept for the whole run, so cells may hold pointers to its labels.
  static const CareerRowTemplates templates = MakeTemplates();
  return templates;
}

ui::TColor CareerHoverColor(ui::TColor body) {
  if (body == kCareerWin) return ui::RGB(255, 224, 224);
  if (body == kCareerSecond) return ui::RGB(224, 224, 255);
  if (body == kCareerPending) return ui::RGB(255, 255, 176);
  return ui::RGB(255, 255, 192);
}

void DrawCareerFrame(ui::TCanvas& canvas, int headX, int bodyX, int y, ui::TColor head, ui::TColor body,
                     int headWidth, int bodyWidth) {
  // The row's last pixel line: y = 0 gives 43. FillRect leaves out its right and bottom edges, so
  // the fills below stop at 42 and the lower line stays visible.
  const int bottom = y + kCareerRowHeight - 1;
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = kCareerWhite;
  canvas.FrameRect(ui::Rect(headX, y, headX + headWidth, y + kCareerRowHeight));
  // Grey goes over the right and bottom sides of the white frame; the top and left sides stay
  // white.
  canvas.Pen.Color = kCareerGrey;
  canvas.MoveTo(headX + headWidth - 1, y);
  canvas.LineTo(headX + headWidth - 1, bottom);
  canvas.LineTo(headX, bottom);
  canvas.Brush.Color = head;
  canvas.FillRect(ui::Rect(headX + 1, y + 1, headX + headWidth - 1, bottom));
  canvas.Brush.Color = kCareerGrey;
  canvas.FrameRect(ui::Rect(bodyX, y, bodyX + bodyWidth, y + kCareerRowHeight));
  canvas.Brush.Color = body;
  // This fill begins on the grey frame's own top and left sides and covers them, so grey remains
  // only at the right and the bottom.
  canvas.FillRect(ui::Rect(bodyX, y, bodyX + bodyWidth - 1, bottom));
}

void DrawCareerText(ui::TCanvas& canvas, int x, int y, const CareerLabel& label, int dx, const std::string& text,
                    ui::TColor ground) {
  // Returns before the canvas is touched, so an empty text changes neither font nor brush.
  if (text.empty()) return;
  const int left = x + label.Left + dx;
  const int top = y + label.Top;
  canvas.Font = label.Font;
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = ground;
  canvas.TextRect(ui::Rect(left, top, left + label.Width, top + label.Height), left, top, text);
}

void DrawCareerLine(ui::TCanvas& canvas, int x, int y, const std::vector<CareerCell>& cells, int bodyWidth,
                    ui::TColor ground) {
  std::vector<LineText> texts;
  for (const CareerCell& c : cells)
    texts.push_back({c.label->Left + c.dx, c.label->Width, c.label->Font, c.text, c.fit});
  // The body's grey frame takes its last pixel column.
  const std::vector<PlacedText> placed = LayOutLine(texts, bodyWidth - 2);
  // Relies on LayOutLine giving one place for each text, in the order of the cells.
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const PlacedText& p = placed[k];
    const CareerLabel& label = *cells[k].label;
    // The cell's dx is already part of p.left, hence the 0. Taking dy off the height keeps the
    // bottom edge in place: Top 16, Height 13 and dy 2 give 18 and 11, still ending at 29.
    DrawCareerText(canvas, x, y, CareerLabel{p.left, label.Top + p.dy, p.width, label.Height - p.dy, p.font}, 0,
                   p.text, ground);
  }
}

void DrawSenrekiTexts(ui::TCanvas& canvas, int hx, int bx, int y, const SenrekiTexts& x, ui::TColor head,
                      ui::TColor body, int bodyWidth) {
  const CareerRowTemplates& t = CareerTemplates();
  DrawCareerText(canvas, hx, y, t.SenmeLbl, x.senmeDx, x.senme, head);
  DrawCareerText(canvas, hx, y, t.SenmeLbl2, 0, x.senme2, head);
  DrawCareerLine(canvas, bx, y,
                 {{&t.MKeibajouLbl, x.keibajouDx, x.keibajou}, {&t.MClassLbl, x.classDx, x.cls},
                  {&t.MCourseLbl, 0, x.course}},
                 bodyWidth, body);
  DrawCareerLine(canvas, bx, y,
                 {{&t.MNinkiLbl, 0, x.ninki}, {&t.MTaijuLbl, 0, x.taiju}, {&t.MBlinkerLbl, 0, x.blinker},
                  {&t.MKishuLbl, 0, x.kishu}, {&t.MIchiLbl, 0, x.ichi}},
                 bodyWidth, body);
  // The pace ends where "ペｰｽ" begins.
  CareerLabel pace = t.MPaceLbl;
  // TextWidth measures in the canvas's current font, so the pace font is set first. A text 40
  // pixels wide gets Left 268 - 40 = 228.
  if (!x.pace.empty()) {
    canvas.Font = pace.Font;
    pace.Width = canvas.TextWidth(x.pace);
    pace.Left = t.MPaceLbl2.Left - pace.Width;
  }
  DrawCareerLine(canvas, bx, y,
                 {{&t.MChakuLbl, x.chakuDx, x.chaku},
                  {&t.MKakkoLbl, 0, x.kakko, LineFit::kMark},
                  {&t.MchakusaLbl, x.chakusaDx, x.chakusa},
                  {&t.M2ChakuLbl, x.aiteDx, x.aite},
                  {&t.MKakko2Lbl, 0, x.kakko2, LineFit::kMark},
                  {&t.MTimeLbl, 0, x.time},
                  {&pace, 0, x.pace},
                  {&t.MPaceLbl2, 0, x.pace.empty() ? "" : "ペｰｽ", LineFit::kJoined},
                  {&t.MAgariLbl, 0, x.agari}},
                 bodyWidth, body);
}

}  // namespace tavrin
