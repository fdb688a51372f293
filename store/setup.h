// The set-up: the first import of the service's stored data of past years
// (minimal, 10-year or full), its resume after an interruption, and the
// set-up state shown on the settings tab.
#pragma once

namespace tavrin {

// The set-up driver: the resume offer or the choice, the preparation, the
// import and what the user is told.
void RunJVSetup();
// The settings tab's set-up state label from JVSetupLevel.
void ShowSetupState();

}  // namespace tavrin
