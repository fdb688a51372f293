/*
 * Checks how AbbrevRaceName shortens a race name: long words become letters, sponsor text in front
 * is dropped, and a few texts are repaired as a whole. The steps build on each other, since the
 * ending left after the word replacements decides what is cut from the front. Most names go in
 * padded like the record field, and the result must come back without the padding.
 */
#include "core/race_names.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrin {
namespace {

// The race record's 60-byte name field: the name padded with full-width spaces.
std::string Field(const std::string& name) {
  // A full-width space takes two bytes, so the loop fills up to 60 bytes, or 59 when the name has
  // an odd length. A name beyond 60 bytes is returned uncut.
  std::string field = name;
  while (field.size() + 2 <= 60) field += "　";
  return field;
}

struct AbbrevCase {
  const char* name;
  std::string raceName;
  std::string abbrev;
};

void ExpectAbbrevs(const AbbrevCase* begin, const AbbrevCase* end) {
  for (const AbbrevCase* c = begin; c != end; ++c) {
    EXPECT_EQ(AbbrevRaceName(Field(c->raceName)), c->abbrev) << c->name;
  }
}

TEST(AbbrevRaceNameTest, LongWordsBecomeLetters) {
  // Longer phrases must win over the words inside them: チャレンジステークス becomes ＣＳ, but チャレンジ before
  // カップ stays. A word is replaced once, so a second ステークス remains.
  const AbbrevCase cases[] = {
      {"padding only", "有馬記念", "有馬記念"},
      {"stakes", "セントウルステークス", "セントウルＳ"},
      {"cup", "ジャパンカップ", "ジャパンＣ"},
      {"handicap", "京成杯オータムハンデキャップ", "京成杯オータムＨ"},
      {"championship", "ダートチャンピオンシップ", "ダートＣＳ"},
      {"challenge", "朝日チャレンジステークス", "朝日ＣＳ"},
      {"challenge cup stays", "チャレンジカップ", "チャレンジＣ"},
      {"jockeys series", "ヤングジョッキーズシリーズ", "ヤングＪＳ"},
      {"jockey", "ジョッキーマスターズ", "Ｊマスターズ"},
      {"world all-star jockeys", "ワールドオールスタージョッキーズ", "ＷＡＳジョッキーズ"},
      {"jockey club cup", "アメリカジョッキークラブカップ", "アメリカＪＣＣ"},
      {"round", "ファイナルラウンド", "ファイナルＲ"},
      {"racing", "レーシングプログラム賞", "Ｒプログラム賞"},
      {"association", "ホースマンアソシエーション賞", "ホースマンＡ賞"},
      {"jump", "東京ジャンプステークス", "東京ＪＳ"},
      {"argentina", "アルゼンチン共和国杯", "ＡＲ共和国杯"},
      {"memorial", "ハッピーメモリアル", "ハッピーＭ"},
      {"ultra premium", "ウルトラプレミアム特別", "ウルトラＰ特別"},
      {"dash", "アイビスサマーダッシュ", "アイビスサマーＤ"},
      {"fillies", "阪神ジュベナイルフィリーズ", "阪神ジュベナイルＦ"},
      {"fillies review stays", "フィリーズレビュー", "フィリーズレビュー"},
      {"golden", "ゴールデンホイップトロフィー", "ＧホイップＴ"},
      {"royal cup", "サウジアラビアロイヤルカップ", "サウジアラビアＲＣ"},
      {"only the first occurrence", "ステークスステークス", "Ｓステークス"},
  };
  ExpectAbbrevs(std::begin(cases), std::end(cases));
}

TEST(AbbrevRaceNameTest, FullWidthYears) {
  // Only the years 2017 to 2035 turn into half-width digits. In the last row everything up to the
  // year is dropped, and ワールド is shortened as well.
  const AbbrevCase cases[] = {
      {"2016 stays", "２０１６年記念", "２０１６年記念"},
      {"2017", "２０１７年記念", "2017年記念"},
      {"2035", "２０３５年記念", "2035年記念"},
      {"2036 stays", "２０３６年記念", "２０３６年記念"},
      {"award of 2023", "ジャパンカップ２０２３年ロンジンワールドベストレース受賞記念",
       "ロンジンＷベストレース受賞記念"},
  };
  ExpectAbbrevs(std::begin(cases), std::end(cases));
}

TEST(AbbrevRaceNameTest, SponsorPrefixes) {
  const AbbrevCase cases[] = {
      {"radio nikkei before a 2yo race", "ラジオＮＩＫＫＥＩ杯京都２歳ステークス", "京都２歳Ｓ"},
      {"radio nikkei 2yo stays", "ラジオＮＩＫＫＥＩ杯２歳ステークス", "ラジオＮＩＫＫＥＩ杯２歳Ｓ"},
      {"radio nikkei award stays", "ラジオＮＩＫＫＥＩ賞", "ラジオＮＩＫＫＥＩ賞"},
      {"asahi before a trial", "朝日杯セントライト記念", "セントライト記念"},
      {"asahi futurity", "朝日杯フューチュリティステークス", "朝日杯ＦＳ"},
      {"anniversary prefix", "ＪＲＡ７０周年記念東京優駿", "東京優駿"},
      {"anniversary at the end stays", "ＪＲＡ７０周年記念", "ＪＲＡ７０周年記念"},
      {"ministry award", "農林水産省賞典皐月賞", "皐月賞"},
      {"ultra premium of the JRA", "ＪＲＡウルトラプレミアム大阪杯", "大阪杯"},
      {"racecourse", "阪神競馬場グランドオープン記念", "グランドオープン記念"},
      {"ireland trophy", "アイルランドトロフィー府中牝馬ステークス", "府中牝馬Ｓ"},
      {"new zealand trophy", "ニュージーランドトロフィー", "ニュージーランドＴ"},
  };
  ExpectAbbrevs(std::begin(cases), std::end(cases));
}

TEST(AbbrevRaceNameTest, DropsByTheLastCharacter) {
  // The last character picks which earlier mark ends the sponsor part. 朝日カップ新潟ステークス first becomes
  // 朝日Ｃ新潟Ｓ and then loses the part up to Ｃ, whereas a Ｃ that did not come from カップ is kept, as in
  // ＡＢＣ新潟ステークス.
  const AbbrevCase cases[] = {
      {"S after memorial", "札幌記念トライアルステークス", "トライアルＳ"},
      {"S after award", "スポーツニッポン賞ステイヤーズステークス", "ステイヤーズＳ"},
      {"S after cup prize", "京王杯オータムステークス", "オータムＳ"},
      {"T after award", "フジテレビ賞スプリングトロフィー", "スプリングＴ"},
      {"cup of spring stays", "京王杯スプリングカップ", "京王杯スプリングＣ"},
      {"two-year-old S stays", "京王杯２歳ステークス", "京王杯２歳Ｓ"},
      {"S after a cup name", "朝日カップ新潟ステークス", "新潟Ｓ"},
      {"C at the end keeps its C", "ＡＢＣ新潟カップ", "ＡＢＣ新潟Ｃ"},
      {"S without any cup keeps its C", "ＡＢＣ新潟ステークス", "ＡＢＣ新潟Ｓ"},
      {"cup after award", "テレビ東京賞中山杯", "中山杯"},
      {"memorial after award", "北海道新聞賞札幌記念", "札幌記念"},
      {"award memorial stays", "ロンジン受賞記念", "ロンジン受賞記念"},
      {"award after cup", "テレビ東京杯青葉賞", "青葉賞"},
      {"award after award", "報知新聞社賞弥生賞", "弥生賞"},
      {"special after cup and award", "京都新聞杯烏丸賞嵐山特別", "嵐山特別"},
      {"special after award", "スポニチ賞京都特別", "京都特別"},
  };
  ExpectAbbrevs(std::begin(cases), std::end(cases));
}

TEST(AbbrevRaceNameTest, WholeTextRepairs) {
  // These repairs apply to the complete text only. A search inside the name would turn 祇園特別 into a
  // text with 祇 twice.
  const AbbrevCase cases[] = {
      {"gion", "園特別", "祇園特別"},
      {"gion whole stays", "祇園特別", "祇園特別"},
      {"horaikyo", "峡特別", "蓬菜峡特別"},
      {"all comers", "賞オールカマー", "オールカマー"},
      {"all comers with sponsor stays", "産経賞オールカマー", "産経賞オールカマー"},
  };
  ExpectAbbrevs(std::begin(cases), std::end(cases));
}

// Full-width spaces inside a name go too, and a name that is nothing but a dropped prefix ends up
// empty.
TEST(AbbrevRaceNameTest, EmptyAndUnpaddedNames) {
  EXPECT_EQ(AbbrevRaceName(""), "");
  EXPECT_EQ(AbbrevRaceName(Field("")), "");
  EXPECT_EQ(AbbrevRaceName("阪神競馬場"), "");
  EXPECT_EQ(AbbrevRaceName("有馬　記念"), "有馬記念");
}

TEST(AbbrevRaceNameTest, SearchesWholeCharacters) {
  // "ワﾜ" holds the bytes of "賞" across its two characters.
  EXPECT_EQ(AbbrevRaceName("ワﾜ京都特別"), "ワﾜ京都特別");
  // The real 杯 after the same two characters is still found, so the search moves on correctly past
  // them.
  EXPECT_EQ(AbbrevRaceName("ワﾜ杯京都特別"), "京都特別");
}

}  // namespace
}  // namespace tavrin
