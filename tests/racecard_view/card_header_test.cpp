// The race card's header labels and the clearing of the card.
#include "racecard_view/card_header.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/main_form.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/course_page.h"
#include "racecard_view/gosou_page.h"
#include "racecard_view/kako_page.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/shisu_page.h"
#include "racecard_view/yosou_page.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "sys/text.h"
#include "ui/text_layout.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// The race card's header on the started program's main window.
class CardHeaderTest : public StartedProgramTest {
 protected:
  // The table tests call this again for each case, so everything a case may change has to be set
  // here, even fields that could be left at their start values.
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
    // Prize money is held in units of 100 yen, so 150000 shows as 1500万. The total equals the
    // first prize here, which leaves the total's label empty.
    RaceHonShoukin[1] = 150000;
    RaceShoukinKei[1] = 150000;
  }
  TRaceCardHeader& Header() { return *MainForm->CardHeader; }
};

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
  // With the edition "0" its label is empty, and the name moves up to the place where the edition
  // would begin.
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
  // The going 稍重 has code 2 but is item 1 of the box, whose items count from 0. The index of
  // KaisaiBaba is the venue, CardKeibajou.
  EXPECT_EQ(KaisaiBaba[1], 2);
  EXPECT_EQ(h.BabaBox.ItemIndex(), 1);
}

TEST_F(CardHeaderTest, HeaderLabelsFollowTheRace) {
  struct Case {
    const char* name;
    std::function<void()> race;
    // A pointer to member rather than a label, because the header is looked up through MainForm
    // only after the case's own SetUp.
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
      {"a prize of 億", [] { RaceHonShoukin[1] = 1500000; }, &TRaceCardHeader::Shoukin1Lbl, "１着本賞金1億5000万"},
      {"a whole 億", [] { RaceHonShoukin[1] = 2000000; }, &TRaceCardHeader::Shoukin1Lbl, "１着本賞金2億"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the plain race back, so that a change from one case, such as the grade, does not carry
    // over into the next.
    SetUp();
    c.race();
    ShowCardHeader();
    EXPECT_EQ((Header().*c.label).Caption, c.caption);
  }
}

// Both prizes show whole, one after the other, on the prize panel, which
// grows to the left of its design for them and stays right of the course
// record.
TEST_F(CardHeaderTest, BothPrizesShowWholeSideBySide) {
  // The record text fills the space to the left of the prize panel, which limits how far the panel
  // can grow.
  RaceRecordText1 = "コースレコード";
  RaceRecordText2 = "2分10秒9 シルバー57前田優 2026.01.04";
  const struct {
    const char* name;
    // The amounts are in units of 100 yen: 1500000 is 1億5000万 and 1620000 is 1億6200万, the longer
    // captions that make the panel grow.
    std::int32_t first, total;
  } cases[] = {{"first prize only", 1500000, 1500000},
               {"both below 億", 150000, 162000},
               {"both of 億", 1500000, 1620000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RaceHonShoukin[1] = c.first;
    RaceShoukinKei[1] = c.total;
    ShowCardHeader();
    TRaceCardHeader& h = Header();
    // The right edge of the design is the fixed point: a wider panel has to move its Left by the
    // same amount.
    const int right = TRaceCardHeader::kPrizeLeft + TRaceCardHeader::kPrizeWidth;
    EXPECT_EQ(h.ShoukinPnl.Left + h.ShoukinPnl.Width, right);
    EXPECT_GT(h.ShoukinPnl.Left, h.RecordLbl2.Left + h.RecordLbl2.Width);
    EXPECT_LE(h.Shoukin1Lbl.Left + h.Shoukin1Lbl.Width, h.ShoukinPnl.Width);
    // Equal amounts mean no added money and so no second caption to place.
    if (c.first != c.total) {
      EXPECT_GT(h.SouShoukin1Lbl.Left, h.Shoukin1Lbl.Left + h.Shoukin1Lbl.Width);
      EXPECT_LE(h.SouShoukin1Lbl.Left + h.SouShoukin1Lbl.Width, h.ShoukinPnl.Width);
    }
  }
}

TEST_F(CardHeaderTest, NameStaysLeftOfTheGrade) {
  // A three-digit edition and a grade squeeze the name from both sides, and the name itself is too
  // long for what remains.
  RaceJuushouKai = "123";
  RaceGrade = "[ＧⅠ]";
  RaceName = "とても長い名前のレースとても長い名前のレース記念";
  ShowCardHeader();
  TRaceCardHeader& h = Header();
  EXPECT_EQ(h.RaceKaisuLbl.Caption, "第123回");
  // The name starts one pixel after the edition label, so its place depends on the width of that
  // caption.
  EXPECT_EQ(h.RaceNameLbl.Left, h.RaceKaisuLbl.Left + h.RaceKaisuLbl.Width + 1);
  EXPECT_LE(h.RaceNameLbl.Left + h.RaceNameLbl.Width, h.RaceGradeLbl.Left);
  EXPECT_LE(h.RaceNameLbl.Width, 200);
}

// The first line of the race text: no label runs into the next one or into
// the venue box, and the class is shown whole while the line holds it.
TEST_F(CardHeaderTest, TheRaceLineLaysItsLabelsOutSideBySide) {
  struct Case {
    const char* name;
    std::function<void()> race;
    // Whether the class label is expected to be wide enough for its full caption; only the last
    // case is too long for the line.
    bool classWhole;
  } cases[] = {
      {"a plain race", [] {}, true},
      {"international, designated, weight for age",
       [] { RaceJouken = "（国際）［指］，３歳以上オープン，別定"; },
       true},
      {"a long name with edition and grade",
       [] {
         RaceJuushouKai = "123";
         RaceGrade = "[ＧⅠ]";
         RaceName = "とても長い名前のレースとても長い名前のレース記念";
         RaceJouken = "（国際）［指］，３歳以上オープン，定量";
       },
       true},
      {"a jump race with a two-kanji turn",
       [] {
         RaceShibaDa = "障";
         RaceKyori = 4250;
         RaceMawari = "直線";
         RaceTenkou = "小雪";
         RaceJouken = "（混合）［指］，障害３歳以上オープン，ハンデ";
       },
       true},
      {"a class longer than the line",
       [] { RaceJouken = "（国際）（特指）［指］（見習騎手）（牝）（混合），３歳以上オープン，別定，別定，別定"; },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.race();
    ShowCardHeader();
    TRaceCardHeader& h = Header();
    // Labels are listed from left to right so that neighbours can be compared. A grade label
    // without a caption is left out, and the name is then checked directly against the class.
    std::vector<const ui::TLabel*> line = {&h.RaceNameLbl};
    if (!h.RaceGradeLbl.Caption.empty()) line.push_back(&h.RaceGradeLbl);
    for (const ui::TLabel* label : {&h.RaceClassLbl, &h.RaceCourseLbl, &h.RaceMawariLbl, &h.RaceTenkiLbl}) line.push_back(label);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      EXPECT_LE(line[i]->Left + line[i]->Width, line[i + 1]->Left) << line[i]->Name << " runs into " << line[i + 1]->Name;
    }
    EXPECT_LE(h.RaceTenkiLbl.Left + h.RaceTenkiLbl.Width, h.KeibajouBox.Left);
    EXPECT_GE(h.RaceNameLbl.Width, 48) << "the name keeps some room";
    // A separate label with the same font and caption gives the natural width of the class text. A
    // narrower label in the header means that the text was cut.
    ui::TLabel whole(nullptr, "Whole");
    whole.Font = h.RaceClassLbl.Font;
    whole.SetCaption(h.RaceClassLbl.Caption);
    whole.AdjustSize();
    EXPECT_EQ(h.RaceClassLbl.Width >= whole.Width, c.classWhole);
    // A later weather or course change lays the line out again.
    RaceTenkou = "小雨";
    ShowHeaderWeather();
    // Five digits make the course caption wider than in any case above, so the labels after it
    // have to give way again.
    RaceKyori = 12000;
    ShowHeaderCourse();
    for (size_t i = 0; i + 1 < line.size(); ++i) EXPECT_LE(line[i]->Left + line[i]->Width, line[i + 1]->Left);
    EXPECT_LE(h.RaceTenkiLbl.Left + h.RaceTenkiLbl.Width, h.KeibajouBox.Left);
  }
}

// The race and going boxes show each of their items whole, the widest
// texts a race can give too: a named race, a jump maiden race with a full
// field and an old money class.
TEST_F(CardHeaderTest, TheRaceAndGoingBoxesShowEveryItemWhole) {
  // The short name, race type, class code and field size are what the item texts are built from.
  // The last record has a blank short name and a 2019 date for the old money class.
  const std::string records[] = {
      RecordBuilder("RA").SetZen(RA::Ryakusyo3, "有馬記").Set(RA::SyubetuCD, "13").Set(RA::JyokenCD.At(2), "999")
          .Set(RA::TorokuTosu, 16).Build(),
      RecordBuilder("RA").SetZen(RA::Ryakusyo3, "障害戦").Set(RA::SyubetuCD, "19").Set(RA::JyokenCD.At(3), "703")
          .Set(RA::TorokuTosu, 18).Build(),
      RecordBuilder("RA").Set(Field{4, 8, FieldKind::kDigits}, "20190526").SetZen(RA::Ryakusyo3, "　　　")
          .Set(RA::RaceNum, 12).Set(RA::SyubetuCD, "13").Set(RA::JyokenCD.At(2), "016").Set(RA::TorokuTosu, 18).Build(),
  };
  CardKind = kCardRegular;
  SelKeibajou = 1;
  for (const std::string& rec : records) {
    // The offset is the length of the day text before the record is appended, so it points at the
    // record's first byte. The count is raised first because races are numbered from 1.
    RAOffsetTbl[1][++KaisaiRaceCount[1]] = static_cast<std::int32_t>(DayRAText.size());
    DayRAText += rec;
  }
  FillRaceBox();
  ASSERT_EQ(Header().RaceBox.Items.Count(), 3);
  // Items count from 0, so this is the second record: short name, class in brackets, then the
  // number of runners.
  EXPECT_EQ(Header().RaceBox.Items[1], "障害戦（障４上未勝利）[18]");
  for (const ui::TComboBox* box : {&Header().RaceBox, &Header().BabaBox}) {
    for (int i = 0; i < box->Items.Count(); ++i) {
      // TextRoom is the width the box leaves for its text; a wider item would be cut off.
      EXPECT_LE(ui::MeasureText(box->Font, box->Items[i]).width, box->TextRoom())
          << box->Name << ": " << sys::SjisToUtf8(box->Items[i]);
    }
  }
}

TEST_F(CardHeaderTest, ClearingTheCardEmptiesTheBoxesAndTheOpenRace) {
  // The values set here differ from the cleared ones, so that the checks below cannot pass on
  // leftover defaults.
  CardOpen = true;
  CardKind = kCardRegular;
  RunnerCount = 16;
  RaceKyori = 1600;
  Header().KeibajouBox.Items.Add("中山");
  Header().KeibajouBox.SetItemIndex(0);
  Header().BabaBox.SetItemIndex(3);
  ClearCardView();
  ClearOpenRace();
  EXPECT_FALSE(CardOpen);
  EXPECT_EQ(CardKind, 0);
  EXPECT_EQ(RunnerCount, 0);
  EXPECT_EQ(RaceKyori, 0);
  // A cleared date is eight zeros, not an empty string.
  EXPECT_EQ(RaceHiduke, "00000000");
  EXPECT_EQ(RaceBaba, "良");
  EXPECT_EQ(Header().KeibajouBox.Items.Count(), 0);
  // The venue box loses its items and so has no selection, while the going box returns to its
  // first item, matching 良 above.
  EXPECT_EQ(Header().KeibajouBox.ItemIndex(), -1);
  EXPECT_EQ(Header().BabaBox.ItemIndex(), 0);
}

TEST_F(CardHeaderTest, OpeningARaceFillsTheFivePageImagesGreen) {
  ui::TImage* images[] = {&MainForm->GosouPage->GosouImg, &MainForm->YosouPage->YosouImg,
                          &MainForm->ShisuPage->ShisuImg, &MainForm->CoursePage->CourseImg,
                          &MainForm->KakoPage->KakoImg};
  // Painted white beforehand, so that green can only come from ResetCardImages.
  for (ui::TImage* image : images) {
    image->Canvas().Brush.Color = ui::clWhite;
    image->Canvas().FillRect({0, 0, image->Width, image->Height});
  }
  ResetCardImages();
  for (ui::TImage* image : images) {
    // Opposite corners show that the fill reaches the full size of the image; the last pixel is at
    // Width - 1, Height - 1.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{image->Width - 1, image->Height - 1}})
      EXPECT_EQ(image->Canvas().Pixel(x, y), ui::clGreen) << image->Name << " " << x << "," << y;
  }
}

}  // namespace
}  // namespace tavrin
