#include "racecard_view/card_mouse.h"

namespace tavrin {

void GosouImgMouseMove(int, int) {}
void GosouImgMouseDown(ui::TMouseButton, int, int) {}
void GosouImgClick() {}
void GosouImgDblClick() {}
void ZensouMidashiPnlMouseDown(ui::TMouseButton) {}
void FormClick() {}
void ShoukinPnlMouseMove() {}

}  // namespace tavrin
