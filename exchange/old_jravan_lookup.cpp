/*
 * Reads one horse's run in a race from the stored race and runner records and turns it into the
 * words and amounts of the older layout. The lookup through the file cache gathers the records and
 * hands them to the lookup on records already read, which leaves the work to LookupOldJravanRun
 * and adds the record texts. The result is filled in stages, and a missing record ends the work
 * with the later fields still blank.
 */
#include "exchange/old_jravan_lookup.h"

#include <memory>
#include <utility>

#include "core/race_key.h"
#include "core/text_routines.h"
#include "core/track_surface.h"
#include "exchange/old_jravan_race_records.h"
#include "racecard/day_file_cache.h"
#include "store/earned_prize.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

// An unlisted code gives an empty word, which the horse's figures treat as no known going.
std::string GoingOf(char code) {
  switch (code) {
    case '1': return "良";
    case '2': return "稍";
    case '3': return "重";
    case '4': return "不";
    default: return {};
  }
}

// A position other than zero is passed on as recorded, so "05" stays "05" whatever the abnormality
// code says. Only at zero does the code choose the word: "00" with code 1 gives "消".
std::string PlacingOf(std::string_view runner) {
  const std::string_view position = FieldText(runner, SE::KakuteiJyuni);
  if (ValInt(std::string(position)) != 0) return std::string(position);
  const std::string_view abnormal = FieldText(runner, SE::IJyoCD);
  const char code = abnormal.empty() ? ' ' : abnormal[0];
  switch (code) {
    case '1': return "消";
    case '2':
    case '3': return "除";
    case '4': return "止";
    case '5': return "失";
    default: return {};
  }
}

}  // namespace

bool TakesDirtGoing(std::int32_t trackCode) {
  return TrackSurfaceOf(trackCode) == TrackSurface::kDirt || trackCode == 52;
}

OldJravanRunFacts OldJravanRunFactsOf(std::string_view runner) {
  OldJravanRunFacts facts;
  facts.dataKind = DataKind(runner);
  if (facts.dataKind == '9' || facts.dataKind == '0') return facts;
  // The data kind is already set on these early returns, while counted stays false and the placing
  // empty.
  if (FieldText(runner, SE::Umaban) == "00" && facts.dataKind != 'B') return facts;
  facts.counted = true;
  facts.placing = PlacingOf(runner);
  const char kind = facts.dataKind;
  // Other kinds that count still give a placing, but the roll-back takes out final runs only.
  facts.final = kind == '6' || kind == '7' || kind == 'A' || kind == 'B';
  return facts;
}

OldJravanResult LookupOldJravanResult(StoreFileCache& files, const std::string& raceKey,
                                      const std::string& horseId, std::int32_t flatEarned,
                                      std::int32_t jumpEarned, bool band, StoreFaults& faults) {
  // The runner is looked for only in a race that is stored.
  OldJravanRaceRecords stored;
  stored.race = files.RARecord(raceKey, faults);
  if (!stored.race.empty()) {
    // The string sits behind a shared pointer, so moving the pointer into runnerBytes leaves the
    // characters where they are for as long as stored holds it.
    auto runner = std::make_shared<const std::string>(files.SERecord(raceKey, horseId, faults));
    if (!runner->empty()) stored.runners.push_back(*runner);
    stored.runnerBytes = std::move(runner);
  }
  return LookupOldJravanResult(stored, raceKey, horseId, flatEarned, jumpEarned, band);
}

OldJravanResult LookupOldJravanRun(const OldJravanRaceRecords& stored, const std::string& raceKey,
                                   const std::string& horseId, std::int32_t flatEarned, std::int32_t jumpEarned,
                                   bool band) {
  OldJravanResult result;
  const RaceKey key(raceKey);
  result.raceDate = key.Hiduke();
  // The code follows the 8-digit date, so a key under 10 characters has none.
  result.courseCode = raceKey.size() >= 10 ? key.JyoCD() : std::string();
  const std::string& race = stored.race;
  if (race.empty()) return result;
  result.raceKind = std::string(FieldText(race, RA::SyubetuCD));
  result.distance = std::string(FieldText(race, RA::Kyori));
  result.trackCode = std::string(FieldText(race, RA::TrackCD));
  const std::int32_t track = ValInt(result.trackCode);
  result.surface = TrackSurfaceText(TrackSurfaceOf(track));
  // The going is chosen by track code, not by the surface word, because code 52 takes the dirt
  // going without being a dirt code.
  const std::string_view going = FieldText(race, TakesDirtGoing(track) ? RA::DirtBabaCD : RA::SibaBabaCD);
  result.going = GoingOf(going.empty() ? ' ' : going[0]);

  const std::string_view runner = stored.Runner(horseId);
  if (runner.empty()) return result;
  OldJravanRunFacts facts = OldJravanRunFactsOf(runner);
  result.dataKind = facts.dataKind;
  if (!facts.counted) return result;
  result.placing = std::move(facts.placing);
  result.prize = std::string(FieldText(runner, SE::Honsyokin));
  // The placing and the prize must be set before this call, which takes both. Turf and dirt runs
  // share the flat total; only "障" uses the jump total.
  result.earnedAdded = CalcShuutokuShoukin(
      race, raceKey, result.raceKind, std::string(FieldText(race, RA::KigoCD)),
      std::string(FieldText(race, RA::GradeCD)), std::string(FieldText(race, RA::JyokenCD.At(5))),
      result.placing, std::string(FieldText(runner, SE::DochakuTosu)), result.prize,
      result.surface == "障" ? jumpEarned : flatEarned, band, std::string(FieldText(race, RA::Hondai)));
  result.addedPrize = std::string(FieldText(runner, SE::Fukasyokin));
  result.final = facts.final;
  return result;
}

OldJravanResult LookupOldJravanResult(const OldJravanRaceRecords& stored, const std::string& raceKey,
                                      const std::string& horseId, std::int32_t flatEarned,
                                      std::int32_t jumpEarned, bool band) {
  OldJravanResult result = LookupOldJravanRun(stored, raceKey, horseId, flatEarned, jumpEarned, band);
  result.raceRecord = stored.race;
  // The runner record is given even for a run that does not count, so a filled record does not
  // mean a placing was found.
  if (!stored.race.empty()) result.runnerRecord = stored.Runner(horseId);
  return result;
}

}  // namespace tavrin
