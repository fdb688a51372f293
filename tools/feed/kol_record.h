// Writing one fixed-length KOL record (layouts in store/kol_layouts.h and
// store/kol_odds.h): a record starts as blanks, and each setter fills one
// field, left-aligned text or a zero-filled number. REQUIRES of every
// setter: the field lies inside the record (the layouts' constants do).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "store/record_layout.h"
#include "tools/feed/world.h"

namespace tavrin::feed {

class KolRecord {
 public:
  explicit KolRecord(int length) : bytes_(static_cast<std::size_t>(length), ' ') {}

  // The text padded with blanks (full-width spaces for kZenText, a blank in
  // an odd last byte); a longer text is cut without splitting a character.
  KolRecord& Text(Field f, std::string_view text);
  // value right-aligned and filled with "0"; a value too wide for the field
  // gives all "9"s, a negative one 0.
  KolRecord& Number(Field f, std::int64_t value);
  // The field filled with mark ("/", "*", "-").
  KolRecord& Mark(Field f, char mark);

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The KOL place number "00".."09" of a central racecourse code; "" for any
// other code.
std::string KolPlace(const std::string& jyo);

// A fresh record of length bytes holding race's key (place, race number,
// date). REQUIRES: race is at a central racecourse.
KolRecord KolRaceRecord(const Race& race, int length);

}  // namespace tavrin::feed
