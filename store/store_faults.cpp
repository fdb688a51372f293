/*
 * Gathers the faults met in store files and race indexes, and turns them into one message text.
 * files_ and days_ run in parallel, a fault and its day at the same index, so Keep adds to both at
 * once. Listed looks through files and indexes alike, so the first fault noted of a path stands.
 */
#include "store/store_faults.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/shared_files.h"

namespace tavrin {

bool StoreFaults::Listed(const std::string& path) const {
  return std::any_of(files_.begin(), files_.end(), [&](const FileFault& f) { return f.path == path; }) ||
         std::any_of(indexes_.begin(), indexes_.end(), [&](const IndexFault& f) { return f.path == path; });
}

void StoreFaults::Note(const RaceDayFiles& day) {
  for (const FileFault& fault : day.Faults()) Note(fault, day.date);
}

void StoreFaults::Keep(const FileFault& fault, const std::string& date) {
  files_.push_back(fault);
  days_.push_back(date);
  // Days compare as text because yyyymmdd sorts by time: "20240106" comes before "20240113". An
  // empty date would sort before them all, so it is passed over.
  if (!date.empty() && (oldestDay_.empty() || date < oldestDay_)) oldestDay_ = date;
}

void StoreFaults::Note(const FileFault& fault, const std::string& date) {
  if (!fault.Failed() || Listed(fault.path)) return;
  Keep(fault, date);
}

void StoreFaults::Note(const CheckedRaceIndex& index, RaceIndexKind kind, const std::string& code) {
  // An unreadable index is listed as a file fault of no day; the state test below then ends the
  // call.
  if (index.state == CheckedRaceIndex::kUnreadable) Note(index.fault);
  if (index.state != CheckedRaceIndex::kDamaged || Listed(index.path)) return;
  indexes_.push_back(IndexFault{index.path, index.damage, RebuildOf(kind, code)});
}

void StoreFaults::Add(const StoreFaults& other) {
  for (std::size_t i = 0; i < other.files_.size(); ++i)
    if (!Listed(other.files_[i].path)) Keep(other.files_[i], other.days_[i]);
  for (const IndexFault& fault : other.indexes_)
    if (!Listed(fault.path)) indexes_.push_back(fault);
}

StoreFaults StoreFaults::TakeOut(const std::vector<std::string>& paths) {
  auto named = [&](const std::string& path) { return std::find(paths.begin(), paths.end(), path) != paths.end(); };
  StoreFaults taken, kept;
  // Sorting through Keep works out oldestDay_ anew for each half.
  for (std::size_t i = 0; i < files_.size(); ++i) (named(files_[i].path) ? taken : kept).Keep(files_[i], days_[i]);
  for (const IndexFault& fault : indexes_) (named(fault.path) ? taken : kept).indexes_.push_back(fault);
  *this = std::move(kept);
  return taken;
}

std::string StoreFaults::Text() const {
  std::string text;
  auto add = [&](const std::string& line) {
    if (!text.empty()) text += "\n";
    text += line;
  };
  for (const FileFault& fault : files_) add(fault.Text());
  for (const IndexFault& fault : indexes_) {
    // Entry 3 puts "3件目: " before the reason; entry 0 puts nothing.
    const std::string where = fault.damage.entry > 0 ? std::to_string(fault.damage.entry) + "件目: " : "";
    add(DamagedFileText(fault.path, where + fault.damage.reason));
  }
  return text;
}

}  // namespace tavrin
