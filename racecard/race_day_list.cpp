#include "racecard/race_day_list.h"

#include <cerrno>
#include <optional>

#include "core/hour_glass.h"
#include "core/shared_files.h"
#include "racecard/race_day_lines.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::size_t kDateOnly = 8;

}  // namespace

RaceDayList CompleteRaceDayList(const std::string& year) {
  RaceDayList list;
  const std::string path = RAListFilePath(year);
  std::optional<std::vector<std::string>> read = ReadListFile(path);
  if (!read) {
    list.readFailed = true;
    return list;
  }
  list.lines = std::move(*read);
  std::optional<HourGlassCursor> building;
  for (std::string& line : list.lines) {
    if (line.size() != kDateOnly) continue;
    if (!building) building.emplace();
    line = MakeRAListLine(line);
  }
  if (building && !sys::WriteLines(path, list.lines)) {
    ShowFileError(path, errno, FileOperation::kWrite);
    list.saveFailed = true;
  }
  return list;
}

}  // namespace tavrin
