// The mark engine: which runners of the open race get the program's marks
// and in which order. With the built-in standard setting (YosouSetteiNo 0)
// it follows its own procedure; with a user setting it reads the mark rules
// of one scenario slot of YosouSetteiCur. Results go to prediction/mark_state.h.
#pragma once

#include <cstdint>

namespace tavrin {

// Score kinds of ScoreForMark.
inline constexpr std::int32_t kScoreOrder = 0;  // 37 - 末脚 rank - スピード rank
inline constexpr std::int32_t kScoreHonmei = 1;  // the ◎ rules of a slot
inline constexpr std::int32_t kScoreTaikou = 2;  // the ○ rules of a slot

// Mark groups of IsMarkEligible.
enum MarkGroup { kGroupHonmei = 1, kGroupTaikou, kGroupTanana, kGroupRenshita, kGroupBatsu };

// Fills ShirushiOrder, ShirushiCount and ShirushiMainCount. A scratched or
// excluded runner (IjouArr not 0) is never marked. When some but not all
// runners are marked the order is completed with the others in 総合末脚 order.
// REQUIRES: the index table, DetermineRunningStyles, PredictPace and
// ClassifyStylesForScenario have run for the open race.
void AssignMarks();

// Fills MarkScoreArr, MarkScoreJuniArr and MarkScoreJunbanArr for kind
// (kScoreOrder, kScoreHonmei, kScoreTaikou); ◎ and ○ with the rules of slot.
// A ◎/○ mode other than 1 or 2 leaves the scores as they are and only ranks
// them again.
// REQUIRES: slot 1..5 for kScoreHonmei and kScoreTaikou (kScoreOrder reads
// no slot).
void ScoreForMark(std::int32_t kind, std::int32_t slot);

// Whether row passes the style, last-race, second-last-race and rotation
// rules of group (MarkGroup) in slot 1..5; × reads only its style flags.
// False for any other group or slot, or a row outside 1..kMaxCardRows.
bool IsMarkEligible(std::int32_t group, std::int32_t slot, std::int32_t row);

// The finishing position of past run slot (1..5) of card row, 0 when it has
// none; its position at the fourth corner, 0 when the corner text lacks it.
std::int32_t PastFinish(std::int32_t row, std::int32_t slot);
std::int32_t PastFourthCorner(std::int32_t row, std::int32_t slot);

}  // namespace tavrin
