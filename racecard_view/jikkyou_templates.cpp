/*
 * Builds the table of places and fonts for the panel's texts, first for the horizontal layout and
 * then for the vertical one. Places count from the corner of a cell, so one entry serves every
 * runner once the painter has added the row or column. The form's constructor fills PanelTemplates
 * from it, which has to happen before anything is painted.
 */
#include "racecard_view/jikkyou_templates.h"

#include "racecard_view/page_cells.h"

namespace tavrin {
namespace {

constexpr ui::TColor kStyleBrown = ui::RGB(128, 64, 0);

ui::TFont Font(const char* name, int points, ui::TFontStyles style = 0, ui::TColor color = ui::clBlack) {
  ui::TFont font;
  font.Name = name;
  font.SetSize(points);
  font.Style = style;
  font.Color = color;
  return font;
}

LabelTemplate Label(int left, int top, int width, int height, ui::TFont font) {
  return LabelTemplate{left, top, width, height, std::move(font), {}};
}

}  // namespace

// Places and fonts of the panel's texts; the boxes end inside their cells.
JikkyouTemplates DesignJikkyouTemplates() {
  // Label takes the font by value, so each template owns a copy and these can be shared.
  const ui::TFont p8 = Font(kPGothic, 8), p9 = Font(kPGothic, 9);
  const ui::TFont p8b = Font(kPGothic, 8, ui::fsBold), p9b = Font(kPGothic, 9, ui::fsBold);
  JikkyouTemplates t;
  // These two serve both layouts; the bracket painters work out the offsets along a bracket
  // themselves.
  t.WakubanLbl = Label(3, 24, 16, 13, Font(kGothic, 9, ui::fsBold, ui::clWhite));
  t.UmabanLbl = Label(5, 5, 16, 14, Font(kGothic, 10, ui::fsBold));

  t.Umare1Lbl = Label(1, 4, 20, 11, p8);
  t.Umare2Lbl = Label(1, 16, 20, 11, p8);
  t.Umare3Lbl = Label(22, 16, 22, 11, p8);
  t.BameiLbl = Label(22, 2, 149, 14, Font(kGothic, 10, ui::fsBold));
  t.SeireiLbl = Label(45, 15, 26, 12, p9);
  t.ChichiLbl = Label(72, 16, kSireWidth, 11, p8);
  // Ends at 28 across and 26 down, inside the 29-pixel row with room for its bottom edge.
  t.FukuImg = Label(3, 1, 25, 25, p8);

  t.KishuLbl = Label(4, 3, 56, 12, p9b);
  t.KinryouLbl = Label(15, 15, 32, 12, p9b);
  t.BlinkerLbl = Label(4, 16, 8, 11, p8b);
  t.KyakuLbl = Label(47, 16, 12, 11, Font(kPGothic, 8, 0, kStyleBrown));

  t.ChouLbl = Label(4, 3, 43, 12, p9b);
  t.KyuushaLbl = Label(6, 15, 36, 12, p9);

  t.NalveYosouLbl = Label(5, 3, 13, 13, p9);
  t.UseYosouLbl = Label(19, 9, 13, 13, Font(kPGothic, 9, 0, kStyleBrown));
  t.OddsLbl = Label(37, 2, 37, 15, Font(kGothic, 11, ui::fsBold));
  t.OddsLbl2 = Label(74, 6, 12, 11, p8);
  t.TaijuZougenLbl = Label(46, 17, 43, 11, p8);

  t.Umare2TLbl = Label(2, 6, 20, 11, p8);
  t.Umare1TLbl = Label(22, 6, 20, 11, p8);
  t.Umare3TLbl = Label(0, 17, 22, 11, p8);
  // Ten places, top down. The tenth name character (k = 9) stands at 18 + 126 = 144 and ends at
  // 158, the tenth sire character at 55 + 90 = 145 and ends at 156. The sire boxes are 11 high at
  // a step of 10, so neighbours overlap by one pixel.
  for (int k = 0; k < 10; ++k) {
    t.BameiTLbl[k] = Label(23, 18 + 14 * k, 14, 14, Font(kGothic, 9, ui::fsBold));
    t.ChichiTLbl[k] = Label(6, 55 + 10 * k, 12, 11, Font(kGothic, 8));
  }
  t.SeireiTLbl = Label(6, 29, 14, 12, p9);
  t.SeireiTLbl2 = Label(7, 41, 14, 12, p9);

  t.FukuTImg = Label(16, 2, 25, 25, p8);
  t.KyakuTLbl = Label(4, 18, 12, 11, Font(kPGothic, 8, 0, kStyleBrown));

  t.KishuTLbl = Label(5, 3, 44, 12, p9b);
  t.KinryouTLbl = Label(16, 15, 32, 12, p9b);
  t.BlinkerTLbl = Label(6, 16, 8, 11, p8b);

  t.ChouTLbl = Label(5, 3, 44, 12, p9b);
  t.KyuushaTLbl = Label(6, 15, 36, 12, p9);

  t.NalveYosouTLbl = Label(10, 10, 13, 13, p9);
  t.UseYosouTLbl = Label(26, 10, 13, 13, Font(kPGothic, 9, 0, kStyleBrown));
  t.OddsTLbl = Label(5, 28, 37, 15, Font(kPGothic, 11, ui::fsBold));
  t.OddsTLbl2 = Label(36, 32, 12, 11, p8);
  t.TaijuZougenTLbl = Label(10, 43, 39, 11, p8);
  return t;
}

}  // namespace tavrin
