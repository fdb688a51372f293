/*
 * Walks backwards from one training day file to the next inside a date window and boils one
 * horse's records down to a single text line. MakeHanroText drives the walk: it hands the date of
 * each file it has read back to FindHanroFile as the new upper bound, until that finds nothing
 * more. File bytes pass through the caller's cache, so the same cache has to be handed in for
 * every runner of a card to gain from it.
 */
#include "racecard/slope_training.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/dates.h"
#include "core/folders.h"
#include "core/text_routines.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_bytes.h"
#include "store/store_layout.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// Also limits the gap between two files: after more than seven days without one the walk ends,
// even if startDate lies further back.
constexpr int kMaxStepsBack = 7;

// A 4-digit total in tenths as "52.3"; "99.9" from 100 seconds on; blanks for none.
std::string TotalText(std::string_view digits) {
  // "0523" becomes "52.3" and "1003" keeps "99.9". Every result is four characters wide, which the
  // comparison of workouts relies on.
  std::string text = "99.9";
  if (digits.size() == 4 && digits[0] == '0') {
    text = std::string(digits.substr(1, 2)) + "." + std::string(digits.substr(3, 1));
  }
  return text == "00.0" ? "    " : text;
}

// The 3-digit last furlong in tenths as "12.4"; blanks for none.
std::string FurlongText(std::string_view digits) {
  if (digits.size() != 3) return "    ";
  const std::string text = std::string(digits.substr(0, 2)) + "." + std::string(digits.substr(2, 1));
  return text == "00.0" ? "    " : text;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<HanroFile> FindHanroFile(const std::string& date, const std::string& lowDate) {
  if (date.size() != 8 || ValInt(date) <= 0) return std::nullopt;
  std::string day = date;
  for (int step = 1; step <= kMaxStepsBack; ++step) {
    day = DateMinusDays(day, 1);
    // Dates are yyyymmdd, so comparing them as text gives their order in time.
    if (day.empty() || day < lowDate) return std::nullopt;
    const std::string path = DayKindFilePath(JraDataDir, "HC", day);
    if (!path.empty() && sys::FileExists(path)) return HanroFile{path, day};
  }
  return std::nullopt;
}

std::string MakeHanroText(const std::string& endDate, const std::string& startDate, const std::string& horseId,
                          HanroDayCache& days, StoreFaults& faults) {
  std::string best;
  std::string line;
  std::int32_t count = 0;
  std::string day = endDate;
  while (const std::optional<HanroFile> file = FindHanroFile(day, startDate)) {
    auto [cached, fresh] = days.try_emplace(file->path);
    // A null result stays in the cache too, so a file that could not be read is not tried again
    // for the next runner; it counts as having no records and the walk goes on.
    if (fresh) cached->second = StoreBytesAt(file->path, faults, file->date);
    const std::string_view records = cached->second ? std::string_view(*cached->second) : std::string_view();
    for (std::size_t at = 0; at + HC::kLength <= records.size(); at += HC::kLength) {
      const std::string_view rec = records.substr(at, HC::kLength);
      if (DataKind(rec) == '0' || FieldText(rec, HC::KettoNum) != horseId) continue;
      const std::string times = "  " + TotalText(FieldText(rec, HC::HaronTime4)) + "  " +
                                TotalText(FieldText(rec, HC::HaronTime3)) + "  " +
                                TotalText(FieldText(rec, HC::HaronTime2)) + "  " +
                                FurlongText(FieldText(rec, HC::LapTime1));
      // Missing leading times are blanks, so the trimmed length tells how many times there are: 22
      // characters with all four, 16 without the first. At equal length the fixed width makes text
      // order the order of speed, the longest distance first. On a tie the record read later wins,
      // which may be from an earlier day.
      const std::size_t length = Trimmed(times).size();
      const std::size_t bestLength = Trimmed(best).size();
      if (best.empty() || length > bestLength || (length == bestLength && times <= best)) {
        best = times;
        const std::string_view time = FieldText(rec, HC::ChokyoTime);
        line = file->date.substr(4, 2) + "/" + file->date.substr(6, 2) + " " + std::string(time.substr(0, 2)) +
               ":" + std::string(time.substr(2)) +
               (FieldText(rec, HC::TresenKubun) == "0" ? " 美浦坂路" : " 栗東坂路") + times;
      }
      ++count;
    }
    // The search starts strictly before this date, so no file is read twice and the loop must end.
    day = file->date;
  }
  if (line.empty()) return line;
  return line + "　" + ZenkakuBelow10(count) + "本";
}

}  // namespace tavrin
