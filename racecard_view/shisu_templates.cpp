/*
 * Supplies the starting position, size, font and caption of each label on the index page and in
 * its graph box. DesignShisuTemplates builds a fresh set and ResetShisuTemplates copies it over
 * the shared ShisuTemplates, which painters alter while drawing. Positions in a cell count from
 * the cell's top-left corner.
 */
#include "racecard_view/shisu_templates.h"

#include <utility>

namespace tavrin {
namespace {

constexpr ui::TColor kBrown = ui::RGB(128, 64, 0);

ui::TFont Font(int height, ui::TFontStyles style = 0, ui::TColor color = ui::clBlack) {
  return TemplateFont(kGothic, height, style, color);
}

LabelTemplate Label(int left, int top, int width, int height, ui::TFont font, std::string caption = {}) {
  return TemplateLabel(left, top, width, height, std::move(font), std::move(caption));
}

}  // namespace

// Figures split into digits, point and tenth are 14 pixels high (a digit 7
// wide), so the point and the tenth fall on their labels' places; second
// lines are 11 high and end above the cell's bottom edge line.
ShisuPageTemplates DesignShisuTemplates() {
  const ui::TFont figure = Font(14);
  const ui::TFont power = Font(14, 0, kBrown);
  const ui::TFont line2 = Font(11);
  ShisuPageTemplates t;
  t.SSNalvelbl = Label(4, 6, 34, 16, Font(15));

  // Three labels make one figure: whole digits at 4, point at 20, tenth at 27, so 615 reads as
  // "61", "." and "5" side by side.
  t.SSKPowerLbl = Label(4, 0, 15, 14, power);
  t.SSKPowerLbl2 = Label(20, 0, 7, 14, power);
  t.SSKPowerLbl3 = Label(27, 0, 8, 14, power);
  t.SSKShisuLbl = Label(40, 0, 15, 14, figure);
  t.SSKShisuLbl2 = Label(56, 0, 7, 14, figure);
  t.SSKShisuLbl3 = Label(63, 0, 8, 14, figure);
  t.SSKSpeedLbl = Label(40, 15, 34, 11, line2);
  t.SSKSenkouLbl = Label(4, 15, 34, 11, line2);

  t.SSAShisuLbl = Label(31, 0, 14, 14, figure);
  t.SSAShisuLbl2 = Label(45, 0, 7, 14, figure);
  t.SSAShisuLbl3 = Label(52, 0, 8, 14, figure);
  t.SSASpeedLbl = Label(33, 15, 30, 11, line2);
  t.SSASenkouLbl = Label(3, 15, 29, 11, line2);

  t.SSKeibajouLbl = Label(4, 1, 12, 12, Font(12));
  t.SSHidukeLbl = Label(16, 3, 26, 10, Font(10), "12.12");
  t.SSCourseLbl = Label(4, 14, 34, 11, line2, "芝12良");
  // The brown is only a starting value; PaintShisuGosouText sets the colour before drawing each
  // grade.
  t.SSNaiyouLbl = Label(42, 1, 13, 12, Font(12, ui::fsBold, kBrown));
  t.SSShisuLbl = Label(56, 0, 15, 14, figure);
  t.SSShisuLbl2 = Label(72, 0, 7, 14, figure);
  t.SSShisuLbl3 = Label(79, 0, 7, 14, figure);
  // Left and Width are starting values too, since the painter measures the text and aligns it with
  // the right edge of SSShisuLbl3.
  t.SSSpeedLbl = Label(53, 14, 33, 11, line2);

  t.SSDogaishi123Lbl = Label(9, 1, 18, 12, Font(12));
  t.SSDogaishi45Lbl = Label(14, 13, 12, 12, Font(12));

  // Entry 0 is a filler so that k is the run number. Compared with the points of SpeedGraphPoints,
  // at x 219 down to 23, each caption starts 9 to 12 pixels further left, so the two sets of
  // numbers belong together.
  const int graphLeft[6] = {0, 210, 158, 111, 62, 13};
  const char* graphCaption[6] = {"", "前 走", "前々走", "３走前", "４走前", "５走前"};
  for (int k = 1; k <= 5; ++k) t.MGraphLbl[k] = Label(graphLeft[k], 31, 36, 11, Font(11), graphCaption[k]);
  t.MGChoukyouLbl = Label(263, 12, 16, 16, Font(16, ui::fsBold));
  t.MGChoukyouLbl2 = Label(258, 31, 24, 11, Font(11), "調教");
  t.MGTaijuLbl = Label(299, 12, 52, 14, Font(14));
  t.MGTaijuLbl2 = Label(299, 31, 36, 11, Font(11), "馬体重");
  return t;
}

// Also discards what painters have written into the templates, such as the mark's font size.
void ResetShisuTemplates() { ShisuTemplates = DesignShisuTemplates(); }

}  // namespace tavrin
