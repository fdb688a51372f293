// The speed figures of every runner's past runs and the index table of the
// open race: the ten indices with their ranks and orders.
#pragma once

#include <cstdint>

namespace tavrin {

// Fills the speed and early-speed figures of every runner and past run,
// then AggregateIndices.
void ComputeRaceSpeedFigures();
// Every value, rank and order of the index table from the per-race figures
// and grades.
void AggregateIndices();
// Steps of AggregateIndices.
void AverageSouSueashi();
void AverageSueashi();
// Swaps entries pos and pos + 1 of JunbanWork.
void SwapOrderEntries(std::int32_t pos);

}  // namespace tavrin
