#include "exchange/old_jravan_uma_record.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "core/settings.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "exchange/old_jravan_counts.h"
#include "exchange/old_jravan_fields.h"
#include "exchange/old_jravan_horse_stats.h"
#include "exchange/old_jravan_lookup.h"
#include "exchange/old_jravan_run_files.h"
#include "racecard/day_file_cache.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

constexpr std::size_t kSlotSize = 215;
constexpr std::size_t kSlots = 5;
constexpr std::size_t kShortSize = 18;
constexpr std::size_t kShorts = 50;

// Race-type, race-symbol and weight-rule codes as one run of bytes.
constexpr Field kRaceCodes{RA::SyubetuCD.pos, RA::SyubetuCD.width + RA::KigoCD.width + RA::JyuryoCD.width,
                           FieldKind::kText};
// Trainer code and short name of a runner, one run of bytes.
constexpr Field kRunnerTrainer{SE::ChokyosiCode.pos, SE::ChokyosiCode.width + SE::ChokyosiRyakusyo.width,
                               FieldKind::kText};

// The data kind of the horse record: "3" as "1", "4" and above as "0".
std::string HorseKind(char kind) {
  if (kind == '3') return "1";
  if (kind >= '4') return "0";
  return std::string(1, kind);
}

// The east/west code: up to "2" as "0", "3" as "1", "4" as "2".
std::string TozaiOf(std::string_view code) {
  const char c = code.empty() ? ' ' : code[0];
  if (c <= '2') return "0";
  if (c == '3') return "1";
  if (c == '4') return "2";
  return std::string(1, c);
}

// The time difference, a sign and 3 digits: "000" when it starts with "9";
// else the sign and the value, at most 99, in 2 digits.
std::string TimeDifference(std::string_view runner) {
  const std::string diff = OldJravanField(runner, SE::TimeDiff);
  if (diff[0] == '9') return "000";
  const std::int32_t value = std::min(99, ValInt(diff.substr(1, 3)));
  return diff.substr(0, 1) + OldJravanDigits(value, 2);
}

// Notes a race key met in a history: a non-central one enters the local
// keys once while local results are exported.
void NoteRaceKey(const std::string& raceKey) {
  if (OJDataS6 != 1 || IsOldJravanCentral(RaceKey(raceKey).JyoCD())) return;
  for (std::size_t at = 0; at + RaceKey::kSize <= OldJravanLocalRaceKeys.size(); at += RaceKey::kSize) {
    if (OldJravanLocalRaceKeys.compare(at, RaceKey::kSize, raceKey) == 0) return;
  }
  OldJravanLocalRaceKeys += raceKey;
}

// Offsets 0..587: master data and the caller's fields. An empty horse
// record gives the blank form.
std::string MasterPart(std::string_view horse, const OldJravanUmaRequest& request) {
  const bool blank = horse.empty();
  const auto code = [&](Field f) { return blank ? OldJravanZeros(static_cast<std::size_t>(f.width)) : OldJravanField(horse, f); };
  const auto name = [&](Field f) {
    return blank ? OldJravanZen(static_cast<std::size_t>(f.width) / 2) : OldJravanField(horse, f);
  };
  const auto converted = [&](int entry) {
    return blank ? OldJravanZen(18) : OldJravanZenName(FieldText(horse, UM::KettoBamei.At(entry)));
  };
  const auto longName = [&](Field f) { return blank ? OldJravanZen(20) : OldJravanLongName(FieldText(horse, f)); };
  std::string part;
  part += OldJravanWidth(request.horseId, 10);
  part += blank ? "0" : HorseKind(DataKind(horse));
  part += OldJravanWidth(request.asOfDate, 8);
  part += OldJravanZeros(9);
  part += name(UM::Bamei);
  part += code(UM::BirthDate);
  part += code(UM::HinsyuCD);
  part += code(UM::SexCD);
  part += code(UM::KeiroCD);
  part += code(UM::UmaKigoCD);
  for (const int entry : {1, 2, 5, 6}) part += converted(entry) + OldJravanZeros(21);
  part += OldJravanZen(18) + OldJravanZeros(21);
  part += OldJravanZen(18) + OldJravanZeros(21);
  part += name(UM::SanchiName);
  part += OldJravanZen(2);
  part += longName(UM::BreederName);
  part += OldJravanZeros(6);
  part += longName(UM::BanusiName);
  part += OldJravanZeros(20);
  part += OldJravanWidth(request.trainer, 13);
  part += blank ? "0" : TozaiOf(FieldText(horse, UM::TozaiCD));
  part += name(UM::Syotai);
  part += OldJravanZen(2);
  return part;
}

// Offsets 588..903: the four totals and the 24 counters.
std::string FiguresPart(const OldJravanHorseStats& stats) {
  std::string part = OldJravanDigits(stats.mainPrize, 7) + OldJravanDigits(stats.addedPrize, 7) +
                     OldJravanDigits(stats.flatEarned, 7) + OldJravanDigits(stats.jumpEarned, 7);
  for (int counter = 1; counter <= 24; ++counter) part += OldJravanWidth(stats.counters[static_cast<std::size_t>(counter)], 12);
  return part;
}

// The blank figures of a horse without a horse record.
std::string BlankFigures() {
  std::string part = OldJravanZeros(28);
  for (int counter = 1; counter <= 24; ++counter) part += OldJravanZeros(12);
  return part;
}

}  // namespace

std::string OldJravanRunSlot(StoreFileCache& files, const std::string& raceKey, const std::string& race,
                             const std::string& runner) {
  const std::int32_t track = FieldInt(race, RA::TrackCD);
  std::string slot;
  slot += OldJravanWidth(raceKey, 16);
  slot += OldJravanField(race, RA::Ryakusyo3);
  slot += OldJravanField(race, RA::GradeCD);
  slot += OldJravanField(race, kRaceCodes);
  slot += OldJravanField(race, RA::JyokenCD.At(5));
  slot += FitOldJravanName(FieldText(race, RA::JyokenName), 24, " ");
  slot += OldJravanField(race, RA::Kyori);
  slot += OldJravanField(race, RA::TrackCD);
  slot += OldJravanZeros(10);
  slot += OldJravanField(race, RA::TorokuTosu);
  if (IsOldJravanCentral(RaceKey(raceKey).JyoCD())) {
    slot += OldJravanField(race, RA::SyussoTosu) + OldJravanField(race, RA::NyusenTosu);
  } else {
    const auto [starters, finishers] = OldJravanCountedStarters(files, raceKey, race);
    slot += starters + finishers;
  }
  slot += OldJravanField(race, TakesDirtGoing(track) ? RA::DirtBabaCD : RA::SibaBabaCD);
  slot += OldJravanField(race, RA::TenkoCD);
  slot += OldJravanField(runner, SE::Umaban);
  slot += OldJravanField(runner, SE::Wakuban);
  slot += OldJravanField(runner, SE::SexCD);
  slot += OldJravanField(runner, SE::Futan);
  slot += OldJravanField(runner, SE::Blinker);
  slot += OldJravanField(runner, SE::KisyuCode);
  slot += OldJravanField(runner, SE::KisyuRyakusyo);
  slot += OldJravanField(runner, SE::MinaraiCD);
  slot += OldJravanField(runner, kRunnerTrainer);
  slot += OldJravanField(runner, SE::IJyoCD);
  slot += OldJravanNoNines(runner, SE::BaTaijyu);
  slot += OldJravanWeightChange(runner);
  slot += OldJravanField(runner, SE::Jyuni.Span());
  slot += OldJravanNoNines(runner, SE::HaronTimeL4);
  slot += OldJravanNoNines(runner, SE::HaronTimeL3);
  slot += OldJravanField(runner, SE::Time);
  slot += OldJravanMargin(runner);
  slot += OldJravanField(runner, kOldJravanArrivalAndPlace);
  slot += OldJravanField(runner, SE::Ninki);
  slot += OldJravanField(runner, SE::Odds);
  slot += OldJravanField(runner, SE::Honsyokin).substr(0, 7);
  slot += OldJravanField(runner, SE::Fukasyokin).substr(0, 7);
  slot += OldJravanZeros(14);
  const std::string rivalId = OldJravanField(runner, SE::ChakuUmaKettoNum.At(1));
  slot += rivalId;
  slot += FitOldJravanName(FieldText(runner, SE::ChakuUmaBamei.At(1)), 18, " ");
  // A rival the store does not hold carries "000".
  const std::string rival = files.SERecord(raceKey, rivalId);
  slot += rival.empty() ? "000" : OldJravanField(rival, SE::Futan);
  slot += TimeDifference(runner);
  return slot;
}

OldJravanUmaRecord BlankOldJravanUmaRecord(const OldJravanUmaRequest& request) {
  OldJravanUmaRecord out;
  out.bytes = MasterPart({}, request) + BlankFigures() + std::string(kSlots * kSlotSize + kShorts * kShortSize, ' ') +
              "\r\n";
  out.missingRuns = 5;
  return out;
}

OldJravanUmaRecord BuildOldJravanUmaRecord(OldJravanRunFiles& files, const OldJravanUmaRequest& request) {
  OldJravanUmaRecord out;
  const std::string horse = files.UMRecord(request.nameHead, request.horseId);
  out.horseFound = !horse.empty();
  if (!out.horseFound) return BlankOldJravanUmaRecord(request);
  std::string record = MasterPart(horse, request);
  OldJravanHorseStats stats = LoadOldJravanHorseStats(horse);
  std::string runs;
  const std::shared_ptr<OldJravanHorseHistory> history = files.History(request.horseId);
  if (!history->Listed()) {
    runs = std::string(kSlots * kSlotSize + kShorts * kShortSize, ' ');
    out.missingRuns = std::clamp(stats.starts, 0, 5);
  } else {
    const std::vector<std::string>& entries = history->Entries();
    const std::int32_t birthYear = ValInt(std::string(FieldText(horse, UM::BirthDate).substr(0, 4)));
    // The roll-back asks for the entries in order: each is looked for
    // from the one after the last asked.
    std::size_t asked = 0;
    const OldJravanLookup lookup = [&](const std::string& key, std::int32_t flat, std::int32_t jump, bool band) {
      const std::size_t entry = history->Find(key, asked);
      if (entry == entries.size()) return LookupOldJravanResult(files, key, request.horseId, flat, jump, band);
      asked = entry + 1;
      return history->Result(files, entry, flat, jump, band);
    };
    const OldJravanRollBack rolled =
        RollBackOldJravanStats(stats, entries, request.raceDate, birthYear, TodayYear, TodayMonth, lookup);
    std::size_t cursor = rolled.cursor;
    // Counted runs are those before the race date: the runs on or after it
    // are out of the start count, placed or not.
    std::int32_t counted = static_cast<std::int32_t>(entries.size() - rolled.cursor);
    // Takes entries from the cursor until one is final; false when the
    // index is used up first.
    const auto nextFinal = [&]() {
      while (cursor < entries.size()) {
        WaitPump();
        const OldJravanRunFacts& run = history->Facts(files, cursor);
        ++cursor;
        if (!IsOldJravanFinish(run.placing)) --counted;
        if (run.final) return true;
      }
      return false;
    };
    for (std::size_t s = 1; s <= kSlots; ++s) {
      if (cursor >= entries.size() || !nextFinal()) {
        runs += std::string(kSlotSize, ' ');
        continue;
      }
      const std::string key = RaceKey(entries[cursor - 1]).Text();
      // The newest listed run with early results still counts.
      if (s == 1 && history->Facts(files, cursor - 1).dataKind == '6') {
        AddOldJravanRace(stats, LookupOldJravanResult(files, key, request.horseId,
                                                      static_cast<std::int32_t>(stats.flatEarned),
                                                      static_cast<std::int32_t>(stats.jumpEarned), false));
      }
      runs += history->Slot(files, cursor - 1);
      NoteRaceKey(key);
    }
    out.missingRuns = 0;
    bool ended = false;
    for (std::size_t k = 1; k <= kShorts; ++k) {
      if (cursor >= entries.size() && !ended) {
        ended = true;
        out.missingRuns = std::clamp(stats.starts - counted, 0, static_cast<std::int32_t>(kShorts + 1 - k));
      }
      if (ended || !nextFinal()) {
        runs += std::string(kShortSize, ' ');
        continue;
      }
      runs += entries[cursor - 1];
      NoteRaceKey(RaceKey(entries[cursor - 1]).Text());
    }
  }
  out.countError = stats.countError;
  record += FiguresPart(stats);
  record += runs;
  record += "\r\n";
  out.bytes = std::move(record);
  return out;
}

}  // namespace tavrin
