/*
 * Takes snapshots of the card's files through encoding, decoding, filtering by stamp and keeping
 * in day folders. Sample supplies made-up entries for the byte-level test and the folder test; the
 * filter test stamps real files in a temporary folder instead. The folder test points the global
 * ExeDir at a temporary folder and resets the folder globals at its end.
 */
#include "racecard/card_files_snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "core/folders.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// The second file has no stamp and an empty list of records, the third no list at all. These are
// different values, and the round trip must keep them apart.
CardFilesSnapshot Sample(const std::string& folder) {
  sys::FileStamp stamp;
  stamp.modifiedNs = 1'700'000'000'123'456'789;
  stamp.changedNs = 1'700'000'001'000'000'000;
  stamp.size = 555 * 12;
  stamp.inode = 4242;
  stamp.device = 7;
  return {
      {folder + "/SE20261206.dat", stamp, {{"Rkey1", std::vector<std::string>{"rec a", "rec b"}}, {"Rkey2", {{}}}}},
      {folder + "/RA20261206.dat", std::nullopt, {{"Rkey1", std::vector<std::string>{}}}},
      {folder + "/UMSE2023100101.dat", stamp, {{"H2023100101", std::nullopt}}},
  };
}

TEST(CardFilesSnapshot, ReadsBackWhatWasWrittenAndNothingOfATornOrDamagedFile) {
  const CardFilesSnapshot snapshot = Sample("/store");
  const std::string bytes = EncodeCardFilesSnapshot(snapshot);
  EXPECT_EQ(DecodeCardFilesSnapshot(bytes), snapshot);
  EXPECT_EQ(DecodeCardFilesSnapshot(EncodeCardFilesSnapshot({})), CardFilesSnapshot{});
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_EQ(DecodeCardFilesSnapshot(std::string_view(bytes).substr(0, size)), std::nullopt) << size;
  }
  // Flipping the bit 0x20 changes a byte whatever it held, so damage ignored at even one position
  // fails here.
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string damaged = bytes;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
    EXPECT_EQ(DecodeCardFilesSnapshot(damaged), std::nullopt) << at;
  }
  EXPECT_EQ(DecodeCardFilesSnapshot(bytes + "x"), std::nullopt);
}

// Only the files whose stamps are still their own stay: a file changed,
// gone or come since is left out.
TEST(CardFilesSnapshot, KeepsOnlyTheFilesThatStoodStill) {
  sys::test::TempDir temp;
  const std::string still = temp.Path("still.dat"), changed = temp.Path("changed.dat");
  const std::string gone = temp.Path("gone.dat"), come = temp.Path("come.dat"), missing = temp.Path("missing.dat");
  for (const std::string& path : {still, changed, gone}) ASSERT_TRUE(sys::WriteWholeFile(path, "12345"));
  CardFilesSnapshot snapshot;
  // come and missing do not exist yet when stamped; missing stays absent, so its stamp still
  // matches and it is kept.
  for (const std::string& path : {still, changed, gone, come, missing}) snapshot.push_back({path, sys::StampOf(path), {}});
  // Six bytes in place of five: the stamp's size differs even if both writes get the same time.
  ASSERT_TRUE(sys::WriteWholeFile(changed, "123456"));
  ASSERT_TRUE(sys::DeleteFile(gone));
  ASSERT_TRUE(sys::WriteWholeFile(come, "1"));
  std::vector<std::string> stayed;
  for (const SnapshotFile& file : StillValid(snapshot)) stayed.push_back(file.path);
  EXPECT_EQ(stayed, (std::vector<std::string>{still, missing}));
}

// Snapshots are kept below the program's folder for the day written to and
// the day written last before it.
TEST(CardFilesSnapshot, KeepsTheDayWrittenToAndTheOneBeforeIt) {
  sys::test::TempDir temp;
  ExeDir = temp.Path("program");
  const std::string root = ExeDir + "/CardFiles";
  const std::time_t now = std::time(nullptr);
  const char* days[] = {"20261129-1", "20261205-1", "20261206-1"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(WriteCardFilesSnapshot(CardFilesSnapshotPath(days[i], "1-1"), Sample("/store")));
    // Spaces the folders 300, 200 and 100 seconds back, since writes in a quick loop could have
    // times too close to order.
    ASSERT_TRUE(sys::SetFileModifiedTime(root + "/" + days[i], now - 300 + i * 100));
  }
  const auto left = [&] {
    std::vector<std::string> days = sys::ListDirs(root);
    std::sort(days.begin(), days.end());
    return days;
  };
  EXPECT_EQ(left(), (std::vector<std::string>{days[1], days[2]}));
  EXPECT_EQ(ReadCardFilesSnapshot(CardFilesSnapshotPath(days[2], "1-1")), Sample("/store"));
  EXPECT_EQ(ReadCardFilesSnapshot(CardFilesSnapshotPath(days[0], "1-1")), std::nullopt);
  // Back to the first day: the last day stays beside it.
  ASSERT_TRUE(WriteCardFilesSnapshot(CardFilesSnapshotPath(days[0], "1-2"), Sample("/other")));
  // The second day's folder is now the oldest, 200 seconds back against 100, so it goes: the time
  // of writing decides, not the date in the name.
  EXPECT_EQ(left(), (std::vector<std::string>{days[0], days[2]}));
  EXPECT_EQ(ReadCardFilesSnapshot(CardFilesSnapshotPath(days[0], "1-2")), Sample("/other"));
  // Nowhere to keep them without a program folder.
  ExeDir.clear();
  EXPECT_EQ(CardFilesSnapshotPath(days[0], "1-1"), "");
  EXPECT_FALSE(WriteCardFilesSnapshot("", Sample("/store")));
  ResetFolderGlobals();
}

}  // namespace
}  // namespace tavrin
