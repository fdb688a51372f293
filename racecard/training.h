// Training data of the race card: the slope workouts of the data service and
// the workouts of the KOL card (or results) file, with each runner's
// training grade, strongest training term and evaluation mark.
#pragma once

#include <string>
#include <vector>

#include "racecard/race_card_state.h"
#include "store/store_faults.h"

namespace tavrin {

inline RowArray<std::string> HanroKonshuuArr;    // slope line of the week up to this race
inline RowArray<std::string> HanroZenkaiArr;     // slope line of the week up to the last race
inline RowArray<std::string> ChoukyouHyoukaArr;  // [2] KOL grade "Ｓ".."Ｄ", "－", "　"
inline RowArray<std::string> ChoukyouTermArr;    // [6] strongest term, "　　　" none
inline RowArray<std::string> BookShirushiArr;    // [2] KOL evaluation mark
inline bool HanroLoaded = false;
inline bool KOLChoukyouFound = false;
inline std::string KOLChoukyouText;  // 1000 characters per runner in card order

// The odds page's loader: the slope lines when the data service is the
// training source and they are not loaded, then always the KOL workouts.
// A damaged training day file is noted in faults.
void LoadChoukyou(StoreFaults& faults);
// The slope lines of every runner; sets HanroLoaded.
void LoadHanroForCard(StoreFaults& faults);
// The KOL workouts, grades, terms and marks of the open card; a damaged
// training file is noted in faults.
void LoadChoukyouKOL(StoreFaults& faults);
// The lines of the training memo for the runner OddsSelUma.
std::vector<std::string> ChoukyouLines();

// Puts every global above back to its start value.
void ResetTrainingState();

}  // namespace tavrin
