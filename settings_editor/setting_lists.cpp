/*
 * Builds the caption lists of the settings tab. Small helpers make the repeated wordings and join
 * shorter lists, so a change to one of the common parts reaches each list built from it. The fixed
 * lists are function-local statics, made on the first call and then handed out by reference, so
 * one list can safely build on another. Order matters throughout: an item's index is the stored
 * field value, so inserting or moving an item changes the meaning of settings already saved.
 */
#include "settings_editor/setting_lists.h"

namespace tavrin {
namespace {

// "１".."９" full-width, "10" half-width.
std::string Place(int n) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  // n must not be negative, as it indexes the digit table directly: 9 gives "９", 10 goes through
  // to_string.
  return n < 10 ? kDigits[n] : std::to_string(n);
}

// "<prefix>１着", "<prefix>２着以内" .. "<prefix>10着以内", "<prefix>４角から着順アップ".
ItemList FinishForms(const std::string& prefix) {
  // Eleven items: first place, the nine limits 2 to 10, and the gain from the fourth corner.
  ItemList items{prefix + "１着"};
  for (int n = 2; n <= 10; ++n) items.push_back(prefix + Place(n) + "着以内");
  items.push_back(prefix + "４角から着順アップ");
  return items;
}

// Appends tail without its first from items; from must not exceed tail's size. A from of 1 drops a
// second "（なし）" when a condition list is appended. head is a copy, so the caller's list stays as
// it was.
ItemList Joined(ItemList head, const ItemList& tail, std::size_t from) {
  head.insert(head.end(), tail.begin() + static_cast<std::ptrdiff_t>(from), tail.end());
  return head;
}

}  // namespace

const ItemList& ShisuKindCaptions() {
  static const ItemList kItems{"底力指数",     "末脚指数",   "スピード指数", "ベストSP指数", "先行指数",
                               "前走末脚指数", "前走SP指数", "総合末脚指数", "総合SP指数",   "総合先行指数"};
  return kItems;
}

const ItemList& KyakushitsuCaptions() {
  static const ItemList kItems{"逃げ", "先行", "好位", "差し", "追込"};
  return kItems;
}

ItemList YobiItems(const std::string& first) {
  ItemList items{first};
  // The kinds start at index 1, behind first: item 3 is ShisuKindCaptions()[2].
  for (const std::string& kind : ShisuKindCaptions()) items.push_back(kind + "の順位で決める");
  return items;
}

const ItemList& SanshouItems() { return ShisuKindCaptions(); }

const ItemList& ZensouItems() {
  static const ItemList kItems = Joined({"前走無関係"}, FinishForms("前走"), 0);
  return kItems;
}

const ItemList& ZenzensouItems() {
  // 23 items: 0 is no condition, 1 to 11 the "または" forms, 12 to 22 the same forms with "かつ".
  static const ItemList kItems =
      Joined(Joined({"前々走無関係"}, FinishForms("または前々走"), 0), FinishForms("かつ前々走"), 0);
  return kItems;
}

const ItemList& RotationItems() {
  static const ItemList kItems = [] {
    ItemList items{"ローテーション無関係", "連闘のみ"};
    for (int w = 1; w <= 8; ++w) items.push_back("中" + Place(w) + "週以内");
    // The steps are uneven after 12: index 10 is 2 months, 20 is 12 months, 21 is 24 and 22 is 36.
    for (int m : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24, 36}) items.push_back(Place(m) + "ヶ月以内");
    return items;
  }();
  return kItems;
}

const ItemList& JoukenListC() {
  static const ItemList kItems{"（なし）",
                               "前走が１着の馬",
                               "逃げ馬",
                               "逃げ馬が１頭だけの場合、その逃げ馬",
                               "逃げ先行馬",
                               "前５走で逃げ先行を１回でも経験している馬",
                               "◎から△に逃先馬が３頭未満の場合、３頭まで逃先馬",
                               "差し追込馬",
                               "追込馬",
                               "連闘馬",
                               "休明け（２ヶ月以上）馬",
                               "初出走馬"};
  return kItems;
}

const ItemList& JoukenListA() {
  // Two conditions of its own come first, so item c of JoukenListC (c from 1) is item c + 2 here.
  static const ItemList kItems = Joined({"（なし）", "指数（総合除く）のどれかが、その値２位馬との差1.5未満",
                                         "指数（総合含む）のどれかが、その値２位馬との差1.5未満"},
                                        JoukenListC(), 1);
  return kItems;
}

const ItemList& JoukenListB() {
  static const ItemList kItems = [] {
    ItemList items{"（なし）"};
    // Rank n without the totals is item n, with them item 10 + n: 3 and 13 for third place. The
    // common conditions follow, so item c of JoukenListC is item c + 20.
    for (const char* kind : {"指数（総合除く）", "指数（総合含む）"}) {
      items.push_back(std::string(kind) + "のうちどれかが１位");
      for (int n = 2; n <= 10; ++n) items.push_back(std::string(kind) + "のうちどれかが" + Place(n) + "位以内");
    }
    return Joined(items, JoukenListC(), 1);
  }();
  return kItems;
}

const ItemList& ShibaGoingItems() {
  static const ItemList kItems{"重馬場設定を使わない（馬場状態を考慮せず、良馬場設定のみで予想する）",
                               "稍重・重・不良の場合、重馬場設定で予想する", "重・不良の場合、重馬場設定で予想する",
                               "不良の場合だけ、重馬場設定で予想する"};
  return kItems;
}

const ItemList& DartGoingItems() {
  // Shares the first three turf captions; only the wording of the last differs.
  static const ItemList kItems{ShibaGoingItems()[0], ShibaGoingItems()[1], ShibaGoingItems()[2],
                               "不良の場合、重馬場設定で予想する"};
  return kItems;
}

const ItemList& ShibaKyoriItems() {
  static const ItemList kItems{"芝1200m", "芝1400m", "芝1500m", "芝1600m",
                               "芝1800m", "芝2000m", "芝2200m", "芝2400m"};
  return kItems;
}

const ItemList& DartKyoriItems() {
  static const ItemList kItems{"ダ1200m", "ダ1300m", "ダ1400m", "ダ1600m",
                               "ダ1700m", "ダ1800m", "ダ2000m", "ダ2100m"};
  return kItems;
}

const ItemList& PaceScenarioItems() {
  static const ItemList kItems{"展開不問", "逃げ先行断然", "逃げ先行有利", "差し追込有利", "差し追込断然"};
  return kItems;
}

ItemList YuusenItems(const std::string& other) {
  // Depends on other, so it is built anew on each call: item 0 prefers Ｍ, item 1 prefers other.
  const std::string both = "Ｍペースと" + other + "ペースの両方が予想される場合、";
  return {both + "Ｍペースを優先する。", both + other + "ペースを優先する。"};
}

}  // namespace tavrin
