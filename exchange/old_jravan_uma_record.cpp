#include "exchange/old_jravan_uma_record.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "exchange/old_jravan_counts.h"
#include "exchange/old_jravan_horse_stats.h"
#include "exchange/old_jravan_lookup.h"
#include "racecard/day_file_cache.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

constexpr std::size_t kSlotSize = 215;
constexpr std::size_t kSlots = 5;
constexpr std::size_t kShortSize = 18;
constexpr std::size_t kShorts = 50;
constexpr std::string_view kZenSpace = "　";

// Race-type, race-symbol and weight-rule codes as one run of bytes.
constexpr Field kRaceCodes{RA::SyubetuCD.pos, RA::SyubetuCD.width + RA::KigoCD.width + RA::JyuryoCD.width,
                           FieldKind::kText};
// Trainer code and short name of a runner, one run of bytes.
constexpr Field kRunnerTrainer{SE::ChokyosiCode.pos, SE::ChokyosiCode.width + SE::ChokyosiRyakusyo.width,
                               FieldKind::kText};
// Arrival order and finishing position, one run of bytes.
constexpr Field kArrivalAndPlace{SE::NyusenJyuni.pos, SE::NyusenJyuni.width + SE::KakuteiJyuni.width,
                                 FieldKind::kDigits};

std::string Zeros(std::size_t n) { return std::string(n, '0'); }
std::string ZenSpaces(std::size_t chars) {
  std::string text;
  for (std::size_t i = 0; i < chars; ++i) text += kZenSpace;
  return text;
}

// text exactly width bytes: cut, or filled out with blanks.
std::string Width(std::string_view text, std::size_t width) {
  std::string result(text.substr(0, width));
  result.resize(width, ' ');
  return result;
}

std::string Field1(std::string_view rec, Field f) { return Width(FieldText(rec, f), static_cast<std::size_t>(f.width)); }

// "999" (not weighed, not timed) written as "000".
std::string NoNines(std::string_view rec, Field f) {
  const std::string text = Field1(rec, f);
  return text == "999" ? "000" : text;
}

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

// Sign and 3 digits of the body-weight change: "999" three blanks; else the
// sign and the last two digits ("99" when the hundreds are set), the sign
// "0" for "00".
std::string WeightChange(std::string_view runner) {
  const std::string sign = Field1(runner, SE::ZogenFugo);
  const std::string digits = Field1(runner, SE::ZogenSa);
  if (digits == "999") return "   ";
  std::string two = digits[0] > '0' ? "99" : digits.substr(1, 2);
  return (two == "00" ? "0" : sign) + two;
}

// The time difference, a sign and 3 digits: "000" when it starts with "9";
// else the sign and the value, at most 99, in 2 digits.
std::string TimeDifference(std::string_view runner) {
  const std::string diff = Field1(runner, SE::TimeDiff);
  if (diff[0] == '9') return "000";
  const std::int32_t value = std::min(99, ValInt(diff.substr(1, 3)));
  return diff.substr(0, 1) + OldJravanDigits(value, 2);
}

// Starters and finishers of a race outside the central racecourses,
// counted from its runners.
std::pair<std::string, std::string> CountedStarters(StoreFileCache& files, const std::string& raceKey,
                                                    std::string_view race) {
  const std::int32_t registered = FieldInt(race, RA::TorokuTosu);
  std::int32_t notStarted = 0;
  std::int32_t notFinished = 0;
  for (std::int32_t number = 1; number <= registered && number <= 99; ++number) {
    const std::string runner = files.SERecordByUmaban(raceKey, OldJravanDigits(number, 2));
    if (runner.empty()) continue;
    const std::string_view code = FieldText(runner, SE::IJyoCD);
    if (code >= "1" && code <= "3") ++notStarted;
    if (code == "4") ++notFinished;
  }
  const std::int32_t starters = registered - notStarted;
  return {OldJravanDigits(starters, 2), OldJravanDigits(starters - notFinished, 2)};
}

bool IsCentral(std::string_view code) { return code >= "01" && code <= "10"; }

// Notes a race key met in a history: a non-central one enters the local
// keys once while local results are exported.
void NoteRaceKey(const std::string& raceKey) {
  if (OJDataS6 != 1 || IsCentral(raceKey.substr(8, 2))) return;
  for (std::size_t at = 0; at + 16 <= OldJravanLocalRaceKeys.size(); at += 16) {
    if (OldJravanLocalRaceKeys.compare(at, 16, raceKey) == 0) return;
  }
  OldJravanLocalRaceKeys += raceKey;
}

// Offsets 0..587: master data and the caller's fields. An empty horse
// record gives the blank form.
std::string MasterPart(std::string_view horse, const OldJravanUmaRequest& request) {
  const bool blank = horse.empty();
  const auto code = [&](Field f) { return blank ? Zeros(static_cast<std::size_t>(f.width)) : Field1(horse, f); };
  const auto name = [&](Field f) {
    return blank ? ZenSpaces(static_cast<std::size_t>(f.width) / 2) : Field1(horse, f);
  };
  const auto converted = [&](int entry) {
    return blank ? ZenSpaces(18) : OldJravanZenName(FieldText(horse, UM::KettoBamei.At(entry)));
  };
  const auto longName = [&](Field f) { return blank ? ZenSpaces(20) : OldJravanLongName(FieldText(horse, f)); };
  std::string part;
  part += Width(request.horseId, 10);
  part += blank ? "0" : HorseKind(DataKind(horse));
  part += Width(request.asOfDate, 8);
  part += Zeros(9);
  part += name(UM::Bamei);
  part += code(UM::BirthDate);
  part += code(UM::HinsyuCD);
  part += code(UM::SexCD);
  part += code(UM::KeiroCD);
  part += code(UM::UmaKigoCD);
  for (const int entry : {1, 2, 5, 6}) part += converted(entry) + Zeros(21);
  part += ZenSpaces(18) + Zeros(21);
  part += ZenSpaces(18) + Zeros(21);
  part += name(UM::SanchiName);
  part += ZenSpaces(2);
  part += longName(UM::BreederName);
  part += Zeros(6);
  part += longName(UM::BanusiName);
  part += Zeros(20);
  part += Width(request.trainer, 13);
  part += blank ? "0" : TozaiOf(FieldText(horse, UM::TozaiCD));
  part += name(UM::Syotai);
  part += ZenSpaces(2);
  return part;
}

// Offsets 588..903: the four totals and the 24 counters.
std::string FiguresPart(const OldJravanHorseStats& stats) {
  std::string part = OldJravanDigits(stats.mainPrize, 7) + OldJravanDigits(stats.addedPrize, 7) +
                     OldJravanDigits(stats.flatEarned, 7) + OldJravanDigits(stats.jumpEarned, 7);
  for (int counter = 1; counter <= 24; ++counter) part += Width(stats.counters[static_cast<std::size_t>(counter)], 12);
  return part;
}

// The blank figures of a horse without a horse record.
std::string BlankFigures() {
  std::string part = Zeros(28);
  for (int counter = 1; counter <= 24; ++counter) part += Zeros(12);
  return part;
}

// The horse's race index, newest first; nullopt when it has none.
std::optional<std::vector<std::string>> HorseIndex(const std::string& horseId) {
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId);
  if (path.empty() || !sys::FileExists(path)) return std::nullopt;
  const std::optional<std::string> bytes = ReadRaceIndexFile(path);
  std::vector<std::string> entries;
  if (!bytes) return entries;
  for (std::size_t at = bytes->size(); at >= kRaceIndexEntrySize; at -= kRaceIndexEntrySize) {
    entries.push_back(bytes->substr(at - kRaceIndexEntrySize, kRaceIndexEntrySize));
  }
  return entries;
}

}  // namespace

std::string OldJravanRunSlot(StoreFileCache& files, const std::string& raceKey, const std::string& race,
                             const std::string& runner) {
  const std::int32_t track = FieldInt(race, RA::TrackCD);
  std::string slot;
  slot += Width(raceKey, 16);
  slot += Field1(race, RA::Ryakusyo3);
  slot += Field1(race, RA::GradeCD);
  slot += Field1(race, kRaceCodes);
  slot += Field1(race, RA::JyokenCD.At(5));
  slot += FitOldJravanName(FieldText(race, RA::JyokenName), 24, " ");
  slot += Field1(race, RA::Kyori);
  slot += Field1(race, RA::TrackCD);
  slot += Zeros(10);
  slot += Field1(race, RA::TorokuTosu);
  if (IsCentral(raceKey.substr(8, 2))) {
    slot += Field1(race, RA::SyussoTosu) + Field1(race, RA::NyusenTosu);
  } else {
    const auto [starters, finishers] = CountedStarters(files, raceKey, race);
    slot += starters + finishers;
  }
  slot += Field1(race, TakesDirtGoing(track) ? RA::DirtBabaCD : RA::SibaBabaCD);
  slot += Field1(race, RA::TenkoCD);
  slot += Field1(runner, SE::Umaban);
  slot += Field1(runner, SE::Wakuban);
  slot += Field1(runner, SE::SexCD);
  slot += Field1(runner, SE::Futan);
  slot += Field1(runner, SE::Blinker);
  slot += Field1(runner, SE::KisyuCode);
  slot += Field1(runner, SE::KisyuRyakusyo);
  slot += Field1(runner, SE::MinaraiCD);
  slot += Field1(runner, kRunnerTrainer);
  slot += Field1(runner, SE::IJyoCD);
  slot += NoNines(runner, SE::BaTaijyu);
  slot += WeightChange(runner);
  slot += Field1(runner, SE::Jyuni.Span());
  slot += NoNines(runner, SE::HaronTimeL4);
  slot += NoNines(runner, SE::HaronTimeL3);
  slot += Field1(runner, SE::Time);
  slot += FieldText(runner, SE::ChakusaCDP) == "   " ? Field1(runner, SE::ChakusaCD) : "   ";
  slot += Field1(runner, kArrivalAndPlace);
  slot += Field1(runner, SE::Ninki);
  slot += Field1(runner, SE::Odds);
  slot += Field1(runner, SE::Honsyokin).substr(0, 7);
  slot += Field1(runner, SE::Fukasyokin).substr(0, 7);
  slot += Zeros(14);
  const std::string rivalId = Field1(runner, SE::ChakuUmaKettoNum.At(1));
  slot += rivalId;
  slot += FitOldJravanName(FieldText(runner, SE::ChakuUmaBamei.At(1)), 18, " ");
  // A rival the store does not hold carries "000".
  const std::string rival = files.SERecord(raceKey, rivalId);
  slot += rival.empty() ? "000" : Field1(rival, SE::Futan);
  slot += TimeDifference(runner);
  return slot;
}

OldJravanUmaRecord BuildOldJravanUmaRecord(StoreFileCache& files, const OldJravanUmaRequest& request) {
  OldJravanUmaRecord out;
  const std::string horse = files.UMRecord(request.nameHead, request.horseId);
  out.horseFound = !horse.empty();
  if (!out.horseFound) {
    out.bytes = MasterPart({}, request) + BlankFigures() + std::string(kSlots * kSlotSize + kShorts * kShortSize, ' ') +
                "\r\n";
    out.missingRuns = 5;
    return out;
  }
  std::string record = MasterPart(horse, request);
  OldJravanHorseStats stats = LoadOldJravanHorseStats(horse);
  std::string runs;
  const std::optional<std::vector<std::string>> index = HorseIndex(request.horseId);
  if (!index) {
    runs = std::string(kSlots * kSlotSize + kShorts * kShortSize, ' ');
    out.missingRuns = std::clamp(stats.starts, 0, 5);
  } else {
    const std::vector<std::string>& entries = *index;
    const std::int32_t birthYear = ValInt(std::string(FieldText(horse, UM::BirthDate).substr(0, 4)));
    const OldJravanLookup lookup = [&](const std::string& key, std::int32_t flat, std::int32_t jump, bool band) {
      return LookupOldJravanResult(files, key, request.horseId, flat, jump, band);
    };
    const OldJravanRollBack rolled =
        RollBackOldJravanStats(stats, entries, request.raceDate, birthYear, TodayYear, TodayMonth, lookup);
    std::size_t cursor = rolled.cursor;
    std::int32_t counted = static_cast<std::int32_t>(entries.size()) - rolled.unplaced;
    // Takes entries from the cursor until one is final; nullopt when the
    // index is used up first.
    const auto nextFinal = [&](std::int32_t flat, std::int32_t jump) -> std::optional<OldJravanResult> {
      while (cursor < entries.size()) {
        WaitPump();
        OldJravanResult run = LookupOldJravanResult(files, entries[cursor].substr(0, 16), request.horseId, flat, jump, false);
        ++cursor;
        if (!IsOldJravanFinish(run.placing)) --counted;
        if (run.final) return run;
      }
      return std::nullopt;
    };
    for (std::size_t s = 1; s <= kSlots; ++s) {
      const std::optional<OldJravanResult> run =
          cursor < entries.size()
              ? nextFinal(static_cast<std::int32_t>(stats.flatEarned), static_cast<std::int32_t>(stats.jumpEarned))
              : std::nullopt;
      if (!run) {
        runs += std::string(kSlotSize, ' ');
        continue;
      }
      // The newest listed run with early results still counts.
      if (s == 1 && run->dataKind == '6') AddOldJravanRace(stats, *run);
      const std::string key = entries[cursor - 1].substr(0, 16);
      runs += OldJravanRunSlot(files, key, run->raceRecord, run->runnerRecord);
      NoteRaceKey(key);
    }
    out.missingRuns = 0;
    bool ended = false;
    for (std::size_t k = 1; k <= kShorts; ++k) {
      if (cursor >= entries.size() && !ended) {
        ended = true;
        out.missingRuns = std::clamp(stats.starts - counted, 0, static_cast<std::int32_t>(kShorts + 1 - k));
      }
      const std::optional<OldJravanResult> run = ended ? std::nullopt : nextFinal(0, 0);
      if (!run) {
        runs += std::string(kShortSize, ' ');
        continue;
      }
      runs += entries[cursor - 1];
      NoteRaceKey(entries[cursor - 1].substr(0, 16));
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
