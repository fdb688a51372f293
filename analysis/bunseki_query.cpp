/*
 * Turns the item indexes, texts and picks of one condition record into the codes, sets and bounds
 * that the tests compare. DeriveBunsekiQuery starts from a default BunsekiQuery and passes it
 * through SetRace, SetRunner, SetPreviousRun and SetDateWindow, which fill it in place. The race
 * step must precede the date step, which reads the racecourse code. Small table helpers give an
 * open or neutral value for an index outside their table, and NeedsPreviousRun compares the result
 * with those open values.
 */
#include "analysis/bunseki_query.h"

#include <array>
#include <tuple>
#include <utility>

#include "analysis/bunseki_items.h"
#include "core/dates.h"
#include "core/keibajou_codes.h"
#include "core/text_routines.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// The item of table at index, or fallback outside it.
template <class T, std::size_t N>
T Pick(const std::array<T, N>& table, std::int32_t index, T fallback) {
  return index >= 0 && index < static_cast<std::int32_t>(N) ? table[static_cast<std::size_t>(index)] : fallback;
}

std::string CourseSet(std::int32_t index, const char* other) {
  static const std::array<const char*, 4> kSets = {"芝", "ダ", "芝ダ", "障"};
  return Pick(kSets, index, other);
}

std::string GoingSet(std::int32_t index, const char* other) {
  static const std::array<const char*, 6> kSets = {"良", "稍", "重", "不", "良稍", "重不"};
  return Pick(kSets, index, other);
}

BRaceClassCondition RaceClass(std::int32_t barei, std::int32_t klass) {
  // The combo index holds age and sex together: index 5 gives age 2 and sex 2, index 1 gives sex 3
  // alone, and the neutral 8 lies past both tables and gives 0.
  static const std::array<std::int32_t, 8> kAges = {0, 0, 2, 3, 4, 2, 3, 4};
  static const std::array<std::int32_t, 8> kSexes = {2, 3, 0, 0, 0, 2, 2, 2};
  static const std::array<std::int32_t, 13> kClasses = {701, 702, 703, 5, 10, 16, 997, 998, 1000, 2000, 3000, 999, 4000};
  return {Pick(kAges, barei, 0), Pick(kSexes, barei, 0), Pick(kClasses, klass, 0)};
}

BKyakuCondition Kyaku(std::int32_t index) {
  static const std::array<const char*, 7> kStyles = {"逃", "先", "好", "差", "追", "逃先", "差追"};
  BKyakuCondition c;
  if (index >= 0 && index <= 6) {
    c.styles = kStyles[static_cast<std::size_t>(index)];
  } else if (index >= 7 && index <= 16) {
    // Indexes 7 to 16 become positions 1 to 10 at the 3rd corner, and 17 to 26 the same at the
    // 4th.
    c.corner3 = index - 6;
  } else if (index >= 17 && index <= 26) {
    c.corner4 = index - 16;
  }
  return c;
}

// Index + 1, and 0 (open) for the neutral item and beyond.
std::int32_t Number(std::int32_t index, std::int32_t neutral) {
  return index >= 0 && index < neutral ? index + 1 : 0;
}

// A distance item ("1600m", "全ての") as metres; 0 when it names none.
std::int32_t Kyori(const std::string& item) {
  const std::string head = item.substr(0, 4);
  if (!sys::IsAllDigits(head) || head.size() != 4) return 0;
  return ValInt(head);
}

std::string ItemOf(const char* combo, std::int32_t index) { return BunsekiComboItem(combo, index); }

// Bounds are in tenths: index 2 gives 20 (2.0) and index 12 gives 200 (20.0). The neutral 23 and
// the custom 24 fall through to 0.
std::int32_t OddsFrom(std::int32_t i) {
  if (i == 0) return 10;
  if (i == 1) return 15;
  if (i >= 2 && i <= 10) return i * 10;
  if (i == 11) return 150;
  if (i >= 12 && i <= 20) return (i - 10) * 100;
  if (i == 21) return 1500;
  if (i == 22) return 2000;
  return 0;
}

// From index 1 to 22 the bound is one tenth under OddsFrom of the same index: index 2 gives 19
// against 20.
std::int32_t OddsTo(std::int32_t i) {
  if (i == 0) return 10;
  if (i == 1) return 14;
  if (i >= 2 && i <= 10) return i * 10 - 1;
  if (i == 11) return 149;
  if (i >= 12 && i <= 20) return (i - 10) * 100 - 1;
  if (i == 21) return 1499;
  if (i == 22) return 1999;
  return 0;
}

// (months, weeks) of a rotation item.
std::pair<std::int32_t, std::int32_t> Rotation(std::int32_t i) {
  // Indexes 0 to 7 give weeks with 0 months; 8 to 18 give 2 to 12 months with the weeks skipped.
  // The neutral 22 skips both sides, which NeedsPreviousRun reads as no condition.
  if (i >= 0 && i <= 7) return {0, i};
  if (i >= 8 && i <= 18) return {i - 6, kBRotationSkip};
  if (i == 19) return {24, kBRotationSkip};
  if (i == 20) return {36, kBRotationSkip};
  if (i == 21) return {-1, kBRotationSkip};
  return {kBRotationSkip, kBRotationSkip};
}

// A custom bound counts while its combo shows the custom item; below 1 it
// is open.
std::int32_t Custom(std::int32_t bound, std::int32_t index, std::int32_t customIndex) {
  return index == customIndex && bound >= 1 ? bound : 0;
}

// The last day the window covers: today, the end of last year or the date
// entered (today when none was).
std::string LastDay(const BunsekiJouken& j, const std::string& today) {
  if (j.Year == 1) return std::to_string(ValInt(today.substr(0, 4)) - 1) + "1231";
  // An entry of another length, or one for which DatePlusDays returns an empty string, falls
  // through to today.
  if (j.Year == 2 && j.Picks.HidukeDate.size() == 8 && !DatePlusDays(j.Picks.HidukeDate, 0).empty())
    return j.Picks.HidukeDate;
  return today;
}

void SetDateWindow(const BunsekiJouken& j, const std::string& today, BunsekiQuery& q) {
  q.lastDay = LastDay(j, today);
  q.endDate = DatePlusDays(q.lastDay, 1);
  static const std::array<std::int32_t, 8> kYearsBack = {0, 1, 2, 3, 5, 10, 20, 30};
  if (j.Days == 0) {
    q.dayLimit = 2;
  } else if (j.Days == 2) {
    // Reads q.jyoCD, so SetRace has to run first; with the default "00" still in place a single
    // racecourse would get the limit of 8.
    q.dayLimit = q.jyoCD == "00" ? 8 : kBUntilMeetingChanges;
  } else if (j.Days >= 3 && j.Days <= 10) {
    q.dayLimit = kBUntilStartDate;
    // The years back count from the year of the last day covered.
    const std::int32_t year = ValInt(q.lastDay.substr(0, 4)) - kYearsBack[static_cast<std::size_t>(j.Days - 3)];
    // With lastDay 20231231, Days 3 gives 20230101 and Days 7 goes back 5 years to 20180101.
    q.startDate = std::to_string(year) + "0101";
  } else {
    q.dayLimit = 8;
  }
}

void SetRace(const BunsekiJouken& j, BunsekiQuery& q) {
  static const std::array<const char*, 10> kJyo = {"05", "06", "08", "09", "07", "01", "10", "04", "03", "02"};
  q.jyoCD = Pick(kJyo, j.Keibajou, "00");
  q.jyoName = q.jyoCD == "00" ? std::string() : GetKeibajouName(q.jyoCD);
  q.courseSet = CourseSet(j.Course, "芝ダ障");
  q.kyoriFrom = Kyori(j.KyoriAText);
  q.kyoriTo = Kyori(j.KyoriBText);
  static const std::array<const char*, 2> kTurns = {"内", "外"};
  q.turn = Pick(kTurns, j.Mawari, "");
  q.goingSet = GoingSet(j.Baba, "良稍重不");
  q.raceClass = RaceClass(j.Barei, j.Class);
  static const std::array<const char*, 5> kPaces = {"Ｓ", "Ｍ", "Ｈ", "ＳＭ", "ＭＨ"};
  q.paceSet = Pick(kPaces, j.Pace, "ＳＭＨ");
  q.fieldFrom = j.TousuuA >= 0 && j.TousuuA < 17 ? j.TousuuA + 2 : 0;
  q.fieldTo = j.TousuuB >= 0 && j.TousuuB < 17 ? j.TousuuB + 2 : 0;
  if (j.Kisetsu >= 0 && j.Kisetsu <= 3) {
    // Season 0 covers months 3 to 5 and season 3 covers 12 to 14, so January and February count as
    // 13 and 14 there and monthFrom stays below monthTo.
    q.monthFrom = 3 + 3 * j.Kisetsu;
    q.monthTo = q.monthFrom + 2;
  } else if (j.Kisetsu >= 4 && j.Kisetsu <= 15) {
    q.monthFrom = q.monthTo = j.Kisetsu - 3;
  }
  q.raceName = j.RaceName.substr(0, 255);
  q.confidence = j.Shoubudo >= 0 && j.Shoubudo <= 5 ? j.Shoubudo : 6;
}

void SetRunner(const BunsekiJouken& j, BunsekiQuery& q) {
  q.sex = j.USeibetsu >= 0 && j.USeibetsu <= 2 ? j.USeibetsu : 3;
  if (j.UBarei >= 0 && j.UBarei <= 13) {
    q.ageFrom = q.ageTo = j.UBarei + 2;
  } else if (j.UBarei == 14 || j.UBarei == 15) {
    // Indexes 14 and 15 set a lower bound of 3 or 4 and leave ageTo at its default 98.
    q.ageFrom = j.UBarei - 11;
  }
  // Item 10 is no change, so 0 is a real bound here and the open side needs its own marker,
  // kBOpenChange. Index 0 gives -100 tenths, or -10 kg, for the carried weight and -20 kg for the
  // body weight.
  auto change = [](std::int32_t index, std::int32_t step) {
    return index >= 0 && index <= 20 ? (index - 10) * step : kBOpenChange;
  };
  q.kinryouChangeFrom = change(j.KinryouA, 10);
  q.kinryouChangeTo = change(j.KinryouB, 10);
  q.taijuuChangeFrom = change(j.TaijuuA, 2);
  q.taijuuChangeTo = change(j.TaijuuB, 2);
  q.nalMark = j.NalYosouText.empty() ? "全" : j.NalYosouText;
  q.ninMark = j.NinYosouText.empty() ? "全" : j.NinYosouText;
  q.umabanFrom = Number(j.UmabanA, 18);
  q.umabanTo = Number(j.UmabanB, 18);
  q.ninkiFrom = Number(j.NinkiA, 18);
  q.ninkiTo = Number(j.NinkiB, 18);
  q.oddsFrom = OddsFrom(j.OddsA);
  q.oddsTo = OddsTo(j.OddsB);
  std::tie(q.rotationFromMonths, q.rotationFromWeeks) = Rotation(j.RotationA);
  std::tie(q.rotationToMonths, q.rotationToWeeks) = Rotation(j.RotationB);
  q.kyaku = Kyaku(j.Kyaku);
  // Index 22 is past the 0..20 that change() converts, so a custom bound replaces the change bound
  // of that side.
  q.kinryouLow = Custom(j.Picks.KinryouLow, j.KinryouA, 22);
  q.kinryouHigh = Custom(j.Picks.KinryouHigh, j.KinryouB, 22);
  q.taijuuLow = Custom(j.Picks.TaijuuLow, j.TaijuuA, 22);
  q.taijuuHigh = Custom(j.Picks.TaijuuHigh, j.TaijuuB, 22);
  q.oddsLow = Custom(j.Picks.OddsLow, j.OddsA, 24);
  q.oddsHigh = Custom(j.Picks.OddsHigh, j.OddsB, 24);
  q.kishuCode = j.Picks.KishuCode;
  q.chouCode = j.Picks.ChouCode;
  q.kettouCode = j.Picks.KettouCode;
  q.zKishuCode = j.Picks.ZKishuCode;
  q.kishuKubun = j.KishuKubun;
  q.kettou = j.Kettou;
}

void SetPreviousRun(const BunsekiJouken& j, BunsekiQuery& q) {
  if (j.ZChakuA >= 0 && j.ZChakuA <= 17) {
    q.zChakuFrom = j.ZChakuA + 1;
  } else {
    // Items 18 to 21 test an abnormality code in place of a finishing position; the neutral 22
    // gives 0.
    static const std::array<std::int32_t, 4> kAbnormal = {4, 5, 7, 1};
    q.zAbnormal = Pick(kAbnormal, j.ZChakuA - 18, 0);
  }
  q.zChakuTo = j.ZChakuB >= 0 && j.ZChakuB <= 17 ? j.ZChakuB + 1 : 0;
  q.zNinkiFrom = Number(j.ZNinkiA, 18);
  q.zNinkiTo = Number(j.ZNinkiB, 18);
  q.zKyaku = Kyaku(j.ZKyaku);
  q.zCourseSet = CourseSet(j.ZCourse, "");
  q.zKyoriFrom = Kyori(ItemOf("BZKyoriBoxA", j.ZKyoriA));
  q.zKyoriTo = Kyori(ItemOf("BZKyoriBoxB", j.ZKyoriB));
  q.zGoingSet = GoingSet(j.ZBaba, "");
  q.zClass = RaceClass(j.ZBarei, j.ZClass);
}

}  // namespace

// A condition that needs the previous run has to be listed here with its open value, or the lookup
// is reported as not needed when it stands alone. A picked jockey counts when kishuKubun is 1 or
// 2, a change of jockey.
bool BunsekiQuery::NeedsPreviousRun() const {
  return kinryouChangeFrom != kBOpenChange || kinryouChangeTo != kBOpenChange ||
         rotationFromMonths != kBRotationSkip || rotationFromWeeks != kBRotationSkip ||
         rotationToMonths != kBRotationSkip || rotationToWeeks != kBRotationSkip ||
         (!kishuCode.empty() && (kishuKubun == 1 || kishuKubun == 2)) || zChakuFrom != 0 || zChakuTo != 0 ||
         zAbnormal != 0 || zNinkiFrom != 0 || zNinkiTo != 0 || zKyaku != BKyakuCondition{} || !zCourseSet.empty() ||
         zKyoriFrom != 0 || zKyoriTo != 0 || !zGoingSet.empty() || zClass != BRaceClassCondition{} ||
         !zKishuCode.empty();
}

BunsekiQuery DeriveBunsekiQuery(const BunsekiJouken& j, const std::string& today) {
  BunsekiQuery q;
  q.panel = j.Panel;
  SetRace(j, q);
  SetRunner(j, q);
  SetPreviousRun(j, q);
  SetDateWindow(j, today, q);
  static const std::array<std::int32_t, 4> kSubLimits = {1, 2, 3, 5};
  q.sub = j.Sub >= 0 && j.Sub <= 2 ? j.Sub : 0;
  // SubChaku 3 gives 5, not 4; outside the table the limit is 0.
  q.subLimit = Pick(kSubLimits, j.SubChaku, 0);
  return q;
}

}  // namespace tavrin
