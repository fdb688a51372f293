// The balance tab as the main window opens it.
#pragma once

namespace tavrin {

// Loads the year list, selects the remembered year and fills the day grid;
// the breakdown keeps what it showed.
void OpenShuushiPage();

}  // namespace tavrin
