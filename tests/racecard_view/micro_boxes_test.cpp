// The hover detail boxes: their texts, where they lie on the past-five-runs
// and index images, and that they stay inside the image with 18 runners.
#include "racecard_view/micro_boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_cells.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/page_templates.h"
#include "store/layouts_master.h"
#include "store/record_builder.h"
#include "sys/text.h"
#include "tests/racecard_view/card_page_fixture.h"

namespace tavrin {
namespace {

// The texts in got are worked out while the table is being built, so every function under test has
// run before the first comparison; name just labels a failure.
struct TextCase {
  const char* name;
  std::string got;
  std::string want;
};

TEST(MicroBoxTextTest, PrizeCareerRotationAndTotalPrizeLines) {
  // Prize figures count hundreds of yen: 1500000 / 100 gives 15000万, and 15000 gives 150, padded
  // to five columns. ManYenText keeps one decimal, so 1234596 is 12345.96 and rounds up to
  // 12346.0, while 5 is 0.05 and becomes 0.1. CareerText adds all four counts to get the starts:
  // 3+1+0+5 is 9 and 12+3+4+100 is 119. Numbers below ten come out full-width.
  const TextCase cases[] = {
      {"first prize", PrizeLineText(1, 1500000), "１着賞金15000万"},
      {"small prize right-aligned", PrizeLineText(5, 15000), "５着賞金  150万"},
      {"total prize rounding carries", ManYenText("1234596"), "12346.0"},
      {"half rounds up", ManYenText("5"), "0.1"},
      {"no prize", ManYenText("0"), "0.0"},
      {"not a number", ManYenText(""), "0.0"},
      {"career below ten", CareerText(" 3. 1. 0. 5"), "９戦３勝"},
      {"long career", CareerText("12. 3. 4.100"), "119戦12勝"},
      {"months get ぶり", RotationLineText("３ヵ月"), "ローテーション ３ヵ月ぶり"},
      {"half months get ぶり", RotationLineText("１０ヵ月半"), "ローテーション １０ヵ月半ぶり"},
      {"weeks do not", RotationLineText("中２週"), "ローテーション 中２週"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.want);
  }
}

// Past race 2 of runner 1: crossed the line third, placed sixth.
void SetDemotedRun() {
  // The first index is the runner, the second how many races back. Several fields overlap on
  // purpose: the key ends in race 11 while GosouRaceNum says 05, so a test can tell which of them
  // a text is read from.
  GosouKeibajou[1][2] = "中山";
  GosouRaceKey[1][2] = "2019060106030511";
  GosouJyoCD[1][2] = "06";
  GosouHiduke[1][2] = "20190601";
  GosouRaceNum[1][2] = "05";
  GosouRyaku3[1][2] = "";
  GosouClass[1][2] = " 500";
  GosouShibaDa[1][2] = "ダ";
  GosouKyori[1][2] = 1200;
  GosouBaba[1][2] = "重";
  GosouChakujun[1][2] = "03";
  GosouIjou[1][2] = "06";
  // Two characters per corner, so the first corner here is blank and the box text starts at the
  // second: " 6- 5- 4".
  GosouCorner[1][2] = "   6 5 4";
  GosouTime[1][2] = "1110";
  GosouPace[1][2] = "Ｈ";
  GosouIchiPace[1][2] = "Ｍ";
  GosouAgari[1][2] = "352";
  GosouBataijuu[1][2] = "480";
  GosouKishu[1][2] = "57.0騎手";
  GosouTimeSa[1][2] = "0.4";
  GosouAiteName[1][2] = "ライバル";
  GosouTousuu[1][2] = "16";
  GosouUmaban[1][2] = "05";
  GosouNinki[1][2] = "03";
}

TEST_F(CardPageTest, PastRaceBoxOfADemotedRun) {
  OpenCard(1);
  SetDemotedRun();
  const PastRaceBoxTexts texts = MakePastRaceBoxTexts(1, 2);
  EXPECT_EQ(texts.heading, "２走前");
  // The meeting and day numbers, 3 and 5, are taken from the race key (03 and 05 after the course
  // code 06).
  EXPECT_EQ(texts.meeting, "3回中山5日 19/06/01");
  EXPECT_EQ(texts.race, "５R １勝ｸﾗｽ");
  EXPECT_EQ(texts.course, "ダ1200m重");
  EXPECT_EQ(texts.finish, "３入");
  EXPECT_EQ(texts.corners, " 6- 5- 4");
  EXPECT_EQ(texts.time, "1分11秒0");
  // The order is GosouIchiPace first, then GosouPace; the two values differ so that a swap would
  // show.
  EXPECT_EQ(texts.pace, "Ｍ/Ｈ");
  EXPECT_EQ(texts.agari, "35秒2");
  EXPECT_EQ(texts.taiju, "480㌔");
  // Not the winner: the margin goes after the opponent's name.
  EXPECT_EQ(texts.margin, "0.4");
  EXPECT_FALSE(texts.marginFirst);
  EXPECT_EQ(texts.field, "16頭５番３人");
}

// Between the brackets nothing is drawn over anything else: not the opening
// bracket, not the closing one, not the margin or the name.
TEST(PastRaceBoxBracket, MarginAndNameStandSideBySideInsideTheBrackets) {
  // Half-width characters 6 pixels, full-width ones 11, as the box's font.
  const auto widthOf = [](const std::string& text) {
    int width = 0;
    for (size_t i = 0; i < text.size();) {
      const int length = sys::SjisCharLength(text, i);
      width += length == 2 ? 11 : 6;
      i += length;
    }
    return width;
  };
  // The free space runs from 35 + 12 = 47 to 154, which is 107 pixels. The 16-character name alone
  // would take 176, so it has to be cut. Its seven remaining characters take 77, which leaves room
  // for "1.2" (77 + 18 = 95) as well as for 大差 (77 + 22 = 99).
  constexpr int kOpen = 35, kOpenWidth = 12, kClose = 154;
  struct Case {
    const char* name;
    std::string margin, opponent;
    bool marginFirst;
    std::string shown;  // the name as drawn
  } cases[] = {
      {"winner", "0.0", "クメシジ", true, "クメシジ"},
      {"beaten", "0.5", "ロードソカト", false, "ロードソカト"},
      {"beaten by a long name", "1.2", "ゴールドベルグアンドダイヤモンド", false, "ゴールドベルグ"},
      {"winner by a distance, long name", "大差", "ゴールドベルグアンドダイヤモンド", true, "ゴールドベルグ"},
      {"no margin", "", "ロードソカト", false, "ロードソカト"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PastRaceBoxTexts texts;
    texts.margin = c.margin;
    texts.opponent = c.opponent;
    texts.marginFirst = c.marginFirst;
    const BracketLayout layout = LayOutBracket(texts, kOpen, kOpenWidth, kClose, widthOf);
    EXPECT_EQ(layout.opponent, c.shown);
    // An empty margin has no width, but its left position still enters both bounds below, so the
    // layout must give it a place inside the brackets even then.
    const int marginEnd = layout.marginLeft + (c.margin.empty() ? 0 : widthOf(c.margin));
    const int nameEnd = layout.opponentLeft + widthOf(layout.opponent);
    EXPECT_GE(std::min(layout.marginLeft, layout.opponentLeft), kOpen + kOpenWidth);
    EXPECT_LE(std::max(marginEnd, nameEnd), kClose);
    // Without a margin there are no two texts whose order could be checked.
    if (c.margin.empty()) continue;
    if (c.marginFirst) {
      EXPECT_LE(marginEnd, layout.opponentLeft);
    } else {
      EXPECT_LE(nameEnd, layout.marginLeft);
    }
  }
}

TEST_F(CardPageTest, PastRaceBoxOfAScratchedRunShowsNoResultFigures) {
  OpenCard(1);
  SetDemotedRun();
  // The time, weight, margin and popularity set by SetDemotedRun stay in place, so the empty texts
  // below must come from the scratched status and not from absent data. The field text likewise
  // drops its "３人" although GosouNinki is still 03.
  GosouChakujun[1][2] = "00";
  GosouIjou[1][2] = "消";
  const PastRaceBoxTexts texts = MakePastRaceBoxTexts(1, 2);
  EXPECT_EQ(texts.finish, "取消");
  EXPECT_EQ(texts.time, "");
  EXPECT_EQ(texts.taiju, "");
  EXPECT_EQ(texts.margin, "");
  EXPECT_EQ(texts.field, "16頭５番");
}

TEST_F(CardPageTest, PastRaceBoxClassesBeforeJune2019AndNamedRaces) {
  OpenCard(1);
  SetDemotedRun();
  // The last day of the old class names: with 20190601 the same " 500" reads １勝ｸﾗｽ, one day
  // earlier it reads 500万. The race key keeps its June date, so the class has to follow
  // GosouHiduke.
  GosouHiduke[1][2] = "20190531";
  EXPECT_EQ(MakePastRaceBoxTexts(1, 2).race, "５R 500万");
  // The full-width space inside the short name is dropped in the box, giving ダビ, and the class
  // moves into parentheses behind the name.
  GosouRyaku3[1][2] = "ダ　ビ";
  GosouClass[1][2] = "ＧⅠ";
  GosouRaceNum[1][2] = "11";
  GosouRaceKey[1][2] = "2019060106100511";
  const PastRaceBoxTexts texts = MakePastRaceBoxTexts(1, 2);
  EXPECT_EQ(texts.race, "11R ダビ（ＧⅠ）");
  EXPECT_EQ(texts.meeting, "10回中山5日 19/05/31");
  // The two offsets are checked with a two-digit meeting, a two-digit race number and a named race
  // all set together, so this case does not tell which of them causes which shift.
  EXPECT_EQ(texts.meetingDx, -2);
  EXPECT_EQ(texts.raceDx, 4);
}

TEST_F(CardPageTest, ProfileLinesComeFromTheHorseRecord) {
  OpenCard(1);
  RecordBuilder um("UM");
  // Ancestor 1 is read as the sire, 2 as the dam and 5 as the dam's sire. The names are also
  // shortened for the box: the space in the sire's name goes, コーポレーション becomes Corp., the long
  // mark in ファーム turns half-width, and so do the owner's full-width letters.
  um.Set(UM::KeiroCD, 1)
      .SetZen(UM::KettoBamei.At(1), "ディープ　ブレイズン")
      .SetZen(UM::KettoBamei.At(2), "ハハウマ")
      .SetZen(UM::KettoBamei.At(5), "ハハチチ")
      .SetZen(UM::BreederName, "社台コーポレーション白老ファーム")
      .SetZen(UM::BanusiName, "馬主ＡＢＣ");
  CardUMText = um.Build();
  ASSERT_FALSE(CardUMText.empty());
  // CardUMText holds a single record, so offset 0 is the one that runner 1 can point to.
  CardUMOffset[1] = 0;
  // Both amounts are in hundreds of yen, but the first is shown in whole 万 (123400 gives 1234) and
  // the second with a decimal (12345.96 gives 12346.0).
  ShuutokuArr[1] = "123400";
  HonShoukinArr[1] = "1234596";
  const ProfileTexts texts = MakeProfileTexts(1);
  EXPECT_EQ(texts.prize, "賞金 1234万（12346.0万）　栗毛　父ディープブレイズン");
  EXPECT_EQ(texts.haha, "母ハハウマ（母父ハハチチ）  生産 社台Corp.白老ファｰム");
  EXPECT_EQ(texts.banushi, "馬主 馬主ABC");
  // A record offset past the day's records reads as no record.
  CardUMOffset[1] = 10;
  EXPECT_EQ(MakeProfileTexts(1).prize, "");
}

TEST_F(CardPageTest, BoxesStayInsideTheImageWithEighteenRunners) {
  OpenCard(18);
  // Below 18 runners the boxes start one pixel under the last 27-pixel row, 478 for 17 runners.
  // The same sum would give 505 for 18, so the full card is placed one pixel higher to fit the
  // image.
  EXPECT_EQ(MicroBoxTop(kGosouImgHeight), 504);
  OpenCard(17);
  EXPECT_EQ(MicroBoxTop(kGosouImgHeight), 18 + 27 * 17 + 1);

  OpenCard(18);
  SetDemotedRun();
  PaintGosouPage();
  SelUma = 1;
  HoverCol = 2;
  // ShowMicroSeiseki is the one drawing call made here, yet the loop below also looks at x 300,
  // inside the runner's box. The flag is set first so that the runner's boxes are drawn along with
  // the past race's.
  MicroUmaRedraw = true;
  ShowMicroSeiseki();
  // The bottom edge line of every box is on the image; the last row keeps
  // its own bottom line above the boxes.
  for (int x : {10, 300, 600, 700}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(Pixel(Gosou(), x, kGosouImgHeight - 1), kFrameGrey);
    EXPECT_EQ(Pixel(Gosou(), x + 1, SeisekiPnl.RowTop(18) + 26), kFrameGrey);
  }
  // The past race's bottom line of texts is drawn whole above the edge.
  const int textTop = 504 + CardTemplates.MChakuLbl.Top;
  EXPECT_GT(CountInk(Gosou(), ui::Rect(634, textTop, 680, kGosouImgHeight - 1)), 0);
}

TEST_F(CardPageTest, BoxTextsEndAboveTheBoxesBottomEdge) {
  const PageTemplates t = DesignPageTemplates();
  // The labels are listed by hand; one added to the templates is not checked until it is added
  // here too.
  const LabelTemplate* labels[] = {
      &t.MMBameiLbl,   &t.MMKishuLbl,   &t.MM2Lbl,       &t.MM2Lbl2,      &t.MShoukin1Lbl,
      &t.MShoukin3Lbl, &t.MShoukin5Lbl, &t.MZenLbl,      &t.MShibaOmoLbl, &t.MShougaiLbl,
      &t.MRentaiLbl,   &t.MSensekiLbl,  &t.MRotationLbl, &t.MShoukinLbl,  &t.MHahaLbl,
      &t.MToresenLbl,  &t.MSenseiLbl,   &t.MBanushiLbl,  &t.MKeibajouLbl, &t.MClassLbl,
      &t.MCourseLbl,   &t.MChakuLbl,    &t.MIchiLbl,     &t.MTimeLbl,     &t.MPaceLbl,
      &t.MPaceLbl2,    &t.MAgariLbl,    &t.MTaijuLbl,    &t.MKishuLbl,    &t.MBlinkerLbl,
      &t.MKakkoLbl,    &t.MKakko2Lbl,   &t.MChakusaLbl,  &t.M2ChakuLbl,   &t.MNinkiLbl,
  };
  // Used for measuring text and never drawn on, so its size does not matter.
  ui::TBitmap bitmap(10, 10);
  for (const LabelTemplate* label : labels) {
    SCOPED_TRACE(label->Left * 100 + label->Top);
    // The height depends on the font, so each label's own must be set before measuring. The limit
    // of kMicroBoxHeight - 1 keeps the bottom edge row free.
    bitmap.Canvas().Font = label->Font;
    EXPECT_LE(label->Top + bitmap.Canvas().TextHeight("１"), kMicroBoxHeight - 1);
  }
}

TEST_F(CardPageTest, RunnerWithoutHorseRecordGetsClearedBoxes) {
  OpenCard(2);
  PaintGosouPage();
  RecordBuilder um("UM");
  CardUMText = um.Build();
  CardUMOffset[1] = 0;
  SeisekiSougouArr[1] = " 1. 0. 0. 2";
  SelUma = 1;
  ShowMicroUma();
  const int top = MicroBoxTop(kGosouImgHeight);
  const ui::TRect runnerBox = ui::Rect(150, top + 1, 580, top + 44);
  // Proves that runner 1 left something in the box; without it, the zero counts for runner 2 would
  // pass even if nothing had ever been drawn.
  ASSERT_GT(CountInk(Gosou(), runnerBox), 0);
  SelUma = 2;
  ShowMicroUma();
  EXPECT_EQ(CountInk(Gosou(), runnerBox), 0);
  ShowMicroKettou();
  EXPECT_EQ(CountInk(Gosou(), runnerBox), 0);
}

TEST_F(CardPageTest, PastRaceBoxIs83PixelsFurtherLeftOnTheIndexImage) {
  OpenCard(3);
  SetDemotedRun();
  SelUma = 1;
  HoverCol = 2;
  const int top = MicroBoxTop(kGosouImgHeight);
  const PageTemplates& t = CardTemplates;
  // The right border column of the heading panel, a frame line that shows where the box was drawn.
  const int headingRight = t.MidashiPnl2.Right() - 1;

  ShowMicroSeiseki();
  EXPECT_EQ(Pixel(Gosou(), headingRight, top + 20), kFrameGrey);
  EXPECT_EQ(Pixel(Gosou(), headingRight - kShisuBoxShift, top + 20), ui::clWhite);

  // From here the drawing goes to the index image. The pair of pixel checks is then reversed: grey
  // at the shifted column and white at the unshifted one.
  PaintTargetImg = &Shisu();
  MicroUmaRedraw = true;
  ShowMicroSeiseki();
  EXPECT_EQ(Pixel(Shisu(), headingRight - kShisuBoxShift, top + 20), kFrameGrey);
  EXPECT_EQ(Pixel(Shisu(), headingRight, top + 20), ui::clWhite);
  // The meeting line starts inside the moved box.
  const int textLeft = t.MicroSPnl.Left - kShisuBoxShift + t.MKeibajouLbl.Left;
  EXPECT_GT(CountInk(Shisu(), ui::Rect(textLeft, top + 3, textLeft + 25, top + 15)), 0);
  // The first call drew on this image without the shift, so ink here would mean that the second
  // call had painted on the wrong image.
  EXPECT_EQ(CountInk(Gosou(), ui::Rect(textLeft, top + 3, textLeft + 25, top + 15)), 0);
}

}  // namespace
}  // namespace tavrin
