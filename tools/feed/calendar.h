// Days of the generated world as serial numbers (days since 1970-01-01), so
// that the simulation can step through weeks; converted to the data
// service's yyyymmdd text at the edges.
#pragma once

#include <optional>
#include <string>

namespace tavrin::feed {

// The serial day of year-month-day (proleptic Gregorian calendar).
int DayNumber(int year, int month, int day);

// The serial day of yyyymmdd text; nullopt for text that is not a real date.
std::optional<int> ParseDate(const std::string& yyyymmdd);

// yyyymmdd of a serial day.
std::string DateText(int day);

// 0 Sunday .. 6 Saturday.
int Weekday(int day);

int YearOf(int day);
int MonthOf(int day);

// yyyymmddhhnnss of a serial day and a time of day in minutes from midnight
// (minutes beyond a day carry over into the next days).
std::string Stamp(int day, int minutes);

// mmddhhmm, the announcement time of odds and change records.
std::string HappyoTime(int day, int minutes);

// hhmm of a time of day in minutes from midnight, as a number (post times).
int HourMinute(int minutes);

}  // namespace tavrin::feed
