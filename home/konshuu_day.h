// Which race day the home tab's "今週の出馬表を開く" opens: a choice made
// from the stored years, the year's race-day list, the special
// registrations and the clock, without touching a control. The button's
// handler (HMKonshuuBtnClick, home/windows/home_tab.h) reads the files and
// loads what it returns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/year_list.h"

namespace tavrin {

// The race day to load, as the shared race-day variables take it.
struct KonshuuDay {
  std::uint8_t cardKind = 0;      // kCardRegular, or kCardExpected for the special registrations
  // 1 when the day's line carries the mark "前"; none for the card of
  // expected runners, which leaves the mark as it is.
  std::optional<std::uint8_t> cardZenjitsu;
  std::string cardHiduke;         // yyyymmdd
  std::int32_t selKeibajou = 0;   // 0 and 0: the loader chooses venue and race
  std::int32_t selRace = 0;

  bool operator==(const KonshuuDay&) const = default;
};

struct KonshuuInputs {
  std::string year;                    // the year of the list (KonshuuYear)
  std::vector<std::string> days;       // its race-day list, completed, newest first
  std::optional<std::string> special;  // the special-registration summary; none when not stored
  std::string today;                   // yyyymmdd
  int hour = 0;                        // the hour of the clock, 0..23
};

// The year whose race-day list the button reads: the year of the first
// line of the year list (store/year_list.h, newest year first); todayYear
// when the list is missing or empty, or its first line holds no year.
std::string KonshuuYear(const YearList& years, int todayYear);

// This week's race day:
// - the special registrations of the list's year whose earliest date lies
//   after every listed day (the entries of the coming days are not stored
//   yet) give their card of expected runners;
// - otherwise the walk from the newest listed day stops at the first day
//   that is not later than today; at the listed day that follows today
//   when today is listed and it is 17:00 or later (from 17:00 of a race day
//   on, the next race day counts); or at the earliest listed day on or
//   after the special registrations' date. When every listed day lies
//   after today and none of these stops, the earliest listed day, the next
//   to come, is taken;
// - nullopt (nothing to open) when the list is empty and no special
//   registrations of its year are stored.
std::optional<KonshuuDay> ChooseKonshuuDay(const KonshuuInputs& in);

}  // namespace tavrin
