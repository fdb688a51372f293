/*
 * Shortens a race name by a fixed chain of first-match replacements and prefix cuts on one string.
 * Long words are abbreviated first, then prefixes are cut as the last character directs, and then
 * results that lost too much are repaired. The order matters, because later steps look for the
 * abbreviations that earlier ones made.
 */
#include "core/race_names.h"

#include <string_view>

#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kShou = "賞";

// Leaves text as it is when what does not occur; a second occurrence stays.
void ReplaceFirst(std::string& text, std::string_view what, std::string_view with) {
  const std::size_t pos = SjisFind(text, what);
  if (pos != kNone) text.replace(pos, what.size(), with);
}

// Deletes everything from the start up to and including the first what.
void DropThrough(std::string& text, std::string_view what) {
  const std::size_t pos = SjisFind(text, what);
  if (pos != kNone) text.erase(0, pos + what.size());
}

// The character that ends at byte end; empty when end is 0.
// REQUIRES: end is a character boundary of text.
std::string CharBefore(const std::string& text, std::size_t end) {
  // Walks from the start, since a Shift_JIS trail byte can look like a lead byte and stepping back
  // could split a character.
  std::size_t start = 0;
  std::size_t prev = kNone;
  while (start < end) {
    prev = start;
    start += sys::SjisCharLength(text, start);
  }
  return prev == kNone ? "" : text.substr(prev, start - prev);
}

}  // namespace

std::string AbbrevRaceName(const std::string& name) {
  std::string text = SjisRemoveAll(name, "　");
  ReplaceFirst(text, "ステークス", "Ｓ");
  ReplaceFirst(text, "カップ", "Ｃ");
  ReplaceFirst(text, "トロフィー", "Ｔ");
  ReplaceFirst(text, "ハンデキャップ", "Ｈ");
  ReplaceFirst(text, "チャンピオンシップ", "ＣＳ");
  // チャレンジカップ has become チャレンジＣ by now and stays so; replacing again would give ＣＣ.
  if (!SjisHolds(text, "チャレンジＣ")) ReplaceFirst(text, "チャレンジ", "Ｃ");
  if (SjisHolds(text, "ワールドオールスタージョッキーズ")) {
    ReplaceFirst(text, "ワールドオールスター", "ＷＡＳ");
  } else {
    // The longer word goes before ジョッキー, or a ズ would be left over.
    ReplaceFirst(text, "ジョッキーズ", "Ｊ");
    ReplaceFirst(text, "Ｊシリーズ", "ＪＳ");
    ReplaceFirst(text, "ジョッキー", "Ｊ");
  }
  ReplaceFirst(text, "クラブ", "Ｃ");
  ReplaceFirst(text, "ラウンド", "Ｒ");
  ReplaceFirst(text, "レーシング", "Ｒ");
  ReplaceFirst(text, "アソシエーション", "Ａ");
  ReplaceFirst(text, "ニュージーランド", "ＮＺ");
  ReplaceFirst(text, "ジャンプ", "Ｊ");
  ReplaceFirst(text, "アルゼンチン", "ＡＲ");
  ReplaceFirst(text, "メモリアル", "Ｍ");
  ReplaceFirst(text, "ウルトラプレミアム", "ウルトラＰ");
  // Full-width years to half-width.
  for (int year = 2017; year <= 2035; ++year) {
    const std::string han = std::to_string(year);
    ReplaceFirst(text, ToZenkaku(han), han);
  }
  // Kept where the cut would leave no more than ２歳Ｓ.
  if (!SjisHolds(text, "杯２歳Ｓ")) ReplaceFirst(text, "ラジオＮＩＫＫＥＩ杯", "");
  if (!SjisHolds(text, "歳Ｓ")) ReplaceFirst(text, "朝日杯", "");
  // Anniversary and sponsor prefixes.
  if (SjisHolds(text, "周年記念") && !SjisEndsWith(text, "周年記念")) DropThrough(text, "周年記念");
  DropThrough(text, "農林水産省賞典");
  // Whatever stands before the name proper, told by the last character.
  const std::string last = CharBefore(text, text.size());
  // Names ending in 歳Ｓ and the like keep their prefix.
  if ((last == "Ｓ" || last == "Ｔ" || last == "Ｃ") &&
      CharBefore(text, text.size() - last.size()) != "歳") {
    DropThrough(text, "記念");
    DropThrough(text, kShou);
    if (SjisHolds(text, "杯") && !SjisHolds(text, "スプリング")) DropThrough(text, "杯");
    // A cup before the name proper goes too: ＡＡカップＢＢステークス is ＡＡＣＢＢＳ here and becomes ＢＢＳ.
    if (last != "Ｃ" && SjisHolds(name, "カップ")) DropThrough(text, "Ｃ");
  }
  if (last == "杯") DropThrough(text, kShou);
  if (last == "念") {
    const std::size_t shou = SjisFind(text, kShou);
    // A 賞 within 受賞 does not end a prefix; the comparison with the long ロンジン name below needs that
    // text whole.
    if (shou != kNone && CharBefore(text, shou) != "受") text.erase(0, shou + kShou.size());
  }
  if (last == "賞") {
    DropThrough(text, "杯");
    // The closing 賞 is left out of the search, since a cut through it would empty the text.
    const std::size_t shou = SjisFind(std::string_view(text).substr(0, text.size() - last.size()), kShou);
    if (shou != kNone) text.erase(0, shou + kShou.size());
  }
  if (last == "別") {
    DropThrough(text, "杯");
    DropThrough(text, kShou);
  }
  // Names that the drops above cut too far.
  if (text == "園特別") text = "祇園特別";
  if (text == "峡特別") text = "蓬菜峡特別";
  if (text == "賞オールカマー") text = "オールカマー";
  ReplaceFirst(text, "ダッシュ", "Ｄ");
  if (!SjisHolds(text, "レビュー")) ReplaceFirst(text, "フィリーズ", "Ｆ");
  // 朝日杯 was removed above, so the short form puts it back.
  if (text == "フューチュリティＳ") text = "朝日杯ＦＳ";
  ReplaceFirst(text, "ゴールデン", "Ｇ");
  if (text == "ＮＺＴ") text = "ニュージーランドＴ";
  DropThrough(text, "競馬場");
  ReplaceFirst(text, "ＪＲＡウルトラＰ", "");
  if (text == "アイルランドＴ府中牝馬Ｓ") text = "府中牝馬Ｓ";
  if (text == "ジャパンＣ2023年ロンジンワールドベストレース受賞記念") {
    text = "ロンジンＷベストレース受賞記念";
  }
  ReplaceFirst(text, "ロイヤルＣ", "ＲＣ");
  return text;
}

}  // namespace tavrin
