#include "prediction/mark_engine.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text_routines.h"
#include "prediction/index_state.h"
#include "prediction/index_table_state.h"
#include "prediction/mark_state.h"
#include "prediction/pace_prediction.h"
#include "prediction/pace_scenario.h"
#include "prediction/prediction_state.h"
#include "prediction/running_styles.h"
#include "prediction/yosou_settei.h"
#include "racecard/race_card_state.h"

namespace tavrin {

namespace {

// The ten indices in the settings' order, and the best closing figure on the
// race's surface that the standard procedure also walks.
constexpr std::int32_t kSueBest1 = kShisuKinds;
constexpr std::int32_t kWithin15 = 15;  // 1.5 index points
constexpr std::int32_t kNoEvidence = 500;

std::int32_t Runners() { return std::clamp(RunnerCount, 0, kMaxCardRows); }

bool ValidRow(std::int32_t row) { return row >= 1 && row <= Runners(); }

bool Scratched(std::int32_t row) { return IjouArr[row] != 0; }

// The value, rank and order arrays of index k; those of the best closing
// figure for any k outside the ten. The 先行 ranks (SenkouJuniArr) are wider
// than the others: ranks is null for them.
struct IndexArrays {
  const RowArray<std::int32_t>& values;
  const RowArray<std::uint8_t>* ranks;
  const RowArray<std::uint8_t>& order;
};

IndexArrays Arrays(std::int32_t k) {
  switch (k) {
    case kShisuPower: return {SokodikaraArr, &SokodikaraJuniArr, SokodikaraJunbanArr};
    case kShisuSueashi: return {SueShisuArr, &SueJuniArr, SueJunbanArr};
    case kShisuSpeed: return {SPShisuArr, &SPJuniArr, SPJunbanArr};
    case kShisuBestSP: return {BestSPShisuArr, &BestSPJuniArr, BestSPJunbanArr};
    case kShisuSenkouSS: return {SenkouShisuArr, nullptr, SenkouJunbanArr};
    case kShisuMaeSueashi: return {MaeSueShisuArr, &MaeSueJuniArr, MaeSueJunbanArr};
    case kShisuMaeSpeed: return {MaeSPShisuArr, &MaeSPJuniArr, MaeSPJunbanArr};
    case kShisuSouSueashi: return {SouSueShisuArr, &SouSueJuniArr, SouSueJunbanArr};
    case kShisuSouSpeed: return {SouSPShisuArr, &SouSPJuniArr, SouSPJunbanArr};
    case kShisuSouSenkou: return {SouSenkouShisuArr, &SouSenkouJuniArr, SouSenkouJunbanArr};
    default: return {SueBest1Arr, &SueBest1JuniArr, SueBest1JunbanArr};
  }
}

std::int32_t IndexValue(std::int32_t k, std::int32_t row) { return Arrays(k).values[row]; }

std::int32_t IndexRank(std::int32_t k, std::int32_t row) {
  const RowArray<std::uint8_t>* ranks = Arrays(k).ranks;
  return ranks ? (*ranks)[row] : SenkouJuniArr[row];
}

const RowArray<std::uint8_t>& IndexOrder(std::int32_t k) { return Arrays(k).order; }

// Power and closing indices start at 500 without evidence, the others at 0.
bool HasValue(std::int32_t k, std::int32_t row) {
  const bool closing = k == kShisuPower || k == kShisuSueashi || k == kShisuMaeSueashi ||
                       k == kShisuSouSueashi || k == kSueBest1;
  return IndexValue(k, row) > (closing ? kNoEvidence : 0);
}

// The valid rows of index k in rank order.
std::vector<std::int32_t> OrderRows(std::int32_t k) {
  std::vector<std::int32_t> rows;
  const RowArray<std::uint8_t>& order = IndexOrder(k);
  for (std::int32_t p = 1; p <= Runners(); ++p) {
    if (ValidRow(order[p])) rows.push_back(order[p]);
  }
  return rows;
}

std::vector<std::int32_t> ScoreRows() {
  std::vector<std::int32_t> rows;
  for (std::int32_t p = 1; p <= Runners(); ++p) {
    if (ValidRow(MarkScoreJunbanArr[p])) rows.push_back(MarkScoreJunbanArr[p]);
  }
  return rows;
}

// The runner is within 1.5 points of the second runner of index k.
bool NearSecond(std::int32_t k, std::int32_t row) {
  const std::int32_t second = IndexOrder(k)[2];
  const std::int32_t secondValue = ValidRow(second) ? IndexValue(k, second) : 0;
  return IndexValue(k, row) > secondValue - kWithin15;
}

bool IsMarked(std::int32_t row) {
  for (std::int32_t p = 1; p <= ShirushiCount; ++p) {
    if (ShirushiOrder[p] == row) return true;
  }
  return false;
}

// Appends row to the marked runners; false when it is marked already, is
// scratched or excluded, or the order is full.
bool Mark(std::int32_t row) {
  if (!ValidRow(row) || Scratched(row) || IsMarked(row) || ShirushiCount >= kMaxCardRows) return false;
  ShirushiOrder[++ShirushiCount] = static_cast<std::uint8_t>(row);
  return true;
}

bool StyleIs(std::int32_t row, const char* style) { return KyakushitsuArr[row] == style; }

bool FrontStyle(std::int32_t row) { return StyleIs(row, "逃") || StyleIs(row, "先"); }

bool FrontExperience(std::int32_t row) {
  return SenkouKeikenArr[row] == "逃" || SenkouKeikenArr[row] == "先";
}

// Rule 0 passes, 1..10 a finish within the rule, 11 a finish better than the
// fourth corner; higher values fail.
bool PassesRaceRule(std::int32_t rule, std::int32_t row, std::int32_t slot) {
  const std::int32_t p = PastFinish(row, slot);
  if (rule == 0) return true;
  if (rule >= 1 && rule <= 10) return p >= 1 && p <= rule;
  if (rule == 11) return p >= 1 && PastFourthCorner(row, slot) > p;
  return false;
}

bool PassesRotation(std::int32_t rule, std::int32_t row) {
  const std::int32_t months = KankakuTsukiArr[row];
  if (rule == 0) return true;
  if (rule == 1) return months == -1;
  if (rule >= 2 && rule <= 9) return ChuuShuuArr[row] <= rule - 1;
  if (rule >= 10 && rule <= 20) return months <= rule - 8;
  if (rule == 21 || rule == 22) return months <= 12 * (rule - 19);
  return false;
}

bool PassesStyle(const KyakushitsuFlags& flags, std::int32_t row) {
  const int style = RunningStyleIndex(KyakushitsuArr[row]);
  return style >= 0 && flags[style];
}

const YosouSlot& SlotRules(std::int32_t slot) { return YosouSetteiCur.Slot[slot - 1]; }

bool EligibleForBatsu(std::int32_t slot, std::int32_t row) { return IsMarkEligible(kGroupBatsu, slot, row); }

// The common conditions of the × and 注 boxes.
bool MeetsCommonCondition(std::int32_t item, std::int32_t slot, std::int32_t row) {
  switch (item) {
    case 0: return EligibleForBatsu(slot, row) && PastFinish(row, 1) == 1;
    case 1: return StyleIs(row, "逃");
    case 2: {
      if (!StyleIs(row, "逃")) return false;
      for (std::int32_t r = 1; r <= Runners(); ++r) {
        if (r != row && !Scratched(r) && StyleIs(r, "逃")) return false;
      }
      return true;
    }
    case 3: return FrontStyle(row);
    case 4: return FrontExperience(row);
    case 5: {
      // Front-runners are added while fewer than three marked runners are.
      if (!FrontStyle(row)) return false;
      std::int32_t fronts = 0;
      for (std::int32_t p = 1; p <= ShirushiCount; ++p) {
        const std::int32_t r = ShirushiOrder[p];
        if (r != row && !Scratched(r) && FrontStyle(r)) ++fronts;
      }
      return fronts < 3;
    }
    case 6: return StyleIs(row, "差") || StyleIs(row, "追");
    case 7: return StyleIs(row, "追");
    case 8: return EligibleForBatsu(slot, row) && KankakuTsukiArr[row] == -1;
    case 9: return EligibleForBatsu(slot, row) && KankakuTsukiArr[row] >= 2;
    case 10: return EligibleForBatsu(slot, row) && KankakuTsukiArr[row] == 0 && ChuuShuuArr[row] == 0;
    default: return false;
  }
}

// Indices without the 総合 ones: 底力, 末脚, スピード, ベストSP, 先行, 前走末脚, 前走SP.
constexpr std::int32_t kWithoutSougou = 7;

bool MeetsNearSecondTest(std::int32_t kinds, std::int32_t slot, std::int32_t row) {
  if (!EligibleForBatsu(slot, row)) return false;
  for (std::int32_t k = 0; k < kinds; ++k) {
    if (HasValue(k, row) && NearSecond(k, row)) return true;
  }
  return false;
}

bool MeetsRankTest(std::int32_t kinds, std::int32_t n, std::int32_t slot, std::int32_t row) {
  if (!EligibleForBatsu(slot, row)) return false;
  for (std::int32_t k = 0; k < kinds; ++k) {
    if (IndexRank(k, row) <= n && HasValue(k, row)) return true;
  }
  return false;
}

// Box kinds: 1 the first box of × and 注, 2 the second, 3 the others.
bool MeetsBox(std::int32_t box, std::int32_t item, std::int32_t slot, std::int32_t row) {
  if (item <= 0) return false;
  if (box == 1) {
    if (item == 1) return MeetsNearSecondTest(kWithoutSougou, slot, row);
    if (item == 2) return MeetsNearSecondTest(kShisuKinds, slot, row);
    return MeetsCommonCondition(item - 3, slot, row);
  }
  if (box == 2) {
    if (item <= 10) return MeetsRankTest(kWithoutSougou, item, slot, row);
    if (item <= 20) return MeetsRankTest(kShisuKinds, item - 10, slot, row);
    return MeetsCommonCondition(item - 21, slot, row);
  }
  return MeetsCommonCondition(item - 1, slot, row);
}

void MarkByBox(std::int32_t box, std::int32_t item, std::int32_t slot) {
  for (const std::int32_t row : ScoreRows()) {
    if (!Scratched(row) && MeetsBox(box, item, slot, row)) Mark(row);
  }
}

// Marks the first runner of index k's order that runs, has a value in k and
// passes group's rules; nothing for a k outside the ten indices.
void MarkFirstByIndex(std::int32_t k, std::int32_t group, std::int32_t slot) {
  if (k < 0 || k >= kShisuKinds) return;
  for (const std::int32_t row : OrderRows(k)) {
    if (!Scratched(row) && HasValue(k, row) && IsMarkEligible(group, slot, row) && Mark(row)) return;
  }
}

// Marks the first runner of the score order with a closing index that passes
// group's rules.
void MarkFirstByScore(std::int32_t group, std::int32_t slot) {
  for (const std::int32_t row : ScoreRows()) {
    if (!Scratched(row) && HasValue(kShisuSueashi, row) && IsMarkEligible(group, slot, row) && Mark(row)) return;
  }
}

// ▲ and △: rank level by rank level, over the two reference indices, until
// the marked count reaches limit.
void MarkByReference(std::int32_t ref1, std::int32_t ref2, std::int32_t group, std::int32_t slot,
                     std::int32_t limit) {
  for (std::int32_t level = 1; level <= kMaxCardRows; ++level) {
    for (const std::int32_t k : {ref1, ref2}) {
      if (k < 0 || k >= kShisuKinds) continue;
      for (const std::int32_t row : OrderRows(k)) {
        if (Scratched(row) || IndexRank(k, row) != level || !HasValue(k, row)) continue;
        if (!IsMarkEligible(group, slot, row)) continue;
        Mark(row);
        if (ShirushiCount >= limit) return;
      }
    }
  }
}

// The slot from the setting's own scenario table for the race's going,
// surface, distance and predicted pace.
std::int32_t TableSlot(const YosouSettei& setting) {
  static constexpr std::array<const char*, kSettingPaces> kPaces = {"超Ｓ", "Ｓ", "Ｍ", "Ｈ", "？"};
  const bool turf = RaceShibaDa == "芝";
  const std::int32_t heavyRule = turf ? setting.STShiba : setting.STDart;
  bool heavy = false;
  if (heavyRule == 1) heavy = RaceBaba != "良";
  if (heavyRule == 2) heavy = RaceBaba == "重" || RaceBaba == "不良";
  if (heavyRule == 3) heavy = RaceBaba == "不良";
  const std::int32_t threshold = turf ? setting.STSKyori : setting.STDKyori;
  const std::int32_t band = RaceKyori >= threshold ? 0 : 1;
  for (std::size_t p = 0; p < kPaces.size(); ++p) {
    if (YosouPace != kPaces[p]) continue;
    const std::int32_t entry = setting.STPace[heavy ? 1 : 0][turf ? 0 : 1][band][p];
    return entry >= 0 && entry < kScenarioSlots ? entry + 1 : 1;
  }
  return 1;
}

std::int32_t ChooseSlot(const YosouSettei& setting) {
  if (setting.STMode == kTenkaiMakase) return PaceScenarioSlot();
  if (setting.STMode == kTenkaiDokuji) return TableSlot(setting);
  return 1;
}

void UserProcedure() {
  const std::int32_t slot = ChooseSlot(YosouSetteiCur);
  const YosouSlot& rules = SlotRules(slot);

  ScoreForMark(kScoreHonmei, slot);
  MarkFirstByScore(kGroupHonmei, slot);
  if (ShirushiCount == 0) MarkFirstByIndex(rules.NYobi - 1, kGroupHonmei, slot);

  ScoreForMark(kScoreTaikou, slot);
  MarkFirstByScore(kGroupTaikou, slot);
  if (ShirushiCount == 0) MarkFirstByIndex(rules.MYobi - 1, kGroupTaikou, slot);

  MarkByReference(rules.KSanshou1, rules.KSanshou2, kGroupTanana, slot, 3);
  MarkByReference(rules.SSanshou1, rules.SSanshou2, kGroupRenshita, slot, 5);

  ScoreForMark(kScoreOrder, 0);
  MarkByBox(1, rules.BJouken1, slot);
  MarkByBox(2, rules.BJouken2, slot);
  MarkByBox(3, rules.BJouken3, slot);
  ShirushiMainCount = ShirushiCount;

  for (std::size_t b = 0; b < rules.CJouken.size(); ++b) {
    MarkByBox(b < 2 ? static_cast<std::int32_t>(b) + 1 : 3, rules.CJouken[b], slot);
  }
}

// Weight carried in tenths of a kilogram, with the allowance of a filly or
// mare added back.
std::int32_t AdjustedWeight(std::int32_t row) {
  const std::string& futan = FutanArr[row];
  std::int32_t weight = futan.size() >= 4 && futan.substr(2, 2) == ".5" ? ValInt(futan.substr(0, 2)) * 10 + 5
                                                                         : ValInt(ToHankaku(futan)) * 10;
  const std::string& seirei = SeireiArr[row];
  if (seirei.rfind("牝", 0) == 0) weight += seirei.substr(std::string("牝").size()) == "２" ? 10 : 20;
  return weight;
}

void StandardProcedure() {
  ScoreForMark(kScoreOrder, 0);
  const std::int32_t runners = Runners();
  const bool closingRace = YosouPace == "Ｍ" || YosouPace == "？" || YosouPace == "Ｈ" || RaceKyori >= 3000;
  std::int32_t favoured = 0;
  bool countFavoured = true;
  const auto mark = [&](std::int32_t row) {
    if (!Mark(row)) return false;
    if (countFavoured && StyleGroupArr[row] == 2) ++favoured;
    return true;
  };
  const auto grouped = [](std::int32_t row) { return StyleGroupArr[row] == 1 || StyleGroupArr[row] == 2; };
  const std::int32_t leadKind = closingRace ? kShisuSueashi : kShisuSpeed;
  // Walks index k's order from its best runner while runners are within 1.5
  // of the second, marking those of rank level with a value.
  const auto markNearSecond = [&](std::int32_t k, std::int32_t level) {
    for (const std::int32_t row : OrderRows(k)) {
      if (!NearSecond(k, row)) return;
      if (!Scratched(row) && IndexRank(k, row) == level && HasValue(k, row)) mark(row);
    }
  };

  // ◎ and ○ by the pace's leading index, then by the score order.
  for (const std::int32_t row : OrderRows(leadKind)) {
    if (HasValue(leadKind, row) && grouped(row) && KankakuTsukiArr[row] < 8 && mark(row)) break;
  }
  if (ShirushiCount == 0) {
    for (const std::int32_t row : ScoreRows()) {
      if (HasValue(kShisuSueashi, row) && grouped(row) && KankakuTsukiArr[row] < 8 && mark(row)) break;
    }
  }
  for (const std::int32_t row : OrderRows(leadKind)) {
    if (HasValue(leadKind, row) && grouped(row) && mark(row)) break;
  }
  if (ShirushiCount <= 1) {
    for (const std::int32_t row : ScoreRows()) {
      if (HasValue(kShisuSueashi, row) && grouped(row) && mark(row)) break;
    }
  }

  // In a sprint the top weight gives ◎ to ○ when no other runner carries as much.
  if (ShirushiCount == 2 && RaceKyori <= 1200) {
    const std::int32_t honmeiWeight = AdjustedWeight(ShirushiOrder[1]);
    bool heavier = false;
    for (std::int32_t r = 1; r <= runners; ++r) {
      if (r != ShirushiOrder[1] && !Scratched(r) && AdjustedWeight(r) >= honmeiWeight) heavier = true;
    }
    if (!heavier) std::swap(ShirushiOrder[1], ShirushiOrder[2]);
  }

  for (const std::int32_t row : OrderRows(kShisuPower)) {
    if (HasValue(kShisuPower, row) && mark(row)) break;
  }
  for (std::int32_t level = 1; level <= 3; ++level) {
    for (const std::int32_t row : OrderRows(kShisuPower)) {
      if (IndexRank(kShisuPower, row) == level && HasValue(kShisuPower, row)) mark(row);
    }
    for (const std::int32_t row : ScoreRows()) {
      if (MarkScoreJuniArr[row] == level && HasValue(kShisuSueashi, row) && HasValue(kShisuSpeed, row)) mark(row);
    }
  }
  for (std::int32_t level = 1; level <= runners; ++level) {
    for (const std::int32_t k : {kShisuSpeed, kShisuSueashi, kShisuBestSP}) markNearSecond(k, level);
  }
  for (const std::int32_t row : OrderRows(kShisuPower)) {
    if (HasValue(kShisuPower, row)) mark(row);
  }
  for (std::int32_t level = 1; level <= runners; ++level) {
    if (RaceShibaDa != "障") {
      markNearSecond(kShisuMaeSpeed, level);
      markNearSecond(kShisuSouSpeed, level);
    }
    markNearSecond(kShisuSouSueashi, level);
  }
  ShirushiMainCount = ShirushiCount;
  countFavoured = false;

  // 注: favoured front-runners up to three favoured marks, then the leaders
  // of the indices and the runners that fit the pace.
  for (const std::int32_t row : OrderRows(kShisuSenkouSS)) {
    if (favoured >= 3) break;
    if (HasValue(kShisuSenkouSS, row) && StyleGroupArr[row] == 2 && Mark(row)) ++favoured;
  }
  for (std::int32_t level = 1; level <= 5; ++level) {
    for (const std::int32_t k :
         {kShisuSpeed, kShisuSueashi, kShisuBestSP, kShisuMaeSpeed, kShisuSouSpeed, kShisuSouSueashi}) {
      for (const std::int32_t row : OrderRows(k)) {
        if (IndexRank(k, row) == level && HasValue(k, row)) mark(row);
      }
    }
  }
  for (std::int32_t level = 1; level <= runners; ++level) {
    for (const std::int32_t k : {kSueBest1, std::int32_t{kShisuMaeSueashi}, std::int32_t{kShisuSenkouSS}}) markNearSecond(k, level);
  }
  const auto hasData = [](std::int32_t row) {
    return SueShisuArr[row] != kNoEvidence || SPShisuArr[row] != 0 || SouSPShisuArr[row] != 0;
  };
  const std::vector<std::int32_t> speedRows = OrderRows(kShisuSpeed);
  const bool frontScenario = PaceScenario == "逃げ先行断然" || PaceScenario == "逃げ先行有利";
  const bool closerScenario = PaceScenario == "差し追込断然" || PaceScenario == "差し追込有利";
  for (const std::int32_t row : speedRows) {
    if (!hasData(row) || StyleGroupArr[row] != 2) continue;
    if (frontScenario || (closerScenario && StyleIs(row, "追"))) mark(row);
  }
  if (NigeCount == 1) {
    for (const std::int32_t row : speedRows) {
      if (hasData(row) && StyleIs(row, "逃") && !Scratched(row)) {
        mark(row);
        break;
      }
    }
  }
  for (const std::int32_t row : speedRows) {
    if (hasData(row) && (FrontStyle(row) || FrontExperience(row))) mark(row);
  }
  for (const std::int32_t row : speedRows) {
    if (hasData(row) && GosouChakujun[row][1] == "01") mark(row);
  }
}

// Raises the main count to three where there are marks for it, and follows
// the marked runners with all others in 総合末脚 order.
void CompleteOrder() {
  if (ShirushiMainCount < 3) ShirushiMainCount = std::min<std::uint8_t>(3, ShirushiCount);
  const std::int32_t runners = Runners();
  if (ShirushiCount == 0 || ShirushiCount >= runners) return;
  std::int32_t filled = ShirushiCount;
  RowArray<bool> placed{};
  for (std::int32_t p = 1; p <= ShirushiCount; ++p) placed[ShirushiOrder[p]] = true;
  const auto place = [&](std::int32_t row) {
    if (filled >= runners || !ValidRow(row) || placed[row]) return;
    placed[row] = true;
    ShirushiOrder[++filled] = static_cast<std::uint8_t>(row);
  };
  for (std::int32_t p = 1; p <= runners; ++p) place(SouSueJunbanArr[p]);
  // Rows the 総合末脚 order lacks follow in row order.
  for (std::int32_t r = 1; r <= runners; ++r) place(r);
}

}  // namespace

std::int32_t PastFinish(std::int32_t row, std::int32_t slot) { return ValInt(GosouChakujun[row][slot]); }

std::int32_t PastFourthCorner(std::int32_t row, std::int32_t slot) { return CornerPosition(GosouCorner[row][slot], 4); }

void ScoreForMark(std::int32_t kind, std::int32_t slot) {
  const std::int32_t runners = Runners();
  if (kind == kScoreOrder) {
    for (std::int32_t r = 1; r <= runners; ++r) MarkScoreArr[r] = 37 - SueJuniArr[r] - SPJuniArr[r];
  } else if (kind == kScoreHonmei || kind == kScoreTaikou) {
    const YosouSlot& rules = SlotRules(slot);
    const bool honmei = kind == kScoreHonmei;
    const ShisuFlags& flags = honmei ? rules.NShisu : rules.MShisu;
    const ShisuWeights& weights = honmei ? rules.NOmomi : rules.MOmomi;
    const std::int32_t mode = honmei ? rules.NJuniAtai : rules.MJuniAtai;
    if (mode == kJuniAtaiRanks || mode == kJuniAtaiValues) {
      for (std::int32_t r = 1; r <= runners; ++r) {
        std::int32_t score = 1;
        for (std::int32_t k = 0; k < kShisuKinds; ++k) {
          if (!flags[k]) continue;
          score += mode == kJuniAtaiRanks ? 18 - IndexRank(k, r) : IndexValue(k, r) * weights[k];
        }
        MarkScoreArr[r] = score;
      }
    }
  }

  // Ranks: equal scores share the rank of the first of them.
  const auto rankScore = [](std::int32_t row) { return Scratched(row) ? 0 : MarkScoreArr[row]; };
  for (std::int32_t r = 1; r <= runners; ++r) {
    std::int32_t better = 0;
    for (std::int32_t o = 1; o <= runners; ++o) {
      if (rankScore(o) > rankScore(r)) ++better;
    }
    MarkScoreJuniArr[r] = static_cast<std::uint8_t>(Scratched(r) ? runners : better + 1);
  }

  // Order by rank; a tie is broken by the indices in a fixed order, higher
  // first, and rows equal in all of them keep row order.
  static constexpr std::array<std::int32_t, 10> kTieKeys = {
      kShisuPower,    kShisuSueashi, kShisuSpeed,      kShisuBestSP,   kShisuMaeSpeed,
      kSueBest1,      kShisuMaeSueashi, kShisuSenkouSS, kShisuSouSpeed, kShisuSouSueashi};
  std::vector<std::int32_t> rows(runners);
  std::iota(rows.begin(), rows.end(), 1);
  std::stable_sort(rows.begin(), rows.end(), [](std::int32_t a, std::int32_t b) {
    if (MarkScoreJuniArr[a] != MarkScoreJuniArr[b]) return MarkScoreJuniArr[a] < MarkScoreJuniArr[b];
    for (const std::int32_t k : kTieKeys) {
      if (IndexValue(k, a) != IndexValue(k, b)) return IndexValue(k, a) > IndexValue(k, b);
    }
    return false;
  });
  MarkScoreJunbanArr = {};
  for (std::int32_t p = 1; p <= runners; ++p) MarkScoreJunbanArr[p] = static_cast<std::uint8_t>(rows[p - 1]);
}

bool IsMarkEligible(std::int32_t group, std::int32_t slot, std::int32_t row) {
  if (slot < 1 || slot > kScenarioSlots || row < 1 || row > kMaxCardRows) return false;
  const YosouSlot& rules = SlotRules(slot);
  switch (group) {
    case kGroupHonmei:
      return PassesStyle(rules.NKyakushitsu, row) && PassesRaceRule(rules.NZensou, row, 1) &&
             PassesRaceRule(rules.NZenzensou, row, 2) && PassesRotation(rules.NRotation, row);
    case kGroupTaikou:
      return PassesStyle(rules.MKyakushitsu, row) && PassesRaceRule(rules.MZensou, row, 1) &&
             PassesRaceRule(rules.MZenzensou, row, 2) && PassesRotation(rules.MRotation, row);
    case kGroupTanana:
      return PassesStyle(rules.KKyakushitsu, row) && PassesRaceRule(rules.KZensou, row, 1) &&
             PassesRaceRule(rules.KZenzensou, row, 2) && PassesRotation(rules.KRotation, row);
    case kGroupRenshita:
      return PassesStyle(rules.SKyakushitsu, row) && PassesRaceRule(rules.SZensou, row, 1) &&
             PassesRaceRule(rules.SZenzensou, row, 2) && PassesRotation(rules.SRotation, row);
    case kGroupBatsu:
      return PassesStyle(rules.BKyakushitsu, row);
    default:
      return false;
  }
}

void AssignMarks() {
  ShirushiCount = 0;
  ShirushiMainCount = 0;
  ShirushiOrder = {};
  if (YosouSetteiNo == 0) {
    StandardProcedure();
  } else {
    UserProcedure();
  }
  CompleteOrder();
}

}  // namespace tavrin
