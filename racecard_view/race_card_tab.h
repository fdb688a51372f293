// The race-card tab as the main window uses it: showing and painting its
// sub-pages, the hover detail box, and stepping through races and venues.
// It comes with the race-card window; until then these do nothing.
#pragma once

#include <cstdint>

namespace tavrin {

// What the mouse is over on the race card: -2 a runner, -1 a horse name,
// 1..5 a past race, 0 nothing; MicroHeaderHover for the race header.
inline int MicroHover = 0;
inline bool MicroHeaderHover = false;

void ShowShutsuSubPage();
void PaintGosouPage();
void PaintYosouPage();
void PaintShisuPage();
void PaintCourseRaceList();
void PaintKakoPage();
void ShowMicroUma();
void ShowMicroKettou();
void ShowMicroSeiseki();
void ShowMicroRace();
void ClearMicroPanels();
void SelectPrevRace();
void SelectNextRace();
void SelectPrevKeibajou();
void SelectNextKeibajou();
// Opens the race card of the selected venue and race; mode as the caller of
// LoadWeekRaces passes it.
void OpenRaceCard(std::int32_t mode);
// Takes the highlight off the runner row under the mouse.
void ClearRowHighlight();

}  // namespace tavrin
