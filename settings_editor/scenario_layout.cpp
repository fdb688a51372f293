/*
 * Builds, once, the flat table from which the scenario pages are made and their handlers bound.
 * Each Add function appends one group box followed by its contents, and the position in the table
 * becomes the control's identity everywhere else. Fields are reached through accessors that take a
 * slot's rules, so one table serves all five slots. The order of the entries carries meaning: a
 * group box comes before its children, Juni just before Atai, and the five style boxes just before
 * their button.
 */
#include "settings_editor/scenario_layout.h"

#include <array>

namespace tavrin {
namespace {

using Kind = ScenarioControlKind;
using Defs = std::vector<ScenarioControlDef>;

// Position k here is also the index into ShisuFlags and ShisuKindCaptions(), so the three orders
// must agree.
constexpr std::array<const char*, kShisuKinds> kShisuNames{"Power",    "Sueashi",    "Speed",   "BestSP",
                                                          "SenkouSS", "MaeSueashi", "MaeSpeed", "SouSueashi",
                                                          "SouSpeed", "SouSenkou"};
// Shares its order with KyakushitsuFlags and KyakushitsuCaptions(), both indexed by the same k in
// AddStyles.
constexpr std::array<const char*, kKyakushitsuKinds> kStyleNames{"Nige", "Senkou", "Koui", "Sashi", "Oikomi"};

constexpr int kRowHeight = 26;  // list boxes one below the other

// Fills what every kind has in common. The accessors stay empty, and the caller must set those its
// kind needs: calling an empty std::function throws.
ScenarioControlDef Control(std::string rest, Kind kind, int group, int left, int top, int width, int height,
                           std::string caption = {}) {
  ScenarioControlDef d;
  d.rest = std::move(rest);
  d.kind = kind;
  d.group = group;
  d.left = left;
  d.top = top;
  d.width = width;
  d.height = height;
  d.caption = std::move(caption);
  return d;
}

// The accessor returns a reference, so the same function serves to show the number and to store a
// new one.
ScenarioControlDef List(std::string rest, int group, int left, int top, int width, const ItemList& items,
                        std::function<std::int32_t&(YosouSlot&)> value) {
  ScenarioControlDef d = Control(std::move(rest), Kind::kList, group, left, top, width, 20);
  d.items = items;
  d.value = std::move(value);
  return d;
}

// at and texts run in parallel and the loop follows texts, so at needs at least as many entries.
// Names count from 1: prefix "N" gives NLbl1, NLbl2 and so on.
void AddLabels(Defs& defs, const std::string& prefix, int group, const std::vector<std::pair<int, int>>& at,
               const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    defs.push_back(Control(prefix + "Lbl" + std::to_string(i + 1), Kind::kLabel, group, at[i].first, at[i].second,
                           0, 12, texts[i]));
}

// The five style boxes and "全チェック" from (left, top), three boxes to a row.
void AddStyles(Defs& defs, const std::string& letter, int group, int left, int top, int step,
               std::function<KyakushitsuFlags&(YosouSlot&)> styles) {
  // Rows are 20 apart. For the N group, from (12, 306) with step 66, k = 2 lands at (144, 306) and
  // k = 3 wraps to (12, 326); the button then takes the free third place at (144, 324).
  for (int k = 0; k < kKyakushitsuKinds; ++k) {
    ScenarioControlDef d = Control(letter + kStyleNames[k] + "Chk", Kind::kFlag, group, left + (k % 3) * step,
                                   top + (k / 3) * 20, step - 4, 17, KyakushitsuCaptions()[k]);
    // Captures styles and k by value, because the accessor lives in the table long after this call
    // has returned.
    d.flag = [styles, k](YosouSlot& s) -> bool& { return styles(s)[k]; };
    defs.push_back(std::move(d));
  }
  ScenarioControlDef all = Control(letter + "AllBtn", Kind::kButton, group, left + 2 * step, top + 18, 68, 21,
                                   "全チェック");
  all.button = ScenarioButton::kAllStyles;
  // Moved only after the loop, when each of the five flag accessors already holds its copy.
  all.styles = std::move(styles);
  defs.push_back(std::move(all));
}

// The three filters of a group, from top.
template <class Slot>
void AddFilters(Defs& defs, const std::string& letter, int group, int top, Slot zensou, Slot zenzensou,
                Slot rotation, int rotationTop) {
  defs.push_back(List(letter + "ZensouBox", group, 8, top, 205, ZensouItems(), zensou));
  defs.push_back(List(letter + "ZenzensouBox", group, 8, top + kRowHeight, 205, ZenzensouItems(), zenzensou));
  // Rotation has its own top because a heading label stands between it and the two lists above. In
  // the N group those are at 370 and 396, the label at 426 and this list at 442.
  defs.push_back(List(letter + "RotationBox", group, 8, rotationTop, 205, RotationItems(), rotation));
}

// The accessors in which the N and M groups differ; with them AddShisuGroup can build both from
// the same code.
struct ShisuGroupRefs {
  std::function<ShisuFlags&(YosouSlot&)> shisu;
  std::function<std::int32_t&(YosouSlot&)> juniAtai, yobi, zensou, zenzensou, rotation;
  std::function<KyakushitsuFlags&(YosouSlot&)> styles;
};

// ◎ (N) and ○ (M): index flags, the mode pair, the fallback, styles, filters.
void AddShisuGroup(Defs& defs, const std::string& letter, const std::string& grp, int left, int height,
                   const std::string& mark, const std::string& yobiFirst, const ShisuGroupRefs& r) {
  // Taken before the group box is appended, so it is the index that box is about to get: 0 for N,
  // 34 for M. The children store it to find their parent.
  const int g = static_cast<int>(defs.size());
  defs.push_back(Control(grp, Kind::kGroup, -1, left, 1, 221, height, mark + "の選出"));
  for (int k = 0; k < kShisuKinds; ++k) {
    // Two columns, filled row by row: k = 5, MaeSueashi, goes to left 12 + 102 = 114 and top 32 +
    // 2 * 18 = 68.
    ScenarioControlDef d = Control(letter + kShisuNames[k] + "Chk", Kind::kFlag, g, 12 + (k % 2) * 102,
                                   32 + (k / 2) * 18, 100, 17, ShisuKindCaptions()[k]);
    d.flag = [shisu = r.shisu, k](YosouSlot& s) -> bool& { return shisu(s)[k]; };
    defs.push_back(std::move(d));
  }
  const bool n = letter == "N";
  const int radioTop = n ? 174 : 140;
  // Both buttons get the same accessor and differ only in radioValue. Keep Juni first and nothing
  // between the two, as ShowSlot finds Atai by adding 1 to Juni's index.
  for (auto [rest, caption, v] : {std::tuple{"JuniBtn", "順位の平均で決める", kJuniAtaiRanks},
                                  std::tuple{"AtaiBtn", "値の平均で決める", kJuniAtaiValues}}) {
    ScenarioControlDef d = Control(letter + rest, Kind::kRadio, g, 12, radioTop + (v - 1) * 18, 140, 17, caption);
    d.value = r.juniAtai;
    d.radioValue = v;
    defs.push_back(std::move(d));
  }
  // Keeps the button type kNone, so BindScenarioHandlers gives it no click handler; hidden also
  // makes the copied pages take over its visibility.
  ScenarioControlDef omomi = Control(letter + "OmomiBtn", Kind::kButton, g, 152, radioTop + 6, 60, 21, "重み設定");
  omomi.hidden = true;
  defs.push_back(std::move(omomi));
  // The N group has four more label lines than M, so its lower part starts further down.
  // Everything below hangs on yobiTop: for M, 198 puts the styles at 242, the filters at 306 and
  // the rotation list at 378.
  const int yobiTop = n ? 262 : 198;
  defs.push_back(List(letter + "YobiBox", g, 8, yobiTop, 205, YobiItems(yobiFirst), r.yobi));
  AddStyles(defs, letter, g, 12, yobiTop + 44, 66, r.styles);
  const int filterTop = yobiTop + 108;
  AddFilters(defs, letter, g, filterTop, r.zensou, r.zenzensou, r.rotation, filterTop + 72);
  std::vector<std::pair<int, int>> at;
  std::vector<std::string> texts;
  if (n) {
    // These positions are absolute and do not follow yobiTop or filterTop. When one of those
    // changes, the headings have to be moved by hand.
    at = {{6, 16}, {6, 124}, {6, 138}, {6, 158}, {6, 212}, {6, 226}, {6, 246}, {6, 290}, {6, 354}, {6, 426}};
    texts = {"◎を選ぶ際に参照する値にチェック",   "※前走・総合指数は、レースが行われる",
             "コース・距離を考慮しない指数です。", "上記で２つ以上にチェックした場合",
             "※「値の平均」の場合、１つ飛び抜けた値", "のある馬を優先して選ぶことになります。",
             "上記で有効な値がなかった場合",       "◎になり得る脚質にチェック",
             "◎になり得る前走・前々走の着順",     "◎になり得るローテーション"};
  } else {
    at = {{6, 16}, {6, 124}, {6, 182}, {6, 226}, {6, 290}, {6, 362}};
    texts = {"○を選ぶ際に参照する値にチェック", "上記で２つ以上にチェックした場合", "上記で有効な値がなかった場合",
             "○になり得る脚質にチェック",       "○になり得る前走・前々走の着順",   "○になり得るローテーション"};
  }
  AddLabels(defs, letter, g, at, texts);
}

// The K and S counterpart of ShisuGroupRefs: two index kinds in place of flags, mode and fallback.
struct SanshouGroupRefs {
  std::function<std::int32_t&(YosouSlot&)> kind1, kind2, zensou, zenzensou, rotation;
  std::function<KyakushitsuFlags&(YosouSlot&)> styles;
};

// ▲ (K) and △ (S): two index kinds, styles, filters.
void AddSanshouGroup(Defs& defs, const std::string& letter, const std::string& grp, int left,
                     const std::string& caption, const std::string& mark, const SanshouGroupRefs& r) {
  // As in AddShisuGroup, read before the append: 64 for K and 85 for S.
  const int g = static_cast<int>(defs.size());
  defs.push_back(Control(grp, Kind::kGroup, -1, left, 1, 221, 314, caption));
  defs.push_back(List(letter + "SanshouBox1", g, 24, 32, 189, SanshouItems(), r.kind1));
  defs.push_back(List(letter + "SanshouBox2", g, 24, 58, 189, SanshouItems(), r.kind2));
  AddStyles(defs, letter, g, 12, 150, 66, r.styles);
  AddFilters(defs, letter, g, 214, r.zensou, r.zenzensou, r.rotation, 284);
  AddLabels(defs, letter, g, {{6, 16}, {10, 36}, {10, 62}, {6, 84}, {6, 98}, {6, 112}, {6, 134}, {6, 198}, {6, 268}},
            {mark + "を選ぶ際に参照する値を選択", "１", "２", "※「１」の順位が１位の馬が最優先。",
             "以下、「２」の順位が１位の馬、", "「１」の順位が２位の馬、…と続きます。", mark + "になり得る脚質にチェック",
             mark + "になり得る前走・前々走の着順", mark + "になり得るローテーション"});
}

void AddBatsuGroup(Defs& defs) {
  const int g = static_cast<int>(defs.size());
  defs.push_back(Control("BatsuGrp", Kind::kGroup, -1, 447, 322, 534, 115, "×(複数)の選出"));
  // The "-> auto&" is essential in these accessors. Without it the lambda would return a copy, and
  // an edit could not reach the slot's field.
  defs.push_back(List("BJoukenBox1", g, 8, 32, 300, JoukenListA(), [](YosouSlot& s) -> auto& { return s.BJouken1; }));
  defs.push_back(List("BJoukenBox2", g, 8, 58, 300, JoukenListB(), [](YosouSlot& s) -> auto& { return s.BJouken2; }));
  defs.push_back(List("BJoukenBox3", g, 8, 84, 300, JoukenListC(), [](YosouSlot& s) -> auto& { return s.BJouken3; }));
  AddStyles(defs, "B", g, 324, 34, 68, [](YosouSlot& s) -> auto& { return s.BKyakushitsu; });
  AddLabels(defs, "B", g, {{6, 16}, {320, 16}, {320, 80}, {320, 94}},
            {"×を選ぶ際の条件（３つのうちどれかを満たせば選出）を選択", "×になり得る脚質にチェック",
             "※脚質条件は、左の条件項目の", "ほうが優先されます。"});
}

void AddChuuGroup(Defs& defs) {
  const int g = static_cast<int>(defs.size());
  defs.push_back(Control("ChuuGrp", Kind::kGroup, -1, 224, 440, 757, 114, "注(複数)の選出"));
  // Fills two columns of three from top to bottom: i = 4 lands at left 8 + 374 = 382 and top 32 +
  // 26 = 58. The first box offers list A, the second list B, the other four list C.
  for (int i = 0; i < 6; ++i) {
    const ItemList& items = i == 0 ? JoukenListA() : i == 1 ? JoukenListB() : JoukenListC();
    defs.push_back(List("CJoukenBox" + std::to_string(i + 1), g, 8 + (i / 3) * 374, 32 + (i % 3) * kRowHeight, 366,
                        items, [i](YosouSlot& s) -> auto& { return s.CJouken[static_cast<std::size_t>(i)]; }));
  }
  AddLabels(defs, "C", g, {{6, 16}}, {"注を選ぶ際の条件（６つのうちどれかを満たせば選出）を選択"});
}

void AddKaikataGroup(Defs& defs) {
  const int g = static_cast<int>(defs.size());
  ScenarioControlDef grp = Control("KaikataGrp", Kind::kGroup, -1, 1, 505, 221, 49, "買い方");
  grp.hidden = true;
  defs.push_back(std::move(grp));
  // Has an accessor but no items. With selectable off, ShowSlot leaves the box alone and no select
  // handler is bound, so the page never writes Kaikata.
  ScenarioControlDef box = List("KaikataBox", g, 90, 20, 122, {}, [](YosouSlot& s) -> auto& { return s.Kaikata; });
  box.selectable = false;
  defs.push_back(std::move(box));
  AddLabels(defs, "Kai", g, {{6, 24}}, {"買い方を選択"});
}

// Group -1 places the button and its labels directly on the sheet, so their coordinates count from
// the sheet and not from a group box.
void AddPaste(Defs& defs) {
  ScenarioControlDef paste = Control("PasteBtn", Kind::kButton, -1, 904, 7, 75, 23, "ペースト");
  paste.button = ScenarioButton::kPaste;
  paste.hint = "他の展開時の予想設定を取り込みます。他の「予想設定」の設定からも取り込めます。";
  defs.push_back(std::move(paste));
  AddLabels(defs, "Paste", -1, {{902, 34}, {902, 48}, {902, 62}}, {"↑他の展開時", "の予想設定を", "取り込めます。"});
}

// The order of these calls fixes the indexes: N 0 to 33, M 34 to 63, K 64 to 84, S 85 to 105, then
// B from 106, C from 120, Kaikata from 128 and paste 131 to 134. Inserting a control shifts all
// later ones, which is harmless only while pages and handlers are built from this same table.
Defs MakeDefs() {
  Defs defs;
  AddShisuGroup(defs, "N", "NijuGrp", 1, 502, "◎", "「○の選出」の馬を◎とする",
                {[](YosouSlot& s) -> auto& { return s.NShisu; }, [](YosouSlot& s) -> auto& { return s.NJuniAtai; },
                 [](YosouSlot& s) -> auto& { return s.NYobi; }, [](YosouSlot& s) -> auto& { return s.NZensou; },
                 [](YosouSlot& s) -> auto& { return s.NZenzensou; }, [](YosouSlot& s) -> auto& { return s.NRotation; },
                 [](YosouSlot& s) -> auto& { return s.NKyakushitsu; }});
  AddShisuGroup(defs, "M", "MaruGrp", 224, 436, "○", "「▲の選出」の馬を○とする",
                {[](YosouSlot& s) -> auto& { return s.MShisu; }, [](YosouSlot& s) -> auto& { return s.MJuniAtai; },
                 [](YosouSlot& s) -> auto& { return s.MYobi; }, [](YosouSlot& s) -> auto& { return s.MZensou; },
                 [](YosouSlot& s) -> auto& { return s.MZenzensou; }, [](YosouSlot& s) -> auto& { return s.MRotation; },
                 [](YosouSlot& s) -> auto& { return s.MKyakushitsu; }});
  AddSanshouGroup(defs, "K", "KuroGrp", 447, "▲の選出", "▲",
                  {[](YosouSlot& s) -> auto& { return s.KSanshou1; }, [](YosouSlot& s) -> auto& { return s.KSanshou2; },
                   [](YosouSlot& s) -> auto& { return s.KZensou; }, [](YosouSlot& s) -> auto& { return s.KZenzensou; },
                   [](YosouSlot& s) -> auto& { return s.KRotation; },
                   [](YosouSlot& s) -> auto& { return s.KKyakushitsu; }});
  AddSanshouGroup(defs, "S", "ShiroGrp", 670, "△(２頭)の選出", "△",
                  {[](YosouSlot& s) -> auto& { return s.SSanshou1; }, [](YosouSlot& s) -> auto& { return s.SSanshou2; },
                   [](YosouSlot& s) -> auto& { return s.SZensou; }, [](YosouSlot& s) -> auto& { return s.SZenzensou; },
                   [](YosouSlot& s) -> auto& { return s.SRotation; },
                   [](YosouSlot& s) -> auto& { return s.SKyakushitsu; }});
  AddBatsuGroup(defs);
  AddChuuGroup(defs);
  AddKaikataGroup(defs);
  AddPaste(defs);
  return defs;
}

}  // namespace

const std::vector<ScenarioControlDef>& ScenarioControlDefs() {
  // Built on the first call and kept until the program ends, so references to the entries stay
  // valid. C++ guarantees a single initialisation even with several threads.
  static const Defs kDefs = MakeDefs();
  return kDefs;
}

// Walks the table from the start and returns the first match. rest is compared exactly and carries
// no slot prefix: "NPowerChk" gives 1, "S1NPowerChk" gives -1.
int ScenarioControlIndex(const std::string& rest) {
  const Defs& defs = ScenarioControlDefs();
  for (std::size_t i = 0; i < defs.size(); ++i)
    if (defs[i].rest == rest) return static_cast<int>(i);
  return -1;
}

}  // namespace tavrin
