// Paging through the jockey explorer's ride list: the bottom row's ride
// Kishu2Pos moves over every ride, or over the selected trainer's rides only.
#pragma once

namespace tavrin {

enum class Kishu2Step { kUp, kDown, kPageUp, kPageDown, kTop, kEnd };

// One step ("▲" older by one, "▼" newer, "PU"/"PD" by ten, "TP" the oldest
// page, "ED" the newest); false when the step is refused or moves nothing.
bool StepKishu2(Kishu2Step step);

// Kishu2Pos one ride of the selected trainer older (newer); unchanged when
// there is none, or (older) fewer than nine more lie above it.
void Kishu2NextChouRide();
void Kishu2PrevChouRide();

}  // namespace tavrin
