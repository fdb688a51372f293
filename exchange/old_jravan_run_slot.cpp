/*
 * Writes one past run of a horse as a fixed-position piece of text, field by field, from a race
 * record and the horse's runner record of that race. AppendOldJravanRunSlot does the writing from
 * race records already read, while OldJravanRunSlot first reads them through the file cache and
 * then hands them on. Nothing separates the fields, so the order of the appends and the width of
 * each one are the layout itself.
 */
#include "exchange/old_jravan_run_slot.h"

#include <algorithm>

#include "core/race_key.h"
#include "core/text_routines.h"
#include "exchange/old_jravan_counts.h"
#include "exchange/old_jravan_fields.h"
#include "exchange/old_jravan_lookup.h"
#include "exchange/old_jravan_race_records.h"
#include "racecard/day_file_cache.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

// Race-type, race-symbol and weight-rule codes as one run of bytes.
constexpr Field kRaceCodes{RA::SyubetuCD.pos, RA::SyubetuCD.width + RA::KigoCD.width + RA::JyuryoCD.width,
                           FieldKind::kText};
// Trainer code and short name of a runner, one run of bytes.
constexpr Field kRunnerTrainer{SE::ChokyosiCode.pos, SE::ChokyosiCode.width + SE::ChokyosiRyakusyo.width,
                               FieldKind::kText};

// The time difference, a sign and 3 digits: "000" when it starts with "9";
// else the sign and the value, at most 99, in 2 digits.
std::string TimeDifference(std::string_view runner) {
  const std::string diff = OldJravanField(runner, SE::TimeDiff);
  if (diff[0] == '9') return "000";
  // One digit is lost against the stored form, so a larger difference is held at 99 rather than
  // cut: "+012" becomes "+12" and "+123" becomes "+99".
  const std::int32_t value = std::min(99, ValInt(diff.substr(1, 3)));
  return diff.substr(0, 1) + OldJravanDigits(value, 2);
}

}  // namespace

// Appends without clearing out, so a caller can build a whole horse record in one string. The race
// key is written as passed in, not taken from the race record.
void AppendOldJravanRunSlot(std::string& out, const std::string& raceKey, const OldJravanRaceRecords& stored,
                            std::string_view runner) {
  const std::string_view race = stored.race;
  const std::int32_t track = FieldInt(race, RA::TrackCD);
  AppendOldJravanWidth(out, raceKey, 16);
  AppendOldJravanField(out, race, RA::Ryakusyo3);
  AppendOldJravanField(out, race, RA::GradeCD);
  AppendOldJravanField(out, race, kRaceCodes);
  AppendOldJravanField(out, race, RA::JyokenCD.At(5));
  out += FitOldJravanName(FieldText(race, RA::JyokenName), 24, " ");
  AppendOldJravanField(out, race, RA::Kyori);
  AppendOldJravanField(out, race, RA::TrackCD);
  // These zeros come from no record; they hold the place so that the fields after them keep their
  // offsets.
  out.append(10, '0');
  AppendOldJravanField(out, race, RA::TorokuTosu);
  // A central race carries its own two counts. For other racecourses they are counted from the
  // runners in stored, so stored must hold the race's runners and not just its race record.
  if (IsOldJravanCentral(RaceKey(raceKey).JyoCD())) {
    AppendOldJravanField(out, race, RA::SyussoTosu);
    AppendOldJravanField(out, race, RA::NyusenTosu);
  } else {
    const auto [starters, finishers] = OldJravanCountedStarters(stored, race);
    out += starters;
    out += finishers;
  }
  // There is room for one going only, so the track code picks which of the record's two is copied.
  AppendOldJravanField(out, race, TakesDirtGoing(track) ? RA::DirtBabaCD : RA::SibaBabaCD);
  AppendOldJravanField(out, race, RA::TenkoCD);
  AppendOldJravanField(out, runner, SE::Umaban);
  AppendOldJravanField(out, runner, SE::Wakuban);
  AppendOldJravanField(out, runner, SE::SexCD);
  AppendOldJravanField(out, runner, SE::Futan);
  AppendOldJravanField(out, runner, SE::Blinker);
  AppendOldJravanField(out, runner, SE::KisyuCode);
  AppendOldJravanField(out, runner, SE::KisyuRyakusyo);
  AppendOldJravanField(out, runner, SE::MinaraiCD);
  AppendOldJravanField(out, runner, kRunnerTrainer);
  AppendOldJravanField(out, runner, SE::IJyoCD);
  AppendOldJravanNoNines(out, runner, SE::BaTaijyu);
  out += OldJravanWeightChange(runner);
  AppendOldJravanField(out, runner, SE::Jyuni.Span());
  AppendOldJravanNoNines(out, runner, SE::HaronTimeL4);
  AppendOldJravanNoNines(out, runner, SE::HaronTimeL3);
  AppendOldJravanField(out, runner, SE::Time);
  out += OldJravanMargin(runner);
  AppendOldJravanField(out, runner, kOldJravanArrivalAndPlace);
  AppendOldJravanField(out, runner, SE::Ninki);
  AppendOldJravanField(out, runner, SE::Odds);
  AppendOldJravanWidth(out, FieldText(runner, SE::Honsyokin), 7);
  AppendOldJravanWidth(out, FieldText(runner, SE::Fukasyokin), 7);
  out.append(14, '0');
  // The rival's id and name stand in the horse's own runner record, but the weight carried does
  // not: it is taken from the rival's runner record in the same race, found by this id.
  const std::string rivalId = OldJravanField(runner, SE::ChakuUmaKettoNum.At(1));
  out += rivalId;
  out += FitOldJravanName(FieldText(runner, SE::ChakuUmaBamei.At(1)), 18, " ");
  // A rival the store does not hold carries "000".
  const std::string_view rival = stored.Runner(rivalId);
  if (rival.empty()) {
    out += "000";
  } else {
    AppendOldJravanField(out, rival, SE::Futan);
  }
  out += TimeDifference(runner);
}

std::string OldJravanRunSlot(StoreFileCache& files, const std::string& raceKey, const std::string& race,
                             const std::string& runner, StoreFaults& faults) {
  OldJravanRaceRecords stored = ReadOldJravanRace(files, raceKey, faults);
  // The race conditions come from the caller's record, whatever the read found; the rival and the
  // counted starters still come from the files.
  stored.race = race;
  std::string slot;
  AppendOldJravanRunSlot(slot, raceKey, stored, runner);
  return slot;
}

}  // namespace tavrin
