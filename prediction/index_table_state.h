// The index table of the open race: the speed and leading figures of every
// runner's past runs, the ten indices with the values behind them, the rank
// and order of every row by each index, and the race that stands for each
// runner. Rows are card rows 1..RunnerCount, past races 1..5 (1 the most
// recent); element 0 of every table is unused.
//
// Kept elsewhere: the closing figures and grades (GosouSueShisu, GosouRank)
// and the 総合末脚 index with its rank (SouSueShisuArr, SouSueJuniArr) in
// prediction/index_state.h; the rank by the leading index (SenkouJuniArr)
// in prediction/prediction_state.h.
#pragma once

#include <cstdint>

#include "racecard/race_card_state.h"

namespace tavrin {

// Speed and leading figure of each past run, 10..990; 0 = none.
inline GosouTable<std::int32_t> GosouSPShisu{};
inline GosouTable<std::int32_t> GosouSenkouShisu{};

// The indices; power and closing indices are 500 without evidence, the
// speed and leading indices 0.
inline RowArray<std::int32_t> SokodikaraArr{};      // 底力
inline RowArray<std::int32_t> SueShisuArr{};        // 末脚
inline RowArray<std::int32_t> SPShisuArr{};         // スピード
inline RowArray<std::int32_t> BestSPShisuArr{};     // ベストSP
inline RowArray<std::int32_t> SenkouShisuArr{};     // 先行
inline RowArray<std::int32_t> MaeSueShisuArr{};     // 前走末脚
inline RowArray<std::int32_t> MaeSPShisuArr{};      // 前走SP
inline RowArray<std::int32_t> SouSPShisuArr{};      // 総合SP
inline RowArray<std::int32_t> SouSenkouShisuArr{};  // 総合先行

// Values behind the indices: the best and second closing figure on the
// race's surface in the wide window and over all runs, the second speed
// figure, the best leading figure on the race's surface, and the best
// closing and speed figure of the Ａ-graded runs.
inline RowArray<std::int32_t> SueBest1Arr{};
inline RowArray<std::int32_t> SueBest2Arr{};
inline RowArray<std::int32_t> SueAll1Arr{};
inline RowArray<std::int32_t> SueAll2Arr{};
inline RowArray<std::int32_t> SP2ShisuArr{};
inline RowArray<std::int32_t> BestSenkouShisuArr{};
inline RowArray<std::int32_t> SueAArr{};
inline RowArray<std::int32_t> SPAArr{};

// Rank of each row (1 = best) by an index.
inline RowArray<std::uint8_t> SokodikaraJuniArr{};
inline RowArray<std::uint8_t> SueJuniArr{};
inline RowArray<std::uint8_t> SPJuniArr{};
inline RowArray<std::uint8_t> BestSPJuniArr{};
inline RowArray<std::uint8_t> MaeSueJuniArr{};
inline RowArray<std::uint8_t> MaeSPJuniArr{};
inline RowArray<std::uint8_t> SouSPJuniArr{};
inline RowArray<std::uint8_t> SouSenkouJuniArr{};
inline RowArray<std::uint8_t> SueBest1JuniArr{};

// The rows in rank order by an index: entry p is the row in place p.
inline RowArray<std::uint8_t> SokodikaraJunbanArr{};
inline RowArray<std::uint8_t> SueJunbanArr{};
inline RowArray<std::uint8_t> SPJunbanArr{};
inline RowArray<std::uint8_t> BestSPJunbanArr{};
inline RowArray<std::uint8_t> SenkouJunbanArr{};
inline RowArray<std::uint8_t> MaeSueJunbanArr{};
inline RowArray<std::uint8_t> MaeSPJunbanArr{};
inline RowArray<std::uint8_t> SouSueJunbanArr{};
inline RowArray<std::uint8_t> SouSPJunbanArr{};
inline RowArray<std::uint8_t> SouSenkouJunbanArr{};
inline RowArray<std::uint8_t> SueBest1JunbanArr{};

// The work list of card rows that an order sort rearranges (entries
// 1..18), through SwapOrderEntries.
inline RowArray<std::int32_t> JunbanWork{};

// The past race (1..5) whose figures stand for each runner, 0 none, and
// the body weight in that race, 0 none.
inline RowArray<std::int32_t> RefRaceArr{};
inline RowArray<std::int32_t> RefWeightArr{};
// The same as the print-outs name them: the best run (which of the last
// five, 1 the last race, 0 none) and the body weight in it (0 or less when
// unknown). Set with them by the index computation and by the loading of
// the race's prediction file.
inline RowArray<std::int32_t>& BestZensouArr = RefRaceArr;
inline RowArray<std::int32_t>& BestBataijuuArr = RefWeightArr;

// Zeroes every index, value behind one, rank, order and reference race;
// keeps the per-race figures.
void ClearIndexTable();

// Puts every value of this header back to zero.
void ResetIndexTableState();

}  // namespace tavrin
