// The state of the open race's prediction file (the mark results it keeps
// are in mark_state.h).
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "prediction/mark_state.h"
#include "racecard/race_card_state.h"

namespace tavrin {

// The prediction file's state.
inline bool YosouSaveOK = false;         // the held prediction may be written
inline std::string YosouStamp(17, '0');  // NowStamp of the held prediction
inline std::string RaceBabaKijun = "不良";  // going from which the off-going marks apply
inline std::int32_t UserJishindo = 0;    // the user's confidence, 0..3
inline bool UserShirushiExists = false;
// The special-registration file whose user data the held prediction took
// over; SaveRacePrediction deletes it once the normal file is written.
inline std::string TokuFileToDelete;
// Damaged prediction files already reported (path and contents), so each
// damage is reported once.
inline std::set<std::string> ReportedYosouFiles;
// The last LoadRacePrediction found the confirmed card's file for a
// special-registration card and loaded nothing; the card's window tells the
// user (prediction/windows/special_card_refusal.h).
inline bool TokuYosouRefused = false;
// Back to the state of a program just started, with nothing noted of the
// open race's file (prediction_file_io.cpp).
void ResetPredictionFileState();

}  // namespace tavrin
