#include "racecard/race_day_state.h"

namespace tavrin {

void ResetRaceDayState() {
  CardKind = 0;
  DayRAText.clear();
  KaisaiCount = 0;
  KaisaiJyoCD = {};
  KaisaiRaceCount = {};
  KaisaiDefRace = {};
  KaisaiBaba = {};
  RAOffsetTbl = {};
  HassouHourTbl = {};
  HassouMinTbl = {};
  MaeHassouHourTbl = {};
  MaeHassouMinTbl = {};
  UMFetchedTbl = {};
  RaceLabelTbl = {};
}

}  // namespace tavrin
