// Texts of the index page's cells and graph box, and of the program-mark and
// disregard cells it shares with the prediction page. Runner arguments are
// card rows 1..kMaxCardRows; anything outside gives empty texts.
#pragma once

#include <string>

namespace tavrin {

// An index shown with one decimal in three parts: 615 as "61", "5"; 95 as
// " 9", "5" (right-aligned to three characters first).
struct SplitFigure {
  std::string whole, tenth;
};
SplitFigure SplitFigureText(int value);
// An index right-aligned to three characters with one decimal: 95 as
// " 9.5", 615 as "61.5"; "---" for 0.
std::string OneDecimalText(int value);
// A per-run figure in whole points (rounded half up) as two characters:
// 615 as "62", 45 as " 5"; "--" for 0.
std::string WholePointsText(int value);

// The program mark of runner u with its decoration: "◎" gets "--" for
// Shinraido 30, "++" for 80 and 85, "**" for 90 and 95, blanks otherwise;
// a scratched runner shows "消". small: "注" and "消", drawn smaller and
// nudged.
struct ProgramMark {
  std::string text;
  bool small = false;
};
ProgramMark ProgramMarkText(int u);

// The disregarded past runs of card row c (DogaishiFlags): "1 3" for runs 1
// and 3 of the first three, " 5" for run 5 of the last two.
struct DogaishiLines {
  std::string first, second;
};
DogaishiLines DogaishiLineTexts(int c);

// Runner u's body-weight change as the graph box shows it: "＋12㌔",
// "－３㌔", "±０㌔", "初出走" for a first start without a change; empty
// without a body weight.
std::string GraphWeightChangeText(int u);

}  // namespace tavrin
