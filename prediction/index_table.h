// The speed figures of every runner's past runs and the index table of the
// open race: the ten indices with their ranks and orders.
#pragma once

#include <cstdint>

#include "store/store_faults.h"

namespace tavrin {

// Fills the speed and early-speed figures of every runner and past run,
// then AggregateIndices. A run without a standard time, a last 3 furlongs
// or a corrected time has no speed figure (0); without an early pace no
// leading figure. The damaged store files the standard times met are noted
// in faults. REQUIRES: the busy window exists (the standard-time lookups
// pump messages and may build table files).
void ComputeRaceSpeedFigures(StoreFaults& faults);
// Every value, rank and order of the index table (index_table_state.h, and
// SouSueShisuArr, SouSueJuniArr, SenkouJuniArr) from the per-race figures
// and grades, the past-run table, DogaishiFlags and IjouArr; rows past
// RunnerCount are zeroed. Reads no file.
void AggregateIndices();
// Steps of AggregateIndices.
void AverageSouSueashi();
void AverageSueashi();
// Swaps entries pos and pos + 1 of JunbanWork.
void SwapOrderEntries(std::int32_t pos);

}  // namespace tavrin
