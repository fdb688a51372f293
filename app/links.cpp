#include "app/links.h"

#include "app/companion_windows.h"
#include "app/main_window.h"
#include "app/sub_windows.h"
#include "core/program_clock.h"
#include "core/title_form.h"
#include "home/leading_pages.h"
#include "racecard/race_card_services.h"
#include "sys/local_data_service.h"

namespace tavrin {

void LinkSubsystems() {
  LinkMainWindow();
  LinkSubWindows();
  LinkCompanionWindows();
  TitleStartupLoads = [] {
    FillRirekiBox();
    LoadNeraiumaPeriods(0);
  };
  // The data service's stand-in publishes by the program's clock.
  sys::ServiceClock = ClockStamp;
}

}  // namespace tavrin
