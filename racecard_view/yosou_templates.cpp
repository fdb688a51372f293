/*
 * Builds the fixed text layout of the prediction page: position, size and font of each label
 * within its cell. DesignYosouTemplates returns a fresh set, and ResetYosouTemplates stores it in
 * the shared YosouTemplates, which painters draw from and may alter.
 */
#include "racecard_view/yosou_templates.h"

#include <utility>

namespace tavrin {
namespace {

ui::TFont Font(const char* name, int height, ui::TFontStyles style = 0, ui::TColor color = ui::clBlack) {
  return TemplateFont(name, height, style, color);
}

LabelTemplate Label(int left, int top, int width, int height, ui::TFont font) {
  return TemplateLabel(left, top, width, height, std::move(font));
}

}  // namespace

// As on the other pages, first-line texts end above the cell's bottom edge
// line and second-line texts (Top 13 to 17) are at most 10 pixels high.
YosouPageTemplates DesignYosouTemplates() {
  const ui::TFont f9 = Font(kGothic, 9);
  const ui::TFont f10 = Font(kGothic, 10);
  const ui::TFont f11 = Font(kGothic, 11);
  const ui::TFont f12 = Font(kGothic, 12);
  const ui::TFont f13 = Font(kGothic, 13);
  YosouPageTemplates t;
  t.YKyakuLbl = Label(6, 8, 13, 13, Font(kGothic, 13, ui::fsBold));
  t.YKyakuLbl2 = Label(19, 10, 12, 11, f11);

  // Index cells: the value with one decimal between two mark characters.
  t.YSokodikaraLbl = Label(10, 6, 32, 13, f13);
  // The value spans 10 to 42, with the marks at 3 to 10 and 45 to 52, inside a column 57 wide.
  t.YSokodikaraLbl2 = Label(3, 6, 7, 13, f13);
  t.YSokodikaraLbl3 = Label(45, 6, 7, 13, f13);
  // The other index groups take their layout from these three, which must therefore be set first;
  // changing them moves every group.
  t.YSueShisuLbl = t.YSokodikaraLbl;
  t.YSueShisuLbl2 = t.YSokodikaraLbl2;
  t.YSueShisuLbl3 = t.YSokodikaraLbl3;
  t.YSPShisuLbl = t.YSokodikaraLbl;
  t.YSPShisuLbl2 = t.YSokodikaraLbl2;
  t.YSPShisuLbl3 = t.YSokodikaraLbl3;
  t.YBestSPShisuLbl = Label(1, 6, 49, 13, f13);

  // The first line ends at 1 + 12 = 13, exactly where the second begins.
  t.YDogaishi123Lbl = Label(9, 1, 30, 12, f12);
  t.YDogaishi45Lbl = Label(14, 13, 24, 12, f12);

  t.YNalveLbl = Label(4, 6, 31, 15, Font(kGothic, 15));
  t.YUserLbl = Label(4, 6, 31, 15, Font(kGothic, 15, 0, ui::RGB(128, 64, 0)));

  t.YTaijuZougenLbl = Label(10, 16, 30, 10, f10);
  t.YOddsHyoukaLbl = Label(40, 16, 12, 10, f10);
  t.YOddsLbl = Label(6, 1, 37, 15, Font(kGothic, 15));
  t.YOddsLbl2 = Label(43, 5, 12, 12, f12);

  t.YNinkiLbl = Label(3, 2, 12, 12, f12);
  t.YNinkiLbl2 = Label(14, 3, 11, 11, f11);
  t.YChakuLbl = Label(7, 14, 11, 11, Font(kGothic, 11, ui::fsBold));
  t.YChakuLbl2 = Label(18, 15, 10, 10, f10);

  t.YYasumiLbl = Label(3, 4, 30, 11, f11);
  t.YChoukyouLbl = Label(24, 3, 12, 12, Font(kGothic, 12, ui::fsBold));
  t.YOikataLbl = Label(3, 15, 33, 10, f10);

  t.YCommentLbl = Label(4, 1, 180, 12, f12);
  t.YCommentLbl2 = Label(4, 14, 180, 12, f12);
  // From here on the labels share the last column with the comment lines. The rightmost ends at
  // 172 + 10 = 182, within the column's 186.
  t.YSenkouShisuLbl = t.YSokodikaraLbl;
  t.YSenkouShisuLbl2 = t.YSokodikaraLbl2;
  t.YSenkouShisuLbl3 = t.YSokodikaraLbl3;
  t.YFukuOddsLbl = Label(57, 3, 26, 10, f10);
  t.YFukuOddsLbl2 = Label(71, 13, 16, 10, f10);
  t.YFukuOddsLbl3 = Label(88, 15, 10, 10, f10);
  t.YBestTaijuLbl = Label(99, 3, 22, 10, f10);
  t.YBestTaijuLbl2 = Label(151, 2, 20, 11, f11);
  t.YBestTaijuLbl3 = Label(172, 5, 10, 10, f10);
  t.YBestTaijuLbl4 = Label(123, 2, 7, 11, f11);
  t.YBestTaijuLbl5 = Label(130, 3, 20, 10, f10);
  t.YTaijuLbl = Label(126, 15, 20, 10, f10);
  t.YTaijuLbl2 = Label(151, 14, 20, 11, f11);
  // One pixel less height and a top of 17 give the same bottom, 26, as a 10-pixel text at 16.
  t.YTaijuLbl3 = Label(172, 17, 10, 9, f9);
  return t;
}

// Replaces the whole set, so font and width changes left by painters are dropped.
void ResetYosouTemplates() { YosouTemplates = DesignYosouTemplates(); }

}  // namespace tavrin
