/*
 * Brings the whole program back to its start state with one call, by linking core to the
 * subsystems and then running each folder's reset in a fixed order. It holds no state of its own.
 */
#include "app/program_state.h"

#include "analysis/subsystem_reset.h"
#include "app/links.h"
#include "betting/subsystem_reset.h"
#include "betting/windows/subsystem_reset.h"
#include "core/subsystem_reset.h"
#include "exchange/subsystem_reset.h"
#include "exchange/windows/subsystem_reset.h"
#include "explorers/subsystem_reset.h"
#include "explorers/windows/subsystem_reset.h"
#include "games/subsystem_reset.h"
#include "games/windows/subsystem_reset.h"
#include "home/subsystem_reset.h"
#include "home/windows/subsystem_reset.h"
#include "prediction/subsystem_reset.h"
#include "prediction/windows/subsystem_reset.h"
#include "racecard/subsystem_reset.h"
#include "racecard/windows/subsystem_reset.h"
#include "racecard_view/subsystem_reset.h"
#include "settings_editor/subsystem_reset.h"
#include "store/subsystem_reset.h"
#include "store/windows/subsystem_reset.h"
#include "views/subsystem_reset.h"
#include "views/windows/subsystem_reset.h"

namespace tavrin {

void ResetProgramState() {
  // Links first, as StartProgram does before it makes a window, so the resets run with core's
  // links set.
  LinkSubsystems();
  // Core goes before the folders built on it. A folder that gains program-wide state needs its
  // reset called in this list, or its values carry over into the next run.
  ResetCoreSubsystem();
  ResetStoreSubsystem();
  ResetRaceCardSubsystem();
  ResetPredictionSubsystem();
  ResetStoreWindows();
  ResetRaceCardWindows();
  ResetPredictionWindows();
  ResetRaceCardViewSubsystem();
  ResetSettingsEditorSubsystem();
  ResetBettingSubsystem();
  ResetViewsSubsystem();
  ResetExplorersSubsystem();
  ResetAnalysisSubsystem();
  ResetHomeSubsystem();
  ResetGamesSubsystem();
  ResetExchangeSubsystem();
  // These window resets follow the resets of their own folders' state above.
  ResetBettingWindows();
  ResetViewsWindows();
  ResetExplorersWindows();
  ResetHomeWindows();
  ResetGamesWindows();
  ResetExchangeWindows();
}

}  // namespace tavrin
