#include "app/links.h"

#include "app/companion_windows.h"
#include "app/entry_links.h"
#include "app/main_window.h"
#include "app/sub_windows.h"
#include "betting/windows/ipat_form.h"
#include "betting/windows/win5_command.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/main_menu.h"
#include "core/program_clock.h"
#include "core/service_settings_form.h"
#include "core/settei_tab.h"
#include "core/settings.h"
#include "core/title_form.h"
#include "exchange/windows/migration_form.h"
#include "explorers/windows/results_form.h"
#include "home/windows/leading_pages.h"
#include "home/windows/rireki_box.h"
#include "racecard/windows/command_dispatch.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/jikkyou_panel.h"
#include "racecard_view/odds_page_fill.h"
#include "store/windows/data_counts_report.h"
#include "store/windows/data_update.h"
#include "store/watch_file.h"
#include "store/windows/setup.h"
#include "sys/local_data_service.h"

namespace tavrin {

void LinkSubsystems() {
  LinkMainWindow();
  LinkSubWindows();
  LinkCompanionWindows();
  LinkEntryRoutines();
  TitleStartupLoads = [] {
    FillRirekiBox();
    // The race card's marks of watched horses, then the lists.
    LoadNeraiumaIds(YosouDir, TodayYear);
    LoadNeraiumaPeriods(0);
    // With a completed set-up, the service is asked for new stored data.
    NewJVDataFound = JVSetupLevel >= 1 && JVSetupLevel <= 9 && HasNewJVData("YSCHTOKUBLDNHOSNDIFNRACE");
  };
  // The settings tab's and the main menu's calls into the subsystems.
  SetteiLinks = {};
  SetteiLinks.RunJVSetup = RunJVSetup;
  SetteiLinks.MigrateFromNalve3 = MigrateFromNalve3;
  SetteiLinks.CloseShubobaWindow = [] {
    if (ShubobaForm) ShubobaForm->Close();
  };
  SetteiLinks.LivePanelOpen = [] { return JikkyouOpen; };
  SetteiLinks.RefreshJikkyouPanel = RefreshJikkyouPanel;
  MainMenuLinks = {};
  MainMenuLinks.ShowJVDataCounts = ShowJVDataCounts;
  MainMenuLinks.OpenOldJravan = OpenOldJravan;
  MainMenuLinks.EditIPatSettings = EditIPatSettings;
  MainMenuLinks.Win5Window = OpenWin5Window;
  // The data service's stand-in publishes by the program's clock and shows
  // its settings in the program's window.
  sys::ServiceClock = ClockStamp;
  sys::ServiceSettingsWindow = ShowServiceSettings;
}

}  // namespace tavrin
