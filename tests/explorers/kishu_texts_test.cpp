// The texts of a jockey record: profile, first rides, graded wins, career
// lines and rates, and a record whose counts are no numbers.
#include "explorers/kishu_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/finishing_counts.h"
#include "tests/explorers/jockey_records.h"

namespace tavrin {
namespace {

using test_jockeys::CountSet;
using test_jockeys::Jockey;

// Each case starts from the same default jockey, changes what it is about and reads one text back.
// The expected texts show what the default holds: born on 15 March 1969 and made on 10 December
// 2026, hence age 57. A birthday moved to 15 December falls five days after that date, so the age
// drops to 56. A change to the defaults in Jockey therefore moves several expectations here.
TEST(KishuPaneTexts, ProfileAndFirstRides) {
  struct Case {
    const char* name;
    // Runs on the builder before the record is built; an empty function leaves the default record
    // as it is.
    std::function<void(RecordBuilder&)> set;
    std::function<std::string(const KishuPaneTexts&)> field;
    std::string expected;
  };
  const Case cases[] = {
      {"age on the record's date", [](RecordBuilder&) {}, [](const KishuPaneTexts& t) { return t.Age; }, "５７"},
      {"age one less before the birthday",
       [](RecordBuilder& b) { b.Set(KS::BirthDate, "19691215"); }, [](const KishuPaneTexts& t) { return t.Age; },
       "５６"},
      {"no birth date", [](RecordBuilder& b) { b.Set(KS::BirthDate, "00000000"); },
       [](const KishuPaneTexts& t) { return t.Age + " " + t.Birth; }, "？ 0000年０月０日"},
      {"birth text", [](RecordBuilder&) {}, [](const KishuPaneTexts& t) { return t.Birth; }, "1969年３月15日"},
      {"reading", [](RecordBuilder&) {}, [](const KishuPaneTexts& t) { return t.Reading; }, "ｶﾂ･ﾜﾀﾙ"},
      {"free 美浦 jockey", [](RecordBuilder&) {}, [](const KishuPaneTexts& t) { return t.KishuShozoku; },
       "美浦 フリー"},
      {"栗東 jockey of a stable", [](RecordBuilder& b) { b.Set(KS::TozaiCD, "2").SetZen(KS::ChokyosiRyakusyo, "矢島"); },
       [](const KishuPaneTexts& t) { return t.KishuShozoku; }, "栗東 矢島　　"},
      {"overseas jockey",
       [](RecordBuilder& b) { b.Set(KS::TozaiCD, "4").SetZen(KS::Syotai, "フランス"); },
       [](const KishuPaneTexts& t) { return t.KishuShozoku; }, "外国 フランス　　　　　　"},
      {"unknown affiliation", [](RecordBuilder& b) { b.Set(KS::TozaiCD, "9"); },
       [](const KishuPaneTexts& t) { return t.KishuShozoku; }, "　　"},
      {"first ride in race 11, third",
       [](RecordBuilder& b) {
         // The id starts with the date (20240310) and the racecourse (06, 中山) and ends with the
         // race number (11). The four digits between them do not show in the text.
         b.Set(KS::HatuKiJyoId.At(1), "2024031006010211").SetZen(KS::HatuKiJyoBamei.At(1), "ウマ");
         // The finish is what adds the brackets: "03" becomes （３着）. The next case leaves it out
         // and expects no brackets.
         b.Set(KS::HatuKiJyoKakuteiJyuni.At(1), "03");
       },
       [](const KishuPaneTexts& t) { return t.Hatsu; }, "2024年３月10日 中山11Ｒ ウマ（３着）"},
      {"first ride in race 05 without a finish",
       [](RecordBuilder& b) {
         // Race 05 loses its leading zero and becomes a full-width ５, while two-digit numbers such
         // as 11 stay half-width. The day and the month follow the same rule.
         b.Set(KS::HatuKiJyoId.At(1), "2024110205010205").SetZen(KS::HatuKiJyoBamei.At(1), "ウマ");
       },
       [](const KishuPaneTexts& t) { return t.Hatsu; }, "2024年11月２日 東京５Ｒ ウマ"},
      {"no first ride", [](RecordBuilder&) {}, [](const KishuPaneTexts& t) { return t.Hatsu; }, ""},
      {"first win",
       [](RecordBuilder& b) {
         b.Set(KS::HatuSyoriId.At(1), "2024120708050112").SetZen(KS::HatuSyoriBamei.At(1), "カチウマ");
       },
       [](const KishuPaneTexts& t) { return t.HatsuWin; }, "2024年12月７日 京都12Ｒ カチウマ"},
      {"a GI win",
       [](RecordBuilder& b) {
         // Slots of the record count from 1 and the text arrays from 0, so slot 1 is read back as
         // JushouHiduke[0] and JushouText[0].
         b.Set(KS::SaikinJyusyoId.At(1), "2025122806050811").SetZen(KS::SaikinJyusyoRyakusyo6.At(1), "有馬記念");
         b.Set(KS::SaikinJyusyoGradeCD.At(1), "A").SetZen(KS::SaikinJyusyoBamei.At(1), "ドウレイザー");
       },
       [](const KishuPaneTexts& t) { return t.JushouHiduke[0] + " " + t.JushouText[0]; },
       "2025.12.28 ドウレイザー騎乗 有馬記念（ＧⅠ）勝利"},
      {"a graded win of an unknown grade",
       [](RecordBuilder& b) {
         b.Set(KS::SaikinJyusyoId.At(2), "2025050405020611").SetZen(KS::SaikinJyusyoRyakusyo6.At(2), "特別");
         // Grade code A gives ＧⅠ in the case above. E has no name here, and the brackets stay in
         // the text with nothing between them.
         b.Set(KS::SaikinJyusyoGradeCD.At(2), "E").SetZen(KS::SaikinJyusyoBamei.At(2), "ウマ");
       },
       [](const KishuPaneTexts& t) { return t.JushouText[1]; }, "ウマ騎乗 特別（）勝利"},
      {"licence withdrawn", [](RecordBuilder& b) { b.Set(KS::DelKubun, "1").Set(KS::DelDate, "20190301"); },
       [](const KishuPaneTexts& t) { return t.KishuIntaiNen; }, "2019"},
      {"a record made after its year shows the year's last day",
       [](RecordBuilder& b) { b.Set(Head::MakeDate, "20270105"); },
       [](const KishuPaneTexts& t) { return t.KonPeriod + " " + t.SakuText; }, "2026年 ～12月31日 2025年"},
      {"a record of this year", [](RecordBuilder&) {},
       [](const KishuPaneTexts& t) { return t.KonPeriod + " " + t.SakuText; }, "2026年 ～12月10日 2025年"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordBuilder b = Jockey("01001", "勝　航");
    c.set(b);
    // New for each case, so a text left by an earlier case cannot satisfy a later one.
    KishuPaneTexts t;
    // A refused record ends the whole test, because the texts compared below would not have been
    // filled.
    ASSERT_TRUE(MakeKishuPaneTexts(b.Build(), t));
    EXPECT_EQ(c.field(t), c.expected);
  }
}

// The career line gives wins, seconds, thirds and all other finishes, then the rides and wins
// again. With flat and jump added, the case has 6, 3 and 2, and 1+1+8+1 = 11 others, which makes
// 22 rides. The rates are 6/22 = 27%, 9/22 = 41% and 11/22 = 50%.
TEST(KishuPaneTexts, CareerLinesAndRates) {
  struct Case {
    const char* name;
    // Up to six counts: first, second, third, and three more that the line adds into its last
    // number. Counts missing from a short list are expected to read as zero.
    std::vector<int> flat, jump;
    // Index into KishuZenText and KishuZenRate: 0 for flat and jump together, 1 for flat, 2 for
    // jump.
    int variant;
    const char* line;
    // Shares of wins, of the first two and of the first three places. One win in 8 rides is 12.5%
    // and shows as 13.
    std::array<std::string, 3> rates;
  } cases[] = {
      {"all races add both", {5, 3, 2, 1, 1, 8}, {1, 0, 0, 0, 0, 1}, 0, "6.3.2.11 （22戦，6勝）", {" 27", " 41", " 50"}},
      {"flat only", {5, 3, 2, 1, 1, 8}, {1, 0, 0, 0, 0, 1}, 1, "5.3.2.10 （20戦，5勝）", {" 25", " 40", " 50"}},
      {"jump only", {5, 3, 2, 1, 1, 8}, {1, 0, 0, 0, 0, 1}, 2, "1.0.0.1 （2戦，1勝）", {" 50", " 50", " 50"}},
      {"no rides", {}, {}, 0, "0.0.0.0 （0戦，0勝）", {" 0", " 0", " 0"}},
      {"every ride won", {7}, {}, 1, "7.0.0.0 （7戦，7勝）", {"100", "100", "100"}},
      {"rounded half up", {1, 1, 0, 0, 0, 6}, {}, 1, "1.1.0.6 （8戦，1勝）", {" 13", " 25", " 25"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordBuilder b = Jockey("01001", "勝　航");
    // Block 3 is the one the career lines are read from. Both sets are written in every case, so
    // the flat-only case also proves that the jump counts stay out.
    b.Set(KS::ChakuKaisuHeichi.At(3), CountSet(c.flat)).Set(KS::ChakuKaisuSyogai.At(3), CountSet(c.jump));
    KishuPaneTexts t;
    ASSERT_TRUE(MakeKishuPaneTexts(b.Build(), t));
    EXPECT_EQ(t.KishuZenText[c.variant], c.line);
    EXPECT_EQ(t.KishuZenRate[c.variant], c.rates);
  }
}

TEST(KishuPaneTexts, ARecordWithCountsThatAreNotNumbersIsRefused) {
  RecordBuilder b = Jockey("01001", "勝　航");
  // One set of blanks, in a field other than those the career lines use, is enough to refuse the
  // whole record.
  b.Set(KS::ChakuKaisuKyori.At(2, 4), std::string(36, ' '));
  KishuPaneTexts t;
  // Set beforehand so that the last check can tell an untouched result from one that was partly
  // filled.
  t.Name = "前の騎手";
  EXPECT_FALSE(MakeKishuPaneTexts(b.Build(), t));
  EXPECT_EQ(t.Name, "前の騎手");
}

}  // namespace
}  // namespace tavrin
