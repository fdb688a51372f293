/*
 * Turns favourites entries into the texts the grids show, and reads and writes the file behind
 * them. MakeOkiniiriRows picks the list and sends each filled entry to UmaRow or PersonRow, which
 * look up the counts and add any damage they meet to the caller's faults, so one bad entry does
 * not stop the rest.
 */
#include "home/okiniiri_rows.h"

#include "core/dates.h"
#include "core/folders.h"
#include "core/text_routines.h"
#include "store/finders.h"

namespace tavrin {
namespace {

std::string Path() { return OkiniiriFilePath(YosouDir); }

// n right-aligned in width after the given leading blanks.
std::string Count(std::int32_t n, int blanks, std::size_t width) {
  const std::string s = std::string(static_cast<std::size_t>(blanks), ' ') + std::to_string(n);
  // Keeps the last width characters. With 2 blanks and width 3, 7 becomes "  7", and 12 goes from
  // "  12" to " 12".
  return s.substr(s.size() > width ? s.size() - width : 0);
}

OkiniiriRow UmaRow(const OkiniiriEntry& e, StoreFaults& faults) {
  OkiniiriRow row;
  std::string sex = e.sex;
  // Only an entry stored with an unknown sex costs a lookup, and the result is not written back to
  // the entry.
  if (sex == "？") sex = UmaSexText(e.name, e.code, faults);
  const bool noId = e.code.find_first_not_of(' ') == std::string::npos;
  row.name = e.name;
  row.code = e.code;
  // The code begins with the birth year: 2019 gives 5 in 2024. A code that is empty or all blanks
  // has no year to subtract, so a full-width blank stands in for the age.
  row.sexAge = sex + (noId ? "　" : ZenkakuBelow10(TodayYear - ValInt(e.code.substr(0, 4))));
  const RunsWins c = OkiniiriUmaCounts(e.name, e.code);
  // Counts that left a damaged index or runner file out are not shown.
  if (c.faults.Any()) {
    faults.Add(c.faults);
    row.cells = {e.name + " " + row.sexAge, " ", " "};
    return row;
  }
  row.cells = {e.name + " " + row.sexAge, Count(c.runs, 2, 3), Count(c.wins, 2, 3)};
  return row;
}

OkiniiriRow PersonRow(OkiniiriList list, const OkiniiriEntry& e, StoreFaults& faults) {
  OkiniiriRow row;
  row.name = e.name;
  row.code = e.code;
  const RunsWins c = OkiniiriPersonCounts(list, e.code, TodayStr, TodayYear);
  faults.Add(c.faults);
  row.cells = {e.name, Count(c.runs, 3, 4), Count(c.wins, 3, 4)};
  return row;
}

}  // namespace

OkiniiriRows MakeOkiniiriRows(OkiniiriList list, const OkiniiriLists& lists, StoreFaults& faults) {
  const std::vector<OkiniiriEntry>& entries =
      list == OkiniiriList::kUma ? lists.uma : list == OkiniiriList::kKishu ? lists.kishu : lists.chou;
  OkiniiriRows rows;
  for (const OkiniiriEntry& e : entries) {
    if (e.Empty()) {
      // An empty entry still takes a place, as nullopt; skipping it would shift later rows away
      // from their slots.
      rows.emplace_back();
      continue;
    }
    rows.emplace_back(list == OkiniiriList::kUma ? UmaRow(e, faults) : PersonRow(list, e, faults));
  }
  return rows;
}

FileFault ReadOkiniiriFile(std::string& bytes) {
  // Must come before the read, which needs a file to exist. If it fails, nothing is read and bytes
  // stays as the caller passed it; the same holds for a failed read.
  if (const sys::IoStatus made = CreateOkiniiriFile(Path(), "001"); !made)
    return OperationFault(Path(), FileOperation::kWrite, made.Error());
  sys::IoResult<std::string> read = ReadOkiniiriBytes(Path());
  if (!read) return OperationFault(Path(), FileOperation::kRead, read.Error());
  bytes = std::move(*read);
  return {};
}

FileFault WriteOkiniiri(const std::string& bytes) {
  const sys::IoStatus written = WriteOkiniiriFile(Path(), bytes);
  return written ? FileFault{} : OperationFault(Path(), FileOperation::kWrite, written.Error());
}

}  // namespace tavrin
