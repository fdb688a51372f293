// The live panel's runner cells on BachuuImg: the horizontal layout (one row
// of 29 pixels per runner) and the vertical one (one column of 50 pixels per
// runner, names written top to bottom). Cells are white with grey right and
// bottom edges; texts stand at the places of the panel's template labels,
// with small nudges per text. Runner i is horse number i of the open card.
#pragma once

#include <array>
#include <string>
#include <utility>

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

// Order of the vertical layout's columns: runner 1 leftmost or rightmost.
enum class TateOrder { kLeftToRight, kRightToLeft };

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

// Left edge of runner i's column (runnerCount runners).
int TateColumnLeft(TateOrder order, int i, int runnerCount);

// Cell frames and texts of runner i.
void DrawYokoCell(const JikkyouCell& panel, int i);
void DrawTateCell(TateOrder order, const JikkyouCell& panel, int i);
void DrawYokoText(const JikkyouCell& panel, int i, const LabelTemplate& label, const std::string& text,
                  int dx = 0, int dy = 0);
void DrawTateText(TateOrder order, const JikkyouCell& panel, int i, const LabelTemplate& label,
                  const std::string& text, int dx = 0, int dy = 0);

// The texts of runner i's cells.
void PaintYokoName(int i);
void PaintYokoKishu(int i);
void PaintYokoChou(int i);
void PaintYokoYosou(int i);
void PaintTateName(TateOrder order, int i);
void PaintTateKishu(TateOrder order, int i);
void PaintTateChou(TateOrder order, int i);
void PaintTateYosou(TateOrder order, int i);

// Every cell of runner i in each layout, silks included.
void PaintYokoRunner(int i);
void PaintTateRunner(TateOrder order, int i);

// What the vertical layout writes for one character of a name: the
// character (a long-vowel mark becomes "｜") and its nudge.
struct TateChar {
  std::string text;
  int dx = 0;
  int dy = 0;
};
// The up-to-ten characters of a horse name and of a sire name, top down.
std::array<TateChar, 10> TateNameChars(const std::string& umaName);
std::array<TateChar, 10> TateSireChars(const std::string& fuName);

// The body-weight change line of runner i (empty without a body weight) and
// its horizontal nudge in each layout.
struct TaijuText {
  std::string text;
  int dxYoko = 0;
  int dxTate = 0;
};
TaijuText TaijuZougenText(int i);

}  // namespace tavrin
