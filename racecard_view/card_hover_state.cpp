/*
 * Resets the shared hover variables; MicroUmaRedraw becomes true so the next past-race box
 * includes its runner part.
 */
#include "racecard_view/card_hover_state.h"

namespace tavrin {

void ResetCardHoverState() {
  MouseX = MouseY = 0;
  SelUma = 0;
  HoverCol = kHoverNone;
  MicroUmaRedraw = true;
  MicroRaceShown = false;
  GosouMarked = false;
  GosouMode = 1;
  PaintTargetImg = nullptr;
}

}  // namespace tavrin
