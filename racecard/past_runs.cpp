#include "racecard/past_runs.h"

namespace tavrin {

std::string FinishCountText(std::int32_t, Field, std::optional<Field>) { return " 0. 0. 0. 0"; }

void SubRaceStats(std::int32_t, const PastRaceStats&) {}

void AddRaceStats(std::int32_t, const PastRaceStats&) {}

std::uint8_t LoadGosouRace(std::int32_t, std::int32_t, const std::string&, const std::string&,
                           std::int64_t, bool) {
  return 0;
}

void ClearGosouRow(std::int32_t) {}

void LoadRunnerPastRuns(std::int32_t) {}

}  // namespace tavrin
