#include "core/code_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text_routines.h"

namespace tavrin {
namespace {

struct TextCase {
  const char* name;
  std::string text;
  std::string expected;
};

class CodeTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetTextRoutineGlobals(); }
  void TearDown() override { ResetTextRoutineGlobals(); }
};

struct KeiroCase {
  std::string code;
  std::string name;
  std::string shortName;
};

TEST_F(CodeTablesTest, EveryCoatColourCode) {
  const KeiroCase cases[] = {
      {"1", "栗毛", "栗"},      {"2", "栃栗毛", "栃栗"}, {"3", "鹿毛", "鹿"},
      {"4", "黒鹿毛", "黒鹿"},  {"5", "青鹿毛", "青鹿"}, {"6", "青毛", "青"},
      {"7", "芦毛", "芦"},      {"8", "栗粕毛", "栗粕"}, {"9", "鹿粕毛", "鹿粕"},
      {"10", "青粕毛", "青粕"}, {"11", "白毛", "白"},
  };
  for (const KeiroCase& c : cases) {
    const std::string padded = (c.code.size() == 1 ? "0" : "") + c.code;
    EXPECT_EQ(GetKeiroName(c.code), c.name) << c.code;
    EXPECT_EQ(GetKeiroShort(c.code), c.shortName) << c.code;
    EXPECT_EQ(GetKeiroName(padded), c.name) << padded;
    EXPECT_EQ(GetKeiroShort(padded), c.shortName) << padded;
  }
}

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
    EXPECT_EQ(GetKeiroShort(c.text).empty(), c.expected.empty()) << c.name;
  }
}

struct KokumeiCase {
  std::string name;
  std::string shortName;
};

// Every country of the table, without its padding.
const KokumeiCase kCountries[] = {
    {"アメリカ", "米国"},    {"イギリス", "英国"},    {"フランス", "仏国"},
    {"インド", "印国"},      {"アイルラン", "愛国"},  {"ニュージー", "新国"},
    {"オーストラ", "豪州"},  {"カナダ", "加国"},      {"イタリア", "伊国"},
    {"ドイツ", "独国"},      {"オマーン", "ｵﾏｰﾝ"},    {"イラク", "ｲﾗｸ"},
    {"アラブ首長", "UAE"},   {"シリア", "ｼﾘｱ"},       {"スウェーデ", "ｽｳｪｰﾃ"},
    {"ハンガリー", "ﾊﾝｶﾞﾘ"}, {"ポルトガル", "ﾎﾟﾙﾄｶ"}, {"ロシア", "露国"},
    {"ウルグアイ", "ｳﾙｸﾞｱ"}, {"ペルー", "ﾍﾟﾙｰ"},      {"アルゼンチ", "ｱﾙｾﾞﾝ"},
    {"ブラジル", "ﾌﾞﾗｼﾞ"},   {"ベルギー", "ﾍﾞﾙｷﾞ"},   {"トルコ", "ﾄﾙｺ"},
    {"韓国", "韓国"},        {"中国", "中国"},        {"チリ", "チリ"},
    {"パナマ", "ﾊﾟﾅﾏ"},      {"香港", "香港"},        {"スペイン", "ｽﾍﾟｲﾝ"},
    {"西ドイツ", "西独"},    {"南アフリカ", "南ｱﾌﾘ"}, {"スイス", "ｽｲｽ"},
    {"モナコ", "ﾓﾅｺ"},       {"フィリピン", "ﾌｨﾘﾋﾟ"}, {"プエルトリ", "ﾌﾟｴﾙﾄ"},
    {"コロンビア", "ｺﾛﾝﾋﾞ"}, {"チェコスロ", "ﾁｪｺｽﾛ"}, {"チェコ", "ﾁｪｺ"},
    {"スロバキア", "ｽﾛﾊﾞｷ"}, {"エクアドル", "ｴｸｱﾄﾞ"}, {"ギリシャ", "ｷﾞﾘｼｬ"},
    {"マレーシア", "ﾏﾚｰｼｱ"}, {"メキシコ", "ﾒｷｼｺ"},    {"モロッコ", "ﾓﾛｯｺ"},
    {"パキスタン", "ﾊﾟｷｽﾀ"}, {"ポーランド", "ﾎﾟｰﾗﾝ"}, {"パラグアイ", "ﾊﾟﾗｸﾞ"},
    {"サウジアラ", "ｻｳｼﾞｱ"}, {"キプロス", "ｷﾌﾟﾛｽ"},   {"タイ", "タイ"},
    {"ウクライナ", "ｳｸﾗｲﾅ"}, {"ベネズエラ", "ﾍﾞﾈｽﾞ"}, {"ユーゴスラ", "ﾕｰｺﾞｽ"},
    {"デンマーク", "ﾃﾞﾝﾏｰ"}, {"シンガポー", "ｼﾝｶﾞﾎ"}, {"マカオ", "ﾏｶｵ"},
    {"オーストリ", "ｵｰｽﾄﾘ"}, {"ヨルダン", "ﾖﾙﾀﾞﾝ"},   {"カタール", "ｶﾀｰﾙ"},
};

std::string PadZen(std::string text) {
  while (text.size() < 10) text += "　";
  return text;
}

TEST_F(CodeTablesTest, EveryCountryOfBirth) {
  for (const KokumeiCase& c : kCountries) {
    EXPECT_EQ(GetKokumeiShort(PadZen(c.name)), c.shortName) << c.shortName;
    EXPECT_LE(c.shortName.size(), 5u) << c.shortName;
  }
}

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

TEST_F(CodeTablesTest, ProgramTablesGiveTheDefaultCuts) {
  EXPECT_EQ(FixTrainerName("山田川太"), "山田川");
  EXPECT_EQ(JockeyShortByCode("鈴木一郎太", "01001"), "鈴木一郎");
  EXPECT_EQ(JockeyShortName("ｽｽﾞｷｲﾁﾛｳ"), "ｽｽﾞｷｲﾁ");
}

TEST_F(CodeTablesTest, CutsNeverSplitADoubleByteCharacter) {
  EXPECT_EQ(FixTrainerName("a山田川"), "a山田");
  EXPECT_EQ(JockeyShortByCode("ab鈴木一郎", "01001"), "ab鈴木一");
  EXPECT_EQ(JockeyShortName("ｽ鈴木一"), "ｽ鈴木");
}

}  // namespace
}  // namespace tavrin
