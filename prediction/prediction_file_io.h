// Writing and reading the open race's prediction file (see prediction_file.h)
// beside SaveRacePrediction, LoadRacePrediction and ClearPrediction of
// race_prediction.h.
#pragma once

#include <string>

#include "prediction/prediction_file.h"

namespace tavrin {

// Blanks lines 7 to 31 of lines, writes them to path (atomically; a failure
// is shown in the file-error box) and clears the held prediction.
// REQUIRES: at least 31 lines.
void BlankRacePrediction(const std::string& path, YosouLines& lines);

// Blanks the stored marks (lines 11 and 12) of the race's normal file; with
// repredict, a predicted race with indices is predicted again.
void ClearStoredMarks(bool repredict);

// Notes the held prediction as what the open race's file holds now, or
// without a file as what a save would write of it (LoadRacePrediction does
// so), so that a later save tells another writer's change from its own.
void NoteHeldPredictionFile();

}  // namespace tavrin
