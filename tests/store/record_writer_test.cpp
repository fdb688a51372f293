/*
 * Files built records through the record writer into a temporary store and compares the resulting
 * files byte for byte. A record passes through FileRecord, which refuses it, skips it, adds it to
 * the batch or hands it to an open store file; FlushRecBatch and FlushStoreFiles then bring it to
 * disk, and ResetRecordWriter drops what the writer remembers. The batch, the open files, the
 * store folder and the options are shared by the whole process, so the fixture sets them up and
 * clears them around each test. Records flushes before it reads, while OnDisk does not, which is
 * how the tests tell held-back records from written ones.
 */
#include "store/record_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "core/settings.h"
#include "store/download_request.h"
#include "store/finders.h"
#include "store/day_files.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"
#include "tests/store/catalogue_fixtures.h"

namespace tavrin {
namespace {

// Date, course and the numbers of the race within it: 20240526, 05, then 020811. The first two
// keys differ only in their last two digits, so their records share a day's file and yet never
// replace each other.
constexpr char kRaceA[] = "2024052605020811";  // Tokyo
constexpr char kRaceB[] = "2024052605020812";
// The course digits, 30 here and A0 below, send these races to the folders ending in b, such as
// SEb and RAb.
constexpr char kLocalRace[] = "2024052630010101";     // a local course
constexpr char kOverseasRace[] = "20240526A0000001";  // an overseas race

// The function may share its name with the layout scope it uses, because a name before :: is
// looked up without regard to functions. Cases pass a different name text to mark the record that
// has to survive.
std::string RA(char kind, const char* key, const char* name = "テスト") {
  return RecordBuilder("RA", kind).Set(RA::RaceKey, key).Set(RA::TorokuTosu, 16).SetZen(RA::Hondai, name).Build();
}
// A code of ten zeros stands for a runner whose horse code is not known; the writer then matches
// it by horse number.
std::string SE(char kind, const char* key, int umaban, const char* code, const char* name = "ウマ") {
  return RecordBuilder("SE", kind)
      .Set(SE::RaceKey, key)
      .Set(SE::Umaban, umaban)
      .Set(SE::KettoNum, code)
      .SetZen(SE::Bamei, name)
      .Build();
}
// For types whose key starts at byte 12, right after the 11 bytes of type, data kind and creation
// date. It fills nothing but the key, which is enough for the rules on keys and kinds.
std::string Keyed(const char* type, char kind, const char* key) {
  return RecordBuilder(type, kind).Set(Field{12, 16, FieldKind::kDigits}, key).Build();
}
// Code and name both matter for the place: 2021 in the code gives the year's folder, and the first
// kana of the name picks the file, as アイ gives UM2021AA.dat.
std::string UM(char kind, const char* code, const char* name) {
  return RecordBuilder("UM", kind).Set(UM::KettoNum, code).SetZen(UM::Bamei, name).Build();
}
std::string HN(char kind, const char* number, int sex) {
  return RecordBuilder("HN", kind).Set(HN::HansyokuNum, number).Set(HN::SexCD, sex).Build();
}
std::string HS(char kind, const char* code, const char* saleDate) {
  return RecordBuilder("HS", kind).Set(HS::KettoNum, code).Set(HS::FromDate, saleDate).Build();
}
// The year goes into the first of the repeated blocks, which is the one that decides the file:
// 2024 gives 2024/KS2024.dat.
std::string KS(char kind, const char* code, const char* year) {
  return RecordBuilder("KS", kind).Set(Field{12, 5, FieldKind::kDigits}, code).Set(KS::SetYear.At(1), year).Build();
}
// fourFurlongs: the 4-furlong time in tenths.
std::string HC(char kind, const char* date, int time, const char* code, int fourFurlongs = 0) {
  // Centre, date, time and horse stay the same in a corrected record. The 4-furlong time is no
  // part of that key, so cases change it alone to tell the old record from its correction.
  return RecordBuilder("HC", kind)
      .Set(HC::TresenKubun, 0)
      .Set(HC::ChokyoDate, date)
      .Set(HC::ChokyoTime, time)
      .Set(HC::KettoNum, code)
      .Set(HC::HaronTime4, fourFurlongs)
      .Build();
}

class RecordWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is only named here, not created. Tests of refused and skipped records rely on
    // this when they check that it still does not exist.
    JraDataDir = dir_.Path("JraData");
    HyousuuOpt = 1;
    JVSetupSkipSK = false;
    ResetRecordWriter();
  }
  void TearDown() override {
    // Comes before the folder name is cleared and before dir_ is destroyed, so that the writer
    // lets go of its files while the temporary folder is still there.
    ResetRecordWriter();
    JraDataDir.clear();
    HyousuuOpt = 0;
  }

  // Files records as one import does: each in turn, then the batch.
  void Import(const std::vector<std::string>& records, const std::string& spec = "RACE") {
    // A failed ASSERT leaves only this helper, not the test that called it. The message shows 27
    // bytes: the 11-byte header and a 16-byte race key.
    for (const std::string& rec : records) ASSERT_EQ(FileRecord(rec, spec), FileResult::kFiled) << rec.substr(0, 27);
    ASSERT_TRUE(FlushRecBatch());
    // Without the reset the next import could lean on what the writer remembers; with it, each
    // Import has to find the stored records in the files, as a later run would.
    ResetRecordWriter();
  }
  // The records of a store file, cut at the length of its first record's
  // type, once the open store files have written what they hold back.
  std::vector<std::string> Records(const std::string& relPath) const {
    // Some kinds wait in open store files after the batch is out, so reading without this flush
    // could miss them.
    EXPECT_TRUE(FlushStoreFiles());
    std::vector<std::string> out;
    std::optional<std::string> bytes = sys::ReadWholeFile(JraDataDir + "/" + relPath);
    if (!bytes || bytes->empty()) return out;
    // Works because a store file holds records of one type and so of one length. Bytes after the
    // last whole record are left out of the result.
    const size_t length = RecordLength(RecordType(*bytes));
    for (size_t at = 0; at + length <= bytes->size(); at += length) out.push_back(bytes->substr(at, length));
    return out;
  }
  // The whole records a store file holds on disk now, nothing flushed first:
  // what the batch has written out by itself.
  std::size_t OnDisk(const std::string& relPath, std::size_t length) const {
    // The division rounds down, so a record written in part does not count. A missing file counts
    // as 0.
    const std::optional<std::string> bytes = sys::ReadWholeFile(JraDataDir + "/" + relPath);
    return bytes ? bytes->size() / length : 0;
  }

  // Destroyed after TearDown, and with it the store of the tests that do not make a folder of
  // their own.
  sys::test::TempDir dir_;
};

// expected is compared in file order, so a case also fixes where a record ends up and not only
// that it is there.
struct StoreCase {
  const char* name;
  std::vector<std::string> before;  // filed by an earlier import
  std::vector<std::string> now;     // filed by this import
  std::string path;                 // under JraData
  std::vector<std::string> expected;
};

// Covers the three outcomes of filing a record: it takes the place of the one with its key, it
// goes to the end of the file, or it is dropped because the stored one is protected.
TEST_F(RecordWriterTest, StoreRulesByKind) {
  const std::string x = "2021104321", y = "2021104322", zero = "0000000000";
  // A replacement keeps the place of the old record, as in the second case, where A stays before
  // B. Protection goes by data kind and type: a race of kind 7 holds against 5, and 6 against 3,
  // while 6 gives way to 7 and to 2. A delete of kind 0 overwrites its match, but is dropped when
  // the key is neither stored nor batched. The same rules hold between records of one import as
  // against the store.
  const StoreCase cases[] = {
      {"new race appended", {}, {RA('1', kRaceA)}, "2024/RA/RA20240526.dat", {RA('1', kRaceA)}},
      {"same key replaces stored", {RA('1', kRaceA), RA('1', kRaceB)}, {RA('2', kRaceA)},
       "2024/RA/RA20240526.dat", {RA('2', kRaceA), RA('1', kRaceB)}},
      {"same key twice in one import: one record", {}, {RA('1', kRaceA), RA('2', kRaceB), RA('3', kRaceA)},
       "2024/RA/RA20240526.dat", {RA('3', kRaceA), RA('2', kRaceB)}},
      {"race kind 5 after stored 7 kept", {RA('7', kRaceA, "確定")}, {RA('5', kRaceA)},
       "2024/RA/RA20240526.dat", {RA('7', kRaceA, "確定")}},
      {"race kind 3 after 6 in the same import kept", {}, {RA('6', kRaceA, "確定"), RA('3', kRaceA)},
       "2024/RA/RA20240526.dat", {RA('6', kRaceA, "確定")}},
      {"race kind 7 replaces 6", {RA('6', kRaceA)}, {RA('7', kRaceA, "確定")}, "2024/RA/RA20240526.dat",
       {RA('7', kRaceA, "確定")}},
      {"race kind 2 replaces 6", {RA('6', kRaceA)}, {RA('2', kRaceA)}, "2024/RA/RA20240526.dat",
       {RA('2', kRaceA)}},
      {"delete overwrites the stored record", {RA('5', kRaceA)}, {RA('0', kRaceA)}, "2024/RA/RA20240526.dat",
       {RA('0', kRaceA)}},
      {"delete of a key not stored dropped", {RA('5', kRaceA)}, {RA('0', kRaceB)}, "2024/RA/RA20240526.dat",
       {RA('5', kRaceA)}},
      {"delete of a batched record stays a tombstone", {}, {RA('1', kRaceA), RA('0', kRaceA)},
       "2024/RA/RA20240526.dat", {RA('0', kRaceA)}},
      {"payout kind 1 keeps stored 2", {Keyed("HR", '2', kRaceA)}, {Keyed("HR", '1', kRaceA)},
       "2024/HR/HR20240526.dat", {Keyed("HR", '2', kRaceA)}},
      {"payout kind 2 replaces 1", {Keyed("HR", '1', kRaceA)}, {Keyed("HR", '2', kRaceA)},
       "2024/HR/HR20240526.dat", {Keyed("HR", '2', kRaceA)}},
      {"votes kind 4 keep stored 5", {Keyed("H1", '5', kRaceA)}, {Keyed("H1", '4', kRaceA)},
       "2024/H1/H120240526.dat", {Keyed("H1", '5', kRaceA)}},
      {"odds kind 3 keep final 4", {Keyed("O1", '4', kRaceA)}, {Keyed("O1", '3', kRaceA)},
       "2024/O1/O120240526.dat", {Keyed("O1", '4', kRaceA)}},
      {"odds kind 5 replace 4", {Keyed("O6", '4', kRaceA)}, {Keyed("O6", '5', kRaceA)},
       "2024/O6/O620240526.dat", {Keyed("O6", '5', kRaceA)}},
      {"WIN5 has no protection", {Keyed("WF", '5', kRaceA)}, {Keyed("WF", '1', kRaceA)},
       "2024/WF/WF20240526.dat", {Keyed("WF", '1', kRaceA)}},
      {"runners keyed by race and horse", {SE('1', kRaceA, 1, x.c_str())},
       {SE('1', kRaceA, 2, y.c_str()), SE('2', kRaceA, 3, x.c_str())}, "2024/SE/SE20240526.dat",
       {SE('2', kRaceA, 3, x.c_str()), SE('1', kRaceA, 2, y.c_str())}},
      {"runner kind 6 after stored 7 kept, never beside it", {SE('7', kRaceA, 1, x.c_str(), "確定")},
       {SE('6', kRaceA, 1, x.c_str())}, "2024/SE/SE20240526.dat", {SE('7', kRaceA, 1, x.c_str(), "確定")}},
      {"runner without horse code updates the same number only",
       {SE('1', kRaceA, 1, x.c_str()), SE('1', kRaceA, 2, y.c_str())},
       {SE('2', kRaceA, 2, zero.c_str()), SE('2', kRaceA, 5, zero.c_str())}, "2024/SE/SE20240526.dat",
       {SE('1', kRaceA, 1, x.c_str()), SE('2', kRaceA, 2, zero.c_str())}},
      // A runner with results known by its number alone: the service's way at a
      // local course (a central one needs the horse code, import_refusal_test).
      {"runner without horse code passes over a protected match",
       {SE('7', kLocalRace, 2, x.c_str(), "確定"), SE('1', kLocalRace, 2, y.c_str())}, {SE('5', kLocalRace, 2, zero.c_str())},
       "2024/SEb/SEb20240526.dat", {SE('7', kLocalRace, 2, x.c_str(), "確定"), SE('5', kLocalRace, 2, zero.c_str())}},
      {"runner without horse code goes on from protected stored matches to the batch",
       {SE('7', kLocalRace, 2, x.c_str(), "確定")},
       {SE('6', kLocalRace, 2, y.c_str(), "確定"), SE('1', kLocalRace, 2, "2021104323"), SE('5', kLocalRace, 2, zero.c_str())},
       "2024/SEb/SEb20240526.dat",
       {SE('7', kLocalRace, 2, x.c_str(), "確定"), SE('6', kLocalRace, 2, y.c_str(), "確定"),
        SE('5', kLocalRace, 2, zero.c_str())}},
      {"runner without horse code against protected matches only is dropped",
       {SE('7', kLocalRace, 2, x.c_str(), "確定")}, {SE('6', kLocalRace, 2, y.c_str(), "確定"), SE('4', kLocalRace, 2, zero.c_str())},
       "2024/SEb/SEb20240526.dat", {SE('7', kLocalRace, 2, x.c_str(), "確定"), SE('6', kLocalRace, 2, y.c_str(), "確定")}},
      {"runner of a local course in SEb", {}, {SE('1', kLocalRace, 1, x.c_str())}, "2024/SEb/SEb20240526.dat",
       {SE('1', kLocalRace, 1, x.c_str())}},
      {"race of an overseas course in RAb", {}, {RA('1', kOverseasRace)}, "2024/RAb/RAb20240526.dat",
       {RA('1', kOverseasRace)}},
      {"horse filed by its name's first kana", {}, {UM('1', "2021104321", "アイウエオ")},
       "2021/UM/UM2021AA.dat", {UM('1', "2021104321", "アイウエオ")}},
      {"horse replaced by its code", {UM('1', "2021104321", "カキクケコ")}, {UM('2', "2021104321", "カキクケコ")},
       "2021/UM/UM2021KA.dat", {UM('2', "2021104321", "カキクケコ")}},
      {"breeding horse of sex 3 filed with sex 1", {}, {HN('1', "0001234567", 3)}, "HN/HN167.dat",
       {HN('1', "0001234567", 3)}},
      {"sales keyed by horse and sale date", {HS('1', "2021104321", "20220701")},
       {HS('1', "2021104321", "20230701"), HS('2', "2021104321", "20220701")}, "2021/HS2021.dat",
       {HS('2', "2021104321", "20220701"), HS('1', "2021104321", "20230701")}},
      {"jockey filed by the year of his first block", {}, {KS('1', "01234", "2024")}, "2024/KS2024.dat",
       {KS('1', "01234", "2024")}},
      {"training filed by its date", {}, {HC('1', "20240522", 615, "2021104321")}, "2024/HC/HC20240522.dat",
       {HC('1', "20240522", 615, "2021104321")}},
      {"corrected training replaces the stored one", {HC('1', "20240522", 615, "2021104321", 532)},
       {HC('1', "20240522", 615, "2021104321", 528), HC('1', "20240522", 615, "2021104322", 540)},
       "2024/HC/HC20240522.dat",
       {HC('1', "20240522", 615, "2021104321", 528), HC('1', "20240522", 615, "2021104322", 540)}},
      {"training corrected twice in one import: one record", {},
       {HC('1', "20240522", 615, "2021104321", 532), HC('1', "20240522", 615, "2021104321", 528)},
       "2024/HC/HC20240522.dat", {HC('1', "20240522", 615, "2021104321", 528)}},
      {"training at another time stays beside", {HC('1', "20240522", 615, "2021104321", 532)},
       {HC('1', "20240522", 930, "2021104321", 532)}, "2024/HC/HC20240522.dat",
       {HC('1', "20240522", 615, "2021104321", 532), HC('1', "20240522", 930, "2021104321", 532)}},
      {"special registrations in one file", {}, {Keyed("TK", '1', kRaceA)}, "TK/TK.dat", {Keyed("TK", '1', kRaceA)}},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh store for every case, since many of them use the same races and files.
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    // An empty list is fine: nothing is filed, and the flush of an empty batch succeeds.
    Import(c.before);
    Import(c.now);
    std::vector<std::string> stored = Records(c.path);
    ASSERT_EQ(stored.size(), c.expected.size());
    // The size check above makes expected[i] valid. Comparing inside EXPECT_TRUE keeps whole
    // records out of the failure message, which shows the first 44 bytes instead.
    for (size_t i = 0; i < stored.size(); ++i)
      EXPECT_TRUE(stored[i] == c.expected[i]) << "record " << i << " holds " << stored[i].substr(0, 44);
  }
}

// rec as a delete leaves it: its data kind "0".
std::string Buried(std::string rec) {
  // Index 2 is the third byte, after the two letters of the type. A deleted record stays in its
  // file at full length, so the records after it do not move.
  rec[2] = '0';
  return rec;
}

// The files are compared by index with the folder listing, so a case has to name them in the order
// of that listing: AA, KA, SA.
struct HorseCase {
  const char* name;
  std::vector<std::vector<std::string>> before;  // earlier imports, one after another
  std::vector<std::string> now;
  // Every UM file of 2021 under JraData/2021/UM and its records.
  std::vector<std::pair<std::string, std::vector<std::string>>> files;
};

// The file depends on the name, so a renamed horse moves to another file and its old record must
// be turned into a deleted one. Otherwise the same code would be live twice.
TEST_F(RecordWriterTest, AHorseHasOneLiveRecordWhateverItsName) {
  const char* x = "2021104321";
  const std::string a = UM('1', x, "アイ"), k = UM('2', x, "カキ"), k3 = UM('3', x, "カキ");
  const std::string a4 = UM('4', x, "アイ"), s5 = UM('4', x, "サシ");
  const std::string other = UM('1', "2021104322", "アオ");
  // In the case renamed twice, k goes to KA and buries a in AA; then s5 goes to SA and buries k in
  // KA. A delete follows the live record and not the name it carries, so one that arrives as カキ is
  // written over the record in AA. Coming back to an old name reuses the buried record's place and
  // adds no second one.
  const HorseCase cases[] = {
      {"renamed in a later import", {{a, other}}, {k}, {{"UM2021AA.dat", {Buried(a), other}}, {"UM2021KA.dat", {k}}}},
      {"renamed within one import", {}, {a, other, k}, {{"UM2021AA.dat", {Buried(a), other}}, {"UM2021KA.dat", {k}}}},
      {"renamed and then deleted under the new name", {{a}}, {k, UM('0', x, "カキ")},
       {{"UM2021AA.dat", {Buried(a)}}, {"UM2021KA.dat", {UM('0', x, "カキ")}}}},
      {"deleted under a new name: the delete goes where it is live", {{a}}, {UM('0', x, "カキ")},
       {{"UM2021AA.dat", {UM('0', x, "カキ")}}}},
      {"deleted under the old name after the rename", {{a}, {k}}, {UM('0', x, "アイ")},
       {{"UM2021AA.dat", {Buried(a)}}, {"UM2021KA.dat", {UM('0', x, "アイ")}}}},
      {"renamed back: the old record's place is used again", {{a}, {k}}, {a4},
       {{"UM2021AA.dat", {a4}}, {"UM2021KA.dat", {Buried(k)}}}},
      {"renamed twice in one import", {{a}}, {k, s5},
       {{"UM2021AA.dat", {Buried(a)}}, {"UM2021KA.dat", {Buried(k)}}, {"UM2021SA.dat", {s5}}}},
      {"same name: replaced in place", {{a}}, {a4}, {{"UM2021AA.dat", {a4}}}},
      {"new horse of a new name", {{a}}, {UM('1', "2021104322", "カオ")},
       {{"UM2021AA.dat", {a}}, {"UM2021KA.dat", {UM('1', "2021104322", "カオ")}}}},
  };
  for (const HorseCase& c : cases) {
    SCOPED_TRACE(c.name);
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    // Each list is an import of its own with a reset after it, so a rename has to be noticed from
    // the files alone.
    for (const auto& records : c.before) Import(records, "DIFN");
    Import(c.now, "DIFN");
    std::vector<std::string> names = sys::ListFiles(JraDataDir + "/2021/UM", "*.dat");
    // A file without a single whole record does not count as one of the horse's files.
    std::erase_if(names, [&](const std::string& name) { return Records("2021/UM/" + name).empty(); });
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(names.size(), c.files.size());
    for (size_t i = 0; i < c.files.size(); ++i) {
      EXPECT_EQ(names[i], c.files[i].first);
      EXPECT_TRUE(Records("2021/UM/" + c.files[i].first) == c.files[i].second) << c.files[i].first;
    }
  }
}

// The writer itself does not leave two live records, so the test writes both files directly. One
// new record then has to bury both of them, not just the first one found.
TEST_F(RecordWriterTest, AHorseLiveInTwoFilesOfAnOlderStoreIsSettledAtItsNextRecord) {
  const char* x = "2021104321";
  const std::string a = UM('1', x, "アイ"), k = UM('2', x, "カキ"), s = UM('3', x, "サシ");
  // WriteWholeFile is given a path inside this folder, and no record has been filed yet that would
  // have created it.
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2021/UM"));
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/2021/UM/UM2021AA.dat", a));
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/2021/UM/UM2021KA.dat", k));
  Import({s}, "DIFN");
  EXPECT_TRUE(Records("2021/UM/UM2021AA.dat") == std::vector<std::string>{Buried(a)});
  EXPECT_TRUE(Records("2021/UM/UM2021KA.dat") == std::vector<std::string>{Buried(k)});
  EXPECT_TRUE(Records("2021/UM/UM2021SA.dat") == std::vector<std::string>{s});
}

TEST_F(RecordWriterTest, HorseFilesChangedBehindTheWritersBackAreReadAgain) {
  const char* x = "2021104321";
  const std::string a = UM('1', x, "アイ"), k = UM('2', x, "カキ");
  // Another horse of the same year makes the writer look at the 2021 files first, so that it has
  // something remembered which the next steps make out of date.
  ASSERT_EQ(FileRecord(UM('1', "2021104322", "アオ"), "DIFN"), FileResult::kFiled);  // 2021 is read: no horse
  // Has to come before the file is changed: it makes the writer let go of the file, so that
  // neither held-back records nor old contents get in the way of the new ones.
  ASSERT_TRUE(ForgetStoreFile(JraDataDir + "/2021/UM/UM2021AA.dat"));
  // Replaces the whole file, so the horse filed above is gone from it and only a is expected
  // below.
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/2021/UM/UM2021AA.dat", a));
  // Succeeds in burying a only if the writer reads the file again; from memory it would know of no
  // earlier record of this horse.
  ASSERT_EQ(FileRecord(k, "DIFN"), FileResult::kFiled);
  EXPECT_TRUE(Records("2021/UM/UM2021AA.dat") == std::vector<std::string>{Buried(a)});
  EXPECT_TRUE(Records("2021/UM/UM2021KA.dat") == std::vector<std::string>{k});
}

// The incoming record could replace the unprotected second one, but the search ends at the first
// match and the record is dropped. The runner case gives all three a different horse number, which
// shows that the horse code alone ties them together.
TEST_F(RecordWriterTest, OtherRecordsStopAtAProtectedFirstMatch) {
  // Two stored records with one key (written behind the writer's back): only
  // an SE without horse code looks past the first.
  struct Case {
    const char* name;
    std::string path;
    std::string first, second, incoming;
  } cases[] = {
      {"race", "2024/RA/RA20240526.dat", RA('7', kRaceA, "確定"), RA('1', kRaceA), RA('5', kRaceA)},
      {"runner with horse code", "2024/SE/SE20240526.dat", SE('7', kRaceA, 2, "2021104321", "確定"),
       SE('1', kRaceA, 3, "2021104321"), SE('5', kRaceA, 4, "2021104321")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    // The part of the path before its last slash is the folder.
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/" + c.path.substr(0, c.path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/" + c.path, c.first + c.second));
    Import({c.incoming});
    // Both records unchanged and nothing added: the incoming one neither went past the first match
    // nor to the end of the file.
    EXPECT_TRUE(Records(c.path) == (std::vector<std::string>{c.first, c.second}));
  }
}

// Separates two answers for records that are not filed: kSkipFile for a type the store or the
// current options leave out, and kOtherKind for a type it does not know.
TEST_F(RecordWriterTest, KindsNotStoredAndFilesSkipped) {
  struct Case {
    const char* name;
    std::string rec;
    bool hyousuu;
    bool skipSK;
    FileResult expected;
  } cases[] = {
      {"ballot exclusion", RecordBuilder("JG").Build(), true, false, FileResult::kSkipFile},
      {"horse name origin", RecordBuilder("HY").Build(), true, false, FileResult::kSkipFile},
      {"votes without the votes option", Keyed("H6", '1', kRaceA), false, false, FileResult::kSkipFile},
      {"offspring during a set-up that skips them", RecordBuilder("SK").Set(SK::KettoNum, "2021104321").Build(),
       true, true, FileResult::kSkipFile},
      {"unknown type", std::string("ZZ1") + std::string(40, ' ') + "\r\n", true, false, FileResult::kOtherKind},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both options are set anew for every case, so none depends on the one before it.
    HyousuuOpt = c.hyousuu;
    JVSetupSkipSK = c.skipSK;
    EXPECT_EQ(FileRecord(c.rec, "RACE"), c.expected);
  }
  // Checked once after all the cases: none of them may create even the store folder.
  EXPECT_FALSE(sys::DirectoryExists(JraDataDir));
}

// rec with the bytes at 1-based position pos replaced by bytes.
std::string With(std::string rec, int pos, std::string_view bytes) {
  // Positions count from 1, as in Field::pos, hence the - 1. As many bytes are taken out as put
  // in, so the length stays right and the record can only be refused for the damage itself.
  return rec.replace(static_cast<size_t>(pos) - 1, bytes.size(), bytes);
}
// The view has an explicit length of 1, so a kind of NUL is still one byte; made from a plain C
// string it would be empty.
std::string WithKind(std::string rec, char kind) { return With(std::move(rec), 3, std::string_view(&kind, 1)); }
// rec whose last two bytes (CR LF) are replaced by bytes.
std::string WithEnd(std::string rec, std::string_view bytes) { return With(rec, static_cast<int>(rec.size()) - 1, bytes); }

// The year is always good, so the code is the only thing that can get such a record refused.
std::string Master(const char* type, Field code, const char* value, Field year) {
  return RecordBuilder(type).Set(code, value).Set(year, 2024).Build();
}

// Codes, dates and courses become parts of folder and file names, so a bad one has to be stopped
// before any path is built from it.
TEST_F(RecordWriterTest, BrokenRecordsAreRefusedAndWriteNothing) {
  using namespace std::string_literals;
  // Sound records, from which most cases are made by damaging one thing. The cases with NUL bytes
  // use the s suffix, because an ordinary literal would end at its first NUL.
  const std::string ra = RA('1', kRaceA), se = SE('1', kRaceA, 1, "2021104321");
  const std::string tk = Keyed("TK", '1', kRaceA), um = UM('1', "2021104321", "アイ");
  const std::string ks = KS('1', "01234", "2024"), hs = HS('1', "2021104321", "20220701");
  const std::string hc = HC('1', "20240522", 615, "2021104321");
  const std::string wf = RecordBuilder("WF").Set(WF::KaisaiDate, "20240526").Build();
  const std::string ys = RecordBuilder("YS").Set(YS::DayKey, "20240526050208").Build();
  const std::string rc = RecordBuilder("RC").Set(RC::RecInfoKubun, 1).Set(RC::RaceKey, kRaceA).Build();
  const std::string hn = HN('1', "0001234567", 1);
  // The bad values fill their fields exactly, as "../../etc0" fills the ten bytes of a horse code,
  // so nothing but their content is wrong. The runner without code or number uses
  // std::string::replace, whose 28 counts from 0 and means bytes 29 and 30. Its number has to go
  // too, since a runner with ten zeros as code is accepted as long as its number is there.
  struct Case {
    const char* name;
    std::string rec;
  } cases[] = {
      // Data kinds.
      {"race of data kind NUL", WithKind(ra, '\0')},
      {"race of data kind blank", WithKind(ra, ' ')},
      {"race of data kind x", WithKind(ra, 'x')},
      {"race of data kind 8", WithKind(ra, '8')},
      {"payout of data kind A (races only)", WithKind(Keyed("HR", '1', kRaceA), 'A')},
      {"horse of data kind NUL", WithKind(um, '\0')},
      {"special registration of data kind 3", WithKind(tk, '3')},
      {"jockey of data kind 9", WithKind(ks, '9')},
      // Racecourse codes of races and runners.
      {"race at course ..", With(ra, RA::JyoCD.pos, "..")},
      {"race at course /t", With(ra, RA::JyoCD.pos, "/t")},
      {"race at course of blanks", With(ra, RA::JyoCD.pos, "  ")},
      {"race at course ZZ", With(ra, RA::JyoCD.pos, "ZZ")},
      {"race at course NUL NUL", With(ra, RA::JyoCD.pos, "\0\0"s)},
      {"race at course 00", With(ra, RA::JyoCD.pos, "00")},
      {"runner at course ..", With(se, SE::JyoCD.pos, "..")},
      {"odds at course ZZ", With(Keyed("O1", '1', kRaceA), RA::JyoCD.pos, "ZZ")},
      // Key fields.
      {"race date 30 February", With(ra, RA::RaceKey.pos, "20230230")},
      {"race date with a letter", RA('1', "2024a52605020811")},
      {"race number blank", With(ra, RA::RaceNum.pos, "  ")},
      {"meeting with a slash", With(ra, RA::Kaiji.pos, "0/")},
      {"special registration of NULs",
       "TK" + std::string(static_cast<size_t>(TK::kLength) - 2, '\0')},
      {"special registration with a race key of NULs", With(tk, TK::RaceKey.pos, std::string(16, '\0'))},
      {"runner with a slash in its horse code", With(se, SE::KettoNum.pos, "20211/4321")},
      {"runner with a blank horse code", With(se, SE::KettoNum.pos, "          ")},
      {"runner without horse code or horse number", SE('1', kRaceA, 1, "0000000000").replace(28, 2, "  ")},
      {"horse code that climbs out", UM('1', "../../etc0", "アイ")},
      {"jockey code ../..", Master("KS", KS::KisyuCode, "../..", KS::SetYear.At(1))},
      {"jockey code of NULs", With(ks, KS::KisyuCode.pos, std::string(5, '\0'))},
      {"trainer code /", Master("CH", CH::ChokyosiCode, "/", CH::SetYear.At(1))},
      {"owner code ../..", Master("BN", BN::BanusiCode, "../..", BN::SetYear.At(1))},
      {"breeder code with a NUL", With(Master("BR", BR::BreederCode, "00001400", BR::SetYear.At(1)), 12, "\0"s)},
      {"sale date 13th month", HS('1', "2021104321", "20231301")},
      {"sale date blank", HS('1', "2021104321", "        ")},
      {"sale date with slashes", HS('1', "2021104321", "2023/8/1")},
      {"training date 0th day", HC('1', "20240500", 615, "2021104321")},
      {"training time blank", With(hc, HC::ChokyoTime.pos, "    ")},
      {"training centre X", With(hc, HC::TresenKubun.pos, "X")},
      {"WIN5 date 32 December", With(wf, WF::KaisaiDate.pos, "20231232")},
      {"schedule at course ZZ", With(ys, YS::JyoCD.pos, "ZZ")},
      {"unknown racecourse of a course record",
       RecordBuilder("RC").Set(Field{12, 17, FieldKind::kText}, "1../../../..00001").Build()},
      {"course record of a race on 30 February", With(rc, RC::RaceKey.pos, "20210230")},
      {"breeding number with a slash", With(hn, HN::HansyokuNum.pos, "000123/567")},
      {"offspring code with a slash", RecordBuilder("SK").Set(SK::KettoNum, "2021/06226").Build()},
      // The end of the record.
      {"race without CR LF", WithEnd(ra, "  ")},
      {"horse ending in LF CR", WithEnd(um, "\n\r")},
      {"training ending in CR NUL", WithEnd(hc, "\r\0"s)},
      {"jockey ending in two NULs", WithEnd(ks, "\0\0"s)},
      {"sale without CR LF", WithEnd(hs, "..")},
      {"cut-off record", RA('1', kRaceA).substr(0, 500)},
      {"record longer than its kind", RA('1', kRaceA) + "XX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A record that came out empty would no longer test the damage its case names.
    ASSERT_FALSE(c.rec.empty());
    // Both ways into the store have to refuse the record: the one through the batch and the one
    // that stores at once.
    EXPECT_EQ(FileRecord(c.rec, "RACE"), FileResult::kBadRecord);
    EXPECT_EQ(StoreRecordNow(c.rec), FileResult::kBadRecord);
  }
  EXPECT_EQ(RecBatchCount, 0);
  // The flush comes before the look at the folder, so a refused record that had been kept
  // somewhere would show up as a file.
  EXPECT_TRUE(FlushRecBatch());
  EXPECT_FALSE(sys::DirectoryExists(JraDataDir));
}

// Only key fields are checked: the service leaves number fields without a
// value blank, and records of local and overseas races have kinds A and B.
TEST_F(RecordWriterTest, BlankNumberFieldsAndTheKindsOfEveryTypeAreFiled) {
  // An empty string leaves the field blank, unlike a number, which would put digits there.
  std::string blankWeight = RecordBuilder("SE", '2')
                                .Set(SE::RaceKey, kRaceA)
                                .Set(SE::Umaban, 3)
                                .Set(SE::KettoNum, "2021104321")
                                .Set(SE::BaTaijyu, "")
                                .Set(SE::ZogenSa, "")
                                .Set(SE::Odds, "")
                                .Build();
  RecordBuilder odds("O1", '3');
  odds.Set(O1::RaceKey, kRaceA).Set(O1::HappyoTime, "");
  // Leaves the first four slots as the builder made them, so used and blank slots occur in one
  // record.
  for (int i = 5; i <= O1::TansyoOdds.count; ++i) odds.Set(O1::TansyoOdds.At(i), "");
  RecordBuilder entries("TK", '2');
  entries.Set(TK::RaceKey, kRaceA).Set(TK::TorokuTosu, "");
  // Here every slot is blank, as is the number of nominees set above; only the race key has a
  // value.
  for (int i = 1; i <= TK::UmaKettoNum.count; ++i) entries.Set(TK::UmaKettoNum.At(i), "");
  struct Case {
    const char* name;
    std::string rec;
    const char* path;
  } cases[] = {
      {"runner before weighing", blankWeight, "2024/SE/SE20240526.dat"},
      {"odds with unused slots", odds.Build(), "2024/O1/O120240526.dat"},
      {"special registration without nominees", entries.Build(), "TK/TK.dat"},
      {"runner of a local race, kind A", SE('A', kLocalRace, 1, "2021104321"), "2024/SEb/SEb20240526.dat"},
      {"race overseas, kind B", RA('B', kOverseasRace), "2024/RAb/RAb20240526.dat"},
      {"cancelled race, kind 9", RA('9', kRaceB), "2024/RA/RA20240526.dat"},
      {"final payout, kind 2", Keyed("HR", '2', kRaceA), "2024/HR/HR20240526.dat"},
      {"final votes, kind 5", Keyed("H6", '5', kRaceA), "2024/H6/H620240526.dat"},
      {"horse struck off, kind 9", UM('9', "2021104321", "アイ"), "2021/UM/UM2021AA.dat"},
      {"schedule after the meeting, kind 3",
       RecordBuilder("YS", '3').Set(YS::DayKey, "20240526050208").Build(), "2024/YS2024.dat"},
      {"WIN5 final, kind 7", RecordBuilder("WF", '7').Set(WF::KaisaiDate, "20240526").Build(),
       "2024/WF/WF20240526.dat"},
      {"jockey updated, kind 2", KS('2', "a0123", "2024"), "2024/KS2024.dat"},
  };
  // Unlike the tables above, the cases share the fixture's one store.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.rec.empty());
    Import({c.rec}, "TOKU");
    const std::vector<std::string> stored = Records(c.path);
    // Looks for the record among those in its file, so a case does not fail because another one
    // has filed into the same place.
    EXPECT_TRUE(std::find(stored.begin(), stored.end(), c.rec) != stored.end());
  }
}

TEST_F(RecordWriterTest, RunnerBatchGoesOutAt648) {
  // "2021", six digits and the closing NUL make exactly 11 bytes.
  char code[11];
  for (int i = 0; i < 648; ++i) {
    // i + 1 gives each runner a code of its own. Equal codes would replace one another in the
    // batch, and it would never fill.
    std::snprintf(code, sizeof code, "2021%06d", i + 1);
    ASSERT_EQ(FileRecord(SE('1', kRaceA, 1, code), "RACE"), FileResult::kFiled);
  }
  EXPECT_EQ(RecBatchCount, 648);
  // The full batch is still in memory: reaching 648 does not write it, only the next record does.
  EXPECT_EQ(OnDisk("2024/SE/SE20240526.dat", SE::kLength), 0u);
  ASSERT_EQ(FileRecord(SE('1', kRaceA, 1, "2022000001"), "RACE"), FileResult::kFiled);
  // The 649th record pushed the 648 before it out and is now alone in a new batch. OnDisk is
  // needed here, as Records would flush that one as well.
  EXPECT_EQ(OnDisk("2024/SE/SE20240526.dat", SE::kLength), 648u);
  EXPECT_EQ(RecBatchCount, 1);
}

// The same limit test in one loop: the record with i = 4000 is the 4001st, so it sends the first
// 4000 to disk and stays behind itself.
TEST_F(RecordWriterTest, TrainingBatchGoesOutAt4000) {
  char code[11];
  for (int i = 0; i < 4001; ++i) {
    std::snprintf(code, sizeof code, "2021%06d", i + 1);
    ASSERT_EQ(FileRecord(HC('1', "20240522", 600, code), "SLOP"), FileResult::kFiled);
  }
  EXPECT_EQ(OnDisk("2024/HC/HC20240522.dat", HC::kLength), 4000u);
  EXPECT_EQ(RecBatchCount, 1);
}

// A batch belongs to one type and one file. The steps build on each other, each record pushing out
// the batch left by the one before it.
TEST_F(RecordWriterTest, BatchGoesOutWhenKindOrFileChanges) {
  ASSERT_EQ(FileRecord(RA('1', kRaceA), "RACE"), FileResult::kFiled);
  EXPECT_EQ(RecBatchCount, 1);
  ASSERT_EQ(FileRecord(RA('1', "2024052705020811"), "RACE"), FileResult::kFiled);  // next day's file
  EXPECT_EQ(OnDisk("2024/RA/RA20240526.dat", RA::kLength), 1u);
  // The second race is batched for its own day and waits there, while the first day's file is
  // already written.
  EXPECT_EQ(OnDisk("2024/RA/RA20240527.dat", RA::kLength), 0u);
  ASSERT_EQ(FileRecord(SE('1', kRaceA, 1, "2021104321"), "RACE"), FileResult::kFiled);  // other kind
  EXPECT_EQ(OnDisk("2024/RA/RA20240527.dat", RA::kLength), 1u);
  // Horses do not enter the batch, yet filing one still sends the waiting runner out, which leaves
  // the count at 0.
  ASSERT_EQ(FileRecord(UM('1', "2021104321", "アイ"), "DIFN"), FileResult::kFiled);  // written at once
  // Records flushes first, which the horse needs: it may still be held back in its open store
  // file.
  EXPECT_EQ(Records("2024/SE/SE20240526.dat").size(), 1u);
  EXPECT_EQ(Records("2021/UM/UM2021AA.dat").size(), 1u);
  EXPECT_EQ(RecBatchCount, 0);
}

TEST_F(RecordWriterTest, RecordsFiledOutsideAnImportAreOnDiskOnceTheStoreIsFlushed) {
  // Batched kinds (RA, SE) and a held-back one (UM), filed by a caller that
  // is no import and never writes the batch itself.
  ASSERT_EQ(FileRecord(UM('1', "2021104321", "アイ"), "DIFN"), FileResult::kFiled);
  // The runner waits in the batch until the race on the next line, a different type, pushes it
  // out.
  ASSERT_EQ(FileRecord(SE('1', kRaceA, 1, "2021104321"), "RACE"), FileResult::kFiled);
  ASSERT_EQ(FileRecord(RA('1', kRaceA), "RACE"), FileResult::kFiled);
  // The checked reader flushes the store before it looks.
  EXPECT_EQ(ReadRaceDayFilesOf(kRaceA, kRaceFile).Records(kRaceFile), RA('1', kRaceA));
  // Leaves a record in the batch again, so the flush below has to write both the batch and the
  // open files.
  ASSERT_EQ(FileRecord(RA('1', kRaceB), "RACE"), FileResult::kFiled);
  ASSERT_TRUE(FlushStoreFiles());
  EXPECT_EQ(RecBatchCount, 0);
  const struct {
    const char* file;
    std::size_t length;
    std::size_t records;
  } files[] = {{"2021/UM/UM2021AA.dat", UM::kLength, 1},
               {"2024/SE/SE20240526.dat", SE::kLength, 1},
               {"2024/RA/RA20240526.dat", RA::kLength, 2}};
  // By OnDisk and not Records, which would flush by itself and hide a flush that had done only
  // half the work.
  for (const auto& f : files) EXPECT_EQ(OnDisk(f.file, f.length), f.records) << f.file;
  // Read back from disk by a reader that knows nothing of the writer.
  ResetRecordWriter();
  // Drops what is remembered of the file, so the next read has to come from disk. The two races
  // then follow each other in the order they were filed.
  ForgetStoreFile(JraDataDir + "/2024/RA/RA20240526.dat");
  EXPECT_EQ(ReadRaceDayFilesOf(kRaceB, kRaceFile).Records(kRaceFile), RA('1', kRaceA) + RA('1', kRaceB));
}

// The flush after the drop succeeds because an empty batch is no error.
TEST_F(RecordWriterTest, DroppedBatchIsNotWritten) {
  ASSERT_EQ(FileRecord(RA('1', kRaceA), "RACE"), FileResult::kFiled);
  DropRecBatch();
  EXPECT_TRUE(FlushRecBatch());
  EXPECT_TRUE(Records("2024/RA/RA20240526.dat").empty());
}

TEST_F(RecordWriterTest, ResetDropsTheBatchAndClosesTheFilesWhenAWriteFails) {
  test::MarkBeforeTheLimit({JraDataDir + "/2021/UM/UM2021AA.dat", JraDataDir + "/2024/RA/RA20240526.dat"});
  {
    // 100 bytes is less than a single record, so no record can be written while the limit is in
    // force. The block ends it before the checks below read and reset the store again.
    sys::test::FileSizeLimit limit(100);
    ASSERT_EQ(FileRecord(UM('1', "2021104321", "アイ"), "DIFN"), FileResult::kFiled);  // held back
    ASSERT_EQ(FileRecord(RA('1', kRaceA), "RACE"), FileResult::kFiled);                // batched
    // Reports the failure, but still has to let go of everything: the checks after the block find
    // the batch empty and both records gone.
    EXPECT_FALSE(ResetRecordWriter());
  }
  // Both files fail to grow, and the error that is kept names the horse's file. EFBIG is the
  // system's answer to a write past the size limit.
  EXPECT_NE(LastStoreError().path.find("UM2021AA.dat"), std::string::npos);
  EXPECT_EQ(LastStoreError().kind, FileFault::Kind::kWrite);
  EXPECT_EQ(LastStoreError().error, EFBIG);
  EXPECT_EQ(RecBatchCount, 0);
  // Closed: the held record went with its file and is not written later.
  EXPECT_TRUE(Records("2021/UM/UM2021AA.dat").empty());
  EXPECT_TRUE(Records("2024/RA/RA20240526.dat").empty());
  // With nothing left to write this reset succeeds, and it also clears the stored error.
  EXPECT_TRUE(ResetRecordWriter());
  EXPECT_TRUE(LastStoreError().path.empty());
}

TEST_F(RecordWriterTest, UnwritableStoreIsAFileErrorOfTheFolder) {
  // An ordinary file under the store's name makes it impossible to create any folder below it.
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir, "a file where the folder should be"));
  // Cleared so that a value left from earlier calls cannot satisfy the last check of this test.
  errno = 0;
  EXPECT_EQ(FileRecord(UM('1', "2021104321", "アイ"), "DIFN"), FileResult::kFileError);
  // The path is that of the folder that could not be made, not of the horse file that would have
  // gone into it.
  EXPECT_EQ(LastStoreError().path, JraDataDir + "/2021/UM");
  EXPECT_EQ(LastStoreError().kind, FileFault::Kind::kCreateFolder);
  EXPECT_NE(LastStoreError().error, 0);
}

TEST_F(RecordWriterTest, StoredRecordWithANulDataKindIsReplacedLikeAnyOther) {
  // Written by an older writer: the data kind byte is NUL.
  std::string broken = RA('5', kRaceA);
  broken[2] = '\0';
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/RA"));
  // The second race is there to show that the replacement keeps its place and leaves its neighbour
  // alone.
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/2024/RA/RA20240526.dat", broken + RA('1', kRaceB)));
  Import({RA('2', kRaceA)});
  EXPECT_TRUE(Records("2024/RA/RA20240526.dat") == (std::vector<std::string>{RA('2', kRaceA), RA('1', kRaceB)}));

  // Import has reset the writer, so the file can be written directly again. This time the incoming
  // record is a delete, which is dropped unless it finds its key: the expected 0 record proves
  // that the one with the NUL kind was found.
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/2024/RA/RA20240526.dat", broken));
  Import({RA('0', kRaceA)});
  EXPECT_TRUE(Records("2024/RA/RA20240526.dat") == (std::vector<std::string>{RA('0', kRaceA)}));
}

}  // namespace
}  // namespace tavrin
