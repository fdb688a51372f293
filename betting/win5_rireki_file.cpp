/*
 * Reads the purchase history file of a day and expands its lines into single combinations.
 * ReadWin5RirekiLines fetches the lines; Win5RirekiFaults and ListWin5Rireki both judge them by
 * Win5RirekiLineFault, so a line reported as faulty is never listed. AddLine relies on that check
 * for the line's length and digits. Win5GoukeiText then words the total of the list.
 */
#include "betting/win5_rireki_file.h"

#include <algorithm>
#include <limits>

#include "core/folders.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "prediction/prediction_file_name.h"

namespace tavrin {
namespace {

constexpr int kLegs = 5;
constexpr int kHorsesPerLeg = 18;
constexpr std::size_t kStakeAt = 90;  // 0-based
constexpr std::size_t kStakeSize = 8;
constexpr const char* kVersion = "100";

// The flagged horse numbers of each leg of line.
std::array<std::vector<int>, kLegs> FlaggedHorses(const std::string& line, const std::array<int, 5>& tousuu) {
  std::array<std::vector<int>, kLegs> legs;
  for (int n = 0; n < kLegs; ++n) {
    // The clamp to 18 keeps a leg from reading the flags of the next one.
    const int last = std::clamp(tousuu[n], 0, kHorsesPerLeg);
    for (int k = 1; k <= last; ++k) {
      // Horse 4 of leg 3 (n = 2) is at 18 * 2 + 4 - 1 = 39.
      const std::size_t at = static_cast<std::size_t>(kHorsesPerLeg * n + k - 1);
      if (at < line.size() && line[at] == '1') legs[n].push_back(k);
    }
  }
  return legs;
}

// a + b, held at the largest value instead of overflowing.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  // Right only for b of 0 or more; with a negative b, kMax - b would itself overflow.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  return a > kMax - b ? kMax : a + b;
}

// Adds the combinations of a sound line to list.
void AddLine(Win5RirekiList& list, const std::string& line, const std::array<int, 5>& tousuu) {
  const auto legs = FlaggedHorses(line, tousuu);
  std::int64_t combinations = 1;
  // Legs with 2, 1, 3, 1 and 1 horses give 6 combinations; one leg without a horse gives 0, and
  // the line adds nothing.
  for (const auto& leg : legs) combinations *= static_cast<std::int64_t>(leg.size());
  if (combinations == 0) return;
  // Eight digits are at most 99999999, which fits 32 bits.
  const std::int32_t stake = ValInt(line.substr(kStakeAt, kStakeSize));
  // Rows up to the limit, one per combination in enumeration order.
  std::array<std::size_t, kLegs> pick{};
  // The count goes on past the row limit, so the room left can be negative and is raised to 0.
  // With 32760 counted, a line of 20 adds 7 rows.
  const std::int64_t listed =
      std::clamp<std::int64_t>(kWin5RirekiMaxRows - list.count, 0, combinations);
  for (std::int64_t i = 0; i < listed; ++i) {
    Win5RirekiRow row;
    for (int n = 0; n < kLegs; ++n) row.umaban[n] = legs[n][pick[n]];
    row.stake = stake;
    list.rows.push_back(row);
    // Steps like an odometer: leg 5 moves first, and a leg that runs past its last horse returns
    // to its first and moves the leg before it.
    for (int n = kLegs - 1; n >= 0 && ++pick[n] == legs[n].size(); --n) pick[n] = 0;
  }
  list.count = SaturatingAdd(list.count, combinations);
  // At most 18^5 combinations of a stake below 10^8: the product fits.
  list.total = SaturatingAdd(list.total, combinations * stake);
}

}  // namespace

std::string Win5RirekiFile(const std::string& win5Day) {
  const std::string day = FileNameSafe(win5Day);
  return YosouDir + "/" + day.substr(0, 4) + "/W5K/W5K" + day + ".dat";
}

std::optional<std::vector<std::string>> ReadWin5RirekiLines(const std::string& win5Day) {
  return ReadListFile(Win5RirekiFile(win5Day));
}

std::string Win5RirekiLineFault(const std::string& line, std::size_t n) {
  if (n == 1) return line == kVersion ? "" : "版数" + QuotedText(line) + "が読めません";
  if (line.empty()) return {};
  // For a line of blanks only, npos + 1 wraps to 0, so it is reported as a wrong length.
  const std::size_t end = line.find_last_not_of(' ') + 1;
  if (end != kStakeAt + kStakeSize) return "長さが合いません（" + std::to_string(kStakeAt + kStakeSize) + "文字の行です）";
  for (std::size_t i = 0; i < kStakeAt; ++i)
    if (line[i] != '0' && line[i] != '1') return std::to_string(i + 1) + "文字目が0か1ではありません";
  for (std::size_t i = kStakeAt; i < end; ++i)
    if (line[i] < '0' || line[i] > '9') return "金額「" + line.substr(kStakeAt, kStakeSize) + "」が数字ではありません";
  if (ValInt(line.substr(kStakeAt, kStakeSize)) < 1) return "金額が0です";
  return {};
}

std::vector<LineFault> Win5RirekiFaults(const std::vector<std::string>& lines, const std::string& path) {
  std::vector<LineFault> faults;
  for (std::size_t n = 1; n <= lines.size(); ++n) {
    std::string reason = Win5RirekiLineFault(lines[n - 1], n);
    if (reason.empty()) continue;
    faults.push_back({path, static_cast<std::int32_t>(n), std::move(reason)});
    // Faults of later lines are left out, as ListWin5Rireki takes none of them after a bad first
    // line.
    if (n == 1) break;
  }
  return faults;
}

Win5RirekiList ListWin5Rireki(const std::vector<std::string>& lines, const std::array<int, 5>& tousuu) {
  Win5RirekiList list;
  if (lines.empty() || !Win5RirekiLineFault(lines[0], 1).empty()) return list;
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (!lines[i].empty() && Win5RirekiLineFault(lines[i], i + 1).empty()) AddLine(list, lines[i], tousuu);
  return list;
}

std::string Win5GoukeiText(const Win5RirekiList& list) {
  std::string text = "金額合計…";
  if (list.count > 0) {
    constexpr std::int64_t kYen = 100;
    // Compared before multiplying, so a total too large for yen shows the largest value instead of
    // overflowing.
    const std::int64_t yen =
        list.total > std::numeric_limits<std::int64_t>::max() / kYen ? std::numeric_limits<std::int64_t>::max()
                                                                    : list.total * kYen;
    text += std::to_string(yen) + "円";
  }
  return text;
}

}  // namespace tavrin
