// The queue steps, the time-series odds files and the follow-up passes of
// the import: the queue steps and the passes called one by one, and whole
// realtime imports worked as the window's timer would, over a feed folder.
#include "core/race_key.h"
#include "store/realtime_passes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data_service.h"
#include "core/folders.h"
#include "core/message_windows.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "store/download_request.h"
#include "store/import_messages.h"
#include "store/import_state_machine.h"
#include "store/race_index.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_labels.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/store/import_feed.h"
#include "tests/sys/fixtures.h"
#include "tests/store/catalogue_fixtures.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"

namespace tavrin {
namespace {

constexpr char kRaceC[] = "2024052605020801";
constexpr char kDay[] = "20240526";
constexpr char kSEFile[] = "2024/SE/SE20240526.dat";
constexpr char kO1File[] = "2024/O1/O120240526.dat";
constexpr char kJO1File[] = "2024/JO1/JO120240526.dat";
constexpr char kJO2File[] = "2024/JO2/JO220240526.dat";
// The positions at corners 1 to 4 as one span of eight digits, two a corner, so a test can set and
// compare them in one go.
constexpr Field kCornerPositions = SE::Jyuni.Span();

// A race record with the passing orders at corners 1 to 4.
std::string Race(const std::string& key, char kind, int registered, const std::array<const char*, 4>& corners = {}) {
  RecordBuilder b("RA", kind);
  b.Set(RA::RaceKey, key).Set(RA::TorokuTosu, registered);
  for (int c = 0; c < 4; ++c)
    if (corners[c]) b.Set(RA::CornerJyuni.At(c + 1), corners[c]);
  return b.Build();
}
// A race record whose passing-order blocks name their corners: block b
// holds the order blocks[b].second at corner blocks[b].first (a block of
// nullptr names none).
std::string NamedCorners(const std::string& key, int registered,
                         const std::vector<std::pair<const char*, const char*>>& blocks) {
  // The kind is fixed at 6, the one that makes QueueCornerEntry queue a race. Corner and
  // CornerJyuni are set separately, so a block can have an order without naming its corner.
  RecordBuilder b("RA", '6');
  b.Set(RA::RaceKey, key).Set(RA::TorokuTosu, registered);
  for (size_t i = 0; i < blocks.size(); ++i) {
    const int block = static_cast<int>(i) + 1;
    if (blocks[i].first) b.Set(RA::Corner.At(block), blocks[i].first);
    b.Set(RA::CornerJyuni.At(block), blocks[i].second);
  }
  return b.Build();
}
// A runner with the corner positions it was delivered with.
std::string Runner(const std::string& key, int umaban, const char* code, const char* positions = "77777777") {
  // The default 77777777 marks a runner as untouched: a position above 18 is not accepted, so a
  // pass that wrote to the runner can't have left 77.
  return RecordBuilder("SE", '6')
      .Set(SE::RaceKey, key)
      .Set(SE::Umaban, umaban)
      .Set(SE::KettoNum, code)
      .Set(kCornerPositions, positions)
      .Build();
}
// An odds record (O1 .. O6) of a race, announced at mmddhhmm.
std::string Odds(const char* type, const std::string& key, char kind, const char* announced = "05260930") {
  // Sets key and time through the O1 fields for the other types too, so it relies on the records
  // O1 to O6 having both in the same place.
  return RecordBuilder(type, kind).Set(O1::RaceKey, key).Set(O1::HappyoTime, announced).Build();
}
std::string Payout(const std::string& key) { return RecordBuilder("HR", '1').Set(HR::RaceKey, key).Build(); }

// The store and the settings in a fresh folder, the engine's globals at
// their start, the data service over a feed folder of the test whose clock
// has every file available.
class RealtimePassesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetImportGlobals();
    ui::Init(host_);
    JraDataDir = dir_.Path() + "/JraData";
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    JVLinkObj = std::make_unique<sys::LocalDataService>(feed_.Folder(), [] { return std::string("20991231235959"); });
    ASSERT_EQ(JVLinkObj->JVInit("Tavrin1.97"), 0);
  }
  void TearDown() override {
    ResetImportGlobals();
    ui::Shutdown();
  }

  // Starts a run of specs and keys and works it, a slice a millisecond of
  // the program's clock, until it does not simply go on.
  ImportStep Import(const std::string& specs, const std::string& keys) {
    JVRealtimeSpec = specs;
    JVRealtimeKey = keys;
    EXPECT_TRUE(StartJVRun());
    ImportStep step = RunJVSlice();
    // The bound stops an import that would go on for ever: after 60000 slices, a minute of the
    // program's clock, kGoOn is returned and the caller's check of the outcome fails. Moving the
    // clock before each further slice lets waits measured by it run out without real waiting.
    for (int t = 0; step.outcome == ImportOutcome::kGoOn && t < 60000; ++t) {
      host_.Advance(1);
      step = RunJVSlice();
    }
    return step;
  }

  // The records of a store file.
  std::vector<std::string> Stored(const std::string& relPath, int length) const {
    // A missing file counts as one without records. The loop takes whole records only and leaves
    // out a shorter remainder, so a test that cares about a torn end has to read the bytes itself.
    const std::string bytes = sys::ReadWholeFile(JraDataDir + "/" + relPath).value_or("");
    std::vector<std::string> records;
    for (size_t at = 0; at + length <= bytes.size(); at += length) records.push_back(bytes.substr(at, length));
    return records;
  }
  // The corner positions of the runners in the SE day file, by horse code.
  std::map<std::string, std::string> CornerPositions() const {
    std::map<std::string, std::string> positions;
    for (const std::string& rec : Stored(kSEFile, SE::kLength))
      positions[std::string(FieldText(rec, SE::KettoNum))] = std::string(FieldText(rec, kCornerPositions));
    return positions;
  }

  // dir_ must stay ahead of home_ and feed_: their initialisers use its path, and members are
  // constructed in the order of declaration.
  sys::test::TempDir dir_;
  sys::test::ScopedEnv home_{"TAVRIN_HOME", dir_.Path().c_str()};
  ui::HeadlessHost host_;
  TestFeed feed_{dir_.Path() + "/feed"};
};

// The corners of the race the corner tests use, and what they give its
// horses (corners 1 to 4, two digits each).
constexpr std::array<const char*, 4> kCorners = {"2,1-3(4,5)", "1,2,3,4,5", "(*3,1)2", nullptr};
// At corner 1, 2,1-3(4,5) puts horse 2 first, 1 second and 3 third, and 4 and 5 share place 4. At
// corner 3, (*3,1)2 gives the starred horse 3 place 1, horse 1 place 2 and horse 2 place 3. Corner
// 4 has no order and stays 00. Horse 1 is thus 02, 01, 02, 00.
constexpr char kHorse1[] = "02010200";
constexpr char kHorse2[] = "01020300";
constexpr char kHorse3[] = "03030100";
constexpr char kHorse4[] = "04040000";

// An entry is the 16-character race key, two digits for the registered count and then eight digits
// for each horse number from 1 to 18. Horse n starts at 8 * n + 10, so horse 1 at 18 and horse 18
// at 154. Horses without a position, here 6 to 18, have zeros.
TEST_F(RealtimePassesTest, CornerEntryHoldsEachHorsesPositionsAtTheFourCorners) {
  QueueCornerEntry(Race(kRaceA, '6', 5, kCorners), '\0');
  ASSERT_EQ(CornerPassList.size(), kCornerEntrySize);
  EXPECT_EQ(CornerPassList.substr(0, 18), std::string(kRaceA) + "05");
  auto horse = [](int n) { return CornerPassList.substr(8 * n + 10, 8); };
  EXPECT_EQ(horse(1), kHorse1);
  EXPECT_EQ(horse(2), kHorse2);
  EXPECT_EQ(horse(3), kHorse3);
  EXPECT_EQ(horse(4), kHorse4);
  EXPECT_EQ(horse(5), "04050000");
  for (int n = 6; n <= 18; ++n) EXPECT_EQ(horse(n), "00000000") << n;
}

// The corner a block names decides where its order goes, not the block's place in the record. In
// the sprint case block 1 names corner 3 and has horse 2 in front, and block 2 names corner 4 and
// has it second, which gives 00 00 01 02. Where the blocks name no corner their place counts
// instead: blocks 1 and 2 fill corners 1 and 2.
TEST_F(RealtimePassesTest, CornerEntryPutsEachPassingOrderAtTheCornerItsBlockNames) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> blocks;
    const char* horse2;  // corners 1 to 4, two digits each
  };
  const std::vector<Case> cases = {
      {"four corners in order", {{"1", "1,2"}, {"2", "2,1"}, {"3", "2,1"}, {"4", "1-2"}}, "02010102"},
      {"a sprint: corners 3 and 4 in the first blocks", {{"3", "2,1"}, {"4", "1,2"}, {"0", ""}, {"0", ""}}, "00000102"},
      {"three corners", {{"2", "2,1"}, {"3", "1=2"}, {"4", "2,1"}, {"0", ""}}, "00010201"},
      {"blocks naming no corner", {{nullptr, "2,1"}, {nullptr, "1,2"}}, "01020000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CornerPassList.clear();
    QueueCornerEntry(NamedCorners(kRaceA, 2, c.blocks), '\0');
    ASSERT_EQ(CornerPassList.size(), kCornerEntrySize);
    EXPECT_EQ(CornerPassList.substr(8 * 2 + 10, 8), c.horse2);
  }
}

// The second argument is the kind of the record stored before, or '\0' if there was none. In these
// cases only kind 6 queues, and not over a stored 6 or 7, so a repeated realtime result doesn't
// queue its race again and a final result stays as it is.
TEST_F(RealtimePassesTest, CornerEntryOnlyForANewRealtimeResult) {
  struct Case {
    const char* name;
    char kind;
    char storedBefore;
    bool queued;
  } cases[] = {
      {"new realtime result", '6', '\0', true},
      {"realtime result over a card", '6', '2', true},
      {"realtime result over a realtime result", '6', '6', false},
      {"realtime result over the final result", '6', '7', false},
      {"final result", '7', '\0', false},
      {"card", '2', '\0', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CornerPassList.clear();
    QueueCornerEntry(Race(kRaceA, c.kind, 5, kCorners), c.storedBefore);
    EXPECT_EQ(CornerPassList.size(), c.queued ? kCornerEntrySize : 0u);
  }
  // A record cut off before its corners gives no positions to write.
  CornerPassList.clear();
  QueueCornerEntry(Race(kRaceA, '6', 5, kCorners).substr(0, 1100), '\0');
  EXPECT_EQ(CornerPassList, "");
}

// A passing order that can't be used costs the race its corner entry but not its record: both
// races are filed, while the queue holds just kRaceB. In the second case the repeated entries push
// horse 2 past place 18.
TEST_F(RealtimePassesTest, UnreadablePassingOrderLeavesTheRaceOutAndTheImportGoesOn) {
  const struct {
    const char* name;
    std::array<const char*, 4> corners;
  } cases[] = {
      {"malformed order", {"1,2,,3", nullptr, nullptr, nullptr}},
      {"position above 18", {nullptr, nullptr, nullptr, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CornerPassList.clear();
    EXPECT_EQ(FileRecord(Race(kRaceA, '6', 3, c.corners), "0B12"), FileResult::kFiled);
    EXPECT_EQ(FileRecord(Race(kRaceB, '6', 3, kCorners), "0B12"), FileResult::kFiled);
    ASSERT_EQ(CornerPassList.size(), kCornerEntrySize);
    EXPECT_EQ(RaceKey(CornerPassList).Text(), kRaceB);
    ASSERT_TRUE(FlushRecBatch());
    EXPECT_EQ(Stored("2024/RA/RA20240526.dat", RA::kLength).size(), 2u);
    ResetRecordWriter();
    ASSERT_TRUE(sys::DeleteFile(JraDataDir + "/2024/RA/RA20240526.dat"));
  }
}

TEST_F(RealtimePassesTest, CornerPassWritesEachRunnerUpToTheRegisteredCount) {
  // In the file: race A's horses 2 and 3, a runner of race A whose horse
  // number is no number, race B's horse 1; held back by the writer: race
  // A's horses 1 and 4.
  std::string notANumber = Runner(kRaceA, 1, "2021100009");
  // pos counts from 1 and std::string from 0, hence the - 1. The check below makes sure that the
  // two bytes hit the number.
  notANumber.replace(SE::Umaban.pos - 1, 2, "x ");
  ASSERT_EQ(FieldText(notANumber, SE::Umaban), "x ");
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/SE"));
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/" + kSEFile,
                                  Runner(kRaceA, 2, "2021100002") + Runner(kRaceA, 3, "2021100003") + notANumber +
                                      Runner(kRaceB, 1, "2021100011")));
  // Not flushed, so these two runners are still with the writer when the pass starts, and the pass
  // has to reach them as well as those in the file.
  ASSERT_EQ(StoreRecordNow(Runner(kRaceA, 1, "2021100001")), FileResult::kFiled);
  ASSERT_EQ(StoreRecordNow(Runner(kRaceA, 4, "2021100004")), FileResult::kFiled);

  QueueCornerEntry(Race(kRaceA, '6', 3, kCorners), '\0');  // three registered: horse 4 is one too many
  QueueCornerEntry(Race(kRaceB, '6', 1, kCorners), '\0');
  ASSERT_EQ(CornerPassList.size(), 2 * kCornerEntrySize);
  StartCornerPass();
  EXPECT_EQ(JVRun.JVState, kJVCornerPass);
  EXPECT_EQ(JVRun.progress.readLbl, "JRA-VAN 取り込み(0/0) 追加処理(");
  EXPECT_EQ(JVRun.progress.readLbl3, "/2)");
  EXPECT_EQ(JVRun.progress.nameLbls[0], "取り込み中データ…（成績の各馬位置取りを更新）");

  // One step works one queued race, so with two queued the first step goes on and the second ends
  // the pass.
  ImportStep step = AfterPassStep(CornerPassStep());
  EXPECT_EQ(step.outcome, ImportOutcome::kGoOn);
  EXPECT_EQ(JVRun.JVState, kJVCornerPass);
  EXPECT_EQ(JVRun.progress.readLbl2, "1");
  EXPECT_EQ(JVRun.progress.readLbl3, "/2)");
  step = AfterPassStep(CornerPassStep());
  EXPECT_EQ(step.outcome, ImportOutcome::kDone);  // the request held no spec
  EXPECT_TRUE(CornerPassList.empty());

  // The writer goes on with the file as the pass left it.
  ASSERT_EQ(StoreRecordNow(Runner(kRaceC, 1, "2021100021")), FileResult::kFiled);
  // Flushing after one more runner shows whether the writer's view fits the file the pass rewrote:
  // a stale one could bring old positions back or lose runners. Four records in the file, two held
  // back and this one make the seven below.
  ASSERT_TRUE(FlushStoreFiles());
  const std::map<std::string, std::string> positions = CornerPositions();
  EXPECT_EQ(positions.size(), 7u);
  EXPECT_EQ(positions.at("2021100001"), kHorse1);
  EXPECT_EQ(positions.at("2021100002"), kHorse2);
  EXPECT_EQ(positions.at("2021100003"), kHorse3);
  // The passing orders do give horse 4 positions, 04 at corners 1 and 2, but its number is above
  // the registered count of 3, so it keeps what it was delivered with.
  EXPECT_EQ(positions.at("2021100004"), "77777777");
  EXPECT_EQ(positions.at("2021100009"), "77777777");
  EXPECT_EQ(positions.at("2021100011"), kHorse1);
  EXPECT_EQ(positions.at("2021100021"), "77777777");
}

// Numbers 0 and 19 have no slot in an entry: by 8 * n + 10, number 0 would start at byte 10,
// inside the race key, and 19 at 162, past the slot of horse 18. The pass leaves both runners
// alone.
TEST_F(RealtimePassesTest, CornerPassWritesOnlyWholeRunnersOfHorseNumbers1To18) {
  // Horse 2 is within the registered count and has positions, so it is the missing end of the
  // record that keeps the pass from writing them.
  const std::string cutOff = Runner(kRaceA, 2, "2021100002").substr(0, 400);
  const std::string file =
      Runner(kRaceA, 19, "2021100019") + Runner(kRaceA, 0, "2021100000") + Runner(kRaceA, 1, "2021100001") + cutOff;
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/SE"));
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/" + kSEFile, file));
  QueueCornerEntry(Race(kRaceA, '6', 3, kCorners), '\0');
  StartCornerPass();
  EXPECT_EQ(AfterPassStep(CornerPassStep()).outcome, ImportOutcome::kDone);
  const std::string after = sys::ReadWholeFile(JraDataDir + "/" + kSEFile).value_or("");
  ASSERT_EQ(after.size(), file.size());
  EXPECT_EQ(after.substr(3 * SE::kLength), cutOff);
  const std::map<std::string, std::string> positions = CornerPositions();
  EXPECT_EQ(positions.at("2021100019"), "77777777");
  EXPECT_EQ(positions.at("2021100000"), "77777777");
  EXPECT_EQ(positions.at("2021100001"), kHorse1);
}

// The runner is held back, so the pass has to write it, and a file limited to 100 bytes can't take
// it. The step then halts with the file named and the state left at the corner pass, instead of
// ending the request as if the positions were stored.
TEST_F(RealtimePassesTest, CornerPassThatCannotWriteTheRunnersHalts) {
  ASSERT_EQ(StoreRecordNow(Runner(kRaceA, 1, "2021100001")), FileResult::kFiled);  // held back
  QueueCornerEntry(Race(kRaceA, '6', 1, kCorners), '\0');
  StartCornerPass();
  ImportStep step;
  test::MarkBeforeTheLimit({JraDataDir + "/2024/SE/SE20240526.dat"});
  {
    sys::test::FileSizeLimit limit(100);
    step = AfterPassStep(CornerPassStep());
  }
  EXPECT_EQ(step.outcome, ImportOutcome::kHalted);
  ASSERT_TRUE(step.fileError);
  EXPECT_NE(step.fileError->path.find("SE20240526.dat"), std::string::npos) << step.fileError->path;
  EXPECT_EQ(JVRun.JVState, kJVCornerPass);
}

// A final record, kind 5, queues its race for the time-series request of its own type, O1 in
// JO1PassList and O2 in JO2PassList, and only with the option on. JVOddsArrived depends on neither
// option nor kind here: the O1 records set it and the O2 records don't.
TEST_F(RealtimePassesTest, TimeSeriesOddsAreQueuedOnlyWhenAskedFor) {
  struct Case {
    const char* name;
    std::uint8_t option;
    const char* type;
    char kind;
    const char* jo1;
    const char* jo2;
    bool arrived;
  } cases[] = {
      {"final win odds, option off", 0, "O1", '5', "", "", true},
      {"final win odds", 1, "O1", '5', kRaceA, "", true},
      {"win odds not final", 1, "O1", '4', "", "", true},
      {"final quinella odds", 1, "O2", '5', "", kRaceA, false},
      {"final quinella odds, option off", 0, "O2", '5', "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRealtimePassGlobals();
    JVOddsArrived = false;
    JikeiretsuOddsOpt = c.option;
    QueueTimeSeriesOdds(Odds(c.type, kRaceA, c.kind));
    EXPECT_EQ(JO1PassList, c.jo1);
    EXPECT_EQ(JO2PassList, c.jo2);
    EXPECT_EQ(JVOddsArrived, c.arrived);
  }
}

// A payout queues its race for the odds pass unless final win odds are stored, and kinds 4 and 5
// count as final. kRaceA has 4, though still with the writer, and kRaceB has 5, so both are left
// out; kRaceC has 2 and raceD has none, so both are queued.
TEST_F(RealtimePassesTest, PayoutsQueueTheOddsOfRacesWithoutFinalOdds) {
  ASSERT_EQ(StoreRecordNow(Odds("O1", kRaceB, '5')), FileResult::kFiled);
  ASSERT_EQ(StoreRecordNow(Odds("O1", kRaceC, '2')), FileResult::kFiled);
  ASSERT_TRUE(FlushStoreFiles());
  // Still held back by the writer when the payout comes.
  ASSERT_EQ(StoreRecordNow(Odds("O1", kRaceA, '4')), FileResult::kFiled);
  const std::string raceD = "2024052605020805";
  for (const std::string& key : {std::string(kRaceA), std::string(kRaceB), std::string(kRaceC), raceD})
    QueueOddsPass(Payout(key));
  EXPECT_EQ(OddsPassList, kRaceC + raceD);
}

// Here the races come from the day's records instead of payouts. kRaceA has final odds, kRaceC and
// raceD are left out for their kinds 1 and 7, and the runner record isn't a race. kRaceB, raceE
// and raceF remain, with kinds 2, 6 and 3 and without final odds.
TEST_F(RealtimePassesTest, DayOddsGatherTheRacesOfTheDayWithoutFinalOdds) {
  const std::string raceD = "2024052606030101", raceE = "2024052606030102", raceF = "2024052606030103";
  ASSERT_EQ(StoreRecordNow(Odds("O1", kRaceA, '4')), FileResult::kFiled);
  ASSERT_EQ(StoreRecordNow(Odds("O1", kRaceB, '3')), FileResult::kFiled);
  const std::string runner = RecordBuilder("SE", '2').Set(SE::RaceKey, raceD).Build();
  GatherDayOdds({kDay,
                 {Race(kRaceA, '5', 16), Race(kRaceB, '2', 16), Race(kRaceC, '1', 16), Race(raceD, '7', 16),
                  runner, Race(raceE, '6', 16), Race(raceF, '3', 16)}});
  EXPECT_EQ(OddsPassList, kRaceB + raceE + raceF);

  // Every race final: nothing.
  OddsPassList.clear();
  ASSERT_EQ(StoreRecordNow(Odds("O1", kRaceB, '5')), FileResult::kFiled);
  GatherDayOdds({kDay, {Race(kRaceA, '5', 16), Race(kRaceB, '2', 16)}});
  EXPECT_EQ(OddsPassList, "");
}

TEST_F(RealtimePassesTest, WholeDayOddsWithEveryRaceFinalOpenNothing) {
  ASSERT_EQ(StoreRecordNow(Odds("O1", kRaceA, '4')), FileResult::kFiled);
  ASSERT_EQ(StoreRecordNow(Odds("O1", kRaceB, '5')), FileResult::kFiled);
  JVDayOdds = {kDay, {Race(kRaceA, '5', 16), Race(kRaceB, '5', 16)}};
  JVDayOddsMode = true;
  // Either fault would be used up by the first open of its kind. Both are still there after the
  // import, which shows that it ended without opening anything.
  feed_.Faults("JVRTOpen -100 1\nJVOpen -100 1\n");
  const ImportStep step = Import("0B30", "");
  EXPECT_EQ(step.outcome, ImportOutcome::kDone);
  EXPECT_EQ(feed_.FaultsLeft(), "JVRTOpen -100 1\nJVOpen -100 1\n");
}

// Race and announcement time together identify a record: the one of kind 3 has the race and time
// of the first and replaces it, while another time or race adds one. Five accepted win odds thus
// leave three records, as kind 0 is accepted without being stored. Win odds belong to 0B41 and
// quinella odds to 0B42; a type that doesn't fit the spec gives kOtherKind.
TEST_F(RealtimePassesTest, TimeSeriesOddsFilesHoldARecordPerRaceAndAnnouncement) {
  EXPECT_EQ(FileTimeSeriesOdds(Odds("O1", kRaceA, '1', "05260930"), "0B41"), FileResult::kFiled);
  EXPECT_EQ(FileTimeSeriesOdds(Odds("O1", kRaceA, '1', "05261000"), "0B41"), FileResult::kFiled);
  EXPECT_EQ(FileTimeSeriesOdds(Odds("O1", kRaceB, '1', "05260930"), "0B41"), FileResult::kFiled);
  EXPECT_EQ(FileTimeSeriesOdds(Odds("O1", kRaceA, '3', "05260930"), "0B41"), FileResult::kFiled);  // replaces
  EXPECT_EQ(FileTimeSeriesOdds(Odds("O1", kRaceC, '0', "05260930"), "0B41"), FileResult::kFiled);  // not stored
  EXPECT_TRUE(JVOddsArrived);
  EXPECT_EQ(FileTimeSeriesOdds(Odds("O2", kRaceA, '1', "05260930"), "0B42"), FileResult::kFiled);
  EXPECT_EQ(FileTimeSeriesOdds(Odds("O2", kRaceA, '1', "05260930"), "0B41"), FileResult::kOtherKind);
  EXPECT_EQ(FileTimeSeriesOdds(Odds("O3", kRaceA, '1', "05260930"), "0B41"), FileResult::kOtherKind);
  EXPECT_EQ(FileTimeSeriesOdds(Odds("O1", kRaceA, '1').substr(0, 500), "0B41"), FileResult::kBadRecord);
  std::string climbing = Odds("O1", kRaceA, '1');
  // Puts ../. over the year at the start of the race key. The store names a folder by the year, so
  // a key like this has to be refused before a path is made from it.
  climbing.replace(11, 4, "../.");
  EXPECT_EQ(FileTimeSeriesOdds(climbing, "0B41"), FileResult::kBadRecord);
  ASSERT_TRUE(FlushStoreFiles());

  const std::vector<std::string> jo1 = Stored(kJO1File, O1::kLength);
  ASSERT_EQ(jo1.size(), 3u);
  EXPECT_EQ(jo1[0], Odds("O1", kRaceA, '3', "05260930"));
  EXPECT_EQ(jo1[1], Odds("O1", kRaceA, '1', "05261000"));
  EXPECT_EQ(jo1[2], Odds("O1", kRaceB, '1', "05260930"));
  EXPECT_EQ(Stored(kJO2File, O2::kLength).size(), 1u);
}

// Whole imports: the passes after the records of a realtime spec.

TEST_F(RealtimePassesTest, RealtimeResultOfASprintKeepsItsLastCornerPositions) {
  feed_.Realtime("0B12", kRaceA, "20240526160000-result.dat",
                 {NamedCorners(kRaceA, 2, {{"3", "2,1"}, {"4", "1-2"}, {"0", ""}, {"0", ""}}),
                  Runner(kRaceA, 1, "2021100001"), Runner(kRaceA, 2, "2021100002")});
  // Eight blanks after the date fill the key up to the 16 characters of a race key; this form asks
  // for the day instead of one race.
  EXPECT_EQ(Import("0B12", std::string(kDay) + "        ").outcome, ImportOutcome::kDone);
  const std::map<std::string, std::string> positions = CornerPositions();
  // Horse 1 was second at corner 3 and first at corner 4, hence 00 00 02 01; the two blocks naming
  // corner 0 add nothing.
  EXPECT_EQ(positions.at("2021100001"), "00000201");
  EXPECT_EQ(positions.at("2021100002"), "00000102");
}

// The passing orders of kRaceA name five horses, and the two stored runners get their positions
// from them. The order of kRaceB can't be read, which leaves its runner as delivered and causes
// neither a halt nor a message.
TEST_F(RealtimePassesTest, RealtimeResultsGetTheirCornerPositions) {
  feed_.Realtime("0B12", kRaceA, "20240526160000-result.dat",
                 {Race(kRaceA, '6', 2, kCorners), Runner(kRaceA, 1, "2021100001"), Runner(kRaceA, 2, "2021100002")});
  feed_.Realtime("0B12", kRaceB, "20240526161000-result.dat",
                 {Race(kRaceB, '6', 1, {"1,,2", nullptr, nullptr, nullptr}), Runner(kRaceB, 1, "2021100011")});
  const ImportStep step = Import("0B12", std::string(kDay) + "        ");
  EXPECT_EQ(step.outcome, ImportOutcome::kDone);
  EXPECT_TRUE(step.message.empty());
  const std::map<std::string, std::string> positions = CornerPositions();
  EXPECT_EQ(positions.at("2021100001"), kHorse1);
  EXPECT_EQ(positions.at("2021100002"), kHorse2);
  EXPECT_EQ(positions.at("2021100011"), "77777777");  // as delivered
}

// The payouts queue their races, and the pass then requests the odds of each. kRaceB has a payout
// but no odds in the feed, and the pass goes on to kRaceC. Of what comes for kRaceA, O1 and O6 are
// stored, the O2 of kind 4 must not replace the stored one of kind 5, and the race record is not
// stored at all.
TEST_F(RealtimePassesTest, OddsPassStoresTheOddsOfEachPaidRace) {
  // Final quinella odds are stored already: the fetched ones do not replace them.
  const std::string finalO2 = Odds("O2", kRaceA, '5', "05261600");
  ASSERT_EQ(StoreRecordNow(finalO2), FileResult::kFiled);
  feed_.Realtime("0B12", kDay, "20240526160000-payouts.dat", {Payout(kRaceA), Payout(kRaceB), Payout(kRaceC)});
  feed_.Realtime("0B30", kRaceA, "20240526155000-odds.dat",
                 {Odds("O1", kRaceA, '4', "05261550"), Odds("O6", kRaceA, '4', "05261550"),
                  Odds("O2", kRaceA, '4', "05261550"), Race(kRaceA, '6', 16)});
  feed_.Realtime("0B30", kRaceC, "20240526155000-odds.dat", {Odds("O1", kRaceC, '4', "05261550")});
  const ImportStep step = Import("0B12", std::string(kDay) + "        ");
  EXPECT_EQ(step.outcome, ImportOutcome::kDone);
  EXPECT_TRUE(OddsPassList.empty());
  EXPECT_TRUE(JVOddsArrived);
  const std::vector<std::string> o1 = Stored(kO1File, O1::kLength);
  ASSERT_EQ(o1.size(), 2u);
  EXPECT_EQ(FieldText(o1[0], O1::RaceKey), kRaceA);
  EXPECT_EQ(FieldText(o1[1], O1::RaceKey), kRaceC);
  EXPECT_EQ(Stored("2024/O6/O620240526.dat", O6::kLength).size(), 1u);
  EXPECT_EQ(Stored("2024/O2/O220240526.dat", O2::kLength), std::vector<std::string>{finalO2});
  EXPECT_FALSE(sys::FileExists(JraDataDir + "/2024/RA/RA20240526.dat"));  // passed over
}

// Final O1 and O2 records queue kRaceA twice, once for each time-series request. The same feed is
// imported first with the option off and then with it on, so the files that appear the second time
// are due to the option.
TEST_F(RealtimePassesTest, TimeSeriesPassesFollowFinalOddsWhenAskedFor) {
  feed_.Realtime("0B30", kRaceA, "20240526160000-odds.dat",
                 {Odds("O1", kRaceA, '5', "05261600"), Odds("O2", kRaceA, '5', "05261600")});
  feed_.Realtime("0B41", kRaceA, "20240525170000-odds.dat", {Odds("O1", kRaceA, '1', "05251700")});
  feed_.Realtime("0B41", kRaceA, "20240526153000-odds.dat",
                 {Odds("O1", kRaceA, '1', "05261530"), Odds("O2", kRaceA, '1', "05261530")});
  const std::string lastO2 = Odds("O2", kRaceA, '1', "05261540");
  feed_.Realtime("0B42", kRaceA, "20240526154000-odds.dat", {lastO2});

  // Off by default: no time-series request.
  EXPECT_EQ(Import("0B30", kRaceA).outcome, ImportOutcome::kDone);
  EXPECT_FALSE(sys::FileExists(JraDataDir + "/" + kJO1File));
  EXPECT_FALSE(sys::FileExists(JraDataDir + "/" + kJO2File));

  JikeiretsuOddsOpt = 1;
  const ImportStep step = Import("0B30", kRaceA);
  EXPECT_EQ(step.outcome, ImportOutcome::kDone);
  // Both announcements are in the file of 20240526, the one announced a day earlier too: the file
  // goes by the day of the race, not of the announcement.
  EXPECT_EQ(Stored(kJO1File, O1::kLength).size(), 2u);
  const std::vector<std::string> jo2 = Stored(kJO2File, O2::kLength);
  ASSERT_EQ(jo2.size(), 1u);  // the O2 among the win odds was passed over
  EXPECT_EQ(jo2[0], lastO2);
  // The labels are those of the last record taken in, which came from 0B42, so the quinella
  // request was worked after the one for win odds.
  EXPECT_EQ(step.progress.nameLbls, RecordNameLabels(lastO2, "0B42"));
  EXPECT_TRUE(JO1PassList.empty());
  EXPECT_TRUE(JO2PassList.empty());
}

// The odds request of a queued race can fail on opening or on reading. Four busy answers or four
// failed reads are still overcome by trying again. A fifth busy answer ends the import, while a
// fifth failed read leads to opening the race again, which succeeds.
TEST_F(RealtimePassesTest, FetchPassEndsOrGoesOnAsTheServiceAnswers) {
  const auto OddsFileA = [this] { return feed_.Folder() + "/realtime/0B30/" + kRaceA + "/20240526155000-odds.dat"; };
  struct Case {
    const char* name;
    const char* faults;
    bool brokenA;  // race A's odds file breaks after its win odds
    ImportOutcome outcome;
    std::vector<std::string> message;
    // Races A and B have one win odds record each: 2 when both came through, 1 when the import
    // ended after A's good record, 0 when it ended at the opening of A.
    size_t oddsStored;
  } cases[] = {
      {"open failing", "JVRTOpen -504 1 0B30\n", false, ImportOutcome::kEnded, OpenFailureMessage(-504, false), 0},
      {"busy server, retries used up", "JVRTOpen -421 5 0B30\n", false, ImportOutcome::kEnded,
       OpenFailureMessage(-421, false), 0},
      {"busy server, then the race", "JVRTOpen -421 4 0B30\n", false, ImportOutcome::kDone, {}, 2},
      {"failing reads, then the race", "JVRead -402 4 0B30\n", false, ImportOutcome::kDone, {}, 2},
      {"failing reads, then the race opened again", "JVRead -402 5 0B30\n", false, ImportOutcome::kDone, {}, 2},
      {"broken file given back, the race read again, then the end", "", true, ImportOutcome::kEnded,
       WithBrokenFeedFile(ReadFailureMessage(sys::kJVBrokenFile), OddsFileA()), 1},
      {"broken file that cannot be given back", "JVFiledelete -1 1\n", true, ImportOutcome::kEnded,
       WithBrokenFeedFile(BrokenDataMessage(false), OddsFileA()), 1},
  };
  feed_.Realtime("0B12", kDay, "20240526160000-payouts.dat", {Payout(kRaceA), Payout(kRaceB)});
  feed_.Realtime("0B30", kRaceB, "20240526155000-odds.dat", {Odds("O1", kRaceB, '4')});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> oddsA = {Odds("O1", kRaceA, '4')};
    if (c.brokenA) oddsA.push_back(Odds("O2", kRaceA, '4').substr(0, 100));
    // Written anew for each case, because the content depends on brokenA and an earlier case may
    // have given the file back.
    feed_.Realtime("0B30", kRaceA, "20240526155000-odds.dat", oddsA);
    ResetRecordWriter();
    sys::DeleteFile(JraDataDir + "/" + kO1File);
    feed_.Faults(c.faults);
    const ImportStep step = Import("0B12", std::string(kDay) + "        ");
    EXPECT_EQ(step.outcome, c.outcome);
    EXPECT_EQ(step.message, c.message);
    // No fault may be left over: a case has to make as many calls as its line provides for, or it
    // would not have gone through the retries it names.
    EXPECT_EQ(feed_.FaultsLeft(), "");
    ResetRecordWriter();
    EXPECT_EQ(Stored(kO1File, O1::kLength).size(), c.oddsStored);
    EXPECT_FALSE(sys::FileExists(JraDataDir + "/2024/O2/O220240526.dat"));
  }
}

}  // namespace
}  // namespace tavrin
