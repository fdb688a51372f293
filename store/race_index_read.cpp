#include "store/race_index_read.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/dates.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "core/settings.h"
#include "store/day_runners.h"
#include "store/race_index_backfill.h"
#include "store/record_checks.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

bool IsPerson(RaceIndexKind kind) {
  return kind == RaceIndexKind::kJockey || kind == RaceIndexKind::kTrainer || kind == RaceIndexKind::kOwner;
}

std::string LastEntryDay(const std::string& entries) {
  return RaceKey(std::string_view(entries).substr(entries.size() - kRaceIndexEntrySize)).Hiduke();
}

// Whether entries (whole, sorted) list the race of raceKey under any horse
// number.
bool Lists(const std::string& entries, const std::string& raceKey, size_t& at) {
  const size_t count = entries.size() / kRaceIndexEntrySize;
  size_t lo = 0, hi = count;
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (std::string_view(entries).substr(mid * kRaceIndexEntrySize, kRaceIndexKeySize) < raceKey) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  at = lo;
  return lo < count && std::string_view(entries).substr(lo * kRaceIndexEntrySize, kRaceIndexKeySize) == raceKey;
}

// The first run of horseId in the runner files of the days from first up
// to the day before stop that entries lack, as the entry it would take
// (counted from 1); nullopt when they lack none.
std::optional<RaceIndexDamage> UnindexedRun(const std::string& horseId, const std::string& entries,
                                            const std::string& first, const std::string& stop) {
  for (const std::string& raceKey : StoredRunsOf(horseId, first, stop)) {
    size_t at = 0;
    if (!Lists(entries, raceKey, at)) return RaceIndexDamage{at + 1, "出走データにあるレースが抜けています"};
  }
  return std::nullopt;
}

void Damage(CheckedRaceIndex& read, RaceIndexDamage damage) {
  read.state = CheckedRaceIndex::kDamaged;
  read.damage = std::move(damage);
  read.entries.clear();
}

// The index at path read checked. A missing index beside its damaged bytes
// kept as path + ".damaged" (a rebuild cut off by an older version of the
// program, or the index moved away by hand) is damaged: read as no entries
// it would show a horse or a person without runs. One look at the disk,
// and only for a missing index (a folder of that name counts too).
CheckedRaceIndex ReadIndexAt(const std::string& path) {
  CheckedRaceIndex read = ReadRaceIndexFileAlone(path);
  if (read.state != CheckedRaceIndex::kSound || !read.entries.empty()) return read;
  const sys::IoResult<std::uint64_t> kept = sys::FileSize(path + ".damaged");
  if (kept || kept.Error() == EISDIR)
    Damage(read, {0, "インデックスがなく「.damaged」だけが残っています"});
  return read;
}

}  // namespace

CheckedRaceIndex ReadHorseRaceIndex(const std::string& horseId) {
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId);
  if (path.empty()) return {};
  CheckedRaceIndex read = ReadIndexAt(path);
  if (read.state != CheckedRaceIndex::kSound || read.entries.empty() || read.vouched) return read;
  if (auto lacking = UnindexedRun(horseId, read.entries, LastEntryDay(read.entries), IndexedDaysEnd(TodayStr)))
    Damage(read, std::move(*lacking));
  return read;
}

CheckedRaceIndex ReadPeopleRaceIndex(RaceIndexKind kind, const std::string& code, const std::string& first,
                                     const std::string& stop) {
  const std::string path = RaceIndexPath(JraDataDir, kind, code);
  if (path.empty()) return {};
  CheckedRaceIndex read = ReadIndexAt(path);
  if (read.state != CheckedRaceIndex::kSound || read.entries.empty() || read.vouched) return read;
  const std::string& complete = IsPerson(kind) ? PersonIndexStart : ShubobaIndexStart;
  // The days the index is complete for, from its last entry's day on: a cut
  // between two runs of that day leaves the day's later runs out.
  const std::string from = std::max({first, complete, LastEntryDay(read.entries)});
  if (!IsRealDate(complete) || from >= stop) return read;
  const IndexFamily family = IsPerson(kind) ? IndexFamily::kPerson : IndexFamily::kBloodline;
  if (auto lacking = FindUnindexedRunner(family, path, read.entries, from, stop)) Damage(read, std::move(*lacking));
  return read;
}

IndexRebuild RebuildOf(RaceIndexKind kind, const std::string& code) {
  if (kind == RaceIndexKind::kHorse) return {IndexFamily::kHorse, code.substr(0, 4) + "0101"};
  if (IsPerson(kind)) return {IndexFamily::kPerson, PersonIndexStart};
  return {IndexFamily::kBloodline, ShubobaIndexStart};
}

}  // namespace tavrin
