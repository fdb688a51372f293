/*
 * Checks a Shift-JIS substring search that matches only on character boundaries, where a plain
 * byte search would also hit a trail byte joined to the byte after it. Offsets in and out count
 * bytes, and a miss gives npos.
 */
#include "core/sjis_search.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace tavrin {
namespace {

constexpr std::size_t kNone = std::string::npos;

struct FindCase {
  const char* name;
  std::string text;
  std::string what;
  // May fall inside a character: from 1 in "賞賞" is the first one's trail byte, and the search
  // still finds the second at 2.
  std::size_t from;
  std::size_t pos;
};

TEST(SjisSearchTest, SjisFind) {
  const FindCase cases[] = {
      {"at the start", "賞典", "賞", 0, 0},
      {"after a double-byte character", "皐月賞", "賞", 0, 4},
      {"after single-byte characters", "ab賞", "賞", 0, 2},
      {"from skips earlier matches", "賞賞", "賞", 1, 2},
      {"from on a character start", "賞賞", "賞", 2, 2},
      {"from past the last match", "賞賞", "賞", 3, kNone},
      // "ワﾜ" is the bytes 83 8F DC, and 8F DC is "賞".
      {"never across two characters", "ワﾜ", "賞", 0, kNone},
      {"found after a straddle", "ワﾜ賞", "賞", 0, 3},
      {"half-width text", "a b", " ", 0, 1},
      {"missing", "有馬記念", "賞", 0, kNone},
      {"longer than the text", "賞", "賞典", 0, kNone},
      {"empty what", "賞", "", 0, kNone},
      {"empty text", "", "賞", 0, kNone},
  };
  for (const FindCase& c : cases) EXPECT_EQ(SjisFind(c.text, c.what, c.from), c.pos) << c.name;
}

TEST(SjisSearchTest, SjisHolds) {
  EXPECT_TRUE(SjisHolds("（国際），４歳以上", "国際"));
  EXPECT_FALSE(SjisHolds("ワﾜ", "賞"));
  EXPECT_FALSE(SjisHolds("", "国際"));
}

}  // namespace
}  // namespace tavrin
