#include "views/windows/card_requests.h"

#include "core/message_windows.h"
#include "core/sub_windows.h"
#include "core/run_state.h"
#include "explorers/windows/entry.h"
#include "store/finders.h"
#include "store/windows/store_faults_run.h"
#include "ui/form.h"
#include "views/windows/seiseki_form.h"
#include "views/seiseki_state.h"
#include "views/windows/seiseki_modes.h"
#include "views/windows/seiseki_open.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"
#include "views/window_histories.h"
#include "views/windows/uma_open.h"
#include "views/windows/uma_pane_loading.h"

namespace tavrin {
namespace {

// A new chain of results; the horse window keeps only its current entry.
void StartSeisekiChain() {
  SeisekiHistPos = 0;
  if (UmaHistPos > 0) ResetUmaHistory();
}

// The result window's lower pane: the memos for memoFocus > 0, otherwise the
// laps and payouts; UIReady is clear while it changes.
void ShowLowerPane(std::uint8_t memoFocus) {
  UIReady = false;
  if (memoFocus > 0) {
    ShowMemoMode();
  } else {
    ShowHaitouMode();
  }
  UIReady = true;
}

// The panes the horse window shows now; empty ones without a history.
UmaHistEntry CurrentUmaEntry() {
  if (UmaHistPos < 1 || UmaHistPos > kHistoryDepth) return UmaHistEntry{};
  return UmaHistory[UmaHistPos];
}

// The horse window on runner as a new chain, the previous first pane
// second; only brought back when it shows runner as of asOf already.
void ShowUmaFormOn(const UmaPaneData& runner, std::int32_t kyori, const std::string& shibaDa, const std::string& asOf,
                   const std::string& youbi, std::uint8_t mode) {
  const UmaHistEntry current = CurrentUmaEntry();
  const bool sameHorse = UmaHistPos > 0 && current.UmaPaneKettou[1] == runner.Kettou;
  // The same horse as of the same day: the window comes back as it was.
  if (sameHorse && current.UmaHistHiduke == asOf) {
    BringBackUmaForm();
    return;
  }
  if (!HorseRegistered(runner)) return;
  UmaHistPos = 0;
  if (SeisekiHistPos > 0) {
    ResetSeisekiHistory();
    // Without a race of reference the result window stays up beside the
    // horse window.
    if (mode == 1 && SeisekiForm) SeisekiForm->Show();
  }
  ShowUmaForm(runner, sameHorse ? UmaHistPane(current, 2) : UmaHistPane(current, 1), kyori, shibaDa, asOf, youbi, mode);
}

}  // namespace

bool HorseRegistered(const UmaPaneData& horse) {
  bool found = false;
  bool damaged = false;
  DoAndTellStoreFaults([&] {
    StoreFaults faults;
    std::string path;
    found = FindUMRecord(horse.Name, horse.Kettou, path, faults) >= 0;
    damaged = faults.Any();
    return faults;
  });
  if (found) return true;
  if (!damaged) ShowMessage({"この競走馬のデータは、登録されていません。"});
  return false;
}


// The horse window as it was: restored, and shown unless the pedigree window
// or the explorer covers it, which is closed instead.
void BringBackUmaForm() {
  if (UmaForm) UmaForm->SetWindowState(ui::wsNormal);
  if (CallLink(ExplorersEntry.KettouOpen)) {
    Uma2Open = 0;
    CallLink(ExplorersEntry.CloseKettou);
  } else if (Uma2Open) {
    CloseUma2();
  } else if (UmaForm) {
    UmaForm->Show();
  }
}

std::string ShowRaceResult(const std::string& raceKey) {
  SeisekiBaba.clear();
  StartSeisekiChain();
  ShowLowerPane(0);
  ShowSeisekiForm(raceKey, "", "", 0, 0);
  return SeisekiBaba;
}

void ShowRaceMemo(const std::string& raceKey, std::uint8_t memoFocus) {
  StartSeisekiChain();
  ShowLowerPane(memoFocus);
  ShowSeisekiForm(raceKey, "", "", 0, memoFocus);
}

void ShowPastRaceResult(const std::string& raceKey, const std::string& umaName) {
  StartSeisekiChain();
  ShowSeisekiForm(raceKey, umaName, "", 0, 0);
}

void ShowFlaggedRaceResult(const std::string& raceKey, const std::array<std::uint8_t, 28>& flags) {
  StartSeisekiChain();
  for (int i = 1; i <= kSeiMaxUma; ++i) SeisekiHighlightFlags[static_cast<std::size_t>(i)] = flags[static_cast<std::size_t>(i - 1)];
  ShowSeisekiForm(raceKey, "", "", 1, 0);
}

void ShowListRaceResult(const std::string& raceKey, const std::string& umaName) {
  if (ActiveDetailWin == 2 && SeisekiHistPos > 0) --SeisekiHistPos;
  ShowSeisekiForm(raceKey, umaName, "", 0, 0);
}

void ShowRunnerUmaForm(const UmaPaneData& runner, std::int32_t kyori, const std::string& shibaDa,
                       const std::string& asOf, const std::string& youbi) {
  ShowUmaFormOn(runner, kyori, shibaDa, asOf, youbi, 0);
}

void ShowLatestUmaForm(const UmaPaneData& horse) { ShowLatestUmaFormAt(horse, 1800, "芝"); }

void ShowLatestUmaFormAt(const UmaPaneData& horse, std::int32_t kyori, const std::string& shibaDa) {
  ShowUmaFormOn(horse, kyori, shibaDa, "00000000", "", 1);
}

void ShowPairUmaForm(const UmaPaneData& left, const UmaPaneData& right, std::int32_t kyori, const std::string& shibaDa,
                     const std::string& asOf, const std::string& youbi) {
  if (!HorseRegistered(left)) return;
  UmaHistPos = 0;
  if (SeisekiHistPos > 0) ResetSeisekiHistory();
  ShowUmaForm(left, right, kyori, shibaDa, asOf, youbi, 0);
}

void ShowPairRaceResult(const std::string& raceKey, const std::string& umaName1, const std::string& umaName2) {
  StartSeisekiChain();
  ShowSeisekiForm(raceKey, umaName1, umaName2, 0, 0);
}

}  // namespace tavrin
