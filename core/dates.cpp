/*
 * Keeps the current time in shared variables and calculates with dates written as eight digits,
 * year first. UpdateNowStamp takes one reading from Clock and fills the Today and Now values from
 * it. The date routines parse with ReadDate, work with StepMonthLength and write the result back
 * with WriteDate; a text that cannot be parsed gives "". CalcInterval leaves its answer in
 * KankakuTsuki, ChuuShuu and KankakuNichi, so callers must read these before the next call
 * overwrites them.
 */
#include "core/dates.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <string_view>

namespace tavrin {
namespace {

// Characters pos..pos+n-1 (1-based) of s, as far as s reaches.
std::string_view Copy(std::string_view s, size_t pos, size_t n) {
  // substr throws when its start lies beyond the end. The empty piece returned instead fails in
  // StrictInt, which is how a date that is too short gets refused. Positions start at 1.
  if (pos > s.size()) return {};
  return s.substr(pos - 1, n);
}

// The strict conversion: leading blanks, an optional sign and at least one
// digit, nothing else. Empty for any other text.
std::optional<int> StrictInt(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // Nine digits at most keep the value inside an int, as 999999999 is below 2147483647. A sign or
  // blanks with nothing after them are refused here too.
  if (i == s.size() || s.size() - i > 9) return std::nullopt;
  int value = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    value = value * 10 + (s[i] - '0');
  }
  return negative ? -value : value;
}

struct Ymd {
  int year, month, day;
};

// Checks only that the three pieces are numbers: "20241399" gives month 13 and day 99, and
// characters after the eighth are ignored. Callers that need a real date test the ranges
// themselves.
std::optional<Ymd> ReadDate(const std::string& date) {
  const auto year = StrictInt(Copy(date, 1, 4));
  const auto month = StrictInt(Copy(date, 5, 2));
  const auto day = StrictInt(Copy(date, 7, 2));
  if (!year || !month || !day) return std::nullopt;
  return Ymd{*year, *month, *day};
}

// The number with a leading "0" below 10.
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::string WriteDate(const Ymd& d) {
  // The year is not padded, so the result has eight characters only for years 1000 to 9999.
  return std::to_string(d.year) + TwoDigits(d.month) + TwoDigits(d.day);
}

// Month length for intervals: February always 28 days.
int IntervalMonthLength(int month) {
  switch (month) {
    case 2:
      return 28;
    case 4: case 6: case 9: case 11:
      return 30;
    default:
      return 31;
  }
}

}  // namespace

int StepMonthLength(int month, int year) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      return 31;
    case 2:
      // 2024 and 2000 give 29; 1900 gives 28, being divisible by 100 but not by 400.
      return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default:
      return 30;
  }
}

ClockTime ReadLocalClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the additions.
  return ClockTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                   local.tm_min,         local.tm_sec,     static_cast<int>(now.tv_nsec / 1000000)};
}

void UpdateNowStamp() {
  // One reading for date and time, so a stamp taken at midnight cannot pair
  // the old day with the new day's time.
  const ClockTime now = Clock();
  TodayYear = static_cast<std::uint16_t>(now.year);
  TodayMonth = static_cast<std::uint16_t>(now.month);
  TodayDay = static_cast<std::uint16_t>(now.day);
  TodayCentury = static_cast<std::uint8_t>(now.year / 100);
  TodayYY = static_cast<std::uint8_t>(now.year % 100);
  TodayStr = std::to_string(TodayYear) + TwoDigits(TodayMonth) + TwoDigits(TodayDay);
  NowHour = static_cast<std::uint16_t>(now.hour);
  NowMin = static_cast<std::uint16_t>(now.minute);
  NowSec = static_cast<std::uint16_t>(now.second);
  NowMSec = static_cast<std::uint16_t>(now.millisecond);
  // Two zeros in front and a cut to the last three characters give a fixed width: 7 becomes "007"
  // and 45 becomes "045". With a four-digit year the stamp is 17 characters long, so stamps sort
  // by time as plain text.
  const std::string msec = "00" + std::to_string(NowMSec);
  NowStamp = TodayStr + TwoDigits(NowHour) + TwoDigits(NowMin) + TwoDigits(NowSec) +
             msec.substr(msec.size() - 3);
}

// These codes start at Saturday and have a holiday at 3, so they are not the weekday numbers used
// in WeekdayOfDate.
std::string GetYoubiByCode(const std::string& code) {
  if (code == "1") return "土";
  if (code == "2") return "日";
  if (code == "3") return "祝";
  if (code == "4") return "月";
  if (code == "5") return "火";
  if (code == "6") return "水";
  if (code == "7") return "木";
  if (code == "8") return "金";
  return "　";
}

std::string WeekdayOfDate(const std::string& date) {
  // StrictInt would accept blanks and signs inside a field, such as " 7", so all eight characters
  // are tested as digits first.
  if (date.size() != 8 || !std::all_of(date.begin(), date.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return "";
  const std::optional<Ymd> d = ReadDate(date);
  if (!d || d->year < 1 || d->month < 1 || d->month > 12 || d->day < 1 ||
      d->day > StepMonthLength(d->month, d->year))
    return "";
  // Sakamoto's rule: the Gregorian weekday, 0 Sunday; January and February
  // count with the year before.
  static constexpr int kMonthShift[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const int y = d->month < 3 ? d->year - 1 : d->year;
  // For 20240229, y is 2023: 2023 + 505 - 20 + 5 + 3 + 29 = 2545, which leaves 4 after division by
  // 7, "木".
  const int weekday = (y + y / 4 - y / 100 + y / 400 + kMonthShift[d->month - 1] + d->day) % 7;
  static const char* const kKanji[] = {"日", "月", "火", "水", "木", "金", "土"};
  return kKanji[weekday];
}

std::string DateMinusDays(const std::string& date, int n) {
  std::optional<Ymd> d = ReadDate(date);
  if (!d) return "";
  for (int i = 0; i < n; ++i) {
    if (d->day > 1) {
      --d->day;
      continue;
    }
    if (d->month == 1) {
      d->month = 12;
      --d->year;
    } else {
      --d->month;
    }
    // Month and year must be stepped back before this: one day before "20240301" takes the length
    // of February 2024 and gives "20240229".
    d->day = StepMonthLength(d->month, d->year);
  }
  return WriteDate(*d);
}

std::string DatePlusDays(const std::string& date, int n) {
  std::optional<Ymd> d = ReadDate(date);
  if (!d) return "";
  for (int i = 0; i < n; ++i) {
    // One day after "20231231" makes day 32, so the day returns to 1 and both month and year move
    // on. An n of 0 or less leaves the date unchanged.
    if (++d->day <= StepMonthLength(d->month, d->year)) continue;
    d->day = 1;
    if (d->month == 12) {
      d->month = 1;
      ++d->year;
    } else {
      ++d->month;
    }
  }
  return WriteDate(*d);
}

std::string SameDayYearsBefore(const std::string& date, int years) {
  std::optional<Ymd> d = ReadDate(date);
  if (!d || d->month < 1 || d->month > 12 || d->day < 1 || d->day > StepMonthLength(d->month, d->year)) return "";
  d->year -= years;
  // Only 29 February is affected: one year before "20240229" is "20230228", while four years
  // before keeps the 29.
  d->day = std::min(d->day, StepMonthLength(d->month, d->year));
  return WriteDate(*d);
}

bool CalcInterval(const std::string& earlier, const std::string& later) {
  const std::optional<Ymd> e = ReadDate(earlier);
  const std::optional<Ymd> l = ReadDate(later);
  if (!e || !l) {
    // Clears the shared results so that an earlier call's interval is not taken for this one.
    KankakuTsuki = ChuuShuu = KankakuNichi = 0;
    return false;
  }
  // Whole months; a later date before the earlier month wraps once.
  KankakuTsuki = (l->year - e->year) * 12 + l->month - e->month;
  if (KankakuTsuki < 0) KankakuTsuki += 12;
  ChuuShuu = 0;
  KankakuNichi = 0;
  // Up to two months apart the interval is counted in weeks.
  const int lenMe = IntervalMonthLength(e->month);
  if (KankakuTsuki == 0) {
    // Adding 3 rounds to the nearest week, and the 1 taken off leaves the full weeks in between:
    // 14 days give 17 / 7 - 1 = 1, and 10 days give 0.
    ChuuShuu = (l->day - e->day + 3) / 7 - 1;
  } else if (KankakuTsuki == 1) {
    KankakuTsuki = 0;
    ChuuShuu = (l->day + lenMe - e->day + 3) / 7 - 1;
  } else if (KankakuTsuki == 2) {
    KankakuTsuki = 0;
    const int lenNext = IntervalMonthLength(e->month == 12 ? 1 : e->month + 1);
    ChuuShuu = (l->day + lenMe + lenNext - e->day + 3) / 7 - 1;
  } else if (KankakuTsuki >= 3 && l->day < e->day) {
    // The last month is not complete: 20 January to 10 April counts 2 months, and the step below
    // makes the rest 10 - 20 + 31 = 21 days.
    --KankakuTsuki;
  }
  if (ChuuShuu < 0) ChuuShuu = 0;
  // From two months on, the days beyond the whole months.
  if (KankakuTsuki >= 2) {
    KankakuNichi = l->day - e->day;
    if (KankakuNichi < 0) KankakuNichi += lenMe;
  }
  // From 8 weeks on the interval is counted in months.
  if (ChuuShuu >= 8) {
    // 1 January to 10 March is 68 days by these month lengths, so ChuuShuu is 71 / 7 - 1 = 9; this
    // gives 2 months and 7 days, and ChuuShuu keeps its 9.
    KankakuTsuki = 2;
    KankakuNichi += (ChuuShuu - 8) * 7;
  }
  return true;
}

void ResetDateGlobals() {
  // Also puts the real clock back in case Clock was pointed at another function.
  Clock = ReadLocalClock;
  TodayYear = TodayMonth = TodayDay = 0;
  NowHour = NowMin = NowSec = NowMSec = 0;
  TodayYY = TodayCentury = 0;
  TodayStr.clear();
  NowStamp.clear();
  KankakuTsuki = ChuuShuu = KankakuNichi = 0;
}

}  // namespace tavrin
