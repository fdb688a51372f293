// The entry routines of the store's windows: the download window, the set-up
// and the update.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/links.h"

namespace tavrin {

class StoreFaults;

struct StoreWindowsEntries {
  // Shows the download window modally for the request as it stands
  // (store/download_request.h); its modal result. Nothing when the window
  // was not made.
  std::function<int()> ShowDownloadWindow;
  // The realtime fetches of the open race (store/windows/realtime_fetch.h);
  // each returns the download window's modal result, or the failed probe's
  // code.
  std::function<int(std::uint8_t withOdds)> FetchRaceOdds;
  std::function<int(bool withOdds)> FetchRaceResult;
  std::function<int()> FetchTimeSeriesOdds;
  // The weekly update (store/windows/data_update.h): report 1 tells the user
  // when nothing was new; true when anything was imported or fetched.
  std::function<bool(std::uint8_t report)> UpdateJVData;
  // Whether the service has something new for any of specs; a failing probe
  // is told to the user and gives false.
  std::function<bool(const std::string& specs)> HasNewJVData;
  // The stamps window, shown modally; 1 when a stamp was changed.
  std::function<int()> ShowImportStampsWindow;
  // The person and bloodline index backfill (store/windows/index_backfill.h).
  std::function<void(std::uint8_t kind)> BuildRecentPersonIndex;
  std::function<bool(const std::string& firstDay, std::uint8_t kind)> ExtendPersonIndex;
  std::function<bool()> OfferBloodlineSwitchOn;
  std::function<void()> BuildRecentBloodlineIndex;
  std::function<bool(const std::string& firstDay)> ExtendBloodlineIndex;
  // Does an action that reads the store and tells what it met of damaged
  // store files, once more after a mend (store/windows/store_faults_run.h).
  std::function<void(const std::function<StoreFaults()>& action)> DoAndTellStoreFaults;
};
inline StoreWindowsEntries StoreWindowsEntry;

// Hands action to StoreWindowsEntry.DoAndTellStoreFaults; with the entry
// unset (no store windows linked) action is done alone, with no window to
// tell what it met.
template <class Action>
void DoAndTellStoreFaultsLinked(Action&& action) {
  if (StoreWindowsEntry.DoAndTellStoreFaults) {
    StoreWindowsEntry.DoAndTellStoreFaults(action);
  } else {
    (void)action();
  }
}

}  // namespace tavrin
