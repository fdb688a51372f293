#include "store/race_day_search.h"

#include <cerrno>
#include <optional>
#include <string_view>

#include "core/dates.h"
#include "core/folders.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr int kSearchDays = 26;

// The racecourse code and meeting number of a race record.
constexpr Field kJyoKaiji{RA::JyoCD.pos, RA::JyoCD.width + RA::Kaiji.width, FieldKind::kDigits};

enum class DayFound { kNo, kYes, kFileError };

// Whether date is a race day of the filter.
DayFound IsRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode) {
  const std::string path = DayFilePath(JraDataDir, "RA", date, "01");
  if (path.empty() || !sys::FileExists(path)) return DayFound::kNo;
  const std::optional<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) {
    ShowFileError(path, errno, FileOperation::kRead);
    return DayFound::kFileError;
  }
  const std::string_view file = *bytes;
  for (size_t at = 0; at + RA::kLength <= file.size(); at += RA::kLength) {
    const std::string_view rec = file.substr(at, RA::kLength);
    if (DataKind(rec) == '9' || DataKind(rec) == '0') continue;
    if (!meetingCode.empty()) {
      if (FieldText(rec, kJyoKaiji) != jyoCD + meetingCode.substr(0, 2)) continue;
    } else if (!jyoCD.empty() && FieldText(rec, RA::JyoCD) != jyoCD) {
      continue;
    }
    return DayFound::kYes;
  }
  return DayFound::kNo;
}

// The search of both directions: step gives the next day to look at.
std::string FindRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode,
                        std::string (*step)(const std::string&, int), bool stopAfterToday) {
  const std::optional<std::int32_t> number = StrToInt(date);
  if (!number || *number == 0) return "";
  std::string day = date;
  for (int i = 0; i < kSearchDays; ++i) {
    WaitPump();
    day = step(day, 1);
    if (day.empty()) return "";
    if (stopAfterToday && day > TodayStr) return "";
    switch (IsRaceDay(day, jyoCD, meetingCode)) {
      case DayFound::kYes:
        return day;
      case DayFound::kFileError:
        return "";
      case DayFound::kNo:
        break;
    }
  }
  return "";
}

}  // namespace

std::string FindPrevRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode) {
  return FindRaceDay(date, jyoCD, meetingCode, DateMinusDays, false);
}

std::string FindNextRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode,
                            bool allowFuture) {
  return FindRaceDay(date, jyoCD, meetingCode, DatePlusDays, !allowFuture);
}

}  // namespace tavrin
