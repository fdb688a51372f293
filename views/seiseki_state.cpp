/*
 * Puts the program-wide race-result variables back to their empty values, for one runner slot or
 * for the whole race. The full reset uses ClearSeiRunner for its runner tables, so both ways leave
 * the same empty slot.
 */
#include "views/seiseki_state.h"

namespace tavrin {

void ClearSeiRunner(int i) {
  // An index outside 1..28 is ignored, which keeps the writes inside the tables.
  if (i < 1 || i > kSeiMaxUma) return;
  SeiKettouNumArr[i] = "0000000000";
  std::string blanks;
  for (int k = 0; k < 18; ++k) blanks += "　";
  SeiUmaNameArr[i] = blanks;
  SeiSeireiArr[i] = "　？";
  SeiKigouArr[i] = "00";
  SeiChouCodeArr[i] = "00000";
  SeiChouNameArr[i] = "　　　　";
  SeiFutanArr[i].clear();
  SeiKishuCodeArr[i] = "00000";
  SeiKishuNameArr[i] = "　　　　";
  SeiBataijuuArr[i].clear();
  SeiIjouArr[i] = 0;
  SeiNyuusenArr[i] = 0;
  SeiChakujunArr[i] = 0;
  SeiTimeArr[i] = "0.00.0";
  SeiChakusaArr[i] = "   ";
  // PositionsFromTimes takes "000" as no time and leaves such a runner unranked.
  SeiAgariArr[i] = "000";
  SeiCornerArr[i].clear();
  SeiNinkiArr[i].clear();
  SeiOddsArr[i].clear();
  SeiShoukinArr[i] = " ";
  SeiPaceArr[i] = " ";
  SeiSPArr[i] = "  ";
}

void ResetSeisekiState() {
  SeiDataKubun.clear();
  SeiHiduke.clear();
  SeiJyoCD.clear();
  SeiRaceNum.clear();
  SeiKeibajouName.clear();
  SeiYoubi.clear();
  SeiKyori = 0;
  SeiTrackCD.clear();
  SeiShibaDa.clear();
  SeiBaba.clear();
  SeiTousuu = 0;
  SeiShussouTousuu.clear();
  SeiPace.clear();
  SeiCornerTsuuka = {};
  SeiNoUmaban = false;
  SeiRowUma = {};
  SeiSelUma = 0;
  SeiLapSummary.clear();
  for (int i = 1; i <= kSeiMaxUma; ++i) ClearSeiRunner(i);
  SeisekiHighlightFlags = {};
}

}  // namespace tavrin
