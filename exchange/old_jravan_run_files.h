// The store's files of one old-format export run and what the run learned
// from them: a horse that runs on several days of the run has its race
// index read, and each of its listed races looked up, once for the run
// instead of once per race card it appears on. Everything learned is
// dropped when a store file changes (StoreGeneration) or the store folder
// moves; the files themselves are kept as StoreFileCache keeps them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "exchange/old_jravan_lookup.h"
#include "racecard/day_file_cache.h"

namespace tavrin {

// One horse's race index and the facts of its entries met so far.
class OldJravanRunFiles;

class OldJravanHorseHistory {
 public:
  OldJravanHorseHistory(std::string horseId, std::optional<std::vector<std::string>> entries);

  // False when the horse has no index file.
  bool Listed() const { return entries_.has_value(); }
  // The index entries, newest first (none when not listed).
  const std::vector<std::string>& Entries() const;
  // The facts of entry i (i < Entries().size()) as a lookup of its race
  // finds them, asked of run at the first call.
  const OldJravanRunFacts& Facts(OldJravanRunFiles& run, std::size_t i);
  // LookupOldJravanResult of entry i without the records found; kept for
  // the last earned-prize totals and band asked (the stats of a horse are
  // rolled back the same way for each of its race dates).
  OldJravanResult Result(StoreFileCache& files, std::size_t i, std::int32_t flatEarned, std::int32_t jumpEarned,
                         bool band);
  // The detailed run of entry i as OldJravanRunSlot writes it from the
  // records found, made at the first call.
  const std::string& Slot(StoreFileCache& files, std::size_t i);
  // The entry of raceKey, looked for from entry hint on; Entries().size()
  // when none.
  std::size_t Find(const std::string& raceKey, std::size_t hint) const;

 private:
  struct KeptResult {
    OldJravanResult run;
    std::int32_t flatEarned = 0;
    std::int32_t jumpEarned = 0;
    bool band = false;
  };

  std::string horseId_;
  std::optional<std::vector<std::string>> entries_;
  std::vector<std::optional<OldJravanRunFacts>> facts_;
  std::vector<std::unique_ptr<KeptResult>> results_;
  std::vector<std::string> slots_;
};

class OldJravanRunFiles : public StoreFileCache {
 public:
  OldJravanRunFiles() = default;

  // The history of the 10-digit horse id, its index read at the first call
  // of the run (an index that cannot be read counts as one without entries).
  // The caller may keep it while the run forgets it.
  std::shared_ptr<OldJravanHorseHistory> History(const std::string& horseId);

  // The facts of the horse's run in the race of raceKey as LookupOldJravanResult
  // finds them (blank when the race or the runner is not stored); each race's
  // runners are read once for the run.
  OldJravanRunFacts RunFacts(const std::string& raceKey, const std::string& horseId);

  // The course block of a race record as OldJravanCourseBlockOf gives it,
  // made once for the race's date, racecourse, track, distance and race
  // type (a race's card and its results, and races alike on one day, share
  // it).
  const std::string& CourseBlockOf(std::string_view race);

 private:
  // Forgets what was learned when the store or its folder has moved on.
  void Check();

  std::uint64_t generation_ = 0;
  std::string folder_;
  // A race's live runners, each horse's first record, in file order.
  struct RaceRunner {
    std::array<char, 10> horseId;
    OldJravanRunFacts facts;
  };
  std::unordered_map<std::string, std::shared_ptr<OldJravanHorseHistory>> horses_;
  std::unordered_map<std::string, std::vector<RaceRunner>> races_;
  std::unordered_map<std::string, std::string> courseBlocks_;
};

}  // namespace tavrin
