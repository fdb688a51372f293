// The command palette's dispatcher, and the four commands that the menus and
// the race-card tab's buttons share with it: the home page, the scratches
// view (or the expected-runner choice), the old-format export and the
// newspaper page.
#pragma once


namespace tavrin {

// Hides the help window, shows the palette and carries out the chosen
// letter: "Q" closes the main window; the others switch the main window to
// a tab or a race-card sub-tab (refreshing it) or run a command. The help
// window comes back afterwards, also when a command throws.
// REQUIRES: the main window exists.
void ShowCommandMenu();

// Opens the home page shipped with the program with the desktop's handler.
void OpenHomepage();

// Without an open card, a three-line hint. On a special-registration card
// the expected-runner window, and the card rebuilt when the user confirmed
// a new choice; on any other card the race's changes fetched (only while it
// has no result) and the scratches view.
void ShowToriOrToku();

// After a completed set-up the old-format export window; before it (or
// past an interrupted one) a four-line hint. Nothing while UIReady is clear.
void OpenOldJravan();

// The newspaper page of the open race (RaceCardViewEntry.ShowShinbunPage):
// without a card the race-day picker first (nothing when no card was
// loaded); with the indices missing the user may have them computed first.
// UIReady and the cursor are put back on every way out.
void OpenShinbun();

}  // namespace tavrin
