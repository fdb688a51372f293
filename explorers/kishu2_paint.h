// The jockey explorer's ride list: ten 44-pixel rows painted on the list
// image, the newest ride of a page in the bottom row (row 0), each text at
// the place of a template label; the row under the mouse is lit.
#pragma once

#include <cstdint>
#include <string>

#include "explorers/results_ride.h"

namespace tavrin {

// The texts of one row whose ride is i of count (header number and mode,
// body texts); dx values are the extra offsets of the texts.
struct Kishu2RowTexts {
  std::string senme, senme2;
  int senmeDx = 0;
  std::string keibajou, course, chaku, ichi, kyaku, cls, chou, bamei, kinryou, kakko, kakko2, chakusa, aite,
      ninki, myPace, pace;
  int chakuDx = 0, kinryouDx = 0, chakusaDx = 0, aiteDx = 0;
};
Kishu2RowTexts MakeKishu2RowTexts(const Kishu2Ride& ride, std::int32_t i, std::int32_t count, bool senmeMode);

// The class column: race number, "R " and the name with its class.
std::string Kishu2ClassText(const Kishu2Ride& ride);

void PaintKishu2List();
void PaintKishu2Slot(int r);
void PaintKishu2RowText(int r);
void ClearKishu2Hover();
void PaintKishu2Hover();
void SetKishu2Hover();

}  // namespace tavrin
