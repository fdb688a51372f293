// Standard times (基準タイム): for a race day, racecourse, course variant,
// surface and going, the normalised 600-metre time of the fastest runners
// of that day's qualifying races, averaged over the neighbouring days of
// the meeting. The callers make a speed figure of a past run as standard
// time − corrected time (corrected_time.h) + 500, clamped to 10..990.
//
// Tables are built lazily and kept per meeting in the table files of
// standard_time_cache.h: a request loads its meeting's file, computes the
// days it lacks that are final by now (standard_time_day.h) and saves the
// file when it grew. Nothing stays in memory between requests, except
// while a StandardTimeTables lives.
#pragma once

#include <cstdint>
#include <string>

#include "prediction/standard_time_day.h"

namespace tavrin {

// The standard time in hundredths of a second of the race raceKey (16
// characters: date, racecourse, meeting, day, race) on surface ("芝", "ダ",
// "障") with its 2-digit track code and going ("良", "稍", "重", "不"; any
// other text reads as 良). 0 when none can be found: an obstacle race, a
// racecourse outside "01".."10", a key that is not digits, no final day
// with data in the meeting, its neighbours or an earlier meeting within a
// year. At "04", "08" and "09" the track code chooses the inner or the
// plain table, and the other table stands in, shifted by 0.3 or 0.6 s,
// when the one asked has nothing. A day whose race or runner file is
// damaged gives no line to a table (ComputeKijunTimeDay), and the search
// for the meeting's days goes past a race file it cannot read: each is
// noted in faults, for the window that asked to tell.
// May build and save table files under the busy window and pumps messages.
// REQUIRES: the busy window exists.
std::int32_t GetStandardTime(const std::string& raceKey, const std::string& surface, const std::string& trackCD,
                             const std::string& going, StoreFaults& faults);

// The standard time of one table variant, as GetStandardTime asks for it:
// the day's own column and its neighbours, then older days of the meeting,
// then the other goings' columns, then the latest earlier meeting within a
// year. 0 when none, or when variant is 内 outside "04", "08", "09" or 直
// outside "04". The damaged store files met are noted in faults.
// REQUIRES: date of 8 digits, jyoCD "01".."10", kaiji of 2 digits, the
// busy window exists.
std::int32_t GetDayStandardTime(const std::string& date, const std::string& jyoCD, const std::string& kaiji,
                                const std::string& surface, const std::string& going, KijunVariant variant,
                                StoreFaults& faults);

// While one lives, a meeting's table as a request for a day of it loaded
// and completed is remembered, and a later request for the same day and
// table variant takes it from memory instead of reading the file and
// looking for the meeting's missing days again: it would find the same.
// What is remembered is given up when a request writes the table's file
// again, or the store, its folder or today moves on; everything when the
// outermost one ends. For work that asks for many standard times (a day's
// predictions); they nest.
class StandardTimeTables {
 public:
  StandardTimeTables();
  ~StandardTimeTables();
  StandardTimeTables(const StandardTimeTables&) = delete;
  StandardTimeTables& operator=(const StandardTimeTables&) = delete;
};

// Forgets the remembered tables and any StandardTimeTables in force.
void ResetStandardTimeTables();

}  // namespace tavrin
