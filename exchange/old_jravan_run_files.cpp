#include "exchange/old_jravan_run_files.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/folders.h"
#include "core/race_key.h"
#include "exchange/old_jravan_card_members.h"
#include "exchange/old_jravan_uma_record.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_files.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// The horse's race index, newest first; nullopt when it has none.
std::optional<std::vector<std::string>> ReadHorseIndex(const std::string& horseId) {
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId);
  if (path.empty() || !sys::FileExists(path)) return std::nullopt;
  const std::optional<std::string> bytes = ReadRaceIndexFile(path);
  std::vector<std::string> entries;
  if (!bytes) return entries;
  entries.reserve(bytes->size() / kRaceIndexEntrySize);
  for (std::size_t at = bytes->size(); at >= kRaceIndexEntrySize; at -= kRaceIndexEntrySize) {
    entries.push_back(bytes->substr(at - kRaceIndexEntrySize, kRaceIndexEntrySize));
  }
  return entries;
}

}  // namespace

OldJravanHorseHistory::OldJravanHorseHistory(std::string horseId, std::optional<std::vector<std::string>> entries)
    : horseId_(std::move(horseId)), entries_(std::move(entries)) {
  facts_.resize(Entries().size());
  results_.resize(Entries().size());
  slots_.resize(Entries().size());
}

const std::vector<std::string>& OldJravanHorseHistory::Entries() const {
  static const std::vector<std::string> none;
  return entries_ ? *entries_ : none;
}

const OldJravanRunFacts& OldJravanHorseHistory::Facts(OldJravanRunFiles& run, std::size_t i) {
  std::optional<OldJravanRunFacts>& facts = facts_[i];
  if (!facts) facts = run.RunFacts(RaceKey((*entries_)[i]).Text(), horseId_);
  return *facts;
}

OldJravanResult OldJravanHorseHistory::Result(StoreFileCache& files, std::size_t i, std::int32_t flatEarned,
                                              std::int32_t jumpEarned, bool band) {
  std::unique_ptr<KeptResult>& kept = results_[i];
  if (!kept || kept->flatEarned != flatEarned || kept->jumpEarned != jumpEarned || kept->band != band) {
    OldJravanResult run =
        LookupOldJravanResult(files, RaceKey((*entries_)[i]).Text(), horseId_, flatEarned, jumpEarned, band);
    run.raceRecord.clear();
    run.raceRecord.shrink_to_fit();
    run.runnerRecord.clear();
    run.runnerRecord.shrink_to_fit();
    kept = std::make_unique<KeptResult>(KeptResult{std::move(run), flatEarned, jumpEarned, band});
  }
  return kept->run;
}

const std::string& OldJravanHorseHistory::Slot(StoreFileCache& files, std::size_t i) {
  std::string& slot = slots_[i];
  if (slot.empty()) {
    const std::string key = RaceKey((*entries_)[i]).Text();
    const OldJravanResult run = LookupOldJravanResult(files, key, horseId_, 0, 0, false);
    slot = OldJravanRunSlot(files, key, run.raceRecord, run.runnerRecord);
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

void OldJravanRunFiles::Check() {
  if (generation_ == StoreGeneration && folder_ == JraDataDir) return;
  generation_ = StoreGeneration;
  folder_ = JraDataDir;
  horses_.clear();
  races_.clear();
  courseBlocks_.clear();
}

std::shared_ptr<OldJravanHorseHistory> OldJravanRunFiles::History(const std::string& horseId) {
  Check();
  std::shared_ptr<OldJravanHorseHistory>& history = horses_[horseId];
  if (!history) history = std::make_shared<OldJravanHorseHistory>(horseId, ReadHorseIndex(horseId));
  return history;
}

OldJravanRunFacts OldJravanRunFiles::RunFacts(const std::string& raceKey, const std::string& horseId) {
  Check();
  const auto [race, fresh] = races_.try_emplace(raceKey);
  std::vector<RaceRunner>& runners = race->second;
  if (fresh && !RARecord(raceKey).empty()) {
    SERecordIf(raceKey, [&](std::string_view rec) {
      const std::string_view id = FieldText(rec, SE::KettoNum);
      if (id.size() != std::tuple_size_v<std::array<char, 10>>) return false;
      const auto same = [&](const RaceRunner& r) { return id == std::string_view(r.horseId.data(), r.horseId.size()); };
      if (std::none_of(runners.begin(), runners.end(), same)) {
        RaceRunner runner{{}, OldJravanRunFactsOf(rec)};
        std::copy(id.begin(), id.end(), runner.horseId.begin());
        runners.push_back(std::move(runner));
      }
      return false;
    });
  }
  for (const RaceRunner& runner : runners) {
    if (horseId == std::string_view(runner.horseId.data(), runner.horseId.size())) return runner.facts;
  }
  return {};
}

const std::string& OldJravanRunFiles::CourseBlockOf(std::string_view race) {
  Check();
  std::string key = RaceKey(FieldText(race, RA::RaceKey)).Hiduke();
  for (const Field field : {RA::JyoCD, RA::TrackCD, RA::Kyori, RA::SyubetuCD}) {
    key += '/';
    key += FieldText(race, field);
  }
  const auto found = courseBlocks_.find(key);
  if (found != courseBlocks_.end()) return found->second;
  return courseBlocks_.emplace(std::move(key), OldJravanCourseBlockOf(race)).first->second;
}

}  // namespace tavrin
