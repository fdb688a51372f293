// The analyse button of a condition panel and its list of matched races:
// the run under the busy window (with the setting dialog first when the
// panel asks for the program's marks), its report in the panel's memo and
// its races in the panel's list; a race of the list opens in the result
// window with the runners that met the horse conditions marked. Each
// handler runs on the panel given (BunsekiBtnClick for panel 1 and its twin
// BunsekiBtn2Click for panel 2); none tests UIReady.
#pragma once

#include <cstdint>

#include "analysis/windows/bunseki_panel.h"

namespace tavrin {

// The analyse click.
void BunsekiBtnClick(TBunsekiPanel& p);
// The analyse click with room for limit matched races (the panels' own
// limit is kBMaxMatchedRaces).
void AnalyseBunsekiPanel(TBunsekiPanel& p, std::int32_t limit);

// A click on the row clicked last opens its race; any other click only
// remembers the row. A double click opens the race at once.
void BRaceLstClick(TBunsekiPanel& p);
void BRaceLstDblClick(TBunsekiPanel& p);
// Opens the matched race of the list's selected row; nothing for a row
// that holds no matched race.
void ShowBunsekiRace(TBunsekiPanel& p);

}  // namespace tavrin
