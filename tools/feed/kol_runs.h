// The runs of each horse in date order, central and away, for the KOL
// members that look back at a runner's previous race.
#pragma once

#include <string>
#include <vector>

#include "tools/feed/world.h"

namespace tavrin::feed {

struct KolRun {
  const Race* race = nullptr;
  const Runner* runner = nullptr;
};

class KolRuns {
 public:
  // Indexes the runs (scratched runners left out) of world, which must
  // outlive this object.
  explicit KolRuns(const World& world);

  // The horse's last run before day; race null when it has none.
  KolRun Previous(int horse, int day) const;

 private:
  std::vector<std::vector<KolRun>> byHorse_;
};

// The race's name as KOL shows it: its own name, or for a plain race its
// age group and class ("３歳以上１勝クラス").
std::string KolRaceName(const Race& race);

}  // namespace tavrin::feed
