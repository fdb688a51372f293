#include "core/keibajou_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tavrin {
namespace {

struct RacecourseCase {
  std::string code;
  std::string name;
  std::string nameEx;
  std::string oneChar;
};

// Every code of the racecourse table.
const RacecourseCase kRacecourses[] = {
    {"01", "札幌", "札幌", "札"},      {"02", "函館", "函館", "函"},
    {"03", "福島", "福島", "福"},      {"04", "新潟", "新潟", "新"},
    {"05", "東京", "東京", "東"},      {"06", "中山", "中山", "中"},
    {"07", "中京", "中京", "名"},      {"08", "京都", "京都", "京"},
    {"09", "阪神", "阪神", "阪"},      {"10", "小倉", "小倉", "小"},
    {"30", "門別", "門別", "門"},      {"31", "北見", "北見", "北"},
    {"32", "岩見", "岩見沢", "岩"},    {"33", "帯広", "帯広", "帯"},
    {"34", "旭川", "旭川", "旭"},      {"35", "盛岡", "盛岡", "盛"},
    {"36", "水沢", "水沢", "水"},      {"37", "上山", "上山", "上"},
    {"38", "三条", "三条", "三"},      {"39", "足利", "足利", "足"},
    {"40", "宇都", "宇都宮", "宇"},    {"41", "高崎", "高崎", "高"},
    {"42", "浦和", "浦和", "浦"},      {"43", "船橋", "船橋", "船"},
    {"44", "大井", "大井", "大"},      {"45", "川崎", "川崎", "川"},
    {"46", "金沢", "金沢", "金"},      {"47", "笠松", "笠松", "笠"},
    {"48", "名古", "名古屋", "ナ"},    {"49", "紀三", "紀三井寺", "紀"},
    {"50", "園田", "園田", "園"},      {"51", "姫路", "姫路", "姫"},
    {"52", "益田", "益田", "益"},      {"53", "福山", "福山", "山"},
    {"54", "高知", "高知", "知"},      {"55", "佐賀", "佐賀", "佐"},
    {"56", "荒尾", "荒尾", "荒"},      {"57", "中津", "中津", "津"},
    {"58", "札幌", "札幌", "札"},      {"59", "函館", "函館", "函"},
    {"60", "新潟", "新潟", "新"},      {"61", "中京", "中京", "名"},
    {"A0", "外国", "外国", "外"},      {"A2", "日本", "日本", "日"},
    {"A4", "米国", "米国", "米"},      {"A6", "英国", "英国", "英"},
    {"A8", "仏国", "仏国", "仏"},      {"B0", "印度", "印度", "印"},
    {"B2", "愛国", "愛国", "愛"},      {"B4", "新国", "新国", "ﾆｭ"},
    {"B6", "豪州", "豪州", "豪"},      {"B8", "加国", "加国", "加"},
    {"C0", "伊国", "伊国", "伊"},      {"C2", "独国", "独国", "独"},
    {"C5", "ｵﾏｰﾝ", "ｵﾏｰﾝ", "ｵﾏ"},      {"C6", "ｲﾗｸ ", "ｲﾗｸ", "ｲﾗ"},
    {"C7", "UAE ", "UAE", "Ｕ"},       {"C8", "ｼﾘｱ ", "ｼﾘｱ", "ｼﾘ"},
    {"D0", "ｽｳｪｰ", "ｽｳｪｰﾃﾞﾝ", "ｽｳ"},   {"D2", "ﾊﾝｶﾞ", "ﾊﾝｶﾞﾘｰ", "ﾊﾝ"},
    {"D4", "ﾎﾟﾙﾄ", "ﾎﾟﾙﾄｶﾞﾙ", "ﾎﾟ"},   {"D6", "露国", "露国", "露"},
    {"D8", "ｳﾙｸﾞ", "ｳﾙｸﾞｱｲ", "ｳﾙ"},    {"E0", "ﾍﾟﾙｰ", "ﾍﾟﾙｰ", "ﾍﾟ"},
    {"E2", "ｱﾙｾﾞ", "ｱﾙｾﾞﾝﾁﾝ", "ｱﾙ"},   {"E4", "ﾌﾞﾗｼ", "ﾌﾞﾗｼﾞﾙ", "ﾌﾞ"},
    {"E6", "ﾍﾞﾙｷ", "ﾍﾞﾙｷﾞｰ", "ﾍﾞ"},    {"E8", "ﾄﾙｺ ", "ﾄﾙｺ", "ﾄﾙ"},
    {"F0", "韓国", "韓国", "韓"},      {"F1", "中国", "中国", "華"},
    {"F2", "チリ", "チリ", "ﾁﾘ"},      {"F8", "ﾊﾟﾅﾏ", "ﾊﾟﾅﾏ", "ﾊﾟ"},
    {"G0", "香港", "香港", "香"},      {"G2", "ｽﾍﾟｲ", "ｽﾍﾟｲﾝ", "ｽﾍ"},
    {"H0", "西独", "西独", "西"},      {"H2", "南ｱﾌ", "南ｱﾌﾘｶ", "南"},
    {"H4", "ｽｲｽ ", "ｽｲｽ", "ｽｲ"},       {"H6", "ﾓﾅｺ ", "ﾓﾅｺ", "ﾓﾅ"},
    {"H8", "ﾌｨﾘﾋ", "ﾌｨﾘﾋﾟﾝ", "ﾌｨ"},    {"I0", "ﾌﾟｴﾙ", "ﾌﾟｴﾙﾄﾘｺ", "ﾌﾟ"},
    {"I2", "ｺﾛﾝﾋ", "ｺﾛﾝﾋﾞｱ", "ｺﾛ"},    {"I4", "ﾁｪｺｽ", "ﾁｪｺｽﾛﾊﾞｷｱ", "ﾁｽ"},
    {"I6", "ﾁｪｺ ", "ﾁｪｺ", "ﾁｪ"},       {"I8", "ｽﾛﾊﾞ", "ｽﾛﾊﾞｷｱ", "ｽﾛ"},
    {"J0", "ｴｸｱﾄ", "ｴｸｱﾄﾞﾙ", "ｴｸ"},    {"J2", "ｷﾞﾘｼ", "ｷﾞﾘｼｬ", "ｷﾞ"},
    {"J4", "ﾏﾚｰｼ", "ﾏﾚｰｼｱ", "ﾏﾚ"},     {"J6", "ﾒｷｼｺ", "ﾒｷｼｺ", "ﾒｷ"},
    {"J8", "ﾓﾛｯｺ", "ﾓﾛｯｺ", "ﾓﾛ"},      {"K0", "ﾊﾟｷｽ", "ﾊﾟｷｽﾀﾝ", "ﾊｷ"},
    {"K2", "ﾎﾟｰﾗ", "ﾎﾟｰﾗﾝﾄﾞ", "ﾎﾗ"},   {"K4", "ﾊﾟﾗｸ", "ﾊﾟﾗｸﾞｱｲ", "ﾊﾗ"},
    {"K6", "ｻｳｼﾞ", "ｻｳｼﾞｱﾗﾋﾞｱ", "ｻｳ"}, {"K8", "ｷﾌﾟﾛ", "ｷﾌﾟﾛｽ", "ｷﾌ"},
    {"L0", "タイ", "タイ", "ﾀｲ"},      {"L2", "ｳｸﾗｲ", "ｳｸﾗｲﾅ", "ｳｸ"},
    {"L4", "ﾍﾞﾈｽ", "ﾍﾞﾈｽﾞｴﾗ", "ﾍﾈ"},   {"L6", "ﾕｰｺﾞ", "ﾕｰｺﾞｽﾗﾋﾞｱ", "ﾕｰ"},
    {"L8", "ﾃﾞﾝﾏ", "ﾃﾞﾝﾏｰｸ", "ﾃﾞ"},    {"M0", "ｼﾝｶﾞ", "ｼﾝｶﾞﾎﾟｰﾙ", "ｼﾝ"},
    {"M2", "ﾏｶｵ ", "ﾏｶｵ", "ﾏｶ"},       {"M4", "墺国", "ｵｰｽﾄﾘｱ", "墺"},
    {"M6", "ﾖﾙﾀﾞ", "ﾖﾙﾀﾞﾝ", "ﾖﾙ"},     {"M8", "ｶﾀｰﾙ", "ｶﾀｰﾙ", "ｶﾀ"},
};

TEST(KeibajouCodes, EveryCodeHasItsNamesAndOneCharacterForm) {
  for (const RacecourseCase& c : kRacecourses) {
    EXPECT_EQ(GetKeibajouName(c.code), c.name) << c.code;
    EXPECT_EQ(GetKeibajouNameEx(c.code), c.nameEx) << c.code;
    EXPECT_EQ(KeibajouShort(GetKeibajouName(c.code)), c.oneChar) << c.code;
  }
}

TEST(KeibajouCodes, NamesKeepTheirByteWidths) {
  std::set<std::string> codes;
  for (const RacecourseCase& c : kRacecourses) {
    codes.insert(c.code);
    EXPECT_LE(GetKeibajouName(c.code).size(), 4u) << c.code;
    EXPECT_LE(GetKeibajouNameEx(c.code).size(), 9u) << c.code;
    EXPECT_EQ(KeibajouShort(GetKeibajouName(c.code)).size(), 2u) << c.code;
  }
  EXPECT_EQ(codes.size(), 104u);
  // Three half-width characters are padded to 4 bytes in the short form only.
  EXPECT_EQ(GetKeibajouName("C7"), "UAE ");
  EXPECT_EQ(GetKeibajouNameEx("C7"), "UAE");
}

struct TextCase {
  const char* name;
  std::string text;
  std::string expected;
};

TEST(KeibajouCodes, UnknownCodesGiveEmptyNames) {
  const char* codes[] = {"",   "0",  "1",  "00", "11",  "29",  "62",  "A1", "a0",
                         "c6", "M9", "N0", "Z0", "01 ", " 01", "010", "５", "０１"};
  for (const char* code : codes) {
    EXPECT_EQ(GetKeibajouName(code), "") << code;
    EXPECT_EQ(GetKeibajouNameEx(code), "") << code;
  }
}

TEST(KeibajouCodes, KeibajouShortLooksUpTheShortNameWhole) {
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
  const char* codes[] = {"5", "", "00", "11", "58", "61", "A0", "05 ", " 05", "５"};
  for (const char* code : codes) EXPECT_EQ(JouOrder(code), 999) << code;
  const char* names[] = {"", "東", "東京 ", "東京　", "名古", "門別", "05", "東京競馬場"};
  for (const char* name : names) EXPECT_EQ(JouOrderFromName(name), 999) << name;
  for (int order : {0, 11, -1, 999}) EXPECT_EQ(JouCodeFromOrder(order), "00") << order;
}

TEST(KeibajouCodes, KolPlaceNumbers) {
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
    EXPECT_EQ(KanaFileCode(c.kana + "ホース"), c.code) << c.code;
    EXPECT_EQ(KanaFileCode(c.kana), c.code) << c.code;
  }
}

TEST(KanaFileCode, OtherFirstCharacters) {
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
