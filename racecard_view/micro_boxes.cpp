#include "racecard_view/micro_boxes.h"

namespace tavrin {

void ClearMicroPanels() {}
void ShowMicroRace() {}
void ShowMicroUma() {}
void ShowMicroKettou() {}
void ShowMicroSeiseki() {}

}  // namespace tavrin
