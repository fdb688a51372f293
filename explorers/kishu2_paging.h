// Paging through the jockey explorer's ride list: the bottom row's ride
// Kishu2Pos moves over every ride, or over the selected trainer's rides only.
#pragma once

#include <cstdint>

namespace tavrin {

enum class Kishu2Step { kUp, kDown, kPageUp, kPageDown, kTop, kEnd };

// One step ("▲" older by one, "▼" newer, "PU"/"PD" by ten, "TP" the oldest
// page, "ED" the newest); false when the step is refused or moves nothing.
bool StepKishu2(Kishu2Step step);

// The same step on a list of count runs whose bottom row is top.
bool StepResultsList(Kishu2Step step, std::int32_t& top, std::int32_t count);

// Kishu2Pos one ride of the selected trainer older (newer); unchanged when
// there is none, or (older) fewer than nine more lie above it.
void Kishu2NextChouRide();
void Kishu2PrevChouRide();

}  // namespace tavrin
