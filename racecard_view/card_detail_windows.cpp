/*
 * Opens the result and horse windows for the card, taking row and column from the shared hover
 * state or the runner number from the caller.
 */
#include "racecard_view/card_detail_windows.h"

#include "core/links.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_hover_state.h"
#include "views/windows/entry.h"

namespace tavrin {

void OpenPastRaceResult() {
  // The horse and record columns are negative HoverCol values, so the lower bound turns them away
  // before they can index the arrays.
  if (SelUma < 1 || SelUma > kMaxCardRows || HoverCol < 1 || HoverCol > kGosouRuns) return;
  if (GosouKeibajou[SelUma][HoverCol].empty()) return;
  CallLink(ViewsEntry.ShowPastRaceResult, GosouRaceKey[SelUma][HoverCol], UmaNameArr[SelUma]);
}

UmaPaneData CardUmaPane(int u) {
  // The card never has the owner's code.
  return {KettouNumArr[u], UmaNameArr[u], ChouCodeArr[u], ChouNameArr[u], "", BanushiArr[u], UmaKigouArr[u]};
}

void OpenCardUmaWindow(int u) {
  if (u < 1 || u > kMaxCardRows) return;
  CallLink(ViewsEntry.ShowRunnerUmaForm, CardUmaPane(u), RaceKyori, RaceShibaDa, RaceHiduke, RaceYoubi);
}

}  // namespace tavrin
