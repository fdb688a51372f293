#include "racecard/race_card_state.h"

namespace tavrin {

void ResetRaceCardState() {
  CardOpen = false;
  OpenRaceKey.clear();
  MokuyouCard = false;
  RaceHiduke = "00000000";
  RaceYear = "0000";
  RaceHassou = "00000000";
  RaceBaba = "良";
  RunnerCount = 0;
  RaceShibaDa = "芝";
  RaceKyori = 0;
}

}  // namespace tavrin
