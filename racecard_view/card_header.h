// The race card's header on the race-card tab and the boxes around it: the
// header labels of the open race, the page images blanked, the view cleared,
// and the venue and race boxes of the main window and of the live panel.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// Writes the race-card tab's header labels from the open RaceCard and selects
// the venue's going in the going box. Does nothing without the main window.
void ShowCardHeader();

// Fills each of the race card's five page images (past five runs,
// prediction, indices, course, past ten years) with green over its whole
// size. Does nothing without the main window.
void ResetCardImages();

// The card's view of no card: images blanked and repainted, the header's
// boxes emptied, the past-runs page's switches at their start values. The
// open race itself is cleared by ClearOpenRace (racecard/race_card_state.h).
void ClearCardView();

// Empties the header's venue box.
void ClearKeibajouBox();

// Refills the venue boxes of the main window and of the live panel with the
// loaded day's racecourse names, in display order.
void FillKeibajouBox();

// Refills the race boxes of the main window and of the live panel with
// RaceBoxItemText of each race of SelKeibajou.
void FillRaceBox();

// The loaded day's boxes: the venue boxes filled with SelKeibajou chosen in
// the header's, then the race boxes with SelRace chosen.
void ShowDayBoxes();

// Single header labels after a race-day change of the open race: the course
// (RaceShibaDa, RaceKyori), the post time hh：mm, the weather (RaceTenkou)
// with its hint (true when the header is there), the going box at going
// (1..4) and the countdown text. Nothing without the main window.
void ShowHeaderCourse();
void ShowHeaderPostTime(const std::string& hh, const std::string& mm);
bool ShowHeaderWeather();
void ShowHeaderGoing(std::int32_t going);
void ShowHeaderShimekiri(const std::string& text);

}  // namespace tavrin
