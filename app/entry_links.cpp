#include "app/entry_links.h"

#include "betting/entry.h"
#include "core/main_form.h"
#include "explorers/entry.h"
#include "home/entry.h"
#include "home/leading_pages.h"
#include "home/uma_tab.h"
#include "racecard/race_day_changes.h"
#include "racecard/race_day_tick.h"
#include "racecard/windows/entry.h"
#include "racecard_view/entry.h"
#include "racecard_view/jikkyou_form.h"
#include "store/windows/data_update.h"
#include "store/windows/entry.h"
#include "store/windows/import_stamps_form.h"
#include "store/windows/jv_download_form.h"
#include "store/windows/realtime_fetch.h"
#include "views/entry.h"

namespace tavrin {
namespace {

void LinkStoreWindows() {
  StoreWindowsEntry = {};
  StoreWindowsEntry.DownloadShown = [] { return JVDownloadShown; };
  StoreWindowsEntry.ShowDownloadWindow = [] { return JVDownloadForm ? ShowJVDownload() : ui::mrCancel; };
  StoreWindowsEntry.FetchRaceOdds = FetchRaceOdds;
  StoreWindowsEntry.FetchRaceResult = FetchRaceResult;
  StoreWindowsEntry.FetchTimeSeriesOdds = FetchTimeSeriesOdds;
  StoreWindowsEntry.UpdateJVData = UpdateJVData;
  StoreWindowsEntry.HasNewJVData = HasNewJVData;
  StoreWindowsEntry.ShowImportStampsWindow = ShowImportStampsWindow;
}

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
  HomeEntry.RankAgeItems = [] {
    if (!MainForm || !MainForm->UmaTab) return std::vector<std::string>{};
    return MainForm->UmaTab->USeirekiBoxR.Items.Items();
  };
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
