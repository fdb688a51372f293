// One run of a results explorer (a jockey's ride, a sire's runner): the race,
// the runner and its result as the painted lists and the statistics panels
// read them. A run whose JyoName is empty counts as absent.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

struct ResultsRun {
  std::string RaceKey;      // [16]
  std::string Hiduke;       // [8] yyyymmdd
  std::string JyoCD;        // [2]
  std::string JyoName;      // [4] short racecourse name; empty = absent
  std::string RaceNum;      // [2]
  std::string RaceRyaku3;   // [6]
  std::string GradeCD;      // [1]
  std::string ClassLabel;   // [4]
  std::int32_t Kyori = 0;   // metres
  std::string TrackCD;      // [2]
  std::string ShibaDa;      // 芝, ダ or 障
  std::string Baba;         // 良 稍 重 不, else a full-width space
  std::string Tousuu;       // [2] starters
  std::string Pace;         // race pace class, empty when unknown
  std::string CornerText;   // [70] passing order at corner 3 (else 4)
  std::string DataKubun;    // [1]
  std::string Umaban;       // [2]
  std::string ChouCode;     // [5]
  std::string ChouName;     // [8]
  std::string KishuCode;    // [5]
  std::string KishuName;    // [8]
  std::string Bamei;        // [36]
  std::string SexCD;        // [1]
  std::string Futan;        // "53.5", "５５" or empty
  std::string Blinker;      // [1]
  std::string Chakujun;     // "01".."18", 消 除 止 失, or empty (no result)
  std::string Nyusen;       // [2]
  std::string Time;         // [4]
  std::string Agari3F;      // [3] tenths
  std::string Tsuuka;       // [8] corners 1..4, leading zeros blank
  std::string AiteBamei;    // [18]
  std::string Chakusa;      // "0.5", two blanks, or empty
  std::string Ninki;        // [2]
  std::string Kyakushitsu;  // 逃 先 好 差 追 or empty
  std::string MyPace;       // own pace class or empty
  std::int32_t TanHaitou = 0;
  std::int32_t FukuHaitou = 0;
  std::int32_t RenHaitou = 0;
  std::int32_t Zougen = 999;    // size of the body-weight change in kg; 999 none
  std::int32_t Rotation = -1;   // weeks since the previous run 0..7, 900 eight
                                // or more, 901 a first run, -1 not known
};

}  // namespace tavrin
