// The pace scenario of the open race, the runners' style groups under it and
// the pace that the race card's indicator is to show.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "prediction/yosou_settei.h"
#include "racecard/race_card_state.h"

namespace tavrin {

// The scenarios in the order of the setting's slots (slot s is element s - 1).
inline constexpr std::array<const char*, kScenarioSlots> kPaceScenarios = {
    "展開不問", "逃げ先行断然", "逃げ先行有利", "差し追込有利", "差し追込断然"};

// One of kPaceScenarios.
inline std::string PaceScenario;
// Per runner row: 2 favoured, 1 neutral, 0 disfavoured under PaceScenario.
inline RowArray<std::uint8_t> StyleGroupArr{};

// The predicted pace chosen for the race card's pace indicator and not shown
// yet; the card's window takes it (racecard_view/pace_labels.h).
inline std::optional<std::string> PaceToShow;

// Predicts the pace (PredictPace), chooses it for the pace indicator
// (PaceToShow) when mode <= kYosouModeCard (yosou_mode.h) and returns
// the scenario: on turf and dirt "逃げ先行断然" for a predicted 超Ｓ or Ｓ,
// "差し追込有利" for Ｈ, otherwise "展開不問"; on turf a "不良" going always
// gives "逃げ先行断然"; any other surface "展開不問".
// REQUIRES: DetermineRunningStyles has run for the card.
std::string ChoosePaceScenario(std::int32_t mode);

// The slot (1..5) of PaceScenario; 1 for any text not in kPaceScenarios.
std::int32_t PaceScenarioSlot();

// Fills StyleGroupArr of rows 1..RunnerCount from KyakushitsuArr and
// PaceScenario.
void ClassifyStylesForScenario();

// Puts the values above back to their start values.
void ResetPaceScenario();

}  // namespace tavrin
