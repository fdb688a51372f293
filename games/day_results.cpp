/*
 * Supplies the runner results of one race date, cutting fixed-length runner records to small
 * DayResult rows and keeping them in memory by date. DayResults reads a date at its first use and
 * drops all dates when the store generation or data folder has changed. The reference it returns
 * points into that memory, so it is good only until a later call or ClearDayResults drops the kept
 * days.
 */
#include "games/day_results.h"

#include <algorithm>
#include <unordered_map>

#include "core/folders.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_files.h"

namespace tavrin {
namespace {

// Past this many days kept, all are dropped before the next one is read.
constexpr std::size_t kMaxKeptDays = 4000;

struct KeptDay {
  std::vector<DayResult> rows;
  StoreFaults faults;  // of its runner file
};

struct DayResultMemory {
  std::unordered_map<std::string, KeptDay> days;  // by date
  std::uint64_t generation = 0;
  std::string storeDir;
};

DayResultMemory memory;

// The caller must keep at + bytes within N, as the copy itself does not look at the array's size.
// A field shorter than bytes leaves the remaining places as they were.
template <std::size_t N>
void CopyField(std::array<char, N>& to, std::size_t at, std::string_view rec, Field f, std::size_t bytes) {
  const std::string_view text = FieldText(rec, f).substr(0, bytes);
  std::copy(text.begin(), text.end(), to.begin() + static_cast<std::ptrdiff_t>(at));
}

DayResult CutResult(std::string_view rec) {
  DayResult r;
  // The name takes bytes 0 to 17 and the start of the id bytes 18 to 21; blanks stand wherever
  // either is shorter.
  r.uma.fill(' ');
  CopyField(r.uma, 0, rec, SE::Bamei, 18);
  CopyField(r.uma, 18, rec, SE::KettoNum, 4);
  CopyField(r.kishu, 0, rec, SE::KisyuCode, 5);
  CopyField(r.chou, 0, rec, SE::ChokyosiCode, 5);
  CopyField(r.chakujun, 0, rec, SE::KakuteiJyuni, 2);
  const std::string_view ijyo = FieldText(rec, SE::IJyoCD);
  r.ijyo = ijyo.empty() ? ' ' : ijyo[0];
  // Widened to 64 bits before adding, so the sum is not bound to a narrower type.
  r.prize = static_cast<std::int64_t>(FieldInt(rec, SE::Honsyokin)) + FieldInt(rec, SE::Fukasyokin);
  return r;
}

}  // namespace

const std::vector<DayResult>& DayResults(const std::string& date, StoreFaults& faults) {
  if (memory.generation != StoreGeneration || memory.storeDir != JraDataDir) {
    ClearDayResults();
    memory.generation = StoreGeneration;
    memory.storeDir = JraDataDir;
  }
  auto it = memory.days.find(date);
  if (it == memory.days.end()) {
    if (memory.days.size() >= kMaxKeptDays) memory.days.clear();
    KeptDay kept;
    const RaceDayFiles day = ReadRaceDayFiles(date, "01", kRunnerFile);
    kept.faults.Note(day);
    // A race whose runner records are not all there counts none of them.
    const bool damaged = kept.faults.Any();
    const std::string_view file = day.Records(kRunnerFile);
    for (std::size_t at = 0; at + SE::kLength <= file.size(); at += SE::kLength) {
      const std::string_view rec = file.substr(at, SE::kLength);
      const char kind = DataKind(rec);
      if ((kind == '5' || kind == '6' || kind == '7') && (!damaged || day.RaceWhole(rec)))
        kept.rows.push_back(CutResult(rec));
    }
    it = memory.days.emplace(date, std::move(kept)).first;
  }
  faults.Add(it->second.faults);
  return it->second.rows;
}

void ClearDayResults() { memory.days.clear(); }

}  // namespace tavrin
