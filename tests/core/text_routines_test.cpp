/*
 * Runs the Shift-JIS text routines over tables of inputs and expected results. The string
 * conversions share CheckCases, while the number readers have tables of their own; ValInt also
 * reports through the global ValCode, which the fixture resets around each test. Several rows hold
 * two characters whose adjoining bytes spell a third, such as "ａ@" (82 81 40) around the
 * full-width space 81 40. They tell routines that step by character from ToHankaku, which pairs
 * bytes from the start of the text.
 */
#include "core/text_routines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "sys/text.h"

namespace tavrin {
namespace {

// Shows Shift-JIS text readably in a failure message.
std::string Shown(const std::string& sjis) { return "[" + sys::SjisToUtf8(sjis) + "]"; }

// A text and what a routine makes of it.
struct TextCase {
  const char* name;
  std::string text;
  std::string expected;
};

template <typename Routine>
void CheckCases(Routine routine, std::initializer_list<TextCase> cases) {
  for (const TextCase& c : cases) {
    // The routine is called a second time only to build the failure message, so its result must
    // depend on the text alone.
    EXPECT_EQ(routine(c.text), c.expected) << c.name << ": got " << Shown(routine(c.text));
  }
}

class TextRoutinesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetTextRoutineGlobals(); }
  void TearDown() override { ResetTextRoutineGlobals(); }
};

struct ValIntCase {
  const char* name;
  std::string text;
  std::int32_t value;
  // 0 when the whole text was read, otherwise the one-based position of the character that stopped
  // it. Where the text ends too early that is one past its end: "" gives 1 and three blanks give
  // 4.
  std::int32_t valCode;
};

// A digit that would leave the 32-bit range ends the number as a letter does, and what was read so
// far is kept. For "2147483648" nine digits give 214748364, the tenth would exceed the maximum, so
// ValCode is 10.
TEST_F(TextRoutinesTest, ValIntReadsTheLeadingNumberAndReportsWhereItStopped) {
  const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const ValIntCase cases[] = {
      {"plain", "123", 123, 0},
      {"blank-padded left", "  12", 12, 0},
      {"blank, digits, letter", " 12a", 12, 4},
      {"trailing blanks", "0012  ", 12, 5},
      {"decimal point", "3.5", 3, 2},
      {"negative", "-34", -34, 0},
      {"plus sign", "+7", 7, 0},
      {"blank before sign", "  -8", -8, 0},
      {"empty", "", 0, 1},
      {"blanks only", "   ", 0, 4},
      {"sign only", "-", 0, 2},
      {"blank after sign", "- 5", 0, 2},
      {"two signs", "--5", 0, 2},
      {"letter first", "a1", 0, 1},
      {"tab is no blank", "\t5", 0, 1},
      {"full-width digit", "１", 0, 1},
      {"full-width blank", "　1", 0, 1},
      {"largest", "2147483647", kMax, 0},
      {"lowest", "-2147483648", kMin, 0},
      {"overflow stops at the digit", "2147483648", 214748364, 10},
      {"negative overflow", "-2147483649", -214748364, 11},
      {"long digit run", "99999999999", 999999999, 10},
  };
  for (const ValIntCase& c : cases) {
    // No row expects -99, so a call that fails to write ValCode can't pass, not even where 0 is
    // expected.
    ValCode = -99;
    EXPECT_EQ(ValInt(c.text), c.value) << c.name;
    EXPECT_EQ(ValCode, c.valCode) << c.name;
  }
}

TEST_F(TextRoutinesTest, ValInt64ReadsCountsOfMoreThanNineDigits) {
  const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const struct {
    const char* name;
    std::string text;
    std::int64_t value;
  } cases[] = {
      {"eleven digits", "12345678901", 12345678901},
      {"zero-padded", "00000023127", 23127},
      {"blank-padded, then a letter", "  42x", 42},
      {"negative", "-3000000000", -3000000000},
      {"blanks only", "   ", 0},
      {"largest", "9223372036854775807", kMax},
      {"overflow stops at the digit", "9223372036854775808", 922337203685477580},
  };
  for (const auto& c : cases) {
    ValCode = -99;
    EXPECT_EQ(ValInt64(c.text), c.value) << c.name;
    // Unlike ValInt, this reader leaves ValCode as it was, so the caller can't tell from it that "
    // 42x" was read only in part.
    EXPECT_EQ(ValCode, -99) << c.name;
  }
}

TEST_F(TextRoutinesTest, ResetClearsValCode) {
  ValInt("1x");
  ASSERT_EQ(ValCode, 2);
  ResetTextRoutineGlobals();
  EXPECT_EQ(ValCode, 0);
}

struct StrToIntCase {
  const char* name;
  std::string text;
  std::optional<std::int32_t> expected;
};

// Where ValInt gives back the leading part, this gives no value at all: "1a" is 1 there and
// nullopt here. Blanks are accepted before the number but not after it.
TEST_F(TextRoutinesTest, StrToIntTakesOnlyWholeNumbers) {
  const StrToIntCase cases[] = {
      {"plain", "12", 12},
      {"leading blanks", "  12", 12},
      {"negative", "-5", -5},
      {"plus zero", "+0", 0},
      {"lowest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"trailing blank", "12 ", std::nullopt},
      {"letter after digits", "1a", std::nullopt},
      {"empty", "", std::nullopt},
      {"blanks only", "  ", std::nullopt},
      {"sign only", "-", std::nullopt},
      {"overflow", "2147483648", std::nullopt},
      {"full-width digits", "１２", std::nullopt},
  };
  for (const StrToIntCase& c : cases) EXPECT_EQ(StrToInt(c.text), c.expected) << c.name;
}

TEST_F(TextRoutinesTest, StrToIntLeavesValCodeAlone) {
  ValCode = 7;
  StrToInt("x");
  EXPECT_EQ(ValCode, 7);
}

// A single-byte character without a counterpart becomes a full-width space, so "ｱﾞ", two bytes,
// gives two spaces. Double-byte characters have to be copied whole, since the trail byte of "ア"
// (83 41) equals the letter A and a bytewise pass would widen it.
TEST_F(TextRoutinesTest, ToZenkaku) {
  CheckCases(ToZenkaku, {
      {"letters, hyphen, digit", "ABC-1", "ＡＢＣ－１"},
      {"lower case", "az", "ａｚ"},
      {"digits", "09", "０９"},
      {"signs", "+-.&,'", "＋－．＆，’"},
      {"blank", " ", "　"},
      {"half-width katakana", "ｱﾞ", "　　"},
      {"other signs", "/(", "　　"},
      {"control character", "\t", "　"},
      {"double-byte copied", "馬A", "馬Ａ"},
      {"trail byte in letter range", "アソ1", "アソ１"},
      {"trail byte in katakana range", "圧1", "圧１"},
      {"lead byte cut off at the end", "A\x82", "Ａ\x82"},
      {"empty", "", ""},
  });
}

// Units are two bytes counted from the start, whatever characters they belong to. "1Ｇ" is 31 82
// 66, so the first unit is 31 82 and Ｇ is never seen; "1ｂ`" is 31 82 82 60, whose second unit 82
// 60 reads as Ａ.
TEST_F(TextRoutinesTest, ToHankakuWorksOnUnalignedTwoByteUnits) {
  CheckCases(ToHankaku, {
      {"letter, digit, space", "Ｇ１　", "G1 "},
      {"whole table", "ＡＺａｚ０９＋－．＆，’", "AZaz09+-.&,'"},
      {"other double-byte copied", "馬Ｇ", "馬G"},
      {"odd last byte copied", "Ａ1", "A1"},
      {"one single-byte first: paired off by one", "1Ｇ", "1Ｇ"},
      {"one single-byte first, longer", "1ＡＢ", "1ＡＢ"},
      {"unit across two characters matches", "1ｂ`", "1\x82" "A"},
      {"half-width katakana pair", "ｱｲ", "ｱｲ"},
      {"single-byte pair", "AB", "AB"},
      {"lone lead byte", "\x82", "\x82"},
      {"empty", "", ""},
  });
}

TEST_F(TextRoutinesTest, WidthConversionsUseTheRecordsBytes) {
  EXPECT_EQ(ToZenkaku("-"), "\x81\x7C");
  EXPECT_EQ(ToZenkaku("'"), "\x81\x66");
  EXPECT_EQ(ToZenkaku(" "), "\x81\x40");
  EXPECT_EQ(ToZenkaku("A"), "\x82\x60");
  EXPECT_EQ(ToHankaku("\x82\x4F\x82\x58"), "09");
}

// Holds only for characters that have a full-width counterpart, as others turn into spaces. The
// widened text is double-byte throughout, so the units line up.
TEST_F(TextRoutinesTest, ToHankakuUndoesToZenkaku) {
  const std::string table =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-.&,' ";
  EXPECT_EQ(ToHankaku(ToZenkaku(table)), table);
}

TEST_F(TextRoutinesTest, ZenkakuBelow10) {
  const std::pair<std::int32_t, std::string> cases[] = {
      {0, "０"}, {3, "３"}, {9, "９"}, {10, "10"}, {18, "18"}, {123, "123"}, {-1, "-1"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(ZenkakuBelow10(n), text) << n;
}

// Only a text of exactly one full-width digit from 1 to 9 is converted; "１０" isn't taken digit by
// digit.
TEST_F(TextRoutinesTest, ZenDigitToCode) {
  CheckCases(ZenDigitToCode, {
      {"one", "１", "01"},
      {"five", "５", "05"},
      {"nine", "９", "09"},
      {"zero stays", "０", "０"},
      {"two digits stay", "１０", "１０"},
      {"digit and blank stay", "１ ", "１ "},
      {"half-width digit stays", "1", "1"},
      {"letter stays", "Ａ", "Ａ"},
      {"empty", "", ""},
  });
}

// The mark 81 5B shrinks to the single byte B0. In "ａ[" the bytes 82 81 5B hold the same pair
// across two characters, which must stay.
TEST_F(TextRoutinesTest, ChouonToHankaku) {
  CheckCases(ChouonToHankaku, {
      {"inside a name", "ハーモニクス", "ハｰモニクス"},
      {"several", "ーアーー", "ｰアｰｰ"},
      {"none", "サクラ", "サクラ"},
      {"byte pair across two characters", "ａ[", "ａ["},
      {"empty", "", ""},
  });
  EXPECT_EQ(ChouonToHankaku("ー"), "\xB0");
}

TEST_F(TextRoutinesTest, NormalizeSmallKana) {
  CheckCases(NormalizeSmallKana, {
      {"all nine", "ァィゥェォッャュョ", "アイウエオツヤユヨ"},
      {"inside a name", "シャトルチェイス", "シヤトルチエイス"},
      {"wa, ka, ke stay", "ヮヵヶ", "ヮヵヶ"},
      {"half-width small stays", "ｧｯ", "ｧｯ"},
      {"hiragana stays", "ぁっ", "ぁっ"},
      {"empty", "", ""},
  });
}

TEST_F(TextRoutinesTest, TrimNamePadTakesItsStepsInOrder) {
  CheckCases(TrimNamePad, {
      {"three full-width spaces", "ディープ　　　", "ディープ"},
      {"inner full-width space kept", "ア　イ", "ア　イ"},
      {"inner space and padding", "ア　イ　　　", "ア　イ"},
      {"one trailing full-width space", "ア　", "ア"},
      {"half-width padding", "ABC   ", "ABC"},
      {"one trailing blank", "ABC ", "ABC"},
      {"inner blank kept", "A B  ", "A B"},
      {"half-width text, full-width padding", "AB  　　", "AB"},
      {"blank after full-width space: space stays", "ア　 ", "ア　"},
      {"two blanks after full-width space: space stays", "ア　  ", "ア　"},
      {"one of each dropped", "ア 　", "ア"},
      {"blanks only", "      ", ""},
      {"full-width spaces only", "　　", ""},
      {"space bytes across two characters", "ａ@　x", "ａ@　x"},
      {"trailing space bytes across two characters", "ａ@", "ａ@"},
      {"lead byte cut off at the end", "ア\x83", "ア\x83"},
      {"empty", "", ""},
  });
}

// Existing numerals are deleted before digits are turned into numerals; the other way round, the Ⅱ
// made from ２ in "Ⅱ世２" would be deleted as well.
TEST_F(TextRoutinesTest, NormalizeName) {
  CheckCases(NormalizeName, {
      {"blank after full stop", "M. Darune", "M.Darune"},
      {"every full stop", "A. B. C", "A.B.C"},
      {"padded, then full stop", "J. Morvane  ", "J.Morvane"},
      {"full-width padding", "キタカゼブラック　　　", "キタカゼブラック"},
      {"roman numeral deleted", "ロードⅣ", "ロード"},
      {"every roman numeral deleted", "ⅠⅡⅢⅣⅤⅥⅦⅧⅨ", ""},
      {"ten stays", "ロードⅩ", "ロードⅩ"},
      {"digit becomes roman numeral", "ロード４", "ロードⅣ"},
      {"every digit two to nine", "２３４５６７８９", "ⅡⅢⅣⅤⅥⅦⅧⅨ"},
      {"one and zero stay", "１０", "１０"},
      {"numeral lost, digit turned", "Ⅱ世２", "世Ⅱ"},
      {"half-width digit stays", "A2", "A2"},
      {"numeral bytes across two characters", "ｇT", "ｇT"},
      {"empty", "", ""},
  });
}

TEST_F(TextRoutinesTest, TrimRightZen) {
  CheckCases(TrimRightZen, {
      {"trailing spaces", "アイ　　　", "アイ"},
      {"leading space stays", "　ア", "　ア"},
      {"inner space stays", "ア　イ", "ア　イ"},
      {"stops at a half-width blank", "ア　 　", "ア　 "},
      {"spaces only", "　　", ""},
      {"space bytes across two characters", "ａ@", "ａ@"},
      {"empty", "", ""},
  });
}

// The 30-byte name field: A (bytes 1-15) and B (bytes 16-30), each padded
// with blanks.
std::string Field(const std::string& a, const std::string& b) {
  // Sizes count bytes, and half-width katakana take one each. Neither part may exceed 15 bytes, or
  // the unsigned subtraction wraps round to a huge padding length.
  return a + std::string(15 - a.size(), ' ') + b + std::string(15 - b.size(), ' ');
}

// A given name right after the first blank in A is joined with ･; it may run on into B or begin
// there at byte 16. When more padding follows that blank, or A has none, the name in B is joined
// with a blank instead: ｱｲｳ with ｴｵｶ in B gives "ｱｲｳ ｴｵｶ". A leading blank empties the result, and
// only the first full stop becomes ･.
TEST_F(TextRoutinesTest, FormatPersonShort) {
  const std::string name14 = "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾ";
  CheckCases(FormatPersonShort, {
      {"family and given name", Field("ｱｲｳ ｴｵｶ", ""), "ｱｲｳ･ｴｵｶ"},
      {"leading blank", Field(" ｱｲｳ", ""), ""},
      {"blanks only", Field("", ""), ""},
      {"empty", "", ""},
      {"family name only", Field("ｱｲｳ", ""), "ｱｲｳ"},
      {"given name in B", Field("ｱｲｳ", "ｴｵｶ"), "ｱｲｳ ｴｵｶ"},
      {"given name runs into B", Field("ｱｲ ｳｴｵｶｷｸｹｺｻｼｽｾ", "ｿﾀ"), "ｱｲ･ｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ"},
      {"given name ends at byte 15", Field("ｱｲ ｳｴｵｶｷｸｹｺｻｼｽｾ", ""), "ｱｲ･ｳｴｵｶｷｸｹｺｻｼｽｾ"},
      {"blank at byte 15, given name in B", Field(name14 + " ", "ﾀﾁ"), name14 + "･ﾀﾁ"},
      {"blank at byte 15, B empty", Field(name14 + " ", ""), name14},
      {"no blank in A", Field(name14 + "ｿ", "ﾀﾁ ﾂ"), name14 + "ｿ ﾀﾁ"},
      {"no blank in A, B empty", Field(name14 + "ｿ", ""), name14 + "ｿ"},
      {"full stop", Field("M.ﾃﾞﾑｰﾛ", ""), "M･ﾃﾞﾑｰﾛ"},
      {"only the first full stop", Field("A.B.ｱ", ""), "A･B.ｱ"},
      {"full stop before the blank", Field("ｴﾑ. ﾃﾞﾑｰﾛ", ""), "ｴﾑ･･ﾃﾞﾑｰﾛ"},
      {"short field", "ｶﾂ ﾜﾀﾙ", "ｶﾂ･ﾜﾀﾙ"},
      {"bytes past 30 ignored", Field("ｶﾂ", "") + "X", "ｶﾂ"},
  });
  EXPECT_EQ(FormatPersonShort(Field("ｶﾂ ﾜﾀﾙ", "")), "\xB6\xC2\xA5\xDC\xC0\xD9");
}

// The text must be exactly one circled number, the two bytes 87 40 to 87 51 for 1 to 18. ⑲ and ⑳
// come next in the encoding but give 0 like other text.
TEST_F(TextRoutinesTest, MaruToNumber) {
  struct Case {
    const char* name;
    std::string text;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"first", "①", 1},
      {"ten", "⑩", 10},
      {"last", "⑱", 18},
      {"nineteen", "⑲", 0},
      {"twenty", "⑳", 0},
      {"digit", "1", 0},
      {"two circled", "①①", 0},
      {"circled and blank", "① ", 0},
      {"empty", "", 0},
      {"lead byte alone", "\x87", 0},
      {"byte before the run", "\x87\x3F", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MaruToNumber(c.text), c.expected) << c.name;
}

TEST_F(TextRoutinesTest, NumberToMaru) {
  EXPECT_EQ(NumberToMaru(1), "①");
  EXPECT_EQ(NumberToMaru(10), "⑩");
  EXPECT_EQ(NumberToMaru(18), "⑱");
  // Numbers outside 1 to 18 give a full-width space, which takes two bytes just as a circled
  // number does.
  EXPECT_EQ(NumberToMaru(0), "　");
  EXPECT_EQ(NumberToMaru(19), "　");
  EXPECT_EQ(NumberToMaru(255), "　");
  for (int n = 1; n <= 18; ++n) EXPECT_EQ(MaruToNumber(NumberToMaru(n)), n) << n;
}

}  // namespace
}  // namespace tavrin
