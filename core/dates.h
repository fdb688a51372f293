// Dates and intervals. Dates are 8-character date text, yyyymmdd; all date
// arithmetic is done on that text. The clock globals are a snapshot of the
// local clock taken by UpdateNowStamp.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tavrin {

// One reading of a clock: local date and time of day.
struct ClockTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The local clock of the machine.
ClockTime ReadLocalClock();

// Where UpdateNowStamp reads the time: the machine's clock, or one started
// at a chosen moment (core/program_clock.h); tests pin "now" by replacing it.
inline std::function<ClockTime()> Clock = ReadLocalClock;

inline std::uint16_t TodayYear = 0;
inline std::uint16_t TodayMonth = 0;
inline std::uint16_t TodayDay = 0;
inline std::uint16_t NowHour = 0;
inline std::uint16_t NowMin = 0;
inline std::uint16_t NowSec = 0;
inline std::uint16_t NowMSec = 0;
inline std::uint8_t TodayYY = 0;       // year mod 100
inline std::uint8_t TodayCentury = 0;  // year div 100
inline std::string TodayStr;           // yyyymmdd
inline std::string NowStamp;           // yyyymmddhhnnss and 3 digits of milliseconds

// Written by CalcInterval, read by its caller right after the call.
inline std::int32_t KankakuTsuki = 0;  // whole months
inline std::int32_t ChuuShuu = 0;      // weeks between the races; 0 = the next week
inline std::int32_t KankakuNichi = 0;  // days beyond the whole months

// Refreshes every clock global from one reading of Clock.
void UpdateNowStamp();

// The kanji of a weekday code of the race records ("1" 土 .. "8" 金); a
// full-width space for any other text.
std::string GetYoubiByCode(const std::string& code);

// The weekday kanji of date by the calendar ("日" .. "土"), for a day whose
// race records cannot tell it; empty when date is no day of the calendar.
std::string WeekdayOfDate(const std::string& date);

// Days of month (1..12) of year, as days are stepped: February has 29 days
// in leap years, as the calendar has them.
int StepMonthLength(int month, int year);

// The date n days before (after) date; date unchanged when n <= 0.
// February has 29 days in leap years (every fourth year, but not the
// turn of a century unless it is divisible by 400).
// Returns "" when the year, month or day is not a whole number.
std::string DateMinusDays(const std::string& date, int n);
std::string DatePlusDays(const std::string& date, int n);

// The same month and day years years before date: the start of a period of
// whole years back. 29 February in a year that has none gives 28 February,
// the nearest day that exists. "" when date is not a date.
std::string SameDayYearsBefore(const std::string& date, int years);

// The interval from a race on date earlier to one on date later, left in
// KankakuTsuki, ChuuShuu and KankakuNichi. False, with all three 0, when a
// year, month or day is not a whole number.
bool CalcInterval(const std::string& earlier, const std::string& later);

// Clock globals and interval globals back to their start values, and Clock
// back to the local clock.
void ResetDateGlobals();

}  // namespace tavrin
