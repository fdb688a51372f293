/*
 * Builds names by drawing entries from fixed tables and joining them, with a half-width reading
 * built alongside for people and companies. The draws go through Pick and the Rng that the caller
 * passes in, and no other state is kept. The order of calls, and of draws within them, therefore
 * decides the result: adding, removing or reordering a table entry, or moving a draw, changes what
 * an existing seed produces.
 */
#include "tools/feed/names.h"

#include <iterator>

namespace tavrin::feed {

namespace {

const char* const kSyllables[] = {
    "ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ", "ソ", "タ", "チ",
    "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ", "マ", "ミ", "ム", "メ",
    "モ", "ヤ", "ユ", "ヨ", "ラ", "リ", "ル", "レ", "ロ", "ワ", "ン", "ガ", "ギ", "グ", "ゲ", "ゴ", "ザ",
    "ジ", "ズ", "ゼ", "ゾ", "ダ", "デ", "ド", "バ", "ビ", "ブ", "ベ", "ボ", "パ", "ピ", "プ", "ポ", "ー"};

struct NamePair {
  const char* kanji;
  const char* kana;
};

// Words of horse and company names, with their half-width readings.
const NamePair kWords[] = {
    {"スター", "ｽﾀｰ"},     {"ゴールド", "ｺﾞｰﾙﾄﾞ"}, {"シルバー", "ｼﾙﾊﾞｰ"}, {"ブレイブ", "ﾌﾞﾚｲﾌﾞ"},   {"ライト", "ﾗｲﾄ"},
    {"ウインド", "ｳｲﾝﾄﾞ"}, {"サンデー", "ｻﾝﾃﾞｰ"},   {"キング", "ｷﾝｸﾞ"},   {"クイーン", "ｸｲｰﾝ"},     {"ドリーム", "ﾄﾞﾘｰﾑ"},
    {"ファイン", "ﾌｧｲﾝ"},  {"ロード", "ﾛｰﾄﾞ"},     {"ビクトリー", "ﾋﾞｸﾄﾘｰ"}, {"ミラクル", "ﾐﾗｸﾙ"}, {"エース", "ｴｰｽ"},
    {"ハート", "ﾊｰﾄ"},     {"ブルー", "ﾌﾞﾙｰ"},     {"レッド", "ﾚｯﾄﾞ"},   {"メジロ", "ﾒｼﾞﾛ"},       {"フォース", "ﾌｫｰｽ"},
    {"グランド", "ｸﾞﾗﾝﾄﾞ"}};

const NamePair kFamilies[] = {
    {"田中", "ﾀﾅｶ"},   {"佐藤", "ｻﾄｳ"},   {"鈴木", "ｽｽﾞｷ"}, {"高橋", "ﾀｶﾊｼ"}, {"伊藤", "ｲﾄｳ"},
    {"渡辺", "ﾜﾀﾅﾍﾞ"}, {"山本", "ﾔﾏﾓﾄ"}, {"中村", "ﾅｶﾑﾗ"}, {"小林", "ｺﾊﾞﾔｼ"}, {"加藤", "ｶﾄｳ"},
    {"吉田", "ﾖｼﾀﾞ"},  {"山田", "ﾔﾏﾀﾞ"}, {"松本", "ﾏﾂﾓﾄ"}, {"井上", "ｲﾉｳｴ"}, {"木村", "ｷﾑﾗ"},
    {"林", "ﾊﾔｼ"},     {"清水", "ｼﾐｽﾞ"}, {"森", "ﾓﾘ"},     {"池田", "ｲｹﾀﾞ"}, {"橋本", "ﾊｼﾓﾄ"},
    {"石川", "ｲｼｶﾜ"},  {"前田", "ﾏｴﾀﾞ"}, {"藤田", "ﾌｼﾞﾀ"}, {"岡田", "ｵｶﾀﾞ"}, {"後藤", "ｺﾞﾄｳ"},
    {"長谷川", "ﾊｾｶﾞﾜ"}, {"村上", "ﾑﾗｶﾐ"}, {"近藤", "ｺﾝﾄﾞｳ"}, {"坂本", "ｻｶﾓﾄ"}, {"福田", "ﾌｸﾀﾞ"}};

const NamePair kGiven[] = {
    {"太郎", "ﾀﾛｳ"}, {"健一", "ｹﾝｲﾁ"}, {"翔", "ｼｮｳ"},   {"大輔", "ﾀﾞｲｽｹ"}, {"誠", "ﾏｺﾄ"},
    {"隆", "ﾀｶｼ"},   {"浩二", "ｺｳｼﾞ"}, {"悠", "ﾕｳ"},     {"剛", "ﾂﾖｼ"},     {"拓也", "ﾀｸﾔ"},
    {"優", "ﾕｳ"},    {"明", "ｱｷﾗ"},    {"修", "ｵｻﾑ"},    {"康弘", "ﾔｽﾋﾛ"}, {"亮", "ﾘｮｳ"},
    {"直樹", "ﾅｵｷ"}, {"和也", "ｶｽﾞﾔ"}, {"聡", "ｻﾄｼ"},    {"勇気", "ﾕｳｷ"},   {"陽介", "ﾖｳｽｹ"}};

const NamePair kPlaces[] = {{"日高", "ﾋﾀﾞｶ"},   {"浦河", "ｳﾗｶﾜ"}, {"新冠", "ﾆｲｶｯﾌﾟ"}, {"静内", "ｼｽﾞﾅｲ"}, {"平取", "ﾋﾞﾗﾄﾘ"},
                            {"門別", "ﾓﾝﾍﾞﾂ"}, {"三石", "ﾐﾂｲｼ"}, {"千歳", "ﾁﾄｾ"},     {"早来", "ﾊﾔｷﾀ"},   {"様似", "ｻﾏﾆ"}};
const char* const kColours[] = {"白", "黒", "赤", "青", "黄", "緑", "紫", "桃", "水色", "茶", "橙", "灰", "紺"};
const char* const kPatterns[] = {"十字襷", "襷", "縦縞", "横縞", "一本輪", "二本輪", "元禄", "星散", "菱"};

// N is deduced from the array, so a table can grow without a count to update. The returned
// reference points into the table itself.
template <typename T, std::size_t N>
const T& Pick(Rng& rng, const T (&items)[N]) {
  return items[rng.Next() % N];
}

}  // namespace

std::string HorseName(Rng& rng) {
  std::string name;
  int length = 0;
  if (rng.Chance(0.4)) {
    const std::string word = Pick(rng, kWords).kanji;
    name = word;
    length = static_cast<int>(word.size() / 2);
  }
  const int target = rng.Int(3, 7);
  // A starting word that already reaches target gets no syllables added.
  while (length < target || length < 3) {
    const std::string s = Pick(rng, kSyllables);
    // ー and ン may neither open a name nor follow one another. Such a draw is dropped without being
    // counted, and the loop draws again.
    if ((length == 0 || name.ends_with("ー") || name.ends_with("ン")) && (s == "ー" || s == "ン")) continue;
    name += s;
    ++length;
  }
  return name;
}

PersonName MakePersonName(Rng& rng) {
  // Holding the whole pair keeps kanji and reading from the same draw. With 30 families and 20
  // given names there are 600 combinations, so people can share a name.
  const NamePair& f = Pick(rng, kFamilies);
  const NamePair& g = Pick(rng, kGiven);
  return {f.kanji, g.kanji, std::string(f.kana) + " " + g.kana};
}

CompanyNameText CompanyName(Rng& rng, bool farm) {
  if (farm) {
    const NamePair& place = Pick(rng, kPlaces);
    const NamePair& family = Pick(rng, kFamilies);
    return {std::string(place.kanji) + family.kanji + "牧場", std::string(place.kana) + family.kana + "ﾎﾞｸｼﾞｮｳ"};
  }
  // Half of the owners that are not farms are plain persons, whose reading keeps the space between
  // family and given name.
  if (rng.Chance(0.5)) {
    const PersonName p = MakePersonName(rng);
    return {p.family + p.given, p.kana};
  }
  const NamePair& first = Pick(rng, kWords);
  const NamePair& second = Pick(rng, kWords);
  // The reading leaves out the （株） prefix. The two words are drawn independently and may be the
  // same.
  return {"（株）" + std::string(first.kanji) + second.kanji, std::string(first.kana) + second.kana};
}

std::string SilksText(Rng& rng) {
  std::string body = Pick(rng, kColours);
  std::string other = Pick(rng, kColours);
  while (other == body) other = Pick(rng, kColours);
  std::string text = body + "，" + other + Pick(rng, kPatterns);
  // The sleeve colour is not compared with the others, so it may repeat one of them.
  if (rng.Chance(0.6)) text += "，" + std::string(Pick(rng, kColours)) + "袖";
  return text;
}

}  // namespace tavrin::feed
