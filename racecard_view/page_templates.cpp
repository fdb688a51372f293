/*
 * Builds the complete set of label and box positions for the painted pages and loads it into the
 * shared CardTemplates. DesignPageTemplates returns a fresh set from the fixed numbers below, and
 * ResetPageTemplates assigns it. Painters alter some labels in CardTemplates while drawing, so the
 * values here are starting values, not necessarily the current ones.
 */
#include "racecard_view/page_templates.h"

#include <utility>

namespace tavrin {

ui::TFont TemplateFont(const char* name, int height, ui::TFontStyles style, ui::TColor color) {
  ui::TFont font;
  font.Name = name;
  font.Height = height;
  font.Style = style;
  font.Color = color;
  return font;
}

// The caption is only stored: DrawLabelText takes its text as a separate argument and does not
// read it.
LabelTemplate TemplateLabel(int left, int top, int width, int height, ui::TFont font, std::string caption) {
  return LabelTemplate{left, top, width, height, std::move(font), std::move(caption)};
}

namespace {

ui::TFont Font(const char* name, int height, ui::TFontStyles style = 0, ui::TColor color = ui::clBlack) {
  return TemplateFont(name, height, style, color);
}

LabelTemplate Label(int left, int top, int width, int height, ui::TFont font, std::string caption = {}) {
  return TemplateLabel(left, top, width, height, std::move(font), std::move(caption));
}

}  // namespace

// Texts on the first line of a 27-pixel row are up to 13 pixels high, on the
// second line (Top 14 or 15) up to 11, so that they end above the cell's
// bottom edge line; IPAGothic draws a half-width character half the font
// height wide. Box texts end above the box's bottom edge line (Top + Height
// <= 45).
PageTemplates DesignPageTemplates() {
  const ui::TFont cell12 = Font(kGothic, 12);
  const ui::TFont cell11 = Font(kGothic, 11);
  const ui::TFont box12 = Font(kGothic, 12);
  const ui::TFont box11 = Font(kGothic, 11);
  PageTemplates t;
  // Both labels have Top 0 because the bracket painters add the vertical offsets. The white font
  // relies on the black ground they pass for the bracket number.
  t.WakubanLbl = Label(3, 0, 16, 13, Font(kGothic, 13, ui::fsBold, ui::clWhite), "１");
  t.UmabanLbl = Label(3, 0, 16, 13, Font(kGothic, 13, ui::fsBold), "１");

  t.Umare1Lbl = Label(1, 3, 20, 8, Font(kGothic, 7));
  t.Umare2Lbl = Label(1, 15, 20, 8, Font(kGothic, 7));
  t.Umare3Lbl = Label(22, 15, 22, 8, Font(kGothic, 7));
  t.BameiLbl = Label(22, 1, 150, 13, Font(kGothic, 13, ui::fsBold));
  t.SeireiLbl = Label(45, 14, 26, 12, cell12, "牡３");
  // The clip width equals kSireWidth, the limit at which SetSireFont changes the font, so the two
  // belong together. The box covers x 72 to 172 and stops just before the cell's grey edge at 173.
  t.ChichiLbl = Label(72, 15, 101, 11, cell11);

  t.KishuLbl = Label(5, 2, 56, 12, cell12);
  // PaintKishuText sets Width and font colour again for each row; Left, Top and Height stay as
  // given here. The box ends at 46, just before KyakuLbl at 48.
  t.KinryouLbl = Label(15, 14, 32, 12, cell12, "57.0");
  t.BlinkerLbl = Label(5, 15, 8, 11, cell11, "B");
  t.KyakuLbl = Label(48, 15, 12, 11, cell11);

  t.ChouLbl = Label(4, 2, 44, 12, cell12);
  // Left and Width are replaced by PaintChouText, which centres the measured text.
  t.KyuushaLbl = Label(6, 14, 36, 12, cell11, "(美浦)");

  t.UseYosouLbl = Label(17, 8, 12, 12, cell12);
  t.NalveYosouLbl = Label(3, 2, 12, 12, cell12);
  t.OddsLbl = Label(32, 1, 37, 15, Font(kGothic, 15));
  // Begins where the box of OddsLbl ends, 32 + 37 = 69, so a wider odds box has to push this label
  // along.
  t.OddsLbl2 = Label(69, 5, 12, 12, cell12, "倍");
  t.ChoukyouLbl = Label(40, 16, 40, 10, Font(kGothic, 10));

  // Positions within a 109-pixel past-race cell, whose grey right edge lies at 108. DrawGosouText
  // does not clip, so Width and Height do not hold back a longer text there.
  t.KeibajouLbl = Label(1, 1, 12, 12, cell12);
  t.HidukeLbl = Label(13, 3, 26, 10, Font(kGothic, 10), "12.12");
  t.CourseLbl = Label(1, 14, 34, 11, cell11, "芝12良");
  t.ChakuLbl = Label(96, 1, 12, 12, Font(kGothic, 12, ui::fsBold));
  t.ChakusaLbl = Label(73, 1, 17, 11, cell11);
  t.SKishuLbl = Label(41, 14, 45, 11, cell11);
  t.TaijuLbl = Label(88, 14, 18, 11, cell11);
  t.JoukenLbl = Label(40, 1, 25, 12, cell12);
  // Covers x 44 to 88 and so overlaps JoukenLbl (40 to 64) and ChakusaLbl (73 to 89). TimeLbl
  // likewise overlaps SKishuLbl, and AgariLbl overlaps TaijuLbl, so these belong to different
  // layouts of the cell and would collide if drawn together.
  t.IchiLbl = Label(44, 1, 45, 11, cell11);
  t.TimeLbl = Label(48, 14, 34, 11, cell11);
  t.AgariLbl = Label(87, 14, 20, 10, Font(kGothic, 10));

  t.RotationLbl = Label(9, 9, 44, 11, cell11, "10ヵ月半");
  t.InfoLbl = Label(666, 535, 300, 11, Font(kGothic, 11, ui::fsBold, ui::clWhite),
                    "右クリックで前５走成績の表示内容の切り替えができます。");

  // The boxes stand side by side, so a changed width moves its neighbours: 0 + 149 leads to the
  // shared left edge of MicroUPnl and MicroGPnl, which occupy the same place. MicroSPnl ends at
  // 634 + 357 = 991, the right edge of the layout.
  t.MidashiPnl = BoxTemplate{0, 149, 46};
  t.MicroUPnl = BoxTemplate{149, 436, 46};
  t.MicroGPnl = BoxTemplate{149, 353, 46};
  t.MidashiPnl2 = BoxTemplate{586, 48, 46};
  t.MicroSPnl = BoxTemplate{634, 357, 46};

  t.MMBameiLbl = Label(4, 3, 141, 12, Font(kGothic, 12, ui::fsBold));
  t.MMKishuLbl = Label(68, 17, 78, 12, box12);
  t.MM2Lbl = Label(3, 3, 42, 12, box12);
  t.MM2Lbl2 = Label(17, 18, 26, 12, box12, "成績");

  t.MShoukin1Lbl = Label(1, 4, 120, 12, Font(kGothic, 12, ui::fsBold));
  t.MShoukin2Lbl = Label(128, 4, 110, 12, box12);
  t.MShoukin3Lbl = Label(128, 17, 110, 12, box12);
  t.MShoukin4Lbl = Label(245, 4, 110, 12, box12);
  t.MShoukin5Lbl = Label(245, 17, 110, 12, box12);

  t.MZenLbl = Label(4, 3, 96, 12, Font(kGothic, 12, ui::fsBold));
  // The columns start 91 pixels apart (102, 193, 284), which leaves one pixel between boxes 90
  // wide.
  t.MShibaRyouLbl = Label(102, 3, 90, 12, box12);
  t.MShibaOmoLbl = Label(102, 17, 90, 12, box12);
  t.MDartRyouLbl = Label(193, 3, 90, 12, box12);
  t.MDartOmoLbl = Label(193, 17, 90, 12, box12);
  t.MMigiLbl = Label(284, 3, 100, 12, box12);
  t.MHidariLbl = Label(284, 17, 100, 12, box12);
  t.MShougaiLbl = Label(284, 31, 100, 12, box12);
  t.MRentaiLbl = Label(4, 17, 96, 12, Font(kGothic, 12, ui::fsBold));
  t.MSensekiLbl = Label(4, 32, 60, 12, box12);
  t.MRotationLbl = Label(66, 32, 216, 12, box12);

  t.MShoukinLbl = Label(3, 2, 430, 12, box12);
  t.MHahaLbl = Label(3, 16, 430, 12, box12);
  t.MToresenLbl = Label(3, 30, 24, 12, box12, "美浦");
  t.MSenseiLbl = Label(31, 30, 88, 12, Font(kGothic, 12, ui::fsBold));
  t.MBanushiLbl = Label(122, 30, 311, 12, box12);

  t.MKeibajouLbl = Label(4, 3, 120, 12, box12, "1回札幌1日 99/12/12");
  t.MClassLbl = Label(137, 3, 126, 11, box11);
  t.MCourseLbl = Label(263, 3, 60, 12, box12);
  t.MChakuLbl = Label(4, 31, 30, 12, Font(kGothic, 12, ui::fsBold));
  t.MIchiLbl = Label(279, 17, 50, 12, box12);
  t.MTimeLbl = Label(168, 31, 50, 12, box12);
  t.MPaceLbl = Label(250, 31, 37, 12, box12);
  // Follows MPaceLbl directly, at 250 + 37 = 287; the smaller font sits 3 pixels lower so that the
  // two texts end at nearly the same height.
  t.MPaceLbl2 = Label(287, 34, 26, 10, Font(kGothic, 10), "ペｰｽ");
  t.MAgariLbl = Label(319, 31, 32, 12, box12);
  t.MTaijuLbl = Label(95, 17, 32, 12, box12);
  t.MKishuLbl = Label(186, 17, 74, 12, box12);
  t.MBlinkerLbl = Label(175, 18, 7, 11, box11, "B");
  // The bracket boxes overlap the texts they enclose: MChakusaLbl starts at 42, inside this box
  // (35 to 46), and M2ChakuLbl reaches 158, past the left edge of MKakko2Lbl at 154. Move the four
  // together.
  t.MKakkoLbl = Label(35, 32, 12, 12, box12, "（");
  t.MKakko2Lbl = Label(154, 32, 12, 12, box12, "）");
  t.MChakusaLbl = Label(42, 31, 18, 11, box11);
  t.M2ChakuLbl = Label(60, 33, 99, 11, box11);
  t.MNinkiLbl = Label(4, 17, 78, 12, box12, "16頭10番１人");
  return t;
}

// Replaces the whole set at once, which also drops fonts, widths and positions left behind by
// painters. References to CardTemplates stay valid, as the object itself remains.
void ResetPageTemplates() { CardTemplates = DesignPageTemplates(); }

}  // namespace tavrin
