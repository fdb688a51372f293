#include "prediction/standard_setting.h"

namespace tavrin {

namespace {

// What differs between the scenarios of the standard setting.
struct StandardSlot {
  ShisuKind shisu;  // the one kind ticked for ◎ and ○
  std::int32_t yobi;  // fallback kind of ◎ and ○
  KyakushitsuFlags kyakushitsu;  // styles of ◎ and ○
  std::int32_t sSanshou2;
  std::int32_t cJouken5;
};

// 展開不問, 逃げ先行断然, 逃げ先行有利, 差し追込有利, 差し追込断然.
constexpr StandardSlot kStandardSlots[kScenarioSlots] = {
    {kShisuSueashi, 3, {true, true, true, true, true}, 1, 0},
    {kShisuSpeed, 2, {true, true, false, false, false}, 2, 0},
    {kShisuSpeed, 2, {true, true, true, false, false}, 2, 0},
    {kShisuSueashi, 3, {false, false, true, true, true}, 1, 7},
    {kShisuSueashi, 3, {false, false, false, true, true}, 1, 7},
};

// Weight of every kind for ◎ and ○ (the ○ weights are equal to the ◎ ones, so
// that a ○ decided by value ranks its candidates).
constexpr std::int32_t kStandardOmomi = 100;
constexpr std::int32_t kSevenMonths = 15;  // RotationValues "７ヶ月以内"

// Per band (at or above the threshold, below it), the scenario value for
// 超Ｓ, Ｓ, Ｍ, Ｈ, ？, and the preferences of the pairs Ｍ/Ｓ and Ｍ/Ｈ.
constexpr std::array<std::int32_t, kSettingPaces> kStandardPace[kSettingBands] = {{1, 2, 0, 3, 0},
                                                                                   {1, 1, 2, 0, 2}};
constexpr std::array<std::int32_t, kSettingPairs> kStandardYuusen[kSettingBands] = {{0, 0}, {1, 0}};

}  // namespace

YosouSettei StandardYosouSettei() {
  YosouSettei s;
  s.Version = "1.00 ";
  s.Sakusha = "名無しさん        ";
  for (int slot = 0; slot < kScenarioSlots; ++slot) {
    const StandardSlot& fixed = kStandardSlots[slot];
    YosouSlot& r = s.Slot[slot];
    r.NShisu = {};
    r.NShisu[fixed.shisu] = true;
    r.NJuniAtai = kJuniAtaiRanks;
    r.NOmomi.fill(kStandardOmomi);
    r.NYobi = fixed.yobi;
    r.NKyakushitsu = fixed.kyakushitsu;
    r.NZensou = 0;
    r.NZenzensou = 0;
    r.NRotation = kSevenMonths;
    r.MShisu = r.NShisu;
    r.MJuniAtai = kJuniAtaiRanks;
    r.MOmomi.fill(kStandardOmomi);
    r.MYobi = fixed.yobi;
    r.MKyakushitsu = fixed.kyakushitsu;
    r.MZensou = r.MZenzensou = r.MRotation = 0;
    r.KSanshou1 = r.KSanshou2 = 0;
    r.KKyakushitsu.fill(true);
    r.KZensou = r.KZenzensou = r.KRotation = 0;
    r.SSanshou1 = 0;
    r.SSanshou2 = fixed.sSanshou2;
    r.SKyakushitsu.fill(true);
    r.SZensou = r.SZenzensou = r.SRotation = 0;
    r.BJouken1 = 1;
    r.BJouken2 = 3;
    r.BJouken3 = 6;
    r.BKyakushitsu.fill(true);
    r.CJouken = {2, 13, 5, 1, fixed.cJouken5, 0};
    r.Kaikata = 0;
  }
  s.STMode = kTenkaiFumon;
  s.STShiba = 3;
  s.STDart = 0;
  s.STSKyori = 1500;
  s.STDKyori = 1400;
  for (auto& going : s.STPace) {
    for (auto& surface : going) {
      for (int band = 0; band < kSettingBands; ++band) surface[band] = kStandardPace[band];
    }
  }
  for (auto& surface : s.STPYuusen) {
    for (int band = 0; band < kSettingBands; ++band) surface[band] = kStandardYuusen[band];
  }
  return s;
}

void ResetYosouSettei() {
  YosouSetteiCur = StandardYosouSettei();
  YosouSetteiSnap = YosouSetteiCur;
  YosouSetteiCount = 0;
  YosouSetteiName.fill({});
  YosouSetteiStamp.fill({});
  YosouShinkiName.clear();
}

}  // namespace tavrin
