// The race card's header labels, a jockey's rates and the race box texts.
#include "racecard/card_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "core/main_form.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/race_card_header.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// The race card's header on the started program's main window.
class CardHeaderTest : public StartedProgramTest {
 protected:
  // The base class must start the program first, as the header sits on its main window. The values
  // then describe one complete race, which each test alters where needed. Prizes count hundreds of
  // yen, so 150000 shows as 1500万.
  void SetUp() override {
    StartedProgramTest::SetUp();
    CardKeibajou = 1;
    RaceNum = 11;
    RaceHiduke = "20261213";
    RaceHassou = "１５４０";
    RaceYoubi = "日";
    RaceKeibajouName = "中山";
    RaceJuushouKai = "0";
    RaceName = "テスト特別";
    RaceTitle = "中山１１Ｒ";
    RaceRyaku3 = "テスト";
    RaceGrade.clear();
    RaceJouken = "３歳以上，２勝クラス，定量";
    RaceShibaDa = "芝";
    RaceKyori = 2000;
    RaceMawari = "右";
    RaceTenkou = "晴";
    RaceBaba = "稍重";
    RaceHondai = "テスト特別";
    RaceHonShoukin[1] = 150000;
    RaceShoukinKei[1] = 150000;
  }
  TRaceCardHeader& Header() { return *MainForm->CardHeader; }
};

// With edition "0" the edition label is empty and the name starts at that label's left edge. The
// total prize equals the main prize, so its label stays blank. The going 稍重 is kept as 2 but
// selects item 1, because the box counts from 0.
TEST_F(CardHeaderTest, HeaderLabelsOfARace) {
  ShowCardHeader();
  TRaceCardHeader& h = Header();
  EXPECT_EQ(h.RaceBangouLbl.Caption, "11R");
  EXPECT_EQ(h.RaceBangouLbl.Left, 15);
  EXPECT_EQ(h.RaceHidukeLbl.Caption, "26/12/13");
  EXPECT_EQ(h.RaceTimeLbl.Caption, "１５：４０");
  EXPECT_EQ(h.RaceYoubiLbl.Caption, "日");
  EXPECT_EQ(h.RaceYoubiLbl2.Caption, "曜");
  EXPECT_EQ(h.RaceJouLbl.Caption, "中山");
  EXPECT_EQ(h.RaceKaisuLbl.Caption, "");
  EXPECT_EQ(h.RaceNameLbl.Caption, "テスト特別");
  EXPECT_EQ(h.RaceNameLbl.Left, h.RaceKaisuLbl.Left);
  EXPECT_EQ(h.RaceGradeLbl.Caption, "");
  EXPECT_EQ(h.RaceCourseLbl.Caption, "芝2000m");
  EXPECT_EQ(h.RaceMawariLbl.Caption, "（右回り）");
  EXPECT_EQ(h.RaceTenkiLbl.Caption, "晴");
  EXPECT_EQ(h.RaceTenkiLbl.Hint, "天候：晴");
  EXPECT_EQ(h.RaceClassLbl.Caption, "（３歳以上，２勝クラス，定量）");
  EXPECT_EQ(h.RaceNameLLbl.Caption, "レース名全称：テスト特別");
  EXPECT_EQ(h.Shoukin1Lbl.Caption, "１着本賞金 1500万");
  EXPECT_EQ(h.SouShoukin1Lbl.Caption, "");
  EXPECT_EQ(KaisaiBaba[1], 2);
  EXPECT_EQ(h.BabaBox.ItemIndex(), 1);
}

// Each case changes one global of SetUp's race and checks one label, chosen by a pointer to
// member. A short name of full-width spaces counts as none. The total prize shows here because
// 162000 differs from the main prize of 150000.
TEST_F(CardHeaderTest, HeaderLabelsFollowTheRace) {
  struct Case {
    const char* name;
    std::function<void()> race;
    ui::TLabel TRaceCardHeader::*label;
    std::string caption;
  } cases[] = {
      {"single-digit race", [] { RaceNum = 3; }, &TRaceCardHeader::RaceBangouLbl, "3R"},
      {"holiday", [] { RaceYoubi = "祝"; }, &TRaceCardHeader::RaceYoubiLbl2, "日"},
      {"no post time", [] { RaceHassou = "００００"; }, &TRaceCardHeader::RaceTimeLbl, ""},
      {"edition", [] { RaceJuushouKai = "71"; }, &TRaceCardHeader::RaceKaisuLbl, "第71回"},
      {"no short name: the title", [] { RaceRyaku3 = "　　　"; }, &TRaceCardHeader::RaceNameLbl, "中山１１Ｒ"},
      {"grade", [] { RaceGrade = "[ＧⅡ]"; }, &TRaceCardHeader::RaceGradeLbl, "[ＧⅡ]"},
      {"two-kanji turn", [] { RaceMawari = "直線"; }, &TRaceCardHeader::RaceMawariLbl, "（直線）"},
      {"added money", [] { RaceShoukinKei[1] = 162000; }, &TRaceCardHeader::SouShoukin1Lbl,
       "１着総賞金 1620万"},
      {"no prize", [] { RaceHonShoukin[1] = 0; }, &TRaceCardHeader::Shoukin1Lbl, "１着本賞金"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the whole race back; otherwise one case's change, such as race number 3, would carry
    // into the next.
    SetUp();
    c.race();
    ShowCardHeader();
    EXPECT_EQ((Header().*c.label).Caption, c.caption);
  }
}

// The name has 24 full-width characters, so its label must be held to a width of 200 and end
// before the grade. Its left edge is not fixed: it follows the edition's width with a gap of 1.
TEST_F(CardHeaderTest, NameStaysLeftOfTheGrade) {
  RaceJuushouKai = "123";
  RaceGrade = "[ＧⅠ]";
  RaceName = "とても長い名前のレースとても長い名前のレース記念";
  ShowCardHeader();
  TRaceCardHeader& h = Header();
  EXPECT_EQ(h.RaceKaisuLbl.Caption, "第123回");
  EXPECT_EQ(h.RaceNameLbl.Left, h.RaceKaisuLbl.Left + h.RaceKaisuLbl.Width + 1);
  EXPECT_LE(h.RaceNameLbl.Left + h.RaceNameLbl.Width, h.RaceGradeLbl.Left);
  EXPECT_LE(h.RaceNameLbl.Width, 200);
}

// Each value starts away from its cleared state, so a forgotten reset shows. The boxes end
// differently: the venue box loses its items and has no selection (-1), while the going box
// returns to item 0, in step with RaceBaba 良.
TEST_F(CardHeaderTest, ClearRaceCardEmptiesTheBoxesAndTheCard) {
  CardOpen = true;
  CardKind = 1;
  RunnerCount = 16;
  RaceKyori = 1600;
  Header().KeibajouBox.Items.Add("中山");
  Header().KeibajouBox.SetItemIndex(0);
  Header().BabaBox.SetItemIndex(3);
  ClearRaceCard();
  EXPECT_FALSE(CardOpen);
  EXPECT_EQ(CardKind, 0);
  EXPECT_EQ(RunnerCount, 0);
  EXPECT_EQ(RaceKyori, 0);
  EXPECT_EQ(RaceHiduke, "00000000");
  EXPECT_EQ(RaceBaba, "良");
  EXPECT_EQ(Header().KeibajouBox.Items.Count(), 0);
  EXPECT_EQ(Header().KeibajouBox.ItemIndex(), -1);
  EXPECT_EQ(Header().BabaBox.ItemIndex(), 0);
}

// A jockey record of code with this year's and last year's flat counts.
std::string Jockey(const std::string& code, const std::vector<int>& thisYear, const std::vector<int>& lastYear,
                   const char* tozai) {
  RecordBuilder b("KS");
  b.Set(KS::KisyuCode, code).Set(KS::SetYear.At(1), "2026").Set(KS::TozaiCD, tozai);
  // Each year's block is cut into six counts of six digits, so place 3 starts 12 past the block's
  // start. Both lists must hold six entries, as the index is not checked.
  for (int place = 1; place <= 6; ++place) {
    const Field year1 = KS::ChakuKaisuHeichi.At(1);
    const Field year2 = KS::ChakuKaisuHeichi.At(2);
    b.Set(Field{year1.pos + 6 * (place - 1), 6, FieldKind::kDigits}, thisYear[place - 1]);
    b.Set(Field{year2.pos + 6 * (place - 1), 6, FieldKind::kDigits}, lastYear[place - 1]);
  }
  return b.Build();
}

// Rides are the sum of all six counts of both years: 01001 has 15 + 15 = 30, while 01002 has one
// fewer, 29, and gets -1 for both rates. The affiliation does not wait for thirty rides; it is
// filled from the record even then.
TEST_F(CardHeaderTest, JockeyRatesCountBothYearsAndNeedThirtyRides) {
  const std::string path = YearFilePath(JraDataDir, "KS", "2026");
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(path, Jockey("01001", {3, 2, 1, 2, 2, 5}, {2, 1, 1, 1, 1, 9}, "1") +
                                            Jockey("01002", {3, 2, 1, 2, 2, 4}, {2, 1, 1, 1, 1, 9}, "2") +
                                            Jockey("01003", {1, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0}, "9")));
  struct Case {
    const char* name;
    const char* code;
    int win, topThree;
    const char* affiliation;
  } cases[] = {
      // 30 rides: 5 wins (166.7 -> 167), 10 in the top three (333.3 -> 333).
      {"thirty rides", "01001", 167, 333, "美浦"},
      {"twenty-nine rides", "01002", -1, -1, "栗東"},
      {"unknown affiliation", "01003", -1, -1, "不明"},
      {"no record", "09999", -1, -1, ""},
      {"no code", "     ", -1, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The outputs start with values that no case expects, so one left unwritten fails the check.
    std::int32_t win = 0, topThree = 0;
    std::string affiliation = "x";
    GetKishuStats(c.code, win, topThree, affiliation);
    EXPECT_EQ(win, c.win);
    EXPECT_EQ(topThree, c.topThree);
    EXPECT_EQ(affiliation, c.affiliation);
  }
}

// The race box texts of the kept records of a loaded day.
class RaceBoxTextTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetRaceDayState(); }
  // The offset must be taken before the record is appended, as it is the byte where that record
  // begins: 0 while DayRAText is empty.
  static void Keep(int race, const std::string& rec) {
    RAOffsetTbl[1][race] = static_cast<std::int32_t>(DayRAText.size());
    DayRAText += rec;
  }
};

// Condition code 010 reads 1000 for 20190526 but ２勝 for 20190601, so the race's own date picks the
// wording. A blank short name gives way to the race number, full-width for one digit (９Ｒ) and
// half-width for two (10Ｒ); withNumber 0 drops that part but keeps the runner count.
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
    CardKind = 1;
    ASSERT_FALSE(c.rec.empty());
    Keep(1, c.rec);
    std::string text;
    RaceBoxItemText(1, 1, c.withNumber, text);
    EXPECT_EQ(text, c.text);
  }
}

// With CardKind 3 the same table and text hold TK records instead of RA ones. The short name is
// blank, so three characters come from the full name, and not simply its first three: 京都大賞典 gives
// 京大賞. The count has two digits, so 120 nominees show as 99.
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
    CardKind = 3;
    Keep(1, RecordBuilder("TK").SetZen(TK::Ryakusyo3, "　　　").SetZen(TK::Hondai, c.hondai)
                .Set(TK::SyubetuCD, "13").Set(TK::JyokenCD.At(1), "999").Set(TK::TorokuTosu, c.nominees).Build());
    std::string text;
    RaceBoxItemText(1, 1, 1, text);
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(RaceBoxTextTest, RaceOutsideTheKeptRecordsHasNoText) {
  CardKind = 1;
  // This race has an offset, but only 95 blanks follow it, too few for a race record. The other
  // three pairs below were given no record at all. Each must empty the text, not leave the "x" in
  // it.
  RAOffsetTbl[1][2] = 5;
  DayRAText = std::string(100, ' ');
  for (const auto& [venue, race] : std::vector<std::pair<int, int>>{{1, 2}, {0, 1}, {5, 1}, {1, 16}}) {
    std::string text = "x";
    RaceBoxItemText(venue, race, 1, text);
    EXPECT_EQ(text, "") << venue << "," << race;
  }
}

}  // namespace
}  // namespace tavrin
