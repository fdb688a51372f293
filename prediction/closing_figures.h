// Closing figures and grades of the runners' past races, and the scoring
// step of the index computation that makes them from the point tables
// (prediction/index_state.h, prediction/head_to_head.h).
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// For every runner i: GosouSueShisu[i][race] from the head-to-head tables
// of that past race (built by BuildRaceTaisenTables) and SouSueJuniArr: 500
// plus the best win minus the worst loss, weighted by the opponent's rank
// (500 = no evidence; raised by 1 above 500, or at 500 with a win), and
// GosouRank[i][race] = GradeOfRun(i, race). A race outside 1..5 does nothing.
void ComputeRaceClosingFigures(std::int32_t race);

// The grade of past race j of card row i: "Ａ", "Ｂ" or "Ｃ". Only a win
// grades above "Ｃ"; a win at a local course or over jumps is "Ｂ"; an "Ａ"
// needs the manner of the win (from far back, from the front in a fast pace,
// by a margin with the fastest finish) and a race comparable to the open
// one (distance window, surface, going, class, more than 8 starters).
std::string GradeOfRun(std::int32_t row, std::int32_t race);

// The head-to-head scoring in the order of the index computation: the
// tables over all races, RankMatchWins, ComputeMatchScores, RankMatchScores,
// then for past races 1..5 their tables and ComputeRaceClosingFigures.
void ComputeClosingFigures();

}  // namespace tavrin
