// The shared memory of the index computation of the open race: the list of
// horses met, the point tables collected over the runners' past races, the
// head-to-head tables made from them, and the per-race closing figures and
// grades. Card rows are 1..RunnerCount, past races 1..5 (1 the most recent),
// opponents 1..OppCount; element 0 of every table is unused.
//
// The opponent list numbers the card's runners 1..N in card order and every
// other horse met from N+1 on, in the order first seen. It has no fixed
// limit; a hash index finds a horse. Every opponent has a column in each
// Opp* table: appending a horse gives it a zeroed column in all rows. The
// columns may be longer than the list (they grow in steps); entries past
// OppCount are zero.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "racecard/race_card_state.h"

namespace tavrin {

using PointColumn = std::vector<std::uint16_t>;  // [opponent 1..OppCount], maybe longer

// Horse ids of the opponent list, [1..OppCount]; OppIndex finds the number
// of an id (the first entry when the card holds an id twice).
inline std::vector<std::string> OppList;
inline std::unordered_map<std::string, std::int32_t> OppIndex;
inline std::int32_t OppCount = 0;

// Points runner i gained against horse k, and horse k against runner i,
// over all counted past races: [i][k].
inline RowArray<PointColumn> OppWinPts;
inline RowArray<PointColumn> OppLossPts;
// The part of OppWinPts / OppLossPts gained in past race j: [i][j][k].
inline GosouTable<PointColumn> OppRaceWinPts;
inline GosouTable<PointColumn> OppRaceLossPts;
// Direct points of runner i over card runner k met in past race j, and of
// k over i: [i][j][k].
inline GosouTable<RowArray<std::uint16_t>> CardWinPts{};
inline GosouTable<RowArray<std::uint16_t>> CardLossPts{};

// Head-to-head tables of the card's runners, [i][k]: points of runner i over
// runner k and of k over i, over all past races or over one past race.
inline RowArray<RowArray<std::int32_t>> TaisenWinTbl{};
inline RowArray<RowArray<std::int32_t>> TaisenLossTbl{};
// Rank of each runner by its number of head-to-head wins.
inline RowArray<std::uint8_t> TaisenRankArr{};
// The head-to-head score of each runner and its rank while the closing
// figures are computed; the index table replaces both by the 総合末脚 index.
inline RowArray<std::int32_t> SouSueShisuArr{};
inline RowArray<std::uint8_t> SouSueJuniArr{};
// Closing figure of each past race (500 = no evidence) and the grade of the
// run ("Ａ", "Ｂ" or "Ｃ"); kept in the race's prediction file.
inline GosouTable<std::int32_t> GosouSueShisu{};
inline GosouTable<std::string> GosouRank;

// Starts the opponent list with the card's runners (KettouNumArr 1..N,
// N = RunnerCount) and zeroes every point table. Keeps the memory of the
// last run, so a new run allocates little.
void StartOpponentList();

// The number of horseId in the opponent list; 0 when it is not there.
std::int32_t FindOpponent(const std::string& horseId);

// The number of horseId, appending it when it is not in the list yet; its
// column is zero in every Opp* table (all columns grow together, in steps).
std::int32_t AddOpponent(const std::string& horseId);

// Past race `race` of card row `row` is disregarded by the user
// (DogaishiFlags of the row's nominee); a row whose nominee lies outside the
// nominee table disregards nothing.
bool RunDisregarded(std::int32_t row, std::int32_t race);

// The position at corner 1..4 from a past run's corner text (GosouCorner,
// two characters a corner); 0 when the text does not reach that corner.
// REQUIRES: corner >= 1.
std::int32_t CornerPosition(const std::string& corners, std::int32_t corner);

// Empties the opponent list and every table of this header.
void ResetIndexState();

}  // namespace tavrin
