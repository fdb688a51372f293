// The open store files of an import: appends held back and written as a
// block, and the files when the process runs short of file descriptors.
#include "store/store_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "store/store_catalogue.h"
#include "store/store_file_read.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"
#include "tests/store/catalogue_fixtures.h"

namespace tavrin {
namespace {

// Lowers the soft limit of open file descriptors for one scope.
class DescriptorLimit {
 public:
  explicit DescriptorLimit(rlim_t limit) {
    getrlimit(RLIMIT_NOFILE, &old_);
    rlimit lowered = old_;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &old_); }
  DescriptorLimit(const DescriptorLimit&) = delete;
  DescriptorLimit& operator=(const DescriptorLimit&) = delete;

 private:
  rlimit old_;
};

// Takes every free descriptor but `left` for one scope.
class DescriptorsTaken {
 public:
  explicit DescriptorsTaken(int left) {
    for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fds_.push_back(fd);
    for (; left > 0 && !fds_.empty(); --left) {
      close(fds_.back());
      fds_.pop_back();
    }
  }
  ~DescriptorsTaken() {
    for (int fd : fds_) close(fd);
  }
  DescriptorsTaken(const DescriptorsTaken&) = delete;
  DescriptorsTaken& operator=(const DescriptorsTaken&) = delete;

 private:
  std::vector<int> fds_;
};

class StoreFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JraDataDir = dir_.Path("JraData");
    ResetRecordWriter();
  }
  void TearDown() override {
    ResetRecordWriter();
    ResetFolderGlobals();
  }

  sys::test::TempDir dir_;
};

TEST_F(StoreFilesTest, RunningOutOfDescriptorsClosesTheFileUsedLongestAgo) {
  constexpr int kFiles = 30;  // HN/HN100.dat .. HN/HN129.dat
  static_assert(kFiles < StoreFiles::kMaxOpen);
  std::string records[kFiles];
  {
    // Far more descriptors than files, but only six of them free.
    DescriptorLimit limit(200);
    DescriptorsTaken taken(6);
    char number[11];
    for (int i = 0; i < kFiles; ++i) {
      std::snprintf(number, sizeof number, "00000000%02d", i);
      records[i] = RecordBuilder("HN").Set(HN::HansyokuNum, number).Set(HN::SexCD, 1).Build();
      ASSERT_EQ(FileRecord(records[i], "BLDN"), FileResult::kFiled) << i;
    }
    // The first file again, after it was closed: its key is still found.
    ASSERT_EQ(FileRecord(records[0], "BLDN"), FileResult::kFiled);
  }
  ResetRecordWriter();
  for (int i = 0; i < kFiles; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "/HN/HN1%02d.dat", i);
    EXPECT_TRUE(sys::ReadWholeFile(JraDataDir + name).value_or("") == records[i]) << name;
  }
}

// Files closed to make room go a few at a time, settled together: every
// file written is settled in the catalogue as it stands, the ones closed
// and written again too.
TEST_F(StoreFilesTest, FilesClosedForRoomAreSettledTogetherAsTheyStand) {
  constexpr int kFiles = 120;  // HN/HN100.dat .. HN/HN199.dat, HN/HN200.dat .. HN/HN219.dat
  const auto record = [](int i, char kind) {
    char number[11];
    std::snprintf(number, sizeof number, "00000000%02d", i % 100);
    return RecordBuilder("HN", kind).Set(HN::HansyokuNum, number).Set(HN::SexCD, i < 100 ? 1 : 2).Build();
  };
  std::vector<std::string> records(kFiles);
  {
    // Room for 50 open files: a few close at a time.
    DescriptorLimit limit(200);
    for (int i = 0; i < kFiles; ++i) {
      records[i] = record(i, '1');
      ASSERT_EQ(FileRecord(records[i], "BLDN"), FileResult::kFiled) << i;
    }
    // The first files again, long closed: their record written anew.
    for (int i = 0; i < 5; ++i) {
      records[i] = record(i, '2');
      ASSERT_EQ(FileRecord(records[i], "BLDN"), FileResult::kFiled) << i;
    }
  }
  ResetRecordWriter();
  for (int i = 0; i < kFiles; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "/HN/HN%d%02d.dat", i < 100 ? 1 : 2, i % 100);
    const std::string bytes = sys::ReadWholeFile(JraDataDir + name).value_or("");
    EXPECT_EQ(bytes, records[i]) << name;
    const std::optional<CatalogueEntry> entry = CataloguedFile(JraDataDir + name);
    ASSERT_TRUE(entry) << name;
    EXPECT_FALSE(entry->writing) << name;
    EXPECT_EQ(entry->length, bytes.size()) << name;
    EXPECT_EQ(entry->crc, Crc32(bytes)) << name;
  }
}

// Held records written together (every file's, or a group closed for
// room) are marked first, all of them, and their files settled as they
// stand; so are files written again after they were settled. A kill after
// the writes finds each one marked.
TEST_F(StoreFilesTest, FilesWrittenTogetherAreAllMarkedBeforeTheyChange) {
  const auto record = [](int i, char kind) {
    char number[11];
    std::snprintf(number, sizeof number, "00000000%02d", i);
    return RecordBuilder("HN", kind).Set(HN::HansyokuNum, number).Set(HN::SexCD, 1).Build();
  };
  const auto path = [](int i) {
    char name[24];
    std::snprintf(name, sizeof name, "/HN/HN1%02d.dat", i);
    return JraDataDir + name;
  };
  constexpr int kFiles = 6;
  std::vector<std::string> bytes(kFiles);
  StoreFiles files;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kFiles; ++i) {
      // The second round writes again half of the files settled in the first.
      if (round == 1 && i % 2 == 1) continue;
      StoreFile* file = files.Open(path(i), static_cast<int>(record(i, '1').size()));
      ASSERT_NE(file, nullptr) << i;
      const std::string rec = record(i, round == 0 ? '1' : '2');
      ASSERT_TRUE(file->Append(rec)) << i;
      bytes[i] += rec;
    }
    ASSERT_TRUE(files.FlushAll());
    for (int i = 0; i < kFiles; ++i) {
      const std::optional<CatalogueEntry> entry = CataloguedFile(path(i));
      ASSERT_TRUE(entry) << round << " " << path(i);
      EXPECT_EQ(sys::ReadWholeFile(path(i)).value_or(""), bytes[i]) << round << " " << path(i);
      const bool written = round == 0 || i % 2 == 0;
      EXPECT_EQ(entry->writing, written) << round << " " << path(i) << ": written before it was marked";
    }
    ASSERT_TRUE(files.SettleAll());
    for (int i = 0; i < kFiles; ++i) {
      const std::optional<CatalogueEntry> entry = CataloguedFile(path(i));
      ASSERT_TRUE(entry && !entry->writing) << round << " " << path(i);
      EXPECT_EQ(entry->length, bytes[i].size()) << round << " " << path(i);
      EXPECT_EQ(entry->crc, Crc32(bytes[i])) << round << " " << path(i);
    }
  }
}

// The writer settles a file with the stamp it left it with, its
// modification time set back, so that a later read need not sum it: that
// stamp moves with any change from outside, even one in the same clock tick
// as the writer's last write. A change from outside between the writer's
// writes, or after its last before the settle, leaves no stamp: the bytes
// are then summed, and the change is found.
TEST_F(StoreFilesTest, TheWritersStampVouchesOnlyForTheBytesItWrote) {
  // Horses of one file (HN/HN107.dat), enough for a stamp to be kept.
  std::vector<std::string> horses;
  for (int i = 0; i < 300; ++i) {
    char number[11];
    std::snprintf(number, sizeof number, "%08d07", i);
    horses.push_back(RecordBuilder("HN").Set(HN::HansyokuNum, number).Set(HN::SexCD, 1).Build());
  }
  const std::string path = JraDataDir + "/HN/HN107.dat";
  const int length = static_cast<int>(horses[0].size());
  const auto changeFromOutside = [&] {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, "9", 1, HN::HansyokuNum.pos + 3), 1);
    close(fd);
  };
  enum class Outside { kNone, kAfterTheSettle, kBetweenWrites, kBeforeTheSettle };
  for (const Outside outside : {Outside::kNone, Outside::kAfterTheSettle, Outside::kBetweenWrites, Outside::kBeforeTheSettle}) {
    SCOPED_TRACE(static_cast<int>(outside));
    ResetRecordWriter();
    sys::DeleteFile(path);
    ForgetCatalogued(path);
    {
      StoreFiles files;
      StoreFile* file = files.Open(path, length);
      ASSERT_NE(file, nullptr);
      std::string first, second;
      for (std::size_t i = 0; i < horses.size(); ++i) (i < 200 ? first : second) += horses[i];
      ASSERT_TRUE(file->Append(first));
      ASSERT_TRUE(files.FlushAll());
      if (outside == Outside::kBetweenWrites) changeFromOutside();
      ASSERT_TRUE(file->Append(second));
      ASSERT_TRUE(files.FlushAll());
      if (outside == Outside::kBeforeTheSettle) changeFromOutside();
      ASSERT_TRUE(files.SettleAll());
    }
    ASSERT_GE(sys::FileSize(path).value_or(0), kStampSeenFrom);
    const std::optional<CatalogueEntry> entry = CataloguedFile(path);
    ASSERT_TRUE(entry && !entry->writing);
    if (outside == Outside::kAfterTheSettle) changeFromOutside();
    const StoreFileRead read = ReadStoreFile(path);
    if (outside == Outside::kNone) {
      ASSERT_TRUE(entry->seen);
      EXPECT_EQ(entry->seen, sys::StampOf(path));
      EXPECT_TRUE(sys::Settled(*entry->seen)) << "a stamp a change in the same tick would not move";
      EXPECT_TRUE(read.vouched);
    } else {
      EXPECT_EQ(entry->seen.has_value(), outside == Outside::kAfterTheSettle);
      EXPECT_EQ(read.fault.damage, "中身が取り込んだときと違います");
    }
  }
}

// Records of a made-up kind: 10 bytes, data kind at position 3, key 4-5.
constexpr int kLength = 10;
const KeyParts kKey{{Field{4, 2, FieldKind::kDigits}}, 1};
std::string Rec(char kind, const char* key, char fill = '.') {
  return std::string("XX") + kind + key + std::string(kLength - 5, fill);
}

TEST_F(StoreFilesTest, HeldAppendsAreFoundReplacedAndWrittenByFlush) {
  const std::string path = dir_.Path("store/held.dat");
  StoreFiles files;
  StoreFile* file = files.Open(path, kLength);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->Append(Rec('1', "01") + Rec('2', "02")));
  EXPECT_FALSE(sys::FileExists(path));  // made by the first write
  EXPECT_EQ(file->Count(), 2u);
  EXPECT_EQ(file->Find(kKey, "02"), 1);
  EXPECT_EQ(file->StoredKind(1), '2');
  ASSERT_TRUE(file->Replace(1, Rec('3', "02", '*')));
  ASSERT_TRUE(files.FlushAll());
  EXPECT_EQ(sys::ReadWholeFile(path), Rec('1', "01") + Rec('3', "02", '*'));

  // A stored record replaced in the file, a new one held after it.
  ASSERT_TRUE(file->Replace(0, Rec('4', "01")));
  ASSERT_TRUE(file->Append(Rec('5', "03")));
  EXPECT_EQ(sys::ReadWholeFile(path), Rec('4', "01") + Rec('3', "02", '*'));
  EXPECT_EQ(file->Find(kKey, "03"), 2);
  ASSERT_TRUE(files.Forget(path));
  EXPECT_EQ(sys::ReadWholeFile(path), Rec('4', "01") + Rec('3', "02", '*') + Rec('5', "03"));

  // Opened afresh, the keys come from the file.
  file = files.Open(path, kLength);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Find(kKey, "03"), 2);
  EXPECT_EQ(file->Find(kKey, "04"), -1);
}

TEST_F(StoreFilesTest, LaterRecordsOfAKeyAreFoundInTheFileAndHeld) {
  const std::string path = dir_.Path("dup.dat");
  ASSERT_TRUE(sys::WriteWholeFile(path, Rec('1', "01") + Rec('2', "02") + Rec('3', "01")));
  StoreFiles files;
  StoreFile* file = files.Open(path, kLength);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->Append(Rec('4', "01")));  // held
  ASSERT_EQ(file->Find(kKey, "01"), 0);
  EXPECT_EQ(file->FindNext(kKey, "01", 0), 2);
  EXPECT_EQ(file->FindNext(kKey, "01", 2), 3);
  EXPECT_EQ(file->StoredKind(3), '4');
  EXPECT_EQ(file->FindNext(kKey, "01", 3), -1);
  EXPECT_EQ(file->FindNext(kKey, "02", 1), -1);
}

TEST_F(StoreFilesTest, HeldBytesGoOutAtTheLimitAndBigBlocksAtOnce) {
  const std::string path = dir_.Path("held.dat");
  StoreFiles files;
  StoreFile* file = files.Open(path, kLength);
  ASSERT_NE(file, nullptr);
  const size_t perLimit = (StoreFile::kHoldBytes + kLength - 1) / kLength;  // records that reach it
  for (size_t i = 0; i + 1 < perLimit; ++i) ASSERT_TRUE(file->Append(Rec('1', "01")));
  EXPECT_FALSE(sys::FileExists(path));
  ASSERT_TRUE(file->Append(Rec('1', "01")));
  EXPECT_EQ(sys::ReadWholeFile(path).value_or("").size(), perLimit * kLength);

  // A small record held, then a block of the limit's size: both written, in order.
  ASSERT_TRUE(file->Append(Rec('2', "02")));
  std::string block;
  for (size_t i = 0; i < perLimit; ++i) block += Rec('3', "03");
  ASSERT_TRUE(file->Append(block));
  const std::string bytes = sys::ReadWholeFile(path).value_or("");
  ASSERT_EQ(bytes.size(), (2 * perLimit + 1) * kLength);
  EXPECT_EQ(bytes.substr(perLimit * kLength, kLength), Rec('2', "02"));
  EXPECT_EQ(file->Find(kKey, "03"), static_cast<std::int64_t>(perLimit + 1));
}

// The room of a file's written records serves the next file that holds
// records back: only that file's own records reach it, a replace in the held
// records included.
TEST_F(StoreFilesTest, TheRoomOfWrittenRecordsServesTheNextFileAlone) {
  const std::string first = dir_.Path("first.dat"), second = dir_.Path("second.dat");
  StoreFiles files;
  StoreFile* a = files.Open(first, kLength);
  ASSERT_NE(a, nullptr);
  std::string block;
  for (int i = 0; i < 1000; ++i) block += Rec('1', "01", 'a');  // room enough to be kept
  ASSERT_TRUE(a->Append(block));
  ASSERT_TRUE(files.FlushAll());
  StoreFile* b = files.Open(second, kLength);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->Append(Rec('1', "01", 'b') + Rec('1', "02", 'b')));
  ASSERT_TRUE(b->Replace(1, Rec('2', "02", 'c')));
  ASSERT_TRUE(a->Append(Rec('1', "03", 'd')));
  ASSERT_TRUE(files.FlushAll());
  EXPECT_EQ(sys::ReadWholeFile(second).value_or(""), Rec('1', "01", 'b') + Rec('2', "02", 'c'));
  EXPECT_EQ(sys::ReadWholeFile(first).value_or(""), block + Rec('1', "03", 'd'));
}

TEST(HoldBuffersTest, KeepsEmptiedRoomUpToItsLimit) {
  HoldBuffers buffers;
  EXPECT_EQ(buffers.Take().capacity(), std::string().capacity());  // nothing kept yet
  std::string big(HoldBuffers::kKeptBytes / 2 + 1, 'x');
  const size_t room = big.capacity();
  buffers.Give(std::move(big));
  buffers.Give(std::string(HoldBuffers::kKeptBytes / 2 + 1, 'y'));  // over the limit: freed
  buffers.Give(std::string(100, 'z'));                             // too small to keep
  const std::string taken = buffers.Take();
  EXPECT_TRUE(taken.empty());
  EXPECT_EQ(taken.capacity(), room);
  EXPECT_EQ(buffers.Take().capacity(), std::string().capacity());
}

TEST_F(StoreFilesTest, FailedFlushIsReportedAndKeepsTheRecords) {
  const std::string path = dir_.Path("held.dat");
  StoreFiles files;
  StoreFile* file = files.Open(path, kLength);
  ASSERT_NE(file, nullptr);
  {
    sys::test::FileSizeLimit limit(kLength);
    ASSERT_TRUE(file->Append(Rec('1', "01") + Rec('1', "02")));
    EXPECT_FALSE(files.FlushAll());
    EXPECT_EQ(LastStoreError().path, path);
    EXPECT_EQ(LastStoreError().kind, FileFault::Kind::kWrite);
    EXPECT_EQ(LastStoreError().error, EFBIG);
  }
  ASSERT_TRUE(files.FlushAll());
  EXPECT_EQ(sys::ReadWholeFile(path).value_or("").substr(kLength), Rec('1', "02"));
}

TEST_F(StoreFilesTest, DataKindsAreThoseStoredAndAFileCutShortIsAReadError) {
  const std::string path = dir_.Path("kinds.dat");
  ASSERT_TRUE(sys::WriteWholeFile(path, Rec('\0', "01") + Rec('0', "02") + Rec('7', "03")));
  StoreFiles files;
  StoreFile* file = files.Open(path, kLength);
  ASSERT_NE(file, nullptr);
  // A NUL is a stored byte like any other, not a failure.
  EXPECT_EQ(file->StoredKind(0), std::optional<char>('\0'));
  std::vector<std::pair<std::uint64_t, std::string>> live;
  ASSERT_TRUE(file->ForEachLive(kKey, [&](std::uint64_t slot, std::string_view key) { live.emplace_back(slot, key); }));
  EXPECT_EQ(live, (std::vector<std::pair<std::uint64_t, std::string>>{{0, "01"}, {2, "03"}}));
  ASSERT_TRUE(file->SetKind(2, '0'));
  ASSERT_TRUE(file->Append(Rec('5', "04")));
  ASSERT_TRUE(file->SetKind(3, '0'));
  ASSERT_TRUE(files.FlushAll());
  EXPECT_EQ(sys::ReadWholeFile(path), Rec('\0', "01") + Rec('0', "02") + Rec('0', "03") + Rec('0', "04"));

  // Cut to one record after it was opened: the keys cannot be read.
  const std::string cut = dir_.Path("cut.dat");
  ASSERT_TRUE(sys::WriteWholeFile(cut, Rec('1', "01") + Rec('1', "02")));
  file = files.Open(cut, kLength);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(truncate(cut.c_str(), kLength), 0);
  EXPECT_EQ(file->Find(kKey, "02"), -2);
  EXPECT_EQ(file->StoredKind(1), std::nullopt);
  EXPECT_EQ(LastStoreError().path, cut);
  EXPECT_EQ(LastStoreError().kind, FileFault::Kind::kRead);
  EXPECT_EQ(LastStoreError().error, 0);
}

TEST_F(StoreFilesTest, WriterReportsAHeldWriteThatFails) {
  const std::string um = RecordBuilder("UM").Set(UM::KettoNum, "2021104321").SetZen(UM::Bamei, "アイ").Build();
  test::MarkBeforeTheLimit({JraDataDir + "/2021/UM/UM2021AA.dat"});
  {
    sys::test::FileSizeLimit limit(100);
    ASSERT_EQ(FileRecord(um, "DIFN"), FileResult::kFiled);
    EXPECT_FALSE(FlushStoreFiles());
  }
  EXPECT_NE(LastStoreError().path.find("UM2021AA.dat"), std::string::npos);
  EXPECT_EQ(LastStoreError().kind, FileFault::Kind::kWrite);
  EXPECT_EQ(LastStoreError().error, EFBIG);
  // Still held: the next flush writes it.
  EXPECT_TRUE(FlushStoreFiles());
  EXPECT_EQ(sys::ReadWholeFile(JraDataDir + "/2021/UM/UM2021AA.dat").value_or(""), um);
}

TEST_F(StoreFilesTest, EachFlushWritesWhatWasFiledSinceTheLastOne) {
  const std::string path = JraDataDir + "/2021/UM/UM2021AA.dat";
  std::string stored;
  for (const char* code : {"2021104321", "2021104322", "2021104323"}) {
    const std::string um = RecordBuilder("UM").Set(UM::KettoNum, code).SetZen(UM::Bamei, "アイ").Build();
    ASSERT_EQ(FileRecord(um, "DIFN"), FileResult::kFiled);
    stored += um;
    ASSERT_TRUE(FlushStoreFiles());
    ASSERT_TRUE(FlushStoreFiles());
    EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), stored) << code;
  }
}

struct TornCase {
  const char* name;
  std::string bytes;  // the file as a crash left it
  std::string whole;  // its whole records
};

TEST_F(StoreFilesTest, TailThatIsNotAWholeRecordIsCutWhenTheFileIsOpened) {
  const std::string two = Rec('1', "01") + Rec('2', "02");
  const TornCase cases[] = {
      {"one byte of a record", two + "X", two},
      {"all but one byte of a record", two + Rec('3', "03").substr(0, kLength - 1), two},
      {"nothing but a cut record", Rec('3', "03").substr(0, 4), ""},
      {"whole records only", two, two},
  };
  for (const TornCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_.Path("torn.dat");
    ASSERT_TRUE(sys::WriteWholeFile(path, c.bytes));
    StoreFiles files;
    StoreFile* file = files.Open(path, kLength);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Count(), c.whole.size() / kLength);
    EXPECT_EQ(sys::ReadWholeFile(path), c.whole);
    // The next record follows the last whole one, and its key is its own.
    ASSERT_TRUE(file->Append(Rec('4', "04")));
    EXPECT_EQ(file->Find(kKey, "04"), static_cast<std::int64_t>(c.whole.size() / kLength));
    ASSERT_TRUE(files.Clear());
    EXPECT_EQ(sys::ReadWholeFile(path), c.whole + Rec('4', "04"));
  }
}

TEST_F(StoreFilesTest, HorseFileLeftTornByAKillIsWholeAgainAfterTheNextRecord) {
  // As seen after kill -9: ten UM records and 294 bytes of an eleventh.
  auto horse = [](const char* code) {
    return RecordBuilder("UM").Set(UM::KettoNum, code).SetZen(UM::Bamei, "アイ").Build();
  };
  std::string stored;
  for (int i = 0; i < 10; ++i) stored += horse(("20211000" + std::to_string(10 + i)).c_str());
  const std::string path = JraDataDir + "/2021/UM/UM2021AA.dat";
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2021/UM"));
  ASSERT_TRUE(sys::WriteWholeFile(path, stored + horse("2021100020").substr(0, 294)));
  ASSERT_EQ(FileRecord(horse("2021100099"), "DIFN"), FileResult::kFiled);
  ASSERT_TRUE(ResetRecordWriter());
  EXPECT_EQ(sys::ReadWholeFile(path), stored + horse("2021100099"));
}

TEST_F(StoreFilesTest, NoFileIsMadeBeforeARecordIsWrittenToIt) {
  const std::string path = dir_.Path("store/new.dat");
  {
    StoreFiles files;
    StoreFile* file = files.Open(path, kLength);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Count(), 0u);
    EXPECT_EQ(file->Find(kKey, "01"), -1);
    ASSERT_TRUE(files.Forget(path));
    EXPECT_FALSE(sys::FileExists(path));
    // Records held back and never written, as when the program is killed.
    file = files.Open(path, kLength);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->Append(Rec('1', "01")));
  }
  EXPECT_FALSE(sys::FileExists(path));

  StoreFiles files;
  StoreFile* file = files.Open(path, kLength);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->Append(Rec('1', "01"), false));
  EXPECT_EQ(sys::ReadWholeFile(path), Rec('1', "01"));
}

TEST_F(StoreFilesTest, FileMadeAtItsFirstWriteClosesAnotherWhenOutOfDescriptors) {
  const std::string old = dir_.Path("old.dat"), recent = dir_.Path("recent.dat"), made = dir_.Path("made.dat");
  ASSERT_TRUE(sys::WriteWholeFile(old, Rec('1', "01")));
  ASSERT_TRUE(sys::WriteWholeFile(recent, Rec('1', "01")));
  StoreFiles files;
  {
    DescriptorLimit limit(200);
    StoreFile* file = files.Open(old, kLength);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->Append(Rec('2', "02")));
    ASSERT_NE(files.Open(recent, kLength), nullptr);
    file = files.Open(made, kLength);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->Append(Rec('3', "03")));
    DescriptorsTaken taken(0);
    // The file used longest ago gives up its descriptor, its records written first.
    EXPECT_TRUE(files.FlushAll());
  }
  EXPECT_EQ(sys::ReadWholeFile(made), Rec('3', "03"));
  EXPECT_EQ(sys::ReadWholeFile(old), Rec('1', "01") + Rec('2', "02"));
  StoreFile* file = files.Open(old, kLength);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Find(kKey, "02"), 1);
}

}  // namespace
}  // namespace tavrin
