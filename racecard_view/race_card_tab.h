// The race-card tab as the main window uses it: opening the race card,
// showing and painting its sub-pages, the hover detail box, and stepping
// through races and venues. Painting the sub-pages and the hover box comes
// with the race-card window; until then those do nothing.
#pragma once

#include <cstdint>

namespace tavrin {

// Opens (or refreshes) the race card of SelKeibajou and SelRace: they become
// CardKeibajou and CardRace, the previous race's prediction is saved, the
// card is built with BuildShutsuba(mode) and CardOpen is set.
// REQUIRES: a race day loaded.
void OpenRaceCard(std::int32_t mode);
// Shows the active sub-page of the race-card tab; without an open card the
// race-day picker comes first, and the home tab when nothing was loaded.
void ShowShutsuSubPage();
// The race-card tab's open command ("開く"): the race-day picker; a loaded
// day shows the race-card tab with the main window restored.
void HirakuBtnClick();
// The home tab's recent-card box picked item (1-based after its hint): that
// day loaded and its card shown on the race-card tab.
void RirekiBoxSelect(int item);
void PaintYosouPage();
void PaintShisuPage();
void PaintCourseRaceList();
void PaintKakoPage();
// The previous / next race of the venue, wrapping round, opened as the card.
// Nothing without an open card or with a single race.
void SelectPrevRace();
void SelectNextRace();
// The previous / next venue of the day, wrapping round, at the race as far
// from the venue's default race as before; nothing without an open card or
// with a single venue.
void SelectPrevKeibajou();
void SelectNextKeibajou();
// After the venue changed: the race box refilled, the race kept within the
// venue's races, the card opened, the venue's going taken.
void ApplyKeibajouSelection();

}  // namespace tavrin
