/*
 * Paints the ten rows of a results explorer onto its list image, each in two passes: the coloured
 * boxes, then the texts over them. Row 0 lies at the bottom and row 9 at the top. A row is mapped
 * to a run by number, counted from 1, with 0 for a row without one. The form's Hover decides which
 * slot is drawn lit, so the hover routines change it before they repaint, and they repaint just
 * the slots affected. The drawing routines outside the unnamed namespaces take a canvas and plain
 * values instead of the form.
 */
#include "explorers/windows/results_list_paint.h"

#include <algorithm>

#include "core/career_row_painter.h"
#include "explorers/results_list.h"
#include "explorers/windows/person_source.h"
#include "explorers/windows/results_form.h"

namespace tavrin {
namespace {

constexpr int kHeadWidth = 44;
constexpr int kBodyWidth = 307;
constexpr int kBodyX = 44;  // on the list image, whose left is the header column

constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kUIGothic = "MS UI Gothic";

CareerLabel Label(int left, int top, int width, int height, const char* font = kPGothic, int size = 13,
                  ui::TFontStyles style = 0, ui::TColor color = ui::clBlack) {
  ui::TFont f;
  f.Name = font;
  f.Height = size;
  f.Style = style;
  f.Color = color;
  return CareerLabel{left, top, width, height, f};
}

// Positions are relative to a slot: the two Senme labels to the number box, the M labels to the
// row box, in three lines of text. The two pace labels have width 0 because they are measured when
// drawn.
struct Templates {
  CareerLabel SenmeLbl = Label(2, 8, 40, 13, kPGothic, 13, ui::fsBold);
  CareerLabel SenmeLbl2 = Label(4, 23, 38, 12, kPGothic, 12);
  CareerLabel MKeibajouLbl = Label(4, 1, 133, 13);
  CareerLabel MCourseLbl = Label(3, 16, 64, 13);
  CareerLabel MChakuLbl = Label(5, 30, 30, 13, kPGothic, 13, ui::fsBold);
  CareerLabel MIchiLbl = Label(151, 30, 56, 13, kGothic);
  CareerLabel MKyakuLbl = Label(213, 30, 28, 13, kPGothic, 13, ui::fsBold, ui::RGB(128, 64, 0));
  CareerLabel MMyPaceLbl = Label(246, 30, 0, 13, kUIGothic);
  CareerLabel MPaceLbl = Label(276, 30, 0, 13, kUIGothic, 13, ui::fsBold);
  CareerLabel MClassLbl = Label(137, 1, 126, 13);
  CareerLabel MChouLbl = Label(263, 1, 39, 13);
  CareerLabel MBameiLbl = Label(158, 16, 121, 13, kPGothic, 13, ui::fsBold);
  CareerLabel MKinryouLbl = Label(279, 16, 24, 13);
  CareerLabel MKakkoLbl = Label(36, 31, 6, 12, kPGothic, 12);
  CareerLabel MKakko2Lbl = Label(138, 31, 6, 12, kPGothic, 12);
  CareerLabel MChakusaLbl = Label(43, 30, 17, 13);
  CareerLabel M2ChakuLbl = Label(61, 32, 77, 11, kUIGothic, 11);
  CareerLabel MNinkiLbl = Label(73, 16, 81, 13);
};
const Templates& T() {
  // Built on first use and shared by every row, so a caller that needs another width or position
  // changes a copy.
  static const Templates t;
  return t;
}

}  // namespace

void ResultsRunColors(const ResultsRun* run, ui::TColor& body, ui::TColor& head) {
  body = head = kCareerWhite;
  if (!run) return;
  head = kCareerHeadData;
  const std::string& c = run->Chakujun;
  // The finishing position is compared as two-digit text: "01" and "02" get their own colours,
  // "03" stays white, and an empty one marks a run still without a result.
  body = c == "01" ? kCareerWin : c == "02" ? kCareerSecond : c.empty() ? kCareerPending : kCareerWhite;
}

void DrawResultsSlot(ui::TCanvas& canvas, int r, ui::TColor head, ui::TColor body) {
  // The vertical position is turned over: with rows 44 high, row 9 starts at 0 and row 0 at 396.
  DrawCareerFrame(canvas, 0, kBodyX, (9 - r) * kCareerRowHeight, head, body, kHeadWidth, kBodyWidth);
}

void DrawResultsRowText(ui::TCanvas& canvas, int r, const ResultsRowTexts& x, ui::TColor head, ui::TColor body,
                        bool personCell) {
  const Templates& t = T();
  const int y = (9 - r) * kCareerRowHeight;
  DrawCareerText(canvas, 0, y, t.SenmeLbl, x.senmeDx, x.senme, head);
  DrawCareerText(canvas, 0, y, t.SenmeLbl2, 0, x.senme2, head);
  CareerLabel cls = t.MClassLbl;
  // Without a person cell the class text may use its space too: 137 + 169 = 306, just inside the
  // 307 of the row box.
  if (!personCell) cls.Width = 169;
  DrawCareerLine(canvas, kBodyX, y,
                 {{&t.MKeibajouLbl, 0, x.keibajou}, {&cls, 0, x.cls}, {&t.MChouLbl, 0, personCell ? x.chou : ""}},
                 kBodyWidth, body);
  DrawCareerLine(canvas, kBodyX, y,
                 {{&t.MCourseLbl, 0, x.course}, {&t.MNinkiLbl, 0, x.ninki}, {&t.MBameiLbl, 0, x.bamei},
                  {&t.MKinryouLbl, x.kinryouDx, x.kinryou}},
                 kBodyWidth, body);
  // The own pace and the race pace centred together in 56 pixels.
  CareerLabel own = t.MMyPaceLbl, race = t.MPaceLbl;
  // The width depends on the font set on the canvas, so each font is selected before its text is
  // measured.
  canvas.Font = own.Font;
  own.Width = x.myPace.empty() ? 0 : canvas.TextWidth(x.myPace);
  canvas.Font = race.Font;
  race.Width = x.pace.empty() ? 0 : canvas.TextWidth(x.pace);
  // With widths 26 and 13 the offset is (56 - 39) / 2 = 8, so the own pace starts at 254 and the
  // race pace at 280, or 281 for "Ｈ".
  const int o = (56 - own.Width - race.Width) / 2;
  own.Left += o;
  race.Left = own.Left + own.Width + (x.pace == "Ｈ" ? 1 : 0);
  DrawCareerLine(canvas, kBodyX, y,
                 {{&t.MChakuLbl, x.chakuDx, x.chaku},
                  {&t.MKakkoLbl, 0, x.kakko, LineFit::kMark},
                  {&t.MChakusaLbl, x.chakusaDx, x.chakusa},
                  {&t.M2ChakuLbl, x.aiteDx, x.aite},
                  {&t.MKakko2Lbl, 0, x.kakko2, LineFit::kMark},
                  {&t.MIchiLbl, 0, x.ichi},
                  {&t.MKyakuLbl, 0, x.kyaku},
                  {&own, 0, x.myPace},
                  {&race, 0, x.pace, LineFit::kJoined}},
                 kBodyWidth, body);
}

namespace {

// Whole years count the runs from the oldest ("戦目"), the recent periods
// back from the newest ("鞍前"); a retired person's periods are all years
// but the first.
bool SenmeMode(const TResultsForm& f) {
  const bool retired = f.Person && !PersonRetiredIn(f.Person->From).empty();
  // Period 2 counts back from the newest run for an active person but from the oldest for a
  // retired one; period 4 counts from the oldest for both. The progeny explorer has no Person and
  // follows the second test alone.
  return (retired && f.Kikan != 0) || f.Kikan > 3;
}

// Row r's run and its colours; 0 when the row has none.
std::int32_t RowColors(const TResultsForm& f, int r, ui::TColor& body, ui::TColor& head) {
  const std::int32_t i = f.List.count > 0 ? RunOfRow(f.List, *f.Records, r) : 0;
  ResultsRunColors(i == 0 ? nullptr : &f.List.runs[i], body, head);
  return i;
}

void PaintSlot(TResultsForm& f, int r) {
  ui::TColor body, head;
  const bool run = RowColors(f, r, body, head) != 0;
  // A row without a run is never drawn lit, even when Hover points to it.
  if (run && r == f.Hover) body = CareerHoverColor(body);
  DrawResultsSlot(f.SeisekiImg.Canvas(), r, head, body);
}

void PaintRowText(TResultsForm& f, int r) {
  if (f.List.count == 0) return;
  ui::TColor body, head;
  const std::int32_t i = RowColors(f, r, body, head);
  if (i == 0) return;
  // The same lit colour PaintSlot used, so that the text is drawn for the box it stands on.
  if (r == f.Hover) body = CareerHoverColor(body);
  const ResultsRowTexts x = MakeResultsRowTexts(f.List.runs[i], i, f.List.count, SenmeMode(f), f.Kind.columns);
  DrawResultsRowText(f.SeisekiImg.Canvas(), r, x, head, body, f.Kind.columns.personCell != ResultsColumns::kNone);
}

}  // namespace

void PaintResultsList(TResultsForm& form) {
  for (int r = 0; r < 10; ++r) PaintSlot(form, r);
  if (form.List.count > 0) {
    // Stops after the last run: with top 1 and count 4, only rows 0 to 3 get text.
    for (int r = 0; r < 10 && form.List.top + r <= form.List.count; ++r) PaintRowText(form, r);
  }
  form.SeisekiImg.Invalidate();
}

void ClearResultsHover(TResultsForm& form) {
  if (form.Hover >= 0) {
    const int r = form.Hover;
    // Cleared before painting, since both routines would otherwise draw the row lit again. The
    // slot comes first because the text lies over it.
    form.Hover = -1;
    PaintSlot(form, r);
    PaintRowText(form, r);
  }
  form.SeisekiImg.Invalidate();
}

void SetResultsHover(TResultsForm& form) {
  // Slot 9 spans y 52..95 of the window, slot 0 y 448..491.
  const int row = std::clamp(9 - (form.MouseY - 52) / kCareerRowHeight, 0, 9);
  // Mouse moves within one row repaint nothing, and the hand cursor set on entering it stays.
  if (row == form.Hover) return;
  // The old row must be put out while Hover still names it; only then does the new row take its
  // place.
  ClearResultsHover(form);
  form.Hover = row;
  PaintSlot(form, row);
  PaintRowText(form, row);
  form.SeisekiImg.Invalidate();
  form.SeisekiImg.Cursor = ui::crHandPoint;
}

}  // namespace tavrin
