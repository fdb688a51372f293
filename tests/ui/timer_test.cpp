/*
 * Checks when timer handlers run, measured on the headless host's clock. ut::AdvanceTime moves
 * that clock and fires what falls due on the way, so a handler reads its own due time from
 * host.TickCount(). Handlers that pump messages or disable their own timer are covered too.
 */
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "ui/timer.h"

using namespace ui;

class TimerTest : public HeadlessTest {};

TEST_F(TimerTest, FireInTimeOrderAsTheClockAdvances) {
  std::vector<std::string> log;
  TTimer fast(nullptr, "Fast", 300);
  TTimer slow(nullptr, "Slow", 1000);
  fast.OnTimer = [&] { log.push_back("F" + std::to_string(host.TickCount())); };
  slow.OnTimer = [&] { log.push_back("S" + std::to_string(host.TickCount())); };
  ut::AdvanceTime(1250);
  EXPECT_EQ(log, (std::vector<std::string>{"F300", "F600", "F900", "S1000", "F1200"}));
  EXPECT_EQ(host.TickCount(), 1250u);
}

TEST_F(TimerTest, EnablingRestartsTheInterval) {
  int fired = 0;
  TTimer t(nullptr, "T", 1000);
  t.OnTimer = [&] { ++fired; };
  ut::AdvanceTime(900);
  // The 900 ticks already waited must be forgotten here; if they still counted, the timer would
  // fire 100 ticks after it is enabled again.
  t.SetEnabled(false);
  ut::AdvanceTime(500);
  EXPECT_EQ(fired, 0);
  t.SetEnabled(true);  // due at 1400 + 1000
  ut::AdvanceTime(999);
  EXPECT_EQ(fired, 0);
  ut::AdvanceTime(1);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, HandlerThatPumpsDoesNotReenterItsOwnTimer) {
  int depth = 0, maxDepth = 0, fired = 0;
  TTimer t(nullptr, "T", 10);
  t.OnTimer = [&] {
    ++fired;
    maxDepth = std::max(maxDepth, ++depth);
    // Moving the clock from 10 to 60 makes the timer overdue inside its own handler, so a re-entry
    // during the pump would raise depth to 2.
    host.SetTime(host.TickCount() + 50);  // long work
    Application->ProcessMessages();
    --depth;
  };
  ut::AdvanceTime(10);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(maxDepth, 1);
}

TEST_F(TimerTest, DisabledInsideItsHandlerStops) {
  int fired = 0;
  TTimer t(nullptr, "T", 100);
  t.OnTimer = [&] {
    ++fired;
    t.SetEnabled(false);
  };
  ut::AdvanceTime(1000);
  EXPECT_EQ(fired, 1);
}
