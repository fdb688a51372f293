// Paging through a results explorer's list: the bottom row's run moves over
// every run, or over the runs of one chosen person (the jockey explorer's
// trainer, the trainer explorer's jockey) only.
#pragma once

#include <cstdint>
#include <functional>

namespace tavrin {

enum class Kishu2Step { kUp, kDown, kPageUp, kPageDown, kTop, kEnd };

// One step ("▲" older by one, "▼" newer, "PU"/"PD" by ten, "TP" the oldest
// page, "ED" the newest); false when the step is refused or moves nothing.
bool StepKishu2(Kishu2Step step);

// The same step on a list of count runs whose bottom row is top.
bool StepResultsList(Kishu2Step step, std::int32_t& top, std::int32_t count);

// The same step over the runs i for which chosen(i) holds: ▲ moves only
// while a full page of ten chosen runs stays above the new bottom row.
bool StepResultsListOf(Kishu2Step step, std::int32_t& top, std::int32_t count,
                       const std::function<bool(std::int32_t)>& chosen);

// Kishu2Pos one ride of the selected trainer older (newer); unchanged when
// there is none, or (older) fewer than nine more lie above it.
void Kishu2NextChouRide();
void Kishu2PrevChouRide();

}  // namespace tavrin
