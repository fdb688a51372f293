// The jockey explorer's ride list: ten 44-pixel rows painted on the list
// image, the newest ride of a page in the bottom row (row 0), each text at
// the place of a template label; the row under the mouse is lit.
#pragma once

#include <cstdint>
#include <string>

#include "explorers/windows/results_list_paint.h"

namespace tavrin {

void PaintKishu2List();
void PaintKishu2Slot(int r);
void PaintKishu2RowText(int r);
void ClearKishu2Hover();
void PaintKishu2Hover();
void SetKishu2Hover();

}  // namespace tavrin
