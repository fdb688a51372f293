/*
 * Sorts the finished runs by horse and day so that a horse's previous run is found by binary
 * search, and makes up a display name for races that have none. The index points into the world's
 * race lists, so these must not change while it is in use.
 */
#include "tools/feed/kol_runs.h"

#include <algorithm>

namespace tavrin::feed {

KolRuns::KolRuns(const World& w) : byHorse_(w.horses.size()) {
  for (const std::vector<Race>* races : {&w.races, &w.awayRaces}) {
    for (const Race& race : *races) {
      for (const Runner& rn : race.runners) {
        if (!rn.scratched && rn.finish > 0) byHorse_[rn.horse].push_back({&race, &rn});
      }
    }
  }
  for (auto& runs : byHorse_) {
    std::sort(runs.begin(), runs.end(), [](const KolRun& a, const KolRun& b) { return a.race->day < b.race->day; });
  }
}

KolRun KolRuns::Previous(int horse, int day) const {
  const auto& runs = byHorse_[horse];
  // The search stops at the first run on or after day, so a run on day itself does not count: with
  // runs on days 10, 24 and 31, day 24 gives the run of day 10.
  const auto it = std::lower_bound(runs.begin(), runs.end(), day,
                                   [](const KolRun& r, int d) { return r.race->day < d; });
  return it == runs.begin() ? KolRun{} : *(it - 1);
}

std::string KolRaceName(const Race& race) {
  if (!race.name.empty()) return race.name;
  std::string age;
  switch (race.syubetu) {
    case 11: age = "２歳"; break;
    case 12: age = "３歳"; break;
    case 13: age = "３歳以上"; break;
    default: age = "４歳以上"; break;
  }
  switch (race.jyoken[4]) {
    case 701: return age + "新馬";
    case 703: return age + "未勝利";
    case 5: return age + "１勝クラス";
    case 10: return age + "２勝クラス";
    case 16: return age + "３勝クラス";
    default: return age + "オープン";
  }
}

}  // namespace tavrin::feed
