#include "app/entry_links.h"

#include "betting/entry.h"
#include "betting/kaime_form.h"
#include "explorers/entry.h"
#include "explorers/kettou_form.h"
#include "explorers/person_windows.h"
#include "home/entry.h"
#include "home/leading_pages.h"
#include "racecard/race_day_changes.h"
#include "racecard/race_day_tick.h"
#include "racecard/windows/entry.h"
#include "racecard_view/entry.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/race_card_tab.h"
#include "store/windows/entry.h"
#include "views/card_requests.h"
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
  RaceCardViewEntry.PickRaceDay = HirakuBtnClick;
  RaceCardViewEntry.OpenRecentCardItem = RirekiBoxSelect;
}

void LinkBetting() {
  BettingEntry = {};
  BettingEntry.CloseKaime = CloseKaime;
}

void LinkViews() {
  ViewsEntry = {};
  ViewsEntry.ShowRaceResult = ShowRaceResult;
  ViewsEntry.ShowRaceMemo = ShowRaceMemo;
  ViewsEntry.ShowPastRaceResult = ShowPastRaceResult;
  ViewsEntry.ShowRunnerUmaForm = ShowRunnerUmaForm;
}

void LinkExplorers() {
  ExplorersEntry = {};
  ExplorersEntry.ShowKishuForRace = ShowKishuForRace;
  ExplorersEntry.ShowChouForRace = ShowChouForRace;
  ExplorersEntry.KettouOpen = [] { return KettouOpen != 0; };
  ExplorersEntry.CloseKettou = [] {
    if (KettouForm) KettouForm->Close();
  };
}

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
