// Running styles of the open race's runners: "逃" leader, "先" front-runner,
// "好" stalker, "差" closer, "追" deep closer, from the past five runs of
// the race card (racecard/race_card_state.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "prediction/yosou_settei.h"
#include "racecard/past_run_styles.h"
#include "racecard/race_card_state.h"

namespace tavrin {

// The style tables of the settings follow kRunningStyles.
static_assert(kRunningStyleKinds == kKyakushitsuKinds);

// Front-running experience per row: "逃" or "先" when a past run shows that
// style while the row's own style differs, otherwise "　".
inline RowArray<std::string> SenkouKeikenArr;
// Runners that run (IjouArr 0) styled 逃, 先 and 好.
inline std::uint8_t NigeCount = 0;
inline std::uint8_t SenkouCount = 0;
inline std::uint8_t KouiCount = 0;

// Fills KyakushitsuArr, SenkouKeikenArr and the three style counts for rows
// 1..RunnerCount: a base style (KinsouKyakushitsuArr) of 逃 or 追 stays,
// otherwise the majority over the top-three runs on the race's surface (any
// runs on it when there are none) that are not disregarded; a front-running
// experience makes a leading-index rank of 1 or 2 a 先.
void DetermineRunningStyles();

// Puts the values above back to their start values.
void ResetRunningStyles();

}  // namespace tavrin
