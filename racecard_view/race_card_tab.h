// The race-card tab as the main window uses it: opening the race card,
// bringing its sub-pages up to date, stepping through races and venues and
// applying the venue and going chosen in the header (the header's handlers
// are declared with its controls in race_card_header.h). The handlers move
// the focus to the tabs, return at once while UIReady is clear and clear it
// while they work.
#pragma once

#include <cstdint>

#include "store/store_faults.h"

namespace tavrin {

// OpenRaceCard's mode besides the card modes (racecard/card_building.h): the
// card shown with the live panel left open.
inline constexpr std::int32_t kOpenKeepingLivePanel = 9;

// Opens (or refreshes) the race card of SelKeibajou and SelRace under the
// busy window: the previous race's prediction is saved, the live panel
// (unless mode is kOpenKeepingLivePanel) and the ticket window are closed,
// the card is made with MakeShutsuba(mode; kOpenKeepingLivePanel counts as
// kCardForDisplay), the hover state starts afresh,
// CardOpen is set and the active sub-page is repainted. A failed build is
// reported and leaves a card without runners that is never saved. What the
// build and the repainted sub-page met of damaged store files comes back,
// for the caller to tell once its own busy window is gone. UIReady and the
// busy window are restored on every way out.
// REQUIRES: a race day loaded.
StoreFaults OpenRaceCardUntold(std::int32_t mode);
// OpenRaceCardUntold, then what it met told once after the busy window, and
// the card opened once more when that mended it (DoAndTellStoreFaults).
// REQUIRES: a race day loaded; no busy window of the caller's is up.
void OpenRaceCard(std::int32_t mode);
// Shows the active sub-page of the race-card tab; without an open card the
// race-day picker comes first, and the home tab when nothing was loaded.
// What a page's fill met of damaged store files is told once, and the page
// filled once more when that mended it. The caller's UIReady is restored on
// every way out.
void ShowShutsuSubPage();
// The past-five-runs image becomes the painters' target (any marking of
// past races cleared first).
void SelectGosouImage();
// On a special-registration card: true (with the two-line message shown)
// when the race's normal prediction file exists with a first line other
// than "特", i.e. a prediction from the confirmed card exists.
bool ConfirmedPredictionRefused();
// The sub-page tabs: a change shows the new sub-page; changing is refused
// while UIReady is clear.
void ShutsuPageChange();
bool ShutsuPageChanging();

// The previous / next race of the venue, wrapping round, opened as the card.
// Nothing without an open card or with a single race.
void SelectPrevRace();
void SelectNextRace();
// The previous / next venue of the day, wrapping round, at the race as far
// from the venue's main race as before (within the venue's races); nothing
// without an open card or with a single venue.
void SelectPrevKeibajou();
void SelectNextKeibajou();
// After the venue changed: the race box refilled, the race kept within the
// venue's races, the card opened, the venue's going taken.
void ApplyKeibajouSelection();
// The going box's going becomes the open race's (and its venue's); the race
// is predicted again under it, or takes the marks stored for that going.
// What the refilled sub-page met of damaged store files comes back, for the
// caller to tell.
StoreFaults ApplyBabaSelection();
// The restored and shown main window.
void RestoreMainWindow();

// The home tab's recent-card box picked item (1-based after its hint): that
// day loaded and its card shown on the race-card tab.
void RirekiBoxSelect(int item);

}  // namespace tavrin
