#include "prediction/index_table.h"

namespace tavrin {

void ComputeRaceSpeedFigures() {}
void AggregateIndices() {}
void AverageSouSueashi() {}
void AverageSueashi() {}
void SwapOrderEntries(std::int32_t) {}

}  // namespace tavrin
