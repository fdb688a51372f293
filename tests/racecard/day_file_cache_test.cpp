#include "racecard/day_file_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "racecard/card_files_snapshot.h"
#include "store/day_files.h"
#include "store/race_day_paths.h"
#include "store/race_index.h"
#include "store/race_index_entries.h"
#include "store/file_memory.h"
#include "store/store_catalogue.h"
#include "store/store_faults.h"
#include "store/store_files.h"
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

// Race num of four runners, its results final.
std::string Race(int num) {
  return RecordBuilder("RA", '7').Set(RA::RaceKey, RaceKey(num)).Set(RA::TorokuTosu, 4).Build();
}
std::string Payout(int num) { return RecordBuilder("HR", '2').Set(HR::RaceKey, RaceKey(num)).Build(); }

class DayFileCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JraDataDir = temp_.Path("JraData");
    path_ = DayFilePath(JraDataDir, "SE", kDate, "05");
    racePath_ = DayFilePath(JraDataDir, "RA", kDate, "05");
    payoutPath_ = DayFilePath(JraDataDir, "HR", kDate, "05");
    for (const std::string* path : {&path_, &racePath_, &payoutPath_}) {
      ASSERT_TRUE(sys::ForceDirectories(path->substr(0, path->rfind('/'))));
    }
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
  static std::string Races() { return Race(1) + Race(2) + Race(3); }
  static std::string Payouts() { return Payout(1) + Payout(2) + Payout(3); }

  // The day's runner file holds runners, beside its whole race and payout
  // files.
  void WriteDay(const std::string& runners) {
    ASSERT_TRUE(sys::WriteWholeFile(path_, runners));
    ASSERT_TRUE(sys::WriteWholeFile(racePath_, Races()));
    ASSERT_TRUE(sys::WriteWholeFile(payoutPath_, Payouts()));
  }

  sys::test::TempDir temp_;
  StoreFaults met_;        // what lookups of sound files meet: nothing
  std::string path_;       // the runner file
  std::string racePath_;   // the race file
  std::string payoutPath_;
};

// What the card's cache answers is what a run's cache answers, whichever
// key is asked first: every key comes from the file's one read.
TEST_F(DayFileCacheTest, ACardAnswersAsARunDoes) {
  WriteDay(Day());
  // One piece of work: the files just written are looked at once.
  const RaceDayFilesHeld work;
  struct Ask {
    const char* name;
    std::string answer;
  };
  const auto asks = [this](StoreFileCache& files) {
    std::vector<Ask> answers;
    answers.push_back({"race 3 by id", files.SERecord(RaceKey(3), "2023100302", met_)});
    answers.push_back({"race 2 by number", files.SERecordByUmaban(RaceKey(2), "03", met_)});
    answers.push_back({"race 1 by id", files.SERecord(RaceKey(1), "2023100104", met_)});
    answers.push_back({"race 4, not stored", files.SERecordByUmaban(RaceKey(4), "01", met_)});
    std::string numbers;
    files.ForEachSERecord(RaceKey(2), [&](std::string_view rec) { numbers += FieldText(rec, SE::Umaban); }, met_);
    answers.push_back({"race 2 in file order", numbers});
    return answers;
  };
  StoreFileCache run(StoreFileCache::Use::kRun);
  StoreFileCache card(StoreFileCache::Use::kCard);
  const std::vector<Ask> expected = asks(run);
  const std::vector<Ask> got = asks(card);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(got[i].name);
    EXPECT_EQ(got[i].answer, expected[i].answer);
  }
  EXPECT_EQ(got[1].answer, Runner(2, 3));  // the live one, after the deleted one
  EXPECT_TRUE(got[3].answer.empty());
  EXPECT_EQ(got[4].answer, "010204" "03");
  EXPECT_EQ(card.FilesRead(), 1u);
  EXPECT_FALSE(met_.Any()) << met_.Text();
}

// The runner records held out of either cache are those ForEachSERecord
// visits, in file order, and stay readable after the cache is gone.
TEST_F(DayFileCacheTest, HeldRunnersOutliveTheCache) {
  WriteDay(Day());
  for (const auto reading : {StoreFileCache::Use::kRun, StoreFileCache::Use::kCard}) {
    SCOPED_TRACE(reading == StoreFileCache::Use::kRun ? "a run" : "a card");
    std::vector<std::string> visited;
    StoreFileCache::HeldRecords held;
    {
      StoreFileCache files(reading);
      files.ForEachSERecord(RaceKey(2), [&](std::string_view rec) { visited.emplace_back(rec); }, met_);
      held = files.SERecordsHeld(RaceKey(2), met_);
      EXPECT_TRUE(files.SERecordsHeld(RaceKey(4), met_).records.empty());
      files.Clear();
    }
    ASSERT_EQ(visited.size(), 4u);
    ASSERT_EQ(held.records.size(), visited.size());
    for (std::size_t i = 0; i < visited.size(); ++i) EXPECT_EQ(held.records[i], visited[i]) << i;
    EXPECT_EQ(held.records.back(), Runner(2, 3));
  }
}

// The cache indexes the bytes the store's memory holds: no second copy of a
// day file is kept.
TEST_F(DayFileCacheTest, TheCacheKeepsTheMemorysBytesNotACopy) {
  WriteDay(Day());
  const RaceDayFilesHeld work;
  StoreFileCache files;
  const StoreFileCache::HeldRecords held = files.SERecordsHeld(RaceKey(2), met_);
  const RaceDayFiles day = ReadRaceDayFiles(kDate, "05", kRunnerFile);
  ASSERT_TRUE(day.se.bytes);
  EXPECT_EQ(held.bytes.get(), day.se.bytes.get());
}

// A race day's files are taken whole, in one read of the checked reader:
// a file changed after that is answered as it was read, never half from
// each, until the cache is cleared (as the card's files are when the store
// or the day changes).
// The day files answer as the store's checked reader holds them: as they
// were read while one piece of work lasts, as they are now after it.
TEST_F(DayFileCacheTest, AFileChangedAfterItWasReadAnswersAsReadWhileTheWorkLasts) {
  WriteDay(Day());
  StoreFileCache card(StoreFileCache::Use::kCard);
  {
    const RaceDayFilesHeld work;
    ASSERT_EQ(card.SERecordByUmaban(RaceKey(1), "01", met_), Runner(1, 1));
    // Race 1 and race 3 change places, and race 3 gets a runner of kind 2.
    std::string moved = Runner(3, 1, '2');
    for (int umaban = 2; umaban <= 4; ++umaban) moved += Runner(3, umaban);
    for (int num : {2, 1})
      for (int umaban = 1; umaban <= 4; ++umaban) moved += Runner(num, umaban);
    ASSERT_TRUE(sys::WriteWholeFile(path_, moved));

    EXPECT_EQ(card.SERecordByUmaban(RaceKey(3), "01", met_), Runner(3, 1));
    EXPECT_EQ(card.SERecordByUmaban(RaceKey(2), "03", met_), Runner(2, 3));
    EXPECT_EQ(card.FilesRead(), 1u);
  }
  EXPECT_EQ(card.SERecordByUmaban(RaceKey(3), "01", met_), Runner(3, 1, '2'));
  EXPECT_EQ(card.FilesRead(), 2u);
}

TEST_F(DayFileCacheTest, AMissingFileAnswersNothingUntilItIsThere) {
  StoreFileCache card(StoreFileCache::Use::kCard);
  EXPECT_TRUE(card.SERecord(RaceKey(1), "2023100101", met_).empty());
  EXPECT_TRUE(card.RARecord(RaceKey(1), met_).empty());
  EXPECT_FALSE(card.RaceDamaged(RaceKey(1)));
  WriteDay(Day());
  EXPECT_EQ(card.SERecord(RaceKey(1), "2023100101", met_), Runner(1, 1));
}

// A race day file cut at a record's end (it lost the records of a race),
// emptied, or with a folder in its place: neither cache answers a record of
// a race it touches, as if the race were not there, but says so
// (RaceDamaged) and notes the fault in the faults of each lookup that met
// it, however often the race is asked for; the other races of the day
// answer as before and note nothing. The files are kept as they are.
TEST_F(DayFileCacheTest, ADamagedDayFileAnswersNothingOfTheRacesItTouches) {
  std::string cutRunners;  // race 3 lost its last two runners
  for (int num = 1; num <= 3; ++num)
    for (int umaban = 1; umaban <= (num == 3 ? 2 : 4); ++umaban) cutRunners += Runner(num, umaban);
  const std::string folder = "folder";
  struct Case {
    const char* name;
    std::string ra, se, hr;        // folder: a folder in the file's place
    const std::string* damaged;    // the file told
    std::vector<int> races;        // the races whose race and runner records answer
    std::vector<int> paid;         // the races whose payout answers
  };
  const Case cases[] = {
      {"runner file cut after race 3's second runner", Races(), cutRunners, Payouts(), &path_, {1, 2}, {1, 2, 3}},
      {"race file cut after race 1", Race(1), Day(), Payout(1), &racePath_, {1}, {1}},
      {"payout file cut after race 1", Races(), Day(), Payout(1), &payoutPath_, {1, 2, 3}, {1}},
      {"runner file emptied", Races(), "", Payouts(), &path_, {}, {1, 2, 3}},
      {"race file emptied", "", Day(), Payouts(), &racePath_, {}, {1, 2, 3}},
      {"a folder in the runner file's place", Races(), folder, Payouts(), &path_, {}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    for (const auto reading : {StoreFileCache::Use::kRun, StoreFileCache::Use::kCard}) {
      SCOPED_TRACE(std::string(c.name) + (reading == StoreFileCache::Use::kRun ? ", run" : ", card"));
      for (const auto& [path, bytes] : {std::pair{&racePath_, &c.ra}, {&path_, &c.se}, {&payoutPath_, &c.hr}}) {
        if (sys::FileExists(*path)) {
          ASSERT_TRUE(sys::DeleteFile(*path));
        }
        if (sys::DirectoryExists(*path)) {
          ASSERT_TRUE(sys::RemoveDir(*path));
        }
        if (*bytes == folder) {
          ASSERT_TRUE(sys::ForceDirectories(*path));
        } else {
          ASSERT_TRUE(sys::WriteWholeFile(*path, *bytes));
        }
      }
      StoreFileCache files(reading);
      // The one damaged file when told, else nothing.
      const auto told = [&](const StoreFaults& faults, bool damaged) {
        if (!damaged) return faults.Text().empty();
        return faults.Files().size() == 1u && faults.Files().front().path == *c.damaged && faults.Indexes().empty();
      };
      for (int pass = 1; pass <= 2; ++pass) {
        for (int num = 1; num <= 3; ++num) {
          SCOPED_TRACE("pass " + std::to_string(pass) + ", race " + std::to_string(num));
          const bool whole = std::count(c.races.begin(), c.races.end(), num) > 0;
          const bool paid = std::count(c.paid.begin(), c.paid.end(), num) > 0;
          // A payout missing beside a race file cut before its race is no
          // damage of the payout file.
          const bool payoutDamaged = !paid && c.damaged == &payoutPath_;
          StoreFaults runner, race, payout;
          EXPECT_EQ(files.SERecordByUmaban(RaceKey(num), "01", runner), whole ? Runner(num, 1) : "");
          EXPECT_EQ(files.RARecord(RaceKey(num), race), whole ? Race(num) : "");
          EXPECT_EQ(files.HRRecord(RaceKey(num), payout), paid ? Payout(num) : "");
          EXPECT_TRUE(told(runner, !whole)) << runner.Text();
          EXPECT_TRUE(told(race, !whole)) << race.Text();
          EXPECT_TRUE(told(payout, payoutDamaged)) << payout.Text();
          EXPECT_EQ(files.RaceDamaged(RaceKey(num)), !whole || payoutDamaged);
        }
      }
      if (c.se != folder) {
        EXPECT_EQ(sys::ReadWholeFile(path_), c.se);
      }
    }
  }
}

// A horse's race index that is damaged answers nothing and is noted in the
// faults of each lookup; once the file changes (built again, which need not
// move the store's generation), the next lookup reads it afresh, and a
// sound file answers with nothing noted.
TEST_F(DayFileCacheTest, ADamagedHorseIndexIsReadAgainOnceItsFileChanged) {
  WriteDay(Day());
  const std::string horse = "2023100101";  // race 1's number 1
  const std::string index = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horse);
  ASSERT_TRUE(sys::ForceDirectories(index.substr(0, index.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(index, RaceKey(1).substr(0, 10)));  // cut inside its entry
  for (const auto reading : {StoreFileCache::Use::kRun, StoreFileCache::Use::kCard}) {
    SCOPED_TRACE(reading == StoreFileCache::Use::kRun ? "a run" : "a card");
    ASSERT_TRUE(sys::WriteWholeFile(index, RaceKey(1).substr(0, 10)));
    StoreFileCache files(reading);
    for (int lookup = 1; lookup <= 2; ++lookup) {
      SCOPED_TRACE(lookup);
      StoreFaults faults;
      EXPECT_EQ(files.HorseRaces(horse, faults), std::nullopt);
      EXPECT_TRUE(files.HorseRacesDamaged(horse));
      ASSERT_EQ(faults.Indexes().size(), 1u) << faults.Text();
      EXPECT_EQ(faults.Indexes().front().path, index);
    }
    const std::uint64_t generation = StoreGeneration;
    ASSERT_TRUE(sys::WriteWholeFile(index, RaceKey(1) + "01"));
    ASSERT_EQ(StoreGeneration, generation);
    StoreFaults faults;
    EXPECT_EQ(files.HorseRaces(horse, faults), std::vector<std::string>{RaceKey(1) + "01"});
    EXPECT_FALSE(files.HorseRacesDamaged(horse));
    EXPECT_FALSE(faults.Any()) << faults.Text();
  }
}

// A race's record in a day file is the first live one of its whole race
// key: one of another meeting day under the same date, course and number,
// or a deleted one, is passed over.
TEST_F(DayFileCacheTest, ARaceDayRecordIsTheFirstLiveOneOfItsWholeRaceKey) {
  std::string otherDay = Runner(1, 1);
  otherDay.replace(static_cast<std::size_t>(SE::RaceKey.pos - 1 + 12), 2, "07");
  ASSERT_EQ(FieldText(otherDay, SE::RaceKey), std::string(kDate) + "05050701");
  ASSERT_TRUE(sys::WriteWholeFile(path_, otherDay + Runner(1, 2, '0') + Runner(1, 3) + Runner(1, 4)));
  StoreFileCache card(StoreFileCache::Use::kCard);
  EXPECT_EQ(card.RaceDayRecord(path_, SE::kLength, RaceKey(1), met_), Runner(1, 3));
  EXPECT_EQ(card.RaceDayRecord(path_, SE::kLength, std::string(kDate) + "05050701", met_), otherDay);
  EXPECT_EQ(card.RaceDayRecord(path_, SE::kLength, RaceKey(2), met_), std::nullopt);
  EXPECT_EQ(card.RaceDayRecord(path_ + ".missing", SE::kLength, RaceKey(1), met_), std::nullopt);
}

// The day files the store's catalogue vouches for are taken race by race,
// their bytes held neither by the cache nor by the store's memory: the
// answers are those of the same files unknown to the catalogue, read whole.
// A vouched file changed from outside after its races were indexed is
// never answered from: the lookup names it damaged.
TEST_F(DayFileCacheTest, AVouchedDayIsTakenRaceByRaceAndNeverAnsweredOnceItChanged) {
  const auto asks = [this](StoreFileCache& files) {
    std::vector<std::string> answers{
        files.SERecord(RaceKey(3), "2023100302", met_), files.SERecordByUmaban(RaceKey(2), "03", met_),
        files.RARecord(RaceKey(1), met_), files.HRRecord(RaceKey(2), met_),
        files.SERecordByUmaban(RaceKey(4), "01", met_)};
    files.ForEachSERecord(RaceKey(2), [&](std::string_view rec) { answers.back() += FieldText(rec, SE::Umaban); }, met_);
    return answers;
  };
  WriteDay(Day());
  std::vector<std::string> whole;
  {
    const RaceDayFilesHeld work;
    StoreFileCache files(StoreFileCache::Use::kCard);
    whole = asks(files);
  }
  ASSERT_EQ(whole[1], Runner(2, 3));
  ASSERT_EQ(whole[2], Race(1));
  ASSERT_EQ(whole.back(), "010204" "03");
  std::vector<WrittenFile> written;
  for (const std::string& path : {path_, racePath_, payoutPath_}) {
    const std::string bytes = *sys::ReadWholeFile(path);
    written.push_back({path, bytes.size(), Crc32(bytes)});
  }
  ASSERT_TRUE(MarkWriting({path_, racePath_, payoutPath_}));
  ASSERT_TRUE(Settle(written));
  ResetFileMemory();
  {
    const RaceDayFilesHeld work;
    StoreFileCache files(StoreFileCache::Use::kCard);
    EXPECT_EQ(asks(files), whole);
    // Race 2's runners alone are held, not the day's file.
    EXPECT_EQ(files.SERecordsHeld(RaceKey(2), met_).bytes->size(), 4u * SE::kLength);
    EXPECT_FALSE(met_.Any()) << met_.Text();

    // Within the same piece of work, race 3's runners change places with
    // race 1's: same length, other bytes. Race 1, not asked before, is
    // answered from the bytes the piece of work read and vouched for while
    // they are at hand; once they are gone, it is read from a file other
    // than the one vouched for.
    std::string moved;
    for (int num : {3, 2, 1})
      for (int umaban = 1; umaban <= 4; ++umaban) moved += Runner(num, umaban, num == 2 && umaban == 3 ? '0' : '7');
    moved += Runner(2, 3);
    ASSERT_EQ(moved.size(), Day().size());
    ASSERT_TRUE(sys::WriteWholeFile(path_, moved));
    StoreFaults faults;
    EXPECT_EQ(files.SERecordByUmaban(RaceKey(1), "02", faults), Runner(1, 2));
    EXPECT_FALSE(faults.Any()) << faults.Text();
    DropFileMemoryBytes();
    StoreFileCache fresh(StoreFileCache::Use::kCard);
    EXPECT_EQ(fresh.SERecordByUmaban(RaceKey(1), "02", faults), "");
    ASSERT_EQ(faults.Files().size(), 1u) << faults.Text();
    EXPECT_EQ(faults.Files().front().path, path_);
  }
  // A later piece of work meets the same damage, in a fresh cache too.
  const RaceDayFilesHeld work;
  StoreFileCache files(StoreFileCache::Use::kCard);
  StoreFaults faults;
  EXPECT_EQ(files.SERecordByUmaban(RaceKey(3), "02", faults), "");
  ASSERT_EQ(faults.Files().size(), 1u) << faults.Text();
  EXPECT_EQ(faults.Files().front().path, path_);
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
    WriteDay(Day());
    ASSERT_TRUE(InsertRaceIndexEntry(index_, RaceKey(1) + "01", false, false));
    Settle();
  }

  // The store's files as they stand for a while.
  void Settle() {
    for (const std::string& file : {path_, racePath_, payoutPath_, index_}) {
      if (sys::FileExists(file)) {
        ASSERT_TRUE(sys::SetFileModifiedTime(file, std::time(nullptr) - 60));
      }
    }
  }

  // One build's lookups, noted; the snapshot written when there is one to
  // keep. Returns the answers.
  std::vector<std::string> Build(StoreFileCache& files, bool& kept) {
    StoreFaults untold;
    return Build(files, kept, untold);
  }
  // The same, what the lookups met of damaged files noted in faults.
  std::vector<std::string> Build(StoreFileCache& files, bool& kept, StoreFaults& faults) {
    files.StartNoting(snapshot_);
    std::vector<std::string> answers{
        files.SERecord(RaceKey(1), "2023100102", faults), files.SERecordByUmaban(RaceKey(2), "03", faults),
        files.RARecord(RaceKey(1), faults),
        files.HorseRaces(kHorse, faults).value_or(std::vector<std::string>{"none"}).front()};
    files.ForEachSERecord(
        RaceKey(1), [&](std::string_view rec) { answers.back() += FieldText(rec, SE::Umaban); }, faults);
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
  StoreFileCache first(StoreFileCache::Use::kCard);
  const std::vector<std::string> expected = Build(first, kept);
  ASSERT_TRUE(kept);
  EXPECT_EQ(expected[0], Runner(1, 2));
  EXPECT_EQ(expected[2], Race(1));
  EXPECT_EQ(expected[3], RaceKey(1) + "01" + "01020304");

  StoreFileCache again(StoreFileCache::Use::kCard);
  const std::uint64_t before = sys::FileBytesRead;
  EXPECT_EQ(Build(again, kept), expected);
  EXPECT_FALSE(kept);  // nothing new to keep
  EXPECT_EQ(again.FilesRead(), 0u);
  // The snapshot alone was read.
  EXPECT_EQ(sys::FileBytesRead - before, *sys::FileSize(snapshot_));

  // A lookup it does not hold reads the file.
  EXPECT_EQ(again.SERecordByUmaban(RaceKey(3), "04", met_), Runner(3, 4));
  EXPECT_EQ(again.FilesRead(), 1u);
}

TEST_F(CardSnapshotTest, AFileThatChangedIsReadAgainAndKeptAnew) {
  bool kept = false;
  StoreFileCache first(StoreFileCache::Use::kCard);
  Build(first, kept);
  ASSERT_TRUE(kept);
  // Race 1 gains a runner, and registers five; the files are back-dated as
  // if long ago.
  ASSERT_TRUE(sys::WriteWholeFile(path_, Day() + Runner(1, 5)));
  ASSERT_TRUE(sys::WriteWholeFile(
      racePath_, RecordBuilder("RA", '7').Set(RA::RaceKey, RaceKey(1)).Set(RA::TorokuTosu, 5).Build() + Race(2) + Race(3)));
  Settle();

  StoreFileCache again(StoreFileCache::Use::kCard);
  const std::vector<std::string> answers = Build(again, kept);
  EXPECT_EQ(answers[3], RaceKey(1) + "01" + "0102030405");
  // The day's runner and race files, whose answers stand only together;
  // the index stood still.
  EXPECT_EQ(again.FilesRead(), 2u);
  EXPECT_TRUE(kept);

  StoreFileCache third(StoreFileCache::Use::kCard);
  EXPECT_EQ(Build(third, kept), answers);
  EXPECT_EQ(third.FilesRead(), 0u);
}

// A build that met a damaged day file keeps none of that day's answers:
// the next build reads the file again and meets its damage again, rather
// than taking the whole races' answers as if the file were sound.
TEST_F(CardSnapshotTest, NothingOfADamagedDayIsKeptForTheNextBuild) {
  std::string cut = Day();
  cut.resize(cut.size() - 2 * SE::kLength);  // race 2's number 3 and race 3's number 4
  ASSERT_TRUE(sys::WriteWholeFile(path_, cut));
  Settle();
  bool kept = false;
  StoreFileCache first(StoreFileCache::Use::kCard);
  StoreFaults firstFaults;
  const std::vector<std::string> answers = Build(first, kept, firstFaults);
  EXPECT_EQ(answers[0], Runner(1, 2)) << "race 1 is whole";
  EXPECT_EQ(answers[1], "") << "race 2 lost a runner";
  EXPECT_TRUE(firstFaults.Any());

  StoreFileCache again(StoreFileCache::Use::kCard);
  StoreFaults faults;
  EXPECT_EQ(Build(again, kept, faults), answers);
  EXPECT_EQ(again.FilesRead(), 2u);
  ASSERT_EQ(faults.Files().size(), 1u);
  EXPECT_EQ(faults.Files().front().path, path_);
}

// A file changed a moment ago could change again within its stamp's clock
// tick: nothing is kept of a build that read one.
TEST_F(CardSnapshotTest, NothingIsKeptOfAFileChangedAMomentAgo) {
  WriteDay(Day());
  bool kept = true;
  StoreFileCache first(StoreFileCache::Use::kCard);
  Build(first, kept);
  EXPECT_FALSE(kept);
  EXPECT_FALSE(sys::FileExists(snapshot_));
}

}  // namespace
}  // namespace tavrin
