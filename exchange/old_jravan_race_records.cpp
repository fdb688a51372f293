#include "exchange/old_jravan_race_records.h"

#include "racecard/day_file_cache.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

std::string_view FirstWith(std::string_view runners, Field field, std::string_view value) {
  if (value.size() != static_cast<std::size_t>(field.width)) return {};
  const std::size_t length = SE::kLength;
  for (std::size_t at = 0; at + length <= runners.size(); at += length) {
    const std::string_view runner = runners.substr(at, length);
    if (FieldText(runner, field) == value) return runner;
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

OldJravanRaceRecords ReadOldJravanRace(StoreFileCache& files, const std::string& raceKey) {
  OldJravanRaceRecords records;
  records.race = files.RARecord(raceKey);
  records.runners = files.SERecords(raceKey);
  return records;
}

}  // namespace tavrin
