/*
 * Reads and writes the standard time tables, each a text file of a version line and fixed-width
 * day lines, and the single date in KTHiduke.dat. Without a KijunTimeWrites object a write goes
 * straight to disk. While one lives, writes collect in the shared variable held, reads look there
 * first, and its destructor puts them out together. MakeKijunTimeLine turns a day's sums into a
 * line, and FormatKijunTimeLine and ParseKijunTimeLine must agree on its layout byte for byte.
 */
#include "prediction/standard_time_cache.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <utility>

#include "core/folders.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/versions.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::size_t kCellWidth = 5;
constexpr std::size_t kFirstCell = 10;  // offset of the first cell in a line
constexpr char kNoDate[] = "00000000";

bool IsDigitsOf(std::string_view text, std::size_t width) {
  return text.size() == width && sys::IsAllDigits(text);
}

// An upper-case hexadecimal digit's value; -1 for any other byte.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// What a KijunTimeWrites holds: the tables by path and the date for
// KTHiduke.dat.
struct HeldWrites {
  // One flag, not a counter: the end of one KijunTimeWrites ends the holding for all, so only one
  // may live at a time.
  bool holding = false;
  std::map<std::string, KijunTimeTable> tables;
  std::optional<std::string> kthiduke;
};

HeldWrites held;

// The file lines of table, version line first.
std::vector<std::string> TableLines(const KijunTimeTable& table) {
  char version[16];
  std::snprintf(version, sizeof version, "%03d", static_cast<int>(ShisuVersion));
  std::vector<std::string> lines{version};
  for (const KijunTimeLine& day : table.days) lines.push_back(FormatKijunTimeLine(day));
  return lines;
}

std::string TableBytes(const KijunTimeTable& table) {
  std::string bytes;
  for (const std::string& line : TableLines(table)) bytes += line + "\r\n";
  return bytes;
}

// The folder of path, created when missing; false (the error shown) when
// it cannot be.
bool MakeFolderOf(const std::string& path) {
  const std::string folder = path.substr(0, path.rfind('/'));
  const sys::IoStatus made = sys::ForceDirectories(folder);
  if (!made) ShowFileError(folder, made.Error(), FileOperation::kCreateFolder);
  return made.ok();
}

}  // namespace

KijunTimeWrites::KijunTimeWrites() { held.holding = true; }

KijunTimeWrites::~KijunTimeWrites() {
  held.holding = false;
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& [path, table] : held.tables) {
    // A table whose folder cannot be made is left out, its error already shown, and the others are
    // still written.
    if (MakeFolderOf(path)) files.emplace_back(path, TableBytes(table));
  }
  if (held.kthiduke) files.emplace_back(KTHidukePath(), *held.kthiduke);
  const std::vector<int> errors = sys::WriteFilesTogether(files);
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (errors[i] != 0) ShowFileError(files[i].first, errors[i], FileOperation::kWrite);
  }
  held = {};
}

std::string KijunTimeFilePath(std::string_view date, std::string_view jyoCD, std::string_view kaiji, bool inner) {
  // Only the year of date enters the path: 20050108 with 06 and 01 gives 2005/KT/KT20050601.dat,
  // or KT20050601u.dat for inner. A part of the wrong width gives an empty path, which
  // ReadKijunTimeTable takes as a missing file.
  if (!IsDigitsOf(date, 8) || !IsDigitsOf(jyoCD, 2) || !IsDigitsOf(kaiji, 2)) return {};
  const std::string year(date.substr(0, 4));
  return JraDataDir + "/" + year + "/KT/KT" + year + std::string(jyoCD) + std::string(kaiji) +
         (inner ? "u" : "") + ".dat";
}

KijunTimeLine MakeKijunTimeLine(const std::string& date, const KijunTimeDay& day) {
  KijunTimeLine line;
  line.nichiji = (day.nichiji[0] - '0') * 10 + (day.nichiji[1] - '0');
  line.date = date;
  for (int s = 0; s < kKijunSurfaces; ++s) {
    for (int g = 0; g < kKijunGoings; ++g) {
      const std::int64_t count = day.count[s][g];
      // Also keeps the division below from dividing by zero.
      if (count == 0) continue;
      // Trunc(sum ÷ count × 10 + 0.5) in whole numbers.
      const std::int64_t mean = (std::int64_t{day.sum[s][g]} * 20 + count) / (2 * count);
      // A sum of 200 over a count of 3 gives (4000 + 3) / 6 = 667, the mean 66.67 in tenths,
      // rounded half up.
      line.cells[s][g] = {static_cast<std::int32_t>(count), static_cast<std::int32_t>(mean)};
    }
  }
  return line;
}

std::string FormatKijunTimeLine(const KijunTimeLine& line) {
  char text[kKijunLineLength + 1];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(line.nichiji));
  std::string out = text + line.date;
  for (const auto& surface : line.cells) {
    for (const KijunTimeCell& cell : surface) {
      // A count of 10 and a value of 1234 give "A1234". The count must not pass 15 nor the value
      // 9999: a wider cell makes the line too long for ParseKijunTimeLine to accept.
      std::snprintf(text, sizeof text, "%X%04d", static_cast<unsigned>(cell.count), static_cast<int>(cell.value));
      out += text;
    }
  }
  return out;
}

std::optional<KijunTimeLine> ParseKijunTimeLine(std::string_view line) {
  // Tested first, because the fixed offsets below are read without another bound.
  if (line.size() != kKijunLineLength) return std::nullopt;
  if (!IsDigitsOf(line.substr(0, 2), 2) || !IsDigitsOf(line.substr(2, 8), 8)) return std::nullopt;
  KijunTimeLine parsed;
  parsed.nichiji = (line[0] - '0') * 10 + (line[1] - '0');
  parsed.date = std::string(line.substr(2, 8));
  std::size_t at = kFirstCell;
  for (int s = 0; s < kKijunSurfaces; ++s) {
    for (int g = 0; g < kKijunGoings; ++g, at += kCellWidth) {
      const int count = HexValue(line[at]);
      const std::string_view digits = line.substr(at + 1, kCellWidth - 1);
      if (count < 0 || !IsDigitsOf(digits, kCellWidth - 1)) return std::nullopt;
      parsed.cells[s][g] = {count, std::stoi(std::string(digits))};
    }
  }
  return parsed;
}

const KijunTimeLine* FindKijunTimeLine(const KijunTimeTable& table, std::string_view date) {
  for (const KijunTimeLine& day : table.days) {
    // The pointer is into table.days and holds only until that vector changes.
    if (day.date == date) return &day;
  }
  return nullptr;
}

KijunFileRead ReadKijunTimeTable(const std::string& path, KijunTimeTable& table) {
  table = {};
  // Held tables come before the file, which does not have them yet; otherwise a second change
  // during the same hold would start from the old file and lose the first.
  if (auto it = held.tables.find(path); it != held.tables.end()) {
    table = it->second;
    return KijunFileRead::kLoaded;
  }
  if (path.empty() || !sys::FileExists(path)) return KijunFileRead::kMissing;
  const sys::IoResult<std::vector<std::string>> lines = sys::ReadLines(path);
  if (!lines) {
    ShowFileError(path, lines.Error(), FileOperation::kRead);
    return KijunFileRead::kFailed;
  }
  // Another version, or no version line at all: the file is made afresh.
  const std::optional<std::int32_t> version = lines->empty() ? std::nullopt : StrToInt(lines->front());
  if (!version || *version != ShisuVersion) {
    // Deleted at once, even while writes are held; the caller then gets the same answer as for a
    // file that does not exist.
    if (const sys::IoStatus deleted = sys::DeleteFile(path); !deleted) {
      ShowFileError(path, deleted.Error(), FileOperation::kDelete);
      return KijunFileRead::kFailed;
    }
    return KijunFileRead::kMissing;
  }
  for (std::size_t i = 1; i < lines->size() && table.days.size() < kMaxKijunDays; ++i) {
    std::optional<KijunTimeLine> day = ParseKijunTimeLine((*lines)[i]);
    if (!day || FindKijunTimeLine(table, day->date) != nullptr) {
      // A malformed line or a second line for a date is dropped, the first one staying, and
      // changed records that the table now differs from its file.
      table.changed = true;
      continue;
    }
    table.days.push_back(std::move(*day));
  }
  return KijunFileRead::kLoaded;
}

bool WriteKijunTimeTable(const std::string& path, const KijunTimeTable& table) {
  if (held.holding) {
    KijunTimeTable& kept = held.tables[path];
    kept = table;
    // The kept copy counts as saved, so reading it back reports no change. The true below means
    // only that the table was taken; a disk error is shown when the destructor writes.
    kept.changed = false;
    return true;
  }
  if (!MakeFolderOf(path)) return false;
  if (const sys::IoStatus written = sys::WriteLines(path, TableLines(table)); !written) {
    ShowFileError(path, written.Error(), FileOperation::kWrite);
    return false;
  }
  return true;
}

std::string KTHidukePath() { return JraDataDir + "/KTHiduke.dat"; }

std::string ReadKTHiduke() {
  if (held.kthiduke) return *held.kthiduke;
  const std::string path = KTHidukePath();
  if (!sys::FileExists(path)) return kNoDate;
  const sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) ShowFileError(path, bytes.Error(), FileOperation::kRead);
  // The file must be exactly eight digits with no line end. Anything else counts as kNoDate, which
  // sorts before every real date.
  if (!bytes || !IsDigitsOf(*bytes, 8)) return kNoDate;
  return *bytes;
}

bool AdvanceKTHiduke(const std::string& date) {
  // Eight-digit dates sort as text in date order, so this keeps the stored date from moving back,
  // and an equal date is not written again.
  if (date <= ReadKTHiduke()) return true;
  if (held.holding) {
    held.kthiduke = date;
    return true;
  }
  if (const sys::IoStatus written = sys::WriteWholeFile(KTHidukePath(), date); !written) {
    ShowFileError(KTHidukePath(), written.Error(), FileOperation::kWrite);
    return false;
  }
  return true;
}

}  // namespace tavrin
