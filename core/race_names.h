// Short race names for narrow columns.
#pragma once

#include <string>

namespace tavrin {

// The race name (the 60-byte main name of the race record) abbreviated:
// padding removed, long words shortened ("ステークス" → "Ｓ", "カップ" → "Ｃ",
// ...), sponsor prefixes dropped up to the name proper ("ＸＸ賞ＹＹＳ" →
// "ＹＹＳ"), and a few names repaired. May be empty.
std::string AbbrevRaceName(const std::string& name);

}  // namespace tavrin
