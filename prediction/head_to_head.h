// Head-to-head results of the open race's runners, made from the point tables
// of the index computation (prediction/index_state.h): which runner beats
// which, each runner's number of wins against the field, and its
// head-to-head score (500 = no evidence). N is RunnerCount; all N rows take
// part, scratched ones included. A runner is never compared with itself.
#pragma once

#include <cstdint>

namespace tavrin {

// TaisenWinTbl / TaisenLossTbl over all past races, from OppWinPts and
// OppLossPts: 2 points to the better of two card runners that met (1 each
// for an equal result), and 1 point over every runner that lost to a horse
// runner i clearly beat (or that beat a horse that clearly beat runner i).
void BuildTaisenTables();

// The same tables for past race j (1..5): the direct results of that race
// (CardWinPts, CardLossPts) and the horses runner i clearly beat or lost to
// in that race (OppRaceWinPts, OppRaceLossPts), followed through what every
// runner did against them over all races.
void BuildRaceTaisenTables(std::int32_t race);

// TaisenRankArr: the rank of each runner by its number of wins (runners k
// with TaisenWinTbl[i][k] > TaisenLossTbl[i][k]) in the current tables.
void RankMatchWins();

// SouSueShisuArr: the head-to-head score of each runner from the current
// tables and TaisenRankArr: 500 plus its best win minus its worst loss,
// weighted by the opponent's rank; raised by 1 when above 500, or at 500
// with a win, so that 500 means no evidence.
void ComputeMatchScores();

// SouSueJuniArr: the rank of each runner by SouSueShisuArr.
void RankMatchScores();

}  // namespace tavrin
