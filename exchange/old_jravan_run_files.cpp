#include "exchange/old_jravan_run_files.h"

#include <string_view>
#include <utility>

#include "core/folders.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "exchange/old_jravan_run_slot.h"
#include "store/race_index_read.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_files.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// Past this many bytes of race records kept, they are all dropped before
// the next race is read.
constexpr std::size_t kMaxRaceBytes = std::size_t{64} << 20;

// The horse's race index, newest first; nullopt when it has none, or when
// it is damaged or cannot be read (noted in faults).
std::optional<std::vector<std::string>> ReadHorseIndex(const std::string& horseId, StoreFaults& faults) {
  const CheckedRaceIndex index = ReadHorseRaceIndex(horseId);
  if (index.path.empty()) return std::nullopt;  // the id names no file
  if (index.state != CheckedRaceIndex::kSound) {
    faults.Note(index, RaceIndexKind::kHorse, horseId);
    return std::nullopt;
  }
  // A missing file reads as no entries, as an empty one does: only then
  // does it take a look whether there is one.
  if (index.entries.empty() && !sys::FileExists(index.path)) return std::nullopt;
  std::vector<std::string> entries;
  const std::string& bytes = index.entries;
  entries.reserve(bytes.size() / kRaceIndexEntrySize);
  for (std::size_t at = bytes.size(); at >= kRaceIndexEntrySize; at -= kRaceIndexEntrySize) {
    entries.push_back(bytes.substr(at - kRaceIndexEntrySize, kRaceIndexEntrySize));
  }
  return entries;
}

}  // namespace

OldJravanHorseHistory::OldJravanHorseHistory(std::string horseId, std::optional<std::vector<std::string>> entries)
    : horseId_(std::move(horseId)), entries_(std::move(entries)) {
  facts_.resize(Entries().size());
  slots_.resize(Entries().size());
}

const std::vector<std::string>& OldJravanHorseHistory::Entries() const {
  static const std::vector<std::string> none;
  return entries_ ? *entries_ : none;
}

const OldJravanRunFacts& OldJravanHorseHistory::Facts(OldJravanRunFiles& run, std::size_t i) {
  std::optional<OldJravanRunFacts>& facts = facts_[i];
  if (!facts) facts = run.RunFacts(std::string_view((*entries_)[i]).substr(0, kRaceIndexKeySize), horseId_);
  return *facts;
}

OldJravanResult OldJravanHorseHistory::Result(OldJravanRunFiles& run, std::size_t i, std::int32_t flatEarned,
                                              std::int32_t jumpEarned, bool band) const {
  const std::string key = RaceKey((*entries_)[i]).Text();
  return LookupOldJravanRun(*run.RunRace(key), key, horseId_, flatEarned, jumpEarned, band);
}

const std::string& OldJravanHorseHistory::Slot(OldJravanRunFiles& run, std::size_t i) {
  std::string& slot = slots_[i];
  if (slot.empty()) {
    const std::string key = RaceKey((*entries_)[i]).Text();
    const std::shared_ptr<const OldJravanRaceRecords> stored = run.RunRace(key);
    // The runner is looked for only in a race that is stored.
    const std::string_view runner = stored->race.empty() ? std::string_view() : stored->Runner(horseId_);
    slot.reserve(kOldJravanRunSlotSize);
    AppendOldJravanRunSlot(slot, key, *stored, runner);
  }
  return slot;
}

std::size_t OldJravanHorseHistory::Find(const std::string& raceKey, std::size_t hint) const {
  const std::vector<std::string>& entries = Entries();
  for (std::size_t n = 0; n < entries.size(); ++n) {
    const std::size_t i = (hint + n) % entries.size();
    if (entries[i].compare(0, kRaceIndexKeySize, raceKey) == 0) return i;
  }
  return entries.size();
}

OldJravanRunFiles::OldJravanRunFiles() {
  horseKeys_.Reset(kHorseKeySize);
  raceKeys_.Reset(RaceKey::kSize);
}

void OldJravanRunFiles::Check() {
  if (generation_ == StoreGeneration && folder_ == JraDataDir) return;
  generation_ = StoreGeneration;
  folder_ = JraDataDir;
  horses_.clear();
  horseKeys_.Reset(kHorseKeySize);
  horseRecords_.clear();
  ForgetRaces();
  courseBlocks_.Clear();
  // The files it was learned from, else it would be learned again from them.
  Clear();
}

void OldJravanRunFiles::ForgetRaces() {
  raceKeys_.Reset(RaceKey::kSize);
  races_.clear();
  raceBytes_ = 0;
  heldFiles_.clear();
}

std::shared_ptr<OldJravanHorseHistory> OldJravanRunFiles::History(const std::string& horseId) {
  Check();
  std::shared_ptr<OldJravanHorseHistory>& history = horses_[horseId];
  if (!history) history = std::make_shared<OldJravanHorseHistory>(horseId, ReadHorseIndex(horseId, faults));
  return history;
}

std::shared_ptr<OldJravanKeptHorse> OldJravanRunFiles::Horse(const std::string& nameHead, const std::string& horseId) {
  Check();
  // A horse is kept under its 10-digit id and the name's first two bytes:
  // a key of another width is read and not kept.
  const std::string key = horseId + '/' + nameHead;
  const bool keep = key.size() == kHorseKeySize;
  if (keep) {
    if (const std::int64_t slot = horseKeys_.Find(key); slot >= 0) return horseRecords_[static_cast<std::size_t>(slot)];
  }
  const std::string record = UMRecord(nameHead, horseId, faults);
  auto horse = std::make_shared<OldJravanKeptHorse>();
  horse->found = !record.empty();
  if (horse->found) {
    horse->birthYear = ValInt(std::string(FieldText(record, UM::BirthDate).substr(0, 4)));
    horse->stats = LoadOldJravanHorseStats(record);
    horse->master = OldJravanHorseMasterOf(record);
  }
  if (!keep) return horse;
  horseKeys_.Add(key);
  horseRecords_.push_back(std::move(horse));
  return horseRecords_.back();
}

std::shared_ptr<const OldJravanRaceRecords> OldJravanRunFiles::Race(std::string_view raceKey) {
  Check();
  // Only a key of 16 bytes names a race: another is read and not kept.
  const bool kept = raceKey.size() == RaceKey::kSize;
  if (kept) {
    if (const std::int64_t slot = raceKeys_.Find(raceKey); slot >= 0) return races_[static_cast<std::size_t>(slot)];
  }
  if (raceBytes_ > kMaxRaceBytes) ForgetRaces();
  auto stored = std::make_shared<const OldJravanRaceRecords>(ReadOldJravanRace(*this, std::string(raceKey), faults));
  if (!kept) return stored;
  raceBytes_ += stored->Size();
  if (stored->runnerBytes && heldFiles_.insert(stored->runnerBytes.get()).second) {
    raceBytes_ += stored->runnerBytes->size();
  }
  raceKeys_.Add(raceKey);
  races_.push_back(std::move(stored));
  return races_.back();
}

std::shared_ptr<const OldJravanRaceRecords> OldJravanRunFiles::RunRace(std::string_view raceKey) {
  if (!RaceWhole(raceKey, kRaceFile | kRunnerFile)) {
    static const auto none = std::make_shared<const OldJravanRaceRecords>();
    return none;
  }
  return Race(raceKey);
}

OldJravanRunFacts OldJravanRunFiles::RunFacts(std::string_view raceKey, const std::string& horseId) {
  const std::shared_ptr<const OldJravanRaceRecords> stored = RunRace(raceKey);
  if (stored->race.empty()) return {};
  const std::string_view runner = stored->Runner(horseId);
  return runner.empty() ? OldJravanRunFacts{} : OldJravanRunFactsOf(runner);
}

const std::string& OldJravanRunFiles::CourseBlockOf(std::string_view race) {
  Check();
  return courseBlocks_.Of(race, faults);
}

bool OldJravanRunFiles::RaceWhole(std::string_view raceKey, unsigned kinds) {
  Check();
  return dayChecks_.RaceWhole(raceKey, kinds, faults);
}

}  // namespace tavrin
