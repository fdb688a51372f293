// Names of the generated world: horses (full-width katakana), people
// (kanji with a half-width katakana reading), owners, breeders and silks.
// Every name is drawn from rng, so a seed fixes them all.
#pragma once

#include <string>

#include "tools/feed/rng.h"

namespace tavrin::feed {

// A horse name of 3 to 9 katakana (at most 18 full-width characters).
std::string HorseName(Rng& rng);

struct PersonName {
  std::string family, given;  // kanji
  std::string kana;           // "ﾀﾅｶ ﾀﾛｳ"
};
PersonName MakePersonName(Rng& rng);

// An owner's or breeder's name, a person or a company, with its reading in
// half-width katakana ("ﾀﾅｶ ﾀﾛｳ", "ｽﾀｰｺﾞｰﾙﾄﾞ").
struct CompanyNameText {
  std::string name;
  std::string kana;
};
CompanyNameText CompanyName(Rng& rng, bool farm);

// A silks description such as "青，白襷，赤袖".
std::string SilksText(Rng& rng);

}  // namespace tavrin::feed
