// What the results tab shows of a race day and of one race: the day's
// venues with their races by race number, and a race's summary — the first
// five finishers, the payouts and the winner's speed figure. Read from the
// store's day files; nothing is written and a missing file is no data.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "store/payout_texts.h"
#include "store/store_faults.h"

namespace tavrin {

struct SeisekiDay {
  bool found = false;       // the day's race file held races
  std::string hidukeLabel;  // "2024/05/26 日曜日"
  // Per venue column (at most three, in display order): the racecourse
  // code, its name and its race key with race number "00"; empty when the
  // day has fewer venues.
  std::array<std::string, 3> venueCode, venueName, keyBase;
  // Row 0 the venue name, rows 1-12 "１Ｒ 名前" by race number; " " empty.
  std::array<std::array<std::string, 13>, 3> cells;
  // The day's race, runner and payout files that are damaged: the window
  // tells them once when it shows the day.
  StoreFaults faults;
};

// The races of date (yyyymmdd) from its race file under JraDataDir.
SeisekiDay ReadSeisekiDay(const std::string& date);

struct SeisekiSummary {
  std::string name;    // the caption, or the cancellation notice
  std::string course;  // "芝2000m良"
  std::string chaku[5];  // "１着 name"
  std::string ban[5];    // horse numbers, full width below 10
  std::int32_t banLeft[5] = {152, 152, 152, 152, 152};
  bool hasPayouts = false;
  PayoutTexts payouts;
  std::string speed;  // "１着SP指数…５０", empty without a figure
  // The damaged files of the race's day when their damage touches the race
  // or one cannot be read at all (day_files.h); the summary then holds the
  // name and course alone.
  StoreFaults faults;
  // The damaged race and runner files of the other days of the meeting
  // that the winner's standard time met (their days stay out of it).
  StoreFaults speedFaults;
};

// The summary of raceKey, captioned caption (venue name and grid cell).
// REQUIRES: the busy window may be shown (standard times may be built).
SeisekiSummary SummarizeSeisekiRace(const std::string& raceKey, const std::string& caption);

// The winner's speed figure as shown (full-width tens, rounded half up);
// empty when the race is not final (data kind "7"), the winner has no last
// 600 m time, the distance is 600 m or less, or no standard time exists.
// The damaged store files the standard time met go to faults.
std::string WinnerSpeedFigure(const std::string& raceKey, char dataKind, std::int32_t distance,
                              std::int32_t trackCode, const std::string& going, const std::string& starters,
                              const std::string& timeText, std::int32_t last3f, const std::string& corners,
                              StoreFaults& faults);

}  // namespace tavrin
