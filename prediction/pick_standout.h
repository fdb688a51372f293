// How far the first picks of the open race stand out from the field: the
// comparable speed figures of a pick, the best speed figures of the others,
// the standout values (TokushutsuArr) with the confidence they earn, and the
// level of a front-running first pick (HonmeiLevel).
#pragma once

#include <cstdint>

namespace tavrin {

// The best and second-best speed figure (GosouSPShisu not 0) of row's past
// races on the race's surface within the plain (wide = false) or widened
// distance window, with their count; 0 where there is none.
struct ComparableFigures {
  std::int32_t best = 0;
  std::int32_t second = 0;
  std::int32_t count = 0;
  // The pick's figure: the rounded mean of the two best, or the best alone.
  std::int32_t Value() const;
};
ComparableFigures GetComparableFigures(std::int32_t row, bool wide);

// Ceil((value - other) / 5), at most 99: the standout in half index points.
std::int32_t StandoutPoints(std::int32_t value, std::int32_t other);

// Steps of the race prediction that judge the first pick first (◎, row r)
// and then the second pick (○, row s): TokushutsuArr[1..5] and Shinraido
// (85 or 90 for a clear first pick, 70 when the evidence is thin). Each does
// nothing unless its pick clears every index test.
void JudgeFirstPick(std::int32_t r);
void JudgeSecondPick(std::int32_t r, std::int32_t s);

// HonmeiLevel of a front-running first pick r: 5 down to 2 (strongest); left
// as it is when r is no front-runner or does not lead the field's indices.
void JudgeFrontRunner(std::int32_t r);

}  // namespace tavrin
