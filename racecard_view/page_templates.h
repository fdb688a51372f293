// The layout templates of the race card's painted pages: for each text of a
// cell or a detail box its place within the cell or box (Left, Top), its clip
// box (Width, Height), its font and its caption; for each detail box its left
// edge and size. The painters read them at paint time; some painters change
// a label's font, Width, Left or Caption before they draw with it, and the
// change stays until a painter sets it again. The templates take their
// design-time values when the main window makes its pages.
#pragma once

#include <string>

#include "ui/graphics.h"

namespace tavrin {

// Font names of the templates.
inline constexpr const char* kGothic = "ＭＳ ゴシック";
inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

struct LabelTemplate {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  ui::TFont Font;
  std::string Caption;
};

// A template font of name, height in pixels, style and colour, and a label
// template with it.
ui::TFont TemplateFont(const char* name, int height, ui::TFontStyles style = 0, ui::TColor color = ui::clBlack);
LabelTemplate TemplateLabel(int left, int top, int width, int height, ui::TFont font, std::string caption = {});

// A detail box: left edge on the image, width and height.
struct BoxTemplate {
  int Left = 0;
  int Width = 0;
  int Height = 0;
  int Right() const { return Left + Width; }
};

struct PageTemplates {
  // Bracket and horse-number column.
  LabelTemplate WakubanLbl, UmabanLbl;
  // Name cell: the symbol label's three parts, name, sex and age, sire.
  LabelTemplate Umare1Lbl, Umare2Lbl, Umare3Lbl, BameiLbl, SeireiLbl, ChichiLbl;
  // Jockey cell.
  LabelTemplate KishuLbl, KinryouLbl, BlinkerLbl, KyakuLbl;
  // Trainer cell.
  LabelTemplate ChouLbl, KyuushaLbl;
  // Marks and odds cell.
  LabelTemplate UseYosouLbl, NalveYosouLbl, OddsLbl, OddsLbl2, ChoukyouLbl;
  // Past-race cell, both layouts (IchiLbl, TimeLbl and AgariLbl: layout 2).
  LabelTemplate KeibajouLbl, HidukeLbl, CourseLbl, ChakuLbl, ChakusaLbl, SKishuLbl, TaijuLbl,
      JoukenLbl, IchiLbl, TimeLbl, AgariLbl;
  // Rotation cell and the hint line below the rows.
  LabelTemplate RotationLbl, InfoLbl;

  // Detail boxes below the rows.
  BoxTemplate MidashiPnl, MicroUPnl, MicroGPnl, MidashiPnl2, MicroSPnl;
  // Headings.
  LabelTemplate MMBameiLbl, MMKishuLbl, MM2Lbl, MM2Lbl2;
  // Prize box.
  LabelTemplate MShoukin1Lbl, MShoukin2Lbl, MShoukin3Lbl, MShoukin4Lbl, MShoukin5Lbl;
  // Runner-record box.
  LabelTemplate MZenLbl, MShibaRyouLbl, MShibaOmoLbl, MDartRyouLbl, MDartOmoLbl, MMigiLbl,
      MHidariLbl, MShougaiLbl, MRentaiLbl, MSensekiLbl, MRotationLbl;
  // Horse-profile box.
  LabelTemplate MShoukinLbl, MHahaLbl, MToresenLbl, MSenseiLbl, MBanushiLbl;
  // Past-race box.
  LabelTemplate MKeibajouLbl, MClassLbl, MCourseLbl, MChakuLbl, MIchiLbl, MTimeLbl, MPaceLbl,
      MPaceLbl2, MAgariLbl, MTaijuLbl, MKishuLbl, MBlinkerLbl, MKakkoLbl, MKakko2Lbl,
      MChakusaLbl, M2ChakuLbl, MNinkiLbl;
};

inline PageTemplates CardTemplates;

// The design-time templates.
PageTemplates DesignPageTemplates();
// CardTemplates := DesignPageTemplates().
void ResetPageTemplates();

}  // namespace tavrin
