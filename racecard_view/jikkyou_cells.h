// The live panel's runner cells on BachuuImg: the horizontal layout (one row
// of 29 pixels per runner) and the vertical one (one column of 50 pixels per
// runner, names written top to bottom). Cells are white with grey right and
// bottom edges; texts stand at the places of the panel's template labels,
// with small nudges per text. Runner i is horse number i of the open card.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "racecard_view/jikkyou_templates.h"
#include "racecard_view/page_templates.h"

namespace tavrin {

// Order of the vertical layout's columns: runner 1 leftmost or rightmost.
enum class TateOrder { kLeftToRight, kRightToLeft };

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
