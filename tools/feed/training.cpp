/*
 * Builds the HC records by walking the races, their runners and the workout days that WorkoutDays
 * gives for each race. The figures come from hashing the horse's kettoNum with the day, so one
 * horse and day give the same workout on every call.
 */
#include "tools/feed/training.h"

#include <algorithm>

#include "store/record_builder.h"
#include "tools/feed/calendar.h"

namespace tavrin::feed {

// A Sunday steps back four days and any other day three, so only a Saturday or Sunday lands on
// Wednesday. Saturday the 20th gives the 10th, 14th and 17th.
std::vector<int> WorkoutDays(int raceDay) {
  // The Wednesday of the race's week, the weekend before, the Wednesday before.
  const int wednesday = raceDay - (Weekday(raceDay) == 0 ? 4 : 3);
  return {wednesday - 7, wednesday - 3, wednesday};
}

std::vector<std::string> MakeHCRecords(const World& w, const std::vector<const Race*>& races, int made) {
  std::vector<std::string> out;
  for (const Race* race : races) {
    for (const Runner& rn : race->runners) {
      const Horse& h = w.horses[rn.horse];
      for (int day : WorkoutDays(race->day)) {
        // The factor 8 leaves room for the salts 0 to 5 used below without running into the next
        // day's.
        const auto u = [&](int salt) { return Hash01(static_cast<std::uint64_t>(h.kettoNum), day * 8 + salt); };
        // Laps of 200 m from the fourth furlong out, in tenths: quicker for
        // better horses, much slower on an easy day.
        const int easy = u(0) < 0.35 ? 25 : 0;
        const int quick = std::clamp(static_cast<int>(h.ability * 4), -10, 12);
        int laps[4];
        // With quick 4 and easy 0 the laps start from 130, 127, 124 and 121 before the hashed part
        // is added.
        for (int i = 0; i < 4; ++i) laps[i] = 134 - 3 * i - quick + easy + static_cast<int>(u(i + 1) * 8);
        RecordBuilder b("HC", '1');
        b.Set(Head::MakeDate, DateText(made));
        b.Set(HC::TresenKubun, w.trainers[h.trainer].tozai == 1 ? 0 : 1);
        b.Set(HC::ChokyoDate, DateText(day));
        b.Set(HC::ChokyoTime, HourMinute(6 * 60 + static_cast<int>(u(5) * 180)));
        b.Set(HC::KettoNum, h.kettoNum);
        b.Set(HC::HaronTime4, laps[0] + laps[1] + laps[2] + laps[3]);
        b.Set(HC::LapTime4, laps[0]);
        b.Set(HC::HaronTime3, laps[1] + laps[2] + laps[3]);
        b.Set(HC::LapTime3, laps[1]);
        b.Set(HC::HaronTime2, laps[2] + laps[3]);
        b.Set(HC::LapTime2, laps[2]);
        b.Set(HC::LapTime1, laps[3]);
        out.push_back(b.Build());
      }
    }
  }
  return out;
}

}  // namespace tavrin::feed
