/*
 * Checks the program's clock: reading a moment from text, starting the clock there, moving it on
 * and taking it from the environment. Time passes only as a headless host is advanced by hand, so
 * the expected stamps are exact. The clock and the date globals are shared by the whole process,
 * so the fixture resets them around each test. A moment is parsed first and then given to the
 * clock; results are read from the clock's stamp or from the refreshed globals.
 */
#include "core/program_clock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/dates.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"

namespace tavrin {
namespace {

using sys::test::ScopedEnv;

class ProgramClockTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetDateGlobals(); }
  void TearDown() override {
    // Only a host that was started is shut down, and that happens while host_ still exists.
    if (hostUp_) ui::Shutdown();
    ResetDateGlobals();
  }
  void StartHost() {
    ui::Init(host_);
    hostUp_ = true;
  }

  ui::HeadlessHost host_;
  bool hostUp_ = false;
};

struct MomentCase {
  const char* name;
  std::string text;
  std::optional<std::string> stamp;  // ClockStamp of the moment; none when refused
};

TEST_F(ProgramClockTest, ParseClockMomentTakesOnlyARealDateAndTime) {
  const MomentCase cases[] = {
      {"plain", "202612121000", "20261212100000"},
      {"midnight", "202601010000", "20260101000000"},
      {"last minute of a year", "202612312359", "20261231235900"},
      {"leap day", "202402291200", "20240229120000"},
      {"leap day of 2000", "200002290000", "20000229000000"},
      {"no leap day in 2026", "202602291200", std::nullopt},
      {"no leap day in 2100", "210002290000", std::nullopt},
      {"month 0", "202600121000", std::nullopt},
      {"month 13", "202613121000", std::nullopt},
      {"day 0", "202612001000", std::nullopt},
      {"day 31 of a 30-day month", "202611311000", std::nullopt},
      {"hour 24", "202612122400", std::nullopt},
      {"minute 60", "202612121060", std::nullopt},
      {"year before 1000", "099912121000", std::nullopt},
      {"date only", "20261212", std::nullopt},
      {"with seconds", "20261212100000", std::nullopt},
      {"one digit short", "20261212100", std::nullopt},
      {"empty", "", std::nullopt},
      {"letter", "2026121210a0", std::nullopt},
      {"blank", "20261212 100", std::nullopt},
      {"sign", "+02612121000", std::nullopt},
      {"separators", "2026-12-12T10", std::nullopt},
  };
  for (const MomentCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<ClockTime> moment = ParseClockMoment(c.text);
    // Stops the test if a row is accepted or refused wrongly, so that neither optional is read
    // while empty below.
    ASSERT_EQ(moment.has_value(), c.stamp.has_value());
    if (!moment) continue;
    StartClockAt(*moment);
    EXPECT_EQ(ClockStamp(), *c.stamp);
  }
}

TEST_F(ProgramClockTest, StartedClockRunsOnWithTheHostAndRefreshesTheGlobals) {
  StartHost();
  host_.Advance(5000);  // the host's tick is not 0 when the clock starts
  StartClockAt(*ParseClockMoment("202612121000"));
  EXPECT_EQ(TodayStr, "20261212");
  EXPECT_EQ(NowStamp, "20261212100000000");
  // 90500 ms is 1 minute 30.5 seconds, so 10:00:00 becomes 10:01:30. The clock's stamp drops the
  // 500 ms, while NowStamp shows them once it has been updated.
  host_.Advance(90500);
  EXPECT_EQ(ClockStamp(), "20261212100130");
  UpdateNowStamp();
  EXPECT_EQ(NowStamp, "20261212100130500");
  // Across midnight and the year's end.
  StartClockAt(*ParseClockMoment("202612312359"));
  // One minute from 23:59 reaches 00:00 of the next day, so day, year and hour must all turn over
  // together.
  host_.Advance(60000);
  UpdateNowStamp();
  EXPECT_EQ(TodayStr, "20270101");
  EXPECT_EQ(TodayYear, 2027);
  EXPECT_EQ(NowHour, 0);
}

TEST_F(ProgramClockTest, ClockStartedBeforeTheHostRunsFromTheHostsStart) {
  StartClockAt(*ParseClockMoment("202612121000"));
  // Without a host there are no ticks to count, so the clock shows its starting moment.
  EXPECT_EQ(ClockStamp(), "20261212100000");
  StartHost();
  host_.Advance(3000);
  EXPECT_EQ(ClockStamp(), "20261212100003");
}

struct MoveCase {
  const char* name;
  std::string from;
  std::int64_t seconds;
  std::string stamp;
};

TEST_F(ProgramClockTest, MoveClockOnStepsFromThePresentReading) {
  // Steps are in seconds, and a negative one goes back. A week from 26 February 2024 ends on 4
  // March because that February has 29 days; a day back from 1 March 2026 ends on the 28th.
  const MoveCase cases[] = {
      {"a week", "202612121000", 7 * 86400, "20261219100000"},
      {"a week into the next year", "202612281000", 7 * 86400, "20270104100000"},
      {"a week over a leap day", "202402261000", 7 * 86400, "20240304100000"},
      {"an hour over midnight", "202612122330", 3600, "20261213003000"},
      {"minutes", "202612121000", 15 * 60, "20261212101500"},
      {"back a day", "202603011000", -86400, "20260228100000"},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartClockAt(*ParseClockMoment(c.from));
    MoveClockOn(c.seconds);
    EXPECT_EQ(ClockStamp(), c.stamp);
    // The date global follows the move without a separate update call.
    EXPECT_EQ(TodayStr, c.stamp.substr(0, 8));
  }
}

TEST_F(ProgramClockTest, MovingAPinnedClockKeepsItsMoment) {
  // Clock is a replaceable function, here one that always gives the same moment. Moving it by
  // 86400 seconds changes the 15th to the 16th and keeps the 250 ms.
  Clock = [] { return ClockTime{2026, 4, 15, 10, 0, 0, 250}; };
  MoveClockOn(86400);
  UpdateNowStamp();
  EXPECT_EQ(NowStamp, "20260416100000250");
}

TEST_F(ProgramClockTest, EnvironmentStartsTheClockOrIsReportedAndIgnored) {
  {
    ScopedEnv now("TAVRIN_NOW", "202612121000");
    EXPECT_TRUE(StartClockFromEnvironment());
    EXPECT_EQ(ClockStamp(), "20261212100000");
  }
  {
    // Month 13 is refused: the call returns false and names the setting on the error stream.
    ScopedEnv now("TAVRIN_NOW", "202613121000");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(StartClockFromEnvironment());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("TAVRIN_NOW=202613121000"), std::string::npos) << message;
    EXPECT_EQ(ClockStamp(), "20261212100000");  // the clock set before stays
  }
  // Drops the moment set in the first block, which would otherwise still be showing in the last
  // one.
  ResetDateGlobals();
  {
    ScopedEnv now("TAVRIN_NOW", nullptr);
    EXPECT_TRUE(StartClockFromEnvironment());
    // The machine's time cannot be known here, so only a lower bound on the year is checked.
    EXPECT_GE(Clock().year, 2024);  // the machine's clock
  }
}

}  // namespace
}  // namespace tavrin
