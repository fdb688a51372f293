/*
 * Returns the shared globals of the loaded day to the nothing-loaded state; offsets and texts are
 * cleared together, because offset 0 is valid and yields no record only while its text is empty.
 */
#include "racecard/race_day_state.h"

namespace tavrin {

void ResetRaceDayState() {
  CardHiduke.clear();
  CardKind = kCardNone;
  CardZenjitsu = 0;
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
  DaySEText.clear();
  SEOffsetTbl = {};
  TKSouteiText.clear();
  CardUMText.clear();
  CardUMLen = 0;
  SelKeibajou = 0;
  SelRace = 0;
}

}  // namespace tavrin
