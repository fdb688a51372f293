/*
 * Pins the edge cases of the string helpers for old-format records: adding up and moving packed
 * three-digit counts, blanking full-width digits, fitting names to a byte width and printing
 * numbers in a fixed width. The tests pass literals and compare the returned text, so they need no
 * store and no order among themselves. The common theme is a value that does not fit its field: it
 * loses leading digits, stays at its limit or is cut between characters.
 */
#include "exchange/old_jravan_counts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tavrin {
namespace {

TEST(OldJravanCounts, SumsKeepTheirLastDigits) {
  struct Case {
    const char* text;
    const char* three;
  } cases[] = {
      {"001002003", "006"},
      {"500500500", "500"},  // 1500 loses its thousands
      {"         ", "000"},
      {"", "000"},
      {"999001000", "000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SumThreeCounts(c.text), c.three);
  }
  // Here the groups are six digits wide and the sum five: 99999 + 99999 + 2 is 200000, of which
  // the last five digits are kept.
  EXPECT_EQ(SumThreeTotals("000001000002000003"), "00006");
  EXPECT_EQ(SumThreeTotals("099999099999000002"), "00000");  // 200000
  // The first three counts are copied and the last three merged: 4 + 5 + 6 gives 015.
  EXPECT_EQ(OldJravanChakudosu("001002003004005006"), "001002003015");
}

TEST(OldJravanCounts, OneFinishAddedOrRemoved) {
  struct Case {
    const char* name;
    const char* counts;
    const char* placing;
    const char* added;
    const char* removed;
  } cases[] = {
      {"a win", "001002003004", "01", "002002003004", "000002003004"},
      {"second", "001002003004", "02", "001003003004", "001001003004"},
      {"third", "001002003004", "03", "001002004004", "001002002004"},
      {"fourth", "001002003004", "04", "001002003005", "001002003003"},
      {"eighteenth", "001002003004", "18", "001002003005", "001002003003"},
      {"stopped counts with the others", "001002003004", "止", "001002003005", "001002003003"},
      {"lost rider the same", "001002003004", "失", "001002003005", "001002003003"},
      {"scratched changes nothing", "001002003004", "消", "001002003004", "001002003004"},
      {"excluded changes nothing", "001002003004", "除", "001002003004", "001002003004"},
      {"100 changes nothing", "001002003004", "100", "001002003004", "001002003004"},
      {"below 0 changes nothing", "001002003004", "-1", "001002003004", "001002003004"},
      {"at the top and the bottom", "999000000000", "01", "999000000000", "998000000000"},
      {"nothing to remove", "000000000000", "01", "001000000000", "000000000000"},
  };
  // The placing picks the count to move: 01 to 03 their own, 04 and beyond the fourth. A placing
  // that moves nothing still returns the counts unchanged, not an empty optional.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IncOldJravanChakudosu(c.counts, c.placing), std::optional<std::string>(c.added));
    EXPECT_EQ(DecOldJravanChakudosu(c.counts, c.placing), std::optional<std::string>(c.removed));
  }
  // A count that is no whole number cannot be moved; the others can.
  EXPECT_EQ(IncOldJravanChakudosu("0x1002003004", "01"), std::nullopt);
  // Only the count being moved has to be a number: 002 becomes 003 while the unreadable first
  // count is copied as it stands.
  EXPECT_EQ(IncOldJravanChakudosu("0x1002003004", "02"), std::optional<std::string>("0x1003003004"));
}

TEST(OldJravanCounts, FullWidthDigitsBlanked) {
  // A full-width digit gives way to a full-width space, so the text keeps its byte length.
  EXPECT_EQ(BlankZenkakuDigits("ウマ１２"), "ウマ　　");
  EXPECT_EQ(BlankZenkakuDigits("ウマＡ"), "ウマＡ");
  EXPECT_EQ(BlankZenkakuDigits("A1０"), "A1　");
  // "ｰ" half-width and a cut first byte stay as they are.
  EXPECT_EQ(BlankZenkakuDigits("ｰ\x82"), "ｰ\x82");
}

TEST(OldJravanCounts, NameCutsNeverSplitACharacter) {
  // "メ" is 0x83 0x81: its second byte looks like a first byte.
  EXPECT_EQ(FitOldJravanName("アイウエオカキクメコ", 18, " "), "アイウエオカキクメ");
  // "A" and eight kana take 17 bytes; the ninth kana would end at byte 19, so one half-width space
  // fills the 18.
  EXPECT_EQ(FitOldJravanName("Aアイウエオカキクメ", 18, " "), "Aアイウエオカキク ");
  // Four bytes of name and one full-width pad make 6; a second would overrun 7, so a plain space
  // ends it.
  EXPECT_EQ(FitOldJravanName("ウマ", 7, "　"), "ウマ　 ");
  EXPECT_EQ(OldJravanLongName("アイウエオカキクケコサシスセソタチツテメトナ"), "アイウエオカキクケコサシスセソタチツテメ");
  // Half-width text grows to full width before the cut.
  EXPECT_EQ(OldJravanLongName("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴ");
  EXPECT_EQ(OldJravanZenName("SIRE1"), "ＳＩＲＥ" + std::string("　　　　　　　　　　　　　　"));
}

TEST(OldJravanCounts, DigitsKeepTheLastOnes) {
  EXPECT_EQ(OldJravanDigits(120000, 7), "0120000");
  EXPECT_EQ(OldJravanDigits(123456789, 7), "3456789");
  // A negative number gives zeros, with no sign in the field.
  EXPECT_EQ(OldJravanDigits(-5, 3), "000");
}

}  // namespace
}  // namespace tavrin
