#include <functional>
#include <string>

#include "core/main_form.h"
#include "core/run_state.h"
#include "core/wait_form.h"
#include "tests/app/program_fixture.h"

using namespace tavrin;

class WaitFormTest : public StartedProgramTest {};

TEST_F(WaitFormTest, NestedBracketsShowTheInnerMessageThenTheOuterAndRestoreEverything) {
  ui::Screen->SetCursor(ui::crHandPoint);
  ASSERT_TRUE(UIReady);
  BeginWait("データを読み込んでいます");
  EXPECT_TRUE(WaitForm->Visible);
  EXPECT_FALSE(UIReady);
  EXPECT_FALSE(MainForm->Timer.Enabled());
  EXPECT_EQ(ui::Screen->Cursor(), ui::crHourGlass);
  BeginWait("ただいま新聞を作成しています");
  EXPECT_EQ(WaitForm->MessageLbl.Caption, "ただいま新聞を作成しています");
  EXPECT_EQ(WaitDepth, 2);
  EndWait();
  EXPECT_EQ(WaitForm->MessageLbl.Caption, "データを読み込んでいます");
  EXPECT_EQ(WaitForm->MessageLbl.Left, (WaitForm->ClientWidth() - WaitForm->MessageLbl.Width + 1) / 2);
  EXPECT_TRUE(WaitForm->Visible);
  EndWait();
  EXPECT_FALSE(WaitForm->Visible);
  EXPECT_EQ(WaitDepth, 0);
  EXPECT_TRUE(UIReady);
  EXPECT_EQ(ui::Screen->Cursor(), ui::crHandPoint);
  EXPECT_TRUE(MainForm->Timer.Enabled());
}

TEST_F(WaitFormTest, ClosingDuringWorkRaisesTheCancelRequestAndKeepsTheWindow) {
  BeginWait("作業中");
  WaitForm->UserClose();
  EXPECT_TRUE(WaitForm->Visible);
  EXPECT_TRUE(WaitCancel);
  EXPECT_EQ(WaitForm->MessageLbl.Caption, "処理をキャンセルしています");
  EndWait();
  EXPECT_FALSE(WaitForm->Visible);
  BeginWait("次の作業");
  EXPECT_FALSE(WaitCancel);
  EndWait();
}

TEST_F(WaitFormTest, CaptionCountsDotsEveryHalfSecondAfterTheFirst) {
  BeginWait("作業中");
  std::string start = WaitForm->Caption;
  struct Step {
    std::uint32_t advance;
    const char* caption;
  } steps[] = {{499, nullptr},
               {1, "そのままお待ち下さい。"},
               {500, "そのままお待ち下さい。。"},
               {500, "そのままお待ち下さい。。。"},
               {500, "そのままお待ち下さい。"}};
  for (const Step& s : steps) {
    host.SetTime(host.TickCount() + s.advance);
    WaitPump();
    EXPECT_EQ(WaitForm->Caption, s.caption ? std::string(s.caption) : start);
  }
  EndWait();
}

// Long loops pump many times a millisecond: the busy window, asked for a
// paint at every call, is painted about ten times a second, and at once when
// its caption moves on.
TEST_F(WaitFormTest, PumpPaintsTheBusyWindowAboutTenTimesASecond) {
  int paints = 0;
  WaitForm->OnPaint = [&] { ++paints; };
  BeginWait("作業中");
  const std::uint32_t start = host.TickCount();
  paints = 0;
  for (int ms = 0; ms < 2000; ++ms) {
    for (int call = 0; call < 5; ++call) {
      WaitForm->Invalidate();
      WaitPump();
    }
    host.SetTime(host.TickCount() + 1);
  }
  EXPECT_GE(paints, 18);
  EXPECT_LE(paints, 24);
  EXPECT_EQ(WaitForm->Caption, "そのままお待ち下さい。。。");

  // A caption that moves on 50 ms after a paint is painted with it.
  host.SetTime(start + 2450);
  WaitForm->Invalidate();
  WaitPump();
  paints = 0;
  std::string painted;
  WaitForm->OnPaint = [&] {
    ++paints;
    painted = WaitForm->Caption;
  };
  host.SetTime(start + 2500);
  WaitForm->Invalidate();
  WaitPump();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(painted, "そのままお待ち下さい。。");

  // Between paints, what arrives is still delivered.
  bool delivered = false;
  ui::Application->Post([&] { delivered = true; });
  host.SetTime(start + 2510);
  WaitForm->Invalidate();
  WaitPump();
  EXPECT_TRUE(delivered);
  EXPECT_EQ(paints, 1);
  EndWait();
}

// The host's input is asked for every few milliseconds however often the
// loop pumps (asking costs the desktop a pass of its event loop), the
// program's own messages at every call; with the busy window up or not.
TEST_F(WaitFormTest, PumpAsksTheHostForInputEveryFewMillisecondsAndDeliversMessagesAtEveryCall) {
  for (const bool busy : {true, false}) {
    SCOPED_TRACE(busy ? "busy window up" : "no busy window");
    if (busy) BeginWait("作業中");
    const int polls = host.InputPolls;
    int delivered = 0, posted = 0;
    for (int ms = 0; ms < 200; ++ms) {
      for (int call = 0; call < 5; ++call) {
        ui::Application->Post([&] { ++delivered; });
        ++posted;
        WaitPump();
        EXPECT_EQ(delivered, posted);
      }
      host.SetTime(host.TickCount() + 1);
    }
    EXPECT_GE(host.InputPolls - polls, 19);
    EXPECT_LE(host.InputPolls - polls, 21);
    if (busy) EndWait();
  }
}

TEST_F(WaitFormTest, PumpWithTheWindowHiddenOnlyDeliversMessages) {
  bool delivered = false;
  ui::Application->Post([&] { delivered = true; });
  std::string caption = WaitForm->Caption;
  host.SetTime(host.TickCount() + 5000);
  WaitPump();
  EXPECT_TRUE(delivered);
  EXPECT_EQ(WaitForm->Caption, caption);
}

// Work that pumps without the busy window (a day step of a look-up) paints
// the windows at the same pace, not at every call.
TEST_F(WaitFormTest, PumpWithTheWindowHiddenPaintsAboutTenTimesASecond) {
  ASSERT_FALSE(WaitForm->Visible);
  ASSERT_TRUE(MainForm->Visible);
  int paints = 0;
  const std::function<void()> own = MainForm->OnPaint;
  MainForm->OnPaint = [&] {
    ++paints;
    if (own) own();
  };
  for (int ms = 0; ms < 2000; ++ms) {
    for (int call = 0; call < 5; ++call) {
      MainForm->Invalidate();
      WaitPump();
    }
    host.SetTime(host.TickCount() + 1);
  }
  MainForm->OnPaint = own;
  EXPECT_GE(paints, 18);
  EXPECT_LE(paints, 24);
}

TEST_F(WaitFormTest, SixthBracketIsCountedWithoutAMessageOfItsOwn) {
  for (int i = 1; i <= 6; ++i) BeginWait("段" + std::to_string(i));
  EXPECT_EQ(WaitDepth, 5);
  EXPECT_EQ(WaitForm->MessageLbl.Caption, "段5");
  EndWait();  // the sixth
  EXPECT_EQ(WaitForm->MessageLbl.Caption, "段5");
  EndWait();
  EXPECT_EQ(WaitForm->MessageLbl.Caption, "段4");
  for (int i = 0; i < 4; ++i) EndWait();
  EXPECT_EQ(WaitDepth, 0);
  EXPECT_FALSE(WaitForm->Visible);
  EXPECT_TRUE(UIReady);
}

TEST_F(WaitFormTest, MinimisedAtTheLastEndWaitRestoresTheMainWindow) {
  BeginWait("作業中");
  WaitForm->SetWindowState(ui::wsMinimized);
  EXPECT_EQ(MainForm->WindowState(), ui::wsMinimized);
  EndWait();
  EXPECT_EQ(MainForm->WindowState(), ui::wsNormal);
  EXPECT_EQ(WaitForm->WindowState(), ui::wsNormal);
}

TEST_F(WaitFormTest, SwitchingAwayHidesItWithoutCancelAndComingBackShowsIt) {
  BeginWait("作業中");
  ui::Application->DoDeactivate();
  EXPECT_FALSE(WaitForm->Visible);
  EXPECT_FALSE(WaitCancel);
  EXPECT_EQ(MainForm->WindowState(), ui::wsMinimized);
  ui::Application->DoActivate();
  EXPECT_TRUE(WaitForm->Visible);
  MainForm->DoActivate();
  EndWait();
  EXPECT_FALSE(WaitCancel);
  EXPECT_TRUE(UIReady);
}
