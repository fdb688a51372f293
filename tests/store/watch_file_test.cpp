// The watch files of horses: their layout, the edits of registrations and
// the two lists the home tab builds from them, over a small user folder.
#include "store/watch_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/watch_lists.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "store/watch_list_rows.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/core/open_faults.h"

namespace tavrin {
namespace {

// Stands for the current year in these tests. The ten years that edits and the id table reach are
// counted back from it, so 2017 is the oldest year inside and 2016 the first one outside.
constexpr std::int32_t kYear = 2026;

// Builds a valid record that is still watched. The first four digits of the key decide which
// year's file a registration goes to, and the first four of the horse id serve as the year of
// birth when an age is shown.
NeraiumaRecord Rec(const std::string& key, const std::string& id, const std::string& rank = "Ｂ",
                   const std::string& comment = "", const std::string& stop = kNeraiumaWatched) {
  NeraiumaRecord r;
  r.raceKey = key;
  r.stopDate = stop;
  r.horseId = id;
  r.name = "テストホース";
  r.sex = "牡";
  r.rank = rank;
  r.comment = comment;
  return r;
}

class WatchFileTest : public CoreTest {
 protected:
  std::string Path(std::int32_t year) { return NeraiumaFilePath(YosouDir, year); }
  // A missing file reads as an empty string, so comparing with an earlier copy proves something
  // just where Put has written the file first.
  std::string Bytes(std::int32_t year) { return sys::ReadWholeFile(Path(year)).value_or(""); }
  // Writes the file directly, without the registration code, so a test can start from states that
  // the edits themselves would refuse or change. The records go through the same encoder as the
  // program's, and the order of recs is the order in the file.
  void Put(std::int32_t year, const std::vector<NeraiumaRecord>& recs) {
    std::string bytes = "100\r\n";
    for (const NeraiumaRecord& r : recs) bytes += NeraiumaRecordBytes(r);
    ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/Neraiuma"));
    ASSERT_TRUE(sys::WriteWholeFile(Path(year), bytes));
  }
  // (horse id, rank, stop date) of each record of year's file.
  std::vector<std::string> Summary(std::int32_t year) {
    std::vector<std::string> out;
    // Reads the file back through the parser instead of comparing bytes. A missing file yields an
    // empty list, and a watched record shows the stop date 00000000.
    for (const NeraiumaRecord& r : ReadNeraiumaYear(YosouDir, year).records)
      out.push_back(r.RaceDate() + " " + r.horseId + " " + r.rank + " " + r.stopDate);
    return out;
  }
};

TEST_F(WatchFileTest, RecordLayoutRoundTripsByteForByte) {
  // A record as the files hold it: name padded with full-width spaces, the
  // half-width gelding sign, the comment padded with blanks.
  const std::string rec = std::string("2025052605021011") + "00000000" + "2021104567" + "アーバンスカイ　　" +
                          "ｾﾝ" + "Ａ" + std::string("末脚鋭い") + std::string(52, ' ') + "\r\n";
  // The fields add up as 16 race key, 8 stop date, 10 horse id, 18 name, 2 sex, 2 rank, 60 comment
  // and 2 line break. Full-width characters take two bytes and the half-width gelding sign one
  // byte per character, so these literals depend on the source's Shift-JIS encoding.
  ASSERT_EQ(rec.size(), 118u);
  const NeraiumaRecord r = ParseNeraiumaRecord(rec);
  EXPECT_EQ(r.horseId, "2021104567");
  EXPECT_EQ(r.sex, "ｾﾝ");
  EXPECT_EQ(r.rank, "Ａ");
  EXPECT_EQ(NeraiumaRecordBytes(r), rec);
  // A whole file survives a read and a rewrite unchanged: stopping a horse
  // that is not in it writes nothing, overwriting a record with itself
  // gives the same bytes.
  Put(2025, {r, Rec("2025060105021001", "2021100001")});
  const std::string before = Bytes(2025);
  // The last argument chooses between the one file named (false) and all ten years (true). No
  // record has this id, so the result is kNotFound and the file is left alone.
  EXPECT_EQ(SetNeraiumaStop(YosouDir, kYear, 2025, "1999999999", "20260101", false).result,
            NeraiumaResult::kNotFound);
  // The record's key begins with 2025, which leads to the file just written. Horse and race match
  // its first record, so that record is replaced in place and nothing is appended.
  EXPECT_EQ(RegisterNeraiumaRecord(YosouDir, kYear, r).result, NeraiumaResult::kDone);
  EXPECT_EQ(Bytes(2025), before);
  // Long texts are cut to their fields without splitting a character.
  NeraiumaRecord longer = Rec("2025060105021001", "2021100002", "Ｃ", std::string(59, 'x') + "あ");
  longer.name = "ヴァイスリヴィエルヴァイス";
  const std::string bytes = NeraiumaRecordBytes(longer);
  ASSERT_EQ(bytes.size(), 118u);
  // The parser hands the comment back with its padding, so the blank that replaced the dropped
  // character is part of the expected text.
  EXPECT_EQ(ParseNeraiumaRecord(bytes).comment, std::string(59, 'x') + " ");
  EXPECT_EQ(ParseNeraiumaRecord(bytes).name, "ヴァイスリヴィエル");
}

TEST_F(WatchFileTest, EditsOfRegistrations) {
  struct Case {
    const char* name;
    std::vector<NeraiumaRecord> start;  // the 2025 file; empty: none
    int action;  // 0 register `rec`, 1 delete id/date, 2 stop first, 3 resume all years
    NeraiumaRecord rec;
    NeraiumaResult result;
    std::vector<std::string> after;  // the 2025 file; empty: the file is gone
  };
  const std::string k1 = "2025050405021011", k2 = "2025061205021011";
  // The expected lists also fix the order of the records. In the overwriting case the first record
  // stays first, its rank goes from Ｂ to Ａ, and its stop date 20250601 returns to 00000000 because
  // the new record carries the watched value. The two stopping cases differ in reach: one file
  // changes its first match, ten years change every match.
  const Case cases[] = {
      {"register into a missing file", {}, 0, Rec(k1, "2021100001", "Ｓ"), NeraiumaResult::kDone,
       {"20250504 2021100001 Ｓ 00000000"}},
      {"same horse and race overwrites, watched again",
       {Rec(k1, "2021100001", "Ｂ", "", "20250601"), Rec(k2, "2021100002")}, 0, Rec(k1, "2021100001", "Ａ"),
       NeraiumaResult::kDone, {"20250504 2021100001 Ａ 00000000", "20250612 2021100002 Ｂ 00000000"}},
      {"same horse from another race appends", {Rec(k1, "2021100001")}, 0, Rec(k2, "2021100001", "Ｃ"),
       NeraiumaResult::kDone, {"20250504 2021100001 Ｂ 00000000", "20250612 2021100001 Ｃ 00000000"}},
      {"delete closes the gap", {Rec(k1, "2021100001"), Rec(k2, "2021100002"), Rec(k2, "2021100003")}, 1,
       Rec(k2, "2021100002"), NeraiumaResult::kDone,
       {"20250504 2021100001 Ｂ 00000000", "20250612 2021100003 Ｂ 00000000"}},
      {"deleting the only record removes the file", {Rec(k1, "2021100001")}, 1, Rec(k1, "2021100001"),
       NeraiumaResult::kDone, {}},
      {"delete of another date finds nothing", {Rec(k1, "2021100001")}, 1, Rec(k2, "2021100001"),
       NeraiumaResult::kNotFound, {"20250504 2021100001 Ｂ 00000000"}},
      {"stop in one file stops only the first record", {Rec(k1, "2021100001"), Rec(k2, "2021100001")}, 2,
       Rec(k1, "2021100001"), NeraiumaResult::kDone,
       {"20250504 2021100001 Ｂ 20260301", "20250612 2021100001 Ｂ 00000000"}},
      {"resume over the ten years resumes all",
       {Rec(k1, "2021100001", "Ｂ", "", "20260301"), Rec(k2, "2021100001", "Ｂ", "", "20260301")}, 3,
       Rec(k1, "2021100001"), NeraiumaResult::kDone,
       {"20250504 2021100001 Ｂ 00000000", "20250612 2021100001 Ｂ 00000000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case begins without a file, so a leftover of the case before cannot pass for its
    // result. The return value is ignored because the first round has nothing to delete.
    sys::DeleteFile(Path(2025));
    if (!c.start.empty()) Put(2025, c.start);
    NeraiumaWrite w;
    // Action 2 passes false and so edits the 2025 file alone, while the default branch passes true
    // and the watched value, which resumes the horse over the whole range of years.
    switch (c.action) {
      case 0: w = RegisterNeraiumaRecord(YosouDir, kYear, c.rec); break;
      case 1: w = DeleteNeraiumaRecord(YosouDir, 2025, c.rec.horseId, c.rec.RaceDate()); break;
      case 2: w = SetNeraiumaStop(YosouDir, kYear, 2025, c.rec.horseId, "20260301", false); break;
      default: w = SetNeraiumaStop(YosouDir, kYear, 2025, c.rec.horseId, kNeraiumaWatched, true); break;
    }
    EXPECT_EQ(w.result, c.result);
    EXPECT_EQ(Summary(2025), c.after);
    // An empty summary would also come from a file that holds just its header, so the file's
    // absence is checked separately.
    EXPECT_EQ(sys::FileExists(Path(2025)), !c.after.empty());
  }
}

// 2017 and 2026 are the two ends of the ten-year range, and 2020 lies between them with a second
// horse whose record must come through both edits untouched.
TEST_F(WatchFileTest, StopAndDeleteOfAHorseReachEveryYear) {
  Put(2017, {Rec("2017050405021011", "2015100001")});
  Put(2020, {Rec("2020050405021011", "2015100001"), Rec("2020050405021011", "2015100002")});
  Put(2026, {Rec("2026010505021011", "2015100001")});
  // The year 2020 names the file the edit starts from, but with true as the last argument the stop
  // date must also reach the files at both ends of the range.
  EXPECT_EQ(SetNeraiumaStop(YosouDir, kYear, 2020, "2015100001", "20260301", true).result, NeraiumaResult::kDone);
  EXPECT_EQ(Summary(2017), std::vector<std::string>{"20170504 2015100001 Ｂ 20260301"});
  EXPECT_EQ(Summary(2026), std::vector<std::string>{"20260105 2015100001 Ｂ 20260301"});
  EXPECT_EQ(Summary(2020)[1], "20200504 2015100002 Ｂ 00000000");
  EXPECT_EQ(DeleteNeraiumaHorse(YosouDir, kYear, "2015100001").result, NeraiumaResult::kDone);
  // These two files held no other horse, so removing its record empties them and they are deleted.
  // The 2020 file stays because one record is left in it.
  EXPECT_FALSE(sys::FileExists(Path(2017)));
  EXPECT_FALSE(sys::FileExists(Path(2026)));
  EXPECT_EQ(Summary(2020), std::vector<std::string>{"20200504 2015100002 Ｂ 00000000"});
}

TEST_F(WatchFileTest, AYearFileHoldsTenThousandRegistrations) {
  std::vector<NeraiumaRecord> recs;
  // Leaves room for exactly one more record. The ids count up from 2021000000, so neither
  // 2021999999 nor 2022000000, used below, is among them.
  for (int i = 0; i < kNeraiumaYearLimit - 1; ++i)
    recs.push_back(Rec("2025050405021011", std::to_string(2021000000 + i)));
  Put(2025, recs);
  const NeraiumaRecord last = Rec("2025050405021011", "2021999999");
  EXPECT_EQ(RegisterNeraiumaRecord(YosouDir, kYear, last).result, NeraiumaResult::kDone);
  const std::string full = Bytes(2025);
  // Five bytes of header, then 118 for each record: the registration that reaches the limit is
  // still accepted.
  EXPECT_EQ(full.size(), 5u + 118u * kNeraiumaYearLimit);
  // Full: neither a new registration nor an update of one is written.
  EXPECT_EQ(RegisterNeraiumaRecord(YosouDir, kYear, Rec("2025050405021011", "2022000000")).result,
            NeraiumaResult::kFull);
  // This horse and race are already in the file, so the update would not make it any longer. It is
  // refused all the same, which means that the check for a full file does not depend on whether a
  // match exists.
  EXPECT_EQ(RegisterNeraiumaRecord(YosouDir, kYear, Rec("2025050405021011", "2021999999", "Ｓ")).result,
            NeraiumaResult::kFull);
  EXPECT_EQ(Bytes(2025), full);
}

TEST_F(WatchFileTest, AFailedWriteSaysSoAndLeavesTheFileWhole) {
  Put(2025, {Rec("2025050405021011", "2021100001")});
  const std::string before = Bytes(2025);
  // The file's place taken by a folder: it cannot be replaced.
  ASSERT_TRUE(sys::ForceDirectories(Path(2024)));
  // The key's year, 2024, leads to the path where the folder stands. The result must name that
  // path and carry a system error code, and the fault must be told as one of writing.
  const NeraiumaWrite w = RegisterNeraiumaRecord(YosouDir, kYear, Rec("2024050405021011", "2021100001"));
  EXPECT_EQ(w.result, NeraiumaResult::kFailed);
  EXPECT_EQ(w.status.kind, FileFault::Kind::kWrite);
  EXPECT_EQ(w.status.path, Path(2024));
  EXPECT_NE(w.status.error, 0);
  // A folder in the way of the watch folder: nothing can be created.
  ASSERT_TRUE(sys::RemoveDir(Path(2024)));
  EXPECT_EQ(Bytes(2025), before);
  const std::string other = dir_.Path() + "/other";
  ASSERT_TRUE(sys::ForceDirectories(other));
  // An ordinary file bears the name of the watch folder, so the folder cannot be made below this
  // user folder and the registration has nowhere to go.
  ASSERT_TRUE(sys::WriteWholeFile(other + "/Neraiuma", "not a folder"));
  EXPECT_EQ(RegisterNeraiumaRecord(other, kYear, Rec("2025050405021011", "2021100001")).result,
            NeraiumaResult::kFailed);
}

TEST_F(WatchFileTest, ADamagedFileGivesItsWholeRecordsAndSaysWhere) {
  const std::string r1 = NeraiumaRecordBytes(Rec("2026050405021011", "2022100001", "Ａ", "末脚"));
  const std::string r2 = NeraiumaRecordBytes(Rec("2026061205021011", "2022100002", "Ｂ", "先行"));
  const std::string r3 = NeraiumaRecordBytes(Rec("2026062005021011", "2022100003", "Ｃ"));
  // Puts bytes in place of the single byte at offset at: one byte keeps the length of 118, an
  // empty string shortens the record and two bytes lengthen it. The record is passed by value, so
  // r1 to r3 stay intact for the other cases.
  const auto with = [](std::string rec, std::size_t at, const std::string& bytes) { return rec.replace(at, 1, bytes); };
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> ids;  // the records handed back
    std::string damage;            // the start of what is told; empty: sound
  };
  // The offsets follow the layout: race key from 0, stop date from 16, horse id from 24, name from
  // 34, sex from 52, rank from 54, comment from 56. The change at 20 thus turns the stop date
  // 00000000 into 00003000. For the rank, the two bytes of Ｄ replace the first byte of Ａ, and
  // removing byte 56 then takes away its old second byte, so the length is right again and just
  // the value is wrong. A damaged header alone costs no record.
  const Case cases[] = {
      {"sound", "100\r\n" + r1 + r2 + r3, {"2022100001", "2022100002", "2022100003"}, ""},
      // The records behind a stray byte are found again at their line breaks.
      {"a stray byte before the second record", "100\r\n" + r1 + "X" + r2 + r3, {"2022100001", "2022100002", "2022100003"},
       "2件目の登録が正しくありません。"},
      {"a stray byte inside the first record", "100\r\n" + with(r1, 20, "99") + r2 + r3,
       {"2022100002", "2022100003"}, "1件目の登録が正しくありません。"},
      {"a byte lost in the second record", "100\r\n" + r1 + with(r2, 40, "") + r3, {"2022100001", "2022100003"},
       "2件目の登録が正しくありません。"},
      {"a header of another version", "101\r\n" + r1 + r2, {"2022100001", "2022100002"},
       "先頭の行が「100」ではありません。"},
      {"a letter in a race key", "100\r\n" + with(r1, 3, "X") + r2, {"2022100002"}, "1件目の登録が正しくありません。"},
      {"a month 13 in a stop date", "100\r\n" + r1 + with(r2, 20, "3") + r3, {"2022100001", "2022100003"},
       "2件目の登録が正しくありません。"},
      {"a NUL in a comment", "100\r\n" + r1 + with(r2, 60, std::string(1, '\0')), {"2022100001"},
       "2件目の登録が正しくありません。"},
      {"a half character at the end of a name", "100\r\n" + with(with(r1, 50, " "), 51, "\x83"), {},
       "1件目の登録が正しくありません。"},
      {"a rank no dialog gives", "100\r\n" + with(with(r1, 54, "Ｄ"), 56, ""), {}, "1件目の登録が正しくありません。"},
      {"a torn last record", "100\r\n" + r1 + r2.substr(0, 50), {"2022100001"}, "2件目の登録が正しくありません。"},
      {"two damaged places", "100\r\n" + r1.substr(1) + r2 + "?" + r3, {"2022100002", "2022100003"},
       "1件目の登録が正しくありません（ほか1か所）。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Parses bytes held in memory, so the file name and the year are plain arguments and no file
    // has to exist.
    const NeraiumaYear y = ParseNeraiumaYear(c.bytes, "Nerai2026.dat", 2026);
    std::vector<std::string> ids;
    for (const NeraiumaRecord& r : y.records) ids.push_back(r.horseId);
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(y.status.kind, c.damage.empty() ? FileFault::Kind::kNone : FileFault::Kind::kDamaged);
    // Compares just the start of the message. For the sound case that start is empty and the
    // comparison holds for any text, so the check of the kind above is what covers it.
    EXPECT_EQ(y.status.damage.substr(0, c.damage.size()), c.damage);
    if (!c.damage.empty()) {
      // The message also tells how many records remain in use, and that number must agree with the
      // records handed back, even when it is 0.
      EXPECT_NE(y.status.damage.find("正しく読めた" + std::to_string(c.ids.size()) + "件の登録だけを使います"),
                std::string::npos);
    }
  }
}

TEST_F(WatchFileTest, AnEditOfADamagedFileKeepsItFirstAndWritesTheWholeRecords) {
  const NeraiumaRecord a = Rec("2025050405021011", "2021100001", "Ａ"), b = Rec("2025061205021011", "2021100002");
  // The stray X stands between two whole records, so both can be recovered and the edit below has
  // to lose nothing but that byte.
  const std::string damaged = "100\r\n" + NeraiumaRecordBytes(a) + "X" + NeraiumaRecordBytes(b);
  ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/Neraiuma"));
  ASSERT_TRUE(sys::WriteWholeFile(Path(2025), damaged));
  // Reading leaves it as it is.
  EXPECT_EQ(ReadNeraiumaYear(YosouDir, 2025).status.kind, FileFault::Kind::kDamaged);
  EXPECT_EQ(Bytes(2025), damaged);
  const NeraiumaRecord c = Rec("2025070105021011", "2021100003", "Ｓ");
  // The edit has to rewrite the file from the records it could parse. The damaged bytes are
  // therefore kept under another name first, and the caller learns that name from keptCopies.
  const NeraiumaWrite w = RegisterNeraiumaRecord(YosouDir, kYear, c);
  EXPECT_EQ(w.result, NeraiumaResult::kDone);
  EXPECT_EQ(w.keptCopies, std::vector<std::string>{Path(2025) + ".damaged"});
  EXPECT_EQ(sys::ReadWholeFile(Path(2025) + ".damaged"), damaged);
  // The rewritten file holds both recovered records in their old order, then the new one, without
  // the X, and so reads as sound from here on.
  EXPECT_EQ(Bytes(2025), "100\r\n" + NeraiumaRecordBytes(a) + NeraiumaRecordBytes(b) + NeraiumaRecordBytes(c));
  EXPECT_EQ(ReadNeraiumaYear(YosouDir, 2025).status.kind, FileFault::Kind::kNone);
  // Damaged again later: the first copy stays, the second goes beside it.
  ASSERT_TRUE(sys::WriteWholeFile(Path(2025), damaged));
  // The damaged bytes put back do not contain the third horse, which is why the summary below
  // lists two records. The name ending in .damaged is taken by now, so the second copy gets the
  // next one.
  const NeraiumaWrite again = SetNeraiumaStop(YosouDir, kYear, 2025, "2021100002", "20260301", false);
  EXPECT_EQ(again.keptCopies, std::vector<std::string>{Path(2025) + ".damaged2"});
  EXPECT_EQ(sys::ReadWholeFile(Path(2025) + ".damaged"), damaged);
  EXPECT_EQ(Summary(2025), (std::vector<std::string>{"20250504 2021100001 Ａ 00000000", "20250612 2021100002 Ｂ 20260301"}));
}

TEST_F(WatchFileTest, AFileThatCannotBeReadIsToldAsARead) {
  Put(2025, {Rec("2025050405021011", "2021100001")});
  const std::string before = Bytes(2025);
  {
    // Opening this path for reading gives EIO until the end of the block. The comparison of bytes
    // comes after the block because it needs to read the file itself.
    test::OpenFault fault(test::ReadingFrom(Path(2025)), EIO);
    const NeraiumaYear y = ReadNeraiumaYear(YosouDir, 2025);
    EXPECT_EQ(y.status.kind, FileFault::Kind::kRead);
    EXPECT_EQ(y.status.error, EIO);
    EXPECT_TRUE(y.records.empty());
    // Both edits run while the list is being built, still under the fault. An unreadable file must
    // not be treated like a missing one: registering would then start a new file and the horse
    // already registered would be lost.
    for (const NeraiumaWrite& w : {RegisterNeraiumaRecord(YosouDir, kYear, Rec("2025060105021011", "2021100002")),
                                   DeleteNeraiumaRecord(YosouDir, 2025, "2021100001", "20250504")}) {
      EXPECT_EQ(w.result, NeraiumaResult::kFailed);
      EXPECT_EQ(w.status.kind, FileFault::Kind::kRead);
      EXPECT_EQ(w.status.error, EIO);
    }
    // Just the 2025 file exists here. It accounts for the single entry, and the missing files of
    // the other years add none.
    EXPECT_EQ(LoadNeraiumaIds(YosouDir, kYear).size(), 1u);
  }
  EXPECT_EQ(Bytes(2025), before);
}

// A registration without a race has no year in its key, so it is stored in the current year's file
// and not in one for year 0.
TEST_F(WatchFileTest, ARegistrationWithoutARaceIsListedWithThisYear) {
  const NeraiumaWrite w = RegisterNeraiumaRecord(YosouDir, kYear, Rec(kNeraiumaNoRace, "2023100001"));
  EXPECT_EQ(w.path, Path(kYear));
  EXPECT_FALSE(sys::FileExists(NeraiumaFilePath(YosouDir, 0)));
  const NeraiumaRows rows = MainNeraiumaRows(YosouDir, kYear, NeraiumaItemYears(0, kYear, {}));
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0].cells[1], "(未出走)");
  EXPECT_EQ(rows.rows[0].fileYear, kYear);
  // Found again for an edit by its file's year.
  EXPECT_TRUE(FindNeraiumaRecord(YosouDir, kYear, "2023100001", kNeraiumaNoRace).has_value());
  // The key's date is 00000000 and cannot lead back to the file. The row's fileYear has to be
  // handed to the delete instead.
  EXPECT_EQ(DeleteNeraiumaRecord(YosouDir, rows.rows[0].fileYear, "2023100001", "00000000").result,
            NeraiumaResult::kDone);
}

TEST_F(WatchFileTest, IdTableHoldsAllTenYearsWithStoppedMarked) {
  Put(kYear, {Rec("2026010505021011", "2022100001"), Rec("2026020105021011", "2022100002", "Ｂ", "", "20260301")});
  Put(kYear - 9, {Rec("2017050405021011", "2015100009")});
  Put(kYear - 10, {Rec("2016050405021011", "2014100010")});
  // Fills the shared table that OnNeraiumaList looks in. Its index is the current year minus the
  // file's year plus one, so 2026 goes to 1 and 2017 to 10, while 2016 has no place. A stopped
  // horse keeps its slot, but the marker stands there instead of its id.
  LoadNeraiumaIds(YosouDir, kYear);
  EXPECT_EQ(NeraiumaIds[1], (std::vector<std::string>{"2022100001", kNeraiumaStopped}));
  EXPECT_EQ(NeraiumaIds[10], std::vector<std::string>{"2015100009"});
  EXPECT_TRUE(OnNeraiumaList("2015100009"));
  EXPECT_FALSE(OnNeraiumaList("2022100002"));
  EXPECT_FALSE(OnNeraiumaList("2014100010"));
}

TEST_F(WatchFileTest, MainListOrdersByRaceKeyLaterRegistrationFirst) {
  NeraiumaRecord stopped = Rec("2026030105021011", "2022100003", "Ａ", "", "20260310");
  stopped.name = "ストップ";
  Put(kYear, {Rec("2026010505021011", "2022100001", "Ｓ", "逃げ"), Rec("2026030105021011", "2022100002"),
              stopped, Rec("2026020105021011", "2019100004", "Ｃ")});
  Put(kYear - 1, {Rec("2025120105021011", "2022100005")});
  // The years that have a file, newest first. They are handed to NeraiumaItemYears, which turns
  // the number of a menu item into the years to list.
  const std::vector<std::int32_t> period = NeraiumaPeriodYears(YosouDir, kYear);
  EXPECT_EQ(period, (std::vector<std::int32_t>{kYear, kYear - 1}));
  const NeraiumaRows rows = MainNeraiumaRows(YosouDir, kYear, NeraiumaItemYears(1, kYear, period));
  ASSERT_EQ(rows.rows.size(), 5u);
  std::vector<std::string> ids;
  for (const NeraiumaRow& r : rows.rows) ids.push_back(r.horseId);
  // Race keys run from newest to oldest, across both files. The first two share the key of 1
  // March, and 2022100003 comes before 2022100002 because it was registered after it.
  EXPECT_EQ(ids, (std::vector<std::string>{"2022100003", "2022100002", "2019100004", "2022100001", "2022100005"}));
  // A stopped horse is shown in brackets without sex and age, its name padded to nine full-width
  // characters. The others show their age in the current year: 2019 gives 2026 - 2019 = 7, and
  // 2022 gives 4.
  EXPECT_EQ(rows.rows[0].cells[0], "(ストップ　　　　　)");
  EXPECT_EQ(rows.rows[2].cells[0], "テストホース　　　 牡７");
  EXPECT_EQ(rows.rows[3].cells[0], "テストホース　　　 牡４");
  EXPECT_EQ(rows.rows[3].cells[1], "2026/01/05");
  EXPECT_EQ(rows.rows[3].cells[2], "*Ｓ*");
  EXPECT_EQ(rows.rows[0].cells[2], "+Ａ+");
  EXPECT_EQ(rows.rows[2].cells[2], " Ｃ ");
  // Five bytes are the leading blank and the two characters of two bytes each.
  EXPECT_EQ(rows.rows[3].cells[3].substr(0, 5), " 逃げ");
  EXPECT_EQ(rows.rows[4].fileYear, kYear - 1);
  // The 2026 file holds four records and the 2025 file one, so a single row means that item 3
  // covers the 2025 file alone.
  EXPECT_EQ(MainNeraiumaRows(YosouDir, kYear, NeraiumaItemYears(3, kYear, period)).rows.size(), 1u);
}

TEST_F(WatchFileTest, ThisWeeksListTakesTheLatestWatchedRegistrationBeforeTheDay) {
  // Saturday 6 June 2026: racecourse 05, race 11, two runners.
  const std::string key = "2026060605031011";
  const std::string ra = RecordBuilder("RA", '2').Set(RA::RaceKey, key).Build();
  // The runners share the race's key, which is what ties them to the race when the week's list is
  // put together.
  auto runner = [&](const char* id, int umaban) {
    return RecordBuilder("SE", '2').Set(SE::RaceKey, key).Set(SE::Umaban, umaban).Set(SE::KettoNum, id).Build();
  };
  for (const auto& [type, bytes] :
       {std::pair<std::string, std::string>{"RA", ra}, {"SE", runner("2022100001", 3) + runner("2022100002", 4)}}) {
    const std::string folder = JraDataDir + "/2026/" + type;
    ASSERT_TRUE(sys::ForceDirectories(folder));
    ASSERT_TRUE(sys::WriteWholeFile(folder + "/" + type + "20260606.dat", bytes));
  }
  // For the first horse, the registration of 1 May wins: the one with rank Ｃ belongs to the very
  // race it is about to run, and the one of 2025 is older. The second horse has a stopped
  // registration and one without a race, and neither gives it a row.
  Put(kYear, {Rec("2026050105021011", "2022100001", "Ｓ"), Rec("2026060605031011", "2022100001", "Ｃ"),
              Rec("2026050105021011", "2022100002", "Ａ", "", "20260520"), Rec(kNeraiumaNoRace, "2022100002")});
  Put(kYear - 1, {Rec("2025050105021011", "2022100001", "Ａ")});
  const NeraiumaRows rows = KonNeraiumaRows(YosouDir, kYear, "20260601");
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0].horseId, "2022100001");
  EXPECT_EQ(rows.rows[0].cells[2], "*Ｓ*");
  EXPECT_EQ(rows.rows[0].cells[1], "土曜 東11R");
  // The row carries the key of the coming race, not that of the registration whose rank it shows.
  EXPECT_EQ(rows.rows[0].raceKey, key);
}

}  // namespace
}  // namespace tavrin
