// The race box texts of the kept records of a loaded day.
#include "racecard/race_box_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "racecard/race_day_state.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"

namespace tavrin {
namespace {

// Every case writes the shared globals CardKind, RAOffsetTbl and DayRAText, and ResetRaceDayState
// puts them back after each test so that no record or offset reaches the next one.
class RaceBoxTextTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetRaceDayState(); }
  // The offset is taken before the record is appended, so it is the position of the record's first
  // byte. The venue is fixed at 1, which is why the callers ask for venue 1.
  static void Keep(int race, const std::string& rec) {
    RAOffsetTbl[1][race] = static_cast<std::int32_t>(DayRAText.size());
    DayRAText += rec;
  }
};

// One condition code, "010", prints as 1000 on 20190526 and as ２勝 on 20190601, so the date inside
// the record decides the wording. A race with a short name shows that name even when the number is
// asked for; a nameless one shows ９Ｒ in full width but 10Ｒ in half width. Nine runners print as
// [09].
TEST_F(RaceBoxTextTest, ShortNameAgeClassAndRunners) {
  struct Case {
    const char* name;
    std::string rec;
    int withNumber;
    std::string text;
  } cases[] = {
      {"named open race",
       RecordBuilder("RA").SetZen(RA::Ryakusyo3, "有馬記").Set(RA::SyubetuCD, "13").Set(RA::JyokenCD.At(5), "999")
           .Set(RA::JyokenCD.At(1), "000").Set(RA::JyokenCD.At(2), "999").Set(RA::TorokuTosu, 16).Build(),
       1, "有馬記（３歳上ＯＰ）[16]"},
      {"money class before June 2019",
       RecordBuilder("RA").Set(Field{4, 8, FieldKind::kDigits}, "20190526").SetZen(RA::Ryakusyo3, "　　　")
           .Set(RA::RaceNum, 9).Set(RA::SyubetuCD, "13").Set(RA::JyokenCD.At(2), "010").Set(RA::TorokuTosu, 12)
           .Build(),
       1, "９Ｒ（３歳上1000）[12]"},
      {"win class from June 2019",
       RecordBuilder("RA").Set(Field{4, 8, FieldKind::kDigits}, "20190601").SetZen(RA::Ryakusyo3, "　　　")
           .Set(RA::RaceNum, 10).Set(RA::SyubetuCD, "13").Set(RA::JyokenCD.At(2), "010").Set(RA::TorokuTosu, 12)
           .Build(),
       1, "10Ｒ（３歳上２勝）[12]"},
      {"no number asked", RecordBuilder("RA").SetZen(RA::Ryakusyo3, "　　　").Set(RA::RaceNum, 1)
           .Set(RA::SyubetuCD, "11").Set(RA::JyokenCD.At(1), "701").Set(RA::TorokuTosu, 9).Build(),
       0, "（２歳新馬）[09]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRaceDayState();
    CardKind = kCardRegular;
    ASSERT_FALSE(c.rec.empty());
    Keep(1, c.rec);
    std::string text;
    RaceBoxItemText(1, 1, c.withNumber, text);
    EXPECT_EQ(text, c.text);
  }
}

// With CardKind at kCardExpected the kept bytes are a TK record. Its short name is blank, so the
// printed name comes from Hondai. The count has three digits in the record but two in the text:
// "045" gives [45], and "120" stops at [99].
TEST_F(RaceBoxTextTest, SpecialRegistrationNamesAndNomineeCounts) {
  struct Case {
    const char* name;
    const char* hondai;
    const char* nominees;
    std::string text;
  } cases[] = {
      {"セントウル", "セントウルステークス", "045", "トウル（３歳上ＯＰ）[45]"},
      {"京都大賞典", "京都大賞典", "012", "京大賞（３歳上ＯＰ）[12]"},
      {"120 nominees", "セントウルステークス", "120", "トウル（３歳上ＯＰ）[99]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRaceDayState();
    CardKind = kCardExpected;
    Keep(1, RecordBuilder("TK").SetZen(TK::Ryakusyo3, "　　　").SetZen(TK::Hondai, c.hondai)
                .Set(TK::SyubetuCD, "13").Set(TK::JyokenCD.At(1), "999").Set(TK::TorokuTosu, c.nominees).Build());
    std::string text;
    RaceBoxItemText(1, 1, 1, text);
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(RaceBoxTextTest, RaceOutsideTheKeptRecordsHasNoText) {
  CardKind = kCardRegular;
  // Race 2 has an offset, but the 95 bytes after it are far too few for a race record.
  RAOffsetTbl[1][2] = 5;
  DayRAText = std::string(100, ' ');
  for (const auto& [venue, race] : std::vector<std::pair<int, int>>{{1, 2}, {0, 1}, {5, 1}, {1, 16}}) {
    // Starting from "x" shows that the text is emptied, not merely left alone.
    std::string text = "x";
    RaceBoxItemText(venue, race, 1, text);
    EXPECT_EQ(text, "") << venue << "," << race;
  }
}

}  // namespace
}  // namespace tavrin
