#include "exchange/old_jravan_uma_record.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "core/dates.h"
#include "core/race_key.h"
#include "core/settings.h"
#include "core/wait.h"
#include "exchange/old_jravan_counts.h"
#include "exchange/old_jravan_fields.h"
#include "exchange/old_jravan_horse_master.h"
#include "exchange/old_jravan_horse_stats.h"
#include "exchange/old_jravan_lookup.h"
#include "exchange/old_jravan_run_files.h"
#include "exchange/old_jravan_run_slot.h"

namespace tavrin {
namespace {

constexpr std::size_t kSlots = 5;
constexpr std::size_t kShortSize = 18;
constexpr std::size_t kShorts = 50;
constexpr std::size_t kRunsSize = kSlots * kOldJravanRunSlotSize + kShorts * kShortSize;
// The four totals and the 24 counters.
constexpr std::size_t kFiguresSize = 4 * 7 + 24 * 12;

// The race key of an index entry, as RaceKey(entry).Text() reads it.
std::string_view KeyOf(const std::string& entry) { return std::string_view(entry).substr(0, RaceKey::kSize); }

// Notes a race key met in a history: a non-central one enters the local
// keys once while local results are exported.
void NoteRaceKey(std::string_view raceKey) {
  if (OJDataS6 != 1 || IsOldJravanCentral(RaceKey(raceKey).JyoCD())) return;
  for (std::size_t at = 0; at + RaceKey::kSize <= OldJravanLocalRaceKeys.size(); at += RaceKey::kSize) {
    if (OldJravanLocalRaceKeys.compare(at, RaceKey::kSize, raceKey) == 0) return;
  }
  OldJravanLocalRaceKeys += raceKey;
}

// Offsets 588..903: the four totals and the 24 counters.
void AppendFigures(std::string& out, const OldJravanHorseStats& stats) {
  out += OldJravanDigits(stats.mainPrize, 7);
  out += OldJravanDigits(stats.addedPrize, 7);
  out += OldJravanDigits(stats.flatEarned, 7);
  out += OldJravanDigits(stats.jumpEarned, 7);
  for (int counter = 1; counter <= 24; ++counter) {
    AppendOldJravanWidth(out, stats.counters[static_cast<std::size_t>(counter)], 12);
  }
}

// The blank figures of a horse without a horse record.
std::string BlankFigures() { return OldJravanZeros(kFiguresSize); }

// The horse's figures rolled back to the race date, as
// RollBackOldJravanStats rolls its stored figures back: the first pass goes
// on from the furthest state of horse.rolled that the date allows (left by
// the horse's records for other dates) and leaves its states there.
OldJravanRollBack RollBack(OldJravanRunFiles& files, OldJravanHorseHistory& history, OldJravanKeptHorse& horse,
                           const OldJravanUmaRequest& request, OldJravanHorseStats& stats) {
  const std::vector<std::string>& entries = history.Entries();
  // The roll-back asks for the entries in order: each is looked for
  // from the one after the last asked.
  std::size_t asked = 0;
  const OldJravanLookup lookup = [&](const std::string& key, std::int32_t flat, std::int32_t jump, bool band) {
    const std::size_t entry = history.Find(key, asked);
    if (entry == entries.size()) return LookupOldJravanRun(*files.RunRace(key), key, request.horseId, flat, jump, band);
    asked = entry + 1;
    return history.Result(files, entry, flat, jump, band);
  };
  std::vector<OldJravanRollState>& rolled = horse.rolled;
  if (rolled.empty()) rolled.push_back(StartOldJravanRollBack(horse.stats));
  // The states past the entries the date takes belong to earlier dates
  // (the records are mostly made oldest first: they are not asked again).
  std::size_t from = rolled.size() - 1;
  while (from > 0 && !OldJravanEntryFrom(entries[from - 1], request.raceDate)) --from;
  rolled.erase(rolled.begin() + static_cast<std::ptrdiff_t>(from) + 1, rolled.end());
  OldJravanRollState state = rolled.back();
  // Room for the states this date adds, made at once.
  std::size_t adding = 0;
  while (state.cursor + adding < entries.size() && OldJravanEntryFrom(entries[state.cursor + adding], request.raceDate)) {
    ++adding;
  }
  rolled.reserve(rolled.size() + adding);
  const std::size_t keptCount = state.keptFlat + state.keptJump;
  state.kept.assign(horse.keptRuns.begin(), horse.keptRuns.begin() + static_cast<std::ptrdiff_t>(keptCount));
  while (TakeOldJravanEntry(state, entries, request.raceDate, lookup)) {
    // Kept without its kept runs: the horse keeps those of the last state.
    std::vector<OldJravanKeptRun> kept = std::move(state.kept);
    rolled.push_back(state);
    state.kept = std::move(kept);
  }
  horse.keptRuns = state.kept;
  return FinishOldJravanRollBack(std::move(state), stats, entries, request.raceDate, horse.birthYear, TodayYear,
                                 TodayMonth, lookup);
}

// Offsets 904..2878 of a listed horse appended to runs: the five detailed
// runs and the keys of fifty older runs before the race date, with stats
// rolled back to it; missingRuns set.
void AppendRunsPart(std::string& runs, OldJravanRunFiles& files, OldJravanHorseHistory& history,
                    OldJravanKeptHorse& horse, const OldJravanUmaRequest& request, OldJravanHorseStats& stats,
                    std::int32_t& missingRuns) {
  const std::vector<std::string>& entries = history.Entries();
  const OldJravanRollBack rolled = RollBack(files, history, horse, request, stats);
  std::size_t cursor = rolled.cursor;
  // Counted runs are those before the race date: the runs on or after it
  // are out of the start count, placed or not.
  std::int32_t counted = static_cast<std::int32_t>(entries.size() - rolled.cursor);
  // Takes entries from the cursor until one is final; false when the
  // index is used up first.
  const auto nextFinal = [&]() {
    while (cursor < entries.size()) {
      WaitPump();
      const OldJravanRunFacts& run = history.Facts(files, cursor);
      ++cursor;
      if (!IsOldJravanFinish(run.placing)) --counted;
      if (run.final) return true;
    }
    return false;
  };
  for (std::size_t s = 1; s <= kSlots; ++s) {
    if (cursor >= entries.size() || !nextFinal()) {
      runs.append(kOldJravanRunSlotSize, ' ');
      continue;
    }
    // The newest listed run with early results still counts.
    if (s == 1 && history.Facts(files, cursor - 1).dataKind == '6') {
      const std::string key = RaceKey(entries[cursor - 1]).Text();
      AddOldJravanRace(stats, LookupOldJravanRun(*files.RunRace(key), key, request.horseId,
                                                 static_cast<std::int32_t>(stats.flatEarned),
                                                 static_cast<std::int32_t>(stats.jumpEarned), false));
    }
    runs += history.Slot(files, cursor - 1);
    NoteRaceKey(KeyOf(entries[cursor - 1]));
  }
  missingRuns = 0;
  bool ended = false;
  for (std::size_t k = 1; k <= kShorts; ++k) {
    if (cursor >= entries.size() && !ended) {
      ended = true;
      missingRuns = std::clamp(stats.starts - counted, 0, static_cast<std::int32_t>(kShorts + 1 - k));
    }
    if (ended || !nextFinal()) {
      runs.append(kShortSize, ' ');
      continue;
    }
    runs += entries[cursor - 1];
    NoteRaceKey(KeyOf(entries[cursor - 1]));
  }
}

}  // namespace

OldJravanUmaRecord BlankOldJravanUmaRecord(const OldJravanUmaRequest& request) {
  static const OldJravanHorseMaster blank = OldJravanHorseMasterOf({});
  OldJravanUmaRecord out;
  out.bytes.reserve(kOldJravanUmaRecordSize);
  AppendOldJravanMasterPart(out.bytes, blank, request.horseId, request.asOfDate, request.trainer);
  out.bytes += BlankFigures();
  out.bytes.append(kRunsSize, ' ');
  out.bytes += "\r\n";
  out.missingRuns = 5;
  return out;
}

OldJravanUmaOutcome AppendOldJravanUmaRecord(OldJravanRunFiles& files, const OldJravanUmaRequest& request,
                                             std::string& member) {
  const auto blank = [&](bool countError) {
    const OldJravanUmaRecord record = BlankOldJravanUmaRecord(request);
    member += record.bytes;
    return OldJravanUmaOutcome{record.missingRuns, false, countError};
  };
  const std::shared_ptr<OldJravanKeptHorse> horse = files.Horse(request.nameHead, request.horseId);
  if (!horse->found) return blank(false);
  if (!horse->history) horse->history = files.History(request.horseId);
  OldJravanHorseHistory& history = *horse->history;
  OldJravanUmaOutcome out{0, true, false};
  OldJravanHorseStats stats = horse->stats;
  // The figures hang on the runs: their place is kept and filled after.
  const std::size_t start = member.size();
  AppendOldJravanMasterPart(member, horse->master, request.horseId, request.asOfDate, request.trainer);
  const std::size_t figuresAt = member.size();
  member.append(kFiguresSize, ' ');
  if (!history.Listed()) {
    member.append(kRunsSize, ' ');
    out.missingRuns = std::clamp(stats.starts, 0, 5);
  } else {
    AppendRunsPart(member, files, history, *horse, request, stats, out.missingRuns);
  }
  member += "\r\n";
  std::string figures;
  figures.reserve(kFiguresSize);
  AppendFigures(figures, stats);
  if (stats.countError || figures.size() != kFiguresSize || member.size() - start != kOldJravanUmaRecordSize) {
    member.resize(start);
    return blank(stats.countError);
  }
  member.replace(figuresAt, kFiguresSize, figures);
  return out;
}

OldJravanUmaRecord BuildOldJravanUmaRecord(OldJravanRunFiles& files, const OldJravanUmaRequest& request) {
  OldJravanUmaRecord record;
  record.bytes.reserve(kOldJravanUmaRecordSize);
  static_cast<OldJravanUmaOutcome&>(record) = AppendOldJravanUmaRecord(files, request, record.bytes);
  return record;
}

}  // namespace tavrin
