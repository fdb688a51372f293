// A race day for the WIN5 planner, put straight into the loaded day's
// tables: each venue's races with their post times and runners, horse k of
// every race named "ウマ" and k in full width, with odds 10 * k and no scratch unless a
// tweak sets otherwise.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/text_routines.h"
#include "racecard/race_day_state.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"

namespace tavrin::test_win5 {

struct Race {
  int num;
  int post;  // hhmm
  int runners = 12;
  std::string name = "";  // "" for a race without a name
};

struct Venue {
  std::string jyo;
  std::vector<Race> races;
  int mainRace = 0;  // race index of the main race
};

// Races 1..count at the venue, race r at 10:00 + 30 min × (r − 1); the main
// race is mainRace (post time mainPost when given).
inline Venue Races(const std::string& jyo, int count, int mainRace, int mainPost = 0) {
  Venue v{jyo, {}, mainRace};
  for (int r = 1; r <= count; ++r) {
    const int minutes = 10 * 60 + 30 * (r - 1);
    v.races.push_back({r, r == mainRace && mainPost ? mainPost : minutes / 60 * 100 + minutes % 60});
  }
  return v;
}

using SETweak = std::function<void(RecordBuilder&, int venue, int num, int horse)>;
using RATweak = std::function<void(RecordBuilder&, int venue, int num)>;

inline std::string Key(const std::string& date, const std::string& jyo, int num) {
  return date + jyo + "0101" + (num < 10 ? "0" : "") + std::to_string(num);
}

inline void LoadDay(const std::string& date, const std::vector<Venue>& venues, const SETweak& se = {},
                    const RATweak& ra = {}) {
  ResetRaceDayState();
  CardKind = kCardRegular;
  DayRAText.clear();
  DaySEText.clear();
  RAOffsetTbl = {};
  for (auto& venue : SEOffsetTbl)
    for (auto& race : venue) race.fill(-1);
  KaisaiCount = static_cast<std::uint8_t>(venues.size());
  for (int v = 1; v <= static_cast<int>(venues.size()); ++v) {
    const Venue& venue = venues[v - 1];
    KaisaiJyoCD[v] = venue.jyo;
    KaisaiRaceCount[v] = static_cast<std::uint8_t>(venue.races.size());
    KaisaiDefRace[v] = static_cast<std::uint8_t>(venue.mainRace);
    for (int r = 1; r <= static_cast<int>(venue.races.size()); ++r) {
      const Race& race = venue.races[r - 1];
      RecordBuilder b("RA");
      b.Set(RA::RaceKey, Key(date, venue.jyo, race.num)).Set(RA::HassoTime, race.post);
      b.Set(RA::TorokuTosu, race.runners).Set(RA::TrackCD, 11);
      if (!race.name.empty()) b.SetZen(RA::Hondai, race.name);
      if (ra) ra(b, v, race.num);
      RAOffsetTbl[v][r] = static_cast<std::int32_t>(DayRAText.size());
      DayRAText += b.Build();
      MaeHassouHourTbl[v][r] = HassouHourTbl[v][r] = race.post / 100;
      MaeHassouMinTbl[v][r] = HassouMinTbl[v][r] = race.post % 100;
      for (int k = 1; k <= std::min(race.runners, kMaxRunners); ++k) {
        RecordBuilder s("SE");
        s.Set(SE::RaceKey, Key(date, venue.jyo, race.num)).Set(SE::Umaban, k);
        s.SetZen(SE::Bamei, "ウマ" + ToZenkaku(std::to_string(k))).Set(SE::Odds, 10 * k);
        if (se) se(s, v, race.num, k);
        SEOffsetTbl[v][r][k] = static_cast<std::int32_t>(DaySEText.size());
        DaySEText += s.Build();
      }
    }
  }
}

}  // namespace tavrin::test_win5
