#include "racecard/day_file_cache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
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

}  // namespace
}  // namespace tavrin
