// The finishing counts of the data service's older file layout and the small
// text conversions its members share. A count text (OldJravanChakudosu) is
// 12 characters: wins, second places, third places and every other counted
// run (fourth or worse, "止", "失"), 3 digits each with leading zeros, each
// 0..999. The store's horse record holds six such counts (1st .. 6th or
// worse) in 18 characters.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavrin {

// A count text held in place, without memory of its own: its first 12
// characters, filled out with blanks. It turns into and from a text
// implicitly: the figures are read and written as texts.
class OldJravanCountText {
 public:
  OldJravanCountText() { chars_.fill(' '); }
  OldJravanCountText(std::string_view text) {
    chars_.fill(' ');
    text.copy(chars_.data(), chars_.size());
  }
  OldJravanCountText(const std::string& text) : OldJravanCountText(std::string_view(text)) {}
  OldJravanCountText(const char* text) : OldJravanCountText(std::string_view(text)) {}
  std::string_view View() const { return {chars_.data(), chars_.size()}; }
  operator std::string_view() const { return View(); }
  std::span<char> Chars() { return chars_; }
  friend bool operator==(const OldJravanCountText& a, std::string_view b) { return a.View() == b; }

 private:
  static constexpr std::size_t kSize = 12;
  std::array<char, kSize> chars_;
};

// The 12-character count text of an 18-character six-count field: its first
// nine characters kept, SumThreeCounts of the other nine behind them.
std::string OldJravanChakudosu(std::string_view sixCounts);

// The three 3-digit numbers of characters 1-9 (tolerant conversion) added;
// the sum in 3 digits with leading zeros, its last 3 kept (1500 gives
// "500"). A negative sum gives "000".
std::string SumThreeCounts(std::string_view text);

// The same for the three 6-digit numbers of characters 1-18; 5 digits kept.
std::string SumThreeTotals(std::string_view text);

// counts with one finish of placing added (raised by 1, at most 999) or
// removed (lowered by 1, at least 0). "消" and "除" change nothing; otherwise
// the placing's tolerant value picks the count: 1, 2, 3 the first three, 0
// ("止", "失", empty) and 4..99 the fourth; below 0 or 100 and above change
// nothing. Empty when the picked count is no whole number (the strict
// conversion), which ends an export.
std::optional<std::string> IncOldJravanChakudosu(const std::string& counts, const std::string& placing);
std::optional<std::string> DecOldJravanChakudosu(const std::string& counts, const std::string& placing);
// The same in place, step 1 to add and -1 to remove; false (counts left as
// they are) when the picked count is no whole number.
bool MoveOldJravanChakudosu(std::span<char> counts, const std::string& placing, int step);

// text with each full-width digit "０".."９" turned into the full-width space;
// other characters copied. The byte length stays.
std::string BlankZenkakuDigits(const std::string& text);

// A name field of the older layout: the first width bytes of text without
// splitting a double-byte character, filled out to width with pad (a
// half-width blank where pad no longer fits).
std::string FitOldJravanName(std::string_view text, std::size_t width, std::string_view pad);

// A 36-byte name field from a 36-byte stored name: ToZenkaku, then
// BlankZenkakuDigits, cut to 36 bytes.
std::string OldJravanZenName(std::string_view stored);

// A 40-byte name field from a long stored name (41 bytes taken): ToZenkaku,
// cut to 40 bytes without splitting a character, a half-width blank where a
// character did not fit.
std::string OldJravanLongName(std::string_view stored);

// amount in decimal with leading zeros, its last width digits; a negative
// amount gives zeros.
std::string OldJravanDigits(long long amount, std::size_t width);

}  // namespace tavrin
