// The race-day tick: the countdown texts, the countdown labels of the open
// race, and the odds snapshots the tick requests before each post time.
#include "racecard/windows/race_day_tick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "betting/windows/entry.h"
#include "core/data_service.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/program_clock.h"
#include "core/wait_form.h"
#include "racecard/countdown_text.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/entry.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/race_card_header.h"
#include "store/odds_snapshot.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/windows/jv_download_form.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "tests/app/program_fixture.h"
#include "tests/store/import_feed.h"

namespace tavrin {
namespace {

// The last field of ClockTime stays zero, so the cases below are exact to the second.
ClockTime At(int year, int month, int day, int hour, int minute, int second) {
  return ClockTime{year, month, day, hour, minute, second, 0};
}

// The countdown aims at 15:37:59 for a 15:40 post, one second before post minus two minutes. From
// 14:20:15 that leaves 01:17:44, and from 15:37:05 it leaves 54. At 15:38:00 the text changes to
// the near-post message, which lasts to the end of the post minute. Hours and then minutes drop
// out of the text once they reach zero.
TEST(ShimekiriText, CountsDownToTheDeadlineThenSaysThePostIsNear) {
  struct Case {
    const char* name;
    ClockTime now;
    const char* text;
  } cases[] = {
      {"hours, minutes and seconds", At(2026, 12, 13, 14, 20, 15), "締切まで01:17:44"},
      {"minutes and seconds", At(2026, 12, 13, 15, 36, 50), "締切まで01:09"},
      {"seconds of the deadline minute", At(2026, 12, 13, 15, 37, 5), "締切まで54"},
      {"two minutes before post", At(2026, 12, 13, 15, 38, 0), "まもなく発走"},
      {"end of the post minute", At(2026, 12, 13, 15, 40, 59), "まもなく発走"},
      {"after the post minute", At(2026, 12, 13, 15, 41, 0), ""},
      {"ten hours and more in full", At(2026, 12, 13, 5, 0, 0), "締切まで10:37:59"},
  };
  // After the date, hour and minute come two flags: the first is false for a special card, the
  // second is true for a cancelled meeting.
  const CountdownRace race{"20261213", 15, 40, true, false};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShimekiriText(race, c.now), c.text);
  }
}

// The day count has to follow the calendar: from 28 February to 1 March is two days in 2024 but
// one in 2023, which turns the text into the one for tomorrow. One-digit counts are full-width and
// two-digit counts half-width. The reach is measured in calendar months, so 1 February seen from
// 31 December gets no text although it is just 32 days away.
TEST(ShimekiriText, CountsTheDaysToARaceOfThisMonthOrTheNext) {
  struct Case {
    const char* name;
    const char* date;
    ClockTime today;
    const char* text;
  } cases[] = {
      {"tomorrow", "20261213", At(2026, 12, 12, 9, 0, 0), "明日発走"},
      {"five days ahead", "20261213", At(2026, 12, 8, 9, 0, 0), "発走まであと５日"},
      {"twelve days ahead", "20261220", At(2026, 12, 8, 9, 0, 0), "発走まであと12日"},
      {"over February of a leap year", "20240301", At(2024, 2, 28, 9, 0, 0), "発走まであと２日"},
      {"over February of another year", "20230301", At(2023, 2, 28, 9, 0, 0), "明日発走"},
      {"into January", "20270102", At(2026, 12, 30, 9, 0, 0), "発走まであと３日"},
      {"two months ahead", "20270201", At(2026, 12, 31, 9, 0, 0), ""},
      {"a past race", "20261206", At(2026, 12, 13, 9, 0, 0), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShimekiriText(CountdownRace{c.date, 15, 40, true, false}, c.today), c.text);
  }
}

// Cancellation wins over the date, whether the race is past, today or ahead. A special card still
// gets its day count beforehand but no countdown on the day itself. A post time of 0:00 means none
// is known, so a regular race then shows nothing on its day.
TEST(ShimekiriText, CancelledMeetingsSpecialCardsAndRacesWithoutPostTime) {
  struct Case {
    const char* name;
    CountdownRace race;
    ClockTime now;
    const char* text;
  } cases[] = {
      {"cancelled, past", {"20261206", 15, 40, true, true}, At(2026, 12, 13, 9, 0, 0), "開催中止"},
      {"cancelled, today", {"20261213", 15, 40, true, true}, At(2026, 12, 13, 9, 0, 0), "開催中止"},
      {"cancelled, ahead", {"20261220", 15, 40, true, true}, At(2026, 12, 13, 9, 0, 0), "開催中止"},
      {"special card on its day", {"20261213", 15, 40, false, false}, At(2026, 12, 13, 9, 0, 0), ""},
      {"special card the day before", {"20261213", 0, 0, false, false}, At(2026, 12, 12, 9, 0, 0), "明日発走"},
      {"no post time", {"20261213", 0, 0, true, false}, At(2026, 12, 13, 9, 0, 0), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShimekiriText(c.race, c.now), c.text);
  }
}

// Texts that lack the countdown prefix, the empty one included, must come back unchanged, because
// the caller passes whatever the long form holds.
TEST(ShimekiriText, ShortFormOnlyShortensTheCountdown) {
  EXPECT_EQ(ShortShimekiriText("締切まで10:29"), "締切10:29");
  EXPECT_EQ(ShortShimekiriText("まもなく発走"), "まもなく発走");
  EXPECT_EQ(ShortShimekiriText(""), "");
}

// 2026-12-13, Nakayama ("06"), meeting 5, day 4.
constexpr char kDate[] = "20261213";
// The race number is padded to two digits, so race 1 gives 2026121306050401. The feed entries, the
// RA records and the snapshot paths are built from this same key and must agree on it.
std::string RaceKey(int race) { return std::string(kDate) + "06050" + "4" + (race < 10 ? "0" : "") + std::to_string(race); }

// The local data service, noting every realtime open.
class RecordingService : public sys::LocalDataService {
 public:
  // The list is held by reference because the global JVLinkObj owns this object while the test
  // reads the list. The list must therefore outlive the last call to JVRTOpen.
  RecordingService(std::string feedDir, std::vector<std::string>& opens)
      : LocalDataService(std::move(feedDir), [] { return std::string("20991231235959"); }), opens_(opens) {}
  // The open is noted before it is forwarded, so a request that fails is counted as well.
  int JVRTOpen(const std::string& dataSpec, const std::string& key) override {
    opens_.push_back(dataSpec + " " + key);
    return LocalDataService::JVRTOpen(dataSpec, key);
  }

 private:
  std::vector<std::string>& opens_;
};

// The program started with today's day loaded (one venue, races 1 and 2 at
// 10:05 and 10:30) and race 1's card open, the data service over a feed
// with the win odds of both races.
class RaceDayTickTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // This replaces the data service only after the base SetUp has started the program. JVInit
    // must then succeed on the new object before a tick can request odds from it.
    JVLinkObj = std::make_unique<RecordingService>(feed_.Folder(), opens_);
    ASSERT_EQ(JVLinkObj->JVInit("Tavrin1.97"), 0);
    CardHiduke = kDate;
    CardKind = kCardRegular;
    // Venues and races are counted from 1 in these tables, so the single venue sits at index 1.
    KaisaiCount = 1;
    KaisaiRaceCount[1] = 2;
    // Post times are written as hour times 100 plus minute: 1005 splits into hour 10 and minute 5
    // below.
    const int posts[] = {1005, 1030};
    for (int r = 1; r <= 2; ++r) {
      // The offset is taken before the record is appended: race 1 starts at 0 and race 2 at the
      // length of race 1's record.
      RAOffsetTbl[1][r] = static_cast<std::int32_t>(DayRAText.size());
      DayRAText += RecordBuilder("RA").Set(RA::RaceKey, RaceKey(r)).Set(RA::HassoTime, posts[r - 1]).Build();
      HassouHourTbl[1][r] = posts[r - 1] / 100;
      HassouMinTbl[1][r] = posts[r - 1] % 100;
      feed_.Realtime("0B30", RaceKey(r), "20261213080000-odds.dat",
                     {RecordBuilder("O1").Set(O1::RaceKey, RaceKey(r)).Build()});
    }
    // The card is opened on the same day as the loaded races.
    // NoSnapshotWhileBusyOnAnotherDayOrOnASpecialCard breaks these settings one at a time.
    SelKeibajou = 1;
    SelRace = 1;
    CardOpen = true;
    RaceHiduke = kDate;
    RaceDataKubun = "2";
    RunnerCount = 8;
  }

  // The snapshot files of the day's races that exist, as "race kind".
  std::vector<std::string> Snapshots() const {
    // The order is by race and then 70 before 50. The expected lists are compared in order, so
    // they must be written the same way, as in "1 50", "2 70".
    std::vector<std::string> taken;
    for (int r = 1; r <= 2; ++r)
      for (int kind : {70, 50})
        if (sys::FileExists(OddsSnapshotFilePath(JraDataDir, RaceKey(r), kind)))
          taken.push_back(std::to_string(r) + " " + std::to_string(kind));
    return taken;
  }
  void RemoveSnapshots() const {
    // Cases that share a fixture need this between them, since a snapshot file left behind would
    // stop the next fetch of the same race and kind.
    for (int r = 1; r <= 2; ++r)
      for (int kind : {70, 50}) sys::DeleteFile(OddsSnapshotFilePath(JraDataDir, RaceKey(r), kind));
  }
  std::string Countdown() const { return MainForm->CardHeader->ShimekiriLbl.Caption; }

  // The feed folder lies under the base fixture's temporary directory, which exists by now because
  // base members are constructed first.
  TestFeed feed_{dir_.Path() + "/feed"};
  std::vector<std::string> opens_;
};

using Taken = std::vector<std::string>;

// Race 1 posts at 10:05, so its 70 window runs from 8:53 to 9:02, or 72 to 63 minutes ahead, and
// its 50 window opens at 9:13, 52 minutes ahead. At 9:20 race 1 is 45 minutes from post and race 2
// exactly 70, so one tick takes both. An unforced tick scans at second 1 and not at second 0.
// Forcing lifts that condition but not the window.
TEST_F(RaceDayTickTest, SnapshotsAreTakenInTheirWindowsBeforePostTime) {
  struct Case {
    const char* name;
    int hour, minute, second;
    bool force;
    Taken taken;
  } cases[] = {
      {"before the 70 window", 8, 52, 1, false, {}},
      {"first minute of the 70 window", 8, 53, 1, false, {"1 70"}},
      {"last minute of the 70 window", 9, 2, 1, false, {"1 70"}},
      {"after the 70 window", 9, 3, 1, false, {}},
      {"first minute of the 50 window", 9, 13, 1, false, {"1 50"}},
      {"both races due", 9, 20, 1, false, {"1 50", "2 70"}},
      {"off the scan second", 8, 53, 0, false, {}},
      {"forced off the scan second", 8, 53, 30, true, {"1 70"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RemoveSnapshots();
    StartClockAt(At(2026, 12, 13, c.hour, c.minute, c.second));
    RaceDayTick(c.force);
    EXPECT_EQ(Snapshots(), c.taken);
  }
}

TEST_F(RaceDayTickTest, ASnapshotIsFetchedOnlyWhileItsFileIsMissing) {
  StartClockAt(At(2026, 12, 13, 8, 53, 1));
  RaceDayTick(false);
  ASSERT_EQ(Snapshots(), Taken{"1 70"});
  // One open for race 1 also shows that race 2, still outside its windows, was not requested.
  EXPECT_EQ(opens_, std::vector<std::string>{"0B30 " + RaceKey(1)});
  StartClockAt(At(2026, 12, 13, 8, 54, 1));
  RaceDayTick(false);
  // Forcing skips the wait for the scan second but still respects the existing file.
  RaceDayTick(true);
  EXPECT_EQ(opens_.size(), 1u);
}

// The ticks are forced and fall in race 1's 70 window, so without the arranged obstacle a snapshot
// would be taken.
TEST_F(RaceDayTickTest, NoSnapshotWhileBusyOnAnotherDayOrOnASpecialCard) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  } cases[] = {
      {"busy window up", [] { WaitDepth = 1; }},
      {"download window up", [] { JVDownloadShown = true; }},
      {"card of another day", [] { RaceHiduke = "20261212"; }},
      {"special-registration card", [] { CardKind = kCardExpected; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    StartClockAt(At(2026, 12, 13, 8, 53, 1));
    RaceDayTick(true);
    EXPECT_EQ(Snapshots(), Taken{});
    // An empty list shows that the service was not even asked, which a missing file alone would
    // not prove.
    EXPECT_TRUE(opens_.empty());
    // The obstacles are globals and the cases share one fixture, so they are undone before the
    // next case runs.
    WaitDepth = 0;
    JVDownloadShown = false;
    RaceHiduke = kDate;
    CardKind = kCardRegular;
  }
}

TEST_F(RaceDayTickTest, TheMainTimerTakesADueSnapshotOnce) {
  StartClockAt(At(2026, 12, 13, 8, 52, 58));
  // Four seconds carry the clock past 8:53:01, the scan second of the first minute in the window.
  ut::AdvanceTime(4000);
  EXPECT_EQ(Snapshots(), Taken{"1 70"});
  // Two more minutes pass two further scan seconds inside the window, and the file already taken
  // keeps both from opening the service again.
  ut::AdvanceTime(120000);
  EXPECT_EQ(opens_.size(), 1u);
}

// Race 1's countdown ends at 10:02:59, so 8:59:50 leaves 01:03:09. Race 2 posts at 10:30 and ends
// at 10:27:59, which leaves 24:59 from 10:03:00. Changing SelRace is enough for the next tick to
// follow the other race.
TEST_F(RaceDayTickTest, CountdownFollowsTheClockOnTheRaceCardTab) {
  MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
  StartClockAt(At(2026, 12, 13, 8, 59, 50));
  RaceDayTick(false);
  EXPECT_EQ(Countdown(), "締切まで01:03:09");
  StartClockAt(At(2026, 12, 13, 10, 3, 0));
  RaceDayTick(false);
  EXPECT_EQ(Countdown(), "まもなく発走");
  SelRace = 2;
  RaceDayTick(false);
  EXPECT_EQ(Countdown(), "締切まで24:59");
  StartClockAt(At(2026, 12, 12, 10, 3, 0));
  RaceDayTick(false);
  EXPECT_EQ(Countdown(), "明日発走");
}

TEST_F(RaceDayTickTest, CountdownWaitsOffTheRaceCardTab) {
  MainForm->MainPage.SetActivePage(&MainForm->HomeSht);
  StartClockAt(At(2026, 12, 13, 8, 59, 50));
  RaceDayTick(false);
  EXPECT_EQ(Countdown(), "");
  bool win5Refreshed = false;
  // With the Win5 window open, the same tick refreshes the label even though the home tab is still
  // active, and it calls the Win5 update too.
  BettingEntry.Win5Open = [] { return true; };
  BettingEntry.UpdateWin5Shimekiri = [&] { win5Refreshed = true; };
  RaceDayTick(false);
  EXPECT_EQ(Countdown(), "締切まで01:03:09");
  EXPECT_TRUE(win5Refreshed);
}

// The short text needs both a vertical panel and a small field: 8 runners get it and 9 do not. The
// header label keeps the long form in these cases.
TEST_F(RaceDayTickTest, NarrowLivePanelShowsTheShortCountdown) {
  struct Case {
    const char* name;
    std::int32_t runners;
    std::int32_t tate;
    const char* live;
  } cases[] = {
      {"vertical, 8 runners", 8, 1, "締切10:29"},
      {"vertical, 9 runners", 9, 1, "締切まで10:29"},
      {"horizontal, 8 runners", 8, 0, "締切まで10:29"},
  };
  std::string live;
  RaceCardViewEntry.SetJikkyouShimekiri = [&](const std::string& text) { live = text; };
  JikkyouOpen = true;
  // Race 1 is moved to 15:40, so its countdown ends at 15:37:59 and 15:27:30 leaves 10:29.
  HassouHourTbl[1][1] = 15;
  HassouMinTbl[1][1] = 40;
  StartClockAt(At(2026, 12, 13, 15, 27, 30));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunnerCount = c.runners;
    JikkyouTate = c.tate;
    UpdateShimekiriLabel();
    EXPECT_EQ(Countdown(), "締切まで10:29");
    EXPECT_EQ(live, c.live);
  }
  // The hook captured the local variable live by reference, so the panel is marked closed before
  // that variable goes out of scope.
  JikkyouOpen = false;
}

}  // namespace
}  // namespace tavrin
