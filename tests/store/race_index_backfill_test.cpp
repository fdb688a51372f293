#include "core/race_key.h"
#include "store/race_day_paths.h"
#include "store/race_index_backfill.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/keibajou_codes.h"
#include "store/race_index_entries.h"
#include "store/race_index_read.h"
#include "store/record_checks.h"
#include "store/store_error.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_catalogue.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/mutations.h"
#include "tests/store/runner_days.h"
#include "tests/sys/fixtures.h"
#include "tests/store/catalogue_fixtures.h"

namespace tavrin {
namespace {

using test::E;
using test::Race;
using test::Runner;
using test::SERecord;

std::string UMRecord(const std::string& horse, const std::string& name, const std::string& sire,
                     const std::string& dam, const std::string& breeder, char kind = '1') {
  return RecordBuilder("UM", kind)
      .Set(UM::KettoNum, horse)
      .SetZen(UM::Bamei, name)
      .Set(UM::KettoHansyokuNum.At(1), sire)
      .Set(UM::KettoHansyokuNum.At(2), dam)
      .Set(UM::BreederCode, breeder)
      .Build();
}

class BackfillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JraDataDir = dir_.Path("JraData");
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
  }

  // Appends runner records to their day files (SE or SEb by course).
  void AddRunners(const std::vector<Runner>& runners) { ASSERT_TRUE(test::AddRunnerRecords(JraDataDir, runners)); }
  void AddHorse(const std::string& um) {
    const std::string_view name = FieldText(um, UM::Bamei);
    Append(UMFilePath(JraDataDir, FieldText(um, UM::KettoNum).substr(0, 4), KanaFileCode(std::string(name))), um);
  }
  static void Append(const std::string& path, const std::string& bytes) { ASSERT_TRUE(test::AppendBytes(path, bytes)); }
  std::string Path(const std::string& name) const { return JraDataDir + "/" + name; }
  std::optional<std::string> Bytes(const std::string& name) const {
    if (!sys::FileExists(Path(name))) return std::nullopt;
    return sys::ReadWholeFile(Path(name));
  }
  // Every index file under the store, by its path below JraDataDir.
  std::map<std::string, std::string> IndexFiles() const {
    std::map<std::string, std::string> files;
    for (const char* folder : {"KSSE", "CHSE", "BNSE", "HNSE1", "BRSE", "HNSE2/0", "HNSE2/1", "HNSE2/2", "HNSE2/3",
                               "HNSE2/4", "HNSE2/5", "HNSE2/6", "HNSE2/7", "HNSE2/8", "HNSE2/9"}) {
      for (const std::string& name : sys::ListFiles(Path(folder)))
        files[std::string(folder) + "/" + name] = sys::ReadWholeFile(Path(folder) + "/" + name).value_or("?");
    }
    return files;
  }

  sys::test::TempDir dir_;
};

std::string Entries(const std::vector<std::string>& entries) {
  std::string bytes;
  for (const std::string& e : entries) bytes += e;
  return bytes;
}

TEST_F(BackfillTest, APersonDayFilesEachRunnerUnderItsJockeyTrainerAndOwner) {
  const std::string race = Race("20240310");
  const std::string local = Race("20240310", "30", "03");
  Runner first{race, 3};
  Runner corrected{race, 5};  // the same jockey's corrected record: one entry, the new number
  Runner second{race, 7, "2020100002", "01002", "02001", "000000"};  // no owner; the trainer's second runner
  Runner noJockey{race, 2, "2020100003", "00000", "02002", "300002"};
  Runner open{local, 0, "2020100004", "01001", "02003", "300003"};  // before the draw
  AddRunners({first, corrected, second, noJockey, open});

  for (const char* file : {"SE/SE20240310.dat", "SEb/SEb20240310.dat"})
    ASSERT_TRUE(IndexPersonDay(JraDataDir + "/2024/" + file)) << file;

  struct Expect {
    const char* file;
    std::optional<std::string> bytes;
  };
  const Expect expected[] = {
      {"KSSE/KSSE01001.dat", Entries({E(race, "05"), E(local, "00")})},
      {"KSSE/KSSE01002.dat", E(race, "07")},
      {"KSSE/KSSE00000.dat", std::nullopt},
      {"CHSE/CHSE02001.dat", Entries({E(race, "03"), E(race, "05"), E(race, "07")})},
      {"CHSE/CHSE02002.dat", E(race, "02")},
      {"CHSE/CHSE02003.dat", E(local, "00")},
      {"BNSE/BNSE300001.dat", Entries({E(race, "03"), E(race, "05")})},
      {"BNSE/BNSE300002.dat", E(race, "02")},
      {"BNSE/BNSE300003.dat", E(local, "00")},
      {"BNSE/BNSE000000.dat", std::nullopt},
  };
  for (const Expect& e : expected) EXPECT_EQ(Bytes(e.file), e.bytes) << e.file;
  EXPECT_EQ(IndexFiles().size(), 8u);
}

TEST_F(BackfillTest, ABloodlineDayFilesEachRunnerUnderItsHorsesSireDamAndBreeder) {
  const std::string race = Race("20240310");
  // A deleted record of the first horse comes before its live one: the live
  // record's parents count, as the finders take it.
  AddHorse(UMRecord("2020100001", "アイ", "1999999999", "1888888888", "00099999", '0'));
  AddHorse(UMRecord("2020100001", "アイ", "1234500001", "2234500007", "00012345"));
  AddHorse(UMRecord("2020100002", "アオ", "0000000000", "2234500010", "00012345"));
  AddHorse(UMRecord("2020100004", "アカ", "1234500099", "2234500099", "00099999"));
  Runner a{race, 3, "2020100001"};
  Runner b{race, 5, "2020100002"};
  b.name = "アオ";
  Runner notStored{race, 7, "2020100003"};
  notStored.name = "カキ";
  Runner deleted{race, 9, "2020100004"};  // a deleted runner record is in no index
  deleted.name = "アカ";
  deleted.kind = '0';
  Runner open{Race("20240310", "05", "12"), 0, "2020100001"};
  AddRunners({a, b, notStored, deleted, open});

  ASSERT_TRUE(IndexBloodlineDay(Path("2024/SE/SE20240310.dat")));
  const std::string race12 = Race("20240310", "05", "12");
  const std::map<std::string, std::string> expected = {
      {"HNSE1/HNSE11234500001.dat", Entries({E(race, "03"), E(race12, "00")})},
      {"HNSE2/7/HNSE22234500007.dat", Entries({E(race, "03"), E(race12, "00")})},
      {"HNSE2/0/HNSE22234500010.dat", E(race, "05")},
      {"BRSE/BRSE00012345.dat", Entries({E(race, "03"), E(race, "05"), E(race12, "00")})},
  };
  EXPECT_EQ(IndexFiles(), expected);
}

TEST_F(BackfillTest, IndexingADayTwiceChangesNoFile) {
  const std::string race = Race("20240310");
  AddHorse(UMRecord("2020100001", "アイ", "1234500001", "2234500007", "00012345"));
  AddRunners({{race, 3}, {race, 5}, {race, 0, "2020100002"}, {Race("20240310", "30"), 4}});
  for (const IndexFamily family : {IndexFamily::kPerson, IndexFamily::kBloodline}) {
    ASSERT_EQ(BackfillDays(family, "20240310", "20240311"), BackfillEnd::kDone);
    const auto once = IndexFiles();
    ASSERT_FALSE(once.empty());
    ASSERT_EQ(BackfillDays(family, "20240310", "20240311"), BackfillEnd::kDone);
    EXPECT_EQ(IndexFiles(), once);
  }
}

TEST_F(BackfillTest, AMissingIndexFileReadsAsNoEntriesAndIsNotMadeATornOneAsDamaged) {
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01001");
  CheckedRaceIndex read = ReadRaceIndexFileAlone(path);
  EXPECT_EQ(read.state, CheckedRaceIndex::kSound);
  EXPECT_EQ(read.entries, "");
  EXPECT_FALSE(sys::FileExists(path));
  EXPECT_FALSE(sys::DirectoryExists(Path("KSSE")));
  Append(path, E(Race("20240310"), "03") + "2024");
  read = ReadRaceIndexFileAlone(path);
  EXPECT_EQ(read.state, CheckedRaceIndex::kDamaged) << "a torn last entry is no whole index";
  EXPECT_EQ(read.damage.entry, 2u);
  EXPECT_EQ(read.entries, "");
}

// What stands in an index file's place and is no regular file is damage,
// named, and never entries: a FIFO once kept the read waiting for ever, a
// link to /dev/zero read on until memory ran out, and a link to itself was
// an unreadable file of an unknown error. A link to a sound file reads as
// that file. Nothing in the file's place is changed by the read.
TEST_F(BackfillTest, AnIndexThatIsNoRegularFileIsDamagedAndNeverEntries) {
  const sys::test::MemoryLimit memory(rlim_t{1} << 30);  // a device or a grown file read whole fails here
  const std::string sound = E(Race("20240309"), "03") + E(Race("20240310"), "05");
  const std::string elsewhere = Path("sound.dat");
  Append(elsewhere, sound);
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    CheckedRaceIndex::State state;
    std::string entries;
    const char* damage;
  };
  const Case cases[] = {
      {"a regular file", [&](const std::string& path) { Append(path, sound); }, CheckedRaceIndex::kSound, sound, ""},
      {"a link to a sound file",
       [&](const std::string& path) { ASSERT_EQ(symlink(elsewhere.c_str(), path.c_str()), 0); },
       CheckedRaceIndex::kSound, sound, ""},
      {"a link to /dev/zero", [](const std::string& path) { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); },
       CheckedRaceIndex::kDamaged, "", "通常のファイルではありません"},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
       CheckedRaceIndex::kDamaged, "", "通常のファイルではありません"},
      {"a link to itself", [](const std::string& path) { ASSERT_EQ(symlink(path.c_str(), path.c_str()), 0); },
       CheckedRaceIndex::kDamaged, "", "シンボリックリンクが循環しています"},
      {"a folder", [](const std::string& path) { ASSERT_TRUE(sys::CreateDir(path)); }, CheckedRaceIndex::kDamaged, "",
       "ファイルの代わりにフォルダがあります"},
  };
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01001");
  ASSERT_TRUE(sys::ForceDirectories(Path("KSSE")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    c.make(path);
    struct stat before {};
    ASSERT_EQ(lstat(path.c_str(), &before), 0);
    ClearStoreError();
    const CheckedRaceIndex read = ReadRaceIndexFileAlone(path);
    EXPECT_EQ(read.state, c.state);
    EXPECT_EQ(read.entries, c.entries);
    EXPECT_EQ(read.damage.entry, 0u);
    EXPECT_EQ(read.damage.reason, c.damage);
    EXPECT_EQ(LastStoreError().path, "") << "damage, not a failed read";
    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
  }
}

// A day file that is not whole runner records files nothing and says so:
// once a stray line made the backfill file half the day's entries and junk
// entries built from the bytes out of step, and report success.
TEST_F(BackfillTest, ADayFileThatIsNotWholeRunnerRecordsFilesNothingAndIsReported) {
  const std::string race = Race("20240310");
  const std::string a = SERecord({race, 3}), b = SERecord({race, 5, "2020100002", "01002", "02001", "300002"});
  std::string badKey = b;
  badKey.replace(11, 8, "20241399");
  struct Case {
    const char* name;
    std::string bytes;
    bool filed;
  };
  const Case cases[] = {
      {"whole records", a + b, true},
      {"a torn last record", a + b + b.substr(0, 100), true},
      {"a stray line between two records", a + "\r\n" + b, false},
      {"a stray line at the end", a + b + "\r\n", false},
      {"a record of zeros", a + std::string(b.size(), '0'), false},
      {"a record with a date that is none", a + badKey, false},
      {"a record of another type", a + "RA" + b.substr(2), false},
      {"a record cut short inside the file", a.substr(0, 300) + b, false},
  };
  const std::string path = DayFilePath(JraDataDir, "SE", "20240310", "05");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    for (const char* folder : {"KSSE", "CHSE", "BNSE"}) std::filesystem::remove_all(sys::ToNativePath(Path(folder)), ignored);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, c.bytes));
    ClearStoreError();
    EXPECT_EQ(IndexPersonDay(path), c.filed);
    if (c.filed) {
      EXPECT_EQ(Bytes("KSSE/KSSE01001.dat"), E(race, "03"));
      EXPECT_EQ(Bytes("KSSE/KSSE01002.dat"), E(race, "05"));
      continue;
    }
    EXPECT_EQ(LastStoreError().path, path);
    EXPECT_EQ(LastStoreError().error, EBADMSG);
    EXPECT_TRUE(IndexFiles().empty());
    EXPECT_EQ(BackfillDays(IndexFamily::kPerson, "20240309", "20240312"), BackfillEnd::kFailed);
    EXPECT_TRUE(IndexFiles().empty());
  }
}

// Day files damaged at random (seeded): a day is filed whole or not at all.
TEST_F(BackfillTest, DamagedDayFilesAreFiledWholeOrNotAtAll) {
  const std::string race = Race("20240310");
  std::string original;
  for (int n = 1; n <= 4; ++n) original += SERecord({race, n, "202010000" + std::to_string(n)});
  const std::string path = DayFilePath(JraDataDir, "SE", "20240310", "05");
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  test::Mutator mutator(2);
  for (int run = 0; run < 3000; ++run) {
    const std::string bytes = mutator.Mutate(original);
    SCOPED_TRACE(::testing::Message() << "run " << run);
    test::PutNewFile(path, bytes);
    IndexBackfill backfill(IndexFamily::kPerson);
    ClearStoreError();
    if (!backfill.IndexDayFile(path)) {
      EXPECT_EQ(backfill.Filed(), 0u);
      EXPECT_EQ(LastStoreError().error, EBADMSG);
      EXPECT_EQ(LastStoreError().path, path);
      continue;
    }
    // Filed: whole runner records, each of a race of the calendar, three
    // index entries at most for each.
    const std::size_t whole = bytes.size() / SE::kLength;
    EXPECT_LE(backfill.Filed(), 3 * whole);
    for (std::size_t at = 0; at + SE::kLength <= bytes.size(); at += SE::kLength) {
      const std::string_view rec = std::string_view(bytes).substr(at, SE::kLength);
      EXPECT_EQ(rec.substr(0, 2), "SE");
      EXPECT_EQ(rec.substr(SE::kLength - 2), "\r\n");
      EXPECT_TRUE(IsRaceKey(FieldText(rec, SE::RaceKey)));
    }
    const std::string_view tail = std::string_view(bytes).substr(whole * SE::kLength);
    EXPECT_TRUE(tail.empty() || std::string_view("SE").starts_with(tail.substr(0, 2))) << tail;
  }
}

TEST(RaceIndexDamage, WhatIsNoEntryIsFoundWhereItStands) {
  const std::string e1 = "2024031005020811" "03", e2 = "2024031005020811" "05", e3 = "2024031705020811" "01";
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t entry;  // 0: sound
  };
  const Case cases[] = {
      {"sound", e1 + e2 + e3, 0},
      {"no entries: cut before its first", "", 1},
      {"cut inside an entry", e1 + e2 + e3.substr(0, 7), 3},
      {"cut inside its only entry", e1.substr(0, 17), 1},
      {"an entry of zeros", e1 + std::string(18, '0') + e2, 2},
      {"a stray line", e1 + "\r\n" + e2 + e3, 2},
      {"out of order", e2 + e1 + e3, 2},
      {"an entry twice", e1 + e1 + e2, 2},
      {"a horse number of letters", e1 + e2.substr(0, 16) + "x5", 2},
      {"a line break at the end", e1 + e2 + "\r\n", 3},
      {"an unknown racecourse", e1 + "2024031099020811" "05", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<RaceIndexDamage> damage = FindRaceIndexDamage(c.bytes);
    EXPECT_EQ(damage ? damage->entry : 0u, c.entry);
    if (damage) {
      EXPECT_FALSE(damage->reason.empty());
    }
  }
}

// An index cut after a whole entry reads as sound entries: the runners the
// day files hold under it after its last entry tell that it lost its tail,
// for each family as its backfill files them (a horse's own index too).
TEST_F(BackfillTest, AnIndexCutAfterAWholeEntryIsFoundShortOfTheDayFiles) {
  AddHorse(UMRecord("2020100001", "アイ", "1234500001", "2234500007", "00012345"));
  const char* days[] = {"20240302", "20240303", "20240309", "20240310"};
  for (const char* day : days) AddRunners({{Race(day), 3}, {Race(day, "30", "02"), 4}});
  struct Case {
    const char* name;
    IndexFamily family;
    RaceIndexKind kind;
    const char* code;
  };
  const Case cases[] = {
      {"jockey", IndexFamily::kPerson, RaceIndexKind::kJockey, "01001"},
      {"owner", IndexFamily::kPerson, RaceIndexKind::kOwner, "300001"},
      {"sire", IndexFamily::kBloodline, RaceIndexKind::kSire, "1234500001"},
      {"horse", IndexFamily::kHorse, RaceIndexKind::kHorse, "2020100001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(BackfillDays(c.family, "20240301", "20240311"), BackfillEnd::kDone);
    const std::string path = RaceIndexPath(JraDataDir, c.kind, c.code);
    const std::string whole = sys::ReadWholeFile(path).value_or("");
    ASSERT_EQ(whole.size(), 8 * kRaceIndexEntrySize) << "a central and an outside run each day";
    const auto shortOf = [&](std::size_t kept, const char* first) {
      const std::optional<RaceIndexDamage> found =
          FindUnindexedRunner(c.family, path, whole.substr(0, kept * kRaceIndexEntrySize), first, "20240311");
      return found ? found->entry : 0u;
    };
    EXPECT_EQ(shortOf(8, "20240301"), 0u) << "a whole index";
    EXPECT_EQ(shortOf(7, "20240310"), 8u) << "the last run lost";
    EXPECT_EQ(shortOf(3, "20240303"), 4u) << "two days lost";
    EXPECT_EQ(shortOf(3, "20240311"), 0u) << "no day looked at";
    EXPECT_EQ(sys::ReadWholeFile(path), whole) << "the look writes nothing";
  }
}

// The readers of the program read an index through the checked readers,
// which hold it against the day files after its last entry: a file cut at
// an entry's end is damaged where it falls short, also between two rides of
// its newest day; a horse's runs before the store's first day are none of
// its damage.
TEST_F(BackfillTest, TheCheckedReadersFindAnIndexCutAtAnEntrysEnd) {
  const std::string today = std::exchange(TodayStr, "20240320");
  const std::string indexStart = std::exchange(PersonIndexStart, "20240301");
  const char* days[] = {"20240302", "20240303", "20240309", "20240310"};
  for (const char* day : days) AddRunners({{Race(day), 3}, {Race(day, "30", "02"), 4}});
  // The jockey rides twice on the newest day.
  AddRunners({{Race("20240310", "05", "12"), 6, "2020100002"}});
  ASSERT_EQ(BackfillDays(IndexFamily::kPerson, "20240301", "20240311"), BackfillEnd::kDone);
  ASSERT_EQ(BackfillDays(IndexFamily::kHorse, "20240301", "20240311"), BackfillEnd::kDone);
  const std::string jockey = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01001");
  const std::string horse = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, "2020100001");
  const std::string jockeyWhole = sys::ReadWholeFile(jockey).value_or("");
  const std::string horseWhole = sys::ReadWholeFile(horse).value_or("");
  ASSERT_EQ(jockeyWhole.size(), 9 * kRaceIndexEntrySize);
  ASSERT_EQ(horseWhole.size(), 8 * kRaceIndexEntrySize);
  struct Case {
    const char* name;
    RaceIndexKind kind;
    std::size_t kept;     // whole entries left
    std::size_t damaged;  // the entry the damage names; 0: sound
  };
  const Case cases[] = {
      {"a whole jockey index", RaceIndexKind::kJockey, 9, 0},
      {"the newest day's second ride lost", RaceIndexKind::kJockey, 8, 9},
      {"two days lost", RaceIndexKind::kJockey, 4, 5},
      {"a whole horse index", RaceIndexKind::kHorse, 8, 0},
      {"the horse's newest run lost", RaceIndexKind::kHorse, 7, 8},
      {"the horse's runs after its first day lost", RaceIndexKind::kHorse, 2, 3},
  };
  // The store's catalogue tells every cut by the index's length alone; a
  // store from before it is held against the runner files after the last
  // entry.
  for (const bool catalogued : {true, false}) {
    if (!catalogued) test::ForgetTheCatalogue();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (catalogued ? "" : ", a store from before the catalogue"));
      const bool isHorse = c.kind == RaceIndexKind::kHorse;
      const std::string& path = isHorse ? horse : jockey;
      const std::string& whole = isHorse ? horseWhole : jockeyWhole;
      test::PutNewFile(path, whole.substr(0, c.kept * kRaceIndexEntrySize));
      const CheckedRaceIndex read =
          isHorse ? ReadHorseRaceIndex("2020100001") : ReadPeopleRaceIndex(c.kind, "01001", "20240301", "20240321");
      EXPECT_EQ(read.path, path);
      if (c.damaged == 0) {
        EXPECT_EQ(read.state, CheckedRaceIndex::kSound);
        EXPECT_EQ(read.entries, whole);
        continue;
      }
      EXPECT_EQ(read.state, CheckedRaceIndex::kDamaged);
      EXPECT_EQ(read.damage.entry, catalogued ? 0 : c.damaged);
      EXPECT_EQ(read.damage.reason,
                catalogued ? "取り込んだときより短くなっています" : "出走データにあるレースが抜けています");
      EXPECT_EQ(read.entries, "");
      EXPECT_EQ(sys::ReadWholeFile(path), whole.substr(0, c.kept * kRaceIndexEntrySize)) << "kept as it is";
    }
  }
  // A store that begins after the horse's first runs: its first entry is
  // its first stored run, and nothing is short.
  test::PutNewFile(horse, horseWhole.substr(2 * kRaceIndexEntrySize));
  EXPECT_EQ(ReadHorseRaceIndex("2020100001").state, CheckedRaceIndex::kSound);
  TodayStr = today;
  PersonIndexStart = indexStart;
}

// Index files damaged at random (seeded): read as sound only when they are
// sorted race entries; a damaged one gives no entries to count.
TEST_F(BackfillTest, DamagedIndexFilesAreNeverTakenAsEntries) {
  std::string original;
  for (int day = 1; day <= 9; ++day)
    for (const char* number : {"02", "07"}) original += Race("2024030" + std::to_string(day)) + number;
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01001");
  Append(path, "");
  test::Mutator mutator(3);
  for (int run = 0; run < 3000; ++run) {
    const std::string bytes = mutator.Mutate(original);
    SCOPED_TRACE(::testing::Message() << "run " << run);
    test::PutNewFile(path, bytes);
    const CheckedRaceIndex read = ReadRaceIndexFileAlone(path);
    ASSERT_NE(read.state, CheckedRaceIndex::kUnreadable);
    if (read.state == CheckedRaceIndex::kDamaged) {
      EXPECT_TRUE(read.entries.empty());
      EXPECT_GE(read.damage.entry, 1u);
      continue;
    }
    ASSERT_EQ(read.entries.size() % kRaceIndexEntrySize, 0u);
    for (std::size_t at = 0; at < read.entries.size(); at += kRaceIndexEntrySize) {
      const std::string_view entry = std::string_view(read.entries).substr(at, kRaceIndexEntrySize);
      EXPECT_TRUE(IsRaceKey(entry.substr(0, kRaceIndexKeySize))) << entry;
      if (at > 0) {
        EXPECT_LT(std::string_view(read.entries).substr(at - kRaceIndexEntrySize, kRaceIndexEntrySize), entry);
      }
    }
  }
}

// Runners over several days, the later days indexed already (as the import
// keeps them): the backfill's files against entries inserted one by one.
class BatchTest : public BackfillTest {
 protected:
  void SetUp() override {
    BackfillTest::SetUp();
    const char* days[] = {"20240302", "20240303", "20240309", "20240310", "20240316"};
    const char* names[] = {"アイ", "アオ", "カキ"};
    int n = 0;
    for (const char* day : days) {
      for (const char* course : {"05", "06", "30"}) {
        for (int race = 1; race <= 3; ++race) {
          for (int umaban = 1; umaban <= 6; ++umaban, ++n) {
            Runner r{Race(day, course, race == 1 ? "01" : race == 2 ? "02" : "03"), (umaban * 5) % 7};
            r.horse = "20201000" + std::string(n % 9 < 5 ? "0" : "1") + std::to_string(n % 9);
            r.name = names[n % 3];
            r.jockey = "0100" + std::to_string(n % 5);
            r.trainer = "0200" + std::to_string(n % 4);
            r.owner = "30000" + std::to_string(n % 3);
            runners_.push_back(r);
          }
        }
      }
    }
    for (int h = 0; h < 9; ++h) {
      const std::string horse = "20201000" + std::string(h < 5 ? "0" : "1") + std::to_string(h);
      AddHorse(UMRecord(horse, names[h % 3], "12345000" + std::to_string(10 + h % 2), "2234500" + std::to_string(100 + h),
                        "0001234" + std::to_string(h % 2)));
    }
    AddRunners(runners_);
  }
  // The files after inserting each runner's entries one by one, days before
  // stop only, into what is on disk now.
  std::map<std::string, std::string> OneByOne(IndexFamily family, const std::string& stop) {
    std::map<std::string, std::string> files = IndexFiles();
    std::vector<Runner> byDay = runners_;
    std::stable_sort(byDay.begin(), byDay.end(), [](const Runner& a, const Runner& b) {
      const RaceKey ra(a.race), rb(b.race);
      const std::string ka = ra.Hiduke() + (IsCentralJyo(ra.JyoCD()) ? "0" : "1");
      const std::string kb = rb.Hiduke() + (IsCentralJyo(rb.JyoCD()) ? "0" : "1");
      return ka < kb;
    });
    for (const Runner& r : byDay) {
      if (RaceKey(r.race).Hiduke() >= stop) continue;
      const std::string entry = r.race + (r.umaban < 10 ? "0" : "") + std::to_string(r.umaban);
      auto insert = [&](RaceIndexKind kind, const std::string& code, bool force) {
        const std::string path = RaceIndexPath(JraDataDir, kind, code);
        const std::string folder = path.substr(JraDataDir.size() + 1);
        InsertIndexEntry(files[folder], entry, force);
      };
      if (family == IndexFamily::kPerson) {
        insert(RaceIndexKind::kJockey, r.jockey, true);
        insert(RaceIndexKind::kTrainer, r.trainer, false);
        insert(RaceIndexKind::kOwner, r.owner, false);
      } else {
        const int h = r.horse[9] - '0';
        insert(RaceIndexKind::kSire, "12345000" + std::to_string(10 + h % 2), false);
        insert(RaceIndexKind::kDam, "2234500" + std::to_string(100 + h), false);
        insert(RaceIndexKind::kBreeder, "0001234" + std::to_string(h % 2), false);
      }
    }
    return files;
  }

  std::vector<Runner> runners_;
};

TEST_F(BatchTest, BatchesWriteTheBytesOfInsertingEachEntryOnItsOwn) {
  for (const IndexFamily family : {IndexFamily::kPerson, IndexFamily::kBloodline}) {
    SCOPED_TRACE(family == IndexFamily::kPerson ? "person" : "bloodline");
    ASSERT_EQ(BackfillDays(family, "20240316", "20240317"), BackfillEnd::kDone);  // the import's part
    const auto expected = OneByOne(family, "20240316");
    // One batch for all days, and a batch written after every day file.
    for (const size_t hold : {IndexBackfill::kHoldBytes, size_t{1}}) {
      const auto before = IndexFiles();
      IndexBackfill backfill(family, hold);
      for (const char* day : {"20240302", "20240303", "20240309", "20240310"}) ASSERT_TRUE(backfill.IndexDay(day));
      ASSERT_TRUE(backfill.Flush());
      EXPECT_EQ(IndexFiles(), expected) << hold;
      for (const auto& [file, bytes] : before) ASSERT_TRUE(sys::WriteWholeFile(Path(file), bytes));
      for (const auto& [file, bytes] : IndexFiles())
        if (!before.count(file)) {
          ASSERT_TRUE(sys::DeleteFile(Path(file)));
        }
    }
  }
}

TEST_F(BatchTest, ACancelledRunResumedEndsInTheBytesOfAnUninterruptedOne) {
  for (const IndexFamily family : {IndexFamily::kPerson, IndexFamily::kBloodline}) {
    SCOPED_TRACE(family == IndexFamily::kPerson ? "person" : "bloodline");
    ASSERT_EQ(BackfillDays(family, "20240316", "20240317"), BackfillEnd::kDone);
    const auto start = IndexFiles();
    ASSERT_EQ(BackfillDays(family, "20240301", "20240316"), BackfillEnd::kDone);
    const auto uninterrupted = IndexFiles();
    for (const auto& [file, bytes] : uninterrupted) {
      if (start.count(file))
        ASSERT_TRUE(sys::WriteWholeFile(Path(file), start.at(file)));
      else
        ASSERT_TRUE(sys::DeleteFile(Path(file)));
    }
    // Cancelled before the third race day, then run again from the first.
    std::vector<std::string> started;
    BackfillHooks hooks;
    hooks.dayStarts = [&](const std::string& day) {
      if (day == "20240309") return false;
      started.push_back(day);
      return true;
    };
    ASSERT_EQ(BackfillDays(family, "20240301", "20240316", hooks), BackfillEnd::kStopped);
    EXPECT_EQ(started.size(), 8u) << "1 to 8 March";
    EXPECT_NE(IndexFiles(), start) << "the days done are written";
    ASSERT_EQ(BackfillDays(family, "20240301", "20240316"), BackfillEnd::kDone);
    EXPECT_EQ(IndexFiles(), uninterrupted);
  }
}

TEST_F(BatchTest, AWriterStoppedMidWayLeavesEveryFileWhole) {
  ASSERT_EQ(BackfillDays(IndexFamily::kPerson, "20240316", "20240317"), BackfillEnd::kDone);
  ASSERT_EQ(BackfillDays(IndexFamily::kBloodline, "20240316", "20240317"), BackfillEnd::kDone);
  const auto start = IndexFiles();
  // What an uninterrupted run gives: each family's files from its own entries.
  std::map<std::string, std::string> expected = OneByOne(IndexFamily::kBloodline, "20240316");
  for (const auto& [file, bytes] : OneByOne(IndexFamily::kPerson, "20240316")) {
    if (file.rfind("KSSE", 0) == 0 || file.rfind("CHSE", 0) == 0 || file.rfind("BNSE", 0) == 0) expected[file] = bytes;
  }
  // A child whose writes stop at 35 entries and a half: every file that
  // grows past that is cut off in the middle of its write.
  constexpr rlim_t kLimit = kRaceIndexEntrySize * 35 + 9;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    // The store's catalogue is told which files are being written before
    // the limit: its own writes come first and must not be the ones to fail.
    std::vector<std::string> marked;
    for (const auto& [file, bytes] : expected) marked.push_back(JraDataDir + "/" + file);
    if (!MarkWriting(marked)) _exit(2);
    const rlimit limit{kLimit, kLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool failed = BackfillDays(IndexFamily::kPerson, "20240301", "20240316") == BackfillEnd::kFailed &&
                        BackfillDays(IndexFamily::kBloodline, "20240301", "20240316") == BackfillEnd::kFailed;
    _exit(failed ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the writes were to fail";
  // Each file holds its old entries or all its new ones.
  const auto stopped = IndexFiles();
  EXPECT_EQ(stopped.size(), start.size());
  size_t old = 0, written = 0;
  for (const auto& [file, bytes] : stopped) {
    ASSERT_TRUE(expected.count(file)) << file;
    if (start.count(file) && bytes == start.at(file)) {
      ++old;
      EXPECT_GT(expected.at(file).size(), kLimit) << file;
    } else {
      ++written;
      EXPECT_EQ(bytes, expected.at(file)) << file;
    }
  }
  EXPECT_GT(old, 0u);
  EXPECT_GT(written, 0u);
  // Run again, the store holds what an uninterrupted run gives.
  ASSERT_EQ(BackfillDays(IndexFamily::kPerson, "20240301", "20240316"), BackfillEnd::kDone);
  ASSERT_EQ(BackfillDays(IndexFamily::kBloodline, "20240301", "20240316"), BackfillEnd::kDone);
  EXPECT_EQ(IndexFiles(), expected);
}

}  // namespace
}  // namespace tavrin
