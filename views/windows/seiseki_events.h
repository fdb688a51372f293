// What the user does in the race-result window: runner selection and the
// windows of a runner, watched-horse registration, flash results, the race
// as a race card, stepping through the day's races and venues, keys, and
// closing, which walks back through the history.
#pragma once

#include <cstdint>

#include "ui/types.h"

namespace tavrin {

// Last pointer position over SeiGrid (the grid's client coordinates).
inline std::int32_t SeisekiMouseX = 0, SeisekiMouseY = 0;
// Set when the window is shown; while set, a close request closes at once.
inline bool SeisekiFullClose = false;

void SeiGridEnter();
void SeiGridMouseMove(int x, int y);
void SeiGridClick();
void SeiGridDblClick();
void NeraiUmaBtnClick();
void KoushinBtnClick();
void ShumadoBtnClick();
void ShutsuBtnClick();
void YosouBtnClick();
void SeisekiRaceUpBtnClick();
void SeisekiRaceDownBtnClick();
void SeisekiJouUpBtnClick();
void SeisekiJouDownBtnClick();
void HaitouBtnMouseDown();
void SeisekiFormMouseDown();
void SeisekiFormKeyDown(ui::Word& key, ui::TShiftState shift);
void TojiruBtnClick();
void SeisekiFormCloseQuery(bool& canClose);
void SeisekiFormClose();
void SeisekiFormShow();
void SeisekiFormActivate();

// The window of the grid column under the pointer for the selected runner:
// jockey, trainer, the watched-horse dialog (prediction column) or the horse.
void OpenRunnerDetail();
// The watched-horse dialog for the selected runner.
void AddNeraiumaFromSeiseki();
// Makes the shown race the race to open on the race-card tab and loads its
// day; false (with a message) for a race outside the central racecourses.
bool OpenSeisekiAsShutsuba();
// The shown race opened as the race card on the main window, with a
// prediction when predict.
void OpenSeisekiRaceCard(bool predict);
// The previous (-1) or next (+1) race of the venue, or the same place in the
// previous or next venue's card, as a new chain of results.
void SeisekiRaceStep(int step);
void SeisekiJouStep(int step);

}  // namespace tavrin
