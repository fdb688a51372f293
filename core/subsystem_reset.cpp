/*
 * Puts core's shared state back to its start values in one call: modules with a reset routine
 * clear their own variables, and the remaining ones are assigned here directly.
 */
#include "core/subsystem_reset.h"

#include "core/command_form.h"
#include "core/data_service.h"
#include "core/dates.h"
#include "core/dt_message_form.h"
#include "core/dummy_form.h"
#include "core/folders.h"
#include "core/help_forms.h"
#include "core/main_form.h"
#include "core/message_forms.h"
#include "core/message_windows.h"
#include "core/program_tables.h"
#include "core/run_state.h"
#include "core/seiseki_position.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/text_routines.h"
#include "core/output_sources.h"
#include "core/title_form.h"
#include "core/wait_form.h"
#include "core/watch_lists.h"
#include "core/web_form.h"
#include "core/window_placement.h"

namespace tavrin {

void ResetCoreSubsystem() {
  ResetRunState();
  ResetWindowPlacement();
  ResetDateGlobals();
  ResetFolderGlobals();
  ResetSettingsGlobals();
  ResetMessageGlobals();
  ResetWaitGlobals();
  // Also destroys the ArcFile archiver and clears LhaDllExists; the first activation of a new
  // title form sets both again.
  ResetTitleGlobals();
  ResetCommandGlobals();
  ResetSharedFiles();
  ResetProgramTables();
  ResetTextRoutineGlobals();
  ResetSeisekiPosition();
  ResetWebGlobals();
  JVLinkObj.reset();
  MainForm = nullptr;
  DummyForm = nullptr;
  PrintForm = nullptr;
  KakuninForm = nullptr;
  SelectForm = nullptr;
  // Together with HelpOpen = 0 below, this makes ShowHelpIfNormal and ShowHelpIfOpen do nothing.
  HelpForm = nullptr;
  PrintMemoForm = nullptr;
  DTMessageForm = nullptr;
  LastKeyCode = 0;
  LastKeyShift = 0;
  HelpOpen = 0;
  // Neither the horse (1) nor the result (2) window.
  ActiveDetailWin = 0;
  NeraiumaIds = {};
  KingakuSonomama = false;
}

}  // namespace tavrin
