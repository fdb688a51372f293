/*
 * Works out the amount a placed horse earns in one race, as zero-padded text. CalcShuutokuShoukin
 * first drops the races and places that earn nothing, then takes one of three ways: half the
 * prize, a fixed amount by year and condition code, or, at an ungraded exchange race, an amount by
 * what the horse had earned before. AmountFromPrize separates the first two for central races, one
 * graded case apart. Nothing is kept between calls; the stored race comes in as an argument.
 */
#include "store/earned_prize.h"

#include <cstdio>
#include <initializer_list>
#include <optional>

#include "core/race_key.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

// E and L are left out, so a second place there earns nothing. The same test also sends a race to
// half the prize.
bool GradeEarnsSecond(const std::string& grade) {
  return grade.size() == 1 &&
         ((grade[0] >= 'A' && grade[0] <= 'D') || (grade[0] >= 'F' && grade[0] <= 'H'));
}

bool IsOneOf(const std::string& text, std::initializer_list<const char*> values) {
  for (const char* value : values) {
    if (text == value) return true;
  }
  return false;
}

// At least eight characters come back, which HalfPrize needs to cut off the last three.
std::string EightDigits(std::int64_t amount) {
  if (amount < 0) amount = 0;
  char text[24];
  std::snprintf(text, sizeof text, "%08lld", static_cast<long long>(amount));
  return text;
}

// The race types whose 2006 races already follow the rules of 2007.
bool NewRulesIn2006(const std::string& syubetu) {
  return IsOneOf(syubetu, {"11", "13", "18", "21", "23"});
}

// The prize of first (positions 770-777) or second place (778-785) of the
// stored race as it stood before any change, from the race record the
// caller holds; prize when the race is not stored (no whole record).
std::string StoredPrize(const std::string& raceRecord, const std::string& chakujun, const std::string& prize) {
  if (raceRecord.size() < static_cast<std::size_t>(RA::kLength)) return prize;
  // Field positions count from 1, hence the - 1 below. Only places 01 and 02 get this far.
  const Field field = RA::HonsyokinBefore.At(chakujun == "01" ? 1 : 2);
  return raceRecord.substr(field.pos - 1, field.width);
}

// Half the prize, its last three digits set to 0; the dead-heat prize comes
// from the stored race from 2007 on.
std::string HalfPrize(const std::string& raceRecord, const std::string& syubetu,
                      const std::string& chakujun, const std::string& douchaku,
                      const std::string& prize, std::int32_t year) {
  std::string prizeText = prize;
  // 2006 is split by race type: in a dead heat, type 11 takes the stored prize and type 12 keeps
  // the one passed in.
  if (douchaku != "0" && (year >= 2007 || (year == 2006 && NewRulesIn2006(syubetu)))) {
    prizeText = StoredPrize(raceRecord, chakujun, prize);
  }
  // Both steps round down: 12345 is halved to 6172, padded to 00006172 and cut to 00006000.
  const std::int64_t half = ValInt(prizeText) / 2;
  std::string result = EightDigits(half);
  return result.substr(0, result.size() - 3) + "000";
}

// Reached only for code 999 after 20140601 and outside the grades of GradeEarnsSecond, as
// AmountFromPrize takes the others. Dates are fixed-width yyyymmdd, so comparing them as text puts
// them in time order.
std::string OpenRaceAmount(const std::string& date, const std::string& syubetu,
                           const std::string& kigo, const std::string& grade) {
  const bool newRules = date >= "20190601";
  const bool listed = grade == "L";
  if (syubetu == "11") {
    const bool maiden = !kigo.empty() && kigo[0] == 'M';
    if (!newRules) return maiden ? "00070000" : "00080000";
    if (listed) return "00080000";
    return maiden ? "00050000" : "00060000";
  }
  if (syubetu == "12") return newRules && listed ? "00120000" : "00100000";
  if (syubetu == "13" || syubetu == "14") return newRules && listed ? "00140000" : "00120000";
  if (syubetu == "18" || syubetu == "19") return grade == "E" ? "00075000" : "00060000";
  return "00000000";
}

// Later rows overwrite earlier ones, which matters in 2006, where two blocks can both apply: for
// type 11, code 005 gets 00040000 and then 00050000, while 009 keeps its 00060000. A code or year
// that no row names gives zeros.
std::string FixedAmount(std::int32_t y, const std::string& k, const std::string& g,
                        const std::string& t, const std::string& date, const std::string& kigo) {
  std::string result = "00000000";
  const bool lower = IsOneOf(k, {"701", "702", "703"});
  if (y >= 1980 && y <= 1988 && (lower || k == "004" || (k == "009" && g == " "))) {
    result = "00040000";
  }
  if (y == 1989 && (lower || k == "004")) result = "00040000";
  if (y >= 1990 && y <= 1991 && (lower || k == "005" || (k == "009" && g == " "))) {
    result = "00040000";
  }
  if (y >= 1992 && y <= 1994 && (lower || k == "005")) result = "00040000";
  if (y >= 1995 && y <= 2000 && (lower || k == "005" || (k == "009" && g == " "))) {
    result = "00040000";
  }
  if (y >= 2001 && y <= 2006) {
    if (lower || k == "005") result = "00040000";
    if (k == "009" || k == "010") result = "00060000";
    if (k == "015" || k == "016") result = "00090000";
  }
  if (y >= 2007 || (y == 2006 && NewRulesIn2006(t))) {
    if (lower) result = "00040000";
    if (k == "005") result = "00050000";
    if (k == "010") result = "00060000";
    if (k == "016") result = "00090000";
    if (k == "999") result = OpenRaceAmount(date, t, kigo, g);
  }
  return result;
}

// Whether the amount of a central race follows from its prize.
bool AmountFromPrize(std::int32_t y, const std::string& k, const std::string& g,
                     const std::string& date) {
  if (GradeEarnsSecond(g)) return true;
  if (date <= "20140601" && k == "999") return true;
  // Codes are compared as text: 014 to 100 takes in 016, but not 005, 701 or 999.
  if (y >= 1995 && y <= 2000 && k >= "014" && k <= "100") return true;
  if (y >= 1995 && y <= 2000 && k == "009" && g == "E") return true;
  if (y >= 1992 && y <= 1994 && k == "009") return true;
  if (y >= 1990 && y <= 1991 && k == "009" && g == "E") return true;
  if (y == 1989 && k == "009") return true;
  return y >= 1980 && y <= 1988 && k == "009" && g == "E";
}

// The exchange-race amount by the horse's earned prize before the race.
std::string ExchangeAmount(std::int32_t y, std::int64_t m, bool band) {
  // With band set, m is first lowered by a step that depends on its size, and the rest picks the
  // amount: 90000 becomes 40000 and gives 00050000. From 40001 to 49999 it drops below zero and
  // still gives 00050000, since only exactly 0 gives 00040000.
  if (band) {
    if (m <= 40000) {
      m = 0;
    } else if (m < 100000) {
      m -= 50000;
    } else if (m < 160000) {
      m -= 60000;
    } else if (m < 250000) {
      m -= 90000;
    } else {
      m -= y >= 2012 ? 100000 : 115000;
    }
  }
  if (m == 0) return "00040000";
  if (m < 50000) return "00050000";
  if (m < 100000) return "00060000";
  if (m < 160000) return "00090000";
  return y >= 2012 ? "00100000" : "00115000";
}

}  // namespace

std::string CalcShuutokuShoukin(const std::string& raceRecord, const std::string& raceKey,
                                const std::string& syubetu, const std::string& kigo,
                                const std::string& grade, const std::string& jouken,
                                const std::string& chakujun, const std::string& douchaku,
                                const std::string& prize, std::int32_t earnedBefore, bool band,
                                const std::string& hondai) {
  const std::string none = "00000000";
  // The date and racecourse fill the first ten characters, and both are read below.
  if (raceKey.size() < 10) return none;
  const RaceKey key(raceKey);
  const std::string date = key.Hiduke();
  const std::string jyo = key.JyoCD();
  const bool central = jyo >= "01" && jyo <= "10";
  const bool exchange = jyo[0] >= '3' && jyo[0] <= '9' && SjisHolds(hondai, "中央交流");
  if (!central && !exchange) return none;
  const std::optional<std::int32_t> year = StrToInt(date.substr(0, 4));
  if (!year) return none;
  const std::int32_t y = *year;
  if (chakujun != "01" && !(chakujun == "02" && GradeEarnsSecond(grade))) return none;

  if (exchange) {
    // Here an exchange race is treated like a central one; earnedBefore and band count only for
    // the other grades.
    if (GradeEarnsSecond(grade)) return HalfPrize(raceRecord, syubetu, chakujun, douchaku, prize, y);
    return ExchangeAmount(y, earnedBefore, band);
  }
  if (AmountFromPrize(y, jouken, grade, date)) {
    // From 20190601 a type 11 race of grade C or D has set amounts for both places; grades A and B
    // still take half the prize.
    if (date >= "20190601" && syubetu == "11" && (grade == "C" || grade == "D")) {
      return chakujun == "01" ? "00160000" : "00060000";
    }
    return HalfPrize(raceRecord, syubetu, chakujun, douchaku, prize, y);
  }
  return FixedAmount(y, jouken, grade, syubetu, date, kigo);
}

}  // namespace tavrin
