// The 84-byte course-record block of the older file layout, which the race
// card, the results and the special-registration card carry: the course
// record in force before the race date (GetCourseRecord), or a block of
// zeros and full-width spaces when none applies; and the blocks of a run
// over many days, each made once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

inline constexpr std::size_t kOldJravanCourseBlockSize = 84;

// The course block of a race, as GetCourseRecord gives it for the old
// format: the record in force before the race date, or the block of zeros
// and full-width spaces when none applies. A damaged course-record file is
// noted in faults.
std::string OldJravanCourseBlock(const std::string& date, const std::string& courseCode,
                                 const std::string& trackCode, std::int32_t distance, const std::string& raceKind,
                                 StoreFaults& faults);
// The block of a race record.
std::string OldJravanCourseBlockOf(std::string_view race, StoreFaults& faults);
// The block used when no course record applies.
std::string OldJravanNoCourseBlock();

// The course blocks of a run. A block hangs on the racecourse, track,
// distance and race type, and on which of the course records of that
// racecourse, track and distance were set before the race date: races alike
// share one block across all the dates between two of those records. Each
// racecourse's course-record file is read once for its dates.
class OldJravanCourseBlocks {
 public:
  // OldJravanCourseBlockOf(race), made at the first race that needs it.
  const std::string& Of(std::string_view race, StoreFaults& faults);
  void Clear();

 private:
  // The sorted dates of a racecourse's course records by track code and
  // distance ("track/distance").
  using RecordDates = std::unordered_map<std::string, std::vector<std::string>>;
  // Those of the racecourse; nullopt when its file is damaged or could not
  // be read (noted in faults).
  const std::optional<RecordDates>& DatesOf(const std::string& courseCode, StoreFaults& faults);

  std::unordered_map<std::string, std::optional<RecordDates>> dates_;
  std::unordered_map<std::string, std::string> blocks_;
};

}  // namespace tavrin
