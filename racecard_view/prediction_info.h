// The prediction page's summary line and the race card's "compute the
// indices and show them" command.
#pragma once

#include <string>

namespace tavrin {

// The text in 【 】 above the ticket panel: the reference rates (or "指数未計算"),
// the ◎ standout and the grade; empty unless the panel shows the program's
// tickets (KaimeSource 1).
std::string PredictionInfoText();

// Writes PredictionInfoText into YInfoLbl flush right on the ticket panel,
// shows the user's confidence (UserJishindo) and fills the ticket panel
// again (and the ticket window's horse lists while it is open).
void ShowPredictionInfo();
// The ticket panel of the prediction page filled for the open race
// (ShowPredictionInfo).
void RefreshKaimePanel();

// The index button: with interactive and the indices computed already, asks
// before computing them again (a "no" changes and refreshes nothing); then
// ComputeIndicesOrPredict and every view that shows the result refreshed:
// the prediction page's summary or the pace page, the main window, the
// one-day grid's row and the live panel.
void ComputeIndicesAndRefresh(bool interactive);

}  // namespace tavrin
