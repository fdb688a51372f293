/*
 * Cuts fixed byte columns out of the race-day list's lines to fill the grid rows, and asks
 * MakeRAListLine, through two program-wide variables, where a venue's main race stands.
 */
#include "home/seiseki_days.h"

#include "core/race_key.h"
#include "racecard/race_day_lines.h"

namespace tavrin {
namespace {

// pos1 counts from 1; a start past the end gives an empty text and a cut at the end a shorter one,
// so a short line does not throw.
std::string Mid(const std::string& s, std::size_t pos1, std::size_t n) {
  return pos1 - 1 < s.size() ? s.substr(pos1 - 1, n) : "";
}

}  // namespace

std::string SeisekiItemYear(const std::string& item) { return Mid(item, 2, 4); }

std::vector<SeisekiDayCells> SeisekiDayRows(const RaceDayList& list) {
  std::vector<SeisekiDayCells> rows;
  std::size_t nextFault = 0;
  for (std::size_t i = 1; i <= list.lines.size(); ++i) {
    // The faults are walked along with the lines, so they must come in ascending line order.
    if (nextFault < list.faults.size() && static_cast<std::size_t>(list.faults[nextFault].line) == i) {
      ++nextFault;
      rows.emplace_back();
      continue;
    }
    const std::string& line = list.lines[i - 1];
    std::array<std::string, 6> cells;
    cells[0] = Mid(line, 5, 2) + "/" + Mid(line, 7, 2);
    cells[1] = Mid(line, 9, 2);
    const std::string count = Mid(line, 11, 2);
    cells[2] = " " + count + (count == "  " ? "" : "R");
    for (std::size_t v = 0; v < 3; ++v) {
      // The blocks start at bytes 13, 41 and 69.
      const std::string block = Mid(line, 13 + 28 * v, 28);
      cells[3 + v] = block.empty() ? " " : block;
    }
    rows.emplace_back(std::move(cells));
  }
  return rows;
}

std::int32_t DayMainRacePosition(const std::string& keyBase) {
  // MakeRAListLine tells which of the venue's races, in race-number order,
  // is its main race.
  const RaceKey key(keyBase);
  // Both are set before the call, and the position is read back before the venue is cleared.
  MainRaceJyoCD = key.JyoCD();
  MainRaceIndex = 0;
  MakeRAListLine(key.Hiduke());
  const std::int32_t position = MainRaceIndex;
  MainRaceJyoCD.clear();
  return position;
}

}  // namespace tavrin
