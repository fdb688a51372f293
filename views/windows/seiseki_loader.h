// Fills the race-result window and the shown-race state (views/seiseki_state.h)
// from the racing-data store.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// Loads race raceKey (16 characters) into the window: header, laps and
// payouts, the result grid with name1 and name2 (or, with highlightMode 1,
// SeisekiHighlightFlags) highlighted, the saved prediction's marks, and the
// active lower pane refreshed.
void LoadSeiseki(const std::string& raceKey, const std::string& name1, const std::string& name2,
                 std::uint8_t highlightMode);

}  // namespace tavrin
