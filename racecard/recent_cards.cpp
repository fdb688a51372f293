#include "racecard/recent_cards.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "core/folders.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "racecard/race_day_lines.h"
#include "racecard/race_day_loading.h"
#include "racecard/race_day_list.h"
#include "racecard/race_day_state.h"
#include "store/day_files.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::size_t kDateAt = 2;        // yyyymmdd after kind and mark
constexpr std::size_t kDateBytes = 8;
constexpr std::size_t kSummaryAt = 13;    // after the chosen venue and race
constexpr std::size_t kListSummaryAt = 8;  // in a race-day line, after its date
constexpr std::size_t kVenueBlockAt = 4;  // in the summary, after weekday and race count
constexpr std::size_t kVenueBlockBytes = 28;
constexpr std::size_t kVenueBlocks = 3;

// The bytes of text from at, at most count; empty past the end.
std::string Part(const std::string& text, std::size_t at, std::size_t count = std::string::npos) {
  return at < text.size() ? text.substr(at, count) : std::string();
}

bool SameDay(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty() || a[0] != b[0]) return false;
  return a[0] == '3' || Part(a, kDateAt, kDateBytes) == Part(b, kDateAt, kDateBytes);
}

bool WriteListFile(const std::string& path, const std::vector<std::string>& lines) {
  const sys::IoStatus written = sys::WriteLines(path, lines);
  if (!written) ShowFileError(path, written.Error(), FileOperation::kWrite);
  return written.ok();
}

// The day's summary (from character 9 of its race-day line); empty when the
// line is missing. nullopt when the list could not be read (shown). A list
// completed but not saved still gives the completed line. The damaged race
// files of bare lines go to faults.
std::optional<std::string> DaySummary(StoreFaults& faults) {
  if (CardKind == kCardExpected) {
    std::string line;
    return MakeTKList(line) ? Part(line, kListSummaryAt) : std::string();
  }
  const RaceDayList list = CompleteRaceDayList(CardHiduke.substr(0, 4));
  faults.Add(list.dayFaults);
  if (list.readFailed) return std::nullopt;
  const auto day = std::find_if(list.lines.begin(), list.lines.end(),
                                [](const std::string& l) { return l.compare(0, kDateBytes, CardHiduke) == 0; });
  if (day == list.lines.end()) return std::string();
  return Part(*day, kListSummaryAt);
}

// Whether the store still holds the day of a history line: a regular day's
// race file (a damaged one too, which the day's load tells), or special
// registrations whose earliest date is the week's.
bool DayStored(std::uint8_t kind, const std::string& date) {
  if (kind == kCardExpected) {
    std::string summary;
    return MakeTKList(summary) && Part(summary, 0, kDateBytes) == date;
  }
  const RaceDayFiles day = ReadRaceDayFiles(date, "01", kRaceFile);
  return day.ra.found || day.ra.fault.Failed();
}

}  // namespace

std::string RirekiFilePath() { return JraDataDir + "/Rireki.dat"; }

std::string RirekiItem(const std::string& line) {
  const std::string summary = Part(line, kSummaryAt);
  std::string item = Part(line, 4, 2) + "/" + Part(line, 6, 2) + "/" + Part(line, 8, 2) + " " +
                     Part(summary, 0, 2) + " ";
  for (std::size_t b = 0; b < kVenueBlocks; ++b) {
    if (b > 0) item += "　";
    item += TrimNamePad(Part(summary, kVenueBlockAt + b * kVenueBlockBytes, kVenueBlockBytes));
  }
  return item;
}

std::vector<std::string> PutRirekiLine(std::vector<std::string> lines, const std::string& line) {
  const auto old = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return SameDay(l, line); });
  if (old != lines.end()) lines.erase(old);
  lines.insert(lines.begin(), line);
  if (lines.size() > kRirekiLines) lines.resize(kRirekiLines);
  return lines;
}

std::optional<std::vector<std::string>> ReadRirekiItems() {
  std::optional<std::vector<std::string>> lines = ReadListFile(RirekiFilePath());
  if (!lines) return std::nullopt;
  for (std::string& line : *lines) line = RirekiItem(line);
  return lines;
}

bool RecordRecentCard(StoreFaults& faults) {
  const std::optional<std::vector<std::string>> lines = ReadListFile(RirekiFilePath());
  if (!lines) return false;
  const std::optional<std::string> summary = DaySummary(faults);
  if (!summary) return false;
  char chosen[8];
  std::snprintf(chosen, sizeof chosen, "%d%02d", std::clamp(SelKeibajou, 0, 9), std::clamp(SelRace, 0, 99));
  const std::string line =
      std::to_string(CardKind) + (CardZenjitsu ? "1" : "0") + CardHiduke + chosen + *summary;
  return WriteListFile(RirekiFilePath(), PutRirekiLine(*lines, line));
}

RecentCardPick TakeRecentCard(int item) {
  if (item < 1) return RecentCardPick::kNothing;
  const std::optional<std::vector<std::string>> lines = ReadListFile(RirekiFilePath());
  if (!lines) return RecentCardPick::kNothing;
  if (static_cast<std::size_t>(item) > lines->size()) return RecentCardPick::kNotAHistoryLine;
  const std::string& line = (*lines)[static_cast<std::size_t>(item - 1)];
  if (line.size() < kSummaryAt || !sys::IsAllDigits(line.substr(0, kSummaryAt)) ||
      (line[0] != '0' + kCardRegular && line[0] != '0' + kCardExpected))
    return RecentCardPick::kNotAHistoryLine;
  const std::uint8_t kind = static_cast<std::uint8_t>(line[0] - '0');
  const std::string date = line.substr(kDateAt, kDateBytes);
  if (!DayStored(kind, date)) return RecentCardPick::kDayNotStored;
  CardKind = kind;
  CardZenjitsu = line[1] == '1' ? 1 : 0;
  CardHiduke = date;
  SelKeibajou = line[10] - '0';
  SelRace = std::stoi(line.substr(11, 2));
  return RecentCardPick::kTaken;
}

std::vector<std::string> RecentCardMessage(RecentCardPick pick) {
  if (pick == RecentCardPick::kNotAHistoryLine)
    return {"選択なさった履歴は、内容が正しくないため、", "開くことができませんでした。"};
  if (pick == RecentCardPick::kDayNotStored) return NoCardMessage(DayLoadStep::kDataDeleted);
  return {};
}

}  // namespace tavrin
