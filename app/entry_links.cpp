#include "app/entry_links.h"

#include "betting/entry.h"
#include "explorers/entry.h"
#include "home/entry.h"
#include "racecard/windows/entry.h"
#include "racecard_view/entry.h"
#include "store/windows/entry.h"
#include "views/entry.h"

namespace tavrin {
namespace {

void LinkStoreWindows() { StoreWindowsEntry = {}; }

void LinkRaceCardWindows() { RaceCardWindowsEntry = {}; }

void LinkRaceCardView() { RaceCardViewEntry = {}; }

void LinkBetting() { BettingEntry = {}; }

void LinkViews() { ViewsEntry = {}; }

void LinkExplorers() { ExplorersEntry = {}; }

void LinkHome() { HomeEntry = {}; }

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
