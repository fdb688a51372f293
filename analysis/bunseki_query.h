// The query of one analysis run, derived once from the condition record:
// each combo's item index turned into the values the race and runner tests
// compare (codes, sets of texts, bounds), and the date window. A bound of 0
// is open unless said otherwise.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/bunseki_jouken.h"

namespace tavrin {

// The day limits of the date window's span.
inline constexpr std::int32_t kBUntilMeetingChanges = 9000;
inline constexpr std::int32_t kBUntilStartDate = 9001;
// A carried-weight or body-weight change bound that is open.
inline constexpr std::int32_t kBOpenChange = 9999;
// A rotation bound side that is not compared.
inline constexpr std::int32_t kBRotationSkip = 99;

// A running-style condition of the race or of the previous run: a set of
// styles ("逃先"), or a limit on the position at the 3rd or 4th corner.
struct BKyakuCondition {
  std::string styles;  // empty: no style condition
  std::int32_t corner3 = 0;
  std::int32_t corner4 = 0;

  bool operator==(const BKyakuCondition&) const = default;
};

// The race's sex and age condition and its class, for the race or the
// previous race.
struct BRaceClassCondition {
  std::int32_t ageClass = 0;  // 2, 3, 4 (older); 0 none
  std::int32_t sex = 0;       // 2 fillies and mares only, 3 mixed; 0 none
  std::int32_t classCode = 0;  // see the class test; 0 none

  bool operator==(const BRaceClassCondition&) const = default;
};

struct BunsekiQuery {
  std::int32_t panel = 1;

  // The race.
  std::string jyoCD = "00";  // "00": every racecourse
  std::string jyoName;       // empty for every racecourse
  std::string courseSet = "芝ダ";
  std::int32_t kyoriFrom = 0, kyoriTo = 0;
  std::string turn;  // "内", "外"; empty: no condition
  std::string goingSet = "良稍重不";
  BRaceClassCondition raceClass;
  std::string paceSet = "ＳＭＨ";
  std::int32_t fieldFrom = 0, fieldTo = 0;
  std::int32_t monthFrom = 0, monthTo = 0;  // winter 12..14
  std::string raceName;  // empty: no condition
  std::int32_t confidence = 6;  // 0 not "見", 1 "Ａ" or "Ｂ", 2 "Ａ", 3 "Ｂ", 4 "穴", 5 "見", 6 none

  // The runner.
  std::int32_t sex = 3;  // 0 colt or horse, 1 filly or mare, 2 gelding, 3 none
  std::int32_t ageFrom = 2, ageTo = 98;
  std::int32_t kinryouChangeFrom = kBOpenChange, kinryouChangeTo = kBOpenChange;  // tenths of a kilogram
  std::int32_t taijuuChangeFrom = kBOpenChange, taijuuChangeTo = kBOpenChange;    // kilograms
  std::string nalMark = "全", ninMark = "全";  // "全": no condition
  std::int32_t umabanFrom = 0, umabanTo = 0;
  std::int32_t ninkiFrom = 0, ninkiTo = 0;
  std::int32_t oddsFrom = 0, oddsTo = 0;  // tenths
  std::int32_t rotationFromMonths = kBRotationSkip, rotationFromWeeks = kBRotationSkip;
  std::int32_t rotationToMonths = kBRotationSkip, rotationToWeeks = kBRotationSkip;
  BKyakuCondition kyaku;
  // Custom bounds in tenths (kilograms, odds): those of the panel whose
  // combo stands on its custom item, else 0 (open). A bound below 1 is open.
  std::int32_t kinryouLow = 0, kinryouHigh = 0;
  std::int32_t taijuuLow = 0, taijuuHigh = 0;
  std::int32_t oddsLow = 0, oddsHigh = 0;
  // The pickers: codes (empty: no condition) and how they are tested.
  std::string kishuCode, chouCode, kettouCode, zKishuCode;
  std::int32_t kishuKubun = 0;  // 0 rides, 1 changes to, 2 changes from the picked jockey
  std::int32_t kettou = 0;      // where the picked breeding horse stands

  // The previous run.
  std::int32_t zChakuFrom = 0, zChakuTo = 0;
  std::int32_t zAbnormal = 0;  // abnormality code 1, 4, 5 or 7; 0 none
  std::int32_t zNinkiFrom = 0, zNinkiTo = 0;
  BKyakuCondition zKyaku;
  std::string zCourseSet;  // empty: no condition
  std::int32_t zKyoriFrom = 0, zKyoriTo = 0;
  std::string zGoingSet;  // empty: no condition
  BRaceClassCondition zClass;

  // The date window: the last day it covers, the first date after it, and
  // its span: a count of race days with a passing race, or
  // kBUntilMeetingChanges, or kBUntilStartDate with the first day covered.
  std::string lastDay;
  std::string endDate;
  std::int32_t dayLimit = 8;
  std::string startDate;

  std::int32_t sub = 0;       // 0 none, 1 by running style, 2 by horse number
  std::int32_t subLimit = 0;  // finishes counted by the sub-analysis: 1, 2, 3 or 5

  // True when a runner's previous run is to be looked up.
  bool NeedsPreviousRun() const;

  bool operator==(const BunsekiQuery&) const = default;
};

// The query of j on the day today (yyyymmdd). A distance item that is not
// "全ての" and whose first four bytes are not a number makes no bound.
BunsekiQuery DeriveBunsekiQuery(const BunsekiJouken& j, const std::string& today);

}  // namespace tavrin
