/*
 * Edits and sums fixed-width count texts and fits names to fixed byte widths, working only on its
 * arguments. Adding or removing a finish copies the text, finds the byte offset of the placing's
 * count and rewrites three digits there; the in-place form does the same without the copy.
 * Condensing six counts to four keeps nine characters and sums the rest, with the result cut to
 * its low digits. Names are converted first, then cut and padded, so the final length holds
 * however the conversion changes it.
 */
#include "exchange/old_jravan_counts.h"

#include <algorithm>
#include <string>

#include "core/text_routines.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::string_view kZenSpace = "　";

std::string_view Piece(std::string_view text, std::size_t pos, std::size_t width) {
  // substr throws when pos is past the end, so a short field gives empty pieces instead.
  if (pos >= text.size()) return {};
  return text.substr(pos, width);
}

std::string SumOfThree(std::string_view text, std::size_t width) {
  long long sum = 0;
  for (std::size_t i = 0; i < 3; ++i) sum += ValInt(Piece(text, i * width, width));
  // Three 6-digit totals still end in 5 digits: a sum of 123456 gives "23456".
  return OldJravanDigits(sum, width == 3 ? 3 : 5);
}

// The count of counts that placing picks (0-based start byte), or npos for
// a placing that counts nowhere.
std::size_t CountOf(const std::string& placing) {
  // Tested before the conversion, which gives 0 for such text and would put it in the fourth
  // count.
  if (placing == "消" || placing == "除") return std::string::npos;
  const std::int32_t value = ValInt(placing);
  if (value < 0 || value >= 100) return std::string::npos;
  // Placings 1, 2 and 3 start at bytes 0, 3 and 6; the rest share byte 9.
  if (value >= 1 && value <= 3) return static_cast<std::size_t>(value - 1) * 3;
  return 9;
}

// The value of the three digits at text's start, -1 when they are not
// three digits.
std::int32_t ThreeDigits(const char* text) {
  // Reads three bytes unchecked, so the caller must have tested the length.
  std::int32_t value = 0;
  for (int i = 0; i < 3; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::optional<std::string> MoveCount(const std::string& counts, const std::string& placing, int step) {
  std::string result = counts;
  if (!MoveOldJravanChakudosu(result, placing, step)) return std::nullopt;
  return result;
}

}  // namespace

std::string OldJravanDigits(long long amount, std::size_t width) {
  if (amount < 0) amount = 0;
  std::string digits = std::to_string(amount);
  if (digits.size() > width) return digits.substr(digits.size() - width);
  return std::string(width - digits.size(), '0') + digits;
}

std::string OldJravanChakudosu(std::string_view sixCounts) {
  std::string head(Piece(sixCounts, 0, 9));
  // A short field is blank-filled so that the sum still starts at byte 9.
  head.resize(9, ' ');
  return head + SumThreeCounts(sixCounts.size() > 9 ? sixCounts.substr(9) : std::string_view());
}

std::string SumThreeCounts(std::string_view text) { return SumOfThree(text, 3); }

std::string SumThreeTotals(std::string_view text) { return SumOfThree(text, 6); }

bool MoveOldJravanChakudosu(std::span<char> counts, const std::string& placing, int step) {
  const std::size_t at = CountOf(placing);
  // Comes before the length test: a placing that counts nowhere succeeds even on a short text.
  if (at == std::string::npos) return true;
  if (counts.size() < at + 3) return false;
  // Three digits, as a count mostly is; else the count as a whole number.
  std::int32_t value = ThreeDigits(counts.data() + at);
  if (value < 0) {
    const std::optional<std::int32_t> number = StrToInt(std::string_view(counts.data() + at, 3));
    if (!number) return false;
    value = *number;
  }
  // The clamp keeps the result to three digits: 999 plus 1 stays 999, and 0 minus 1 stays 0.
  const std::int32_t moved = std::clamp(value + step, 0, 999);
  counts[at] = static_cast<char>('0' + moved / 100);
  counts[at + 1] = static_cast<char>('0' + moved / 10 % 10);
  counts[at + 2] = static_cast<char>('0' + moved % 10);
  return true;
}

std::optional<std::string> IncOldJravanChakudosu(const std::string& counts, const std::string& placing) {
  return MoveCount(counts, placing, 1);
}

std::optional<std::string> DecOldJravanChakudosu(const std::string& counts, const std::string& placing) {
  return MoveCount(counts, placing, -1);
}

std::string BlankZenkakuDigits(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    // Steps by whole characters, since a trail byte may also be 0x82 and, with an "O" (0x4F) after
    // it, would pass for a digit.
    const int length = sys::SjisCharLength(text, pos);
    const std::string_view ch(text.data() + pos, static_cast<std::size_t>(length));
    // "０".."９" are 0x82 0x4F .. 0x82 0x58.
    const bool digit = length == 2 && static_cast<unsigned char>(ch[0]) == 0x82 &&
                       static_cast<unsigned char>(ch[1]) >= 0x4F && static_cast<unsigned char>(ch[1]) <= 0x58;
    result += digit ? kZenSpace : ch;
    pos += static_cast<std::size_t>(length);
  }
  return result;
}

// pad must not be empty, or the filling loop would never end.
std::string FitOldJravanName(std::string_view text, std::size_t width, std::string_view pad) {
  std::string result = sys::SjisSafeLeft(text, width);
  while (result.size() + pad.size() <= width) result += pad;
  result.resize(width, ' ');
  return result;
}

std::string OldJravanZenName(std::string_view stored) {
  // Blanking follows the conversion so that digits it widens are blanked too.
  const std::string converted = BlankZenkakuDigits(ToZenkaku(std::string(stored.substr(0, 36))));
  return FitOldJravanName(converted, 36, kZenSpace);
}

std::string OldJravanLongName(std::string_view stored) {
  return FitOldJravanName(ToZenkaku(std::string(stored.substr(0, 41))), 40, " ");
}

}  // namespace tavrin
