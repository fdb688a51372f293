// Core and the engine back to their start values, for tests that link no
// window: each subsystem's own reset, in the order of the folders.
#pragma once

#include "analysis/subsystem_reset.h"
#include "betting/subsystem_reset.h"
#include "core/subsystem_reset.h"
#include "exchange/subsystem_reset.h"
#include "explorers/subsystem_reset.h"
#include "games/subsystem_reset.h"
#include "home/subsystem_reset.h"
#include "prediction/subsystem_reset.h"
#include "racecard/subsystem_reset.h"
#include "store/subsystem_reset.h"
#include "views/subsystem_reset.h"

inline void ResetEngineState() {
  tavrin::ResetCoreSubsystem();
  tavrin::ResetStoreSubsystem();
  tavrin::ResetRaceCardSubsystem();
  tavrin::ResetPredictionSubsystem();
  tavrin::ResetBettingSubsystem();
  tavrin::ResetViewsSubsystem();
  tavrin::ResetExplorersSubsystem();
  tavrin::ResetAnalysisSubsystem();
  tavrin::ResetHomeSubsystem();
  tavrin::ResetGamesSubsystem();
  tavrin::ResetExchangeSubsystem();
}
