/*
 * Builds short display strings from record fields: dates, grade labels, cut readings and a career
 * line with rates. The functions share no state and work only on their arguments. The array that
 * FinishCounts yields is the one MakeCareerTexts takes, with wins first and unplaced runs last.
 * The two scanning functions step through Shift_JIS text by whole characters, so the second byte
 * of a kanji is not mistaken for a mark or a space.
 */
#include "explorers/person_texts.h"

#include "core/text_routines.h"
#include "sys/text.h"

namespace tavrin {
namespace {

std::string Rate(std::int64_t part, std::int64_t all) {
  // Integer rounding half up: 1 of 8 gives (200 + 8) / 16 = 13 for 12.5 percent. The test of all
  // keeps a career without runs from dividing by zero.
  const std::int64_t r = all > 0 ? (part * 200 + all) / (2 * all) : 0;
  return r < 100 ? " " + std::to_string(r) : std::to_string(r);
}

}  // namespace

std::string ShortDayNumber(const std::string& two) {
  if (two.size() == 2 && two[0] == '0') return ToZenkaku(two.substr(1));
  return two;
}

std::string DateKanji(const std::string& d) {
  // Needs all eight digits: substr throws std::out_of_range when the text ends before the month or
  // day position.
  return d.substr(0, 4) + "年" + ShortDayNumber(d.substr(4, 2)) + "月" + ShortDayNumber(d.substr(6, 2)) + "日";
}

std::string UpToZenSpace(const std::string& text) {
  // The bound leaves out the last byte, which alone cannot hold the two-byte space.
  for (size_t i = 0; i + 1 < text.size();) {
    if (text.compare(i, 2, "　") == 0) return text.substr(0, i);
    i += sys::IsSjisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  }
  return text;
}

const char* GradedWinLabel(std::string_view code) {
  if (code == "A") return "ＧⅠ";
  if (code == "B") return "ＧⅡ";
  if (code == "C") return "ＧⅢ";
  if (code == "D") return "重賞";
  if (code == "F") return "JGⅠ";
  if (code == "G") return "JGⅡ";
  if (code == "H") return "JGⅢ";
  return "";
}

std::optional<std::array<std::int64_t, 6>> FinishCounts(std::string_view field) {
  // A longer field is accepted; only its first 36 bytes are read.
  if (field.size() < 36) return std::nullopt;
  std::array<std::int64_t, 6> n{};
  for (size_t i = 0; i < 6; ++i) {
    const std::optional<std::int32_t> v = StrToInt(std::string(field.substr(i * 6, 6)));
    if (!v) return std::nullopt;
    n[i] = *v;
  }
  return n;
}

CareerTexts MakeCareerTexts(const std::array<std::int64_t, 6>& c) {
  // Counts {6, 3, 2, 4, 1, 6} give r = 11 and n = 22, and so rates of 27, 41 and 50.
  const std::int64_t w = c[0], s = c[1], t = c[2], r = c[3] + c[4] + c[5], n = w + s + t + r;
  CareerTexts out;
  out.line = sys::SjisSafeLeft(std::to_string(w) + "." + std::to_string(s) + "." + std::to_string(t) + "." +
                                   std::to_string(r) + " （" + std::to_string(n) + "戦，" + std::to_string(w) + "勝）",
                               45);
  out.rates = {Rate(w, n), Rate(w + s, n), Rate(w + s + t, n)};
  return out;
}

std::string ShortReading(const std::string& reading, bool keepAfter) {
  // The whole reading is searched for "." before "･" is tried, so a "." wins even when a "･"
  // stands earlier.
  for (const char* mark : {".", "･"}) {
    const size_t len = std::string(mark).size();
    for (size_t i = 0; i < reading.size();) {
      if (reading.compare(i, len, mark) == 0) return keepAfter ? reading.substr(i + len) : reading.substr(0, i);
      i += sys::IsSjisLeadByte(static_cast<unsigned char>(reading[i])) ? 2 : 1;
    }
  }
  return {};
}

}  // namespace tavrin
