/*
 * Checks the sorted race index files, whose entries are a 16-character race key followed by a
 * two-digit number, from single inserts up to a whole import. Tests insert entries directly or
 * feed runner records that yield them; either may be held in memory until FlushRaceIndexes writes
 * them, so many cases run both held and at once. Runner records can also queue entries in
 * HNPassList, which a stepwise pass turns into sire, dam and breeder indexes. The options steering
 * this are globals, so the fixture resets them around each test and points JraDataDir at a fresh
 * folder.
 */
#include "store/race_index.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data_service.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/message_windows.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "store/download_request.h"
#include "store/import_state_machine.h"
#include "store/race_index_entries.h"
#include "store/realtime_passes.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_store.h"
#include "store/record_writer.h"
#include "store/store_error.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/store/horse_record_check.h"
#include "tests/store/import_feed.h"
#include "tests/store/race_index_check.h"
#include "tests/sys/fixtures.h"
#include "tests/store/damaged_files.h"
#include "tests/store/generated_world.h"
#include "tests/store/file_memory_routes.h"
#include "store/day_files.h"
#include "tests/store/catalogue_fixtures.h"
#include "tools/feed/calendar.h"
#include "tools/feed/feed_writer.h"
#include "tools/feed/world.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"

namespace tavrin {
namespace {

// The keys sort as text in the order of their numbers: the date leads, and kRace1 and kRace2 share
// the day 20240526 and differ only in the last two digits, 11 and 12. The expected entry lists
// rely on this order.
constexpr char kRace0[] = "2024051905020811";
constexpr char kRace1[] = "2024052605020811";
constexpr char kRace2[] = "2024052605020812";
constexpr char kRace3[] = "2024060205020811";

std::string E(const char* race, const char* number) { return std::string(race) + number; }

// Entries back to back, as a file holds them.
std::string Entries(const std::vector<std::string>& entries) {
  std::string bytes;
  for (const std::string& e : entries) bytes += e;
  return bytes;
}

// The defaults describe a whole runner of kRace1, so a test sets just the fields it is about. The
// member order matters: an initialiser such as Runner{kRace1, 5, "2020100002"} fills race, umaban
// and horse in turn and leaves the rest at their defaults.
struct Runner {
  const char* race = kRace1;
  int umaban = 3;
  const char* horse = "2020100001";
  const char* jockey = "01234";
  const char* trainer = "05678";
  const char* owner = "123456";
  const char* name = "アイ";
};

std::string SE(const Runner& r, char kind = '1') {
  return RecordBuilder("SE", kind)
      .Set(SE::RaceKey, r.race)
      .Set(SE::Umaban, r.umaban)
      .Set(SE::KettoNum, r.horse)
      .Set(SE::KisyuCode, r.jockey)
      .Set(SE::ChokyosiCode, r.trainer)
      .Set(SE::BanusiCode, r.owner)
      .SetZen(SE::Bamei, r.name)
      .Build();
}

// The store in a fresh folder; the import's globals at their start.
class RaceIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetImportGlobals();
    JraDataDir = dir_.Path("JraData");
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
  }
  void TearDown() override { ResetImportGlobals(); }

  std::string Path(const char* name) const { return JraDataDir + "/" + name; }
  // The bytes of a file; nullopt when it is missing.
  static std::optional<std::string> Bytes(const std::string& path) {
    // A missing file and an empty one must stay apart: nullopt says that no file was made, while
    // an empty string would say that one was made without entries.
    if (!sys::FileExists(path)) return std::nullopt;
    return sys::ReadWholeFile(path);
  }
  static void Put(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }

  sys::test::TempDir dir_;
};

struct Insert {
  std::string entry;
  bool force;
};

// Each case runs twice from the same starting file, once written at once and once held and
// flushed, and must end with the same bytes: holding changes when entries are written, not which
// of them survive. In the last case the second 05 for kRace1 and its open 00 change nothing, while
// kRace2 enters as 00 and is then replaced by 04.
TEST_F(RaceIndexTest, InsertKeepsEntriesSortedAndUnique) {
  struct Case {
    const char* name;
    std::optional<std::string> file;  // nullopt: no file
    std::vector<Insert> inserts;
    std::string expected;
  };
  // 26 bytes: one whole 18-byte entry and the first 8 of another. An insert drops the tail even if
  // its own entry is listed already.
  const std::string torn = E(kRace1, "03") + "20240526";
  const Case cases[] = {
      {"a missing file gets the one entry", std::nullopt, {{E(kRace1, "03"), true}}, E(kRace1, "03")},
      {"an empty file gets the one entry", "", {{E(kRace1, "03"), false}}, E(kRace1, "03")},
      {"a newer race goes at the end",
       Entries({E(kRace0, "03"), E(kRace1, "05")}),
       {{E(kRace3, "01"), true}},
       Entries({E(kRace0, "03"), E(kRace1, "05"), E(kRace3, "01")})},
      {"an older race goes at the front",
       Entries({E(kRace1, "05"), E(kRace3, "01")}),
       {{E(kRace0, "03"), true}},
       Entries({E(kRace0, "03"), E(kRace1, "05"), E(kRace3, "01")})},
      {"a race in between",
       Entries({E(kRace0, "03"), E(kRace3, "01")}),
       {{E(kRace2, "05"), false}},
       Entries({E(kRace0, "03"), E(kRace2, "05"), E(kRace3, "01")})},
      {"an entry listed already changes nothing",
       Entries({E(kRace0, "03"), E(kRace1, "05")}),
       {{E(kRace0, "03"), true}, {E(kRace1, "05"), false}},
       Entries({E(kRace0, "03"), E(kRace1, "05")})},
      {"an open number for a race listed with its number changes nothing",
       Entries({E(kRace1, "03")}),
       {{E(kRace1, "00"), false}, {E(kRace1, "00"), true}},
       Entries({E(kRace1, "03")})},
      {"a number for a race listed open replaces that entry",
       Entries({E(kRace1, "00"), E(kRace3, "02")}),
       {{E(kRace1, "07"), false}},
       Entries({E(kRace1, "07"), E(kRace3, "02")})},
      {"force: a new number replaces the race's entry",
       Entries({E(kRace1, "03"), E(kRace3, "05")}),
       {{E(kRace1, "09"), true}, {E(kRace3, "01"), true}},
       Entries({E(kRace1, "09"), E(kRace3, "01")})},
      {"without force the runners of a race stay in number order",
       Entries({E(kRace1, "05"), E(kRace3, "01")}),
       {{E(kRace1, "09"), false}, {E(kRace1, "02"), false}, {E(kRace1, "07"), false}},
       Entries({E(kRace1, "02"), E(kRace1, "05"), E(kRace1, "07"), E(kRace1, "09"), E(kRace3, "01")})},
      {"a torn file is read as its whole entries", torn, {{E(kRace3, "05"), true}},
       Entries({E(kRace1, "03"), E(kRace3, "05")})},
      {"a torn file loses its torn part at a write", torn, {{E(kRace0, "05"), true}},
       Entries({E(kRace0, "05"), E(kRace1, "03")})},
      {"a torn file is repaired by an insert that adds nothing", torn, {{E(kRace1, "03"), true}}, E(kRace1, "03")},
      {"many inserts into one file",
       std::nullopt,
       {{E(kRace3, "01"), true}, {E(kRace0, "03"), true}, {E(kRace1, "05"), true}, {E(kRace1, "05"), true},
        {E(kRace1, "00"), true}, {E(kRace2, "00"), true}, {E(kRace2, "04"), true}},
       Entries({E(kRace0, "03"), E(kRace1, "05"), E(kRace2, "04"), E(kRace3, "01")})},
  };
  for (const Case& c : cases) {
    for (const bool pump : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (pump ? ", held" : ", at once"));
      const std::string path = Path("UMSE/UMSE2020100001.dat");
      sys::DeleteFile(path);
      if (c.file) Put(path, *c.file);
      for (const Insert& insert : c.inserts) EXPECT_TRUE(InsertRaceIndexEntry(path, insert.entry, insert.force, pump));
      if (pump) {
        // Compared with the starting bytes: while entries are held, even a torn file keeps its
        // torn part.
        EXPECT_EQ(Bytes(path), c.file) << "held entries wait for the flush";
        EXPECT_TRUE(FlushRaceIndexes());
      }
      EXPECT_EQ(Bytes(path), c.expected);
    }
  }
}

// Limits the file size so that a write breaks partway, then checks that the old bytes are intact
// and the error names the file. Ten entries take 180 bytes, so the insert at the front would need
// 198 and meets the limit of 100; the append may reach 185, 5 bytes into the new entry; a new file
// may take 5 of its 18 bytes.
TEST_F(RaceIndexTest, AnInterruptedWriteLeavesTheOldFile) {
  struct Case {
    const char* name;
    std::optional<std::string> file;
    std::string entry;
    rlim_t limit;  // bytes a file may take
  };
  std::vector<std::string> ten;
  for (int i = 1; i <= 9; ++i) ten.push_back(E(kRace1, ("0" + std::to_string(i)).c_str()));
  ten.push_back(E(kRace1, "10"));
  const std::string old = Entries(ten);
  const Case cases[] = {
      {"an insert at the front (a new file renamed over the old)", old, E(kRace0, "01"), 100},
      {"an append cut off after part of the entry", old, E(kRace3, "01"), old.size() + 5},
      {"a new file", std::nullopt, E(kRace3, "01"), 5},
  };
  for (const Case& c : cases) {
    for (const bool pump : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (pump ? ", held" : ", at once"));
      const std::string folder = Path("CHSE");
      const std::string path = folder + "/CHSE05678.dat";
      sys::DeleteFile(path);
      if (c.file) Put(path, *c.file);
      ClearStoreError();
      test::MarkBeforeTheLimit({path});
      // Declared outside the block so that the result outlives the limit. The limit must end with
      // the insert and the flush, or the 180 bytes that the next round puts down would exceed it
      // too.
      bool written;
      {
        sys::test::FileSizeLimit limit(c.limit);
        // An insert written at once fails in the first call, a held one may fail only at the
        // flush; the && takes either as not written.
        written = InsertRaceIndexEntry(path, c.entry, false, pump) && FlushRaceIndexes();
      }
      EXPECT_FALSE(written);
      EXPECT_EQ(LastStoreError().path, path);
      EXPECT_EQ(LastStoreError().error, EFBIG);
      EXPECT_EQ(Bytes(path), c.file);
      EXPECT_EQ(sys::ListFiles(folder).size(), c.file ? 1u : 0u) << "no temporary file is left";
      // What could not be written is dropped; the next insert starts from the file.
      EXPECT_TRUE(FlushRaceIndexes());
      EXPECT_EQ(Bytes(path), c.file);
    }
  }
}

// A bare 16-character key and a 19-character entry are both refused. Entries lie back to back
// without separators, so one of another length would shift the reading of those after it. The
// insert is a held one, and the flush that follows succeeds without making a file, which shows
// that the bad entry was not kept.
TEST_F(RaceIndexTest, AnEntryOfAnotherLengthIsRefused) {
  const std::string path = Path("BNSE/BNSE123456.dat");
  for (const std::string& entry : {std::string(kRace1), E(kRace1, "012")}) {
    SCOPED_TRACE(entry);
    ClearStoreError();
    EXPECT_FALSE(InsertRaceIndexEntry(path, entry, false, true));
    EXPECT_EQ(LastStoreError().path, path);
    EXPECT_TRUE(FlushRaceIndexes());
    EXPECT_FALSE(sys::FileExists(path));
  }
}

// The failure may come from the insert or from the flush, whichever meets the path first. The
// second flush must succeed again: an entry that could not be added is dropped, or one bad path
// would make later flushes fail too.
TEST_F(RaceIndexTest, AnUnreadableFileIsReported) {
  const std::string path = Path("BNSE/BNSE123456.dat");
  ASSERT_TRUE(sys::ForceDirectories(path));  // a folder where the file should be
  for (const bool pump : {false, true}) {
    SCOPED_TRACE(pump ? "held" : "at once");
    ClearStoreError();
    EXPECT_FALSE(InsertRaceIndexEntry(path, E(kRace1, "01"), false, pump) && FlushRaceIndexes());
    EXPECT_EQ(LastStoreError().path, path);
    EXPECT_TRUE(FlushRaceIndexes());
  }
}

// An index is read through the store's memory: one the program writes is
// read afresh at the next read, inside the same piece of work too, and one
// changed from outside at the next piece of work, on both routes of the
// memory.
TEST_F(RaceIndexTest, AnIndexReadAgainShowsWhatWasWrittenSince) {
  const std::string path = Path("CHSE/CHSE05678.dat");
  for (const bool trustWatch : {true, false}) {
    for (const bool pump : {false, true}) {
      SCOPED_TRACE(std::string(trustWatch ? "trusting the watch" : "looking at stamps") + (pump ? ", held" : ", at once"));
      const test::FileMemoryRoute route(trustWatch);
      sys::DeleteFile(path);
      ASSERT_TRUE(InsertRaceIndexEntry(path, E(kRace1, "03"), false, false));
      {
        // One piece of work, ending with this block. The first read brings the index into the
        // memory, so the second one shows whether a write within the same work is noticed.
        const RaceDayFilesHeld work;
        EXPECT_EQ(ReadRaceIndexFileAlone(path).entries, E(kRace1, "03"));
        // Written at once, the entry is in the file after the first call; held, the flush puts it
        // there. Either way the read below must see it without a new piece of work.
        ASSERT_TRUE(InsertRaceIndexEntry(path, E(kRace3, "01"), false, pump) && FlushRaceIndexes());
        const CheckedRaceIndex read = ReadRaceIndexFileAlone(path);
        EXPECT_EQ(read.entries, Entries({E(kRace1, "03"), E(kRace3, "01")}));
        EXPECT_TRUE(read.vouched);
      }
      {
        const RaceDayFilesHeld work;
        EXPECT_TRUE(ReadRaceIndexFileAlone(path).vouched);
      }
      // Cut from outside by one entry: the next piece of work finds it shorter
      // than the store wrote it.
      Put(path, E(kRace1, "03"));
      const RaceDayFilesHeld work;
      EXPECT_EQ(ReadRaceIndexFileAlone(path).state, CheckedRaceIndex::kDamaged);
    }
  }
}

// An index changed from outside, still well formed (cut by a whole entry),
// that the store then adds to keeps what the catalogue held of it: its
// readers go on naming it damaged instead of vouching for what was cut.
TEST_F(RaceIndexTest, AnIndexChangedFromOutsideStaysDamagedWhenTheStoreAddsToIt) {
  const std::string path = Path("CHSE/CHSE05678.dat");
  for (const bool pump : {false, true}) {
    SCOPED_TRACE(pump ? "held and written with the others" : "written at once");
    sys::DeleteFile(path);
    ASSERT_TRUE(InsertRaceIndexEntry(path, E(kRace1, "03"), false, false));
    ASSERT_TRUE(InsertRaceIndexEntry(path, E(kRace2, "02"), false, false));
    // Cuts away the entry of kRace2, from 36 bytes to 18. What is left still divides into whole
    // entries, so the bytes alone can't tell that something is missing.
    Put(path, E(kRace1, "03"));
    ASSERT_TRUE(InsertRaceIndexEntry(path, E(kRace3, "01"), false, pump) && FlushRaceIndexes());
    // Again 36 bytes in the right order, the same length as before the cut, so neither size nor
    // order gives the loss away. The entry of kRace2 isn't brought back; the index stays marked as
    // damaged instead.
    EXPECT_EQ(*Bytes(path), Entries({E(kRace1, "03"), E(kRace3, "01")}));
    const RaceDayFilesHeld work;
    EXPECT_EQ(ReadRaceIndexFileAlone(path).state, CheckedRaceIndex::kDamaged);
  }
}

// The files of a runner's indexes (horse, jockey, trainer, owner).
struct RunnerFiles {
  std::string horse, jockey, trainer, owner;
};
RunnerFiles FilesOf(const Runner& r) {
  return {RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, r.horse),
          RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, r.jockey),
          RaceIndexPath(JraDataDir, RaceIndexKind::kTrainer, r.trainer),
          RaceIndexPath(JraDataDir, RaceIndexKind::kOwner, r.owner)};
}

// Whether a runner record is indexed depends on the spec, the record's kind, JVOpenOption and the
// two From settings. In these cases 00000000 leaves out the indexes of its setting, while 20200101
// lets the race of 20240526 in for an update. The set-up case has both dates set and still indexes
// only the horse, so the option weighs more than the dates.
TEST_F(RaceIndexTest, RunnerRecordsFeedTheIndexesOfTheirSpecAndOption) {
  struct Case {
    const char* name;
    const char* spec;
    char kind;
    std::int32_t option;  // JVOpenOption
    const char* kishuChouFrom;
    const char* shubobaFrom;
    bool horse, people, pass;  // what is indexed: the horse, jockey/trainer/owner, the pass list
  };
  const Case cases[] = {
      {"a set-up indexes the horse only", "RACE", '1', kJVOpenSetup, "20200101", "20200101", true, false, false},
      {"an update indexes the people too", "RACE", '2', kJVOpenUpdate, "20200101", "00000000", true, true, false},
      {"an update without the people's indexes", "RACE", '2', kJVOpenUpdate, "00000000", "00000000", true, false,
       false},
      {"an update with the progeny indexes queues the runner", "DIFN", '7', kJVOpenUpdate, "00000000", "20200101", true,
       false, true},
      {"realtime results add nothing", "0B12", '2', kJVOpenUpdate, "20200101", "20200101", false, false, false},
      {"a deleted runner adds nothing", "RACE", '0', kJVOpenUpdate, "20200101", "20200101", false, false, false},
  };
  const Runner runner;
  const RunnerFiles files = FilesOf(runner);
  const std::string entry = E(runner.race, "03");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string* path : {&files.horse, &files.jockey, &files.trainer, &files.owner}) sys::DeleteFile(*path);
    HNPassList.clear();
    JVOpenOption = c.option;
    KishuChouIndexFrom = c.kishuChouFrom;
    ShubobaIndexFrom = c.shubobaFrom;
    EXPECT_TRUE(IndexRunnerRecord(SE(runner, c.kind), c.spec));
    EXPECT_TRUE(FlushRaceIndexes());
    const std::optional<std::string> horse = c.horse ? std::optional(entry) : std::nullopt;
    const std::optional<std::string> people = c.people ? std::optional(entry) : std::nullopt;
    EXPECT_EQ(Bytes(files.horse), horse);
    EXPECT_EQ(Bytes(files.jockey), people);
    EXPECT_EQ(Bytes(files.trainer), people);
    EXPECT_EQ(Bytes(files.owner), people);
    // A queued runner is its entry, the ten digits of the horse and the first character of its
    // name, so アイ leaves ア. The horse files are chosen by kana, so the pass can find the horse's
    // file from this.
    EXPECT_EQ(HNPassList, c.pass ? entry + runner.horse + "ア" : "");
  }
  // Horse indexes lie under a folder named by the first four digits of the horse's code, here
  // 2020; the other three kinds have one folder each.
  EXPECT_EQ(files.horse, JraDataDir + "/2020/UMSE/UMSE2020100001.dat");
  EXPECT_EQ(files.jockey, JraDataDir + "/KSSE/KSSE01234.dat");
  EXPECT_EQ(files.trainer, JraDataDir + "/CHSE/CHSE05678.dat");
  EXPECT_EQ(files.owner, JraDataDir + "/BNSE/BNSE123456.dat");
}

// Codes of zeros stand for nobody and must not become files that gather unrelated runners.
// IndexRunnerRecord still returns true, since leaving such a runner out is not an error.
TEST_F(RaceIndexTest, CodesOfNoEntityAreNotIndexed) {
  JVOpenOption = kJVOpenUpdate;
  KishuChouIndexFrom = "20200101";
  Runner none;
  none.horse = "0000000000";
  none.jockey = "00000";
  none.trainer = "00000";
  none.owner = "000000";
  // A code that is not digits names no file either.
  Runner bad = none;
  // Ten characters, so it fills the field exactly, but as part of a path it would climb to another
  // folder. It has to be turned down before a path is made from it.
  bad.horse = "2020/../01";
  for (const Runner& r : {none, bad}) {
    const std::string rec = SE(r);
    ASSERT_EQ(rec.size(), static_cast<size_t>(SE::kLength));
    EXPECT_TRUE(IndexRunnerRecord(rec, "RACE"));
  }
  EXPECT_TRUE(FlushRaceIndexes());
  EXPECT_TRUE(sys::ListDirs(JraDataDir).empty());
  EXPECT_TRUE(sys::ListFiles(JraDataDir).empty());
}

// Horse and jockey entries replace the race's earlier number, while trainer entries add up. The
// records carry 03, 08 and 04 in this order: the first horse and its jockey end with 04 alone, and
// the trainer has 03, 04 and 08, sorted by number and with the replaced 03 still listed.
TEST_F(RaceIndexTest, JockeysRideOnceARaceTrainersMayRunSeveral) {
  JVOpenOption = kJVOpenUpdate;
  KishuChouIndexFrom = "20200101";
  Runner first;
  Runner second;
  second.umaban = 8;
  second.horse = "2020100002";
  second.jockey = "05555";
  Runner changed = first;  // the first horse's number changed
  changed.umaban = 4;
  for (const Runner& r : {first, second, changed}) EXPECT_TRUE(IndexRunnerRecord(SE(r), "RACE"));
  EXPECT_TRUE(FlushRaceIndexes());
  const RunnerFiles files = FilesOf(first);
  EXPECT_EQ(Bytes(files.horse), E(kRace1, "04"));
  EXPECT_EQ(Bytes(files.jockey), E(kRace1, "04"));
  EXPECT_EQ(Bytes(files.trainer), Entries({E(kRace1, "03"), E(kRace1, "04"), E(kRace1, "08")}));
}

TEST_F(RaceIndexTest, EntriesHeldByCodeAndByPathGoToOneFileInTheirOrder) {
  // A jockey's index gets a race from a runner record (held by the jockey's
  // code) and from a jockey change (held by the file's path): with force the
  // entry of the race that came last stays, and other races stay in order.
  JVOpenOption = kJVOpenUpdate;
  KishuChouIndexFrom = "20200101";
  Runner runner;  // number 3 of kRace1, jockey 01234
  Runner later = runner;
  later.race = kRace3;
  const std::string jockey = FilesOf(runner).jockey;
  struct Case {
    const char* name;
    bool changeLast;
    std::string expected;
  };
  const Case cases[] = {
      {"the change after the runner", true, Entries({E(kRace0, "02"), E(kRace1, "05"), E(kRace3, "03")})},
      {"the runner after the change", false, Entries({E(kRace0, "02"), E(kRace1, "03"), E(kRace3, "03")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys::DeleteFile(jockey);
    EXPECT_TRUE(InsertRaceIndexEntry(jockey, E(kRace0, "02"), true, true));
    // Both branches make the same two inserts for kRace1, one by code and one by path, in opposite
    // order. If held entries were applied grouped by how they were addressed, one of the two cases
    // would keep the wrong number.
    if (c.changeLast) {
      EXPECT_TRUE(IndexRunnerRecord(SE(runner), "RACE"));
      EXPECT_TRUE(InsertRaceIndexEntry(jockey, E(kRace1, "05"), true, true));
    } else {
      EXPECT_TRUE(InsertRaceIndexEntry(jockey, E(kRace1, "05"), true, true));
      EXPECT_TRUE(IndexRunnerRecord(SE(runner), "RACE"));
    }
    EXPECT_TRUE(IndexRunnerRecord(SE(later), "RACE"));
    EXPECT_FALSE(sys::FileExists(jockey)) << "held until the flush";
    EXPECT_TRUE(FlushRaceIndexes());
    EXPECT_EQ(Bytes(jockey), c.expected);
  }
}

// Sets what the pass needs of a horse: number, name, parents and breeder. Slot 1 of
// KettoHansyokuNum takes the sire and slot 2 the dam; a code of zeros stands for none.
std::string UM(const char* horse, const char* name, const char* sire, const char* dam, const char* breeder) {
  return RecordBuilder("UM")
      .Set(UM::KettoNum, horse)
      .SetZen(UM::Bamei, name)
      .Set(UM::KettoHansyokuNum.At(1), sire)
      .Set(UM::KettoHansyokuNum.At(2), dam)
      .Set(UM::BreederCode, breeder)
      .Build();
}

// Follows the progeny indexes from start to end: runners are queued, the pass works one queued
// entry a step, and a step looks the horse up in its file and adds the race to the indexes of
// sire, dam and breeder. The four entries give three steps that go on and a fourth that ends the
// request.
TEST_F(RaceIndexTest, ThePassIndexesSiresDamsAndBreedersOfTheQueuedRunners) {
  // Horse files of the store: two horses in one file, one in another; the
  // third runner's horse is not stored.
  std::map<std::string, std::string> umFiles;
  for (const std::string& um : {UM("2020100009", "アオ", "1111100001", "2222200001", "00000001"),
                                UM("2020100001", "アイ", "1234500001", "2234500007", "00012345"),
                                UM("2020100002", "カキ", "1234500001", "0000000000", "00000000")})
    umFiles[UMFilePath(JraDataDir, "2020", KanaFileCode(std::string(FieldText(um, UM::Bamei))))] += um;
  // アオ and アイ begin with the same kana and share a file, アイ being second in it, so the search has
  // to go beyond the first record.
  ASSERT_EQ(umFiles.size(), 2u);
  for (const auto& [path, bytes] : umFiles) Put(path, bytes);

  JVOpenOption = kJVOpenUpdate;
  ShubobaIndexFrom = "20200101";
  Runner a{kRace1, 3, "2020100001"};
  a.name = "アイ";
  Runner b{kRace1, 5, "2020100002"};
  b.name = "カキ";
  Runner c{kRace1, 7, "2020100003"};
  c.name = "サシ";
  Runner earlier{kRace0, 1, "2020100001"};
  earlier.name = "アイ";
  // The older race is queued last, yet kRace0 must come first in the indexes: their order comes
  // from the keys, not from the queue.
  for (const Runner& r : {a, b, c, earlier}) ASSERT_TRUE(IndexRunnerRecord(SE(r), "DIFN"));

  JVRun.JVFilesRead = 2;
  JVRun.JVReadCount = 3;
  ImportStep step = StartHNIndexPass();
  EXPECT_EQ(step.outcome, ImportOutcome::kGoOn);
  EXPECT_EQ(JVRun.JVState, kJVHNIndexPass);
  EXPECT_EQ(JVRun.JVPassTotal, 4);
  const ImportProgress& shown = JVRun.progress;
  EXPECT_EQ(shown.readLbl, "JRA-VAN 取り込み(2/3) 追加処理(");
  EXPECT_EQ(shown.readLbl2, "0");
  EXPECT_EQ(shown.readLbl3, "/4)");
  EXPECT_TRUE(shown.passCounter);
  EXPECT_EQ(shown.nameLbls[0], "取り込み中データ…（レース出走馬の追加処理）");
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    // One of the queued horses isn't stored; its step counts like the others and doesn't stop the
    // pass.
    step = AfterPassStep(HNIndexPassStep());
    EXPECT_EQ(step.outcome, ImportOutcome::kGoOn);
    EXPECT_EQ(JVRun.JVState, kJVHNIndexPass);
    EXPECT_EQ(shown.readLbl2, std::to_string(i));
    EXPECT_EQ(shown.readLbl3, "/4)");
  }
  // The last entry ends the pass, and the request with it.
  step = AfterPassStep(HNIndexPassStep());
  EXPECT_EQ(step.outcome, ImportOutcome::kDone);
  EXPECT_EQ(JVRun.JVState, kJVIdle);
  EXPECT_EQ(shown.readLbl2, "");
  EXPECT_TRUE(HNPassList.empty());

  // Two horses share this sire, so kRace1 has 03 and 05 next to each other: this index keeps
  // several runners of a race.
  EXPECT_EQ(Bytes(Path("HNSE1/HNSE11234500001.dat")), Entries({E(kRace0, "01"), E(kRace1, "03"), E(kRace1, "05")}));
  // The dam's code ends in 7, which names the subfolder. Horse 2020100002 has zeros for dam and
  // breeder, so its 05 is missing from this file and the next.
  EXPECT_EQ(Bytes(Path("HNSE2/7/HNSE22234500007.dat")), Entries({E(kRace0, "01"), E(kRace1, "03")}));
  EXPECT_EQ(Bytes(Path("BRSE/BRSE00012345.dat")), Entries({E(kRace0, "01"), E(kRace1, "03")}));
  // One file only: the sire of アオ gets none, because that horse was not queued.
  EXPECT_EQ(sys::ListFiles(Path("HNSE1")).size(), 1u);
  EXPECT_EQ(sys::ListDirs(Path("HNSE2")), std::vector<std::string>{"7"});
  EXPECT_EQ(sys::ListFiles(Path("BRSE")).size(), 1u);
}

// A set-up import of a small generated world, driven without the window.
class RaceIndexImportTest : public RaceIndexTest {
 protected:
  void SetUp() override {
    RaceIndexTest::SetUp();
    ui::Init(host_);
  }
  void TearDown() override {
    RaceIndexTest::TearDown();
    JVLinkObj.reset();
    ui::Shutdown();
  }

  // Uses dir_ of the base class, which is constructed before the members here, so the folder's
  // path is known by then.
  sys::test::ScopedEnv home_{"TAVRIN_HOME", dir_.Path().c_str()};
  ui::HeadlessHost host_;
};


// A horse file the store wrote that was cut after its first record halts
// the pass, the file named: its sire, dam and breeder are not indexed from
// what is left.
TEST_F(RaceIndexTest, ThePassHaltsOnADamagedHorseFileNamingIt) {
  for (const std::string& um : {UM("2020100001", "アイ", "1234500001", "2234500007", "00012345"),
                                UM("2020100009", "アオ", "1111100001", "2222200001", "00000001")})
    ASSERT_EQ(FileRecord(um, "DIFN"), FileResult::kFiled);
  ASSERT_TRUE(FlushStoreFiles());
  ASSERT_TRUE(SettleStoreFiles());
  ASSERT_TRUE(ResetRecordWriter());
  const std::string path = UMFilePath(JraDataDir, "2020", KanaFileCode("アイ"));
  // Leaves one whole record, so the length still divides evenly into records. The damage shows
  // only against the two that the store wrote.
  test::CutFile(path, UM::kLength);

  JVOpenOption = kJVOpenUpdate;
  ShubobaIndexFrom = "20200101";
  Runner a{kRace1, 3, "2020100001"};
  a.name = "アイ";
  ASSERT_TRUE(IndexRunnerRecord(SE(a), "DIFN"));
  StartHNIndexPass();
  const ImportStep step = AfterPassStep(HNIndexPassStep());
  EXPECT_EQ(step.outcome, ImportOutcome::kHalted);
  ASSERT_TRUE(step.fileError);
  EXPECT_EQ(step.fileError->path, path);
  EXPECT_EQ(step.fileError->kind, FileFault::Kind::kDamaged);
  EXPECT_FALSE(sys::FileExists(Path("HNSE1/HNSE11234500001.dat")));
}
// Runs a whole set-up over generated data and lets two checkers go through the resulting folder,
// one for the horse indexes and one for the horse records. The problems they list become failures
// one by one, so the log names what is wrong and not just how much.
TEST_F(RaceIndexImportTest, EveryHorseIndexListsExactlyItsRunsAndEveryHorseHasOneRecord) {
  feed::WorldOptions options;
  options.today = *feed::ParseDate("20240524");
  options.weeks = 3;
  options.horsesPerCrop = 300;
  // The stored data is all a set-up reads.
  const std::string feedDir = dir_.Path("feed");
  ASSERT_TRUE(test::WriteStoredFeed(feed::BuildWorld(options), feedDir));
  ASSERT_EQ(test::ImportStoredFeed(feedDir, "DIFNRACE", host_), ImportOutcome::kDone);

  const HorseIndexCheck check = CheckHorseIndexes(JraDataDir);
  // The lower bounds keep the test from passing on an almost empty store, where the checkers would
  // find no problem either. More runs than horses, with one index file a horse, means that some
  // index holds several entries.
  EXPECT_GT(check.horses, 100u);
  EXPECT_GT(check.runs, check.horses);
  EXPECT_EQ(check.indexFiles, check.horses);
  EXPECT_EQ(check.problemCount, 0u);
  for (const std::string& problem : check.problems) ADD_FAILURE() << problem;

  const HorseRecordCheck horses = CheckHorseRecords(JraDataDir);
  // At least, not exactly: a stored horse need not have run, and then it has no index.
  EXPECT_GE(horses.horses, check.horses);
  EXPECT_EQ(horses.problemCount, 0u);
  for (const std::string& problem : horses.problems) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace tavrin
