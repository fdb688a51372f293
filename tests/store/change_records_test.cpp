/*
 * Checks how change records patch race (RA) and runner (SE) records that are already stored. A
 * test builds the stored records, files them with Import, files a change under "0B11", and
 * compares the day files byte for byte with records built the same way plus the expected fields.
 * The record writer and JraDataDir are shared state: the writer has to be reset before files are
 * read back and before the store folder changes. Other tests cover changes that must be rejected
 * or leave the store alone, records still held in memory, write errors and the jockey index.
 */
#include "core/race_key.h"
#include "store/change_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/settings.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"
#include "tests/store/catalogue_fixtures.h"

namespace tavrin {
namespace {

// A race key is 16 characters: eight for the date, two for the course, four more for the meeting
// day and two for the race number. kDay below is this key without its last two digits.
constexpr char kRace[] = "2024052605020811";        // Tokyo, race 11
constexpr char kNextRace[] = "2024052605020812";    // Tokyo, race 12
constexpr char kEarlierRace[] = "2024052605020810";  // Tokyo, race 10
constexpr char kKyotoRace[] = "2024052608030811";   // the same day at Kyoto
constexpr char kDay[] = "20240526050208";           // Tokyo's meeting day of kRace
constexpr char kLocalRace[] = "2024052630010111";   // a local course
// The course part "A0" is not a number, so code that reads a key must not count on digits there.
constexpr char kOverseasRace[] = "20240526A0000011";
constexpr char kRAFile[] = "2024/RA/RA20240526.dat";
constexpr char kSEFile[] = "2024/SE/SE20240526.dat";

// Stored records before the change: a race, and a runner ridden by jockey
// 01001 "騎手一" with its body weight.
RecordBuilder Race(char kind, const char* key) {
  // The second argument is the record's kind, which decides whether a change may still patch it.
  RecordBuilder b("RA", kind);
  b.Set(RA::RaceKey, key)
      .SetZen(RA::Hondai, "テスト")
      .Set(RA::Kyori, 2000)
      .Set(RA::TrackCD, 11)
      .Set(RA::HassoTime, "1540")
      .Set(RA::TenkoCD, 1)
      .Set(RA::SibaBabaCD, 1)
      .Set(RA::DirtBabaCD, 2);
  return b;
}
RecordBuilder Runner(char kind, const char* key, const std::string& umaban) {
  RecordBuilder b("SE", kind);
  b.Set(SE::RaceKey, key)
      .Set(SE::Umaban, umaban)
      .Set(SE::KettoNum, "20211000" + (sys::IsAllDigits(umaban) ? umaban : "99"))
      .SetZen(SE::Bamei, "ウマ")
      .Set(SE::Futan, 560)
      .Set(SE::KisyuCode, "01001")
      .SetZen(SE::KisyuRyakusyo, "騎手一")
      .Set(SE::BaTaijyu, 470)
      .Set(SE::ZogenFugo, "+")
      .Set(SE::ZogenSa, 2);
  return b;
}
// A jockey master record. A JC change carries codes without names, so the short names written into
// the runner come from records like this one.
std::string KSRecord(const char* code, const char* shortName) {
  return RecordBuilder("KS")
      .Set(KS::KisyuCode, code)
      .SetZen(KS::KisyuRyakusyo, shortName)
      .Set(KS::SetYear.At(1), 2024)
      .Build();
}

// The change records.
struct Weight {
  int umaban, weight;
  const char* sign;
  int difference;
};
// Horse n goes into slot n of the record, counted from 1, and the slots of horses not listed are
// not set here. The patch for a runner is taken from the slot of its horse number.
std::string WH(const char* key, std::initializer_list<Weight> weights) {
  RecordBuilder b("WH", '1');
  b.Set(WH::RaceKey, key);
  for (const Weight& w : weights) {
    b.Set(WH::Umaban.At(w.umaban), w.umaban)
        .SetZen(WH::Bamei.At(w.umaban), "ウマ")
        .Set(WH::BaTaijyu.At(w.umaban), w.weight)
        .Set(WH::ZogenFugo.At(w.umaban), w.sign)
        .Set(WH::ZogenSa.At(w.umaban), w.difference);
  }
  return b.Build();
}
// The change code selects what is applied: "1" weather and going, "2" weather alone, "3" going
// alone. The other values are still in the record and must be ignored.
std::string WE(const char* dayKey, const char* change, int weather, int turf, int dirt) {
  return RecordBuilder("WE", '1')
      .Set(WE::DayKey, dayKey)
      .Set(WE::HappyoTime, "05260930")
      .Set(WE::HenkoID, change)
      .Set(WE::TenkoCD, weather)
      .Set(WE::SibaBabaCD, turf)
      .Set(WE::DirtBabaCD, dirt)
      .Build();
}
// The kind of this record carries the meaning: '1' ends up as abnormality code 1 in the runner,
// while '2' is written as 3.
std::string AV(char kind, const char* key, int umaban) {
  return RecordBuilder("AV", kind).Set(AV::RaceKey, key).Set(AV::Umaban, umaban).Build();
}
// Jockey before -> after, weight carried 560 -> 570, apprentice code 0 -> 1.
std::string JC(const char* key, int umaban, const char* before, const char* after) {
  return RecordBuilder("JC", '1')
      .Set(JC::RaceKey, key)
      .Set(JC::Umaban, umaban)
      .Set(JC::FutanAfter, 570)
      .Set(JC::KisyuCodeAfter, after)
      .Set(JC::MinaraiCDAfter, 1)
      .Set(JC::FutanBefore, 560)
      .Set(JC::KisyuCodeBefore, before)
      .Set(JC::MinaraiCDBefore, 0)
      .Build();
}
// The new time comes first in the arguments and the old one second.
std::string TC(const char* key, const char* after, const char* before) {
  return RecordBuilder("TC", '1')
      .Set(TC::RaceKey, key)
      .Set(TC::HassoTimeAfter, after)
      .Set(TC::HassoTimeBefore, before)
      .Build();
}
// The new distance and track come before the old ones. Both pairs are copied into the race, so
// swapping them would show in the Before fields.
std::string CC(const char* key, int distance, int track, int distanceBefore, int trackBefore) {
  return RecordBuilder("CC", '1')
      .Set(CC::RaceKey, key)
      .Set(CC::KyoriAfter, distance)
      .Set(CC::TrackCDAfter, track)
      .Set(CC::KyoriBefore, distanceBefore)
      .Set(CC::TrackCDBefore, trackBefore)
      .Build();
}

// One change record of each kind for the race key (and its day).
std::vector<std::string> EveryChange(const char* key) {
  // WE applies to a whole meeting day and takes the shorter day key; the other five take the race
  // key itself.
  const std::string day = RaceKey(key).DayKey();
  return {WH(key, {{1, 480, "+", 10}}), WE(day.c_str(), "1", 2, 3, 3), AV('1', key, 1),
          JC(key, 1, "01001", "01002"),  TC(key, "1550", "1540"),     CC(key, 1800, 24, 2000, 11)};
}

// Where two record lists differ, for a failure message.
std::string Differences(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  // With different counts, comparing record by record would report one missing record as a
  // difference in all that follow, so the counts are given instead.
  if (actual.size() != expected.size())
    return std::to_string(actual.size()) + " records, not " + std::to_string(expected.size());
  std::string out;
  for (size_t i = 0; i < actual.size(); ++i) {
    // Compares up to the shorter length, so an empty result alone does not prove two lists equal.
    // The callers decide with == and use this text as the explanation.
    for (size_t at = 0; at < actual[i].size() && at < expected[i].size(); ++at) {
      if (actual[i][at] == expected[i][at]) continue;
      size_t end = at;
      while (end < actual[i].size() && actual[i][end] != expected[i][end]) ++end;
      // Positions are counted from 1 and include both ends: bytes 2 to 4 counted from 0 stop the
      // search at end 5 and print as 3-5.
      out += "record " + std::to_string(i) + " differs at positions " + std::to_string(at + 1) + "-" +
             std::to_string(end) + "; ";
      // The loop's own increment then steps over the byte at end, which is already known to match
      // or to lie past the record.
      at = end;
    }
  }
  return out;
}

class ChangeRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { UseStore("JraData"); }
  void TearDown() override {
    // Comes first so that the writer closes its files while JraDataDir still names the store they
    // belong to.
    ResetRecordWriter();
    JraDataDir.clear();
    // The value that turns jockey indexes off; a test that changes it would otherwise affect the
    // tests after it.
    KishuChouIndexFrom = "00000000";
  }

  void UseStore(const std::string& name) {
    // The writer may hold open files and records from the previous folder; they have to be
    // finished before the path changes under it.
    ResetRecordWriter();
    JraDataDir = dir_.Path(name);
  }
  // Files records as one import does, then closes the store files.
  void Import(const std::vector<std::string>& records) {
    for (const std::string& rec : records) ASSERT_EQ(FileRecord(rec, "RACE"), FileResult::kFiled) << rec.substr(0, 27);
    // Records filed under "RACE" are batched, so without this they might not be in their day files
    // when a test reads them.
    ASSERT_TRUE(FlushRecBatch());
    ASSERT_TRUE(ResetRecordWriter());
  }
  std::optional<std::string> Bytes(const std::string& relPath) const {
    return sys::ReadWholeFile(JraDataDir + "/" + relPath);
  }
  // The records of a day file of length-byte records; none when it is missing.
  std::vector<std::string> Records(const std::string& relPath, int length) const {
    std::vector<std::string> out;
    const std::optional<std::string> bytes = Bytes(relPath);
    if (!bytes) return out;
    // Takes whole records only; bytes at the end that do not fill a record are left out of the
    // result.
    for (size_t at = 0; at + length <= bytes->size(); at += length) out.push_back(bytes->substr(at, length));
    return out;
  }
  // Every file under the store, by its path.
  std::vector<std::string> FilesInStore() const {
    std::vector<std::string> out;
    std::error_code ignored;
    // A store in which nothing was filed may have no folder at all, and the iterator below would
    // throw on a missing one.
    if (!std::filesystem::exists(JraDataDir, ignored)) return out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(JraDataDir))
      if (entry.is_regular_file()) out.push_back(entry.path().string());
    // Directory iteration has no fixed order, so two listings can be compared only once they are
    // sorted.
    std::sort(out.begin(), out.end());
    return out;
  }

  sys::test::TempDir dir_;
};

struct PatchCase {
  const char* name;
  // Filed in this order, which is also the order expected in the day files afterwards: a patch
  // changes bytes in place and moves no record.
  std::vector<std::string> stored;   // filed first (RA, SE, KS)
  std::string change;                // then filed from "0B11"
  std::vector<std::string> races;    // the RA day file afterwards
  std::vector<std::string> runners;  // the SE day file afterwards
};

// Which kinds are still open depends on the change. WH patches runners of kinds 1 and 2 but not 3,
// while AV and JC still patch kind 4 and leave 5. For races, kinds 1 and 2 are patched, and 3
// (TC), 4 (CC) and 7 (WE) stay as they are.
TEST_F(ChangeRecordsTest, PatchesTheNamedBytesOfRecordsNotFinal) {
  // Expected records name just the fields that end up different from the builders' values. Runner
  // 01 goes from 470 with +2 to 482 with +12: its sign is "+" before and after, so ZogenFugo is
  // not set, while runner 02 turns to "-" and does set it.
  const PatchCase cases[] = {
      {"WH: every open runner of the race gets its entry's weight",
       {Runner('1', kRace, "01").Build(), Runner('2', kRace, "02").Build(), Runner('3', kRace, "03").Build(),
        Runner('1', kNextRace, "01").Build()},
       WH(kRace, {{1, 482, "+", 12}, {2, 466, "-", 4}, {3, 500, " ", 0}}),
       {},
       {Runner('1', kRace, "01").Set(SE::BaTaijyu, 482).Set(SE::ZogenSa, 12).Build(),
        Runner('2', kRace, "02").Set(SE::BaTaijyu, 466).Set(SE::ZogenFugo, "-").Set(SE::ZogenSa, 4).Build(),
        Runner('3', kRace, "03").Build(), Runner('1', kNextRace, "01").Build()}},
      {"WH: a horse number that is not a number or has no entry is passed over",
       {Runner('1', kRace, "00").Build(), Runner('1', kRace, "1a").Build(), Runner('1', kRace, "19").Build(),
        Runner('1', kRace, "18").Build()},
       WH(kRace, {{1, 482, "+", 12}, {18, 490, "-", 6}}),
       {},
       {Runner('1', kRace, "00").Build(), Runner('1', kRace, "1a").Build(), Runner('1', kRace, "19").Build(),
        Runner('1', kRace, "18").Set(SE::BaTaijyu, 490).Set(SE::ZogenFugo, "-").Set(SE::ZogenSa, 6).Build()}},
      {"WE: weather and going of every open race of the meeting day",
       {Race('1', kRace).Build(), Race('2', kNextRace).Build(), Race('7', kEarlierRace).Build(),
        Race('1', kKyotoRace).Build()},
       WE(kDay, "1", 3, 4, 3),
       {Race('1', kRace).Set(RA::TenkoCD, 3).Set(RA::SibaBabaCD, 4).Set(RA::DirtBabaCD, 3).Build(),
        Race('2', kNextRace).Set(RA::TenkoCD, 3).Set(RA::SibaBabaCD, 4).Set(RA::DirtBabaCD, 3).Build(),
        Race('7', kEarlierRace).Build(), Race('1', kKyotoRace).Build()},
       {}},
      {"WE: a weather-only change leaves the going",
       {Race('1', kRace).Build()},
       WE(kDay, "2", 3, 4, 3),
       {Race('1', kRace).Set(RA::TenkoCD, 3).Build()},
       {}},
      {"WE: a going-only change leaves the weather",
       {Race('1', kRace).Build()},
       WE(kDay, "3", 3, 4, 3),
       {Race('1', kRace).Set(RA::SibaBabaCD, 4).Set(RA::DirtBabaCD, 3).Build()},
       {}},
      {"AV: a scratch marks the runner",
       {Runner('4', kRace, "01").Build(), Runner('1', kRace, "02").Build()},
       AV('1', kRace, 2),
       {},
       {Runner('4', kRace, "01").Build(), Runner('1', kRace, "02").Set(SE::IJyoCD, 1).Build()}},
      {"AV: an exclusion is written as abnormality 3",
       {Runner('4', kRace, "01").Build()},
       AV('2', kRace, 1),
       {},
       {Runner('4', kRace, "01").Set(SE::IJyoCD, 3).Build()}},
      {"AV: a final runner keeps its code",
       {Runner('5', kRace, "01").Build()},
       AV('1', kRace, 1),
       {},
       {Runner('5', kRace, "01").Build()}},
      {"AV: a runner not stored changes nothing",
       {Runner('1', kRace, "01").Build(), Runner('1', kNextRace, "02").Build()},
       AV('1', kRace, 2),
       {},
       {Runner('1', kRace, "01").Build(), Runner('1', kNextRace, "02").Build()}},
      {"JC: weights, jockeys, apprentice codes and the jockeys' short names",
       {KSRecord("01001", "騎手一"), KSRecord("01002", "騎手二"), Runner('4', kRace, "03").Build(),
        Runner('1', kRace, "04").Build()},
       JC(kRace, 3, "01001", "01002"),
       {},
       {Runner('4', kRace, "03")
            .Set(SE::Futan, 570)
            .Set(SE::FutanBefore, 560)
            .Set(SE::KisyuCode, "01002")
            .Set(SE::KisyuCodeBefore, "01001")
            .Set(SE::MinaraiCD, 1)
            .Set(SE::MinaraiCDBefore, 0)
            .SetZen(SE::KisyuRyakusyo, "騎手二")
            .SetZen(SE::KisyuRyakusyoBefore, "騎手一")
            .Build(),
        Runner('1', kRace, "04").Build()}},
      {"JC: a jockey unknown to the store gets four full-width blanks",
       {KSRecord("01001", "騎手一"), Runner('1', kRace, "03").Build()},
       JC(kRace, 3, "01001", "01099"),
       {},
       {Runner('1', kRace, "03")
            .Set(SE::Futan, 570)
            .Set(SE::FutanBefore, 560)
            .Set(SE::KisyuCode, "01099")
            .Set(SE::KisyuCodeBefore, "01001")
            .Set(SE::MinaraiCD, 1)
            .Set(SE::KisyuRyakusyo, "　　　　")
            .SetZen(SE::KisyuRyakusyoBefore, "騎手一")
            .Build()}},
      {"JC: a final runner keeps its jockey",
       {KSRecord("01002", "騎手二"), Runner('5', kRace, "03").Build()},
       JC(kRace, 3, "01001", "01002"),
       {},
       {Runner('5', kRace, "03").Build()}},
      {"TC: the post time of an open race",
       {Race('2', kRace).Build(), Race('1', kNextRace).Build()},
       TC(kRace, "1555", "1540"),
       {Race('2', kRace).Set(RA::HassoTime, "1555").Set(RA::HassoTimeBefore, "1540").Build(),
        Race('1', kNextRace).Build()},
       {}},
      {"TC: a final race keeps its post time",
       {Race('3', kRace).Build()},
       TC(kRace, "1555", "1540"),
       {Race('3', kRace).Build()},
       {}},
      {"TC: a race not stored changes nothing",
       {Race('1', kNextRace).Build()},
       TC(kRace, "1555", "1540"),
       {Race('1', kNextRace).Build()},
       {}},
      {"CC: distance and track of an open race",
       {Race('1', kEarlierRace).Build(), Race('1', kRace).Build()},
       CC(kRace, 1800, 24, 2000, 11),
       {Race('1', kEarlierRace).Build(),
        Race('1', kRace)
            .Set(RA::Kyori, 1800)
            .Set(RA::KyoriBefore, 2000)
            .Set(RA::TrackCD, 24)
            .Set(RA::TrackCDBefore, 11)
            .Build()},
       {}},
      {"CC: a final race keeps its course",
       {Race('4', kRace).Build()},
       CC(kRace, 1800, 24, 2000, 11),
       {Race('4', kRace).Build()},
       {}},
  };
  int n = 0;
  for (const PatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a folder of its own, case1, case2 and so on, so that records filed for one
    // case cannot be patched by the next.
    UseStore("case" + std::to_string(++n));
    Import(c.stored);
    // A change that finds nothing to patch is still reported as filed, so the result alone proves
    // little and the files are compared below.
    ASSERT_EQ(FileRecord(c.change, "0B11"), FileResult::kFiled);
    ASSERT_TRUE(ResetRecordWriter());
    // Cases that store no races expect an empty list, which is what Records returns for a day file
    // that does not exist.
    const std::vector<std::string> races = Records(kRAFile, RA::kLength), runners = Records(kSEFile, SE::kLength);
    // Compared with == inside EXPECT_TRUE so that a failure prints the differing positions instead
    // of the whole records.
    EXPECT_TRUE(races == c.races) << Differences(races, c.races);
    EXPECT_TRUE(runners == c.runners) << Differences(runners, c.runners);
  }
}

// The change must be rejected before a byte of the store is touched, whether it is one byte off,
// far too short or a megabyte too long. The last case has the right length but letters in its date
// and is rejected the same way.
TEST_F(ChangeRecordsTest, RecordOfTheWrongLengthTouchesNothing) {
  const std::string wh = WH(kRace, {{1, 480, "+", 10}});
  struct Case {
    const char* name;
    std::string change;
  } cases[] = {
      {"WH one byte short", wh.substr(0, wh.size() - 1)},
      {"WH of 10 bytes", wh.substr(0, 10)},
      {"WH with a megabyte more", wh + std::string(1 << 20, '9')},
      {"WE one byte long", WE(kDay, "1", 3, 4, 3) + "1"},
      {"AV one byte short", AV('1', kRace, 1).substr(0, AV::kLength - 1)},
      {"JC one byte long", JC(kRace, 1, "01001", "01002") + " "},
      {"TC one byte short", TC(kRace, "1555", "1540").substr(0, TC::kLength - 1)},
      {"CC one byte long", CC(kRace, 1800, 24, 2000, 11) + "0"},
      {"TC of a date that is not a date", TC("2024AB2605020811", "1555", "1540")},
  };
  // Both records are of kind 1 and match the keys of most of the changes, so a change let through
  // by mistake would find something to patch.
  Import({Race('1', kRace).Build(), Runner('1', kRace, "01").Build()});
  const std::optional<std::string> races = Bytes(kRAFile), runners = Bytes(kSEFile);
  // Without this check two missing files would compare as equal and the loop would pass without
  // testing anything.
  ASSERT_TRUE(races && runners);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileRecord(c.change, "0B11"), FileResult::kBadRecord);
    ASSERT_TRUE(ResetRecordWriter());
    // One store serves all cases, since a rejected change leaves it as it was; the bytes read
    // before the loop stay valid for each pass.
    EXPECT_TRUE(Bytes(kRAFile) == races);
    EXPECT_TRUE(Bytes(kSEFile) == runners);
  }
}

// Races at local and overseas courses are stored in the RAb and SEb files. A change for them is
// accepted but patches neither these files nor a central one.
TEST_F(ChangeRecordsTest, OnlyCentralDayFilesArePatched) {
  struct Case {
    const char* name;
    const char* key;
    const char* races;    // where its records are stored
    const char* runners;
  } cases[] = {
      {"local course", kLocalRace, "2024/RAb/RAb20240526.dat", "2024/SEb/SEb20240526.dat"},
      {"overseas course", kOverseasRace, "2024/RAb/RAb20240526.dat", "2024/SEb/SEb20240526.dat"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseStore("case" + std::to_string(++n));
    // The jockey record is stored as well, so that the JC change has a name to find and cannot be
    // passed over merely for lack of one.
    Import({KSRecord("01002", "騎手二"), Race('1', c.key).Build(), Runner('1', c.key, "01").Build()});
    const std::optional<std::string> races = Bytes(c.races), runners = Bytes(c.runners);
    ASSERT_TRUE(races && runners);
    // Taken after the import, so that a file made by any of the six changes shows up as an extra
    // path.
    const std::vector<std::string> files = FilesInStore();
    for (const std::string& change : EveryChange(c.key)) {
      SCOPED_TRACE(change.substr(0, 2));
      EXPECT_EQ(FileRecord(change, "0B11"), FileResult::kFiled);
      ASSERT_TRUE(ResetRecordWriter());
      EXPECT_TRUE(Bytes(c.races) == races);
      EXPECT_TRUE(Bytes(c.runners) == runners);
      EXPECT_EQ(FilesInStore(), files);  // no central day file made
    }
  }
}

// Nothing is imported first. A patch opens day files that exist, and a change for a missing day
// must not leave an empty file or any other behind.
TEST_F(ChangeRecordsTest, ChangeOfADayNotStoredCreatesNothing) {
  for (const std::string& change : EveryChange(kRace)) {
    SCOPED_TRACE(change.substr(0, 2));
    EXPECT_EQ(FileRecord(change, "0B11"), FileResult::kFiled);
    ASSERT_TRUE(ResetRecordWriter());
    EXPECT_TRUE(FilesInStore().empty());
  }
}

// The order of the calls is the point here. Each change arrives right after a record that may not
// be on disk yet, and has to find it there or in memory all the same.
TEST_F(ChangeRecordsTest, SeesTheRecordsTheWriterHoldsBack) {
  // Stored at once: the writer holds the append back in memory.
  ASSERT_EQ(StoreRecordNow(Runner('1', kRace, "01").Build()), FileResult::kFiled);
  // If the held record were missed, the change would still count as filed and runner 01 would keep
  // its weight of 470.
  ASSERT_EQ(FileRecord(WH(kRace, {{1, 482, "+", 12}}), "0B11"), FileResult::kFiled);
  // Batched: written out before the change is filed.
  ASSERT_EQ(FileRecord(Race('1', kRace).Build(), "RACE"), FileResult::kFiled);
  ASSERT_EQ(FileRecord(TC(kRace, "1555", "1540"), "0B11"), FileResult::kFiled);
  // The writer goes on after the patched records.
  ASSERT_EQ(StoreRecordNow(Runner('1', kRace, "02").Build()), FileResult::kFiled);
  // Writes out what is still held, so that the files read below are complete.
  ASSERT_TRUE(ResetRecordWriter());
  const std::vector<std::string> runners = Records(kSEFile, SE::kLength), races = Records(kRAFile, RA::kLength);
  // Runner 02 has to follow as a whole record after the patched one; a writer that resumed at a
  // wrong position would overwrite part of runner 01 or leave a gap.
  const std::vector<std::string> expectedRunners = {
      Runner('1', kRace, "01").Set(SE::BaTaijyu, 482).Set(SE::ZogenSa, 12).Build(),
      Runner('1', kRace, "02").Build()};
  const std::vector<std::string> expectedRaces = {
      Race('1', kRace).Set(RA::HassoTime, "1555").Set(RA::HassoTimeBefore, "1540").Build()};
  EXPECT_TRUE(runners == expectedRunners) << Differences(runners, expectedRunners);
  EXPECT_TRUE(races == expectedRaces) << Differences(races, expectedRaces);
}

TEST_F(ChangeRecordsTest, PartRecordAtTheEndOfTheFileIsPassedOver) {
  Import({Runner('1', kRace, "01").Build()});
  // The first 300 bytes of a runner record, less than a full one. The change below has an entry
  // for horse 02 as well, so treating this piece as a record would alter it.
  const std::string tail = Runner('1', kRace, "02").Build().substr(0, 300);
  std::string bytes = *Bytes(kSEFile) + tail;
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/" + kSEFile, bytes));
  ASSERT_EQ(FileRecord(WH(kRace, {{1, 482, "+", 12}, {2, 466, "-", 4}}), "0B11"), FileResult::kFiled);
  ASSERT_TRUE(ResetRecordWriter());
  // Runner 01 is patched and the tail is unchanged, neither cut off nor filled up to a full
  // record.
  EXPECT_TRUE(Bytes(kSEFile) == Runner('1', kRace, "01").Set(SE::BaTaijyu, 482).Set(SE::ZogenSa, 12).Build() + tail);
}

TEST_F(ChangeRecordsTest, FileErrorIsReported) {
  Import({Runner('1', kRace, "01").Build(), Runner('1', kRace, "02").Build()});
  test::MarkBeforeTheLimit({JraDataDir + "/" + kSEFile});
  {
    // The second runner lies past the limit: its patch cannot be written.
    sys::test::FileSizeLimit limit(SE::kLength + 100);
    EXPECT_EQ(FileRecord(WH(kRace, {{1, 482, "+", 12}, {2, 466, "-", 4}}), "0B11"), FileResult::kFileError);
  }
  // The error has to stay readable after the failed call, naming both the file and the system's
  // reason; EFBIG is what a write past the size limit gives.
  EXPECT_NE(LastStoreError().path.find("SE20240526.dat"), std::string::npos);
  EXPECT_EQ(LastStoreError().error, EFBIG);
}

// Checks the path and entry worked out for the new jockey of a JC change. The function is called
// directly, so no record is filed and no index file is needed.
TEST_F(ChangeRecordsTest, JockeyChangeIndexesTheNewJockey) {
  struct Case {
    const char* name;
    const char* indexFrom;  // KishuChouIndexFrom
    const char* newJockey;
    std::string path;  // under JraData; empty: no entry
  } cases[] = {
      {"new jockey while jockey indexes are kept", "20230101", "01002", "KSSE/KSSE01002.dat"},
      {"no new jockey", "20230101", "00000", ""},
      {"jockey indexes not kept", "00000000", "01002", ""},
      {"a code that is not digits names no file", "20230101", "../..", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Jockey indexes are kept from this date on. The race of 20240526 lies after 20230101, while
    // "00000000" means that none are kept.
    KishuChouIndexFrom = c.indexFrom;
    // The code goes into a file name. "../.." has five characters like a real code, so a check of
    // the length alone would let it through; it has to be all digits.
    const JockeyIndexEntry index = JCJockeyIndexEntry(JC(kRace, 3, "01001", c.newJockey));
    if (c.path.empty()) {
      EXPECT_EQ(index.path, "");
    } else {
      EXPECT_EQ(index.path, JraDataDir + "/" + c.path);
      // The entry is the 16-character race key followed by the horse number in two digits, so
      // horse 3 gives 202405260502081103.
      EXPECT_EQ(index.entry, std::string(kRace) + "03");
    }
  }
}

}  // namespace
}  // namespace tavrin
