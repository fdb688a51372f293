/*
 * Gathers one panel's picks and bounds from the shared per-panel arrays into a record, and puts
 * that shared state back to its start values.
 */
#include "analysis/bunseki_state.h"

namespace tavrin {

BunsekiPicks PanelPicks(std::int32_t panel) {
  // Used as the index unshifted, and operator[] checks no bounds: 1 reads element 1, while 3 would
  // read past the end.
  const auto p = static_cast<size_t>(panel);
  BunsekiPicks picks;
  picks.KishuCode = BKishuCode[p];
  picks.ChouCode = BChouCode[p];
  picks.KettouCode = BKettouCode[p];
  picks.ZKishuCode = BZKishuCode[p];
  picks.HidukeDate = BHidukeDate[p];
  picks.KinryouLow = BKinryouLow[p];
  picks.KinryouHigh = BKinryouHigh[p];
  picks.TaijuuLow = BTaijuuLow[p];
  picks.TaijuuHigh = BTaijuuHigh[p];
  picks.OddsLow = BOddsLow[p];
  picks.OddsHigh = BOddsHigh[p];
  return picks;
}

void ResetBunsekiState() {
  BKishuCode = BChouCode = BKettouCode = BZKishuCode = BHidukeDate = {};
  BKinryouLow = BKinryouHigh = BTaijuuLow = BTaijuuHigh = BOddsLow = BOddsHigh = {};
  BunsekiYosouIndex = 0;
  BunsekiLastPanel = 1;
  BHidukePanel = 1;
  BSelectSkip = false;
  BPrevIndex = {};
  BRaceLstPrev = {};
  BRaceCount = {};
  BRaceKey = {};
  BRaceUmaFlags = {};
}

}  // namespace tavrin
