#include "app/entry_links.h"

#include "betting/entry.h"
#include "explorers/entry.h"
#include "home/entry.h"
#include "home/leading_pages.h"
#include "racecard/race_day_changes.h"
#include "racecard/race_day_tick.h"
#include "racecard/windows/entry.h"
#include "racecard_view/entry.h"
#include "racecard_view/jikkyou_form.h"
#include "store/windows/entry.h"
#include "views/entry.h"

namespace tavrin {
namespace {

void LinkStoreWindows() { StoreWindowsEntry = {}; }

void LinkRaceCardWindows() {
  RaceCardWindowsEntry = {};
  RaceCardWindowsEntry.RefreshRaceChanges = RefreshRaceChanges;
  RaceCardWindowsEntry.RaceDayTick = RaceDayTick;
}

void LinkRaceCardView() {
  RaceCardViewEntry = {};
  RaceCardViewEntry.LivePanelOpen = [] { return JikkyouOpen; };
  RaceCardViewEntry.LivePanel = []() -> ui::TForm* { return JikkyouForm; };
}

void LinkBetting() { BettingEntry = {}; }

void LinkViews() { ViewsEntry = {}; }

void LinkExplorers() { ExplorersEntry = {}; }

void LinkHome() {
  HomeEntry = {};
  HomeEntry.LoadNeraiumaPeriods = LoadNeraiumaPeriods;
}

}  // namespace

void LinkEntryRoutines() {
  LinkStoreWindows();
  LinkRaceCardWindows();
  LinkRaceCardView();
  LinkBetting();
  LinkViews();
  LinkExplorers();
  LinkHome();
}

}  // namespace tavrin
