/*
 * Runs one tick: due snapshots are requested first, then the countdown text is rebuilt only while
 * the race-card tab, the live panel or the WIN5 window can show it.
 */
#include "racecard/windows/race_day_tick.h"

#include <string>

#include "betting/windows/entry.h"
#include "core/links.h"
#include "core/main_form.h"
#include "racecard/race_day_tick.h"
#include "racecard_view/entry.h"

namespace tavrin {

void RaceDayTick(bool Force) {
  RequestDueSnapshots(Force);
  const bool win5 = CallLink(BettingEntry.Win5Open);
  if ((MainForm && MainForm->MainPage.ActivePage() == &MainForm->ShutsuSht) ||
      CallLink(RaceCardViewEntry.LivePanelOpen) || win5)
    UpdateShimekiriLabel();
  if (win5) CallLink(BettingEntry.UpdateWin5Shimekiri);
}

void UpdateShimekiriLabel() {
  const std::string text = CurrentShimekiriText();
  CallLink(RaceCardViewEntry.ShowHeaderShimekiri, text);
  // The tick also arrives here for the tab or WIN5 alone, so the panel is checked separately.
  if (!CallLink(RaceCardViewEntry.LivePanelOpen)) return;
  CallLink(RaceCardViewEntry.SetJikkyouShimekiri, LivePanelShimekiriText(text));
}

}  // namespace tavrin
