/*
 * Fills fixed-length records field by field. Each setter replaces exactly the field's width in
 * bytes, so the record keeps its length and later fields stay in place. Where fields overlap, the
 * last write wins.
 */
#include "tools/feed/kol_record.h"

#include <cassert>
#include <string>

#include "core/keibajou_codes.h"
#include "store/kol_layouts.h"
#include "sys/text.h"
#include "tools/feed/calendar.h"

namespace tavrin::feed {

namespace {

// The bytes of f inside bytes. REQUIRES: f lies inside bytes.
std::size_t Start(const std::string& bytes, Field f) {
  // Checked only in builds with assertions on. Positions count from 1, so position 21 is offset
  // 20.
  assert(f.pos >= 1 && f.width > 0 && static_cast<std::size_t>(f.pos - 1 + f.width) <= bytes.size());
  (void)bytes;
  return static_cast<std::size_t>(f.pos - 1);
}

}  // namespace

KolRecord& KolRecord::Text(Field f, std::string_view text) {
  const std::size_t at = Start(bytes_, f);
  const std::size_t width = static_cast<std::size_t>(f.width);
  std::string value = sys::SjisSafeLeft(text, width);
  while (f.kind == FieldKind::kZenText && value.size() + 2 <= width) value += "　";
  value.resize(width, ' ');
  bytes_.replace(at, width, value);
  return *this;
}

KolRecord& KolRecord::Number(Field f, std::int64_t value) {
  const std::size_t at = Start(bytes_, f);
  const std::size_t width = static_cast<std::size_t>(f.width);
  // In four digits 7 becomes 0007, 12345 becomes 9999 and a negative value 0000.
  std::string digits = std::to_string(value < 0 ? 0 : value);
  if (digits.size() > width) digits.assign(width, '9');
  digits.insert(0, width - digits.size(), '0');
  bytes_.replace(at, width, digits);
  return *this;
}

KolRecord& KolRecord::Mark(Field f, char mark) {
  bytes_.replace(Start(bytes_, f), static_cast<std::size_t>(f.width), static_cast<std::size_t>(f.width), mark);
  return *this;
}

// Inverts KOLJouToJVJou by trying 00 to 09. A code that none of them maps to gives an empty
// string, which KolRaceRecord writes as blanks.
std::string KolPlace(const std::string& jyo) {
  for (char c = '0'; c <= '9'; ++c) {
    const std::string place{'0', c};
    if (KOLJouToJVJou(place) == jyo) return place;
  }
  return "";
}

KolRecord KolRaceRecord(const Race& race, int length) {
  KolRecord r(length);
  r.Text(KOL::JouCD, KolPlace(race.jyo));
  r.Number(KOL::RaceNum, race.raceNum);
  r.Text(KOL::Date, DateText(race.day));
  return r;
}

}  // namespace tavrin::feed
