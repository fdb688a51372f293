#include "exchange/old_jravan_course_block.h"

#include <algorithm>

#include "core/folders.h"
#include "core/race_key.h"
#include "exchange/old_jravan_fields.h"
#include "store/finders.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/shared_store_files.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

// The date a course record was set: the first eight characters of its
// race key.
constexpr Field kRecordDate{RC::RaceKey.pos, 8, FieldKind::kDigits};

// The course records a race's block may come from have the race's track
// code and, as a number, its distance.
std::string TrackAndDistance(std::string_view track, std::int32_t distance) {
  return std::string(track) + '/' + std::to_string(distance);
}

}  // namespace

std::string OldJravanCourseBlock(const std::string& date, const std::string& courseCode,
                                 const std::string& trackCode, std::int32_t distance, const std::string& raceKind,
                                 StoreFaults& faults) {
  std::string title, newest, block;
  GetCourseRecord(date, courseCode, trackCode, distance, raceKind, 3, title, newest, block, faults);
  if (block.size() != kOldJravanCourseBlockSize) return OldJravanNoCourseBlock();
  return block;
}

std::string OldJravanCourseBlockOf(std::string_view race, StoreFaults& faults) {
  const RaceKey key(FieldText(race, RA::RaceKey));
  return OldJravanCourseBlock(key.Hiduke(), std::string(FieldText(race, RA::JyoCD)),
                              std::string(FieldText(race, RA::TrackCD)), FieldInt(race, RA::Kyori),
                              std::string(FieldText(race, RA::SyubetuCD)), faults);
}

std::string OldJravanNoCourseBlock() {
  return OldJravanZeros(35) + OldJravanZen(9) + OldJravanZeros(9) + OldJravanZen(4) + OldJravanZeros(6) +
         OldJravanZen(4);
}

const std::optional<OldJravanCourseBlocks::RecordDates>& OldJravanCourseBlocks::DatesOf(
    const std::string& courseCode, StoreFaults& faults) {
  const auto found = dates_.find(courseCode);
  if (found != dates_.end()) return found->second;
  std::optional<RecordDates> dates;
  const std::string path = RCFilePath(JraDataDir, courseCode);
  const SharedStoreFile file = path.empty() ? SharedStoreFile{} : ReadSharedStoreFile(path);
  faults.Note(file.fault);
  if (!file.fault.Failed()) {
    dates.emplace();
    const std::string_view bytes = file.bytes ? std::string_view(*file.bytes) : std::string_view();
    const std::size_t length = RC::kLength;
    for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
      const std::string_view record = bytes.substr(at, length);
      (*dates)[TrackAndDistance(FieldText(record, RC::TrackCD), FieldInt(record, RC::Kyori))].emplace_back(
          FieldText(record, kRecordDate));
    }
    for (auto& [kind, list] : *dates) std::sort(list.begin(), list.end());
  }
  return dates_.emplace(courseCode, std::move(dates)).first->second;
}

const std::string& OldJravanCourseBlocks::Of(std::string_view race, StoreFaults& faults) {
  const std::string date = RaceKey(FieldText(race, RA::RaceKey)).Hiduke();
  // The course records the block may come from are among those of the
  // race's racecourse, track and distance set before the date: how many of
  // their sorted dates lie before it tells them apart. When the file could
  // not be read the date itself stands for them.
  const std::optional<RecordDates>& dates = DatesOf(std::string(FieldText(race, RA::JyoCD)), faults);
  std::string key = date;
  if (dates) {
    const auto list = dates->find(TrackAndDistance(FieldText(race, RA::TrackCD), FieldInt(race, RA::Kyori)));
    key = list == dates->end()
              ? "0"
              : std::to_string(std::lower_bound(list->second.begin(), list->second.end(), date) - list->second.begin());
  }
  for (const Field field : {RA::JyoCD, RA::TrackCD, RA::Kyori, RA::SyubetuCD}) {
    key += '/';
    key += FieldText(race, field);
  }
  const auto found = blocks_.find(key);
  if (found != blocks_.end()) return found->second;
  return blocks_.emplace(std::move(key), OldJravanCourseBlockOf(race, faults)).first->second;
}

void OldJravanCourseBlocks::Clear() {
  dates_.clear();
  blocks_.clear();
}

}  // namespace tavrin
