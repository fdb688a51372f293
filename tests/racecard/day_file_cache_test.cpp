#include "racecard/day_file_cache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "racecard/card_files_snapshot.h"
#include "store/race_index.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/bytes_read.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

constexpr char kDate[] = "20261206";

// The race key of race num at Tokyo on kDate.
std::string RaceKey(int num) {
  char key[17];
  std::snprintf(key, sizeof key, "%s050508%02d", kDate, num);
  return key;
}

// A runner of race num: horse number and id; kind '0' deletes it.
std::string Runner(int num, int umaban, char kind = '7') {
  return RecordBuilder("SE", kind)
      .Set(SE::RaceKey, RaceKey(num))
      .Set(SE::Umaban, umaban)
      .Set(SE::KettoNum, 2023100000 + num * 100 + umaban)
      .Build();
}

class DayFileCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JraDataDir = temp_.Path("JraData");
    path_ = DayFilePath(JraDataDir, "SE", kDate, "05");
    ASSERT_TRUE(sys::ForceDirectories(path_.substr(0, path_.rfind('/'))));
  }
  void TearDown() override { ResetFolderGlobals(); }

  // Races 1..3 of four runners each, race 2's number 3 deleted and stored
  // again after race 3.
  static std::string Day() {
    std::string bytes;
    for (int num = 1; num <= 3; ++num)
      for (int umaban = 1; umaban <= 4; ++umaban) bytes += Runner(num, umaban, num == 2 && umaban == 3 ? '0' : '7');
    return bytes + Runner(2, 3);
  }

  sys::test::TempDir temp_;
  std::string path_;
};

// What the card's cache answers, keeping only the records asked for, is
// what the cache that keeps whole files answers, whichever key is asked
// first: the key asked first comes from the file's one read, the others by
// their offsets.
TEST_F(DayFileCacheTest, AskedRecordsAnswerAsWholeFilesDo) {
  ASSERT_TRUE(sys::WriteWholeFile(path_, Day()));
  struct Ask {
    const char* name;
    std::string answer;
  };
  const auto asks = [](StoreFileCache& files) {
    std::vector<Ask> answers;
    answers.push_back({"race 3 by id", files.SERecord(RaceKey(3), "2023100302")});
    answers.push_back({"race 2 by number", files.SERecordByUmaban(RaceKey(2), "03")});
    answers.push_back({"race 1 by id", files.SERecord(RaceKey(1), "2023100104")});
    answers.push_back({"race 4, not stored", files.SERecordByUmaban(RaceKey(4), "01")});
    std::string numbers;
    files.ForEachSERecord(RaceKey(2), [&](std::string_view rec) { numbers += FieldText(rec, SE::Umaban); });
    answers.push_back({"race 2 in file order", numbers});
    return answers;
  };
  StoreFileCache whole(StoreFileCache::Reading::kWholeFiles);
  StoreFileCache asked(StoreFileCache::Reading::kAskedRecords);
  const std::vector<Ask> expected = asks(whole);
  const std::vector<Ask> got = asks(asked);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(got[i].name);
    EXPECT_EQ(got[i].answer, expected[i].answer);
  }
  EXPECT_EQ(got[1].answer, Runner(2, 3));  // the live one, after the deleted one
  EXPECT_TRUE(got[3].answer.empty());
  EXPECT_EQ(got[4].answer, "010204" "03");
  EXPECT_EQ(asked.FilesRead(), 1u);
}

// The runner records held out of either cache are those ForEachSERecord
// visits, in file order, and stay readable after the cache is gone.
TEST_F(DayFileCacheTest, HeldRunnersOutliveTheCache) {
  ASSERT_TRUE(sys::WriteWholeFile(path_, Day()));
  for (const auto reading : {StoreFileCache::Reading::kWholeFiles, StoreFileCache::Reading::kAskedRecords}) {
    SCOPED_TRACE(reading == StoreFileCache::Reading::kWholeFiles ? "whole files" : "asked records");
    std::vector<std::string> visited;
    StoreFileCache::HeldRecords held;
    {
      StoreFileCache files(reading);
      files.ForEachSERecord(RaceKey(2), [&](std::string_view rec) { visited.emplace_back(rec); });
      held = files.SERecordsHeld(RaceKey(2));
      EXPECT_TRUE(files.SERecordsHeld(RaceKey(4)).records.empty());
      files.Clear();
    }
    ASSERT_EQ(visited.size(), 4u);
    ASSERT_EQ(held.records.size(), visited.size());
    for (std::size_t i = 0; i < visited.size(); ++i) EXPECT_EQ(held.records[i], visited[i]) << i;
    EXPECT_EQ(held.records.back(), Runner(2, 3));
  }
}

// A file changed after it was first read, so that a key's records are no
// longer where they were, is read again at the next key asked for rather
// than answering with another race's record.
TEST_F(DayFileCacheTest, AFileThatMovedItsRecordsIsReadAgain) {
  ASSERT_TRUE(sys::WriteWholeFile(path_, Day()));
  StoreFileCache asked(StoreFileCache::Reading::kAskedRecords);
  ASSERT_EQ(asked.SERecordByUmaban(RaceKey(1), "01"), Runner(1, 1));
  // Race 1 and race 3 change places.
  std::string moved;
  for (int num : {3, 2, 1})
    for (int umaban = 1; umaban <= 4; ++umaban) moved += Runner(num, umaban);
  ASSERT_TRUE(sys::WriteWholeFile(path_, moved));

  EXPECT_EQ(asked.SERecordByUmaban(RaceKey(3), "02"), Runner(3, 2));
  EXPECT_EQ(asked.SERecordByUmaban(RaceKey(2), "03"), Runner(2, 3));
  EXPECT_EQ(asked.FilesRead(), 2u);
}

TEST_F(DayFileCacheTest, AMissingFileAnswersNothing) {
  StoreFileCache asked(StoreFileCache::Reading::kAskedRecords);
  EXPECT_TRUE(asked.SERecord(RaceKey(1), "2023100101").empty());
  EXPECT_TRUE(asked.RARecord(RaceKey(1)).empty());
  ASSERT_TRUE(sys::WriteWholeFile(path_, Day()));
  // Kept as missing while the cache lives, as the whole-file cache keeps it.
  EXPECT_TRUE(asked.SERecord(RaceKey(1), "2023100101").empty());
  asked.Clear();
  EXPECT_EQ(asked.SERecord(RaceKey(1), "2023100101"), Runner(1, 1));
}

// A race's record in a day file is the first live one of its whole race
// key: one of another meeting day under the same date, course and number,
// or a deleted one, is passed over.
TEST_F(DayFileCacheTest, ARaceDayRecordIsTheFirstLiveOneOfItsWholeRaceKey) {
  std::string otherDay = Runner(1, 1);
  otherDay.replace(static_cast<std::size_t>(SE::RaceKey.pos - 1 + 12), 2, "07");
  ASSERT_EQ(FieldText(otherDay, SE::RaceKey), std::string(kDate) + "05050701");
  ASSERT_TRUE(sys::WriteWholeFile(path_, otherDay + Runner(1, 2, '0') + Runner(1, 3) + Runner(1, 4)));
  StoreFileCache asked(StoreFileCache::Reading::kAskedRecords);
  EXPECT_EQ(asked.RaceDayRecord(path_, SE::kLength, RaceKey(1)), Runner(1, 3));
  EXPECT_EQ(asked.RaceDayRecord(path_, SE::kLength, std::string(kDate) + "05050701"), otherDay);
  EXPECT_EQ(asked.RaceDayRecord(path_, SE::kLength, RaceKey(2)), std::nullopt);
  EXPECT_EQ(asked.RaceDayRecord(path_ + ".missing", SE::kLength, RaceKey(1)), std::nullopt);
}

// What a card's build looked up is kept in its snapshot and answers its
// next build (in a fresh cache, as after the day is loaded again) without
// reading the store's files, while they stand still: a file that changed
// is read again, and so is a lookup the snapshot does not hold.
class CardSnapshotTest : public DayFileCacheTest {
 protected:
  void SetUp() override {
    DayFileCacheTest::SetUp();
    ExeDir = temp_.Path("program");
    snapshot_ = CardFilesSnapshotPath("20261206-1", "1-1");
    index_ = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse);
    ASSERT_TRUE(sys::WriteWholeFile(path_, Day()));
    ASSERT_TRUE(InsertRaceIndexEntry(index_, RaceKey(1) + "01", false, false));
    Settle();
  }

  // The store's files as they stand for a while.
  void Settle() {
    for (const std::string& file : {path_, index_}) ASSERT_TRUE(sys::SetFileModifiedTime(file, std::time(nullptr) - 60));
  }

  // One build's lookups, noted; the snapshot written when there is one to
  // keep. Returns the answers.
  std::vector<std::string> Build(StoreFileCache& files, bool& kept) {
    files.StartNoting(snapshot_);
    std::vector<std::string> answers{
        files.SERecord(RaceKey(1), "2023100102"), files.SERecordByUmaban(RaceKey(2), "03"),
        files.RARecord(RaceKey(1)),  // no race file: answered as missing
        files.HorseRaces(kHorse).value_or(std::vector<std::string>{"none"}).front()};
    files.ForEachSERecord(RaceKey(1), [&](std::string_view rec) { answers.back() += FieldText(rec, SE::Umaban); });
    const std::optional<CardFilesSnapshot> snapshot = files.StopNoting(snapshot_);
    kept = snapshot.has_value();
    if (snapshot) {
      EXPECT_TRUE(WriteCardFilesSnapshot(snapshot_, *snapshot));
    }
    return answers;
  }

  static constexpr char kHorse[] = "2023100101";
  std::string snapshot_;
  std::string index_;
};

TEST_F(CardSnapshotTest, TheNextBuildIsAnsweredFromTheSnapshotWhileTheFilesStandStill) {
  bool kept = false;
  StoreFileCache first(StoreFileCache::Reading::kAskedRecords);
  const std::vector<std::string> expected = Build(first, kept);
  ASSERT_TRUE(kept);
  EXPECT_EQ(expected[0], Runner(1, 2));
  EXPECT_EQ(expected[3], RaceKey(1) + "01" + "01020304");

  StoreFileCache again(StoreFileCache::Reading::kAskedRecords);
  const std::uint64_t before = sys::FileBytesRead;
  EXPECT_EQ(Build(again, kept), expected);
  EXPECT_FALSE(kept);  // nothing new to keep
  EXPECT_EQ(again.FilesRead(), 0u);
  // The snapshot alone was read.
  EXPECT_EQ(sys::FileBytesRead - before, *sys::FileSize(snapshot_));

  // A lookup it does not hold reads the file.
  EXPECT_EQ(again.SERecordByUmaban(RaceKey(3), "04"), Runner(3, 4));
  EXPECT_EQ(again.FilesRead(), 1u);
}

TEST_F(CardSnapshotTest, AFileThatChangedIsReadAgainAndKeptAnew) {
  bool kept = false;
  StoreFileCache first(StoreFileCache::Reading::kAskedRecords);
  Build(first, kept);
  ASSERT_TRUE(kept);
  // Race 1 gains a runner; the file is back-dated as if long ago.
  ASSERT_TRUE(sys::WriteWholeFile(path_, Day() + Runner(1, 5)));
  Settle();

  StoreFileCache again(StoreFileCache::Reading::kAskedRecords);
  const std::vector<std::string> answers = Build(again, kept);
  EXPECT_EQ(answers[3], RaceKey(1) + "01" + "0102030405");
  EXPECT_EQ(again.FilesRead(), 1u);  // the runner file; the index stood still
  EXPECT_TRUE(kept);

  StoreFileCache third(StoreFileCache::Reading::kAskedRecords);
  EXPECT_EQ(Build(third, kept), answers);
  EXPECT_EQ(third.FilesRead(), 0u);
}

// A file changed a moment ago could change again within its stamp's clock
// tick: nothing is kept of a build that read one.
TEST_F(CardSnapshotTest, NothingIsKeptOfAFileChangedAMomentAgo) {
  ASSERT_TRUE(sys::WriteWholeFile(path_, Day()));
  bool kept = true;
  StoreFileCache first(StoreFileCache::Reading::kAskedRecords);
  Build(first, kept);
  EXPECT_FALSE(kept);
  EXPECT_FALSE(sys::FileExists(snapshot_));
}

}  // namespace
}  // namespace tavrin
