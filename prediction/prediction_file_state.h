// Held prediction of the open race as its prediction file keeps it: the mark
// results that the mark engine fills, and the state of the file itself.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "racecard/race_card_state.h"

namespace tavrin {

// Mark results of the open race.
inline RowArray<std::uint8_t> ShirushiOrder{};  // rows in mark order, entries 1..ShirushiCount
inline std::uint8_t ShirushiCount = 0;
inline std::uint8_t ShirushiMainCount = 0;
inline std::int32_t Shinraido = 70;      // confidence of the prediction
inline std::int32_t WPickFlag = 0;
inline std::int32_t HonmeiLevel = 0;     // 0, or 2..5
inline std::int32_t TwoPickFlag = 0;     // 0 or 1
inline std::array<std::int32_t, 7> TokushutsuArr{-1, -1, -1, -1, -1, -1, -1};  // entries 1..6
inline bool YosouZumi = false;           // the open race is predicted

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

inline void ResetPredictionFileState() {
  ShirushiOrder = {};
  ShirushiCount = ShirushiMainCount = 0;
  Shinraido = 70;
  WPickFlag = HonmeiLevel = TwoPickFlag = 0;
  TokushutsuArr.fill(-1);
  YosouZumi = false;
  YosouSaveOK = false;
  YosouStamp = std::string(17, '0');
  RaceBabaKijun = "不良";
  UserJishindo = 0;
  UserShirushiExists = false;
  TokuFileToDelete.clear();
  ReportedYosouFiles.clear();
}

}  // namespace tavrin
