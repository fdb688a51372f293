// The race card's header on the race-card tab and the boxes around it: the
// header labels of the open race, a jockey's rates and affiliation, the page
// images blanked, the card state cleared, and the venue and race boxes of the
// main window and of the live panel.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// Writes the race-card tab's header labels from the open RaceCard and selects
// the venue's going in the going box. Does nothing without the main window.
void ShowCardHeader();

// A jockey's win and top-three rates in tenths of a percent as of RaceHiduke
// over this year's and last year's rides, each -1 with fewer than 30 rides;
// the affiliation text ("美浦", "栗東", "地方", "外国", "不明"). An empty code
// or a jockey without a record gives -1, -1 and an empty affiliation.
void GetKishuStats(const std::string& jockeyCode, std::int32_t& winRate, std::int32_t& topThreeRate,
                   std::string& affiliation);

// Fills each of the race card's five page images with green. The images
// come with the painting of the sub-pages; until then it does nothing.
void ResetCardImages();

// Puts the card state back to no card: images blanked, boxes emptied, the
// header fields of the open race and the past-runs page's switches to their
// start values, CardKind 0.
void ClearRaceCard();

// Refills the venue boxes of the main window and of the live panel with the
// loaded day's racecourse names, in display order.
void FillKeibajouBox();

// Refills the race boxes of the main window and of the live panel with
// RaceBoxItemText of each race of SelKeibajou.
void FillRaceBox();

// The race box's text of race index race (1-based) of venue venue of the
// loaded day: short name (or, with withNumber 1, the race number when it has
// none), age group and class in brackets, runner count in square brackets.
// Empty when the race is not among the kept records.
void RaceBoxItemText(std::int32_t venue, std::int32_t race, std::int32_t withNumber, std::string& text);

}  // namespace tavrin
