// The realtime fetches of a race card: the probe, what each entry point
// shows and returns, and the odds snapshots. The program runs on the
// headless host with the data service over a feed folder of the test.
#include "store/windows/realtime_fetch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "betting/windows/entry.h"
#include "core/data_service.h"
#include "core/folders.h"
#include "core/message_windows.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "store/download_request.h"
#include "store/import_messages.h"
#include "store/layouts_race.h"
#include "store/odds_snapshot.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/windows/jv_download_form.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/store/import_feed.h"

namespace tavrin {
namespace {

// 2024-05-26, racecourse 05, meeting 2, day 8, race 11.
constexpr char kRace[] = "2024052605020811";
// The first eight digits of kRace. The day's changes and the WIN5 data are opened with this date
// instead of the race key.
constexpr char kDate[] = "20240526";
// The date followed by eight blanks, which brings it to the 16 characters of a race key.
constexpr char kPaddedDate[] = "20240526        ";

// The local data service, noting every realtime open (spec and key).
class RecordingService : public sys::LocalDataService {
 public:
  RecordingService(std::string feedDir, std::vector<std::pair<std::string, std::string>>& opens)
      : LocalDataService(std::move(feedDir), [] { return std::string("20991231235959"); }), opens_(opens) {}
  int JVRTOpen(const std::string& dataSpec, const std::string& key) override {
    // Noted before the call is passed on, so opens that fail are in the list too, and the failure
    // tests can count them.
    opens_.emplace_back(dataSpec, key);
    return LocalDataService::JVRTOpen(dataSpec, key);
  }

 private:
  // The list belongs to the test, which can read and clear it while JVLinkObj owns the service.
  std::vector<std::pair<std::string, std::string>>& opens_;
};

std::string WinOdds(const std::string& key) { return RecordBuilder("O1", '1').Set(O1::RaceKey, key).Build(); }
std::string QuinellaOdds(const std::string& key) { return RecordBuilder("O2", '1').Set(O2::RaceKey, key).Build(); }
// WIN5 data are for a whole day, so this record is keyed by date where the two odds records carry
// a race key.
std::string Win5(const std::string& date) { return RecordBuilder("WF", '1').Set(WF::KaisaiDate, date).Build(); }

// The program started with kRace's card open and the data service over the
// test's feed.
class RealtimeFetchTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // The recording service takes its place after the program has started, so the list begins with
    // the test's own opens.
    JVLinkObj = std::make_unique<RecordingService>(feed_.Folder(), opens_);
    // The service has to be initialised before a realtime open can succeed, so a failure here ends
    // the setup.
    ASSERT_EQ(JVLinkObj->JVInit("Tavrin1.97"), 0);
    // Without an open card the probe finds nothing and does not ask the service, so the tests
    // begin with the card of kRace open.
    CardOpen = true;
    OpenRaceKey = kRace;
  }
  void TearDown() override {
    // The snapshot tests put a function here that captures the test object. It must not outlive
    // the test, so the real wait is put back before the program is taken down.
    SnapshotWait = BlockFor;
    StartedProgramTest::TearDown();
  }

  // The message window's lines, noted when it comes up and closed.
  void NoteMessage(ut::ModalScript& script) {
    script.Then("TPrintForm", [this](ui::TForm& form) {
      // Message lines count from 1 to MsgCount. They are added to shown_, so a test that expects a
      // second message clears the list first.
      for (int i = 1; i <= MsgCount; ++i) shown_.push_back(*MsgLine(i));
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    });
  }
  // The download window runs for a minute of the program's clock; what
  // check looks at while it is up.
  void RunDownload(ut::ModalScript& script, std::function<void()> check = nullptr) {
    script.Then("TJVDownloadForm", [this, check](ui::TForm&) {
      ++downloads_;
      // check runs before the clock moves, so it sees the state the window was opened with.
      if (check) check();
      ut::AdvanceTime(60000);
    });
  }
  size_t StoredCount(const std::string& relPath, int length) const {
    std::optional<std::uint64_t> size = sys::FileSize(JraDataDir + "/" + relPath);
    // Whole records in the file; a missing file counts as none, and the division drops an
    // incomplete last record.
    return size ? *size / length : 0;
  }

  // dir_ is a member of the base class, so it already exists when the feed folder is named here.
  TestFeed feed_{dir_.Path() + "/feed"};
  std::vector<std::pair<std::string, std::string>> opens_;
  std::vector<std::string> shown_;
  int downloads_ = 0;
};

using Opens = std::vector<std::pair<std::string, std::string>>;
using Outcome = RealtimeProbe::Outcome;

// The specs arrive as one text of four characters each and are opened from left to right. Which
// key goes with a spec depends on the spec and on padKey: 0B14 takes the date, 0B11 the race key
// or the padded date, and 0B51 the plain date even when padding is asked for.
TEST_F(RealtimeFetchTest, ProbeOpensEachSpecWithItsKeyUntilOneHasData) {
  struct Case {
    const char* name;
    const char* specs;
    bool padKey;
    Outcome outcome;
    Opens opens;
    const char* keyAfter;  // JVRealtimeKey
  } cases[] = {
      {"nothing anywhere", "0B300B110B14", false, Outcome::kNothing,
       {{"0B30", kRace}, {"0B11", kRace}, {"0B14", kDate}}, kRace},
      {"padded key", "0B11", true, Outcome::kNothing, {{"0B11", kPaddedDate}}, kPaddedDate},
      {"padded key of time-series odds", "0B410B42", true, Outcome::kNothing,
       {{"0B41", kPaddedDate}, {"0B42", kPaddedDate}}, kPaddedDate},
      {"date of WIN5 data, which has some", "0B510B30", true, Outcome::kData, {{"0B51", kDate}}, kRace},
  };
  // The only data in the feed, so the other specs find nothing. The last case stops at 0B51 and
  // leaves 0B30 unopened.
  feed_.Realtime("0B51", kDate, "20240526090000-WF.dat", {Win5(kDate)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opens_.clear();
    const RealtimeProbe probe = OpenJVRealtimeProbe(c.specs, kRace, c.padKey);
    EXPECT_EQ(probe.outcome, c.outcome);
    EXPECT_EQ(opens_, c.opens);
    // The whole list of specs is kept, not just the one that had data, since the download that
    // follows works through the list.
    EXPECT_EQ(JVRealtimeSpec, c.specs);
    EXPECT_EQ(JVRealtimeKey, c.keyAfter);
  }
}

TEST_F(RealtimeFetchTest, ProbeWithoutACardOrOnTheProvisionalCardFindsNothing) {
  struct Case {
    const char* name;
    bool cardOpen;
    bool provisional;
    const char* specs;
    Outcome outcome;
  } cases[] = {
      {"no card, odds", false, false, "0B30", Outcome::kNothing},
      {"no card, WIN5", false, false, "0B51", Outcome::kNothing},
      {"provisional card, odds", true, true, "0B30", Outcome::kNothing},
      {"provisional card, changes", true, true, "0B110B14", Outcome::kNothing},
      {"provisional card, WIN5", true, true, "0B51", Outcome::kData},
      {"final card, odds", true, false, "0B30", Outcome::kData},
  };
  // The feed has data for the race's odds and changes and for WIN5, so where a case finds nothing,
  // the reason is the state of the card and not an empty feed.
  feed_.Realtime("0B51", kDate, "20240526090000-WF.dat", {Win5(kDate)});
  feed_.Realtime("0B30", kRace, "20240526093000-O1.dat", {WinOdds(kRace)});
  feed_.Realtime("0B11", kRace, "20240526093000-O1.dat", {WinOdds(kRace)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardOpen = c.cardOpen;
    MokuyouCard = c.provisional;
    opens_.clear();
    EXPECT_EQ(OpenJVRealtimeProbe(c.specs, kRace, false).outcome, c.outcome);
    // Finding nothing here means that the service was not asked at all. With the provisional card
    // WIN5 is still opened, while odds and changes are not.
    EXPECT_EQ(opens_.empty(), c.outcome == Outcome::kNothing);
  }
}

TEST_F(RealtimeFetchTest, ProbeThatFailsIsAFailureWithTheServicesCode) {
  struct Case {
    const char* name;
    const char* faults;
    int code;
    // In the second case 0B30 opens without data and 0B11 fails, which makes two opens; 0B14 is
    // not tried after the failure.
    size_t opens;
  } cases[] = {
      {"busy server at the first spec", "JVRTOpen -421 1 0B30\n", -421, 1},
      {"maintenance after a spec without data", "JVRTOpen -504 1 0B11\n", -504, 2},
      {"key refused", "JVRTOpen -100 1\n", -100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fault line gives the call, the code it returns, how many times, and optionally the spec it
    // is limited to.
    feed_.Faults(c.faults);
    opens_.clear();
    const RealtimeProbe probe = OpenJVRealtimeProbe("0B300B110B14", kRace, false);
    EXPECT_EQ(probe.outcome, Outcome::kFailed);
    EXPECT_EQ(probe.code, c.code);
    EXPECT_EQ(opens_.size(), c.opens);
  }
  // With no service object at all the probe still returns a failure with a code of its own.
  JVLinkObj.reset();
  const RealtimeProbe probe = OpenJVRealtimeProbe("0B30", kRace, false);
  EXPECT_EQ(probe.outcome, Outcome::kFailed);
  EXPECT_EQ(probe.code, sys::kJVNotInitialised);
}

// The entry points share one rule: a failed probe shows the message for its code, returns that
// code and opens no download window.
TEST_F(RealtimeFetchTest, EveryFetchTellsAFailedProbeAndReturnsItsCode) {
  struct Case {
    const char* name;
    std::function<int()> fetch;
  } cases[] = {
      {"race odds", [] { return FetchRaceOdds(1); }},
      {"race changes", [] { return FetchRaceOdds(0); }},
      {"day odds", [] { return FetchDayOdds(1); }},
      {"time-series odds", [] { return FetchTimeSeriesOdds(); }},
      {"WIN5", [] { return FetchWin5Data(); }},
      {"race result", [] { return FetchRaceResult(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No spec is named, so the fault meets the first open whichever spec the fetch begins with.
    feed_.Faults("JVRTOpen -421 1\n");
    shown_.clear();
    ut::ModalScript script;
    NoteMessage(script);
    EXPECT_EQ(c.fetch(), -421);
    EXPECT_EQ(script.Pending(), 0u);
    // The failure, not "nothing found", and no download window.
    EXPECT_EQ(shown_, OpenFailureMessage(-421, false));
    EXPECT_EQ(downloads_, 0);
  }
}

TEST_F(RealtimeFetchTest, RaceOddsWithNothingToFetchTellThatNoOddsWereFound) {
  const std::vector<std::string> noOdds = {"このレースは、まだ馬券の発売が開始されていないため",
                                           "オッズ情報が見つかりませんでした。",
                                           "発売が開始されてから、もう一度お試しください。",
                                           "（サーバーが込み合っているときにもこのメッセージが",
                                           "　出ることがあります）"};
  // Without a card the probe finds nothing before it reaches the service, which the empty list of
  // opens confirms below.
  CardOpen = false;
  {
    ut::ModalScript script;
    NoteMessage(script);
    // Finding no odds is not a failure: the user is told, and the return value is 1 as after a
    // completed download.
    EXPECT_EQ(FetchRaceOdds(1), 1);
    EXPECT_EQ(shown_, noOdds);
  }
  // Changes only: nothing to tell.
  EXPECT_EQ(FetchRaceOdds(0), 1);
  // The call with 0 had no script to answer a window, so it must have come back without showing
  // one.
  EXPECT_EQ(downloads_, 0);
  EXPECT_TRUE(opens_.empty());

  shown_.clear();
  CardOpen = true;
  ut::ModalScript script;
  NoteMessage(script);
  // This time the card is open and the service is asked, but the feed is empty. Time-series odds
  // have their own text for that.
  EXPECT_EQ(FetchTimeSeriesOdds(), 1);
  EXPECT_EQ(shown_, (std::vector<std::string>{"過去のオッズ情報が見つかりませんでした。",
                                              "（JRA-VANの仕様の為、古い時系列オッズデータ",
                                              "　は取得することができません）"}));
}

TEST_F(RealtimeFetchTest, RaceOddsComeThroughTheDownloadWindow) {
  feed_.Realtime("0B30", kRace, "20240526093000-O1.dat", {WinOdds(kRace)});
  ut::ModalScript script;
  // With 1 the odds spec 0B30 stands in front of the two specs for changes, and the window gets
  // all three as one list.
  RunDownload(script, [] { EXPECT_EQ(JVRealtimeSpec, "0B300B110B14"); });
  EXPECT_EQ(FetchRaceOdds(1), 1);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(downloads_, 1);
  EXPECT_TRUE(JVOddsArrived);
  // The record must have reached the day file of the store, not only the flag that odds arrived.
  EXPECT_EQ(StoredCount("2024/O1/O120240526.dat", O1::kLength), 1u);
}

TEST_F(RealtimeFetchTest, RaceResultAsksForTheOddsUnlessTheFinalOnesAreLoaded) {
  const std::string result = RecordBuilder("SE", '7').Set(SE::RaceKey, kRace).Build();
  feed_.Realtime("0B12", kRace, "20240526160000-SE.dat", {result});
  for (const bool withOdds : {true, false}) {
    SCOPED_TRACE(withOdds);
    ut::ModalScript script;
    // withOdds puts 0B30 in front of the result spec 0B12 for the download.
    RunDownload(script, [withOdds] { EXPECT_EQ(JVRealtimeSpec, withOdds ? "0B300B12" : "0B12"); });
    EXPECT_EQ(FetchRaceResult(withOdds), 1);
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(downloads_, 2);
  // The first open of the first round, where odds were wanted: the probe asks for the result
  // first, so having odds alone does not decide whether a result is there.
  EXPECT_EQ(opens_.front(), std::make_pair(std::string("0B12"), std::string(kRace)));
}

TEST_F(RealtimeFetchTest, DownloadThatEndsEarlyIsReturnedWithoutTheNoOddsLines) {
  feed_.Realtime("0B30", kRace, "20240526093000-O1.dat", {WinOdds(kRace)});
  // The probe's open passes; the window's opens of the odds fail.
  ut::ModalScript script;
  script.Then("TJVDownloadForm", [this](ui::TForm&) {
    ++downloads_;
    ut::AdvanceTime(60000);
  });
  // Queued after the download window because the message comes up while that window is still open.
  NoteMessage(script);
  // Faults are used up in order. The code 0 lets the probe's open through as usual, and the next
  // open of 0B30, made by the window, gets -504.
  feed_.Faults("JVRTOpen 0 1 0B30\nJVRTOpen -504 1 0B30\n");
  // The window's own result is passed on, so the caller can tell a broken-off download from one
  // that ran to its end.
  EXPECT_EQ(FetchRaceOdds(1), ui::mrCancel);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(shown_, OpenFailureMessage(-504, false));  // the window's, and nothing after it
}

TEST_F(RealtimeFetchTest, DayOddsModeAndTheLoadedDayHoldOnlyWhileTheWindowIsUp) {
  feed_.Realtime("0B14", kDate, "20240526093000-changes.dat",
                 {RecordBuilder("WE", '1').Set(WE::DayKey, "20240526050208").Build()});
  // Two venues of the loaded day; the second one's last race lies past the day's text.
  const std::string raceB = "2024052605020812", raceC = "2024052608020801";
  // From here to the offsets, a loaded day is built by hand: three RA records in one text, and two
  // venues with two races each, whose tables count from 1. The fourth offset, 3 * RA::kLength,
  // equals the length of the text, so there is no record behind it and that race has to be left
  // out.
  RaceHiduke = kDate;
  for (const std::string& key : {std::string(kRace), raceB, raceC})
    DayRAText += RecordBuilder("RA", '2').Set(RA::RaceKey, key).Build();
  KaisaiCount = 2;
  KaisaiRaceCount[1] = 2;
  KaisaiRaceCount[2] = 2;
  RAOffsetTbl[1][1] = 0;
  RAOffsetTbl[1][2] = RA::kLength;
  RAOffsetTbl[2][1] = 2 * RA::kLength;
  RAOffsetTbl[2][2] = 3 * RA::kLength;
  bool modeWhileUp = false;
  DayOddsRaces dayWhileUp;
  int win5Repaints = 0;
  BettingEntry.RepaintWin5 = [&] { ++win5Repaints; };
  ut::ModalScript script;
  RunDownload(script, [&] {
    // Copied while the window is up, because both values are cleared again by the time
    // FetchDayOdds returns.
    modeWhileUp = JVDayOddsMode;
    dayWhileUp = JVDayOdds;
  });
  EXPECT_EQ(FetchDayOdds(0), 1);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(win5Repaints, 1);  // the WIN5 window shows the new odds
  // The function refers to a local variable of this test, so it must be taken away before the test
  // ends.
  BettingEntry.RepaintWin5 = nullptr;
  EXPECT_TRUE(modeWhileUp);
  EXPECT_EQ(dayWhileUp.date, kDate);
  // The three records of the day in venue and race order. The last substr runs to the end of the
  // text, so anything added after the third record would show.
  EXPECT_EQ(dayWhileUp.races, (std::vector<std::string>{DayRAText.substr(0, RA::kLength),
                                                        DayRAText.substr(RA::kLength, RA::kLength),
                                                        DayRAText.substr(2 * RA::kLength)}));
  EXPECT_FALSE(JVDayOddsMode);
  EXPECT_TRUE(JVDayOdds.races.empty());
  EXPECT_EQ(opens_.front(), (std::pair<std::string, std::string>{"0B14", kDate}));
}

TEST_F(RealtimeFetchTest, Win5DataOfTheDayComeThroughTheDownloadWindow) {
  feed_.Realtime("0B51", kDate, "20240526090000-WF.dat", {Win5(kDate)});
  // WIN5 does not depend on the final card, so the fetch has to work with the provisional one as
  // well.
  MokuyouCard = true;
  ut::ModalScript script;
  RunDownload(script);
  EXPECT_EQ(FetchWin5Data(), 1);
  EXPECT_EQ(downloads_, 1);
  EXPECT_EQ(JVRealtimeSpec, "0B51");
}

// The snapshots.

TEST(OddsSnapshotFile, NamesDateCourseRaceAndNumberInTheYearsFolder) {
  // The name takes the date, the racecourse and the race from the key, leaves out meeting and day,
  // and ends with the number: 20240526, 05, 11 and 70.
  EXPECT_EQ(OddsSnapshotFilePath("/j", kRace, 70), "/j/2024/Osp/Osp20240526051170.dat");
  EXPECT_EQ(OddsSnapshotFilePath("/j", "2025010106010101", 50), "/j/2025/Osp/Osp20250101060150.dat");
  // A key of the wrong length gives no path, and one blank too many is enough for that. The last
  // text has the right 16 characters but is not made of digits; used as it is, it would lead out
  // of the folder.
  for (const char* bad : {"", "20240526", "2024052605020811 ", "../../../../x/11"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(OddsSnapshotFilePath("/j", bad, 70), "");
  }
}

class OddsSnapshotTest : public RealtimeFetchTest {
 protected:
  void SetUp() override {
    RealtimeFetchTest::SetUp();
    // Counts the waits instead of sitting through them, and checks that the pause asked for is two
    // seconds.
    SnapshotWait = [this](std::uint32_t ms) {
      EXPECT_EQ(ms, 2000u);
      ++waits_;
    };
    // FetchOddsSnapshot is given only a number. The spec and the race come from these two globals,
    // which a probe sets in normal use.
    JVRealtimeSpec = "0B30";
    JVRealtimeKey = kRace;
  }
  std::optional<std::string> Snapshot() const {
    // The name for kRace and the number 70, which the tests below pass. Without the file the
    // result is empty.
    return sys::ReadWholeFile(JraDataDir + "/2024/Osp/Osp20240526051170.dat");
  }

  int waits_ = 0;
};

TEST_F(OddsSnapshotTest, ReadsOnToTheWinOddsOfTheRace) {
  const std::string odds = WinOdds(kRace);
  // Two records stand before the wanted one, another bet type of the same race and win odds of
  // another race, so both the record type and the race key have to be checked.
  feed_.Realtime("0B30", kRace, "20240526093000-odds.dat",
                 {QuinellaOdds(kRace), WinOdds("2024052605020812"), odds});
  EXPECT_EQ(FetchOddsSnapshot(70), SnapshotResult::kTaken);
  EXPECT_EQ(Snapshot(), odds.substr(0, O1::kLength));
  // Passing over records that do not match is ordinary reading and costs no wait.
  EXPECT_EQ(waits_, 0);
}

// Odds that are not there yet and odds that arrive damaged are told apart: the first gives
// kNoOdds, the second kFailed. Neither may leave a file behind.
TEST_F(OddsSnapshotTest, WithoutTheRacesWinOddsNoFileIsWritten) {
  struct Case {
    const char* name;
    std::vector<std::string> records;  // none: no file for the race
    SnapshotResult result;
  } cases[] = {
      {"no odds yet", {}, SnapshotResult::kNoOdds},
      {"other odds only", {QuinellaOdds(kRace)}, SnapshotResult::kNoOdds},
      {"win odds cut short", {WinOdds(kRace).substr(0, 500) + "\r\n"}, SnapshotResult::kFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the records of the case before, which would otherwise still be in the feed.
    std::filesystem::remove_all(feed_.Folder() + "/realtime");
    if (!c.records.empty()) feed_.Realtime("0B30", kRace, "20240526093000-odds.dat", c.records);
    EXPECT_EQ(FetchOddsSnapshot(70), c.result);
    EXPECT_FALSE(Snapshot());
  }
}

// There are five tries with a wait between them. Four failures cost four waits and the fifth try
// succeeds; five failures also cost four waits, as none follows the last try. The maintenance code
// ends the attempt at once.
TEST_F(OddsSnapshotTest, FailedOpensAndReadsAreTriedAgainAfterAWait) {
  struct Case {
    const char* name;
    const char* faults;
    SnapshotResult result;
    int waits;
  } cases[] = {
      {"busy server, then the odds", "JVRTOpen -421 4 0B30\n", SnapshotResult::kTaken, 4},
      {"busy server throughout", "JVRTOpen -421 5 0B30\n", SnapshotResult::kFailed, 4},
      {"maintenance is not tried again", "JVRTOpen -504 1 0B30\n", SnapshotResult::kFailed, 0},
      {"failing reads, then the odds", "JVRead -402 4 0B30\n", SnapshotResult::kTaken, 4},
      {"failing reads throughout", "JVRead -402 5 0B30\n", SnapshotResult::kFailed, 4},
  };
  feed_.Realtime("0B30", kRace, "20240526093000-odds.dat", {WinOdds(kRace)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A snapshot left by an earlier case would make a failed one look as if it had written a file.
    sys::DeleteFile(JraDataDir + "/2024/Osp/Osp20240526051170.dat");
    feed_.Faults(c.faults);
    waits_ = 0;
    EXPECT_EQ(FetchOddsSnapshot(70), c.result);
    EXPECT_EQ(waits_, c.waits);
    // All faults used up shows that the expected number of tries was really made, five where five
    // faults were set.
    EXPECT_EQ(feed_.FaultsLeft(), "");
    EXPECT_EQ(Snapshot().has_value(), c.result == SnapshotResult::kTaken);
  }
}

TEST_F(OddsSnapshotTest, FileThatCannotBeWrittenIsShownAndFails) {
  feed_.Realtime("0B30", kRace, "20240526093000-odds.dat", {WinOdds(kRace)});
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024"));
  // A file named Osp stands where the folder has to go, so creating the folder fails before a
  // snapshot can be written.
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/2024/Osp", "a file where the folder should be"));
  ut::ModalScript script;
  script.Press("TMessageForm", "OKBtn");
  EXPECT_EQ(FetchOddsSnapshot(70), SnapshotResult::kFailed);
  EXPECT_EQ(script.Pending(), 0u);
  // The stored error names the step that failed, the folder and not the file in it.
  EXPECT_EQ(LastStoreError().kind, FileFault::Kind::kCreateFolder);
}

}  // namespace
}  // namespace tavrin
