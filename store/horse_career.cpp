#include "store/horse_career.h"

#include "core/race_key.h"
#include "core/text_routines.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/day_files.h"
#include "store/race_index_read.h"
#include "store/record.h"
#include "store/runner_record_in.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

// Whether the runner record se counts as a run: a finishing position above
// 0, or a fall or disqualification without one.
bool Counts(std::string_view se) {
  if (FieldInt(se, SE::KakuteiJyuni) > 0) return true;
  const std::string_view ijyo = FieldText(se, SE::IJyoCD);
  return ijyo == "4" || ijyo == "5";
}

std::int64_t Prize(std::string_view se) {
  return static_cast<std::int64_t>(FieldInt(se, SE::Honsyokin)) + FieldInt(se, SE::Fukasyokin);
}

}  // namespace

HorseCareerFigures HorseCareerOf(std::string_view um, const std::string& horseId) {
  HorseCareerFigures f;
  const std::string counts(FieldText(um, UM::ChakuSogo));
  for (std::size_t i = 0; i + 3 <= counts.size(); i += 3) f.runs += ValInt(counts.substr(i, 3));
  f.wins = ValInt(counts.substr(0, 3));
  for (Field total : {UM::RuikeiHonsyoHeiti, UM::RuikeiHonsyoSyogai, UM::RuikeiFukaHeichi, UM::RuikeiFukaSyogai}) {
    f.prize += ValInt64(std::string(FieldText(um, total)));
  }
  const CheckedRaceIndex index = ReadHorseRaceIndex(horseId);
  f.faults.Note(index, RaceIndexKind::kHorse, horseId);
  const std::string* entries = &index.entries;
  const std::size_t n = entries->size() / kRaceIndexEntrySize;
  for (std::size_t i = n; i-- > 0;) {
    const std::string key = entries->substr(i * kRaceIndexEntrySize, kRaceIndexKeySize);
    const bool outside = !IsCentralJyo(RaceKey(key).JyoCD());
    const bool newest = i + 1 == n;
    if (!outside && !newest) continue;
    const RaceDayFiles day = ReadRaceDayFilesOf(key, kRunnerFile);
    f.faults.Note(day);
    if (!day.RaceWhole(key)) continue;
    // The runner record from the day just checked: no second read.
    const std::string_view se = RunnerRecordIn(day.Records(kRunnerFile), key, horseId);
    if (se.empty() || !Counts(se)) continue;
    const char kind = DataKind(se);
    const bool raceDay = newest && kind >= '3' && kind <= '6';
    if (!raceDay && !outside) continue;
    // The record counts a race outside central racing among all races, but
    // not its prize.
    if (raceDay) {
      ++f.runs;
      if (FieldText(se, SE::KakuteiJyuni) == "01") ++f.wins;
    }
    f.prize += Prize(se);
  }
  return f;
}

}  // namespace tavrin
