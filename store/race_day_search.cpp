#include "store/race_day_search.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/record_writer.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr int kSearchDays = 26;
// Race records a race file is read in at a time.
constexpr std::size_t kPieceRaces = 64;

// The racecourse code and meeting number of a race record.
constexpr Field kJyoKaiji{RA::JyoCD.pos, RA::JyoCD.width + RA::Kaiji.width, FieldKind::kDigits};

enum class DayFound { kNo, kYes, kFileError };

// What the race file of a day told: for each record in file order, its
// data kind, racecourse code and meeting number (5 bytes); nullopt when the
// day has no race file.
using DayRaces = std::optional<std::string>;
constexpr std::size_t kRaceEntry = 5;

struct RaceDayMemory {
  std::unordered_map<std::string, DayRaces> days;  // by date
  // The names of the files in a year's race folder, sorted, by year.
  std::unordered_map<std::string, std::vector<std::string>> yearFiles;
  std::uint64_t generation = 0;
  std::string storeDir;
  std::string buffer;  // what the race files are read through
};

RaceDayMemory memory;

// The remembered races of date, the race file read at its first use; nullptr
// when the file cannot be read (the file error is shown; nothing is
// remembered then).
const DayRaces* RacesOf(const std::string& date) {
  if (memory.generation != StoreGeneration || memory.storeDir != JraDataDir) {
    ClearRaceDayMemory();
    memory.generation = StoreGeneration;
    memory.storeDir = JraDataDir;
  }
  if (auto it = memory.days.find(date); it != memory.days.end()) return &it->second;
  const std::string path = DayFilePath(JraDataDir, "RA", date, "01");
  if (path.empty()) return &memory.days.emplace(date, std::nullopt).first->second;
  // Records an import still holds go to their files first.
  FlushStoreFiles();
  // The folder's listing tells which days have a file, without a look per day.
  const std::size_t slash = path.rfind('/');
  auto year = memory.yearFiles.find(date.substr(0, 4));
  if (year == memory.yearFiles.end()) {
    year = memory.yearFiles.emplace(date.substr(0, 4), sys::ListFiles(path.substr(0, slash))).first;
  }
  if (!std::binary_search(year->second.begin(), year->second.end(), path.substr(slash + 1)) ||
      !sys::FileExists(path)) {
    return &memory.days.emplace(date, std::nullopt).first->second;
  }
  // Read in pieces through a kept buffer: only 5 bytes a race are kept.
  std::string races;
  const int error = sys::ReadFileInPieces(path, memory.buffer, kPieceRaces * RA::kLength,
                                          [&races](std::string_view part, std::size_t) {
                                            for (size_t at = 0; at + RA::kLength <= part.size(); at += RA::kLength) {
                                              const std::string_view rec = part.substr(at, RA::kLength);
                                              races += DataKind(rec);
                                              races += FieldText(rec, kJyoKaiji);
                                            }
                                          });
  if (sys::IsNoFileError(error)) {
    return &memory.days.emplace(date, std::nullopt).first->second;
  }
  if (error != 0) {
    ShowFileError(path, error, FileOperation::kRead);
    return nullptr;
  }
  return &memory.days.emplace(date, std::move(races)).first->second;
}

// Whether date is a race day of the filter.
DayFound IsRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode) {
  const DayRaces* races = RacesOf(date);
  if (!races) return DayFound::kFileError;
  if (!*races) return DayFound::kNo;
  const std::string_view all = **races;
  for (size_t at = 0; at + kRaceEntry <= all.size(); at += kRaceEntry) {
    const std::string_view race = all.substr(at, kRaceEntry);
    if (race[0] == '9' || race[0] == '0') continue;
    if (!meetingCode.empty()) {
      if (race.substr(1) != jyoCD + meetingCode.substr(0, 2)) continue;
    } else if (!jyoCD.empty() && race.substr(1, 2) != jyoCD) {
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

std::string RaceDayMeeting(const std::string& date, const std::string& jyoCD) {
  const DayRaces* races = RacesOf(date);
  if (!races || !*races) return "";
  const std::string_view all = **races;
  for (size_t at = 0; at + kRaceEntry <= all.size(); at += kRaceEntry) {
    const std::string_view race = all.substr(at, kRaceEntry);
    if (race[0] != '0' && race.substr(1, 2) == jyoCD) return std::string(race.substr(3));
  }
  return "";
}

void ClearRaceDayMemory() {
  memory.days.clear();
  memory.yearFiles.clear();
}

}  // namespace tavrin
