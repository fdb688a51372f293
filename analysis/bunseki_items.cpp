/*
 * Keeps one table of combo boxes, each row with a name, its item texts, an index and the kind of
 * its neutral choice, and answers lookups by name and item position. The table is built once, on
 * the first call of BunsekiComboSpecs: MakeSpecs lays out the rows, then ShareTwinItems fills
 * empty upper-bound lists. FindBunsekiComboSpec searches that table and BunsekiComboItem goes
 * through the search. Item order carries meaning, since BKeibajouCode turns a position into a
 * number.
 */
#include "analysis/bunseki_items.h"

#include <array>

namespace tavrin {
namespace {

// "１" .. "９", "10" .. "18" from `from` on, each followed by suffix.
std::vector<std::string> Numbers(const char* suffix, int from = 1) {
  // kZen is read at n - 1, so from must be at least 1. Starting at 2 with "頭" gives 17 items, "２頭"
  // to "18頭".
  std::vector<std::string> items;
  static const char* const kZen[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
  for (int n = from; n <= 18; ++n) items.push_back((n < 10 ? std::string(kZen[n - 1]) : std::to_string(n)) + suffix);
  return items;
}

// Taking items by value leaves the shared lists unchanged. The extras go behind the numbers, so
// after the 18 items of Numbers("") the entry "全" has index 18, the number written in the rows
// that use kNumbers.
std::vector<std::string> With(std::vector<std::string> items, std::initializer_list<const char*> more) {
  for (const char* item : more) items.emplace_back(item);
  return items;
}

// MakeSpecs copies these shared lists on the first BunsekiComboSpecs call. That call must not come
// from another file's static initialisation, where they may not be constructed yet.
const std::vector<std::string> kCourse = {"芝", "ダ", "平", "障", "全"};
const std::vector<std::string> kBaba = {"良", "稍重", "重", "不良", "良稍", "重不", "全て"};
const std::vector<std::string> kBarei = {"牝限定", "牡牝混", "２歳",   "３歳",  "古馬",
                                         "牝２歳", "牝３歳", "牝古馬", "全性齢"};
const std::vector<std::string> kNumbers = With(Numbers(""), {"全"});
const std::vector<std::string> kKyaku = {
    "逃げ",     "先行",     "好位",     "差し",     "追込",     "逃or先",   "差or追",    "３角先頭", "3角2以内",
    "3角3以内", "3角4以内", "3角5以内", "3角6以内", "3角7以内", "3角8以内", "3角9以内", "3角10以内", "４角先頭",
    "4角2以内", "4角3以内", "4角4以内", "4角5以内", "4角6以内", "4角7以内", "4角8以内", "4角9以内", "4角10以内",
    "全脚質"};
const std::vector<std::string> kMarks = {"◎", "○", "▲", "△", "×", "注", "？", "…"};

std::vector<BunsekiComboSpec> MakeSpecs() {
  using N = BNeutral;
  // The number in a row is an index into its items and has to move with them: in a kLast row with
  // items it is the last one, in a kSecondLast row the "全て" before the free entry, and in
  // BCourseBox 2 is "平". The two odds lists are offset so that bands meet without overlap: 2.0 is
  // index 2 of BOddsBoxA, 2.9 is index 3 of BOddsBoxB, and the next lower bound is 3.0. BClassBox
  // and BZClassBox keep the same positions under different wording: index 3 is "１勝" in one and
  // "500万" in the other.
  return {
      {"BKeibajouBox",
       {"東京", "中山", "京都", "阪神", "中京", "札幌", "小倉", "新潟", "福島", "函館", "全ての"},
       10,
       N::kLast},
      {"BCourseBox", kCourse, 2, N::kHeichi},
      {"BKyoriBoxA", {}, -1, N::kLast},
      {"BKyoriBoxB", {}, -1, N::kLast},
      {"BMawariBox", {"内回", "外回", "全て"}, 2, N::kLast},
      {"BBabaBox", kBaba, 6, N::kLast},
      {"BBareiBox", kBarei, 8, N::kLast},
      {"BClassBox",
       {"新馬", "未出走", "未勝利", "１勝", "２勝", "３勝", "OP特別", "Ｌ", "Ｇ３", "Ｇ２", "Ｇ１", "オープン", "重賞",
        "全ての"},
       13,
       N::kLast},
      {"BPaceBox", {"Ｓ", "Ｍ", "Ｈ", "ＳかＭ", "ＭかＨ", "全ての"}, 5, N::kLast},
      {"BTousuuBoxA", With(Numbers("頭", 2), {"全て"}), 17, N::kLast},
      {"BTousuuBoxB", With(Numbers("頭", 2), {"全て"}), 17, N::kLast},
      {"BKisetsuBox",
       {"春(3-5月)", "夏(6-8月)", "秋(9-11月)", "冬(12-2月)", "１月", "２月", "３月", "４月", "５月", "６月", "７月",
        "８月", "９月", "10月", "11月", "12月", "全て"},
       16,
       N::kLast},
      {"BShoubudoBox", {"見除", "Ａ,Ｂ", "Ａ", "Ｂ", "穴", "見", "全て"}, 6, N::kLast},
      {"BUSeibetsuBox", {"牡馬", "牝馬", "ｾﾝ馬", "全性"}, 3, N::kLast},
      {"BUBareiBox",
       {"２歳", "３歳", "４歳", "５歳", "６歳", "７歳", "８歳", "９歳", "10歳", "11歳", "12歳", "13歳", "14歳",
        "15歳", "３歳上", "４歳上", "全齢"},
       16,
       N::kLast},
      {"BKinryouBoxA",
       {"－10㌔", "－９㌔", "－８㌔", "－７㌔", "－６㌔", "－５㌔", "－４㌔", "－３㌔", "－２㌔", "－１㌔", "±０㌔", "＋１㌔",
        "＋２㌔", "＋３㌔", "＋４㌔", "＋５㌔", "＋６㌔", "＋７㌔", "＋８㌔", "＋９㌔", "＋10㌔", "全て", "［任意］"},
       21,
       N::kSecondLast},
      {"BKinryouBoxB", {}, 21, N::kSecondLast},
      {"BTaijuuBoxA",
       {"－20㌔", "－18㌔", "－16㌔", "－14㌔", "－12㌔", "－10㌔", "－８㌔", "－６㌔", "－４㌔", "－２㌔", "±０㌔", "＋２㌔",
        "＋４㌔", "＋６㌔", "＋８㌔", "＋10㌔", "＋12㌔", "＋14㌔", "＋16㌔", "＋18㌔", "＋20㌔", "全て", "[任意]"},
       21,
       N::kSecondLast},
      {"BTaijuuBoxB", {}, 21, N::kSecondLast},
      {"BNalYosouBox", With(kMarks, {"全"}), 8, N::kLast},
      {"BNinYosouBox", With(kMarks, {"無", "全"}), 9, N::kLast},
      {"BUmabanBoxA", kNumbers, 18, N::kLast},
      {"BUmabanBoxB", kNumbers, 18, N::kLast},
      {"BNinkiBoxA", kNumbers, 18, N::kLast},
      {"BNinkiBoxB", kNumbers, 18, N::kLast},
      {"BOddsBoxA",
       {"1.0倍",  "1.5倍",  "2.0倍",  "3.0倍",  "4.0倍",  "5.0倍",  "6.0倍", "7.0倍", "8.0倍",
        "9.0倍",  "10.0倍", "15.0倍", "20.0倍", "30.0倍", "40.0倍", "50.0倍", "60.0倍", "70.0倍",
        "80.0倍", "90.0倍", "100倍",  "150倍",  "200倍",  "全て",   "［任意］"},
       23,
       N::kSecondLast},
      {"BOddsBoxB",
       {"1.0倍",  "1.4倍",  "1.9倍",  "2.9倍",   "3.9倍",   "4.9倍",  "5.9倍",  "6.9倍",  "7.9倍",
        "8.9倍",  "9.9倍",  "14.9倍", "19.9倍",  "29.9倍",  "39.9倍", "49.9倍", "59.9倍", "69.9倍",
        "79.9倍", "89.9倍", "99.9倍", "149.9倍", "199.9倍", "全て",   "［任意］"},
       23,
       N::kSecondLast},
      {"BRotationBoxA",
       {"連闘", "中１週", "中２週", "中３週", "中４週", "中５週", "中６週", "中７週", "２ヶ月", "３ヶ月", "４ヶ月", "５ヶ月",
        "６ヶ月", "７ヶ月", "８ヶ月", "９ヶ月", "10ヶ月", "11ヶ月", "12ヶ月", "24ヶ月", "36ヶ月", "初出走", "全て"},
       22,
       N::kLast},
      {"BRotationBoxB", {}, 22, N::kLast},
      {"BKyakuBox", kKyaku, 27, N::kLast},
      {"BKishuBox", {"が騎乗", "へ乗替", "から乗替"}, 0, N::kPicked},
      {"BKettouBox", {"父馬", "母馬", "父父", "母父", "父３代", "母３代", "全３代"}, 0, N::kPicked},
      {"BZChakuBoxA", With(Numbers("着"), {"中止", "失格", "降着", "取消", "全着"}), 22, N::kLast},
      {"BZChakuBoxB", With(Numbers("着"), {"中止", "失格", "降着", "取消", "全着"}), 22, N::kLast},
      {"BZNinkiBoxA", kNumbers, 18, N::kLast},
      {"BZNinkiBoxB", kNumbers, 18, N::kLast},
      {"BZKyakuBox", kKyaku, 27, N::kLast},
      {"BZCourseBox", kCourse, 4, N::kLast},
      {"BZKyoriBoxA",
       {"1000m", "1200m", "1300m", "1400m", "1500m", "1600m", "1700m", "1800m", "2000m", "2100m", "2200m",
        "2300m", "2400m", "2500m", "2600m", "2800m", "3000m", "3200m", "3400m", "3600m", "全ての"},
       20,
       N::kLast},
      {"BZKyoriBoxB", {}, 20, N::kLast},
      {"BZBabaBox", kBaba, 6, N::kLast},
      {"BZBareiBox", kBarei, 8, N::kLast},
      {"BZClassBox",
       {"新馬", "未出走", "未勝利", "500万", "1000万", "1600万", "OP特別", "Ｌ", "Ｇ３", "Ｇ２", "Ｇ１", "オープン", "重賞",
        "全ての"},
       13,
       N::kLast},
      {"BYearBox", {"現在", "昨年末", kBYearHidukeItem}, 0, N::kNone},
      {"BDaysBox",
       {"前２日開催", "前８日開催", "開催始めまで", "年の始めまで", "１年前の始め", "２年前の始め", "３年前の始め",
        "５年前の始め", "10年前の始め", "20年前の始め", "30年前の始め"},
       2,
       N::kNone},
      {"BSubBox", {"（なし）", "脚質別", "枠順別"}, 0, N::kNone},
      {"BSubChakuBox", {"勝馬", "連対", "３着", "５着"}, 1, N::kNone},
  };
}

// An upper-bound combo whose items are those of its lower twin.
void ShareTwinItems(std::vector<BunsekiComboSpec>& specs) {
  // Rows are matched by name, so a twin may stand before or after its partner. The vector does not
  // grow here, which keeps both loop references valid.
  for (BunsekiComboSpec& spec : specs) {
    const std::string name = spec.name;
    // An upper-bound row with items of its own, such as BOddsBoxB, keeps them. BKyoriBoxB is
    // passed over, as BKyoriBoxA has no items in this table to copy.
    if (!spec.items.empty() || name.back() != 'B' || name == "BKyoriBoxB") continue;
    // "BKinryouBoxB" looks for "BKinryouBoxA" and takes its 23 items, which makes the 21 in its
    // own row point to "全て".
    const std::string twin = name.substr(0, name.size() - 1) + "A";
    for (const BunsekiComboSpec& other : specs)
      if (twin == other.name) spec.items = other.items;
  }
}

}  // namespace

const std::vector<BunsekiComboSpec>& BunsekiComboSpecs() {
  // The static is initialised once, even when first calls coincide, and is const afterwards, so
  // references and pointers into it stay valid until the program ends.
  static const std::vector<BunsekiComboSpec> specs = [] {
    std::vector<BunsekiComboSpec> s = MakeSpecs();
    ShareTwinItems(s);
    return s;
  }();
  return specs;
}

// The whole name has to match, case included. An unknown name gives nullptr, which the caller must
// test for.
const BunsekiComboSpec* FindBunsekiComboSpec(std::string_view name) {
  for (const BunsekiComboSpec& spec : BunsekiComboSpecs())
    if (name == spec.name) return &spec;
  return nullptr;
}

std::string BunsekiComboItem(std::string_view combo, std::int32_t index) {
  const BunsekiComboSpec* spec = FindBunsekiComboSpec(combo);
  // The null test has to come first because the size test reads through spec. An index of -1, one
  // past the end, or any index into the empty BKyoriBoxA gives an empty string.
  if (!spec || index < 0 || index >= static_cast<std::int32_t>(spec->items.size())) return {};
  return spec->items[static_cast<std::size_t>(index)];
}

int BKeibajouCode(int itemIndex) {
  // The order follows the items of BKeibajouBox, so the two lists must change together: index 2,
  // "京都", gives 8. Index 10, "全ての", lies past the array and gives 0, as does a negative index.
  static constexpr std::array<int, 10> kCodes = {5, 6, 8, 9, 7, 1, 10, 4, 3, 2};
  return itemIndex >= 0 && itemIndex < static_cast<int>(kCodes.size()) ? kCodes[static_cast<size_t>(itemIndex)] : 0;
}

}  // namespace tavrin
