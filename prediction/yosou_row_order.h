// The row order of the race card's prediction page: which runner each row
// shows for the chosen sort column. The page's header colours follow the
// sort column when the page is painted.
#pragma once

#include <cstdint>

#include "racecard/race_card_state.h"

namespace tavrin {

// Sort columns of the prediction page.
inline constexpr std::int32_t kSortCardOrder = 0;  // 枠
inline constexpr std::int32_t kSortKyaku = 1;      // 脚質
inline constexpr std::int32_t kSortPower = 2;      // 底力指数
inline constexpr std::int32_t kSortShisu = 3;      // 末脚指数
inline constexpr std::int32_t kSortSpeed = 4;      // ｽﾋﾟｰﾄﾞ指数
inline constexpr std::int32_t kSortBestSP = 5;     // （ベスト）
inline constexpr std::int32_t kSortNalve = 6;      // ﾀｳﾞﾘﾝ
inline constexpr std::int32_t kSortUser = 7;       // ﾕｰｻﾞｰ
inline constexpr std::int32_t kSortTOdds = 8;      // 単勝ｵｯｽﾞ
inline constexpr std::int32_t kSortNinki = 9;      // 人気 (着順 after the race)

// Sort column of the prediction page; 0 (card order) when a day is loaded.
inline std::int32_t YosouSorted = kSortCardOrder;
// The card row shown in each row of the prediction page (rows 1..RunnerCount).
inline RowArray<std::int32_t> YosouRowOrder{};

// Puts each row's own runner in it (card order).
void ResetYosouRowOrder();
// Rebuilds YosouRowOrder for YosouSorted. The index columns keep card order
// until their indices exist, the program-mark column until the race is
// predicted; runners of equal key keep card order.
void SortYosouRows();

}  // namespace tavrin
