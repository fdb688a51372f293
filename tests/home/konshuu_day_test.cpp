// Which race day "今週の出馬表を開く" opens, from the newest stored year's
// race-day list, the special registrations and the clock.
#include "home/konshuu_day.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "racecard/race_day_state.h"
#include "store/year_list.h"

namespace tavrin {
namespace {

// A built race-day line: date, weekday field, race count, one venue block.
std::string Day(const std::string& date, const std::string& youbi) {
  // The fields are joined without separators, so a caller must pass the date as eight digits: the
  // table test below cuts the year out of the first four characters. The race count is fixed at 24
  // because no expectation here looks at it.
  return date + youbi + "24" + "中山(テスト特別・ＯＰ)        ";
}
std::string Special(const std::string& date) { return date + "特" + "00" + "中山(有馬記念・ＧⅠ)          "; }

// Two weekends and the Saturday before them, newest first.
const std::vector<std::string> kDays = {
    Day("20261213", "日"), Day("20261212", "土"), Day("20261206", "日"),
    Day("20261205", "土"), Day("20261129", "日"), Day("20261128", "土"),
};

// The zenjitsu argument is left at 0 for an ordinary day; the one case whose weekday field reads 前
// passes 1.
KonshuuDay Regular(const std::string& date, std::uint8_t zenjitsu = 0) {
  return KonshuuDay{kCardRegular, zenjitsu, date, 0, 0};
}
// The second field is nullopt here and not 0, so an expected week never compares equal to a
// regular day of the same date.
KonshuuDay Expected(const std::string& date) { return KonshuuDay{kCardExpected, std::nullopt, date, 0, 0}; }

// Take 20261210 against kDays: 20261213 and 20261212 are later than today, so the expected answer
// is 20261206. On 20261212 itself the hour decides: 16 keeps that day, 17 moves on to 20261213.
TEST(KonshuuDay, TheWalkStopsAtThisWeeksDay) {
  struct Case {
    const char* name;
    // The days stand newest first. Starting at begin() + 2 drops 12 and 13 December, which leaves
    // 20261206 in front, as if the coming entries were not stored.
    std::vector<std::string> days;
    std::optional<std::string> special;
    const char* today;
    // Whole hours only, so 16 covers everything up to 16:59.
    int hour;
    std::optional<KonshuuDay> day;
  } cases[] = {
      {"Thursday, the coming weekend listed: the last day not later than today", kDays, std::nullopt, "20261210", 12,
       Regular("20261206")},
      {"Friday at 17:00: the rule of 17:00 holds on race days only", kDays, std::nullopt, "20261211", 17,
       Regular("20261206")},
      {"Saturday at 16:59: today", kDays, std::nullopt, "20261212", 16, Regular("20261212")},
      {"Saturday at 17:00: the next listed day", kDays, std::nullopt, "20261212", 17, Regular("20261213")},
      {"Sunday at 17:00 with no later day listed: today", kDays, std::nullopt, "20261213", 17, Regular("20261213")},
      {"Monday after the weekend: its last day", kDays, std::nullopt, "20261214", 9, Regular("20261213")},
      {"the entries not stored yet: the week of special registrations",
       {kDays.begin() + 2, kDays.end()}, Special("20261212"), "20261208", 12, Expected("20261212")},
      {"the entries stored: the first day on or after the special registrations' date", kDays, Special("20261212"),
       "20261208", 12, Regular("20261212")},
      {"a special registration of another year plays no part", {kDays.begin() + 2, kDays.end()},
       Special("20271212"), "20261208", 12, Regular("20261206")},
      {"a day published the day before carries the mark",
       {Day("20261213", "前"), Day("20261206", "日")}, std::nullopt, "20261213", 10, Regular("20261213", 1)},
      {"a list of one line on its day", {Day("20261213", "日")}, std::nullopt, "20261213", 18, Regular("20261213")},
      {"a list of one line after today: that day", {Day("20261213", "日")}, std::nullopt, "20261210", 12,
       Regular("20261213")},
      {"every listed day after today: the nearest", {Day("20270110", "日"), Day("20270109", "土"), Day("20270105", "火")},
       std::nullopt, "20270102", 12, Regular("20270105")},
      {"an empty list: nothing to open", {}, std::nullopt, "20261210", 12, std::nullopt},
      {"an empty list beside the year's special registrations: their week", {}, Special("20261212"), "20261210", 12,
       Expected("20261212")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The year comes from the newest line, so the list starting 20270110 is asked for as 2027. An
    // empty list has no front() to read, hence the fixed 2026, which is also the year of today in
    // both empty cases.
    const std::string year = c.days.empty() ? "2026" : c.days.front().substr(0, 4);
    EXPECT_EQ(ChooseKonshuuDay({year, c.days, c.special, c.today, c.hour}), c.day);
  }
}

TEST(KonshuuDay, TheYearIsTheNewestStoredOneElseTodays) {
  const LineFault firstLine{"Seireki.dat", 1, "年が書かれていません"};
  const LineFault thirdLine{"Seireki.dat", 3, "年が書かれていません"};
  struct Case {
    const char* name;
    // The members are filled in the order years, line faults, file fault. With firstLine set, the
    // 2025 left in the years must not be taken for the newest year.
    YearList years;
    const char* year;
  } cases[] = {
      {"the first line of the year list", {{2027, 2026}, {}, {}}, "2027"},
      {"no year list", {}, "2026"},
      {"an empty year list", {{}, {}, {}}, "2026"},
      {"a first line without a year", {{2025}, {firstLine}, {}}, "2026"},
      {"a later line without a year", {{2027, 2026}, {thirdLine}, {}}, "2027"},
      {"a list that cannot be read", {{}, {}, OperationFault("Seireki.dat", FileOperation::kRead, EIO)}, "2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fallback year is 2026, so a case expecting 2027 can pass only through the list.
    EXPECT_EQ(KonshuuYear(c.years, 2026), c.year);
  }
}

}  // namespace
}  // namespace tavrin
