#include "racecard_view/race_card_tab.h"

namespace tavrin {

void ShowShutsuSubPage() {}
void PaintGosouPage() {}
void PaintYosouPage() {}
void PaintShisuPage() {}
void PaintCourseRaceList() {}
void PaintKakoPage() {}
void ShowMicroUma() {}
void ShowMicroKettou() {}
void ShowMicroSeiseki() {}
void ShowMicroRace() {}
void ClearMicroPanels() {}
void SelectPrevRace() {}
void SelectNextRace() {}
void SelectPrevKeibajou() {}
void SelectNextKeibajou() {}
void OpenRaceCard(std::int32_t) {}
void ClearRowHighlight() {}

}  // namespace tavrin
