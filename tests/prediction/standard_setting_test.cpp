// The built-in standard setting "標準予想", field by field over the whole record.
#include "prediction/standard_setting.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "prediction/yosou_settei.h"

namespace tavrin {
namespace {

using Values = std::vector<std::int32_t>;

template <std::size_t N>
Values Of(const std::array<bool, N>& flags) {
  return Values(flags.begin(), flags.end());
}
template <std::size_t N>
Values Of(const std::array<std::int32_t, N>& numbers) {
  return Values(numbers.begin(), numbers.end());
}

// One field of a slot and its standard value in slots 1 to 5.
struct SlotCase {
  const char* name;
  std::function<Values(const YosouSlot&)> field;
  std::array<Values, kScenarioSlots> expected;
};

// The same value in all five slots.
std::array<Values, kScenarioSlots> All(const Values& v) { return {v, v, v, v, v}; }

const Values kSueashiOnly = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
const Values kSpeedOnly = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
const Values kHundreds = Values(10, 100);
const Values kAllStyles = {1, 1, 1, 1, 1};

TEST(StandardSetting, EveryFieldOfEverySlotHoldsItsStandardValue) {
  // Slots: 展開不問, 逃げ先行断然, 逃げ先行有利, 差し追込有利, 差し追込断然.
  const std::array<Values, kScenarioSlots> shisu = {kSueashiOnly, kSpeedOnly, kSpeedOnly, kSueashiOnly,
                                                    kSueashiOnly};
  const std::array<Values, kScenarioSlots> yobi = {{{3}, {2}, {2}, {3}, {3}}};
  const std::array<Values, kScenarioSlots> styles = {
      {{1, 1, 1, 1, 1}, {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}, {0, 0, 1, 1, 1}, {0, 0, 0, 1, 1}}};
  const SlotCase cases[] = {
      {"NShisu", [](const YosouSlot& s) { return Of(s.NShisu); }, shisu},
      {"NJuniAtai", [](const YosouSlot& s) { return Values{s.NJuniAtai}; }, All({1})},
      {"NOmomi", [](const YosouSlot& s) { return Of(s.NOmomi); }, All(kHundreds)},
      {"NYobi", [](const YosouSlot& s) { return Values{s.NYobi}; }, yobi},
      {"NKyakushitsu", [](const YosouSlot& s) { return Of(s.NKyakushitsu); }, styles},
      {"NZensou NZenzensou NRotation",
       [](const YosouSlot& s) { return Values{s.NZensou, s.NZenzensou, s.NRotation}; }, All({0, 0, 15})},
      {"MShisu", [](const YosouSlot& s) { return Of(s.MShisu); }, shisu},
      {"MJuniAtai", [](const YosouSlot& s) { return Values{s.MJuniAtai}; }, All({1})},
      {"MOmomi", [](const YosouSlot& s) { return Of(s.MOmomi); }, All(kHundreds)},
      {"MYobi", [](const YosouSlot& s) { return Values{s.MYobi}; }, yobi},
      {"MKyakushitsu", [](const YosouSlot& s) { return Of(s.MKyakushitsu); }, styles},
      {"MZensou MZenzensou MRotation",
       [](const YosouSlot& s) { return Values{s.MZensou, s.MZenzensou, s.MRotation}; }, All({0, 0, 0})},
      {"KSanshou1 KSanshou2", [](const YosouSlot& s) { return Values{s.KSanshou1, s.KSanshou2}; },
       All({0, 0})},
      {"KKyakushitsu", [](const YosouSlot& s) { return Of(s.KKyakushitsu); }, All(kAllStyles)},
      {"KZensou KZenzensou KRotation",
       [](const YosouSlot& s) { return Values{s.KZensou, s.KZenzensou, s.KRotation}; }, All({0, 0, 0})},
      {"SSanshou1 SSanshou2", [](const YosouSlot& s) { return Values{s.SSanshou1, s.SSanshou2}; },
       {{{0, 1}, {0, 2}, {0, 2}, {0, 1}, {0, 1}}}},
      {"SKyakushitsu", [](const YosouSlot& s) { return Of(s.SKyakushitsu); }, All(kAllStyles)},
      {"SZensou SZenzensou SRotation",
       [](const YosouSlot& s) { return Values{s.SZensou, s.SZenzensou, s.SRotation}; }, All({0, 0, 0})},
      {"BJouken1..3", [](const YosouSlot& s) { return Values{s.BJouken1, s.BJouken2, s.BJouken3}; },
       All({1, 3, 6})},
      {"BKyakushitsu", [](const YosouSlot& s) { return Of(s.BKyakushitsu); }, All(kAllStyles)},
      {"CJouken1..6", [](const YosouSlot& s) { return Of(s.CJouken); },
       {{{2, 13, 5, 1, 0, 0}, {2, 13, 5, 1, 0, 0}, {2, 13, 5, 1, 0, 0}, {2, 13, 5, 1, 7, 0}, {2, 13, 5, 1, 7, 0}}}},
      {"Kaikata", [](const YosouSlot& s) { return Values{s.Kaikata}; }, All({0})},
  };
  const YosouSettei standard = StandardYosouSettei();
  for (const SlotCase& c : cases) {
    for (int slot = 0; slot < kScenarioSlots; ++slot) {
      SCOPED_TRACE(std::string(c.name) + " of slot " + std::to_string(slot + 1));
      EXPECT_EQ(c.field(standard.Slot[slot]), c.expected[slot]);
    }
  }
}

TEST(StandardSetting, TextsAndPaceSettingsHoldTheirStandardValues) {
  const YosouSettei s = StandardYosouSettei();
  EXPECT_EQ(s.Version, "1.00 ");
  EXPECT_EQ(s.Sakusha, "名無しさん        ");
  EXPECT_EQ(s.Sakusha.size(), kYosouSakushaBytes);
  EXPECT_EQ(s.STMode, 0);
  EXPECT_EQ(s.STShiba, 3);
  EXPECT_EQ(s.STDart, 0);
  EXPECT_EQ(s.STSKyori, 1500);
  EXPECT_EQ(s.STDKyori, 1400);
  // Both goings and both surfaces alike, by band: at or above the threshold,
  // below it.
  const std::array<std::int32_t, kSettingPaces> pace[] = {{1, 2, 0, 3, 0}, {1, 1, 2, 0, 2}};
  const std::array<std::int32_t, kSettingPairs> yuusen[] = {{0, 0}, {1, 0}};
  for (int going = 0; going < kSettingGoings; ++going) {
    for (int surface = 0; surface < kSettingSurfaces; ++surface) {
      for (int band = 0; band < kSettingBands; ++band) {
        SCOPED_TRACE("going " + std::to_string(going) + " surface " + std::to_string(surface) + " band " +
                     std::to_string(band));
        EXPECT_EQ(s.STPace[going][surface][band], pace[band]);
        EXPECT_EQ(s.STPYuusen[surface][band], yuusen[band]);
      }
    }
  }
}

TEST(StandardSetting, ProgramResetPutsTheStandardSettingBackAndEmptiesTheTable) {
  YosouSetteiCur.Slot[2].Kaikata = 1;
  YosouSetteiCur.STMode = 2;
  YosouSetteiSnap.Version = "9.99 ";
  YosouSetteiCount = 2;
  YosouSetteiName[2] = "逃げ重視    ";
  ResetProgramState();
  EXPECT_EQ(YosouSetteiCur, StandardYosouSettei());
  EXPECT_EQ(YosouSetteiSnap, StandardYosouSettei());
  EXPECT_EQ(YosouSetteiCount, 0);
  EXPECT_EQ(YosouSetteiName[2], "");
}

}  // namespace
}  // namespace tavrin
