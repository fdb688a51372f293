#include "core/program_clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "sys/text.h"
#include "ui/application.h"

namespace tavrin {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Milliseconds from 1970-01-01 00:00 to t, both read as UTC so that no
// daylight-saving step of the local zone moves the clock.
std::int64_t ToMs(const ClockTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  return static_cast<std::int64_t>(timegm(&tm)) * 1000 + t.millisecond;
}

ClockTime FromMs(std::int64_t ms) {
  std::int64_t seconds = ms / 1000;
  std::int64_t rest = ms % 1000;
  if (rest < 0) {
    rest += 1000;
    --seconds;
  }
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&time, &tm);
  return ClockTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                   tm.tm_min,         tm.tm_sec,     static_cast<int>(rest)};
}

// A clock that reads a moment and runs on with the host's tick count. A
// host's tick counts from the host's start, so a clock started before the
// host runs from there, and a tick behind the last one is a new host's.
struct RunningClock {
  std::int64_t ms = 0;                    // the reading at lastTick
  std::optional<std::uint32_t> lastTick;  // none until a host is up

  ClockTime operator()() {
    if (ui::Application) {
      const std::uint32_t tick = ui::Application->TickCount();
      ms += lastTick && tick >= *lastTick ? tick - *lastTick : tick;
      lastTick = tick;
    }
    return FromMs(ms);
  }
};

}  // namespace

std::uint32_t ProgramTick() { return ui::Application ? ui::Application->TickCount() : 0; }

std::optional<ClockTime> ParseClockMoment(std::string_view text) {
  if (text.size() != 12 || !sys::IsAllDigits(text)) return std::nullopt;
  auto number = [&](size_t pos, size_t n) {
    int value = 0;
    for (char c : text.substr(pos, n)) value = value * 10 + (c - '0');
    return value;
  };
  ClockTime t;
  t.year = number(0, 4);
  t.month = number(4, 2);
  t.day = number(6, 2);
  t.hour = number(8, 2);
  t.minute = number(10, 2);
  if (t.year < 1000 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
      t.hour > 23 || t.minute > 59)
    return std::nullopt;
  return t;
}

void StartClockAt(const ClockTime& moment) {
  RunningClock clock;
  clock.ms = ToMs(moment);
  if (ui::Application) clock.lastTick = ui::Application->TickCount();
  Clock = clock;
  UpdateNowStamp();
}

void MoveClockOn(std::int64_t seconds) { StartClockAt(FromMs(ToMs(Clock()) + seconds * 1000)); }

bool StartClockFromEnvironment() {
  const char* value = std::getenv("TAVRIN_NOW");
  if (!value) return true;
  const std::optional<ClockTime> moment = ParseClockMoment(value);
  if (!moment) {
    std::fprintf(stderr, "TAVRIN_NOW=%s is not a moment yyyymmddhhmm; the machine's clock is used\n", value);
    return false;
  }
  StartClockAt(*moment);
  return true;
}

std::string ClockStamp() {
  const ClockTime now = Clock();
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  return text;
}

}  // namespace tavrin
