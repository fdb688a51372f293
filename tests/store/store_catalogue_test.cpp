// The store's catalogue of what it wrote: the writer settles each file's
// length and checksum after its changes; the reader holds a file against
// them before it takes a byte, so that a change from outside is named
// however it looks; a file being written when the program was killed is
// checked as before and settled by the next start; a store made before the
// catalogue gets it once; and the writer writes only regular files.
#include "store/race_day_paths.h"
#include "store/store_catalogue.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/catalogue_pass.h"
#include "store/day_files.h"
#include "store/race_index_read.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_store.h"
#include "store/record_writer.h"
#include "store/store_file_read.h"
#include "store/store_layout.h"
#include "store/subsystem_reset.h"
#include "sys/bytes_read.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/store/catalogue_fixtures.h"
#include "tests/store/runner_days.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

constexpr char kDay[] = "20240526";
const std::string kRace = test::Race(kDay, "05", "11");

std::string RA(const std::string& race, int runners) {
  return RecordBuilder("RA", '7').Set(RA::RaceKey, race).Set(RA::TorokuTosu, runners).Set(RA::SyussoTosu, runners).Build();
}

class StoreCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JraDataDir = dir_.Path("JraData");
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    ResetStoreSubsystem();
  }
  void TearDown() override {
    ResetStoreSubsystem();
    ResetFolderGlobals();
  }

  // Files records through the import's writer and settles them.
  static void File(const std::vector<std::string>& records) {
    for (const std::string& rec : records) ASSERT_EQ(FileRecord(rec, "RACE"), FileResult::kFiled) << rec.substr(0, 2);
    ASSERT_TRUE(SettleStoreFiles());
    ASSERT_TRUE(ResetRecordWriter());
  }
  // The day's race and runner files as the writer leaves them: one race of
  // two runners.
  static void FileTheDay() {
    File({RA(kRace, 2), test::SERecord({kRace, 1, "2020100001"}), test::SERecord({kRace, 2, "2020100002"})});
  }
  static std::string RaFile() { return DayFilePath(JraDataDir, "RA", kDay, "05"); }
  static std::string SeFile() { return DayFilePath(JraDataDir, "SE", kDay, "05"); }

  sys::test::TempDir dir_;
};

TEST_F(StoreCatalogueTest, TheWriterSettlesWhatItWroteAndTheReaderVouchesForIt) {
  FileTheDay();
  for (const std::string& path : {RaFile(), SeFile()}) {
    SCOPED_TRACE(path);
    const std::string bytes = sys::ReadWholeFile(path).value_or("");
    const std::optional<CatalogueEntry> entry = CataloguedFile(path);
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->writing);
    EXPECT_EQ(entry->length, bytes.size());
    EXPECT_EQ(entry->crc, Crc32(bytes));
    const StoreFileRead read = ReadStoreFile(path);
    EXPECT_EQ(read.state, StoreFileRead::State::kRead);
    EXPECT_TRUE(read.vouched);
  }
  // A record replaced in its middle (a result over an entry) is settled
  // anew, and so is an append to a file the catalogue vouched for.
  File({RecordBuilder("SE", '7').Set(SE::RaceKey, kRace).Set(SE::Umaban, 1).Set(SE::KettoNum, "2020100001")
            .Set(SE::KakuteiJyuni, 1).Build(),
        test::SERecord({kRace, 3, "2020100003"})});
  const std::string bytes = sys::ReadWholeFile(SeFile()).value_or("");
  EXPECT_EQ(bytes.size(), 3u * SE::kLength);
  EXPECT_EQ(CataloguedFile(SeFile())->crc, Crc32(bytes));
  EXPECT_TRUE(ReadStoreFile(SeFile()).vouched);
}

// Whatever a change from outside looks like (the records still whole, the
// numbers still numbers), the file is named; one whose length differs is
// not read at all.
TEST_F(StoreCatalogueTest, AChangeFromOutsideIsDamageAndALengthThatDiffersIsNotRead) {
  const sys::test::MemoryLimit memory(rlim_t{1} << 30);  // a device or a grown file read whole fails here
  FileTheDay();
  const std::string whole = sys::ReadWholeFile(SeFile()).value_or("");
  std::string otherHorse = whole;
  otherHorse[SE::Umaban.pos - 1 + 1] = '9';  // horse number 01 reads 09
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* damage;
    bool read;  // the file's bytes were read
  };
  const Case cases[] = {
      {"a number changed to another number", [&] { ASSERT_TRUE(sys::WriteWholeFile(SeFile(), otherHorse)); },
       "中身が取り込んだときと違います", true},
      {"cut at a record's end", [&] { ASSERT_TRUE(sys::WriteWholeFile(SeFile(), whole.substr(0, SE::kLength))); },
       "取り込んだときより短くなっています", false},
      {"a record repeated", [&] { ASSERT_TRUE(sys::WriteWholeFile(SeFile(), whole + whole.substr(0, SE::kLength))); },
       "取り込んだときより長くなっています", false},
      {"emptied", [&] { ASSERT_TRUE(sys::WriteWholeFile(SeFile(), "")); }, "取り込んだときより短くなっています", false},
      {"grown sparse to 8 GB", [&] { ASSERT_EQ(truncate(SeFile().c_str(), std::int64_t{8} << 30), 0); },
       "取り込んだときより長くなっています", false},
      {"deleted", [&] { ASSERT_TRUE(sys::DeleteFile(SeFile())); }, "ファイルがありません（取り込んだファイルが消えています）",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(sys::WriteWholeFile(SeFile(), whole));
    c.change();
    const std::uint64_t before = sys::FileBytesRead;
    const StoreFileRead read = ReadStoreFile(SeFile());
    EXPECT_EQ(read.state, StoreFileRead::State::kDamaged);
    EXPECT_EQ(read.fault.kind, FileFault::Kind::kDamaged);
    EXPECT_EQ(read.fault.path, SeFile());
    EXPECT_EQ(read.fault.damage, c.damage);
    EXPECT_EQ(sys::FileBytesRead - before, c.read ? whole.size() : 0u);
    // The day's checked reader names it, and takes none of its records.
    const RaceDayFiles day = ReadRaceDayFiles(kDay, "05", kRunnerFile);
    ASSERT_EQ(day.Faults().size(), 1u);
    EXPECT_EQ(day.Faults()[0].damage, c.damage);
    EXPECT_TRUE(day.Records(kRunnerFile).empty());
    EXPECT_FALSE(day.RaceWhole(kRace));
  }
}

// A file the catalogue does not know (a store from before it) is checked as
// before; one longer than any of its kind is not read at all.
TEST_F(StoreCatalogueTest, AFileTheCatalogueDoesNotKnowIsCheckedAndNotReadPastWhatItsKindHolds) {
  const sys::test::MemoryLimit memory(rlim_t{1} << 30);  // a device or a grown file read whole fails here
  ASSERT_TRUE(test::AddRunnerRecords(JraDataDir, {{kRace, 1}}));
  EXPECT_FALSE(CataloguedFile(SeFile()));
  const StoreFileRead read = ReadStoreFile(SeFile());
  EXPECT_EQ(read.state, StoreFileRead::State::kRead);
  EXPECT_FALSE(read.vouched);
  sys::test::FileSizeLimit limit(std::uint64_t{16} << 30);
  ASSERT_EQ(truncate(SeFile().c_str(), std::int64_t{8} << 30), 0);
  const std::uint64_t before = sys::FileBytesRead;
  const StoreFileRead big = ReadStoreFile(SeFile());
  EXPECT_EQ(big.state, StoreFileRead::State::kDamaged);
  EXPECT_EQ(big.fault.damage, "ファイルが大きすぎます");
  EXPECT_EQ(sys::FileBytesRead, before);
}

// The writer appending to a file that was changed from outside writes its
// records but never settles the file: its readers go on naming it.
TEST_F(StoreCatalogueTest, AFileChangedFromOutsideStaysDamagedWhenTheWriterWritesToIt) {
  FileTheDay();
  const CatalogueEntry settled = *CataloguedFile(SeFile());
  std::string changed = sys::ReadWholeFile(SeFile()).value_or("");
  changed[SE::KettoNum.pos + 3] = '7';
  ASSERT_TRUE(sys::WriteWholeFile(SeFile(), changed));
  for (const bool scanned : {false, true}) {
    SCOPED_TRACE(scanned ? "a record replaced" : "a record appended");
    File({scanned ? test::SERecord({kRace, 2, "2020100002", "01001", "02001", "300001", "カキ"})
                  : test::SERecord({kRace, 4, "2020100004"})});
    const std::optional<CatalogueEntry> entry = CataloguedFile(SeFile());
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->writing);
    EXPECT_EQ(entry->length, settled.length);
    EXPECT_EQ(entry->crc, settled.crc);
    EXPECT_EQ(ReadStoreFile(SeFile()).state, StoreFileRead::State::kDamaged);
  }
}

// A kill between a file's first change and its settling leaves it marked:
// its readers check it as before (a sound file is no damage), and the next
// start checks it and settles it when it is sound.
TEST_F(StoreCatalogueTest, AFileAKillLeftBeingWrittenIsCheckedAndSettledByTheNextStart) {
  FileTheDay();
  ASSERT_TRUE(NoteCatalogueMade());
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A second race's records written, then killed before they are settled.
    for (const std::string& rec : {RA(test::Race(kDay, "05", "12"), 1), test::SERecord({test::Race(kDay, "05", "12"), 1})})
      if (FileRecord(rec, "RACE") != FileResult::kFiled) _exit(1);
    if (!FlushStoreFiles()) _exit(1);
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  for (const std::string& path : {RaFile(), SeFile()}) {
    ASSERT_TRUE(CataloguedFile(path)) << path;
    EXPECT_TRUE(CataloguedFile(path)->writing) << path;
  }
  const RaceDayFiles day = ReadRaceDayFiles(kDay, "05", kRaceFile | kRunnerFile);
  EXPECT_TRUE(day.Faults().empty()) << day.Error();
  EXPECT_EQ(day.Records(kRunnerFile).size(), 3u * SE::kLength);

  CataloguePass pass = PlanCataloguePass();
  EXPECT_FALSE(pass.whole);
  EXPECT_EQ(pass.files.size(), 2u);
  ASSERT_TRUE(CatalogueNext(pass, 10));
  EXPECT_TRUE(pass.left.empty());
  for (const std::string& path : {RaFile(), SeFile()}) {
    EXPECT_FALSE(CataloguedFile(path)->writing) << path;
    EXPECT_TRUE(ReadStoreFile(path).vouched) << path;
  }
  EXPECT_TRUE(PlanCataloguePass().Done());
}

// A store made before the catalogue: its sound record files and indexes are
// catalogued once, a damaged one is left out (and still named), and what is
// no record file of the store is let be.
TEST_F(StoreCatalogueTest, AStoreFromBeforeTheCatalogueGetsItOnceForItsSoundFiles) {
  FileTheDay();
  test::ForgetTheCatalogue();
  const std::string cut = DayFilePath(JraDataDir, "SE", "20240525", "05");
  ASSERT_TRUE(test::AddRunnerRecords(JraDataDir, {{test::Race("20240525"), 1}}));
  ASSERT_TRUE(sys::WriteWholeFile(cut, sys::ReadWholeFile(cut).value_or("") + "SE7"));
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/Seireki.dat", " 2024年 \r\n"));

  CataloguePass pass = PlanCataloguePass();
  EXPECT_TRUE(pass.whole);
  while (!pass.Done()) ASSERT_TRUE(CatalogueNext(pass, 1));
  EXPECT_TRUE(CatalogueMade());
  for (const std::string& path : {RaFile(), SeFile()}) EXPECT_TRUE(ReadStoreFile(path).vouched) << path;
  EXPECT_FALSE(CataloguedFile(cut));
  ASSERT_EQ(pass.left.size(), 1u);
  EXPECT_EQ(pass.left[0].path, cut);
  EXPECT_FALSE(CataloguedFile(JraDataDir + "/Seireki.dat"));
  EXPECT_TRUE(PlanCataloguePass().Done()) << "once";
}

// A catalogue that is no database (damaged from outside) is kept beside as
// it is, and a new one begun, which the start catalogues again.
TEST_F(StoreCatalogueTest, ACatalogueThatIsNoDatabaseIsKeptAndANewOneBegun) {
  FileTheDay();
  CloseStoreCatalogue();
  const std::string catalogue = JraDataDir + "/" + kCatalogueFileName;
  for (const char* end : {"-wal", "-shm"}) sys::DeleteFile(catalogue + end);
  ASSERT_TRUE(sys::WriteWholeFile(catalogue, std::string(4096, 'x')));
  EXPECT_FALSE(CataloguedFile(SeFile()));
  EXPECT_TRUE(MarkWriting(SeFile()));
  EXPECT_EQ(sys::ReadWholeFile(catalogue + ".damaged"), std::string(4096, 'x'));
  EXPECT_FALSE(CatalogueMade());
}

// The writer writes only regular files: what stands in a store file's
// place is never written through.
TEST_F(StoreCatalogueTest, TheWriterWritesOnlyRegularFiles) {
  const sys::test::MemoryLimit memory(rlim_t{1} << 30);  // a device or a grown file read whole fails here
  const std::string um = RecordBuilder("UM").Set(UM::KettoNum, "2021104321").SetZen(UM::Bamei, "アイ").Build();
  const std::string path = RecordFilePath(JraDataDir, um);
  const std::string outside = dir_.Path("outside.dat");
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string before;  // what the file holds before the record, read from what stood there
    bool keptAside;      // what stood there is kept as ".damaged"
  };
  const Case cases[] = {
      {"a link to a file outside the store",
       [&] {
         ASSERT_TRUE(sys::WriteWholeFile(outside, ""));
         ASSERT_EQ(symlink(outside.c_str(), path.c_str()), 0);
       },
       "", false},
      {"a link to /dev/zero", [&] { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }, "", true},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    sys::DeleteFile(path);
    sys::DeleteFile(path + ".damaged");
    c.make();
    File({um});
    EXPECT_EQ(sys::EntryKindAt(path).value_or(sys::EntryKind::kNone), sys::EntryKind::kRegular);
    EXPECT_EQ(sys::ReadWholeFile(path), c.before + um);
    EXPECT_EQ(sys::EntryKindAt(path + ".damaged").value_or(sys::EntryKind::kNone) != sys::EntryKind::kNone,
              c.keptAside);
    EXPECT_TRUE(ReadStoreFile(path).vouched);
  }
  EXPECT_EQ(sys::ReadWholeFile(outside), "") << "the link's target is let be";
}

// A reader's (or the writer's) stamp of a large file it found sound stands in for the
// checksum in later runs only while the file keeps that stamp and its entry
// stays as it was: a change from outside moves the stamp, and the writer's
// mark, settle or forgetting drops it.
TEST_F(StoreCatalogueTest, AStampSeenWithSoundBytesVouchesOnlyUntilTheFileOrItsEntryChanges) {
  std::vector<std::string> horses;
  for (int i = 0; i < 45; ++i)
    horses.push_back(RecordBuilder("UM").Set(UM::KettoNum, std::to_string(2021104300 + i)).SetZen(UM::Bamei, "アイ").Build());
  File(horses);
  const std::string path = RecordFilePath(JraDataDir, horses[0]);
  const std::string whole = sys::ReadWholeFile(path).value_or("");
  ASSERT_GE(whole.size(), kStampSeenFrom);
  const CatalogueEntry settled = *CataloguedFile(path);
  // The stamp the reader finds with the file's entry.
  const auto seenStamp = [&] {
    const std::optional<CatalogueEntry> entry = CataloguedFile(path);
    return entry ? entry->seen : std::nullopt;
  };
  const auto seeIt = [&] { ASSERT_TRUE(NoteSeenStamps({{path, *sys::StampOf(path), settled.length, settled.crc}})); };
  // The writer's own stamp goes with a settle that gives none.
  ASSERT_TRUE(seenStamp());
  ASSERT_TRUE(Settle({{path, settled.length, settled.crc}}));
  ASSERT_FALSE(seenStamp());
  // Taken only for the entry as it stands.
  ASSERT_TRUE(NoteSeenStamps({{path, *sys::StampOf(path), settled.length, settled.crc + 1}}));
  EXPECT_FALSE(seenStamp());
  seeIt();
  EXPECT_EQ(seenStamp(), sys::StampOf(path));
  EXPECT_TRUE(ReadStoreFile(path).vouched);

  // A later run, the file changed from outside: its stamp moved, it is summed.
  std::string otherHorse = whole;
  otherHorse[UM::KettoNum.pos + 5] = '9';
  ResetStoreSubsystem();
  ASSERT_TRUE(sys::WriteWholeFile(path, otherHorse));
  EXPECT_EQ(ReadStoreFile(path).fault.damage, "中身が取り込んだときと違います");
  ASSERT_TRUE(sys::WriteWholeFile(path, whole));

  struct Case {
    const char* name;
    std::function<bool()> change;
  };
  const Case cases[] = {
      {"marked", [&] { return MarkWriting(path); }},
      {"settled anew", [&] { return Settle({{path, settled.length, settled.crc}}); }},
      {"forgotten", [&] { return ForgetCatalogued(path); }},
      {"its folder forgotten", [&] { return ForgetCataloguedBelow(path.substr(0, path.rfind('/'))); }},
      {"the store forgotten", [&] { return ForgetCataloguedBelow(JraDataDir); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Settle({{path, settled.length, settled.crc}}));
    seeIt();
    ASSERT_TRUE(seenStamp());
    ASSERT_TRUE(c.change());
    EXPECT_FALSE(seenStamp());
  }
}

// A horse's index the catalogue vouches for is taken as it is: no runner
// file is read to hold it against.
TEST_F(StoreCatalogueTest, AVouchedHorseIndexReadsNoRunnerFile) {
  FileTheDay();
  const std::string index = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, "2020100001");
  ASSERT_TRUE(ReadStoreFile(index).vouched);
  const std::uint64_t before = sys::FileBytesRead;
  const CheckedRaceIndex read = ReadHorseRaceIndex("2020100001");
  EXPECT_EQ(read.state, CheckedRaceIndex::kSound);
  EXPECT_TRUE(read.vouched);
  EXPECT_EQ(sys::FileBytesRead - before, read.entries.size());
}

// A reader's answers for a look: they are the catalogue's, this process's
// own changes show at once, another process's change shows from the next
// look on, and a file another process rewrote within the look is asked
// about afresh rather than called damaged.
TEST_F(StoreCatalogueTest, AnswersForALookStandOnlyWhileNothingChangedThem) {
  FileTheDay();
  std::uint64_t look = 1;
  const auto asked = [&](const std::string& path) { return CataloguedFileInLook(path, look); };
  // The day's folder with other files of the day's kind.
  const std::string folder = SeFile().substr(0, SeFile().rfind('/'));
  std::vector<WrittenFile> neighbours;
  for (int i = 0; i < 40; ++i) neighbours.push_back({folder + "/SE202401" + std::to_string(10 + i) + ".dat", 10u + i, 7u});
  ASSERT_TRUE(Settle(neighbours));
  const auto askEach = [&] {
    for (const WrittenFile& file : neighbours) {
      const std::optional<CatalogueEntry> entry = asked(file.path);
      ASSERT_TRUE(entry) << file.path;
      EXPECT_EQ(entry->length, file.length) << file.path;
    }
  };
  askEach();
  for (const std::string& path : {RaFile(), SeFile()}) EXPECT_EQ(asked(path), CataloguedFile(path)) << path;
  EXPECT_FALSE(asked(folder + "/SE20240101.dat"));

  // A folder of many files, and one below it.
  const std::string crowded = JraDataDir + "/2024/UMSE";
  std::vector<WrittenFile> many;
  for (int i = 0; i < 700; ++i) many.push_back({crowded + "/" + std::to_string(1000 + i) + ".dat", 10u + i, 7u});
  many.push_back({crowded + "/below/1000.dat", 3, 3});
  ASSERT_TRUE(Settle(many));
  for (int i = 0; i < 700; i += 20) EXPECT_EQ(asked(many[i].path)->length, many[i].length) << many[i].path;
  EXPECT_EQ(asked(crowded + "/below/1000.dat")->length, 3u);
  askEach();
  ASSERT_TRUE(Settle({{SeFile() + ".x", 2, 2}}));
  EXPECT_EQ(asked(SeFile() + ".x")->length, 2u) << "settled in the look";

  // Changed by this process within the look.
  const struct {
    const char* name;
    std::function<bool()> change;
    std::function<bool(const std::optional<CatalogueEntry>&)> shows;
  } own[] = {
      {"marked", [&] { return MarkWriting(SeFile()); }, [](const auto& e) { return e && e->writing; }},
      {"settled", [&] { return Settle({{SeFile(), 5, 6}}); }, [](const auto& e) { return e && e->length == 5; }},
      {"forgotten", [&] { return ForgetCatalogued(SeFile()); }, [](const auto& e) { return !e; }},
      {"its folder forgotten", [&] { return Settle({{SeFile(), 5, 6}}) && ForgetCataloguedBelow(JraDataDir + "/2024"); },
       [](const auto& e) { return !e; }},
  };
  for (const auto& c : own) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Settle({{SeFile(), 1, 1}}));
    askEach();
    ASSERT_TRUE(asked(SeFile()));
    ASSERT_TRUE(c.change());
    EXPECT_TRUE(c.shows(asked(SeFile())));
  }

  // Another process files the day anew and forgets a file of its folder.
  FileTheDay();
  const std::string other = SeFile() + ".x";
  ASSERT_TRUE(Settle({{other, 1, 1}}));
  ASSERT_TRUE(Settle(neighbours));
  askEach();
  ASSERT_TRUE(asked(other));
  ASSERT_TRUE(asked(SeFile()));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool filed = FileRecord(test::SERecord({kRace, 3, "2020100003"}), "RACE") == FileResult::kFiled &&
                       SettleStoreFiles() && ForgetCatalogued(other);
    _exit(filed ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(asked(other)) << "the look's answer stands";
  std::string bytes;
  const StoreFileRead read = ReadStoreFileInto(SeFile(), bytes, nullptr, look);
  EXPECT_EQ(read.state, StoreFileRead::State::kRead) << read.fault.damage;
  EXPECT_TRUE(read.vouched);
  EXPECT_EQ(bytes.size(), 3u * SE::kLength);
  ++look;
  EXPECT_FALSE(asked(other)) << "a new look sees the other process's change";
  EXPECT_EQ(asked(SeFile()), CataloguedFile(SeFile()));
}

}  // namespace
}  // namespace tavrin
