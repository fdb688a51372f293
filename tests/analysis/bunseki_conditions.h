// Condition records for the analysis tests, written as a user picks them:
// a combo's panel-1 name and the text of the item picked.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/bunseki_items.h"
#include "analysis/bunseki_jouken.h"

namespace tavrin::test {

// A pick: the combo and the item text.
using BPick = std::pair<std::string, std::string>;

// The record with each pick applied to the start-up record; the distance
// combos take the item text as it stands ("1600m").
inline BunsekiJouken BJouken(const std::vector<BPick>& picks) {
  using J = BunsekiJouken;
  static const std::map<std::string, std::int32_t J::*> kFields = {
      {"BKeibajouBox", &J::Keibajou}, {"BCourseBox", &J::Course},       {"BKyoriBoxA", &J::KyoriA},
      {"BKyoriBoxB", &J::KyoriB},     {"BMawariBox", &J::Mawari},       {"BBabaBox", &J::Baba},
      {"BBareiBox", &J::Barei},       {"BClassBox", &J::Class},         {"BPaceBox", &J::Pace},
      {"BTousuuBoxA", &J::TousuuA},   {"BTousuuBoxB", &J::TousuuB},     {"BKisetsuBox", &J::Kisetsu},
      {"BShoubudoBox", &J::Shoubudo}, {"BUSeibetsuBox", &J::USeibetsu}, {"BUBareiBox", &J::UBarei},
      {"BKinryouBoxA", &J::KinryouA}, {"BKinryouBoxB", &J::KinryouB},   {"BTaijuuBoxA", &J::TaijuuA},
      {"BTaijuuBoxB", &J::TaijuuB},   {"BNalYosouBox", &J::NalYosou},   {"BNinYosouBox", &J::NinYosou},
      {"BUmabanBoxA", &J::UmabanA},   {"BUmabanBoxB", &J::UmabanB},     {"BNinkiBoxA", &J::NinkiA},
      {"BNinkiBoxB", &J::NinkiB},     {"BOddsBoxA", &J::OddsA},         {"BOddsBoxB", &J::OddsB},
      {"BKyakuBox", &J::Kyaku},       {"BRotationBoxA", &J::RotationA}, {"BRotationBoxB", &J::RotationB},
      {"BKishuBox", &J::KishuKubun},  {"BKettouBox", &J::Kettou},       {"BZChakuBoxA", &J::ZChakuA},
      {"BZChakuBoxB", &J::ZChakuB},   {"BZNinkiBoxA", &J::ZNinkiA},     {"BZNinkiBoxB", &J::ZNinkiB},
      {"BZKyakuBox", &J::ZKyaku},     {"BZCourseBox", &J::ZCourse},     {"BZKyoriBoxA", &J::ZKyoriA},
      {"BZKyoriBoxB", &J::ZKyoriB},   {"BZBabaBox", &J::ZBaba},         {"BZBareiBox", &J::ZBarei},
      {"BZClassBox", &J::ZClass},     {"BYearBox", &J::Year},           {"BDaysBox", &J::Days},
      {"BSubBox", &J::Sub},           {"BSubChakuBox", &J::SubChaku}};
  static const std::map<std::string, std::string J::*> kTexts = {
      {"BKyoriBoxA", &J::KyoriAText},   {"BKyoriBoxB", &J::KyoriBText},   {"BNalYosouBox", &J::NalYosouText},
      {"BNinYosouBox", &J::NinYosouText}, {"BKinryouBoxA", &J::KinryouAText}, {"BKinryouBoxB", &J::KinryouBText},
      {"BTaijuuBoxA", &J::TaijuuAText}, {"BTaijuuBoxB", &J::TaijuuBText}, {"BOddsBoxA", &J::OddsAText},
      {"BOddsBoxB", &J::OddsBText}};
  BunsekiJouken j;
  for (const auto& [combo, item] : picks) {
    const auto field = kFields.find(combo);
    if (field == kFields.end()) {
      ADD_FAILURE() << "no combo " << combo;
      continue;
    }
    const BunsekiComboSpec* spec = FindBunsekiComboSpec(combo);
    int index = 0;
    if (spec && !spec->items.empty()) {
      index = -1;
      for (std::size_t i = 0; i < spec->items.size(); ++i)
        if (spec->items[i] == item) index = static_cast<int>(i);
      // A custom range names its bound ("55.0㌔") on the last item.
      if (index < 0 && (combo.find("Kinryou") != std::string::npos || combo.find("Taijuu") != std::string::npos ||
                        combo.find("Odds") != std::string::npos))
        index = static_cast<int>(spec->items.size()) - 1;
      if (index < 0) ADD_FAILURE() << combo << " has no item";
    }
    j.*(field->second) = index;
    if (const auto text = kTexts.find(combo); text != kTexts.end()) j.*(text->second) = item;
  }
  return j;
}

}  // namespace tavrin::test
