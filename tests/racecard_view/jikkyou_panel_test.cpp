// The live race panel on the headless host: opening it, staying on top only
// while active, its size and column order, the bracket header, the runner
// cells, the silks picture, the odds refresh and stepping with the
// race-card tab.
#include "racecard_view/jikkyou_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data_service.h"
#include "core/dates.h"
#include "core/main_form.h"
#include "core/program_tables.h"
#include "core/run_state.h"
#include "core/settei_tab.h"
#include "core/settings.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file_state.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/race_day_tick.h"
#include "racecard/windows/race_day_tick.h"
#include "racecard/card_building.h"
#include "racecard_view/card_header.h"
#include "racecard_view/entry.h"
#include "racecard_view/jikkyou_cells.h"
#include "racecard_view/jikkyou_panel.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/silks_image.h"
#include "store/windows/entry.h"
#include "sys/silks_bitmap.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// A data service whose silks call gives a set answer.
class SilksService : public sys::StandInDataService {
 public:
  explicit SilksService(std::vector<char> bitmap) : bitmap_(std::move(bitmap)) {}
  // Answers success for whichever silks are asked for and hands out a copy, so one service can
  // serve repeated paintings.
  int JVFukuFile(const std::string&, std::vector<char>& bitmap) override {
    bitmap = bitmap_;
    return 0;
  }

 private:
  std::vector<char> bitmap_;
};

// Replaces the global data service; later silks requests get these bytes until another call
// replaces it again.
void ServeSilks(std::vector<char> bitmap) { JVLinkObj = std::make_unique<SilksService>(std::move(bitmap)); }

// A started program with a card of n plain runners open and the panel
// ready; Refresh paints it.
class JikkyouPanelTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    UIReady = true;
    CardOpen = true;
    // The clock stamp is renewed before TodayStr is read, so that the race counts as one of today.
    UpdateNowStamp();
    RaceHiduke = TodayStr;
    RaceHassou = "１５４０";
    RaceMawari = "右";
    // 0 leaves bracket one's side to the direction of the turn, and 0 for JikkyouKoteiSide leaves
    // the right edge unfixed.
    JikkyouWaku1Side = 0;
    JikkyouKoteiSide = 0;
    SetRunners(8);
  }

  static void SetRunners(int n) {
    RunnerCount = n;
    // Fills all card rows, not just the first n, so no name, scratching or weight from an earlier
    // call remains. RunnerCount alone decides how many are painted.
    for (int i = 1; i <= kMaxCardRows; ++i) {
      UmaNameArr[i] = "テストホース　　";
      KishuNameArr[i] = "騎手";
      FutanArr[i] = "57.0";
      ChouNameArr[i] = "調教師";
      ShozokuArr[i] = "美浦";
      SeireiArr[i] = "牡３";
      FuNameArr[i] = "チチウマ";
      CardOrder[i] = i;
      IjouArr[i] = 0;
      TanOddsDispArr[i] = "12.3";
      BataijuuArr[i] = "480(+4)";
      FukushokuArr[i] = "";
    }
  }

  // Paints without pressing the button: the open flag is set by hand first. A tate of 1 puts the
  // horses side by side with vertical names, 0 puts them in rows.
  static void Refresh(int tate) {
    JikkyouTate = tate;
    JikkyouOpen = true;
    RefreshJikkyouPanel();
  }

  static ui::TColor Pixel(int x, int y) { return JikkyouForm->BachuuImg.PictureNoResize().Canvas().Pixel(x, y); }

  // Ink (pixels that are not white) of a colour class within a rectangle.
  struct Ink {
    // The start values lie outside the picture, so the first pixel found sets both top and bottom.
    // With no ink they stay as they are and the centre is -1.
    int count = 0, top = 1 << 20, bottom = -1;
    double sumX = 0;
    double CentreX() const { return count ? sumX / count : -1; }
  };
  template <class Pred>
  static Ink InkIn(const ui::TRect& r, Pred pred) {
    Ink ink;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        const ui::TColor c = Pixel(x, y);
        // White is dropped before the predicate is asked, so a predicate that accepts all colours
        // still counts just the drawn pixels.
        if (c == ui::clWhite || !pred(c)) continue;
        ++ink.count;
        ink.sumX += x;
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    return ink;
  }
  // A colour holds red in its low byte, then green, then blue. Dark needs all three below 100,
  // which takes in black lettering and its darker edges.
  static bool Dark(ui::TColor c) { return (c & 0xFF) < 100 && ((c >> 8) & 0xFF) < 100 && ((c >> 16) & 0xFF) < 100; }
  // Red must exceed blue by more than 40. Greys have equal parts and do not count, so this
  // separates the brown notes from black text.
  static bool Brownish(ui::TColor c) { return int(c & 0xFF) > int((c >> 16) & 0xFF) + 40; }
};

TEST_F(JikkyouPanelTest, ItStaysOnTopOnlyWhileItIsTheActiveWindowAndBelongsToTheMainWindow) {
  JikkyouBtnClick();
  ASSERT_TRUE(JikkyouForm->Visible);
  EXPECT_TRUE(JikkyouOpen);
  EXPECT_EQ(JikkyouForm->OwnerWindow, MainForm);
  EXPECT_TRUE(JikkyouForm->Active());
  EXPECT_EQ(JikkyouForm->FormStyle, ui::fsStayOnTop);
  // Losing the front place changes the form style but does not hide the panel or close it.
  MainForm->BringToFront();
  EXPECT_TRUE(JikkyouForm->Visible);
  EXPECT_EQ(JikkyouForm->FormStyle, ui::fsNormal);
  JikkyouForm->BringToFront();
  EXPECT_EQ(JikkyouForm->FormStyle, ui::fsStayOnTop);
  // A click on DummyBtn closes the panel and leaves the main window open.
  ut::Click(JikkyouForm->DummyBtn);
  EXPECT_FALSE(JikkyouOpen);
  EXPECT_FALSE(JikkyouForm->Visible);
  EXPECT_TRUE(MainForm->Visible);
}

TEST_F(JikkyouPanelTest, OpensOnlyOnACardWhoseBracketsAreDrawn) {
  const struct {
    bool open, provisional;
    std::vector<std::string> lines;
  } cases[] = {
      {false, false, {"出馬表を読み込んだ後、このボタンを押すと", "実況ウィンドウを表示することができます。"}},
      {true, true,
       {"この出馬表は枠順が確定していません。", "枠順が確定した出馬表では、実況ウィンドウを表示する",
        "ことができます。"}},
  };
  // The first case has no card, the second a provisional one. Each must show its own message and
  // leave the panel hidden with the open flag clear.
  for (const auto& c : cases) {
    CardOpen = c.open;
    MokuyouCard = c.provisional;
    EXPECT_EQ(MessageShownBy(JikkyouBtnClick), c.lines);
    EXPECT_FALSE(JikkyouForm->Visible);
    EXPECT_FALSE(JikkyouOpen);
  }
}

TEST_F(JikkyouPanelTest, CaptionNamesTheWeekdayOfARaceThatIsNotToday) {
  // The weekday is known in both paintings, so its absence in the first caption comes from the
  // date being today's.
  RaceYoubi = "土";
  Refresh(1);
  EXPECT_EQ(JikkyouForm->Caption, "実況 15:40発走");
  RaceHiduke = "20000101";
  Refresh(1);
  EXPECT_EQ(JikkyouForm->Caption, "実況 土曜15:40発走");
}

TEST_F(JikkyouPanelTest, BracketsSpanTheirHorsesInBothLayouts) {
  const struct {
    int n;
    std::vector<int> brackets;  // of horses 1..n
  } cases[] = {
      {8, {1, 2, 3, 4, 5, 6, 7, 8}},
      {16, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}},
      {17, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8}},
      {18, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8}},
  };
  // Fixes horse 1 at the left. The fixture's right-hand turn would otherwise put it at the right
  // and reverse the expected brackets.
  JikkyouWaku1Side = 1;
  for (const auto& c : cases) {
    SetRunners(c.n);
    Refresh(1);
    // Each horse takes 50 pixels, but the panel does not get narrower than 426: 8 horses need 400
    // and get 426, while 16 get 800.
    EXPECT_EQ(JikkyouForm->ClientWidth(), std::max(426, 50 * c.n)) << c.n;
    EXPECT_EQ(JikkyouForm->ClientHeight(), 385);
    for (int i = 1; i <= c.n; ++i)
      EXPECT_EQ(Pixel((i - 1) * 50 + 2, 18), WakuColorTbl[c.brackets[i - 1]]) << c.n << " runners, horse " << i;
    // The light grey frame round a short strip.
    EXPECT_EQ(Pixel(425, 100) == kSilverEdge, c.n <= 8) << c.n;

    Refresh(0);
    EXPECT_EQ(JikkyouForm->ClientWidth(), 426);
    // The rows layout keeps its width and grows in height, by 29 pixels a horse: 8 horses give 292
    // and 18 give 582.
    EXPECT_EQ(JikkyouForm->ClientHeight(), 60 + 29 * c.n);
    for (int i = 1; i <= c.n; ++i)
      EXPECT_EQ(Pixel(19, (i - 1) * 29 + 27), WakuColorTbl[c.brackets[i - 1]]) << c.n << " runners, row " << i;
  }
}

// Side 0 follows the turn: horse 1 is at the right for a right-hand turn and at the left for a
// left-hand or straight course. Side 1 forces the left and side 2 the right, whatever the turn.
TEST_F(JikkyouPanelTest, HorseOneStandsByTheTurnOrTheChosenSide) {
  const struct {
    const char* mawari;
    int side;
    bool horseOneLeft;
  } cases[] = {{"右", 0, false}, {"左", 0, true}, {"直線", 0, true}, {"右", 1, true}, {"左", 2, false}};
  SetRunners(10);  // horse 1 in bracket 1 (white), horse 10 in bracket 8
  for (const auto& c : cases) {
    RaceMawari = c.mawari;
    JikkyouWaku1Side = c.side;
    Refresh(1);
    EXPECT_EQ(Pixel(2, 18), c.horseOneLeft ? WakuColorTbl[1] : WakuColorTbl[8]) << c.mawari << " " << c.side;
    // Both ends are checked: the tenth column starts at 9 * 50 = 450 and must hold the opposite
    // end of the field.
    EXPECT_EQ(Pixel(9 * 50 + 2, 18), c.horseOneLeft ? WakuColorTbl[8] : WakuColorTbl[1]) << c.mawari << " " << c.side;
  }
}

TEST_F(JikkyouPanelTest, TheSettingsTabsSideOfBracketOneRepaintsTheOpenPanel) {
  SetRunners(10);
  RaceMawari = "左";
  JikkyouTate = 1;
  // Opened with the button, because the repaint that follows must come from the settings click
  // itself and not from a call in the test.
  JikkyouBtnClick();
  ASSERT_EQ(Pixel(2, 18), WakuColorTbl[1]);
  ut::Select(MainForm->MainPage, MainForm->SetteiSht);
  ut::Click(MainForm->SetteiTab->TateMigiBtn);
  EXPECT_EQ(JikkyouWaku1Side, 2);
  EXPECT_EQ(Pixel(2, 18), WakuColorTbl[8]);
  EXPECT_EQ(Pixel(9 * 50 + 2, 18), WakuColorTbl[1]);
}

TEST_F(JikkyouPanelTest, AFixedRightEdgeStaysAcrossFieldSizesAndLayouts) {
  JikkyouKoteiSide = 1;
  JikkyouForm->Left = 1000;
  SetRunners(10);
  Refresh(1);
  // Taken after the first painting, when the width already fits ten horses. Going to 16 widens the
  // panel by 300 pixels, so Left must move back by as much.
  const int right = JikkyouForm->Left + JikkyouForm->Width;
  SetRunners(16);
  RefreshJikkyouPanel();
  EXPECT_EQ(JikkyouForm->Left + JikkyouForm->Width, right);
  EXPECT_EQ(JikkyouForm->RaceDownBtn.Left, JikkyouForm->ClientWidth() - 31);
  EXPECT_EQ(JikkyouForm->KeibajouBox.Left, JikkyouForm->ClientWidth() - 327);
  // The rows layout is 426 wide against 800 for the columns, so the switch also has to move Left
  // to hold the right edge.
  JikkyouTateYokoBtnClick();
  EXPECT_EQ(JikkyouTate, 0);
  EXPECT_EQ(JikkyouForm->Left + JikkyouForm->Width, right);
  EXPECT_EQ(JikkyouForm->KeibajouBox.Left, 0);
  JikkyouTateYokoBtnClick();
  EXPECT_EQ(JikkyouForm->Left + JikkyouForm->Width, right);
}

TEST_F(JikkyouPanelTest, MarksStandSideBySideOrAloneInTheMiddle) {
  YosouZumi = true;
  ShirushiArr[1] = "◎";
  UserShirushiArr[1] = "○";
  // The marks column of the first row. The program's mark is black and the user's brown, so Dark
  // and Brownish can tell them apart within the same rectangle.
  const ui::TRect marks{337, 0, 373, 28};
  UserShirushiExists = false;
  Refresh(0);
  const Ink alone = InkIn(marks, Dark);
  UserShirushiExists = true;
  RefreshJikkyouPanel();
  const Ink program = InkIn(marks, Dark), user = InkIn(marks, Brownish);
  ASSERT_GT(alone.count, 0);
  ASSERT_GT(user.count, 0);
  // Without user marks the program's mark stands in the middle. With them it moves left to make
  // room for the user's mark at its right.
  EXPECT_GT(alone.CentreX(), program.CentreX() + 4);
  EXPECT_GT(user.CentreX(), program.CentreX() + 8);
}

TEST_F(JikkyouPanelTest, WeightChangeRisesWithoutOddsAndOddsSinkWithoutBodyWeight) {
  SetRunners(2);
  // Row 1 keeps both values and is the measure for row 2. The 29 taken off in the comparisons is
  // the row height, which leaves the shift within the row.
  TanOddsDispArr[2] = "";
  Refresh(0);
  const ui::TRect weight{382, 0, 409, 29}, weight2{382, 29, 409, 58};
  EXPECT_LE(InkIn(weight2, Dark).bottom - 29, InkIn(weight, Dark).bottom - 5);
  BataijuuArr[2] = "";
  TanOddsDispArr[2] = "12.3";
  RefreshJikkyouPanel();
  const ui::TRect odds{373, 0, 409, 16}, odds2{373, 29, 409, 45};
  // The odds must sink by exactly 5 pixels when the weight is missing, while the weight change may
  // rise by 5 or more when the odds are.
  EXPECT_EQ(InkIn(odds2, Dark).top - 29, InkIn(odds, Dark).top + 5);
}

TEST_F(JikkyouPanelTest, AScratchedRunnerIsStruckThroughAndNotedInsteadOfOdds) {
  SetRunners(2);
  IjouArr[2] = 1;
  Refresh(0);
  EXPECT_GT(InkIn({337, 29, 426, 58}, Brownish).count, 0) << "(取消) in the odds place";
  EXPECT_EQ(InkIn({337, 0, 426, 29}, Brownish).count, 0);
  JikkyouWaku1Side = 1;
  Refresh(1);
  // A line through the written characters of the vertical name.
  const int x = 50 + 23 + 6, top = 20 + 18;
  for (int y = top; y < top + 14 * 6; y += 7) EXPECT_EQ(Pixel(x, y), ui::clBlack) << y;
  EXPECT_NE(Pixel(23 + 6, top + 20), ui::clBlack);
}

TEST_F(JikkyouPanelTest, VerticalNamesNudgeSmallKanaAndStandLongVowelsUpright) {
  // The name has eleven characters and the result holds ten, so the last ュ is dropped.
  const std::array<TateChar, 10> name = TateNameChars("ヴィクトリーナッシュュ");
  const struct {
    const char* text;
    int dx, dy;
  } want[] = {{"ヴ", 0, 0}, {"ィ", 1, -2}, {"ク", 0, 0}, {"ト", 0, 0}, {"リ", 0, 0},
              {"｜", 1, 0}, {"ナ", 1, 0},  {"ッ", 2, -2}, {"シ", 0, 0}, {"ュ", 3, -2}};
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(name[k].text, want[k].text) << k;
    EXPECT_EQ(name[k].dx, want[k].dx) << k;
    EXPECT_EQ(name[k].dy, want[k].dy) << k;
  }
  // The sire's name follows its own rules: ョ moves by 2 and -1, ２ becomes a Roman numeral, the
  // closing quote moves to the upper right of its place, and half-width letters become full-width.
  const std::array<TateChar, 10> sire = TateSireChars("ジョージ２’");
  EXPECT_EQ(sire[2].text, "｜");
  EXPECT_EQ(sire[1].dx, 2);
  EXPECT_EQ(sire[1].dy, -1);
  EXPECT_EQ(sire[4].text, "Ⅱ");
  EXPECT_EQ(sire[5].dx, 6);
  EXPECT_EQ(sire[5].dy, 4);
  EXPECT_EQ(TateSireChars("Deep")[0].text, "Ｄ");
}

TEST_F(JikkyouPanelTest, WeightChangeTexts) {
  // The text is what follows the opening bracket, and a closing one is kept if present. A row of
  // dashes means a first start when both interval values are 0; with an earlier start, such as 3
  // months ago, it gives ---㌔. The dx values correct the position for a full-width sign or a
  // leading blank.
  const struct {
    const char* bataijuu;
    int tsuki, shuu;
    const char* text;
    int dxYoko, dxTate;
  } cases[] = {
      {"480(+4)", 0, 2, "+4)㌔", 0, 0},     {"480(-12", 0, 2, "-12㌔", 0, 0},
      {"480(＋4", 0, 2, "＋4㌔", 1, 0},     {"--------", 0, 0, "初出走", 0, 0},
      {"--------", 3, 0, "---㌔", 0, 0},    {"480( 0)", 0, 2, " 0)㌔", -3, -2},
      {"", 0, 0, "", 0, 0},
  };
  for (const auto& c : cases) {
    BataijuuArr[1] = c.bataijuu;
    KankakuTsukiArr[1] = c.tsuki;
    ChuuShuuArr[1] = c.shuu;
    const TaijuText t = TaijuZougenText(1);
    EXPECT_EQ(t.text, c.text) << c.bataijuu;
    EXPECT_EQ(t.dxYoko, c.dxYoko) << c.bataijuu;
    EXPECT_EQ(t.dxTate, c.dxTate) << c.bataijuu;
  }
}

// A silks bitmap of the data service: every pixel (b, g, r) = fill.
std::vector<char> SilksBitmap(std::uint8_t fill) {
  // Starts from a drawn picture so that the header is valid, then overwrites the pixels alone.
  std::vector<char> bytes = *sys::DrawSilksBitmap("白");
  // Each row holds 50 pixels of three bytes, which makes 150; the bytes after them are padding and
  // are set to 0.
  for (std::size_t at = sys::kSilksHeaderBytes; at < sys::kSilksPictureBytes; ++at)
    bytes[at] = static_cast<char>((at - sys::kSilksHeaderBytes) % sys::kSilksRowBytes < 150 ? fill : 0);
  return bytes;
}

void SetPixelBgr(std::vector<char>& bytes, int x, int storedRow, int b, int g, int r) {
  // Rows are stored from the bottom of the picture upwards, so storedRow 0 is the lowest one.
  const std::size_t at = sys::kSilksHeaderBytes + sys::kSilksRowBytes * storedRow + 3 * x;
  bytes[at] = static_cast<char>(b), bytes[at + 1] = static_cast<char>(g), bytes[at + 2] = static_cast<char>(r);
}

TEST_F(JikkyouPanelTest, SilksAreShrunkByBlocksKeepingOutlines) {
  std::vector<char> bytes = SilksBitmap(200);
  // The bottom-left block: three pixels of 200 and one of 201 round to 200;
  // one of 203 rounds up.
  SetPixelBgr(bytes, 0, 0, 201, 203, 200);
  // Block (1, 0): black in its upper stored row stays black.
  SetPixelBgr(bytes, 3, 1, 0, 0, 0);
  // Block (2, 0): black in its lower stored row is averaged.
  SetPixelBgr(bytes, 4, 0, 0, 0, 0);
  const std::optional<SilksPicture> picture = ShrinkSilks(bytes);
  ASSERT_TRUE(picture);
  // Result rows count from the top, so the bottom-left block is [24][0]. Blue averages 803 / 4 =
  // 200.25 and gives 200; green averages 803 / 4 with its 203 in place of 201, 200.75, and gives
  // 201.
  EXPECT_EQ((*picture)[24][0], ui::RGB(200, 201, 200));
  EXPECT_EQ((*picture)[24][1], ui::clBlack);
  // Three pixels of 200 and one of 0 average to 600 / 4 = 150.
  EXPECT_EQ((*picture)[24][2], ui::RGB(150, 150, 150));
  EXPECT_EQ((*picture)[0][24], ui::RGB(200, 200, 200));
}

TEST_F(JikkyouPanelTest, AShortOrDamagedSilksPictureIsRefusedAndLeavesTheCellEmpty) {
  // Each case changes one thing in a fresh valid bitmap, so a refusal can be traced to that
  // change.
  const auto damaged = [](auto change) {
    std::vector<char> bytes = SilksBitmap(100);
    change(bytes);
    return bytes;
  };
  const struct {
    const char* what;
    std::vector<char> bytes;
  } cases[] = {
      {"one byte short", damaged([](std::vector<char>& b) { b.resize(sys::kSilksPictureBytes - 1); })},
      {"header only", damaged([](std::vector<char>& b) { b.resize(sys::kSilksHeaderBytes); })},
      {"the one-byte array", std::vector<char>(1, 0)},
      {"not a bitmap", damaged([](std::vector<char>& b) { b[0] = 'X'; })},
      {"32 bits a pixel", damaged([](std::vector<char>& b) { b[28] = 32; })},
      {"another width", damaged([](std::vector<char>& b) { b[18] = 48; })},
  };
  SetRunners(1);
  for (const auto& c : cases) {
    EXPECT_FALSE(ShrinkSilks(c.bytes)) << c.what;
    ServeSilks(c.bytes);
    Refresh(0);
    // The predicate accepts every colour, so a single pixel that is not white in the silks place
    // fails the case.
    EXPECT_EQ(InkIn({196, 1, 226, 27}, [](ui::TColor) { return true; }).count, 0) << c.what;
  }
  // A good picture after the refused ones must appear, so a refusal may not leave the cell empty
  // for later paintings.
  ServeSilks(SilksBitmap(100));
  RefreshJikkyouPanel();
  EXPECT_EQ(Pixel(198 + 12, 1 + 12), ui::RGB(100, 100, 100));
}

TEST_F(JikkyouPanelTest, TheTicksCountdownAndTheRaceDayChangesReachThePanel) {
  RaceDataKubun = "9";  // a cancelled meeting
  JikkyouBtnClick();
  // Blanked first, so the text found afterwards must have come from the tick and not from opening
  // the panel.
  JikkyouForm->ShimekiriLbl.SetCaption("");
  UpdateShimekiriLabel();
  EXPECT_EQ(JikkyouForm->ShimekiriLbl.Caption, LivePanelShimekiriText(CurrentShimekiriText()));
  EXPECT_EQ(JikkyouForm->ShimekiriLbl.Caption, "開催中止");
  RaceHassou = "１６１０";
  // The repaint is called through the link table and not directly, which checks that the link is
  // connected to the panel.
  CallLink(RaceCardViewEntry.RefreshJikkyouPanel);
  EXPECT_EQ(JikkyouForm->Caption, "実況 16:10発走");
}

TEST_F(JikkyouPanelTest, RefreshFetchesTheOddsUnlessTheFinalOddsAreIn) {
  std::vector<int> fetches;
  // Stands in for the download: it records the argument and takes the panel off the top, so the
  // last check can see that the refresh puts it back.
  StoreWindowsEntry.FetchRaceOdds = [&](std::uint8_t withOdds) {
    fetches.push_back(withOdds);
    JikkyouForm->FormStyle = ui::fsNormal;  // as the download window leaves it
    return 1;
  };
  JikkyouBtnClick();
  OddsKakutei = true;
  OddsKubun = "5";
  EXPECT_EQ(MessageShownBy([] { ut::Click(JikkyouForm->KoushinBtn); }),
            std::vector<std::string>{"すでに最終確定オッズを取得しています。"});
  EXPECT_TRUE(fetches.empty());
  // OddsKakutei stays true, so it is the change from 5 to 4 alone that lets the fetch go ahead,
  // with the odds asked for.
  OddsKubun = "4";
  ut::Click(JikkyouForm->KoushinBtn);
  EXPECT_EQ(fetches, std::vector<int>{1});
  EXPECT_EQ(JikkyouForm->FormStyle, ui::fsStayOnTop);
}

// A day of two venues of 12 and 10 races whose default races are 11 and 9,
// race 12 of venue 1 open with the panel showing.
class JikkyouStepTest : public JikkyouPanelTest {
 protected:
  void SetUp() override {
    JikkyouPanelTest::SetUp();
    CardKind = kCardRegular;
    KaisaiCount = 2;
    KaisaiRaceCount[1] = 12;
    KaisaiRaceCount[2] = 10;
    KaisaiDefRace[1] = 11;
    KaisaiDefRace[2] = 9;
    SelKeibajou = 1;
    SelRace = 12;
    // The boxes are filled after the counts and the selection are set, and before the card is
    // opened.
    FillKeibajouBox();
    FillRaceBox();
    OpenRaceCard(0);
    // These are set after OpenRaceCard and before the button: the button refuses when no card is
    // open or when the card is provisional.
    UIReady = true;
    CardOpen = true;
    MokuyouCard = false;
    JikkyouBtnClick();
    ASSERT_TRUE(JikkyouOpen);
  }
};

TEST_F(JikkyouStepTest, RacesAndVenuesStepWithTheRaceCardTabAndThePanelStays) {
  // Race 12 is the last of venue 1, so the next one wraps round to race 1. Both race boxes must
  // follow, the tab's and the panel's.
  JikkyouNextRace();
  EXPECT_EQ(CardRace, 1);
  EXPECT_EQ(MainForm->CardHeader->RaceBox.ItemIndex(), 0);
  EXPECT_EQ(JikkyouForm->RaceBox.ItemIndex(), 0);
  EXPECT_TRUE(JikkyouOpen);
  EXPECT_TRUE(UIReady);
  ui::Word f11 = ui::VK_F11;
  // F11 steps back and wraps from race 1 to 12. With Ctrl, the function keys change the venue
  // instead of the race.
  JikkyouForm->UserKeyDown(f11, 0);
  EXPECT_EQ(CardRace, 12);
  JikkyouForm->UserKeyDown(ui::VK_F12, ui::ssCtrl);
  // 12 + 9 - 11 = 10, the venue's last race.
  EXPECT_EQ(CardKeibajou, 2);
  EXPECT_EQ(CardRace, 10);
  EXPECT_EQ(MainForm->CardHeader->KeibajouBox.ItemIndex(), 1);
  EXPECT_TRUE(JikkyouOpen);
  EXPECT_TRUE(JikkyouForm->Visible);
  EXPECT_TRUE(UIReady);
}

TEST_F(JikkyouStepTest, NothingStepsOnASingleRaceOrVenueOrWhileBusy) {
  // While the program is busy both steps must be ignored, although other races and a second venue
  // exist.
  UIReady = false;
  JikkyouNextRace();
  JikkyouNextKeibajou();
  EXPECT_EQ(CardRace, 12);
  UIReady = true;
  // With one venue of one race, wrapping round would lead back to the same card, so the selection
  // and the open card must stay as they are.
  KaisaiCount = 1;
  KaisaiRaceCount[1] = 1;
  SelRace = 1;
  CardRace = 1;
  JikkyouNextRace();
  JikkyouPrevKeibajou();
  EXPECT_EQ(SelRace, 1);
  EXPECT_EQ(SelKeibajou, 1);
  EXPECT_EQ(CardRace, 1);
}

TEST_F(JikkyouStepTest, OpeningARaceFromTheRaceCardTabClosesThePanel) {
  // The tab's own step closes the panel, while JikkyouNextRace makes the same move and keeps it
  // open.
  SelectNextRace();
  EXPECT_FALSE(JikkyouOpen);
  EXPECT_FALSE(JikkyouForm->Visible);
}

}  // namespace
}  // namespace tavrin
