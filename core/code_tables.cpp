/*
 * Turns codes and long names into short display texts by searching small tables from the top. Coat
 * codes go through FindKeiro, which serves both the full and the short name. Birthplaces and
 * country names both pass through PlaceField, so that they are compared with equal length and
 * padding. The three name routines start from a cut of the name and use a table row's display form
 * only where one matches.
 */
#include "core/code_tables.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/text_routines.h"
#include "sys/text.h"

namespace tavrin {
namespace {

struct Keiro {
  const char* name;
  const char* shortName;
};

// Coat-colour codes 1..11.
constexpr Keiro kKeiro[] = {
    {"栗毛", "栗"},     {"栃栗毛", "栃栗"}, {"鹿毛", "鹿"}, {"黒鹿毛", "黒鹿"},
    {"青鹿毛", "青鹿"}, {"青毛", "青"},     {"芦毛", "芦"}, {"栗粕毛", "栗粕"},
    {"鹿粕毛", "鹿粕"}, {"青粕毛", "青粕"}, {"白毛", "白"},
};

const Keiro* FindKeiro(const std::string& code) {
  // The 8-bit cast comes before the range test, so 256 becomes 0 and finds nothing, while 257
  // becomes 1 and finds "栗毛".
  const std::uint8_t value = static_cast<std::uint8_t>(ValInt(code));
  if (value < 1 || value > std::size(kKeiro)) return nullptr;
  return &kKeiro[value - 1];
}

struct Kokumei {
  const char* name;  // without its padding
  const char* shortName;
};

// Longer names stand here as their first five full-width characters, all that the 10-byte field
// holds. The first equal row wins, so names must differ within those characters.
constexpr Kokumei kKokumei[] = {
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

constexpr std::size_t kPlaceBytes = 10;
constexpr char kZenSpace[] = "　";

// Text cut or padded with full-width spaces to the 10 bytes of the field.
std::string PlaceField(const std::string& text) {
  std::string field = text.substr(0, kPlaceBytes);
  while (field.size() < kPlaceBytes) field += kZenSpace;
  // Padding adds two bytes at a time, so an odd length overshoots: 7 bytes grow to 9, then 11, and
  // are cut back to 10.
  return field.substr(0, kPlaceBytes);
}

}  // namespace

std::string GetKeiroName(const std::string& code) {
  const Keiro* keiro = FindKeiro(code);
  return keiro != nullptr ? keiro->name : "";
}

std::string GetKeiroShort(const std::string& code) {
  const Keiro* keiro = FindKeiro(code);
  return keiro != nullptr ? keiro->shortName : "";
}

std::string GetKokumeiShort(const std::string& place) {
  const std::string field = PlaceField(place);
  for (const Kokumei& kokumei : kKokumei) {
    if (field == PlaceField(kokumei.name)) return kokumei.shortName;
  }
  // An empty place is padded to full-width spaces only and so ends here as well.
  if (field.starts_with("　　")) return "外国";
  return sys::SjisSafeLeft(field, 4);
}

std::string FixTrainerName(const std::string& name, std::span<const TrainerNameRow> table) {
  const std::string head = sys::SjisSafeLeft(name, 6);
  for (const TrainerNameRow& row : table) {
    // Both tests must hold, so another trainer with the same prefix still gets the plain cut. The
    // first matching row ends the search, unlike in the jockey routines below.
    if (head == row.prefix && name == row.fullName) return row.display;
  }
  return head;
}

std::string JockeyShortByCode(const std::string& name, const std::string& code,
                              std::span<const JockeyCodeRow> table) {
  const std::string head = sys::SjisSafeLeft(name, 8);
  std::string result = head;
  for (const JockeyCodeRow& row : table) {
    if (code != row.code) continue;
    for (const char* rowName : row.names) {
      // The null test has to come first, since comparing a string with a null pointer is
      // undefined. The loop runs on after a match, which lets a later row replace the result.
      if (rowName != nullptr && (row.wholeName ? name : head) == rowName) result = row.display;
    }
  }
  return result;
}

std::string JockeyShortName(const std::string& text, std::span<const JockeyNameRow> table) {
  std::string result = sys::SjisSafeLeft(text, 6);
  for (const JockeyNameRow& row : table) {
    // Compares the whole text, not the 6-byte cut, so a longer name can still find its row.
    if (text == row.name) result = row.display;
  }
  return result;
}

}  // namespace tavrin
