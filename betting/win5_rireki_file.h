// The WIN5 purchase history of a day: the lines of the history file, which
// the user keeps (nothing here writes it), and every combination those
// lines stand for with its stake.
//
// The file is text: line 1 the format number "100", then one purchase a
// line: characters 1-90 the flags ("1" for a horse in) of legs 1 to 5, 18
// horses a leg, characters 91-98 the stake per combination in units of 100
// yen (8 digits).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/line_faults.h"

namespace tavrin {

// The history file of the WIN5 day (yyyymmdd):
// <YosouDir>/<yyyy>/W5K/W5K<yyyymmdd>.dat.
std::string Win5RirekiFile(const std::string& win5Day);

// The lines of the day's history file, in file order; none when the file is
// missing. nullopt when it exists but cannot be read (shown in the
// file-error box).
std::optional<std::vector<std::string>> ReadWin5RirekiLines(const std::string& win5Day);

// The history list shows at most this many combinations; the others still
// count in the total.
inline constexpr std::int64_t kWin5RirekiMaxRows = 32767;

// One listed combination: the horse numbers of legs 1 to 5 and the stake
// per combination in units of 100 yen.
struct Win5RirekiRow {
  std::array<int, 5> umaban{};
  std::int32_t stake = 0;
};

struct Win5RirekiList {
  std::vector<Win5RirekiRow> rows;  // the first kWin5RirekiMaxRows combinations
  std::int64_t count = 0;           // every combination
  std::int64_t total = 0;           // their stakes, in units of 100 yen
};

// Why line n (from 1) of a history file holds no purchase: line 1 not the
// format number "100"; a purchase line not 90 flags of "0" or "1" and 8
// digits of a stake of at least 1 (blanks after them allowed). Empty for a
// sound line, and for an empty purchase line, which holds nothing.
std::string Win5RirekiLineFault(const std::string& line, std::size_t n);

// The lines of a history file (read from path) that hold no purchase; with a
// damaged first line only that one, since no line of the file is then read.
std::vector<LineFault> Win5RirekiFaults(const std::vector<std::string>& lines, const std::string& path);

// Every combination of the sound history lines from the second on (none
// when the first line is damaged): for each line the combinations of its
// flagged horses (horse k of leg n counts only for k up to tousuu[n - 1]),
// leg 1 outermost and leg 5 innermost, each leg in horse-number order. The
// count and the total stop at the largest 64-bit value.
Win5RirekiList ListWin5Rireki(const std::vector<std::string>& lines, const std::array<int, 5>& tousuu);

// "金額合計…", and the total in yen with "円" when there is a combination.
std::string Win5GoukeiText(const Win5RirekiList& list);

}  // namespace tavrin
