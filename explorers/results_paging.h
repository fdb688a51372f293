// Paging through a results explorer's list: ten rows, the newest run of a
// page in the bottom row; the bottom row's run moves over every run, or
// over the runs of one chosen person only (the jockey explorer's trainer,
// the trainer explorer's jockey).
#pragma once

#include <cstdint>
#include <functional>

namespace tavrin {

// The runs a list keeps at most, and the last bottom row of a full page.
inline constexpr std::int32_t kResultsMaxRuns = 3000;
inline constexpr std::int32_t kResultsLastTop = kResultsMaxRuns - 9;

enum class ResultsStep { kUp, kDown, kPageUp, kPageDown, kTop, kEnd };

// One step ("▲" older by one, "▼" newer, "PU"/"PD" by ten, "TP" the oldest
// page, "ED" the newest) on a list of count runs whose bottom row is top;
// false when the step is refused or moves nothing.
bool StepResultsList(ResultsStep step, std::int32_t& top, std::int32_t count);

// The same step over the runs i for which chosen(i) holds (every run when
// chosen is empty): ▲ moves only while a full page of ten chosen runs stays
// above the new bottom row.
bool StepResultsListOf(ResultsStep step, std::int32_t& top, std::int32_t count,
                       const std::function<bool(std::int32_t)>& chosen);

}  // namespace tavrin
