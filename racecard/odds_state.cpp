/*
 * Puts the odds globals back to their start values at two depths: the combination odds and vote
 * totals alone, or these plus status, snapshots, time-series odds and selection.
 */
#include "racecard/odds_state.h"

namespace tavrin {

void ClearComboOdds() {
  WakurenArr = {};
  UmarenArr = {};
  WideLowArr = {};
  WideHighArr = {};
  UmatanArr = {};
  SanrenpukuArr = {};
  SanrentanArr = {};
  HyouTan = HyouFuku = HyouWakuren = HyouUmaren = HyouWide = HyouUmatan = HyouSanrenpuku = HyouSanrentan =
      HyouTotal = 0;
}

void ResetOddsState() {
  OddsKakutei = false;
  OddsSource = 0;
  OddsKubun.assign(1, '0');
  OddsTimeCode.clear();
  KakoOddsMode = false;
  KakoOddsTime.clear();
  // These two are per runner, so ClearComboOdds leaves them alone and they are emptied here.
  FukuDispArr = {};
  GouseiWideArr = {};
  ClearComboOdds();
  Tan70Arr = Tan70DispArr = Tan50Arr = Tan50DispArr = {};
  JkTanOddsArr = JkTanOddsDispArr = JkFukuLowArr = JkFukuHighArr = JkFukuDispArr = JkNinkiArr = JkGouseiUmarenArr =
      {};
  JkWakurenArr = {};
  JkUmarenArr = {};
  JkHyouTan = JkHyouFuku = JkHyouWakuren = JkHyouUmaren = 0;
  OddsSelUma = 1;
  RenSelUma = 2;
}

}  // namespace tavrin
