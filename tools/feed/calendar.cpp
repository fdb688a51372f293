/*
 * Turns calendar dates into consecutive day numbers and back, and formats a day with minutes as
 * digit text. FromDays and DayNumber are inverses that count years from 1 March, so a leap day
 * falls at the end of a year; date text, parsing and stamps go through that pair.
 */
#include "tools/feed/calendar.h"

#include <cstdio>

namespace tavrin::feed {

namespace {

struct Civil {
  int year, month, day;
};

// Howard Hinnant's civil-from-days.
Civil FromDays(int z) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int d = doy - (153 * mp + 2) / 5 + 1;
  const int m = mp < 10 ? mp + 3 : mp - 9;
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

}  // namespace

int DayNumber(int year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yoe = year - era * 400;
  const int doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::optional<int> ParseDate(const std::string& yyyymmdd) {
  if (yyyymmdd.size() != 8) return std::nullopt;
  for (char c : yyyymmdd) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const int year = std::stoi(yyyymmdd.substr(0, 4));
  const int month = std::stoi(yyyymmdd.substr(4, 2));
  const int day = std::stoi(yyyymmdd.substr(6, 2));
  if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const int n = DayNumber(year, month, day);
  // Day 31 passes the range check in any month, so this round trip is what rejects impossible
  // dates: 20230230 becomes 2 March, prints as 20230302 and differs.
  if (DateText(n) != yyyymmdd) return std::nullopt;
  return n;
}

std::string DateText(int day) {
  const Civil c = FromDays(day);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", c.year, c.month, c.day);
  return buf;
}

// Day 0 gives 11 % 7 = 4, a Thursday; adding 11 also keeps the sum positive before 1970, where day
// % 7 can be -6.
int Weekday(int day) { return ((day % 7) + 11) % 7; }

int YearOf(int day) { return FromDays(day).year; }
int MonthOf(int day) { return FromDays(day).month; }

std::string Stamp(int day, int minutes) {
  // Rounds down for negative minutes: -1 gives carry -1 and leaves 1439, which is 235900 of the
  // day before.
  const int carry = minutes >= 0 ? minutes / 1440 : (minutes - 1439) / 1440;
  minutes -= carry * 1440;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d%02d00", minutes / 60, minutes % 60);
  return DateText(day + carry) + buf;
}

std::string HappyoTime(int day, int minutes) { return Stamp(day, minutes).substr(4, 8); }

int HourMinute(int minutes) { return minutes / 60 * 100 + minutes % 60; }

}  // namespace tavrin::feed
