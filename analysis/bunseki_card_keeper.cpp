/*
 * Copies the global card state and selected setting at construction, then writes them back in
 * Restore. In between, PredictDay may run for several days, and the run's setting stays selected
 * until Restore. Two flags steer Restore: one limits it to a single run, the other skips the card
 * when no day was predicted.
 */
#include "analysis/bunseki_card_keeper.h"

#include <utility>

#include "core/settings.h"
#include "core/wait.h"
#include "prediction/day_race_prediction.h"
#include "prediction/race_prediction.h"
#include "racecard/card_building.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"

namespace tavrin {

BunsekiCardKeeper::BunsekiCardKeeper(std::int32_t setting, std::function<StoreFaults()> reloadDay)
    : setting_(setting),
      reloadDay_(std::move(reloadDay)),
      day_(CardHiduke),
      kind_(CardKind),
      zenjitsu_(CardZenjitsu),
      venue_(SelKeibajou),
      race_(SelRace),
      selectedSetting_(YosouSetteiNo) {}

BunsekiCardKeeper::~BunsekiCardKeeper() {
  try {
    (void)Restore();
  } catch (...) {
    // A card that cannot be rebuilt stays as the store gives it; the run's
    // own failure is what the user is told.
  }
}

void BunsekiCardKeeper::PredictDay(const std::string& date, StoreFaults& faults) {
  // Set before the load, so a prediction that throws midway still gets the card rebuilt.
  loaded_ = true;
  // "20020105" shows as "01/05".
  WaitScope wait(date.substr(4, 2) + "/" + date.substr(6, 2) + "のレースを予想中です");
  YosouSetteiNo = setting_;
  PredictStoredDay(date, faults);
}

StoreFaults BunsekiCardKeeper::Restore() {
  if (restored_) return {};
  // Set first, so the destructor does not repeat a reload that threw.
  restored_ = true;
  YosouSetteiNo = selectedSetting_;
  if (!loaded_) return {};
  CardHiduke = day_;
  CardKind = kind_;
  CardZenjitsu = zenjitsu_;
  SelKeibajou = venue_;
  SelRace = race_;
  IchinichiShown = IchinichiZumi = false;
  if (kind_ == kCardNone || day_.empty()) {
    ResetRaceDayState();
    ClearOpenRace();
    return {};
  }
  WaitPump();
  if (!reloadDay_) return {};
  return reloadDay_();
}

}  // namespace tavrin
