// The standard-time table files (KijunTimeFile) and KTHiduke.dat under the
// store's folder JraDataDir.
//
// A table holds the race days of one racecourse, meeting and table variant:
//   <JraDataDir>/<yyyy>/KT/KT<yyyy><cc><kk><v>.dat   (v "u" for the inner
//   course's table, empty otherwise), CR LF lines:
//   line 1     ShisuVersion, 3 digits ("100")
//   day lines  in the order they were computed, 50 characters each:
//     1-2 day of the meeting, 3-10 date yyyymmdd, then eight 5-character
//     cells at 11, 16, 21, 26 (turf 良 稍重 重 不良) and 31, 36, 41, 46 (dirt):
//     one upper-case hexadecimal digit, the number of qualifying races, and
//     4 digits, the mean of their race values in hundredths; "00000" for
//     none.
// KTHiduke.dat: exactly 8 bytes, the latest date yyyymmdd of any computed
// day line, no line end; "00000000" when absent.
//
// Every file is written to a temporary file and renamed into place; a
// failing file operation shows the file error. While a KijunTimeWrites
// lives, the files written are held in memory (and read from there) and put
// on disk together when it ends.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

inline constexpr int kKijunSurfaces = 2;        // turf, dirt
inline constexpr int kKijunGoings = 4;          // 良, 稍重, 重, 不良
inline constexpr int kKijunLineLength = 50;
inline constexpr std::size_t kMaxKijunDays = 16;  // day lines a reader takes

// What one race day adds to a table (KijunTimeDay): per surface and going
// the qualifying races and the sum of their race values in tenths, and the
// day of the meeting as 2 digits.
struct KijunTimeDay {
  std::string nichiji;
  std::array<std::array<std::int32_t, kKijunGoings>, kKijunSurfaces> count{};
  std::array<std::array<std::int32_t, kKijunGoings>, kKijunSurfaces> sum{};
};

// One cell of a day line: races and their mean value in hundredths.
struct KijunTimeCell {
  std::int32_t count = 0;
  std::int32_t value = 0;
};

// One day line, read.
struct KijunTimeLine {
  std::int32_t nichiji = 0;
  std::string date;  // yyyymmdd
  std::array<std::array<KijunTimeCell, kKijunGoings>, kKijunSurfaces> cells{};
};

// A meeting's table in memory: its day lines in file order.
struct KijunTimeTable {
  std::vector<KijunTimeLine> days;
  bool changed = false;  // lines were added or dropped since it was read
};

// The table file of the meeting kaiji (2 digits) at racecourse jyoCD (2
// digits) in the year of date (yyyymmdd); inner chooses the "u" table.
// Empty when a part is not all digits of its width.
std::string KijunTimeFilePath(std::string_view date, std::string_view jyoCD, std::string_view kaiji, bool inner);

// The day line of date from day: each cell the race count and
// Trunc(sum ÷ count × 10 + 0.5). REQUIRES: date of 8 digits, day.nichiji of
// 2 digits, counts 0..15 and every sum at most 999 × its count.
KijunTimeLine MakeKijunTimeLine(const std::string& date, const KijunTimeDay& day);

// The 50 characters of a day line, and the line read back from them
// (nullopt when they are not of the form above).
std::string FormatKijunTimeLine(const KijunTimeLine& line);
std::optional<KijunTimeLine> ParseKijunTimeLine(std::string_view text);

// The line of date in table; nullptr when none.
const KijunTimeLine* FindKijunTimeLine(const KijunTimeTable& table, std::string_view date);

enum class KijunFileRead {
  kMissing,  // no usable file: absent, or of another version or damaged and deleted
  kLoaded,   // table holds its day lines
  kFailed,   // could not be read or deleted (the file error was shown)
};

// Reads the table file path into table (emptied first). A file whose first
// line is not ShisuVersion as a whole number (also an empty file) is
// deleted and reads as kMissing. A day line that does not read back, or
// repeats a date, is dropped and table.changed set, so the day is computed
// again; lines past the 16th day line are left out.
KijunFileRead ReadKijunTimeTable(const std::string& path, KijunTimeTable& table);

// Writes table to path (version line first), creating its folder. False on
// failure (the file error was shown); the old file is unchanged then.
bool WriteKijunTimeTable(const std::string& path, const KijunTimeTable& table);

// While one lives, the table files and KTHiduke.dat that are written are
// held, read back from memory, and written together when it ends, so that
// the disk is waited on once for them all rather than once a file. Not
// nested; the store folder stays the same meanwhile.
class KijunTimeWrites {
 public:
  KijunTimeWrites();
  ~KijunTimeWrites();
  KijunTimeWrites(const KijunTimeWrites&) = delete;
  KijunTimeWrites& operator=(const KijunTimeWrites&) = delete;
};

// <JraDataDir>/KTHiduke.dat.
std::string KTHidukePath();

// The date KTHiduke.dat holds; "00000000" when it is absent or not 8 digits.
std::string ReadKTHiduke();

// Writes date into KTHiduke.dat when it is later than the date held. False
// when the write failed (the file error was shown).
// REQUIRES: date of 8 digits.
bool AdvanceKTHiduke(const std::string& date);

}  // namespace tavrin
