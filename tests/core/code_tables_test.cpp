/*
 * Feeds racing codes and names to the lookups of core/code_tables.h and compares the short texts
 * they return. Lengths count bytes: a full-width character takes two, a half-width one takes one,
 * and a cut may not fall inside a character. The coat and country tests read the program's own
 * tables. The trainer and jockey lookups take a table of rows as their last argument, so their
 * tests pass made-up rows, and later tests leave the argument out to see the plain cuts.
 */
#include "core/code_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/keibajou_codes.h"
#include "core/text_routines.h"
#include "sys/text.h"
#include "tests/store/jvdata_reference.h"

namespace tavrin {
namespace {

struct TextCase {
  const char* name;
  std::string text;
  std::string expected;
};

class CodeTablesTest : public ::testing::Test {
 protected:
  // The globals outlive a test, so they are reset on both sides of it: nothing leaks in from an
  // earlier test or out to a later one.
  void SetUp() override { ResetTextRoutineGlobals(); }
  void TearDown() override { ResetTextRoutineGlobals(); }
};

// Codes 1..11, as the data provider publishes them, and no other have a name
// and a short name; the short name is the name without its 毛, and no two
// codes share either.
TEST_F(CodeTablesTest, CoatColourCodesFollowTheirRules) {
  const struct {
    const char* code;
    const char* name;
  } published[] = {{"1", "栗毛"},   {"2", "栃栗毛"}, {"3", "鹿毛"},   {"4", "黒鹿毛"},
                   {"5", "青鹿毛"}, {"6", "青毛"},   {"7", "芦毛"},   {"8", "栗粕毛"},
                   {"9", "鹿粕毛"}, {"10", "青粕毛"}, {"11", "白毛"}};
  for (const auto& c : published) EXPECT_EQ(GetKeiroName(c.code), c.name) << c.code;

  std::set<std::string> names, shortNames;
  // The range runs past both ends of the table, so that 0 and 12 to 20 are seen to give empty
  // text.
  for (int code = 0; code <= 20; ++code) {
    const std::string text = std::to_string(code);
    SCOPED_TRACE(text);
    const std::string name = GetKeiroName(text);
    EXPECT_EQ(name.empty(), code < 1 || code > 11);
    if (name.empty()) continue;
    EXPECT_EQ(GetKeiroName("0" + text), name);
    EXPECT_TRUE(name.ends_with("毛"));
    // The length of 毛 is measured, not written as a number. 栃栗毛 has 6 bytes and loses 2, which
    // leaves 栃栗.
    EXPECT_EQ(GetKeiroShort(text), name.substr(0, name.size() - std::string("毛").size()));
    names.insert(name);
    shortNames.insert(GetKeiroShort(text));
  }
  // A set drops duplicates, so two codes with the same text would leave fewer than 11 entries.
  EXPECT_EQ(names.size(), 11u);
  EXPECT_EQ(shortNames.size(), 11u);
}

// The coat of every real record has its name; a real place of birth in Japan
// is no country and shows its first two characters.
TEST_F(CodeTablesTest, TheCoatsAndPlacesOfTheRealRecords) {
  REQUIRE_REFERENCE("jvdata", "layouts.tsv");
  const std::vector<test::SampleField> coats = test::SampleFieldValues("KeiroCD");
  // Without a lower bound, an empty sample would let the loop below pass without checking
  // anything.
  EXPECT_GE(coats.size(), 3u);
  for (const test::SampleField& f : coats) EXPECT_NE(GetKeiroName(f.value), "") << f.type << " " << f.value;
  const std::vector<test::SampleField> places = test::SampleFieldValues("SanchiName");
  EXPECT_GE(places.size(), 2u);
  // Four bytes are two full-width characters, the cut used for a place that is not in the country
  // table.
  for (const test::SampleField& f : places)
    EXPECT_EQ(GetKokumeiShort(f.value), sys::SjisSafeLeft(f.value, 4)) << f.type;
}

// The number is read up to the first character that is no digit and then kept to one byte: 259 -
// 256 = 3 and -253 + 256 = 3, while 256 becomes 0, which has no name. A full-width digit does not
// count as a digit.
TEST_F(CodeTablesTest, CoatCodeIsReadTolerantlyModulo256) {
  const TextCase cases[] = {
      {"leading zero", "03", "鹿毛"},
      {"leading blank", " 3", "鹿毛"},
      {"trailing text", "3x", "鹿毛"},
      {"256 + 3", "259", "鹿毛"},
      {"negative wraps", "-253", "鹿毛"},
      {"zero", "00", ""},
      {"above the table", "12", ""},
      {"256", "256", ""},
      {"255", "255", ""},
      {"empty", "", ""},
      {"letters", "ab", ""},
      {"full-width digit", "３", ""},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(GetKeiroName(c.text), c.expected) << c.name;
    // The expected column holds the long name, so the short name is checked just for being present
    // or absent together with it.
    EXPECT_EQ(GetKeiroShort(c.text).empty(), c.expected.empty()) << c.name;
  }
}

// Fills a name up to the ten bytes that GetKokumeiShort compares: チェコ has 6 bytes and gets two
// full-width spaces. A text with an odd number of bytes would end at 11.
std::string PadZen(std::string text) {
  while (text.size() < 10) text += "　";
  return text;
}

// Strips half-width blanks from the end and leaves full-width spaces alone. Both sides of the
// country comparison pass through it, so padding on either side does not matter.
std::string WithoutBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The country of birth and the racecourse table name the same sixty
// countries, under the same racecourse codes: the short name of a country of
// birth, cut to 4 bytes, is the country's short racecourse name. India and
// Austria are named apart (印国 and 印度, ｵｰｽﾄﾘ and 墺国).
TEST_F(CodeTablesTest, CountriesOfBirthAreNamedAsTheirRacecourses) {
  const struct {
    const char* code;
    const char* country;  // the whole name
  } countries[] = {
      {"A4", "アメリカ"},       {"A6", "イギリス"},         {"A8", "フランス"},       {"B2", "アイルランド"},
      {"B4", "ニュージーランド"}, {"B6", "オーストラリア"}, {"B8", "カナダ"},         {"C0", "イタリア"},
      {"C2", "ドイツ"},         {"C5", "オマーン"},         {"C6", "イラク"},         {"C7", "アラブ首長国連邦"},
      {"C8", "シリア"},         {"D0", "スウェーデン"},     {"D2", "ハンガリー"},     {"D4", "ポルトガル"},
      {"D6", "ロシア"},         {"D8", "ウルグアイ"},       {"E0", "ペルー"},         {"E2", "アルゼンチン"},
      {"E4", "ブラジル"},       {"E6", "ベルギー"},         {"E8", "トルコ"},         {"F0", "韓国"},
      {"F1", "中国"},           {"F2", "チリ"},             {"F8", "パナマ"},         {"G0", "香港"},
      {"G2", "スペイン"},       {"H0", "西ドイツ"},         {"H2", "南アフリカ"},     {"H4", "スイス"},
      {"H6", "モナコ"},         {"H8", "フィリピン"},       {"I0", "プエルトリコ"},   {"I2", "コロンビア"},
      {"I4", "チェコスロバキア"}, {"I6", "チェコ"},         {"I8", "スロバキア"},     {"J0", "エクアドル"},
      {"J2", "ギリシャ"},       {"J4", "マレーシア"},       {"J6", "メキシコ"},       {"J8", "モロッコ"},
      {"K0", "パキスタン"},     {"K2", "ポーランド"},       {"K4", "パラグアイ"},     {"K6", "サウジアラビア"},
      {"K8", "キプロス"},       {"L0", "タイ"},             {"L2", "ウクライナ"},     {"L4", "ベネズエラ"},
      {"L6", "ユーゴスラビア"}, {"L8", "デンマーク"},       {"M0", "シンガポール"},   {"M2", "マカオ"},
      {"M6", "ヨルダン"},       {"M8", "カタール"},
  };
  for (const auto& c : countries) {
    SCOPED_TRACE(c.code);
    const std::string shortName = GetKokumeiShort(c.country);
    // A short name may have 5 bytes, as ﾁｪｺｽﾛ does, but the racecourse name is compared with its
    // first 4, ﾁｪｺｽ.
    EXPECT_LE(shortName.size(), 5u);
    EXPECT_EQ(WithoutBlanks(sys::SjisSafeLeft(shortName, 4)), WithoutBlanks(GetKeibajouName(c.code)));
  }
  EXPECT_EQ(GetKokumeiShort("インド"), "印国");
  EXPECT_EQ(GetKeibajouName("B0"), "印度");
  EXPECT_EQ(GetKokumeiShort("オーストリア"), "ｵｰｽﾄﾘ");
  EXPECT_EQ(GetKeibajouName("M4"), "墺国");
}

// The ten bytes must match as a whole. A prefix match would confuse チェコ with チェコスロバキア, and a
// search inside the text would find ドイツ in 西ドイツ. An unknown place is cut to 4 bytes, or to 3 where
// the fourth would halve a character, as in ｱ日本. Empty text or two leading full-width spaces give
// 外国, but half-width blanks are cut like any unknown name.
TEST_F(CodeTablesTest, PlaceOfBirthComparesTheFirstTenBytesWhole) {
  const TextCase cases[] = {
      {"one padding space", "アメリカ　", "米国"},
      {"sixth character plays no part", "アイルランド", "愛国"},
      {"longer name of the same five", "チェコスロバキア", "ﾁｪｺｽﾛ"},
      {"shorter name inside a longer one", PadZen("チェコ"), "ﾁｪｺ"},
      {"west germany is not germany", PadZen("西ドイツ"), "西独"},
      {"japan stays", "日本　　　", "日本"},
      {"unknown country keeps two characters", "カザフスタン", "カザ"},
      {"empty field", "　　　　　", "外国"},
      {"two leading spaces", "　　アメリ", "外国"},
      {"one leading space", "　日本　　", "　日"},
      {"unpadded table name", "アメリカ", "米国"},
      {"empty text", "", "外国"},
      {"half-width blanks", "          ", "    "},
      {"no split character", "ｱ日本　　　", "ｱ日"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(GetKokumeiShort(c.text), c.expected) << c.name;
}

// Made-up people: the program's own tables are empty.
const TrainerNameRow kTrainers[] = {
    {"山田川", "山田川太", "山田太"},
    {"山田川", "山田川次", "山田次"},
};

// Both rows share their first text, so the full name in the second decides, and it must match
// exactly: one space of padding is enough to miss. A miss gives the first 6 bytes, or the whole
// name if it is shorter.
TEST_F(CodeTablesTest, FixTrainerName) {
  const TextCase cases[] = {
      {"first trainer", "山田川太", "山田太"},
      {"second trainer", "山田川次", "山田次"},
      {"same prefix, another name", "山田川三", "山田川"},
      {"full name with padding", "山田川太　", "山田川"},
      {"other trainer", "佐藤一二三", "佐藤一"},
      {"short name", "林", "林"},
      {"empty", "", ""},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(FixTrainerName(c.text, kTrainers), c.expected) << c.name;
}

// A row lists up to three names, with nullptr for unused places. The flag asks for the whole name
// instead of a prefix. The last two rows share name and code, to show which one wins.
const JockeyCodeRow kJockeysByCode[] = {
    {{"鈴木一郎", nullptr, nullptr}, false, "01001", "ｽｽﾞｷｲﾁ"},
    {{"林太", nullptr, nullptr}, true, "01002", "林ﾀ"},
    {{"佐藤花子", "佐藤華子", nullptr}, false, "01003", "ｻﾄｳﾊﾅｺ"},
    {{"高橋次郎", nullptr, nullptr}, false, "01004", "ﾀｶﾊｼ"},
    {{"高橋次郎", nullptr, nullptr}, false, "01004", "ﾀｶﾊｼｼﾞ"},
};

struct JockeyCase {
  const char* name;
  std::string jockey;
  std::string code;
  std::string expected;
};

// Name and code must both match, otherwise the name is cut to 8 bytes: 鈴木一郎太 with another jockey's
// code gives 鈴木一郎. 林太郎 has 6 bytes and comes back whole.
TEST_F(CodeTablesTest, JockeyShortByCode) {
  const JockeyCase cases[] = {
      {"prefix and code", "鈴木一郎", "01001", "ｽｽﾞｷｲﾁ"},
      {"prefix of a longer name", "鈴木一郎太", "01001", "ｽｽﾞｷｲﾁ"},
      {"name without the code", "鈴木一郎太", "01002", "鈴木一郎"},
      {"whole name and code", "林太", "01002", "林ﾀ"},
      {"whole-name row is no prefix", "林太郎", "01002", "林太郎"},
      {"first of two prefixes", "佐藤花子", "01003", "ｻﾄｳﾊﾅｺ"},
      {"second of two prefixes", "佐藤華子", "01003", "ｻﾄｳﾊﾅｺ"},
      {"later row wins", "高橋次郎", "01004", "ﾀｶﾊｼｼﾞ"},
      {"other jockey", "田中一二三四", "01001", "田中一二"},
      {"empty", "", "01001", ""},
  };
  for (const JockeyCase& c : cases) {
    EXPECT_EQ(JockeyShortByCode(c.jockey, c.code, kJockeysByCode), c.expected) << c.name;
  }
}

// The second row starts from a short text that kJockeysByCode gives, so a name that is already
// shortened can be shortened further.
const JockeyNameRow kJockeysByName[] = {
    {"山本一二三四", "山本一"},
    {"ｽｽﾞｷｲﾁ", "ｽｽﾞｷ"},
};

TEST_F(CodeTablesTest, JockeyShortName) {
  const TextCase cases[] = {
      {"kanji name", "山本一二三四", "山本一"},
      {"display form", "ｽｽﾞｷｲﾁ", "ｽｽﾞｷ"},
      {"name with more", "山本一二三四五", "山本一"},
      {"other name", "田中一二", "田中一"},
      {"short name", "林", "林"},
      {"empty", "", ""},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(JockeyShortName(c.text, kJockeysByName), c.expected) << c.name;
}

// With no matching row the cuts are 6, 8 and 6 bytes, in the order of the calls.
TEST_F(CodeTablesTest, ProgramTablesGiveTheDefaultCuts) {
  EXPECT_EQ(FixTrainerName("山田川太"), "山田川");
  EXPECT_EQ(JockeyShortByCode("鈴木一郎太", "01001"), "鈴木一郎");
  EXPECT_EQ(JockeyShortName("ｽｽﾞｷｲﾁﾛｳ"), "ｽｽﾞｷｲﾁ");
}

// In a山田川 the sixth byte is the first half of 川, so 5 bytes remain. In ab鈴木一郎 the limit of 8 falls
// between two characters and is used in full.
TEST_F(CodeTablesTest, CutsNeverSplitADoubleByteCharacter) {
  EXPECT_EQ(FixTrainerName("a山田川"), "a山田");
  EXPECT_EQ(JockeyShortByCode("ab鈴木一郎", "01001"), "ab鈴木一");
  EXPECT_EQ(JockeyShortName("ｽ鈴木一"), "ｽ鈴木");
}

}  // namespace
}  // namespace tavrin
