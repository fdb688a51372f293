// The prediction page's summary line and index button, the user's marks and
// comments, and the disregard dialog, on the started program with a small
// card of three runners whose rows are card rows 1 to 3.
#include "racecard_view/user_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/windows/entry.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file_name.h"
#include "prediction/prediction_file_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"
#include "prediction/reference_rates.h"
#include "prediction/windows/dogaishi_in_form.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/prediction_info.h"
#include "racecard_view/yosou_page.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// The mouse moved to (x, y) of the prediction page's image and pressed there.
void ClickYosouImage(int x, int y) {
  // The click handler takes no coordinates and acts on the position left by the last move, so the
  // move has to come first.
  YosouImgMouseMove(x, y);
  YosouImgClick();
}

class UserMarksTest : public StartedProgramTest {
 protected:
  // Entry, card row and prediction row are all made the same number here, so a test can use one
  // index for the arrays and for the place to click.
  void SetUp() override {
    StartedProgramTest::SetUp();
    // The year 2026 also names the folder that the failed-save test blocks.
    RaceHiduke = "20261213";
    RaceJyoCD = "06";
    RaceNumStr = "11";
    CardKind = kCardRegular;
    YosouCardKind = kCardRegular;
    RunnerCount = EntryCount = 3;
    for (int r = 1; r <= 3; ++r) {
      CardOrder[r] = r;
      YosouRowOrder[r] = r;
      UmaNameArr[r] = "テストホース" + std::to_string(r);
      UserShirushiArr[r].clear();
      YCommentArr[r].clear();
    }
    // The program's own marks are ○, ◎ and none; the himo test relies on this layout.
    ShirushiArr[1] = "○";
    ShirushiArr[2] = "◎";
    ShirushiArr[3].clear();
    CardOpen = true;
    YosouSaveOK = true;
    UIReady = true;
    // Starting from the program's tickets makes the switch to the user's tickets visible.
    KaimeSource = kKaimeTavrin;
    KaimeExists = false;
  }
  // The user-mark picker on runner row, answered by act.
  void Pick(int row, std::function<void(TYUserForm&)> act) {
    // The answer is queued before the click, because the click opens a modal dialog and does not
    // return until it is closed.
    ut::ModalScript script;
    script.Then("TYUserForm", [&](ui::TForm& form) { act(static_cast<TYUserForm&>(form)); });
    // Rows are 27 pixels high from y 18, and 5 more lands inside the row: row 2 is pressed at y
    // 50. At x 650 the press falls in the user-mark column.
    ClickYosouImage(650, 18 + 27 * (row - 1) + 5);
    // Nothing pending proves that the picker really opened; otherwise the checks inside act would
    // be skipped unnoticed.
    EXPECT_EQ(script.Pending(), 0u);
  }
  std::vector<std::string> FileLines() const {
    // An unreadable file gives an empty list, which is why callers assert the size before
    // indexing.
    return sys::ReadLines(YosouFilePath()).value_or(std::vector<std::string>{});
  }
};

TEST_F(UserMarksTest, PickerAppliesOnTheSecondClickOrOnThePresentMark) {
  Pick(2, [](TYUserForm& f) {
    EXPECT_EQ(f.Caption, "テストホース2");
    // Runner 2 has no user mark yet, so the list opens on row 8, the "…" entry.
    EXPECT_EQ(f.ShirushiLst.ItemIndex(), 8);
    // The first click on another mark just moves the selection and leaves the picker open; the
    // repeat applies it.
    ut::Select(f.ShirushiLst, 2);
    EXPECT_TRUE(f.Showing());
    ut::Select(f.ShirushiLst, 2);
  });
  EXPECT_EQ(UserShirushiArr[2], "▲");
  EXPECT_TRUE(UserShirushiExists);
  // Having a user mark turns the ticket source over to the user.
  EXPECT_EQ(KaimeSource, kKaimeUser);
  // Saved with the prediction at once.
  ASSERT_GE(FileLines().size(), 32u);
  // Nine bytes: three digits, then a two-byte character for each of the three runners, with a
  // full-width space where there is no mark.
  EXPECT_EQ(FileLines()[31].substr(0, 9), "000　▲　");

  // One click on the present mark applies it; "…" removes it.
  Pick(2, [](TYUserForm& f) {
    EXPECT_EQ(f.ShirushiLst.ItemIndex(), 2);
    ut::Select(f.ShirushiLst, 8);
    ut::Select(f.ShirushiLst, 8);
  });
  EXPECT_EQ(UserShirushiArr[2], "");
  // That was the last user mark, so the flag drops and the ticket source returns to the program.
  EXPECT_FALSE(UserShirushiExists);
  EXPECT_EQ(KaimeSource, kKaimeTavrin);
}

TEST_F(UserMarksTest, HimoMakesTheRunnerTheUsersFirstPickWithTheProgramsMarksAround) {
  Pick(3, [](TYUserForm& f) {
    // The confirmation opens on top of the picker, so its answer is queued from inside the
    // picker's own handler.
    ut::ModalScript yes;
    yes.Press("TKakuninForm", "HaiBtn");
    ut::Click(f.HimoBtn);
  });
  EXPECT_EQ(UserShirushiArr[1], "○");
  // Runner 2 is the program's ◎, but runner 3 now takes that mark, so runner 2 steps down to ○
  // beside runner 1, which keeps its own ○.
  EXPECT_EQ(UserShirushiArr[2], "○");
  EXPECT_EQ(UserShirushiArr[3], "◎");

  // "全馬クリア" declined keeps the marks; accepted empties every entry.
  EntryCount = 5;
  // Entry 5 lies beyond the three runners but within EntryCount, so a clear that stopped at
  // RunnerCount would leave this mark behind.
  UserShirushiArr[5] = "×";
  Pick(1, [](TYUserForm& f) {
    ut::ModalScript no;
    no.Press("TKakuninForm", "IieBtn");
    ut::Click(f.ClearBtn);
    EXPECT_TRUE(f.Showing());
    // Declining leaves the picker open, so it must be closed here for the modal call to return.
    f.Close();
  });
  EXPECT_EQ(UserShirushiArr[3], "◎");
  Pick(1, [](TYUserForm& f) {
    ut::ModalScript yes;
    yes.Press("TKakuninForm", "HaiBtn");
    ut::Click(f.ClearBtn);
  });
  for (int e = 1; e <= 5; ++e) EXPECT_EQ(UserShirushiArr[e], "") << e;
}

TEST_F(UserMarksTest, FailedSaveIsReportedAndTheMarkStays) {
  // A file where the year's folder should be: the prediction cannot be written.
  ASSERT_TRUE(sys::ForceDirectories(YosouDir));
  ASSERT_TRUE(sys::WriteWholeFile(YosouDir + "/2026", "x"));
  bool reported = false;
  ut::ModalScript script;
  script.Then("TYUserForm", [](ui::TForm& form) {
    auto& f = static_cast<TYUserForm&>(form);
    ut::Select(f.ShirushiLst, 0);
    ut::Select(f.ShirushiLst, 0);
  });
  // Answers are used in the order queued: the picker first, then the message about the failed
  // save.
  script.Then("TMessageForm", [&](ui::TForm& form) {
    reported = true;
    ut::CloseByTitleBar(form);
  });
  ClickYosouImage(650, 20);
  EXPECT_TRUE(reported);
  // Row 0 of the list is ◎; the mark stays in memory although it did not reach the disk.
  EXPECT_EQ(UserShirushiArr[1], "◎");
  // The interface must be released after the failure too, or the page would stay blocked.
  EXPECT_TRUE(UIReady);
}

TEST_F(UserMarksTest, CommentIsKeptOnlyByKetteiAndInWholeCharacters) {
  ut::ModalScript script;
  script.Then("TYCommentForm", [](ui::TForm& form) {
    auto& f = static_cast<TYCommentForm&>(form);
    f.CommentEdit.UserSetText("先行力あり");
    ut::Click(f.KetteiBtn);
  });
  script.Then("TYCommentForm", [](ui::TForm& form) {
    auto& f = static_cast<TYCommentForm&>(form);
    // The second opening starts from the kept comment; the text typed over it is then dropped by
    // closing with TojiruBtn.
    EXPECT_EQ(f.CommentEdit.Text(), "先行力あり");
    f.CommentEdit.UserSetText("取り消し");
    ut::Click(f.TojiruBtn);
  });
  // At x 900 the press falls in the comment column of the first row. Two presses use up the two
  // queued answers.
  ClickYosouImage(900, 20);
  ClickYosouImage(900, 20);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(YCommentArr[1], "先行力あり");
  EXPECT_EQ(YCommentMode, 1);
  ASSERT_GE(FileLines().size(), 51u);
  EXPECT_EQ(FileLines()[50], "先行力あり");
}

TEST(CommentTextTest, DoubleByteCharactersAreNeverSplit) {
  // A line holds 30 bytes and a kanji takes two. After 29 letters it would need bytes 30 and 31,
  // so it moves whole to the second line; after 28 letters it just fits.
  const std::string kanji29 = std::string(29, 'a');  // byte 30 starts a kanji
  struct Case {
    const char* name;
    std::string text;
    std::string first, second;
  } cases[] = {
      {"short", "逃げ", "逃げ", ""},
      {"kanji at byte 30", kanji29 + "逃げ", kanji29, "逃げ"},
      {"kanji at byte 29", std::string(28, 'a') + "逃げ", std::string(28, 'a') + "逃", "げ"},
      {"second line cut before a kanji", std::string(59, 'a') + "逃", std::string(30, 'a'), std::string(29, 'a')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [first, second] = YCommentLines(c.text);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
  // A lead byte left alone (typed up to the limit) is dropped.
  EXPECT_EQ(WholeCharacterText(std::string(59, 'a') + "\x93", 60), std::string(59, 'a'));
  // 59 letters and a kanji make 61 bytes. Cutting at 60 would leave half a character, so the
  // result is 59 bytes.
  EXPECT_EQ(WholeCharacterText(std::string(59, 'a') + "逃", 60), std::string(59, 'a'));
  EXPECT_EQ(WholeCharacterText("逃げ", 60), "逃げ");
}

// The user's tickets give an empty line whatever the rates are. The central rate is added when the
// overall rate falls short, as with 98.7 against 100.
TEST_F(UserMarksTest, SummaryLineFollowsTheTicketSourceAndTheIndices) {
  struct Case {
    const char* name;
    std::int32_t source;
    std::uint8_t kind;
    bool shisu;
    const char* rate;
    const char* central;
    const char* expected;
  } cases[] = {
      {"user's tickets", kKaimeUser, kCardRegular, true, "100", "100", ""},
      {"special card without indices", kKaimeTavrin, kCardExpected, false, "0000", "0000", "【※仮想馬番 指数未計算】"},
      {"all rates", kKaimeTavrin, kCardRegular, true, "100", "100", "【成績参照率…100％】"},
      {"central runs complete", kKaimeTavrin, kCardRegular, true, "98.7", "100", "【成績参照率…98.7％［中央100％］】"},
  };
  YosouZumi = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KaimeSource = c.source;
    CardKind = c.kind;
    ShisuZumi = c.shisu;
    SeisekiSanshouRitsu = c.rate;
    ChuuouSanshouRitsu = c.central;
    EXPECT_EQ(PredictionInfoText(), c.expected);
  }
  // The line sits flush right on the ticket panel; the confidence shows.
  KaimeSource = kKaimeTavrin;
  UserJishindo = 3;
  ShowPredictionInfo();
  TYosouPage& page = *MainForm->YosouPage;
  EXPECT_EQ(page.YInfoLbl.Caption, "【成績参照率…98.7％［中央100％］】");
  // Left plus width plus a margin of 2 must equal the panel's width, so the label has to be moved
  // whenever its text changes length.
  EXPECT_EQ(page.YInfoLbl.Left + page.YInfoLbl.Width + 2, page.KaimePnl.Width);
  EXPECT_EQ(page.JishindoLbl.Caption, "+Ｂ+");
}

TEST_F(UserMarksTest, RecomputingDeclinedChangesNothing) {
  // All three flags start as done, so a recomputation begun before the answer was known would show
  // as a cleared flag.
  ShisuZumi = ShisuZumiPart = YosouZumi = true;
  ut::ModalScript script;
  script.Press("TKakuninForm", "IieBtn");
  ComputeIndicesAndRefresh(true);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_TRUE(ShisuZumi && ShisuZumiPart && YosouZumi);
  EXPECT_EQ(ShirushiArr[2], "◎");
  // Without a question and with everything current only the views refresh.
  MainForm->ShutsuPage.SetActivePage(&MainForm->YosouSht);
  // The caption is emptied so that a filled one afterwards proves the refresh ran.
  MainForm->YosouPage->YInfoLbl.SetCaption("");
  ComputeIndicesAndRefresh(false);
  EXPECT_EQ(ShirushiArr[2], "◎");
  EXPECT_NE(MainForm->YosouPage->YInfoLbl.Caption, "");
}

TEST_F(UserMarksTest, DisregardDialogStoresTheMarksOnlyOnKettei) {
  // Runner 2 gets two past runs; the slots from 3 on are emptied, so a press on run 4 must do
  // nothing.
  GosouKeibajou[2][1] = "中山";
  GosouKeibajou[2][2] = "東京";
  for (int k = 3; k <= kGosouRuns; ++k) GosouKeibajou[2][k].clear();
  DogaishiFlags = {};
  const auto clickRow = [](TDogaishiInForm& f, int k) {
    // Rows are 44 pixels high from y 27, with run 5 at the top and run 1 at the bottom: run 1 is
    // pressed at y 213 and run 4 at y 81.
    const int y = 27 + (5 - k) * 44 + 10;
    f.FormMouseMove(100, y);
    f.FormMouseDown();
  };
  ut::ModalScript script;
  script.Then("TDogaishiInForm", [&](ui::TForm& form) {
    auto& f = static_cast<TDogaishiInForm&>(form);
    clickRow(f, 1);
    clickRow(f, 4);  // no such run
    EXPECT_EQ(f.Marks[1], 1);
    EXPECT_EQ(f.Marks[4], 0);
    // Escape leaves without storing, so the mark just set on run 1 must be gone at the next
    // opening.
    ut::PressKey(f, ui::VK_ESCAPE);
  });
  script.Then("TDogaishiInForm", [&](ui::TForm& form) {
    auto& f = static_cast<TDogaishiInForm&>(form);
    EXPECT_EQ(f.Marks[1], 0);
    clickRow(f, 2);
    // The same row that clickRow(f, 2) pressed, y 169, but further right; after both presses run 2
    // ends unmarked.
    f.FormMouseMove(390, 27 + 3 * 44 + 10);  // the index column of run 2
    f.FormMouseDown();
    clickRow(f, 1);
    ut::Click(f.KetteiBtn);
  });
  ShowDogaishiIn(2);
  ShowDogaishiIn(2);
  EXPECT_EQ(script.Pending(), 0u);
  // Run 1 was marked again in the second dialog, and KetteiBtn is what carried it into the shared
  // flags.
  EXPECT_EQ(DogaishiFlags[2][1], 1);
  EXPECT_EQ(DogaishiFlags[2][2], 0);
  EXPECT_FALSE(DogaishiInOpen);
  EXPECT_TRUE(UIReady);
}

}  // namespace
}  // namespace tavrin
