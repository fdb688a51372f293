#include "racecard/windows/race_day_picker.h"

#include <algorithm>
#include <cerrno>

#include "core/dates.h"
#include "core/shared_files.h"
#include "racecard/race_day_lines.h"
#include "racecard/race_day_list.h"
#include "racecard/race_day_state.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr char kSpecialMark[] = "特";
constexpr char kCancelNotice[] =
    "（中止レース日の削除を完了し"
    "ました。次回からこの欄は表示"
    "されません）　　　　　　　　";

// Characters from (1-based) of count bytes; shorter when the line ends first.
std::string Chars(const std::string& line, size_t from, size_t count) {
  return from - 1 < line.size() ? line.substr(from - 1, count) : std::string();
}

bool IsSpecialLine(const std::string& line) { return Chars(line, 9, 2) == kSpecialMark; }

}  // namespace

bool LoadRaceDayLines(const std::string& year, ui::TStrings& stored, ui::TStrings& shown, StoreFaults& dayFaults) {
  const RaceDayList list = CompleteRaceDayList(year);
  dayFaults.Add(list.dayFaults);
  stored.Clear();
  for (const std::string& line : list.lines) stored.Add(line);
  shown.Clear();
  std::string special;
  const bool hasSpecial = MakeTKList(special);
  shown.Assign(stored);
  if (hasSpecial && Chars(special, 1, 4) == year) {
    const std::string monthDay = Chars(special, 5, 4);
    int at = 0;
    while (at < shown.Count() && Chars(shown[at], 5, 4) >= monthDay) ++at;
    shown.Insert(at, special);
  }

  // A cancelled day is shown once with the notice and dropped from the file.
  // The special-registration line is no day of the file: it is never
  // dropped, even when it holds no venue.
  int fromFile = 0;  // position of the line in the file as loaded
  int removed = 0;   // file lines removed above it
  for (int i = 0; i < shown.Count(); ++i) {
    const std::string line = shown[i];
    if (IsSpecialLine(line)) continue;
    const int storedAt = fromFile - removed;
    ++fromFile;
    if (line.size() != 12) continue;
    shown.Set(i, line.substr(0, 10) + "99" + kCancelNotice);
    if (storedAt < stored.Count()) stored.Delete(storedAt);
    ++removed;
  }
  if (removed > 0) {
    const std::string path = RAListFilePath(year);
    if (const sys::IoStatus written = sys::WriteLines(path, stored.Items()); !written) {
      ShowFileError(path, written.Error(), FileOperation::kWrite);
      return false;
    }
  }
  return !list.readFailed && !list.saveFailed;
}

std::array<std::string, 6> RaceDayCells(const std::string& line) {
  const std::string races = Chars(line, 11, 2);
  // A line of the date alone: a day whose race file could not be read. Its
  // weekday comes from the calendar, and no count is shown.
  const bool dateAlone = line.size() == 8;
  std::string count;
  if (races == "H0")
    count = "ﾊﾝﾃﾞo";
  else if (races == "00")
    count = "ﾊﾝﾃﾞx";
  else if (races == "  " || dateAlone)
    count = "  ";
  else
    count = " " + races + "R";
  return {Chars(line, 5, 2) + "/" + Chars(line, 7, 2), dateAlone ? WeekdayOfDate(line) : Chars(line, 9, 2), count,
          Chars(line, 13, 28), Chars(line, 41, 28), Chars(line, 69, 28)};
}

std::int32_t VenueAtX(const ui::TStringGrid& grid, int x) {
  int right = 0;
  for (int col = 0; col < grid.ColCount(); ++col) {
    right += grid.ColWidths(col) + grid.GridLineWidth;
    if (x < right) return std::max(1, col - 2);
  }
  return 3;
}

void ChooseRaceDayLine(const std::string& line, std::int32_t venue) {
  CardHiduke = Chars(line, 1, 8);
  if (IsSpecialLine(line)) {
    CardKind = kCardExpected;
  } else {
    CardKind = kCardRegular;
    CardZenjitsu = Chars(line, 9, 2) == "前" ? 1 : 0;
  }
  SelKeibajou = std::clamp(venue, 1, 3);
  SelRace = 0;
}

}  // namespace tavrin
