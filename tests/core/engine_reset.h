// Core and the engine back to their start values, for tests that link no
// window: each subsystem's own reset, in the order of the folders.
#pragma once

#include "core/subsystem_reset.h"
#include "prediction/subsystem_reset.h"
#include "racecard/subsystem_reset.h"
#include "store/subsystem_reset.h"

inline void ResetEngineState() {
  tavrin::ResetCoreSubsystem();
  tavrin::ResetStoreSubsystem();
  tavrin::ResetRaceCardSubsystem();
  tavrin::ResetPredictionSubsystem();
}
