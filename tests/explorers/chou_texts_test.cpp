// The texts of a trainer record: reference date, age, licence, graded
// wins, career and rate lines, and what a short or damaged record leaves
// blank.
#include "explorers/chou_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/finishing_counts.h"
#include "tests/explorers/jockey_records.h"
#include "tests/explorers/trainer_records.h"

namespace tavrin {
namespace {

using test_jockeys::CountSet;
using test_trainers::Trainer;

TEST(ChouPaneTexts, ReferenceDateAgeAndLicence) {
  struct Case {
    const char* name;
    std::function<void(RecordBuilder&)> set;
    const char* age;
    const char* licence;
    const char* konHeader;
    const char* sakuHeader;
  };
  const Case cases[] = {
      {"a record of this year", [](RecordBuilder&) {}, "７５", "1993年（34年目）", "2026年 ～12月10日", "2025年"},
      {"made in January with last year's figures: the last day of that year",
       [](RecordBuilder& b) { b.Set(Head::MakeDate, "20270108"); }, "７５", "1993年（34年目）", "2026年 ～12月31日",
       "2025年"},
      {"before the birthday", [](RecordBuilder& b) { b.Set(CH::BirthDate, "19511215"); }, "７４", "1993年（34年目）",
       "2026年 ～12月10日", "2025年"},
      {"licensed below ten years ago", [](RecordBuilder& b) { b.Set(CH::IssueDate, "20200401"); }, "７５",
       "2020年（７年目）", "2026年 ～12月10日", "2025年"},
      {"made in a month below 10", [](RecordBuilder& b) { b.Set(Head::MakeDate, "20260305"); }, "７４",
       "1993年（34年目）", "2026年 ～３月５日", "2025年"},
      {"no birth date", [](RecordBuilder& b) { b.Set(CH::BirthDate, "00000000"); }, "？", "1993年（34年目）",
       "2026年 ～12月10日", "2025年"},
      {"a birth date that is no day of the calendar", [](RecordBuilder& b) { b.Set(CH::BirthDate, "19510231"); },
       "？", "1993年（34年目）", "2026年 ～12月10日", "2025年"},
      {"a creation date that is no day of the calendar", [](RecordBuilder& b) { b.Set(Head::MakeDate, "20260230"); },
       "？", "", "", ""},
      {"a damaged creation date", [](RecordBuilder& b) { b.Set(Head::MakeDate, "2026ab10"); }, "？", "", "", ""},
      {"a damaged licence date", [](RecordBuilder& b) { b.Set(CH::IssueDate, "1993xx01"); }, "７５", "",
       "2026年 ～12月10日", "2025年"},
      {"a licence after the reference date", [](RecordBuilder& b) { b.Set(CH::IssueDate, "20270101"); }, "７５", "",
       "2026年 ～12月10日", "2025年"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordBuilder b = Trainer("01001", "梅沢　和雄");
    c.set(b);
    const ChouPaneTexts t = MakeChouPaneTexts(b.Build());
    EXPECT_EQ(t.Age, c.age);
    EXPECT_EQ(t.Menkyo, c.licence);
    EXPECT_EQ(t.KonHeader, c.konHeader);
    EXPECT_EQ(t.SakuHeader, c.sakuHeader);
  }
}

TEST(ChouPaneTexts, ProfileAndGradedWins) {
  struct Case {
    const char* name;
    std::function<void(RecordBuilder&)> set;
    std::function<std::string(const ChouPaneTexts&)> field;
    std::string expected;
  };
  const Case cases[] = {
      {"birth text", [](RecordBuilder&) {}, [](const ChouPaneTexts& t) { return t.Birth; }, "1951年３月15日"},
      {"no birth date", [](RecordBuilder& b) { b.Set(CH::BirthDate, "00000000"); },
       [](const ChouPaneTexts& t) { return t.Birth; }, "0000年０月０日"},
      {"name and reading", [](RecordBuilder&) {}, [](const ChouPaneTexts& t) { return t.Name + " " + t.Reading; },
       "梅沢　和雄 ｳﾒｻﾞﾜ･ｶｽﾞｵ"},
      {"美浦", [](RecordBuilder&) {}, [](const ChouPaneTexts& t) { return t.Shozoku; }, "美浦"},
      {"栗東", [](RecordBuilder& b) { b.Set(CH::TozaiCD, "2"); }, [](const ChouPaneTexts& t) { return t.Shozoku; },
       "栗東"},
      {"a local trainer with the region", [](RecordBuilder& b) { b.Set(CH::TozaiCD, "3").SetZen(CH::Syotai, "大井"); },
       [](const ChouPaneTexts& t) { return t.Shozoku; }, "地方 大井　　　　　　　　"},
      {"an unknown affiliation", [](RecordBuilder& b) { b.Set(CH::TozaiCD, "9"); },
       [](const ChouPaneTexts& t) { return t.Shozoku; }, "　　"},
      {"licence revoked in a year", [](RecordBuilder& b) { b.Set(CH::DelKubun, "1").Set(CH::DelDate, "20220228"); },
       [](const ChouPaneTexts& t) { return t.IntaiNen; }, "2022"},
      {"licensed", [](RecordBuilder&) {}, [](const ChouPaneTexts& t) { return t.IntaiNen; }, ""},
      {"a GI win of a horse of the stable",
       [](RecordBuilder& b) {
         b.Set(CH::SaikinJyusyoId.At(1), "2025122806050811").SetZen(CH::SaikinJyusyoRyakusyo6.At(1), "有馬記念");
         b.Set(CH::SaikinJyusyoGradeCD.At(1), "A").SetZen(CH::SaikinJyusyoBamei.At(1), "レイカオル");
       },
       [](const ChouPaneTexts& t) { return t.JushouHiduke[0] + " " + t.JushouText[0]; },
       "2025.12.28 レイカオル出走 有馬記念（ＧⅠ）勝利"},
      {"a jump graded win in the third block",
       [](RecordBuilder& b) {
         b.Set(CH::SaikinJyusyoId.At(3), "2024041306030811").SetZen(CH::SaikinJyusyoRyakusyo6.At(3), "中山ＧＪ");
         b.Set(CH::SaikinJyusyoGradeCD.At(3), "F").SetZen(CH::SaikinJyusyoBamei.At(3), "ヤマカゼ　ショウサン");
       },
       [](const ChouPaneTexts& t) { return t.JushouText[2]; }, "ヤマカゼ出走 中山ＧＪ（JGⅠ）勝利"},
      {"a block of year 0000 is empty", [](RecordBuilder&) {},
       [](const ChouPaneTexts& t) { return t.JushouHiduke[1] + t.JushouText[1]; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordBuilder b = Trainer("01001", "梅沢　和雄");
    c.set(b);
    EXPECT_EQ(c.field(MakeChouPaneTexts(b.Build())), c.expected);
  }
}

TEST(ChouPaneTexts, CareerAndRateLines) {
  struct Case {
    const char* name;
    std::vector<int> flat, jump;
    int variant;
    const char* line;
    std::array<std::string, 3> rates;
  } cases[] = {
      {"all races add both", {3, 1, 0, 4, 4, 4}, {1, 0, 0, 0, 0, 1}, 0, "4.1.0.13 （18戦，4勝）", {" 22", " 28", " 28"}},
      {"flat: 3 wins, 1 second and 12 others", {3, 1, 0, 4, 4, 4}, {1, 0, 0, 0, 0, 1}, 1, "3.1.0.12 （16戦，3勝）",
       {" 19", " 25", " 25"}},
      {"jump", {3, 1, 0, 4, 4, 4}, {1, 0, 0, 0, 0, 1}, 2, "1.0.0.1 （2戦，1勝）", {" 50", " 50", " 50"}},
      {"no runs", {}, {}, 0, "0.0.0.0 （0戦，0勝）", {" 0", " 0", " 0"}},
      {"every run won", {}, {4}, 2, "4.0.0.0 （4戦，4勝）", {"100", "100", "100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordBuilder b = Trainer("01001", "梅沢　和雄");
    b.Set(CH::ChakuKaisuHeichi.At(3), CountSet(c.flat)).Set(CH::ChakuKaisuSyogai.At(3), CountSet(c.jump));
    const ChouPaneTexts t = MakeChouPaneTexts(b.Build());
    EXPECT_EQ(t.ZenText[c.variant], c.line);
    EXPECT_EQ(t.ZenRate[c.variant], c.rates);
  }
  // This year's totals and venue rows: 東京 flat 3.1.0 with 12 others, one
  // jump win at 中山; last year none.
  RecordBuilder b = Trainer("01001", "梅沢　和雄");
  const std::string tokyoFlat = CountSet({3, 1, 0, 4, 4, 4}), nakayamaJump = CountSet({1});
  b.Set(CH::ChakuKaisuHeichi.At(1), tokyoFlat).Set(CH::ChakuKaisuSyogai.At(1), nakayamaJump);
  b.Set(CH::ChakuKaisuJyo.At(1, 9), tokyoFlat).Set(CH::ChakuKaisuJyo.At(1, 12), nakayamaJump);
  const ChouPaneTexts t = MakeChouPaneTexts(b.Build());
  EXPECT_EQ(t.KonTotal[0], "全　" + *FormatChakuRate(tokyoFlat, nakayamaJump));
  EXPECT_EQ(t.KonTotal[1], "全　" + *FormatChakuRate(tokyoFlat, ""));
  EXPECT_EQ(t.KonVenue[1][0], "東京" + *FormatChakuRate(tokyoFlat, ""));
  EXPECT_EQ(t.KonVenue[2][1], "中山" + *FormatChakuRate(nakayamaJump, ""));
  EXPECT_EQ(t.SakuVenue[0][9], "函館" + *FormatChakuRate(CountSet({}), CountSet({})));
}

TEST(ChouPaneTexts, AShortOrDamagedRecordLeavesItsTextsBlank) {
  RecordBuilder b = Trainer("01001", "梅沢　和雄");
  b.Set(CH::ChakuKaisuHeichi.At(3), std::string(36, ' '));
  b.Set(CH::ChakuKaisuJyo.At(1, 9), "00000A" + std::string(30, '0'));
  const ChouPaneTexts damaged = MakeChouPaneTexts(b.Build());
  EXPECT_EQ(damaged.ZenText[0], "");
  EXPECT_EQ(damaged.ZenText[1], "");
  EXPECT_EQ(damaged.ZenRate[1][0], "");
  EXPECT_EQ(damaged.ZenText[2], "0.0.0.0 （0戦，0勝）");
  EXPECT_EQ(damaged.KonVenue[0][0], "");
  EXPECT_EQ(damaged.KonVenue[0][1].substr(0, 4), "中山");
  EXPECT_NE(damaged.KonTotal[0], "");

  // Cut after the reading: what lies beyond is blank, never another field.
  const std::string whole = Trainer("01001", "梅沢　和雄").Build();
  const ChouPaneTexts cut = MakeChouPaneTexts(std::string_view(whole).substr(0, 120));
  EXPECT_EQ(cut.Name, "梅沢　和雄");
  EXPECT_EQ(cut.Shozoku, "　　");
  EXPECT_EQ(cut.JushouText[0], "");
  EXPECT_EQ(cut.ZenText[0], "");
  EXPECT_EQ(cut.KonTotal[0], "");
  EXPECT_EQ(cut.SakuVenue[2][9], "");
}

}  // namespace
}  // namespace tavrin
