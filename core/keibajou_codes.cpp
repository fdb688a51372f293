/*
 * Answers lookups in small fixed tables by scanning them from the front. The main table ties a
 * racecourse code to its names; the display order is a separate list of codes, so going from a
 * name to its order passes through both. The KOL numbers and the horse-name buckets have tables of
 * their own. No lookup changes any state, and text that is not found gives a default value instead
 * of an error.
 */
#include "core/keibajou_codes.h"

#include <cstddef>
#include <iterator>
#include <span>

namespace tavrin {
namespace {

// One row feeds three lookups, so the forms of a name must stay in step: KeibajouShort finds its
// row by the exact text in name, and a change there also changes which texts it accepts.
struct KeibajouRow {
  const char* code;
  const char* name;     // GetKeibajouName
  const char* nameEx;   // GetKeibajouNameEx
  const char* oneChar;  // KeibajouShort
};

// A short name of three half-width characters carries a trailing blank to fill
// its 4 bytes; its long name is the same name without the blank.
constexpr KeibajouRow kKeibajouTable[] = {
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

// Central racecourse codes in display order 1..10.
constexpr const char* kCentralByOrder[] = {"05", "06", "08", "09", "07",
                                           "04", "03", "10", "01", "02"};

// Pairs a KOL place number with a code of the main table. The two numberings differ: place "04" is
// code "05", while place "05" is code "06".
struct KolPlace {
  const char* place;
  const char* code;
};

constexpr KolPlace kKolPlaces[] = {
    {"00", "08"}, {"01", "09"}, {"02", "07"}, {"03", "10"}, {"04", "05"},
    {"05", "06"}, {"06", "03"}, {"07", "04"}, {"08", "01"}, {"09", "02"},
};

// Pairs the first character of a horse name with its two-letter bucket. The codes go into file
// names of the horse records, so changing one would make the program look for existing records
// under another name.
struct KanaBucket {
  const char* kana;
  const char* code;
};

constexpr KanaBucket kKanaBuckets[] = {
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

// Returns a pointer into the constant table, which stays valid for the whole run, or null for an
// unknown code. Callers must test for null before reading a name.
const KeibajouRow* FindByCode(const std::string& code) {
  for (const KeibajouRow& row : kKeibajouTable) {
    if (code == row.code) return &row;
  }
  return nullptr;
}

}  // namespace

// The order is the place in the list plus 1: "05" stands at index 0 and gives 1, "02" at index 9
// gives 10. The default 999 is larger than these, so unknown codes come last in an ascending sort.
int JouOrder(const std::string& code) {
  for (std::size_t i = 0; i < std::size(kCentralByOrder); ++i) {
    if (code == kCentralByOrder[i]) return static_cast<int>(i) + 1;
  }
  return 999;
}

int JouOrderFromName(const std::string& name) { return JouOrderFromName(name, kCentralByOrder); }

// Looks up each listed code's short name and compares it with name; the first match decides. Codes
// "58" to "61" repeat the names of "01", "02", "04" and "07", so the name of "58" gives order 9
// with the central list, although JouOrder("58") gives 999.
int JouOrderFromName(const std::string& name, std::span<const char* const> codesByOrder) {
  for (std::size_t i = 0; i < codesByOrder.size(); ++i) {
    const KeibajouRow* row = FindByCode(codesByOrder[i]);
    // The null test must come first, since the caller's list may hold a code without a row.
    if (row != nullptr && name == row->name) return static_cast<int>(i) + 1;
  }
  return 999;
}

// The inverse of JouOrder for 1 to 10: order 3 reads index 2 and gives "08". The range test comes
// before the index, so 0, negative numbers and 11 never reach the array.
std::string JouCodeFromOrder(int order) {
  if (order < 1 || order > static_cast<int>(std::size(kCentralByOrder))) return "00";
  return kCentralByOrder[order - 1];
}

std::string GetKeibajouName(const std::string& code) {
  const KeibajouRow* row = FindByCode(code);
  return row != nullptr ? row->name : "";
}

std::string GetKeibajouNameEx(const std::string& code) {
  const KeibajouRow* row = FindByCode(code);
  return row != nullptr ? row->nameEx : "";
}

// Compares with the short name, not the long one: "岩見" gives "岩", but "岩見沢" matches no row and
// gives the full-width blank. The names that occur twice, under "58" to "61", carry the same
// single character in both rows, so stopping at the first match loses nothing.
std::string KeibajouShort(const std::string& name) {
  for (const KeibajouRow& row : kKeibajouTable) {
    if (name == row.name) return row.oneChar;
  }
  return "　";
}

std::string KOLJouToJVJou(const std::string& place) {
  for (const KolPlace& kol : kKolPlaces) {
    if (place == kol.place) return kol.code;
  }
  return "";
}

// Starts from "ZZ" and lets a later match replace it. The kana table is tried first, then the
// Latin ranges, which need only one byte, so the name "A" still gives "0A".
std::string KanaFileCode(const std::string& name) {
  if (name.empty()) return "";
  std::string result = "ZZ";
  // Every bucket's kana is one double-byte character; the last bucket that
  // matches gives the code.
  if (name.size() >= 2) {
    for (const KanaBucket& bucket : kKanaBuckets) {
      if (bucket.kana[0] == name[0] && bucket.kana[1] == name[1]) result = bucket.code;
    }
  }
  const char first = name[0];
  if (first >= 'A' && first <= 'Z') result = std::string("0") + first;
  // Lower case is shifted to upper case, so both share a bucket: 'b' - 'a' + 'A' is 'B', and the
  // code is "0B".
  if (first >= 'a' && first <= 'z')
    result = std::string("0") + static_cast<char>(first - 'a' + 'A');
  return result;
}

}  // namespace tavrin
