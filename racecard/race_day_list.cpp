/*
 * Completes a year's stored race-day list, building the lines that are still a bare date. Each
 * line first passes RaceDayLineFault, so MakeRAListLine is given only real dates of that year.
 * Faulty lines are recorded and kept in place, and one of them is enough to stop the write-back.
 */
#include "racecard/race_day_list.h"

#include <cerrno>
#include <optional>

#include "core/hour_glass.h"
#include "core/shared_files.h"
#include "racecard/race_day_lines.h"
#include "store/record_checks.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::size_t kDateOnly = 8;

}  // namespace

std::string RaceDayLineFault(const std::string& line, const std::string& year) {
  if (line.size() < kDateOnly || !IsRealDate(std::string_view(line).substr(0, kDateOnly)))
    return "日付「" + sys::SjisSafeLeft(line, kDateOnly) + "」が読めません";
  if (line.compare(0, 4, year) != 0) return "日付が" + year + "年ではありません";
  // Eight bytes is a bare date and passes; nine is rejected, as the two-byte weekday needs bytes
  // 9-10.
  if (line.size() != kDateOnly && line.size() < 10) return "曜日がありません";
  return {};
}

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
  for (std::size_t i = 0; i < list.lines.size(); ++i) {
    std::string& line = list.lines[i];
    if (std::string reason = RaceDayLineFault(line, year); !reason.empty()) {
      list.faults.push_back({path, static_cast<std::int32_t>(i + 1), std::move(reason)});
      continue;
    }
    if (line.size() != kDateOnly) continue;
    // Created at the first bare date, the hourglass also serves below as the sign that the list
    // may need writing.
    if (!building) building.emplace();
    // A missing or damaged day file gives the bare date back, so the next call tries that day
    // again.
    line = MakeRAListLine(line, list.dayFaults);
  }
  if (building && list.faults.empty()) {
    if (const sys::IoStatus written = sys::WriteLines(path, list.lines); !written) {
      ShowFileError(path, written.Error(), FileOperation::kWrite);
      list.saveFailed = true;
    }
  }
  return list;
}

}  // namespace tavrin
