#include "app/links.h"

#include "app/companion_windows.h"
#include "app/main_window.h"
#include "app/sub_windows.h"
#include "core/settings.h"
#include "core/title_form.h"
#include "home/leading_pages.h"
#include "racecard/race_card_services.h"
#include "store/data_update.h"

namespace tavrin {

void LinkSubsystems() {
  LinkMainWindow();
  LinkSubWindows();
  LinkCompanionWindows();
  TitleStartupLoads = [] {
    FillRirekiBox();
    LoadNeraiumaPeriods(0);
    // With a completed set-up, the service is asked for new stored data.
    NewJVDataFound = JVSetupLevel >= 1 && JVSetupLevel <= 9 && HasNewJVData("YSCHTOKUBLDNHOSNDIFNRACE");
  };
}

}  // namespace tavrin
