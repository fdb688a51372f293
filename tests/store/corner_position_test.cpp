/*
 * Checks how a horse's place is read from a text of the passing order at a corner, and how such a
 * text is cut from a blank-padded field. Two tables pair a text and a horse number with the
 * expected result, a sweep over short texts bounds whatever comes back, and the last test covers
 * the cutting alone.
 */
#include "store/corner_position.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tavrin {
namespace {

struct PositionCase {
  const char* name;
  const char* text;
  int horse;
  // 0 is a result of its own: the text can be read but does not name the horse.
  std::optional<int> position;  // empty: cannot be read
};

// Horses in a group share its first place, and the next horse counts all of them: in 1,2-3(4,5)6
// horses 4 and 5 are both 4th and horse 6 is 6th. A star takes its horse out of the tie: in
// 1-(*2,3,4)5 horse 2 is 2nd, 3 and 4 are both 3rd, and 5 is 5th.
TEST(ParseCornerPosition, ReadsThePassingOrder) {
  const PositionCase cases[] = {
      {"first horse", "1,2-3(4,5)6", 1, 1},
      {"after a comma", "1,2-3(4,5)6", 2, 2},
      {"after a gap", "1,2-3(4,5)6", 3, 3},
      {"first of a group", "1,2-3(4,5)6", 4, 4},
      {"abreast in a group", "1,2-3(4,5)6", 5, 4},
      {"after a group of two", "1,2-3(4,5)6", 6, 6},
      {"not in the text", "1,2-3(4,5)6", 7, 0},
      {"empty text", "", 3, 0},
      {"horse 1 beside horse 10", "10,1-2", 1, 2},
      {"horse 10 beside horse 1", "10,1-2", 10, 1},
      {"horse 1 behind 10 and 11", "2,10,11,1", 1, 4},
      {"horse 1 only as part of 10 and 11", "10,11", 1, 0},
      {"horse 2 not taken from 12", "12,3", 2, 0},
      {"two-digit horse last", "3,1,18", 18, 3},
      {"leader of a marked group", "(*3,5)-1", 3, 1},
      {"behind the leader", "(*3,5)-1", 5, 2},
      {"after a marked group and a gap", "(*3,5)-1", 1, 3},
      {"leader inside the order", "1-(*2,3,4)5", 2, 2},
      {"behind a leader inside the order", "1-(*2,3,4)5", 3, 3},
      {"last of a marked group", "1-(*2,3,4)5", 4, 3},
      {"after a group of three", "1-(*2,3,4)5", 5, 5},
      {"leader not first in its group", "(2,*3)", 2, 2},
      {"leader named second", "(2,*3)", 3, 1},
      {"group without a leader", "(1,2)3", 2, 1},
      {"after a group without a gap", "(1,2)3", 3, 3},
      {"big gap", "1=2-3", 2, 2},
      {"gap after a big gap", "1=2-3", 3, 3},
      {"big gap after a group", "(1,2)=3", 3, 3},
      {"group after a big gap", "1=(2,3)", 3, 2},
      {"groups back to back", "(1,2)(3,4)", 3, 3},
      {"horse number 0", "1,2", 0, 0},
      {"horse number 19", "1,2", 19, 0},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseCornerPosition(c.text, c.horse), c.position);
  }
}

// A fault after the horse asked for still spoils the text, as in 1,2- for horse 1. A place beyond
// 18 fails only the horse standing there.
TEST(ParseCornerPosition, TextsOutsideTheNotationCannotBeRead) {
  std::string crowded = "1";
  for (int i = 0; i < 18; ++i) crowded += ",1";
  crowded += ",2";  // horse 2 would be 20th
  // The cases keep pointers into crowded, so it must be complete before this and stay unchanged
  // while they are used.
  const PositionCase cases[] = {
      {"two separators", "1,,2", 1, std::nullopt},
      {"separator first", ",1", 1, std::nullopt},
      {"separator last", "1,2-", 1, std::nullopt},
      {"group left open", "1,2(3", 1, std::nullopt},
      {"group nested", "(1,(2,3))", 1, std::nullopt},
      {"close without open", "1)", 1, std::nullopt},
      {"empty group", "1()", 1, std::nullopt},
      {"star outside a group", "*1,2", 1, std::nullopt},
      {"star before a separator", "(*,1)", 1, std::nullopt},
      {"letter", "1,a", 1, std::nullopt},
      {"blank inside", "1, 2", 1, std::nullopt},
      {"horse number 19 in the text", "19,1", 1, std::nullopt},
      {"leading zero", "05,1", 1, std::nullopt},
      {"three digits", "123", 1, std::nullopt},
      {"beyond 18", crowded.c_str(), 2, std::nullopt},
      {"horse before the crowd", crowded.c_str(), 1, 1},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseCornerPosition(c.text, c.horse), c.position);
  }
}

TEST(ParseCornerPosition, AnyShortTextGivesAPositionOrNone) {
  // Every text of up to five characters of the notation and a few others.
  const std::string alphabet = "10,-=()*8 x";
  std::string text;
  // The lambda receives itself as self in order to recurse. It must return void because the ASSERT
  // macros leave by a plain return, which ends only the current call.
  auto visit = [&](auto&& self, size_t depth) -> void {
    // 0 and 19 lie just outside the horse numbers 1 to 18.
    for (int n = 0; n <= 19; ++n) {
      const std::optional<int> position = ParseCornerPosition(text, n);
      if (position) {
        ASSERT_GE(*position, 0) << text;
        ASSERT_LE(*position, 18) << text;
      }
    }
    if (depth == 5) return;
    for (char c : alphabet) {
      text.push_back(c);
      self(self, depth + 1);
      // All levels share text, so each restores it before trying the next character.
      text.pop_back();
    }
  };
  visit(visit, 0);
}

// Three blanks end the text whatever follows them, while a shorter run is dropped at the end.
TEST(CutCornerText, EndsBeforeThreeBlanksAndTrailingBlanks) {
  EXPECT_EQ(CutCornerText("1,2-3" + std::string(65, ' ')), "1,2-3");
  EXPECT_EQ(CutCornerText("(*1,2)-3  "), "(*1,2)-3");
  EXPECT_EQ(CutCornerText("1,2   3"), "1,2");
  EXPECT_EQ(CutCornerText(std::string(70, ' ')), "");
  EXPECT_EQ(CutCornerText(""), "");
}

}  // namespace
}  // namespace tavrin
