#include "store/runner_record_in.h"

#include "core/race_key.h"
#include "store/layouts_race.h"
#include "store/record.h"

namespace tavrin {
namespace {

// The race key's date and racecourse; with the race number what a race's
// records are compared by (not the meeting and day).
constexpr Field kRaceDateJyo{SE::RaceKey.pos, 10, FieldKind::kDigits};

}  // namespace

std::string_view RunnerRecordIn(std::string_view runners, const std::string& raceKey, std::string_view horseId) {
  if (raceKey.size() < 16 || horseId.size() != static_cast<std::size_t>(SE::KettoNum.width)) return {};
  const RaceKey key(raceKey);
  const std::string dateJyo = key.DateJyo(), raceNum = key.RaceNum();
  for (std::size_t at = 0; at + SE::kLength <= runners.size(); at += SE::kLength) {
    const std::string_view rec = runners.substr(at, SE::kLength);
    if (FieldText(rec, SE::KettoNum) == horseId && FieldText(rec, kRaceDateJyo) == dateJyo &&
        FieldText(rec, SE::RaceNum) == raceNum && DataKind(rec) != '0')
      return rec;
  }
  return {};
}

}  // namespace tavrin
