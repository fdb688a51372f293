/*
 * Zeroes the index table through two pointer lists, one per element type; a table added to the
 * header is cleared only once it is listed here. Cleared power and closing indices read 0, not the
 * 500 that stands for no evidence.
 */
#include "prediction/index_table_state.h"

#include <initializer_list>

namespace tavrin {

void ClearIndexTable() {
  // BestZensouArr and BestBataijuuArr are references to RefRaceArr and RefWeightArr, so they are
  // zeroed too.
  for (RowArray<std::int32_t>* values :
       {&SokodikaraArr, &SueShisuArr, &SPShisuArr, &BestSPShisuArr, &SenkouShisuArr, &MaeSueShisuArr,
        &MaeSPShisuArr, &SouSPShisuArr, &SouSenkouShisuArr, &SueBest1Arr, &SueBest2Arr, &SueAll1Arr,
        &SueAll2Arr, &SP2ShisuArr, &BestSenkouShisuArr, &SueAArr, &SPAArr, &JunbanWork, &RefRaceArr,
        &RefWeightArr}) {
    *values = {};
  }
  for (RowArray<std::uint8_t>* rows :
       {&SokodikaraJuniArr, &SueJuniArr, &SPJuniArr, &BestSPJuniArr, &MaeSueJuniArr, &MaeSPJuniArr,
        &SouSPJuniArr, &SouSenkouJuniArr, &SueBest1JuniArr, &SokodikaraJunbanArr, &SueJunbanArr, &SPJunbanArr,
        &BestSPJunbanArr, &SenkouJunbanArr, &MaeSueJunbanArr, &MaeSPJunbanArr, &SouSueJunbanArr,
        &SouSPJunbanArr, &SouSenkouJunbanArr, &SueBest1JunbanArr}) {
    *rows = {};
  }
}

void ResetIndexTableState() {
  GosouSPShisu = {};
  GosouSenkouShisu = {};
  ClearIndexTable();
}

}  // namespace tavrin
