#include "analysis/bunseki_day.h"

#include <algorithm>

#include "core/race_key.h"

namespace tavrin {

// Race keys are compared as the finders compare them: by their file keys
// (date, racecourse and race number; meeting and day left out).
void BDay::Index() const {
  if (indexed_) return;
  indexed_ = true;
  // The first live record of a key, and the first record of a horse, win:
  // a stable sort keeps file order.
  for (std::uint32_t at = 0; at < races.size(); ++at)
    if (races[at].kind != '0') raceIndex_.push_back(at);
  std::stable_sort(raceIndex_.begin(), raceIndex_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return RaceKey::CompareFileKeys(races[a].key, races[b].key) < 0;
  });
  runnerIndex_.resize(runners.size());
  for (std::uint32_t at = 0; at < runnerIndex_.size(); ++at) runnerIndex_[at] = at;
  std::stable_sort(runnerIndex_.begin(), runnerIndex_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return runners[a].HorseId() < runners[b].HorseId();
  });
}

const BRace* BDay::FindRace(std::string_view raceKey) const {
  if (raceKey.size() < 16) return nullptr;
  Index();
  const auto it = std::lower_bound(raceIndex_.begin(), raceIndex_.end(), raceKey,
                                   [this](std::uint32_t at, std::string_view key) {
                                     return RaceKey::CompareFileKeys(races[at].key, key) < 0;
                                   });
  return it != raceIndex_.end() && RaceKey::CompareFileKeys(races[*it].key, raceKey) == 0 ? &races[*it] : nullptr;
}

const BRunner* BDay::FindRunner(std::string_view horseId) const {
  Index();
  const auto it = std::lower_bound(runnerIndex_.begin(), runnerIndex_.end(), horseId,
                                   [this](std::uint32_t at, std::string_view id) { return runners[at].HorseId() < id; });
  return it != runnerIndex_.end() && runners[*it].HorseId() == horseId ? &runners[*it] : nullptr;
}

}  // namespace tavrin
