/*
 * Runs the palette first, so the card's state is tested only after a choice has been made.
 */
#include "racecard/command_dispatch.h"

#include "core/command_form.h"
#include "racecard/expected_runners_form.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"

namespace tavrin {

void ShowCommandMenu() {
  if (RunCommandPalette() == "T" && CardOpen && CardKind == 3) ChooseExpectedRunners();
}

}  // namespace tavrin
