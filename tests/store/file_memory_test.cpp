// The store's memory of the files it reads (store/file_memory.h) on both
// routes by which it tells that a file stands: a file changed by any path
// (through another name, behind a full watch queue) is read afresh at the
// next action; all it keeps stays under its cap; a day file grown far past
// its length is refused by every reader before a byte is read.
#include "store/file_memory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/shared_store_files.h"
#include "store/store_catalogue.h"
#include "store/store_layout.h"
#include "sys/bytes_read.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/file_memory_routes.h"

namespace tavrin {
namespace {

constexpr const char* kDate = "20241201";

std::string Key(const std::string& date, int n) { return date + "060501" + (n < 10 ? "0" : "") + std::to_string(n); }

std::string Race(const std::string& date, int n) {
  return RecordBuilder("RA", '7').Set(RA::RaceKey, Key(date, n)).Set(RA::TorokuTosu, 1).Build();
}
std::string Runner(const std::string& date, int n, const std::string& horse) {
  return RecordBuilder("SE", '7')
      .Set(SE::RaceKey, Key(date, n))
      .Set(SE::Umaban, 1)
      .Set(SE::KettoNum, horse)
      .Set(SE::IJyoCD, "0")
      .Build();
}
// The payout of race 1 of date, its win paying yen.
std::string Payout(const std::string& date, int yen) {
  std::string pay = std::to_string(yen);
  pay.insert(0, 9 - pay.size(), '0');
  return RecordBuilder("HR", '2').Set(HR::RaceKey, Key(date, 1)).Build().replace(HR::PayTansyoPay.pos - 1, 9, pay);
}

// Writes bytes over the file at path in place (the same file, whatever
// its names), as another program does.
void Overwrite(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "r+b");
  ASSERT_NE(f, nullptr) << path;
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  ASSERT_EQ(std::fclose(f), 0);
}

class FileMemoryTest : public CoreTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    route_.emplace(GetParam());
  }
  void TearDown() override {
    route_.reset();
    CoreTest::TearDown();
  }
  static std::string PathOf(const char* type, const std::string& date = kDate) {
    return DayFilePath(JraDataDir, type, date, "06");
  }
  static void Write(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
  // Writes the file as the store does: marked first, settled with its
  // length and checksum after.
  static void WriteSettled(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(MarkWriting(path));
    Write(path, bytes);
    ASSERT_TRUE(Settle({{path, bytes.size(), Crc32(bytes)}}));
  }
  // Twelve days of month (yyyymm) whose runner files, written settled an
  // hour ago (their stamps tell a later change), hold races 1 .. races,
  // horse 20211000(10 + race) in each; their dates. fileBytes: a file's size.
  static std::vector<std::string> SettledRunnerDays(const std::string& month, int races, std::size_t& fileBytes) {
    std::vector<std::string> dates;
    const timespec past[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    for (int day = 1; day <= 12; ++day) {
      const std::string date = month + (day < 10 ? "0" : "") + std::to_string(day);
      std::string runners;
      for (int race = 1; race <= races; ++race) runners += Runner(date, race, "20211000" + std::to_string(10 + race));
      WriteSettled(PathOf("SE", date), runners);
      EXPECT_EQ(utimensat(AT_FDCWD, PathOf("SE", date).c_str(), past, 0), 0);
      fileBytes = runners.size();
      dates.push_back(date);
    }
    return dates;
  }
  // The payout records of the day as the checked reader answers them.
  static std::string Payouts(const std::string& date = kDate) {
    const RaceDayFiles day = ReadRaceDayFiles(date, "06", kPayoutFile);
    EXPECT_EQ(day.Error(), "");
    return std::string(day.Records(kPayoutFile));
  }

  std::optional<test::FileMemoryRoute> route_;
};

// A payout file changed through another name of it outside the store's
// folders (a hard link, or the file a link in its place leads to): the
// folder watch hears nothing of it, and the next action reads it afresh
// all the same, in a piece of work or not.
TEST_P(FileMemoryTest, AFileChangedThroughAnotherNameIsReadAfreshAtTheNextAction) {
  enum class Name { kHardLink, kLinkTarget };
  for (const Name name : {Name::kHardLink, Name::kLinkTarget}) {
    SCOPED_TRACE(name == Name::kHardLink ? "a hard link" : "the file a link leads to");
    const std::string date = name == Name::kHardLink ? "20241201" : "20241207";
    const std::string path = PathOf("HR", date);
    const std::string outside = dir_.Path(date + "-payouts.dat");
    Write(PathOf("RA", date), Race(date, 1));
    Write(outside, Payout(date, 470));
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    if (name == Name::kHardLink) {
      ASSERT_EQ(link(outside.c_str(), path.c_str()), 0);
    } else {
      ASSERT_EQ(symlink(outside.c_str(), path.c_str()), 0);
    }
    EXPECT_EQ(Payouts(date), Payout(date, 470));
    {
      const RaceDayFilesHeld work;
      EXPECT_EQ(Payouts(date), Payout(date, 470));
    }
    Overwrite(outside, Payout(date, 999));
    EXPECT_EQ(Payouts(date), Payout(date, 999)) << "stale after a change through another name";
    // Another day and back.
    EXPECT_EQ(ReadRaceDayFiles("20241208", "06", kPayoutFile).Error(), "");
    EXPECT_EQ(Payouts(date), Payout(date, 999));
    Overwrite(outside, Payout(date, 1230));
    {
      const RaceDayFilesHeld work;
      EXPECT_EQ(Payouts(date), Payout(date, 1230)) << "stale at the start of a piece of work";
    }
    EXPECT_EQ(ReadSharedStoreFile(path).bytes ? *ReadSharedStoreFile(path).bytes : "", Payout(date, 1230));
  }
}

// A file whose stamp alone was asked (a card's snapshot asks the stamps of
// files it does not read) has it taken afresh at the next action once the
// file changed: in place, through another name the watch hears nothing of,
// or removed; within one piece of work the stamp taken at its start stands.
TEST_P(FileMemoryTest, AStampAloneIsTakenAfreshAfterAChangeByAnyPath) {
  const std::string path = PathOf("HR");
  const std::string outside = dir_.Path("payouts.dat");
  Write(outside, Payout(kDate, 470));
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_EQ(link(outside.c_str(), path.c_str()), 0);
  const std::optional<sys::FileStamp> first = HeldStampOf(path);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(HeldStampOf(path), first);
  {
    const RaceDayFilesHeld work;
    EXPECT_EQ(HeldStampOf(path), first);
    Overwrite(outside, Payout(kDate, 999) + Payout(kDate, 999));
    EXPECT_EQ(HeldStampOf(path), first) << "the piece of work's stamp moved within it";
  }
  const std::optional<sys::FileStamp> grown = HeldStampOf(path);
  EXPECT_NE(grown, first) << "stale after a change through another name";
  EXPECT_EQ(grown, sys::StampOf(path));

  ASSERT_TRUE(sys::DeleteFile(path));
  Write(path, Payout(kDate, 1230));
  const std::optional<sys::FileStamp> written = HeldStampOf(path);
  EXPECT_NE(written, grown) << "stale after the file was replaced";
  EXPECT_EQ(written, sys::StampOf(path));
  Overwrite(path, Payout(kDate, 4560) + Payout(kDate, 4560));
  EXPECT_EQ(HeldStampOf(path), sys::StampOf(path)) << "stale after a change in place";
  ASSERT_TRUE(sys::DeleteFile(path));
  EXPECT_EQ(HeldStampOf(path), std::nullopt) << "a removed file still has a stamp";
}

// What a reader keeps of the memory's answers (RaceDayFilesStanding) stands
// from one piece of work to the next only while nothing it stood on could
// have changed unheard: on the route of stamps never; trusting the watch,
// until a notice touches one of its files or it met a file the watch cannot
// vouch for (another name of it outside the store).
TEST_P(FileMemoryTest, AnswersStandFromOnePieceOfWorkToTheNextWhileNothingCouldChangeUnheard) {
  const auto standing = [](const std::string& date) {
    const RaceDayFilesHeld work;
    EXPECT_EQ(ReadRaceDayFiles(date, "06", kPayoutFile).Error(), "");
    return RaceDayFilesStanding();
  };
  Write(PathOf("RA"), Race(kDate, 1));
  Write(PathOf("HR"), Payout(kDate, 470));
  const std::uint64_t first = standing(kDate);
  EXPECT_NE(first, 0u);
  const bool stands = standing(kDate) == first;
  EXPECT_EQ(stands, GetParam()) << "stood on the route of stamps, or not while the watch vouched";

  Overwrite(PathOf("HR"), Payout(kDate, 999));
  const std::uint64_t changed = standing(kDate);
  EXPECT_NE(changed, first) << "stood after a change of a file it was given";
  EXPECT_EQ(Payouts(), Payout(kDate, 999));

  // A payout file that is another name of a file outside the store.
  const std::string date = "20241207";
  const std::string outside = dir_.Path("payouts.dat");
  Write(PathOf("RA", date), Race(date, 1));
  Write(outside, Payout(date, 470));
  const std::string path = PathOf("HR", date);
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_EQ(link(outside.c_str(), path.c_str()), 0);
  const std::uint64_t linked = standing(date);
  EXPECT_NE(standing(date), linked) << "stood on a file the watch cannot vouch for";
}

// A folder made and removed beside the day's files (as the tables' folders
// are) leaves what the memory answered standing where the watch vouches
// for it; the day's own folder replaced whole, by one holding other
// payouts, has its files read afresh.
TEST_P(FileMemoryTest, AFolderThatCameOrWentHasTheFilesInItAloneLookedAtAgain) {
  Write(PathOf("RA"), Race(kDate, 1));
  Write(PathOf("HR"), Payout(kDate, 470));
  const auto standing = [] {
    const RaceDayFilesHeld work;
    EXPECT_EQ(ReadRaceDayFiles(kDate, "06", kPayoutFile).Error(), "");
    return RaceDayFilesStanding();
  };
  const std::uint64_t first = standing();
  const std::string payouts = PathOf("HR");
  const std::string folder = payouts.substr(0, payouts.rfind('/'));
  const std::string beside = folder.substr(0, folder.rfind('/')) + "/KT";
  ASSERT_TRUE(sys::ForceDirectories(beside + "/deeper"));
  EXPECT_EQ(standing() == first, GetParam()) << "a folder made beside the day's";
  std::filesystem::remove_all(beside);
  EXPECT_EQ(standing() == first, GetParam()) << "a folder removed beside the day's";

  ASSERT_EQ(std::rename(folder.c_str(), (folder + ".old").c_str()), 0);
  Write(payouts, Payout(kDate, 999));
  EXPECT_EQ(Payouts(), Payout(kDate, 999)) << "stale after its folder was replaced";
  EXPECT_NE(standing(), first);
  // The new folder is watched in its turn.
  Overwrite(payouts, Payout(kDate, 1230));
  EXPECT_EQ(Payouts(), Payout(kDate, 1230)) << "a change in the new folder went unheard";
}

// The kernel's queue of notices overflowed: the notices lost, a change told
// by none of them is seen all the same, as every file is looked at again.
TEST_P(FileMemoryTest, NoticesLostToAFullQueueHaveEveryFileLookedAtAgain) {
  if (!GetParam()) GTEST_SKIP() << "no watch on the route of stamps";
  const std::string path = JraDataDir + "/2026/SE/SE20261206.dat";
  Write(path, "old runners");
  ASSERT_EQ(*HeldBytesAt(path).bytes, "old runners");
  const std::uint64_t before = sys::FileBytesRead;
  ASSERT_EQ(*HeldBytesAt(path).bytes, "old runners");
  // A file written just now is looked at again at every action, unless
  // the watch stands for it.
  if (sys::FileBytesRead != before) GTEST_SKIP() << "the kernel tells no notices of this file system";

  int queued = 16384;
  std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> queued;
  const std::string floods[] = {JraDataDir + "/2026/SE/a.tmp", JraDataDir + "/2026/SE/b.tmp"};
  int fds[2];
  for (int i = 0; i < 2; ++i) {
    Write(floods[i], "x");
    fds[i] = open(floods[i].c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fds[i], 0);
  }
  // Changes of two files by turns: no two notices in a row are the same
  // (the kernel would fold them into one).
  for (int i = 0; i < 2 * queued + 64; ++i) ASSERT_EQ(pwrite(fds[i % 2], "y", 1, 0), 1);
  for (const int fd : fds) close(fd);
  Overwrite(path, "new runners");
  EXPECT_EQ(*HeldBytesAt(path).bytes, "new runners") << "a change lost with the notices was not seen";
}

// Whatever the memory holds of a file (its entry and stamp, its bytes,
// what its check found, its runs and the index of runs by horse) counts
// against the cap: reading many more files than it allows, the memory stays
// under it, and a file it dropped is read again when it is asked for.
TEST_P(FileMemoryTest, WhatTheMemoryHoldsStaysUnderItsCap) {
  constexpr std::size_t kCap = 64 << 10;
  FileMemorySettings settings = FileMemorySettingsNow();
  settings.cap = kCap;
  SetFileMemorySettings(settings);
  const std::string horse = "2021100011";
  std::vector<std::string> dates;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 12; ++day)
      dates.push_back("2024" + std::string(month < 10 ? "0" : "") + std::to_string(month) + (day < 10 ? "0" : "") +
                      std::to_string(day));
  for (const std::string& date : dates) {
    Write(PathOf("RA", date), Race(date, 1) + Race(date, 2));
    Write(PathOf("SE", date), Runner(date, 1, horse) + Runner(date, 2, "2021100012"));
    Write(PathOf("HR", date), Payout(date, 470) + RecordBuilder("HR", '2').Set(HR::RaceKey, Key(date, 2)).Build());
  }
  std::size_t most = 0;
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const RaceDayFiles day = ReadRaceDayFiles(dates[i], "06", kRaceFile | kRunnerFile | kPayoutFile);
    EXPECT_EQ(day.Error(), "");
    ASSERT_TRUE(HeldBytesAt(PathOf("SE", dates[i])).bytes);
    if (i % 24 == 23) {
      EXPECT_EQ(HeldRunsOf(2021100011, dates.front(), dates[i]).size(), i) << "the runs of the days before";
    }
    most = std::max(most, FileMemoryHolds().weight);
  }
  EXPECT_LE(most, kCap);
  EXPECT_LT(FileMemoryHolds().files, dates.size()) << "an entry for every file read is kept";
  // A day dropped long ago is read again, whole.
  const RaceDayFiles first = ReadRaceDayFiles(dates.front(), "06", kRaceFile | kPayoutFile);
  EXPECT_EQ(first.Records(kRaceFile), Race(dates.front(), 1) + Race(dates.front(), 2));
  EXPECT_EQ(first.Records(kPayoutFile).substr(0, HR::kLength), Payout(dates.front(), 470));
  EXPECT_LE(FileMemoryHolds().weight, kCap);
}

// A day file's bytes are lent to the reader that asks for them first and
// held only once they are asked for again: a walk that takes each day once
// leaves the memory holding no bytes, a day asked again is answered without
// a read, and the bytes held stay within their share while what the checks
// found stays. A file changed after it was lent is read afresh.
TEST_P(FileMemoryTest, BytesAreLentOnceHeldWhenAskedAgainAndKeptWithinTheirShare) {
  std::vector<std::string> dates;
  for (int day = 1; day <= 12; ++day)
    dates.push_back("202402" + std::string(day < 10 ? "0" : "") + std::to_string(day));
  const timespec past[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
  std::size_t dayBytes = 0;
  for (const std::string& date : dates) {
    const std::string races = Race(date, 1) + Race(date, 2);
    const std::string runners = Runner(date, 1, "2021100011") + Runner(date, 2, "2021100012");
    Write(PathOf("RA", date), races);
    Write(PathOf("SE", date), runners);
    for (const char* type : {"RA", "SE"}) ASSERT_EQ(utimensat(AT_FDCWD, PathOf(type, date).c_str(), past, 0), 0);
    dayBytes += races.size() + runners.size();
  }
  const auto walk = [&] {
    for (const std::string& date : dates) {
      const RaceDayFiles day = ReadRaceDayFiles(date, "06", kRaceFile | kRunnerFile);
      ASSERT_EQ(day.Error(), "");
      ASSERT_EQ(day.Records(kRunnerFile), Runner(date, 1, "2021100011") + Runner(date, 2, "2021100012"));
    }
  };
  walk();
  const std::size_t afterOnce = FileMemoryHolds().weight;
  std::uint64_t before = sys::FileBytesRead;
  walk();
  EXPECT_GE(FileMemoryHolds().weight, afterOnce + dayBytes) << "bytes asked for again are not held";
  EXPECT_EQ(sys::FileBytesRead - before, dayBytes) << "the second walk reads each file once more";
  before = sys::FileBytesRead;
  walk();
  EXPECT_EQ(sys::FileBytesRead, before) << "bytes held were read again";

  // Within a share of two days' bytes, the walk keeps no more than that.
  FileMemorySettings settings = FileMemorySettingsNow();
  settings.bytesCap = 2 * dayBytes / dates.size();
  SetFileMemorySettings(settings);
  walk();
  walk();
  walk();
  EXPECT_LE(FileMemoryHolds().weight, afterOnce + settings.bytesCap) << "bytes held past their share";

  // A runner file changed after its bytes were lent: read afresh.
  ResetFileMemory();
  ASSERT_EQ(ReadRaceDayFiles(dates[0], "06", kRunnerFile).Error(), "");
  Overwrite(PathOf("SE", dates[0]), Runner(dates[0], 1, "2021100099"));
  ASSERT_EQ(utimensat(AT_FDCWD, PathOf("SE", dates[0]).c_str(), past, 0), 0);
  const RaceDayFiles changed = ReadRaceDayFiles(dates[0], "06", kRunnerFile);
  EXPECT_EQ(changed.Records(kRunnerFile).substr(0, SE::kLength), Runner(dates[0], 1, "2021100099"));
}

// A folder of thousands of entries (a year's race indexes) is not watched:
// its files are looked at by their stamps at every action instead, so that
// a file of it changed in place is read afresh at the next action, and a
// piece of work answers with it as it first read it.
TEST_P(FileMemoryTest, AFileInAFolderOfManyEntriesIsReadAfreshAtTheNextActionAfterAChange) {
  const std::string folder = JraDataDir + "/2019/UMSE";
  ASSERT_TRUE(sys::ForceDirectories(folder));
  for (int i = 0; i < 2500; ++i) std::ofstream(folder + "/UMSE2019" + std::to_string(100000 + i) + ".dat") << "x";
  const std::string path = folder + "/UMSE2019100042.dat";
  const std::string before(36, '1');
  const std::string after(36, '2');
  Write(path, before);
  ASSERT_EQ(*HeldBytesAt(path).bytes, before);
  {
    const RaceDayFilesHeld work;
    ASSERT_EQ(*HeldBytesAt(path).bytes, before);
    Overwrite(path, after);
    EXPECT_EQ(*HeldBytesAt(path).bytes, before) << "a piece of work answers with the file as it first read it";
  }
  EXPECT_EQ(*HeldBytesAt(path).bytes, after);
}

// Bytes lent to a reader that takes a day once stay its own while it holds
// them: later lent reads, which reuse the rooms of bytes given back, never
// write into them.
TEST_P(FileMemoryTest, LentBytesStayTheReadersWhileLaterReadsReuseRoomsGivenBack) {
  std::vector<std::string> dates;
  for (int day = 1; day <= 6; ++day) dates.push_back("2024040" + std::to_string(day));
  for (const std::string& date : dates) {
    Write(PathOf("RA", date), Race(date, 1) + Race(date, 2));
    Write(PathOf("SE", date), Runner(date, 1, "2021100011") + Runner(date, 2, "2021100012"));
  }
  const RaceDayFiles kept = ReadRaceDayFilesOnce(dates[0], "06", kRunnerFile);
  ASSERT_EQ(kept.Error(), "");
  const std::string expected = Runner(dates[0], 1, "2021100011") + Runner(dates[0], 2, "2021100012");
  ASSERT_EQ(kept.Records(kRunnerFile), expected);
  for (int round = 0; round < 3; ++round) {
    DropFileMemoryBytes();
    for (std::size_t i = 1; i < dates.size(); ++i) {
      const RaceDayFiles day = ReadRaceDayFilesOnce(dates[i], "06", kRunnerFile | kRaceFile);
      ASSERT_EQ(day.Error(), "");
      EXPECT_EQ(day.Records(kRunnerFile), Runner(dates[i], 1, "2021100011") + Runner(dates[i], 2, "2021100012"));
      EXPECT_EQ(day.Records(kRaceFile), Race(dates[i], 1) + Race(dates[i], 2));
    }
  }
  EXPECT_EQ(kept.Records(kRunnerFile), expected);
}

// A file the catalogue vouches for, taken race by race again and again, is
// held whole as its other readers hold it: within the bytes' share of the
// cap, so that a walk over many such days keeps no more than the share.
TEST_P(FileMemoryTest, FilesTakenRaceByRaceAreHeldWholeWithinTheBytesShare) {
  std::size_t fileBytes = 0;
  const std::vector<std::string> dates = SettledRunnerDays("202403", 2, fileBytes);
  FileMemorySettings settings = FileMemorySettingsNow();
  settings.bytesCap = 2 * fileBytes;
  SetFileMemorySettings(settings);
  const auto walk = [&] {
    for (const std::string& date : dates)
      for (int race : {1, 2}) {
        const HeldRaceRecords held = HeldRaceRecordsAt(PathOf("SE", date), DayFileType::kRunner, date + "060" + std::to_string(race));
        ASSERT_TRUE(held.vouched);
        ASSERT_EQ(*held.records, Runner(date, race, race == 1 ? "2021100011" : "2021100012"));
      }
  };
  walk();
  const std::size_t afterOnce = FileMemoryHolds().weight;
  for (int i = 0; i < 4; ++i) walk();
  // Each file held weighs a little more than its bytes: its block's share.
  EXPECT_LE(FileMemoryHolds().weight, afterOnce + settings.bytesCap + fileBytes / 2) << "bytes held past their share";
}

// A walk over more days than the bytes' share holds, taking one race of
// each file again and again, reads that race's records: not each file
// whole again, each whole read putting out another.
TEST_P(FileMemoryTest, AWalkOverMoreDaysThanTheShareHoldsReadsTheRacesItTakes) {
  constexpr int kRaces = 8;
  std::size_t fileBytes = 0;
  const std::vector<std::string> dates = SettledRunnerDays("202404", kRaces, fileBytes);
  FileMemorySettings settings = FileMemorySettingsNow();
  settings.bytesCap = 3 * fileBytes;
  SetFileMemorySettings(settings);
  const auto walk = [&] {
    for (const std::string& date : dates) {
      const HeldRaceRecords held = HeldRaceRecordsAt(PathOf("SE", date), DayFileType::kRunner, date + "0603");
      ASSERT_TRUE(held.vouched);
      ASSERT_EQ(*held.records, Runner(date, 3, "2021100013"));
    }
  };
  for (int i = 0; i < 3; ++i) walk();
  const std::uint64_t before = sys::FileBytesRead;
  for (int i = 0; i < 4; ++i) walk();
  // The share holds three files whole; the others' race is read alone.
  const std::uint64_t raceBytes = fileBytes / kRaces;
  EXPECT_LE(sys::FileBytesRead - before, 4 * dates.size() * raceBytes) << "files read whole again and again";
}

// A day file holds its races as they were delivered: one racecourse's
// after another's, a race's records now and then in two places. Each race
// taken from a file the catalogue vouches for is all of its records, in
// file order.
TEST_P(FileMemoryTest, ARaceTakenAloneIsAllItsRecordsInFileOrderWhateverOrderTheFileHoldsRacesIn) {
  const auto runner = [](const char* jyo, int race, const std::string& horse) {
    std::string key = std::string(kDate) + jyo + "0501" + (race < 10 ? "0" : "") + std::to_string(race);
    return RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, 1).Set(SE::KettoNum, horse).Build();
  };
  const std::string bytes = runner("08", 1, "2021100001") + runner("08", 2, "2021100002") +
                            runner("06", 2, "2021100003") + runner("06", 1, "2021100004") +
                            runner("06", 1, "2021100005") + runner("06", 2, "2021100006") +
                            runner("06", 10, "2021100007");
  WriteSettled(PathOf("SE"), bytes);
  const struct {
    const char* race;
    std::string records;
  } cases[] = {
      {"0601", runner("06", 1, "2021100004") + runner("06", 1, "2021100005")},
      {"0602", runner("06", 2, "2021100003") + runner("06", 2, "2021100006")},
      {"0610", runner("06", 10, "2021100007")},
      {"0801", runner("08", 1, "2021100001")},
      {"0802", runner("08", 2, "2021100002")},
      {"0701", ""},
  };
  for (const auto& c : cases) {
    const HeldRaceRecords held = HeldRaceRecordsAt(PathOf("SE"), DayFileType::kRunner, std::string(kDate) + c.race);
    ASSERT_TRUE(held.vouched) << c.race;
    EXPECT_EQ(held.records ? *held.records : std::string(), c.records) << c.race;
  }
}

// A day file grown sparse to 8 GB behind the store's back, one the
// catalogue vouches for and one it does not know: every reader of the
// memory refuses it by its length before it reads a byte, as damage named
// with the file. The file is sparse, and nothing may be written near its
// length.
TEST_P(FileMemoryTest, ADayFileGrownTo8GBIsRefusedByEveryReaderBeforeItIsRead) {
  constexpr std::uint64_t kGrown = std::uint64_t{8} << 30;
  for (const bool catalogued : {true, false}) {
    SCOPED_TRACE(catalogued ? "vouched for by the catalogue" : "unknown to the catalogue");
    const std::string date = catalogued ? "20241201" : "20241207";
    const std::string path = PathOf("RA", date);
    const std::string races = Race(date, 1);
    if (catalogued) {
      WriteSettled(path, races);
    } else {
      Write(path, races);
    }
    ASSERT_EQ(HeldDayFileAt(path, DayFileType::kRace, true).state, HeldDayFile::State::kSound);
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(kGrown)), 0);
    const std::string damage = catalogued ? "取り込んだときより長くなっています" : "ファイルが大きすぎます";
    const std::uint64_t before = sys::FileBytesRead;
    {
      const sys::test::FileSizeLimit limit(std::uint64_t{64} << 20);
      const sys::test::MemoryLimit memory(rlim_t{1} << 30);
      const HeldDayFile day = HeldDayFileAt(path, DayFileType::kRace, true);
      EXPECT_EQ(day.state, HeldDayFile::State::kDamaged);
      EXPECT_EQ(day.fault.Text(), DamagedFault(path, damage).Text());
      EXPECT_FALSE(day.bytes);
      const HeldBytes bytes = HeldBytesAt(path);
      EXPECT_FALSE(bytes.bytes);
      EXPECT_EQ(bytes.fault.Text(), DamagedFault(path, damage).Text());
      const SharedStoreFile shared = ReadSharedStoreFile(path);
      EXPECT_FALSE(shared.bytes);
      EXPECT_EQ(shared.fault.Text(), DamagedFault(path, damage).Text());
      const RaceDayFiles checked = ReadRaceDayFiles(date, "06", kRaceFile);
      EXPECT_NE(checked.Error().find(path), std::string::npos) << checked.Error();
    }
    EXPECT_LT(sys::FileBytesRead - before, std::uint64_t{1} << 20) << "read past its length";
    EXPECT_EQ(sys::FileSize(path).value_or(0), kGrown) << "kept as it is";
    ASSERT_TRUE(sys::DeleteFile(path));
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, FileMemoryTest, test::FileMemoryRoutes(), test::FileMemoryRouteName);

}  // namespace
}  // namespace tavrin
