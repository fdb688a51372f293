/*
 * Reads one race's records from the store files and finds runners in them by a scan in file order.
 * The runner views point into runnerBytes, so they are valid only while that buffer is held.
 */
#include "exchange/old_jravan_race_records.h"

#include <utility>

#include "racecard/day_file_cache.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

std::string_view FirstWith(const std::vector<std::string_view>& runners, Field field, std::string_view value) {
  // A value of another width finds nothing: horse number 7 must be asked for as "07".
  if (value.size() != static_cast<std::size_t>(field.width)) return {};
  for (const std::string_view runner : runners) {
    if (runner.size() == SE::kLength && FieldText(runner, field) == value) return runner;
  }
  return {};
}

}  // namespace

std::string_view OldJravanRaceRecords::Runner(std::string_view horseId) const {
  return FirstWith(runners, SE::KettoNum, horseId);
}

std::string_view OldJravanRaceRecords::RunnerNumbered(std::string_view umaban) const {
  return FirstWith(runners, SE::Umaban, umaban);
}

std::size_t OldJravanRaceRecords::Size() const { return race.size() + runners.size() * sizeof(std::string_view); }

OldJravanRaceRecords ReadOldJravanRace(StoreFileCache& files, const std::string& raceKey, StoreFaults& faults) {
  OldJravanRaceRecords records;
  records.race = files.RARecord(raceKey, faults);
  StoreFileCache::HeldRecords held = files.SERecordsHeld(raceKey, faults);
  // Moving the shared pointer leaves the bytes where they are, so the views stay good.
  records.runners = std::move(held.records);
  records.runnerBytes = std::move(held.bytes);
  return records;
}

}  // namespace tavrin
