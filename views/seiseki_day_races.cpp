/*
 * Answers where the result window can go within one race day, reading the day's race file anew on
 * each call. VenuesOf condenses that file into up to four central venues, which serve both the
 * venue list and the venue step; Holds tells whether a race stepped to exists. Both steps end in
 * Landing, which decides whether the damage of the race file travels with the new key.
 */
#include "views/seiseki_day_races.h"

#include <algorithm>
#include <string_view>

#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "store/day_files.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

// Racecourse, meeting and day of the meeting of a race record: with the
// date, a race key without its race number.
constexpr Field kVenueDay{RA::JyoCD.pos, RA::Nichiji.pos + RA::Nichiji.width - RA::JyoCD.pos, FieldKind::kDigits};

constexpr unsigned kEveryFile = kRaceFile | kRunnerFile | kPayoutFile;

bool Holds(const RaceDayFiles& day, const std::string& key) {
  return !RaceRecordIn(day.Records(kRaceFile), RA::kLength, key).empty();
}

std::vector<SeisekiVenue> VenuesOf(const RaceDayFiles& day) {
  std::vector<SeisekiVenue> venues;
  const std::string_view file = day.Records(kRaceFile);
  for (std::size_t at = 0; at + RA::kLength <= file.size(); at += RA::kLength) {
    const std::string_view rec = file.substr(at, RA::kLength);
    const std::string code(FieldText(rec, RA::JyoCD));
    if (!IsCentralJyo(code)) continue;
    auto it = std::find_if(venues.begin(), venues.end(), [&](const SeisekiVenue& v) { return v.Code == code; });
    if (it == venues.end()) {
      // A fifth central venue ends the whole scan, so races after it are not counted.
      if (venues.size() == 4) break;
      venues.push_back({code, day.date + std::string(FieldText(rec, kVenueDay)), 0});
      // push_back may move the elements, so the iterator is taken again.
      it = venues.end() - 1;
    }
    it->Races = std::min(it->Races + 1, 15);
  }
  std::stable_sort(venues.begin(), venues.end(),
                   [](const SeisekiVenue& a, const SeisekiVenue& b) { return JouOrder(a.Code) < JouOrder(b.Code); });
  return venues;
}

// The step landing on key: the race file's damage goes with it unless the
// race's own load tells the day's damage.
SeisekiStep Landing(std::string key, const RaceDayFiles& races) {
  SeisekiStep step;
  step.key = std::move(key);
  if (!races.Damaged()) return step;
  // Reads all three files of the race landed on: if one of them is damaged at that race, its own
  // load reports it, and noting it here too would report it twice.
  if (!step.key.empty() && !ReadRaceDayFilesOf(step.key, kEveryFile).RaceWhole(step.key)) return step;
  step.faults.Note(races);
  return step;
}

}  // namespace

std::vector<SeisekiVenue> SeisekiDayVenues(const std::string& date, StoreFaults& faults) {
  const RaceDayFiles day = ReadRaceDayFiles(date, "01", kRaceFile);
  faults.Note(day);
  return VenuesOf(day);
}

SeisekiStep StepSeisekiRace(const std::string& key, int step) {
  const RaceDayFiles day = ReadRaceDayFilesOf(key, kRaceFile);
  int n = std::stoi(RaceKey(key).RaceNum());
  // Twelve tries go once round, so the last one tests the starting race itself: from race 11 with
  // +1 the order is 12, 1, 2 and on to 11.
  for (int tries = 0; tries < 12; ++tries) {
    n += step;
    if (n <= 0) n = 12;
    if (n >= 13) n = 1;
    const std::string next = RaceKey::OfDay(key, n).Text();
    if (Holds(day, next)) return Landing(next, day);
  }
  return Landing({}, day);
}

SeisekiStep StepSeisekiVenue(const std::string& key, int step) {
  const RaceKey race(key);
  const RaceDayFiles day = ReadRaceDayFiles(race.Hiduke(), "01", kRaceFile);
  const std::vector<SeisekiVenue> venues = VenuesOf(day);
  const auto shown =
      std::find_if(venues.begin(), venues.end(), [&](const SeisekiVenue& v) { return v.Code == race.JyoCD(); });
  if (shown == venues.end()) return Landing({}, day);
  const int count = static_cast<int>(venues.size());
  // Distance from the venue's last race: race 11 of 12 is 1 behind, so a venue with 10 races is
  // entered at race 9.
  const int behind = shown->Races - std::stoi(race.RaceNum());
  int v = static_cast<int>(shown - venues.begin()) + step;
  if (v < 0) v = count - 1;
  if (v >= count) v = 0;
  int n = std::max(1, venues[v].Races - behind);
  // Steps down over numbers the file lacks; race 1 is taken without a test.
  std::string next = RaceKey::OfDay(venues[v].KeyPrefix, n).Text();
  while (n > 1 && !Holds(day, next)) next = RaceKey::OfDay(venues[v].KeyPrefix, --n).Text();
  return Landing(next, day);
}

std::string SeisekiRaceDataKubun(const std::string& key, StoreFaults& faults) {
  const RaceDayFiles day = ReadRaceDayFilesOf(key, kRaceFile);
  const std::string_view ra = RaceRecordIn(day.Records(kRaceFile), RA::kLength, key);
  if (ra.empty()) {
    if (!day.RaceWhole(key)) faults.Note(day);
    return {};
  }
  return std::string(FieldText(ra, Head::DataKubun));
}

}  // namespace tavrin
