// One past race of a pane's horse read from the store, and the figures
// made from a race record's times.
#pragma once

#include <cstdint>
#include <string>

#include "store/store_faults.h"
#include "views/uma_panes.h"

namespace tavrin {

// Loads race raceKey of the pane's horse into row; shuutoku is the horse's
// class-earning money before the race. False when the race or the runner is
// not usable (missing, deleted, no horse number in a past home race), or
// when a damaged race, runner or payout file of its day touches the race
// (noted in faults).
bool LoadSenrekiRow(int pane, int row, const std::string& raceKey, std::int64_t shuutoku, StoreFaults& faults);

// The result fields of a row as for a race without a result.
void BlankSenrekiResult(SenrekiRow& row);

// The early-pace figure and the own pace of a loaded row from its race
// record; empty when the distance, the laps or the times do not allow them.
std::string SenrekiZenhanOf(const std::string& time, std::int32_t agari, std::int32_t kyori, bool jump);
std::string SenrekiJibunPaceOf(const std::string& ra, const SenrekiRow& row, std::int32_t agari);

}  // namespace tavrin
