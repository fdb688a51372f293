/*
 * Checks the racecourse lookups (code to names, short name to one character, code to display order
 * and back) and the bucket code of a name's first character. Fixed rows pin single answers, while
 * other tests collect the whole table through the lookups themselves and check rules that hold
 * across it, such as widths and shared names. One test takes its codes from sample records
 * instead. Names are measured in Shift_JIS bytes, two for a kanji and one for a half-width
 * character, which is what the size limits count.
 */
#include "core/keibajou_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sys/text.h"
#include "tests/store/jvdata_reference.h"

namespace tavrin {
namespace {

// Every code of the table, found through the lookups: any two characters of
// digits and upper-case letters that have a name.
std::vector<std::string> TableCodes() {
  static const std::string kChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::vector<std::string> codes;
  // Tries all 36 x 36 pairs. Digits come before letters, so the codes come out in ascending order,
  // and the groups of codes built from this list rely on that.
  for (char a : kChars)
    for (char b : kChars)
      if (!GetKeibajouName({a, b}).empty()) codes.push_back({a, b});
  return codes;
}

// Takes 0 to 99 only: 7 gives "07", while 100 would turn the tens into a character after '9'.
std::string TwoDigits(int n) {
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

TEST(KeibajouCodes, AFewRacecoursesAsPublished) {
  const struct {
    const char* code;
    const char* name;
    const char* nameEx;
    const char* oneChar;
  } cases[] = {
      {"01", "札幌", "札幌", "札"},   {"05", "東京", "東京", "東"},     {"06", "中山", "中山", "中"},
      {"07", "中京", "中京", "名"},   {"10", "小倉", "小倉", "小"},     {"44", "大井", "大井", "大"},
      {"48", "名古", "名古屋", "ナ"}, {"A0", "外国", "外国", "外"},     {"A4", "米国", "米国", "米"},
      {"C7", "UAE ", "UAE", "Ｕ"},    {"F1", "中国", "中国", "華"},     {"M4", "墺国", "ｵｰｽﾄﾘｱ", "墺"},
  };
  // The one-character form is looked up by the short name, not by the code or the long name, so 48
  // is asked for as 名古 and not as 名古屋.
  for (const auto& c : cases) {
    EXPECT_EQ(GetKeibajouName(c.code), c.name) << c.code;
    EXPECT_EQ(GetKeibajouNameEx(c.code), c.nameEx) << c.code;
    EXPECT_EQ(KeibajouShort(c.name), c.oneChar) << c.code;
  }
}

// Central racecourses 01..10, local ones 30..61 and countries of overseas
// races (a letter A..M and a digit); names fit their widths, the short name
// is the long one cut to 4 bytes, and no two racecourses share a name or a
// one-character form but the local codes 58..61 of four central racecourses.
TEST(KeibajouCodes, TheTableFollowsItsRules) {
  const std::vector<std::string> codes = TableCodes();
  // The 10 central and 32 local codes make 42, which leaves 62 for the overseas ones. A racecourse
  // added to the table must change this number.
  EXPECT_EQ(codes.size(), 104u);
  for (int n = 1; n <= 10; ++n) EXPECT_NE(GetKeibajouName(TwoDigits(n)), "") << n;
  for (int n = 30; n <= 61; ++n) EXPECT_NE(GetKeibajouName(TwoDigits(n)), "") << n;
  std::map<std::string, std::vector<std::string>> byName, byNameEx, byOneChar;
  for (const std::string& code : codes) {
    SCOPED_TRACE(code);
    const bool overseas = code[0] >= 'A' && code[0] <= 'M' && code[1] >= '0' && code[1] <= '9';
    // An overseas code skips std::stoi, which throws on a text that starts with a letter.
    const int number = overseas ? 0 : std::stoi(code);
    EXPECT_TRUE(overseas || (number >= 1 && number <= 10) || (number >= 30 && number <= 61));
    const std::string name = GetKeibajouName(code), nameEx = GetKeibajouNameEx(code);
    const std::string oneChar = KeibajouShort(name);
    EXPECT_LE(name.size(), 4u);
    EXPECT_LE(nameEx.size(), 9u);
    EXPECT_EQ(oneChar.size(), 2u);
    EXPECT_NE(oneChar, "　");
    // Austria is 墺国 short and ｵｰｽﾄﾘｱ long.
    std::string cut = sys::SjisSafeLeft(nameEx, 4);
    // A three-byte cut is filled up with one blank to the four bytes of a short name: UAE becomes
    // "UAE ". A name such as 札幌 already fills four bytes and gets none.
    if (cut.size() < 4 && nameEx.size() >= 3) cut += " ";
    if (code != "M4") {
      EXPECT_EQ(name, cut);
    }
    // Codes are grouped under each text they show, so a group of two or more is a shared name or
    // form.
    byName[name].push_back(code);
    byNameEx[nameEx].push_back(code);
    byOneChar[oneChar].push_back(code);
  }
  using Shared = std::vector<std::vector<std::string>>;
  const Shared kCentralAsLocal = {{"01", "58"}, {"02", "59"}, {"04", "60"}, {"07", "61"}};
  for (const auto* table : {&byName, &byNameEx, &byOneChar}) {
    Shared shared;
    for (const auto& [text, withText] : *table)
      if (withText.size() > 1) shared.push_back(withText);
    // The maps run in the order of the names, so the groups are sorted by code before the
    // comparison. Within a group the codes already ascend, which is why 01 stands before 58.
    std::sort(shared.begin(), shared.end());
    EXPECT_EQ(shared, kCentralAsLocal);
  }
}

// The one-character form is the first character of the short name (a kanji,
// or two half-width characters), but for the racecourses whose first
// character another racecourse shows, and for three names of other letters.
TEST(KeibajouCodes, TheOneCharacterFormIsTheFirstCharacterUnlessTaken) {
  // The codes that do not show their first character, with what they show instead. 中京 (07) would
  // show 中, but 中山 (06) has it, so it shows 名; that in turn is why 名古 (48) shows ナ.
  const std::map<std::string, std::string> others = {
      {"07", "名"},   {"61", "名"},   {"48", "ナ"},   {"53", "山"},   {"54", "知"},   {"57", "津"},
      {"B4", "ﾆｭ"},   {"F1", "華"},   {"I4", "ﾁｽ"},   {"K0", "ﾊｷ"},   {"K2", "ﾎﾗ"},   {"K4", "ﾊﾗ"},
      {"L4", "ﾍﾈ"},   {"C7", "Ｕ"},   {"F2", "ﾁﾘ"},   {"L0", "ﾀｲ"},
  };
  std::set<std::string> shown;
  // All shown forms are collected before the checks, because the racecourse that holds a character
  // may come later in the table than the one that had to give it up.
  for (const std::string& code : TableCodes()) shown.insert(KeibajouShort(GetKeibajouName(code)));
  for (const std::string& code : TableCodes()) {
    SCOPED_TRACE(code);
    const std::string name = GetKeibajouName(code);
    const std::string first = sys::SjisSafeLeft(name, 2);
    const auto other = others.find(code);
    if (other == others.end()) {
      // A code missing from the list above must show its first character, so a new exception in
      // the table fails here until it is listed.
      EXPECT_EQ(KeibajouShort(name), first);
      continue;
    }
    EXPECT_EQ(KeibajouShort(name), other->second);
    // Taken: another racecourse shows this one's first character.
    if (code != "C7" && code != "F2" && code != "L0") {
      EXPECT_TRUE(shown.count(first)) << first;
    }
  }
}

// Every racecourse code of the real records has its names, and the ten
// racecourses that a record counts runs at are the central ones in order.
TEST(KeibajouCodes, TheRacecoursesOfTheRealRecordsHaveTheirNames) {
  REQUIRE_REFERENCE("jvdata", "layouts.tsv");
  std::set<std::string> seen;
  for (const test::SampleField& f : test::SampleFieldValues("JyoCD")) {
    // Blanks and 00 stand for no racecourse, so they have no name to look up.
    if (f.value == "  " || f.value == "00") continue;
    SCOPED_TRACE(f.type + " " + f.path + " " + f.value);
    seen.insert(f.value);
    EXPECT_NE(GetKeibajouName(f.value), "");
    EXPECT_NE(GetKeibajouNameEx(f.value), "");
    EXPECT_NE(KeibajouShort(GetKeibajouName(f.value)), "　");
  }
  // Without a few different codes in the samples the loop above would prove next to nothing.
  EXPECT_GE(seen.size(), 3u);
  // The per-racecourse counts of a horse's record, one per central racecourse.
  const std::vector<test::SampleField> perCourse = test::SampleFieldValues("ChakuKaisuJyoSiba");
  ASSERT_FALSE(perCourse.empty());
  std::set<std::string> central;
  // The number of sample values sets how many orders are tried. Each order must lead to a code and
  // come back from both the code and its name.
  for (int order = 1; order <= static_cast<int>(perCourse.size()); ++order) {
    const std::string code = JouCodeFromOrder(order);
    EXPECT_EQ(JouOrder(code), order);
    EXPECT_EQ(JouOrderFromName(GetKeibajouName(code)), order);
    central.insert(code);
  }
  // As many codes as orders were collected, so finding each number from 01 up among them shows
  // that no code is missing or given twice.
  for (int n = 1; n <= static_cast<int>(perCourse.size()); ++n) EXPECT_TRUE(central.count(TwoDigits(n))) << n;
  // One order past the last gives 00, so the display order may not be longer than the counts of a
  // record.
  EXPECT_EQ(JouCodeFromOrder(static_cast<int>(perCourse.size()) + 1), "00");
}

// One row for the lookups that turn a text into a text; what counts as "not found" differs by
// test: a full-width space, an empty text or ZZ.
struct TextCase {
  const char* name;
  std::string text;
  std::string expected;
};

TEST(KeibajouCodes, UnknownCodesGiveEmptyNames) {
  // 11, 29 and 62 lie just outside the number ranges, and the padded and lower-case forms show
  // that a code must match exactly. The single full-width ５ is two bytes long, like a real code,
  // and still has no name.
  const char* codes[] = {"",   "0",  "1",  "00", "11",  "29",  "62",  "A1", "a0",
                         "c6", "M9", "N0", "Z0", "01 ", " 01", "010", "５", "０１"};
  for (const char* code : codes) {
    EXPECT_EQ(GetKeibajouName(code), "") << code;
    EXPECT_EQ(GetKeibajouNameEx(code), "") << code;
  }
}

TEST(KeibajouCodes, KeibajouShortLooksUpTheShortNameWhole) {
  // The name must match in full, blank included: ｲﾗｸ is stored with a fourth byte, so without it
  // the answer is the full-width space that stands for no racecourse.
  const TextCase cases[] = {
      {"local code named like a central course", GetKeibajouName("58"), "札"},
      {"chukyo", "中京", "名"},
      {"nagoya", "名古", "ナ"},
      {"china", "中国", "華"},
      {"new zealand", "新国", "ﾆｭ"},
      {"uae", "UAE ", "Ｕ"},
      {"iraq without its blank", "ｲﾗｸ", "　"},
      {"long name", "宇都宮", "　"},
      {"padded kanji name", "札幌 ", "　"},
      {"code instead of name", "01", "　"},
      {"empty", "", "　"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(KeibajouShort(c.text), c.expected) << c.name;
}

struct OrderCase {
  std::string code;
  std::string name;
  int order;
};

// The display order is not the order of the codes: 05 comes first and 01 ninth. The test below
// goes through it in both directions.
const OrderCase kCentralOrder[] = {
    {"05", "東京", 1}, {"06", "中山", 2}, {"08", "京都", 3}, {"09", "阪神", 4}, {"07", "中京", 5},
    {"04", "新潟", 6}, {"03", "福島", 7}, {"10", "小倉", 8}, {"01", "札幌", 9}, {"02", "函館", 10},
};

TEST(KeibajouCodes, CentralRacecoursesInDisplayOrder) {
  for (const OrderCase& c : kCentralOrder) {
    EXPECT_EQ(JouOrder(c.code), c.order) << c.code;
    EXPECT_EQ(JouOrderFromName(c.name), c.order) << c.code;
    EXPECT_EQ(JouCodeFromOrder(c.order), c.code) << c.code;
  }
}

TEST(KeibajouCodes, OrderOfAnythingElseIs999) {
  // 58 and 61 share their names with 01 and 07, yet as codes they have no place in the order. 999
  // puts whatever is unknown behind the ten places.
  const char* codes[] = {"5", "", "00", "11", "58", "61", "A0", "05 ", " 05", "５"};
  for (const char* code : codes) EXPECT_EQ(JouOrder(code), 999) << code;
  const char* names[] = {"", "東", "東京 ", "東京　", "名古", "門別", "05", "東京競馬場"};
  for (const char* name : names) EXPECT_EQ(JouOrderFromName(name), 999) << name;
  for (int order : {0, 11, -1, 999}) EXPECT_EQ(JouCodeFromOrder(order), "00") << order;
}

TEST(KeibajouCodes, AnOrderOfCodesTheNameTableLacksGivesNoOrderForThoseCodes) {
  // The order lists a code the racecourse table does not hold; the names of
  // the codes it does hold keep their places.
  const char* const codes[] = {"05", "99", "06"};
  EXPECT_EQ(JouOrderFromName("東京", codes), 1);
  EXPECT_EQ(JouOrderFromName("中山", codes), 3);
  // An empty name must not match the 99 in the list, whose own name lookup gives an empty text
  // too. 京都 has a name but is not in this list.
  for (const char* name : {"", "京都", "99"}) EXPECT_EQ(JouOrderFromName(name, codes), 999) << name;
}

TEST(KeibajouCodes, KolPlaceNumbers) {
  // These numbers run from 00 to 09 in an order of their own, so 05 means 06 here and not the
  // racecourse with code 05. Anything but two digits in that range gives an empty text.
  const TextCase cases[] = {
      {"kyoto", "00", "08"},     {"hanshin", "01", "09"}, {"chukyo", "02", "07"},
      {"kokura", "03", "10"},    {"tokyo", "04", "05"},   {"nakayama", "05", "06"},
      {"fukushima", "06", "03"}, {"niigata", "07", "04"}, {"sapporo", "08", "01"},
      {"hakodate", "09", "02"},  {"ten", "10", ""},       {"one digit", "0", ""},
      {"empty", "", ""},         {"padded", "00 ", ""},   {"letter", "0A", ""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(KOLJouToJVJou(c.text), c.expected) << c.name;
}

struct KanaCase {
  std::string kana;
  std::string code;
};

// The 72 katakana with a bucket of their own.
const KanaCase kKanaBuckets[] = {
    {"ア", "AA"}, {"イ", "II"}, {"ウ", "UU"}, {"エ", "EE"}, {"オ", "OO"}, {"カ", "KA"},
    {"キ", "KI"}, {"ク", "KU"}, {"ケ", "KE"}, {"コ", "KO"}, {"ガ", "GA"}, {"ギ", "GI"},
    {"グ", "GU"}, {"ゲ", "GE"}, {"ゴ", "GO"}, {"サ", "SA"}, {"シ", "SI"}, {"ス", "SU"},
    {"セ", "SE"}, {"ソ", "SO"}, {"ザ", "ZA"}, {"ジ", "ZI"}, {"ズ", "ZU"}, {"ゼ", "ZE"},
    {"ゾ", "ZO"}, {"タ", "TA"}, {"チ", "TI"}, {"ツ", "TU"}, {"テ", "TE"}, {"ト", "TO"},
    {"ダ", "DA"}, {"ヂ", "DI"}, {"ヅ", "DU"}, {"デ", "DE"}, {"ド", "DO"}, {"ナ", "NA"},
    {"ニ", "NI"}, {"ヌ", "NU"}, {"ネ", "NE"}, {"ノ", "NO"}, {"ハ", "HA"}, {"ヒ", "HI"},
    {"フ", "HU"}, {"ヘ", "HE"}, {"ホ", "HO"}, {"バ", "BA"}, {"ビ", "BI"}, {"ブ", "BU"},
    {"ベ", "BE"}, {"ボ", "BO"}, {"パ", "PA"}, {"ピ", "PI"}, {"プ", "PU"}, {"ペ", "PE"},
    {"ポ", "PO"}, {"マ", "MA"}, {"ミ", "MI"}, {"ム", "MU"}, {"メ", "ME"}, {"モ", "MO"},
    {"ヤ", "YA"}, {"ユ", "YU"}, {"ヨ", "YO"}, {"ラ", "RA"}, {"リ", "RI"}, {"ル", "RU"},
    {"レ", "RE"}, {"ロ", "RO"}, {"ワ", "WA"}, {"ヲ", "WO"}, {"ヴ", "VV"}, {"ン", "NN"},
};

TEST(KanaFileCode, EveryKatakanaOfTheTable) {
  for (const KanaCase& c : kKanaBuckets) {
    // The name is tried with more characters behind the first and then with the first alone, as
    // only the first may decide the bucket.
    EXPECT_EQ(KanaFileCode(c.kana + "ホース"), c.code) << c.code;
    EXPECT_EQ(KanaFileCode(c.kana), c.code) << c.code;
  }
}

TEST(KanaFileCode, OtherFirstCharacters) {
  // An ASCII letter of either case gives 0 and its capital, an empty text stays empty, and the
  // rest falls into ZZ. The characters next to A, Z, a and z in ASCII check both ends of the
  // letter ranges. The lone lead byte is half a character, with no second byte to read.
  const TextCase cases[] = {
      {"empty", "", ""},
      {"small tsu", "ッキー", "ZZ"},
      {"long vowel", "ーア", "ZZ"},
      {"small a", "ァイ", "ZZ"},
      {"small ka", "ヵイ", "ZZ"},
      {"small ke", "ヶイ", "ZZ"},
      {"small wa", "ヮイ", "ZZ"},
      {"hiragana", "あいう", "ZZ"},
      {"kanji", "東京", "ZZ"},
      {"full-width letter", "Ａｂ", "ZZ"},
      {"full-width space", "　ア", "ZZ"},
      {"half-width katakana", "ｱｲ", "ZZ"},
      {"lower-case letter", "kitasan", "0K"},
      {"upper-case letter", "Kitasan", "0K"},
      {"a", "a", "0A"},
      {"z", "z", "0Z"},
      {"A", "A", "0A"},
      {"Z", "Z", "0Z"},
      {"before A", "@", "ZZ"},
      {"after Z", "[", "ZZ"},
      {"before a", "`", "ZZ"},
      {"after z", "{", "ZZ"},
      {"digit", "1st", "ZZ"},
      {"blank", " ア", "ZZ"},
      {"lone lead byte", std::string("\x83"), "ZZ"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(KanaFileCode(c.text), c.expected) << c.name;
}

}  // namespace
}  // namespace tavrin
