/*
 * Formats a run's progress line and copies a finished run's bounds and matched races into one
 * panel's shared state.
 */
#include "analysis/bunseki_run_result.h"

#include "analysis/bunseki_state.h"

namespace tavrin {

std::string BunsekiProgressText(const BunsekiProgress& progress) {
  const std::string& d = progress.day;
  // The day needs at least 6 characters, or substr throws.
  return d.substr(0, 4) + "/" + d.substr(4, 2) + "/" + d.substr(6, 2) + "まで " + std::to_string(progress.days) +
         "日開催 該当" + std::to_string(progress.races) + "レース";
}

void KeepBunsekiResult(std::size_t panel, const BunsekiResult& result) {
  BKinryouLow[panel] = result.query.kinryouLow;
  BKinryouHigh[panel] = result.query.kinryouHigh;
  BTaijuuLow[panel] = result.query.taijuuLow;
  BTaijuuHigh[panel] = result.query.taijuuHigh;
  BOddsLow[panel] = result.query.oddsLow;
  BOddsHigh[panel] = result.query.oddsHigh;
  // Emptied first because the loop appends; pushing key and flags together keeps row i the same
  // race in both lists.
  BRaceKey[panel].clear();
  BRaceUmaFlags[panel].clear();
  for (const BunsekiMatch& race : result.races) {
    BRaceKey[panel].push_back(race.key);
    BRaceUmaFlags[panel].push_back(race.flags);
  }
  BRaceCount[panel] = static_cast<std::int32_t>(result.races.size());
}

}  // namespace tavrin
