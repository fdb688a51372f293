// The predicted pace of the open race (YosouPace) from the past runs of the
// runners that are likely to lead, with the pace comment lines that the pace
// page shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "racecard/race_card_state.h"

namespace tavrin {

// Pace classes of a past run as PaceCountTbl counts them, slowest first.
enum PaceClassIndex { kPaceChouS, kPaceS, kPaceOsoM, kPaceM, kPaceHayaM, kPaceH, kPaceClassCount };

// Per runner row, the number of its past five runs that it led, by the pace
// class of the run (PaceClassIndex). A runner not styled 逃 counts 超Ｓ as Ｓ.
inline std::array<RowArray<std::uint8_t>, kPaceClassCount> PaceCountTbl{};
// "超Ｓ", "Ｓ", "Ｍ", "Ｈ" or "？".
inline std::string YosouPace;
// The pace comment of the last PredictPace: the likely leaders with the
// paces they led at, the number of front runners and the predicted pace.
inline std::vector<std::string> PaceCommentLines;

// One-letter pace code "C", "S", "M", "H" or "?" of runner row from its
// PaceCountTbl counts, for a race that is long when RaceKyori >= threshold
// (metres), with the preferences of Ｍ over Ｓ and of Ｍ over Ｈ.
// REQUIRES: 1 <= row <= kMaxCardRows.
std::string GetRunnerPaceCode(std::int32_t row, std::int32_t threshold, bool preferMOverS,
                              bool preferMOverH);

// True when the runner was first at corners 1 and 2, 2 and 3, or 3 and 4 of
// a corner text of four 2-character positions (GosouCorner).
bool LedRun(const std::string& corners);

// Fills PaceCountTbl, YosouPace and PaceCommentLines from the rows' styles
// and past runs.
// REQUIRES: DetermineRunningStyles has run for the card.
void PredictPace();

// Puts the values above back to their start values.
void ResetPacePrediction();

}  // namespace tavrin
