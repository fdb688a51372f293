// The prediction of the open race and of a whole day, as the main window
// and the race card build use them; who asks for it is the mode of
// prediction/yosou_mode.h.
#pragma once

#include <cstdint>
#include <string>

#include "prediction/yosou_mode.h"
#include "racecard/race_day_state.h"

namespace tavrin {

// withGoing of LoadRacePrediction.
inline constexpr bool kWithFileGoing = false;
inline constexpr bool kWithRaceGoing = true;

// The one-day prediction page is set up / its table is filled.
inline bool IchinichiShown = false;
inline bool IchinichiZumi = false;
// The card kind (CardKind) the held prediction belongs to.
inline std::uint8_t YosouCardKind = kCardNone;
// Which races a one-day run covers.
inline constexpr std::uint8_t kIchinichiNone = 0;
// A day was loaded: only the races with a short name and each venue's last.
inline constexpr std::uint8_t kIchinichiLoadingDay = 4;
// A full one-day run has started: every race.
inline constexpr std::uint8_t kIchinichiFullRun = 5;
inline std::uint8_t IchinichiScope = kIchinichiNone;

// Writes the open race's prediction file atomically, or deletes it when it
// would hold nothing worth keeping; nothing when no card is open or
// YosouSaveOK is clear. False when writing or deleting failed (shown in the
// file-error box); the held prediction stays as it is.
bool SaveRacePrediction();
// Copies the open race's prediction into its row of the one-day table
// when the current one-day run has taken the race up (IchinichiInRun), and
// shows the row (ShowDayTableRow); kYosouModeDayFirst and kYosouModeForFile
// do nothing.
void StoreRaceMarks(std::int32_t mode);

// Resets the held prediction results of the open race.
void ClearPrediction();
// Restores the open race's prediction from its file (prediction_file_io.h);
// withGoing keeps the race's going instead of the file's. A damaged file is
// reported once and taken as none. On a special-registration card (CardKind
// 3) whose confirmed card has a file it loads nothing and sets
// TokuYosouRefused for the window (RefuseSpecialRegistrationCard).
void LoadRacePrediction(std::int32_t mode, bool withGoing);
// Predicts the open race unless it is predicted already (YosouZumi), stamps
// and saves the prediction and sorts the prediction page; without indices
// (ShisuZumi clear) only the styles and the pace scenario are set and no
// runner is marked. Always sets UserShirushiExists.
void PredictAndSave(std::int32_t mode);
// ShirushiArr from the mark order: ◎ ○ ▲ on the first three places, △ on
// the next two, × up to ShirushiMainCount, then 注 on the remaining places
// up to ShirushiCount (注 wins where ShirushiMainCount is below 5).
void GiveMarkSymbols();
// Gives the open race its marks (ShirushiArr) and confidence (Shinraido,
// TokushutsuArr, HonmeiLevel, TwoPickFlag) from the indices, and sets
// YosouZumi. Rows without usable indices show "？"; when they are half the
// field nothing is marked. 50 when the pace scenario changed the first pick.
// kYosouModeForFile shows nothing.
void PredictRace(std::int32_t mode);

}  // namespace tavrin
