// The live panel's layout: the cells of its runner strip by their template
// panels' names, the sizes of its rows and columns, and the template labels
// of the texts in the cells.
#pragma once

#include <array>

#include "racecard_view/page_templates.h"

namespace tavrin {

// A cell of the strip. Horizontal layout: Left and Width within the row
// (Top 0, Height the row's). Vertical layout: Top and Height within the
// column (Left 0, Width the column's).
struct JikkyouCell {
  int Left;
  int Top;
  int Width;
  int Height;
};

inline constexpr int kYokoRowHeight = 29;
inline constexpr int kTateColumnWidth = 50;
inline constexpr int kJikkyouStripWidth = 426;   // the horizontal row, the vertical strip's least width
inline constexpr int kTateStripHeight = 325;
inline constexpr int kTateWakuHeight = 20;       // the vertical layout's bracket header

// The cells by their template panels' names.
namespace jikkyou {
inline constexpr JikkyouCell WakuPnl{0, 0, 21, kYokoRowHeight};
inline constexpr JikkyouCell BameiPnl{21, 0, 174, kYokoRowHeight};
inline constexpr JikkyouCell ShoubuFukuPnl{195, 0, 32, kYokoRowHeight};
inline constexpr JikkyouCell KishuPnl{227, 0, 61, kYokoRowHeight};
inline constexpr JikkyouCell ChouPnl{288, 0, 48, kYokoRowHeight};
inline constexpr JikkyouCell YosouPnl{336, 0, 90, kYokoRowHeight};

inline constexpr JikkyouCell BameiTPnl{0, 20, kTateColumnWidth, 157};
inline constexpr JikkyouCell ShoubuFukuTPnl{0, 177, kTateColumnWidth, 31};
inline constexpr JikkyouCell KishuTPnl{0, 208, kTateColumnWidth, 28};
inline constexpr JikkyouCell ChouTPnl{0, 236, kTateColumnWidth, 29};
inline constexpr JikkyouCell YosouTPnl{0, 265, kTateColumnWidth, 60};
}  // namespace jikkyou

// The panel's template labels (design-time values; painters change fonts and
// widths as they draw, as on the race card's pages).
struct JikkyouTemplates {
  LabelTemplate WakubanLbl, UmabanLbl;
  LabelTemplate Umare1Lbl, Umare2Lbl, Umare3Lbl, BameiLbl, SeireiLbl, ChichiLbl;
  LabelTemplate KishuLbl, KinryouLbl, BlinkerLbl, KyakuLbl;
  LabelTemplate ChouLbl, KyuushaLbl;
  LabelTemplate NalveYosouLbl, UseYosouLbl, OddsLbl, OddsLbl2, TaijuZougenLbl;
  LabelTemplate FukuImg;
  LabelTemplate Umare1TLbl, Umare2TLbl, Umare3TLbl, SeireiTLbl, SeireiTLbl2;
  std::array<LabelTemplate, 10> BameiTLbl;   // BameiTLbl1 .. BameiTLbl10
  std::array<LabelTemplate, 10> ChichiTLbl;  // ChichiTLbl1 .. ChichiTLbl10
  LabelTemplate FukuTImg, KyakuTLbl;
  LabelTemplate KishuTLbl, KinryouTLbl, BlinkerTLbl;
  LabelTemplate ChouTLbl, KyuushaTLbl;
  LabelTemplate NalveYosouTLbl, UseYosouTLbl, OddsTLbl, OddsTLbl2, TaijuZougenTLbl;
};
inline JikkyouTemplates PanelTemplates;
JikkyouTemplates DesignJikkyouTemplates();

}  // namespace tavrin
