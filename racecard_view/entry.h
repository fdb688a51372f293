// The entry routines of the race-card window: what other windows ask of the
// race-card tab and the live race panel.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/links.h"
#include "core/output_sources.h"
#include "ui/form.h"

namespace tavrin {

class StoreFaults;

struct RaceCardViewEntries {
  // Whether the live race panel is open.
  std::function<bool()> LivePanelOpen;
  // The live race panel; nullptr before it is made.
  std::function<ui::TForm*()> LivePanel;
  // "開く": the race-day picker; a day loaded there shows the race-card tab
  // with the main window restored.
  std::function<void()> PickRaceDay;
  // Item `item` (1-based after the hint) of the home tab's recent-card box:
  // that day loaded again and its card shown on the race-card tab.
  std::function<void(int item)> OpenRecentCardItem;
  // The close-up of a drop-down box of the main window: the focus to the
  // main page control.
  std::function<void()> KeibajouBoxCloseUp;
  // Opens (or refreshes) the race card of SelKeibajou and SelRace; mode is
  // a card mode (racecard/card_building.h) or kOpenKeepingLivePanel. What
  // the opening met of damaged store files is told once, after its busy
  // window.
  std::function<void(std::int32_t mode)> OpenRaceCard;
  // The same under a caller's busy window: what the opening met of damaged
  // store files is added to faults, for the caller to tell once its busy
  // window is gone.
  std::function<void(std::int32_t mode, StoreFaults& faults)> OpenRaceCardUntold;
  // Writes the race-card tab's header labels from the open race.
  std::function<void()> ShowCardHeader;
  // Fills the race card's page images with green.
  std::function<void()> ResetCardImages;
  // The card's view of no card: images, header boxes, past-runs switches.
  std::function<void()> ClearCardView;
  // Clears the highlighted row of the past-runs page.
  std::function<void()> ClearRowHighlight;
  // Empties the header's venue box.
  std::function<void()> ClearKeibajouBox;
  // Refills the venue and race boxes with the loaded day's, SelKeibajou and
  // SelRace chosen.
  std::function<void()> ShowDayBoxes;
  // The race of SelKeibajou and SelRace opened as a choice in the venue box
  // opens it (the race box refilled, the venue's going applied).
  std::function<void()> ApplyKeibajouSelection;
  // Single header labels after a race-day change of the open race: course,
  // post time hh：mm, weather (true when the header is there), going box
  // (1..4), countdown.
  std::function<void()> ShowHeaderCourse;
  std::function<void(const std::string& hh, const std::string& mm)> ShowHeaderPostTime;
  std::function<bool()> ShowHeaderWeather;
  std::function<void(std::int32_t going)> ShowHeaderGoing;
  std::function<void(const std::string& text)> ShowHeaderShimekiri;
  // Writes text into the live panel's countdown label.
  std::function<void(const std::string& text)> SetJikkyouShimekiri;
  // Shows the open card's race on the live panel.
  std::function<void()> RefreshJikkyouPanel;
  // Reloads the odds sub-page.
  std::function<void()> LoadOddsTab;
  // The header's pace labels from the pace the prediction chose.
  std::function<void()> ShowPaceLabels;
  // The going chosen in the going box is applied to the open race; what the
  // refilled sub-page met of damaged store files is added to faults, for
  // the caller to tell.
  std::function<void(StoreFaults& faults)> ApplyBabaSelection;
  // The prediction page: its popularity column header reads "着順"; the
  // prediction's information is shown.
  std::function<void()> ShowResultHeader;
  std::function<void()> ShowPredictionInfo;
  // The newspaper page: whether the open race's indices are computed (unset,
  // the question is not asked), computing them and refreshing what shows
  // them, and the page drawn and shown modally.
  std::function<bool()> IndicesComputed;
  std::function<void(std::int32_t interactive)> ComputeIndicesAndRefresh;
  std::function<void()> ShowShinbunPage;
  // The prediction page's dialogs of the hovered row: the user's comment and
  // the user's mark.
  std::function<void()> ShowYComment;
  std::function<void()> ShowYUser;
  // The items of the race-card tab's box of prediction settings
  // ("標準予想", then the user's settings); item k is setting k.
  std::function<std::vector<std::string>()> YosouBoxItems;
  // The open race's prediction as the export writes it (the prediction page
  // and its ticket panel).
  std::function<OutputRaceSource()> RaceOutputSource;
};
inline RaceCardViewEntries RaceCardViewEntry;

}  // namespace tavrin
