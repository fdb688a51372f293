/*
 * Checks how doubts about a marked runner lower its confidence and name their reasons, and how the
 * race's overall confidence, those doubts and the pick flags combine into one short grade text.
 * The functions under test read global race state, so the fixture sets a calm baseline and each
 * case overwrites the inputs it varies before calling them. Values set by one case stay for the
 * next within a test.
 */
#include "prediction/race_confidence.h"

#include <gtest/gtest.h>

#include <string>

#include "racecard/odds_state.h"
#include "tests/prediction/mark_fixture.h"

namespace tavrin::test {
namespace {

// Three marked runners, each with a chosen past race and no anxiety.
class RaceConfidence : public MarkTest {
 protected:
  void SetUp() override {
    MarkTest::SetUp();
    // Four runners but three marks: runner 4 stays unmarked so that it can serve as the favourite
    // nobody picked.
    MakeCard(4);
    for (std::int32_t r = 1; r <= 4; ++r) {
      // Mark rank equals row number, so rank 1 in the calls below reads row 1 of the weight and
      // interval arrays.
      ShirushiOrder[r] = static_cast<std::uint8_t>(r);
      RefRaceArr[r] = 1;
      BataijuuArr[r] = "480(+2)";
      NinkiArr[r] = "２";
    }
    ShirushiCount = 3;
    ShirushiArr[1] = "◎";
    ShirushiArr[2] = "○";
    ShirushiArr[3] = "▲";
  }
};

TEST_F(RaceConfidence, AnxietyFactorsLowerAConfidenceAbove70) {
  struct Case {
    const char* name;
    const char* bataijuu;
    std::int32_t months;
    const char* baba;
    std::int32_t confidence;
    std::int32_t expected;
    const char* text;
  };
  // Factors do not add up: 90 with all three still gives 70, and 65 stays 65 although the weight
  // reason is still named. Going counts from 80 upwards, so at 75 it yields neither a cut nor a
  // text.
  const Case cases[] = {
      {"weight +15", "480(+15", 1, "良", 85, 70, "【馬体重】"},
      {"weight +14", "480(+14", 1, "良", 85, 85, ""},
      {"full-width sign", "480(－9)", 1, "良", 85, 85, ""},
      {"weight -12", "480(-12", 1, "良", 85, 85, ""},
      {"no confidence to lower", "480(+20", 1, "良", 65, 65, "【馬体重】"},
      {"layoff of six months", "480(+2)", 6, "良", 90, 70, "【休み明け】"},
      {"heavy turf at 80", "480(+2)", 1, "不良", 80, 70, "【馬場状態】"},
      {"heavy turf below 80", "480(+2)", 1, "不良", 75, 75, ""},
      {"all three", "480(+20", 7, "不良", 90, 70, "【馬体重】【休み明け】【馬場状態】"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BataijuuArr[1] = c.bataijuu;
    KankakuTsukiArr[1] = c.months;
    RaceBaba = c.baba;
    EXPECT_EQ(GetPickConfidence(1, c.confidence), c.expected);
    EXPECT_EQ(GetAnxietyText(1, c.confidence), c.text);
  }
  EXPECT_EQ(GetPickConfidence(9, 90), 90);  // past the marked runners
}

TEST_F(RaceConfidence, ShoubudoGrades) {
  struct Case {
    const char* name;
    std::int32_t shinraido;
    std::int32_t honmeiMonths;
    std::uint8_t wPick;
    const char* expected;
  };
  // An anxious pick keeps its letter and changes only the brackets: 90 with a six-month gap gives
  // (Ａ), not a lower grade. The W pick replaces Ｃ at 80 but yields to Ｂ at 85.
  const Case cases[] = {
      {"plain", 70, 1, 0, " 　 "},
      {"clear S", 95, 1, 0, "*Ｓ*"},
      {"clear A", 90, 1, 0, "*Ａ*"},
      {"clear B", 85, 1, 0, "+Ｂ+"},
      {"clear C", 80, 1, 0, "+Ｃ+"},
      {"anxious A", 90, 6, 0, "(Ａ)"},
      {"pace changed the pick", 50, 1, 0, " 見 "},
      {"W pick", 70, 1, 1, "+Ｗ+"},
      {"anxious W pick", 80, 6, 1, "(Ｗ)"},
      {"W pick above 80", 85, 1, 1, "+Ｂ+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shinraido = c.shinraido;
    KankakuTsukiArr[1] = c.honmeiMonths;
    WPickFlag = c.wPick;
    EXPECT_EQ(GetShoubudoText(), c.expected);
  }
}

TEST_F(RaceConfidence, ShoubudoBlankWithoutThreeMarksReferenceRacesOrOnAJumpRace) {
  Shinraido = 90;
  ShirushiCount = 2;
  EXPECT_EQ(GetShoubudoText(), " 　 ");
  // Each condition is restored before the next is broken, so every blank has a single cause.
  ShirushiCount = 3;
  RefRaceArr[2] = 0;
  EXPECT_EQ(GetShoubudoText(), " 　 ");
  RefRaceArr[2] = 1;
  RaceShibaDa = "障";
  EXPECT_EQ(GetShoubudoText(), " 　 ");
}

TEST_F(RaceConfidence, LongshotWhenTheFavouriteHasNoMainMark) {
  struct Case {
    const char* name;
    std::int32_t favourite;
    std::int32_t shinraido;
    std::int32_t honmeiMonths;
    const char* expected;
  };
  const Case cases[] = {
      {"favourite unmarked", 4, 70, 1, "*穴*"},
      {"favourite unmarked, anxious pick", 4, 70, 6, "(穴)"},
      {"favourite is ○", 2, 70, 1, " 　 "},
      {"grade B stays", 4, 85, 1, "+Ｂ+"},
      {"grade C gives way", 4, 80, 1, "*穴*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Exactly one runner is favourite per case, which also clears the previous case's choice.
    for (std::int32_t r = 1; r <= 4; ++r) NinkiArr[r] = r == c.favourite ? "１" : "２";
    OddsKakutei = true;
    TwoPickFlag = 1;
    Shinraido = c.shinraido;
    KankakuTsukiArr[1] = c.honmeiMonths;
    EXPECT_EQ(GetShoubudoText(), c.expected);
  }
}

}  // namespace
}  // namespace tavrin::test
