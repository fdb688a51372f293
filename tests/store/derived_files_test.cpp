/*
 * Checks the small files kept beside the record store: the race-day lists, the year list
 * Seireki.dat, the special-registration file TK.dat with its two companions, and the retired flags
 * in the yearly rankings. Builders make raw records, which go either straight to the function
 * under test or through FileRecord as in an import, and the files on disk are then compared with
 * what is expected. The code under test finds its folder through the global JraDataDir, and the
 * record writer keeps state between calls. The special-registration cases therefore flush before
 * they read, and reset the writer before the next case changes the folder.
 */
#include "store/derived_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_store.h"
#include "store/record_writer.h"
#include "store/store_error.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

using Lines = std::optional<std::vector<std::string>>;

// The defaults give a race without a grade. Name and grade are what the list cases vary, since
// they decide whether the day of a race is listed.
std::string Race(const std::string& key, const std::string& name, const char* grade = " ") {
  return RecordBuilder("RA").Set(RA::RaceKey, key).SetZen(RA::Hondai, name).Set(RA::GradeCD, grade).Build();
}

// Kind 1 is an ordinary registration here; the tests pass 2 for a later version of the same race
// and 0 for a delete.
std::string Nominees(const std::string& key, const char* grade = " ", char kind = '1') {
  return RecordBuilder("TK", kind).Set(TK::RaceKey, key).Set(TK::GradeCD, grade).Build();
}

// The defaults make a horse that gets flagged in its ranking: DelKubun 1 and TozaiCD 1. The first
// four digits of the code choose the ranking file, so 2019100002 belongs to 2019/RankUma2019.dat.
std::string Horse(const char* code, const char* name, int retired = 1, int affiliation = 1) {
  return RecordBuilder("UM")
      .Set(UM::KettoNum, code)
      .SetZen(UM::Bamei, name)
      .Set(UM::DelKubun, retired)
      .Set(UM::TozaiCD, affiliation)
      .Build();
}

// Gives each test an empty data folder. The writer is reset on both sides of a test because
// records it holds would otherwise be carried into the next test's folder.
class DerivedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JraDataDir = dir_.Path("JraData");
    ResetRecordWriter();
  }
  void TearDown() override {
    ResetRecordWriter();
    JraDataDir.clear();
  }

  // Reads JraDataDir at the time of the call, so the helpers below follow a test that points it at
  // a folder of its own for each case.
  std::string PathOf(const std::string& relPath) const { return JraDataDir + "/" + relPath; }
  static std::string Folder(const std::string& path) { return path.substr(0, path.rfind('/')); }

  void WriteList(const std::string& relPath, const std::vector<std::string>& lines) const {
    ASSERT_TRUE(sys::ForceDirectories(Folder(PathOf(relPath))));
    ASSERT_TRUE(sys::WriteLines(PathOf(relPath), lines));
  }
  void WriteBytes(const std::string& relPath, const std::string& bytes) const {
    ASSERT_TRUE(sys::ForceDirectories(Folder(PathOf(relPath))));
    ASSERT_TRUE(sys::WriteWholeFile(PathOf(relPath), bytes));
  }
  // The lines of a list; none when the file is missing.
  Lines ListOf(const std::string& relPath) const { return sys::ReadLines(PathOf(relPath)); }

  // The race keys of the special registrations stored, in file order.
  std::vector<std::string> StoredTKKeys() const {
    // Filed registrations may still be held in memory; without this flush the file could be
    // missing or out of date when it is read below.
    EXPECT_TRUE(FlushStoreFiles());
    std::vector<std::string> keys;
    const std::string bytes = sys::ReadWholeFile(PathOf("TK/TK.dat")).value_or("");
    // Steps by whole records. A shorter piece at the end of the file is left out, and a missing
    // file gives no keys.
    for (size_t at = 0; at + TK::kLength <= bytes.size(); at += TK::kLength)
      keys.emplace_back(FieldText(std::string_view(bytes).substr(at, TK::kLength), TK::RaceKey));
    return keys;
  }

  sys::test::TempDir dir_;
};

// A day goes in before the first older day, so 20240526 lands between 20240602 and 20240519. If
// the day is already there with a summary behind the date, its line is cut back to the bare date,
// and lines of other days keep theirs. A central race counts by its name, which must not be empty
// or start with a blank; local and overseas races count by their grade and go to RAbList. Records
// of the spec 0B12 change nothing.
TEST_F(DerivedFilesTest, RaceRecordsKeepTheRaceDayListsNewestFirst) {
  const std::string tokyo = "2024052605020811", local = "2024052630010101", overseas = "20240526A0000001";
  const std::string summary = "20240526日24東京(日本ダービー・ＧⅠ)京都(白百合Ｓ・ＯＰ)  ";
  const std::string kRAList = "2024/RA/RAList2024.dat", kRAbList = "2024/RAb/RAbList2024.dat";
  // In these fields nullopt means that the file does not exist, which is not the same as an empty
  // list. A race that is not listed must not create a file.
  struct Case {
    const char* name;
    Lines before;  // RAList before
    std::string rec;
    std::string spec;
    Lines raList, rabList;
    bool yearListed;
  } cases[] = {
      {"first race of a new year", std::nullopt, Race(tokyo, "日本ダービー"), "RACE", Lines{{"20240526"}},
       std::nullopt, true},
      {"listed day's summary line back to its date", Lines{{"20240602", summary, "20240525土24"}},
       Race(tokyo, "日本ダービー"), "RACE", Lines{{"20240602", "20240526", "20240525土24"}}, std::nullopt, true},
      {"newer day on top", Lines{{"20240525土24"}}, Race(tokyo, "日本ダービー"), "RACE",
       Lines{{"20240526", "20240525土24"}}, std::nullopt, true},
      {"day between before the first older day", Lines{{"20240602", "20240519日24"}}, Race(tokyo, "日本ダービー"),
       "RACE", Lines{{"20240602", "20240526", "20240519日24"}}, std::nullopt, true},
      {"oldest day at the end", Lines{{"20240602"}}, Race(tokyo, "日本ダービー"), "RACE",
       Lines{{"20240602", "20240526"}}, std::nullopt, true},
      {"nameless central race", Lines{{"20240602"}}, Race(tokyo, ""), "RACE", Lines{{"20240602"}}, std::nullopt,
       false},
      {"central race name starting with a blank", Lines{{"20240602"}}, Race(tokyo, " 特別"), "RACE",
       Lines{{"20240602"}}, std::nullopt, false},
      {"local race with a grade", std::nullopt, Race(local, "", "E"), "RACE", std::nullopt, Lines{{"20240526"}},
       true},
      {"overseas race with a grade", std::nullopt, Race(overseas, "", "A"), "RACE", std::nullopt,
       Lines{{"20240526"}}, true},
      {"local race without a grade", std::nullopt, Race(local, "ダート特別"), "RACE", std::nullopt, std::nullopt,
       false},
      {"realtime results", Lines{{"20240602"}}, Race(tokyo, "日本ダービー"), "0B12", Lines{{"20240602"}},
       std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so that neither lists nor Seireki.dat are left over from the
    // case before. It hides nothing of the fixture's own folder, which stays unused here.
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    if (c.before) WriteList(kRAList, *c.before);
    ASSERT_TRUE(UpdateRaceDayList(c.rec, c.spec));
    // UpdateRaceDayList only notes the change; the list reaches the disk with this call, so
    // reading before it would miss the new day.
    ASSERT_TRUE(FlushDayLists());
    EXPECT_EQ(ListOf(kRAList), c.raList);
    EXPECT_EQ(ListOf(kRAbList), c.rabList);
    EXPECT_EQ(ListOf("Seireki.dat"), c.yearListed ? Lines{{" 2024年 "}} : std::nullopt);
  }
}

// Two days of two races each, filed out of order. The second race of a day must not add a second
// line, and the newer day must come out on top although the older one was filed first.
TEST_F(DerivedFilesTest, TheImportListsEachRaceDayOnce) {
  for (const char* key : {"2024052505020811", "2024052605020811", "2024052605020812", "2024052505020812"})
    ASSERT_EQ(FileRecord(Race(key, "テスト特別"), "RACE"), FileResult::kFiled) << key;
  // The lists are written once, when the import writes what it holds.
  EXPECT_FALSE(ListOf("2024/RA/RAList2024.dat"));
  ASSERT_TRUE(FlushHeldFiles());
  EXPECT_EQ(ListOf("2024/RA/RAList2024.dat"), (Lines{{"20240526", "20240525"}}));
  EXPECT_EQ(ListOf("Seireki.dat"), Lines{{" 2024年 "}});
}

// A line holds the year between blanks, as in " 2024年 ". The new year goes in before the first
// line with a smaller year, or at the end if there is none. Lines that hold no year are kept where
// they stand and do not count as smaller: 2024 passes the empty line and the dashes and goes in
// before 2023.
TEST_F(DerivedFilesTest, YearsAreListedNewestFirst) {
  struct Case {
    const char* name;
    Lines before;
    std::string year;
    Lines after;
  } cases[] = {
      {"first year", std::nullopt, "2024", Lines{{" 2024年 "}}},
      {"between", Lines{{" 2025年 ", " 2023年 "}}, "2024", Lines{{" 2025年 ", " 2024年 ", " 2023年 "}}},
      {"newest", Lines{{" 2025年 ", " 2023年 "}}, "2026", Lines{{" 2026年 ", " 2025年 ", " 2023年 "}}},
      {"oldest", Lines{{" 2025年 ", " 2023年 "}}, "2020", Lines{{" 2025年 ", " 2023年 ", " 2020年 "}}},
      {"lines without a year passed over", Lines{{"", " ----年 ", " 2023年 "}}, "2024",
       Lines{{"", " ----年 ", " 2024年 ", " 2023年 "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    if (c.before) WriteList("Seireki.dat", *c.before);
    ASSERT_TRUE(AddSeirekiYear(c.year));
    EXPECT_EQ(ListOf("Seireki.dat"), c.after);
  }
}

TEST_F(DerivedFilesTest, ListsThatAlreadySayItAreNotRewritten) {
  WriteList("Seireki.dat", {" 2025年 ", " 2024年 "});
  WriteList("2024/RA/RAList2024.dat", {"20240602", "20240526"});
  // A time far in the past, which a rewrite would replace with the present one. Equal contents
  // alone could not tell an untouched file from one written again.
  const std::time_t old = 1000000000;
  ASSERT_TRUE(sys::SetFileModifiedTime(PathOf("Seireki.dat"), old));
  ASSERT_TRUE(sys::SetFileModifiedTime(PathOf("2024/RA/RAList2024.dat"), old));

  ASSERT_TRUE(AddSeirekiYear("2024"));
  ASSERT_TRUE(UpdateRaceDayList(Race("2024052605020811", "日本ダービー"), "RACE"));

  EXPECT_EQ(sys::FileModifiedTime(PathOf("Seireki.dat")), old);
  EXPECT_EQ(sys::FileModifiedTime(PathOf("2024/RA/RAList2024.dat")), old);
  EXPECT_EQ(ListOf("Seireki.dat"), (Lines{{" 2025年 ", " 2024年 "}}));
}

// TK.dat holds the registrations of one week. A race up to five days from the stored one joins it:
// 26 May takes 21 and 31 May, but 20 May and 1 June empty the file first. The days are counted on
// the calendar, so 30 April and 5 May belong together. Grade A is an exception in one direction
// only: two weeks earlier it still joins, two weeks later it does not, and grade B gets no such
// exception.
TEST_F(DerivedFilesTest, SpecialRegistrationsOfAnotherWeekEmptyTheFile) {
  const std::string stored = "2024052605020811";
  struct Case {
    const char* name;
    std::string storedKey;
    std::string key;
    const char* grade;
    bool joins;
  } cases[] = {
      {"same day", stored, "2024052605020810", " ", true},
      {"five days later", stored, "2024053105020811", " ", true},
      {"five days earlier", stored, "2024052105020811", " ", true},
      {"six days later", stored, "2024060105020811", " ", false},
      {"six days earlier", stored, "2024052005020811", " ", false},
      {"five days across a month end", "2024043005020811", "2024050505020811", " ", true},
      {"GⅠ before the stored week", stored, "2024051205020811", "A", true},
      {"GⅠ after the stored week", stored, "2024060905020811", "A", false},
      {"GⅡ before the stored week", stored, "2024051205020811", "B", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    ASSERT_EQ(FileRecord(Nominees(c.storedKey), "TOKU"), FileResult::kFiled);
    ASSERT_EQ(FileRecord(Nominees(c.key, c.grade), "TOKU"), FileResult::kFiled);
    // When the new race does not join, the stored one is gone and the new key stands alone. When
    // it joins, the keys stay in the order of filing, even if the new race is the earlier one.
    const std::vector<std::string> expected =
        c.joins ? std::vector<std::string>{c.storedKey, c.key} : std::vector<std::string>{c.key};
    EXPECT_EQ(StoredTKKeys(), expected);
    // Drops what the writer still knows of this case's TK.dat before the folder goes out of scope
    // and the next case files into another one.
    ResetRecordWriter();
  }
}

// A registration for a stored race takes the place of the old record, so the file still holds one
// key, now of kind 2. Filing also removes TKList.dat, which holds the week's line, and with it the
// picked runners in TKSoutei.dat.
TEST_F(DerivedFilesTest, SpecialRegistrationsReplaceByRaceAndDropTheWeeksLine) {
  const std::string a = "2024052605020811", b = "2024052605020812";
  ASSERT_EQ(FileRecord(Nominees(a), "TOKU"), FileResult::kFiled);
  WriteList("TK/TKList.dat", {"20240526特00"});
  WriteList("TK/TKSoutei.dat", {"picked"});

  ASSERT_EQ(FileRecord(Nominees(a, " ", '2'), "TOKU"), FileResult::kFiled);
  EXPECT_EQ(StoredTKKeys(), std::vector<std::string>{a});
  // DataKind is given the whole file and looks at its first record, which the check above has
  // shown to be the only one.
  EXPECT_EQ(DataKind(sys::ReadWholeFile(PathOf("TK/TK.dat")).value_or("")), '2');
  EXPECT_FALSE(sys::FileExists(PathOf("TK/TKList.dat")));
  EXPECT_FALSE(sys::FileExists(PathOf("TK/TKSoutei.dat")));
  EXPECT_EQ(ListOf("Seireki.dat"), Lines{{" 2024年 "}});

  // Without the week's line the picked runners stay; a delete of a race not
  // stored adds nothing.
  WriteList("TK/TKSoutei.dat", {"picked"});
  ASSERT_EQ(FileRecord(Nominees(b, " ", '0'), "TOKU"), FileResult::kFiled);
  EXPECT_EQ(StoredTKKeys(), std::vector<std::string>{a});
  EXPECT_TRUE(sys::FileExists(PathOf("TK/TKSoutei.dat")));
}

// A special-registration file the store wrote that was then changed is not
// read for its week: the registration is refused, the file named and kept
// as it is.
TEST_F(DerivedFilesTest, ADamagedSpecialRegistrationFileIsNamedNotReadForItsWeek) {
  const std::string a = "2024052605020811";
  ASSERT_EQ(FileRecord(Nominees(a), "TOKU"), FileResult::kFiled);
  // The record is written, settled and then dropped from the writer. Otherwise the next
  // registration could be judged by what is in memory and not by the changed file.
  ASSERT_TRUE(FlushStoreFiles());
  ASSERT_TRUE(SettleStoreFiles());
  ASSERT_TRUE(ResetRecordWriter());
  const std::string path = PathOf("TK/TK.dat");
  std::string bytes = sys::ReadWholeFile(path).value_or("");
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(TK::kLength));
  // Field positions count from 1, hence the minus one. The first digit of the key changes, so the
  // year 2024 reads as 1024 while the length of the file stays right.
  bytes[TK::RaceKey.pos - 1] = '1';  // another year
  ASSERT_TRUE(ForgetStoreFile(path));
  ASSERT_TRUE(sys::WriteWholeFile(path, bytes));

  // If the changed key were believed, this race would count as another week and the file would be
  // emptied. The refusal is what keeps the stored bytes.
  EXPECT_EQ(FileRecord(Nominees("2024060205020811"), "TOKU"), FileResult::kFileError);
  EXPECT_EQ(LastStoreError().path, path);
  EXPECT_EQ(LastStoreError().kind, FileFault::Kind::kDamaged);
  EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), bytes);
  ResetRecordWriter();
}

// A ranking file: the header of the given versions, then one row per horse
// (the first 18 bytes of its name field and its id), retired flag "0", no
// runs, counts or prizes.
std::string Ranking(const char* rankVersion, const char* shisuVersion, const std::vector<std::string>& horses) {
  // The header takes 17 bytes: two versions of three digits and a count of five digits, each with
  // its line end, so 5 + 5 + 7. The tests add this 17 to reach the first row.
  const std::string count = std::to_string(horses.size());
  std::string bytes = std::string(rankVersion) + "\r\n" + shisuVersion + "\r\n" + std::string(5 - count.size(), '0') +
                      count + "\r\n";
  for (const std::string& horse : horses) {
    std::string row(FieldText(horse, Field{UM::Bamei.pos, 18, FieldKind::kZenText}));
    // Name 18, id 10, one digit and a two-byte character make 31 bytes; the 24 zeros that follow
    // end at offset 54, and this last one is the retired flag. The offset holds only while the
    // character takes two bytes.
    row += std::string(FieldText(horse, UM::KettoNum)) + "1" + "牡" + std::string(9 + 9 + 5 + 1, '0');
    // Five runs of 17 bytes and 18 zeros bring the row to 158 bytes, and its line end to 160, the
    // step from one row to the next.
    for (int run = 0; run < 5; ++run) row += "00000000" + std::string("　") + "0000000";
    row += std::string(18, '0');
    bytes += row + "\r\n";
  }
  return bytes;
}

// A row is found by the first 18 bytes of the name, which are nine full-width characters, and not
// by the id: the horse 2019100001 flags the row of 2019100005, since their names differ only in
// the tenth character. A ranking with another version in its header, or with a header cut short,
// is deleted. A year without a ranking is a success and creates no file.
TEST_F(DerivedFilesTest, RetiredHorsesAreFlaggedInTheirRanking) {
  const std::string first = Horse("2019100001", "アイウエオカキクケコ");
  const std::string second = Horse("2019100002", "サシスセソ");
  const std::string third = Horse("2019100003", "タチツテト");
  const std::string rows = Ranking("102", "100", {first, second, third});
  std::string secondFlagged = rows;
  // The second row starts after the header and one row, at 17 + 160, and its flag lies 54 bytes
  // in. No other byte of the file may change.
  secondFlagged[17 + 160 + 54] = '1';
  const std::string kRank = "2019/RankUma2019.dat";
  struct Case {
    const char* name;
    std::optional<std::string> before;
    std::string horse;
    std::optional<std::string> after;
  } cases[] = {
      {"row of the name", rows, second, secondFlagged},
      {"name not ranked", rows, Horse("2019100004", "ナニヌネノ"), rows},
      {"matched on the first 18 bytes", Ranking("102", "100", {second, Horse("2019100005", "アイウエオカキクケサ")}),
       first, [&] {
         std::string flagged = Ranking("102", "100", {second, Horse("2019100005", "アイウエオカキクケサ")});
         flagged[17 + 160 + 54] = '1';
         return flagged;
       }()},
      {"old ranking version deleted", Ranking("101", "100", {second}), second, std::nullopt},
      {"old index version deleted", Ranking("102", "099", {second}), second, std::nullopt},
      {"header cut off deleted", std::string("102\r\n1"), second, std::nullopt},
      {"no ranking of the year", std::nullopt, second, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    if (c.before) WriteBytes(kRank, *c.before);
    ASSERT_TRUE(MarkRetiredHorse(c.horse));
    EXPECT_EQ(sys::ReadWholeFile(PathOf(kRank)), c.after);
  }
}

// Read without a flush in between: the flag is already in the ranking when FileRecord returns, and
// is not held back like the day lists.
TEST_F(DerivedFilesTest, TheImportFlagsOnlyRetiredCentralHorses) {
  const std::string retired = Horse("2019100002", "サシスセソ");
  const std::string active = Horse("2019100003", "タチツテト", 0);
  WriteBytes("2019/RankUma2019.dat", Ranking("102", "100", {retired, active}));
  ASSERT_EQ(FileRecord(retired, "DIFN"), FileResult::kFiled);
  ASSERT_EQ(FileRecord(active, "DIFN"), FileResult::kFiled);
  const std::string ranking = sys::ReadWholeFile(PathOf("2019/RankUma2019.dat")).value_or("");
  // Checked before the offsets below are used, since a file of another length would make them
  // point at other bytes or past the end.
  ASSERT_EQ(ranking.size(), 17u + 2 * 160);
  EXPECT_EQ(ranking[17 + 54], '1');
  EXPECT_EQ(ranking[17 + 160 + 54], '0');
}

TEST_F(DerivedFilesTest, FileErrorsAreReported) {
  WriteBytes("2019/RankUma2019.dat", Ranking("102", "100", {Horse("2019100002", "サシスセソ")}));
  ASSERT_EQ(FileRecord(Nominees("2024052605020811"), "TOKU"), FileResult::kFiled);
  // Written and settled in the store's catalogue before the disk runs short.
  ASSERT_TRUE(SettleStoreFiles());
  // With the year list gone, a year has to be written again; a list that already held 2024 would
  // be left alone and could not fail.
  ASSERT_TRUE(sys::DeleteFile(PathOf("Seireki.dat")));
  // No file may grow beyond 8 bytes from here on, so a write fails with EFBIG. The ranking and the
  // registration above are on disk before the limit begins.
  sys::test::FileSizeLimit limit(8);
  struct Case {
    const char* name;
    std::function<bool()> run;
    std::string path;
  } cases[] = {
      {"race-day list",
       [] { return UpdateRaceDayList(Race("2024052605020811", "日本ダービー"), "RACE") && FlushDayLists(); },
       "2024/RA/RAList2024.dat"},
      {"year list", [] { return AddSeirekiYear("2024"); }, "Seireki.dat"},
      {"year list after a special registration",
       [] { return FileTKRecord(Nominees("2024052605020812")) == FileResult::kFiled; }, "Seireki.dat"},
      {"ranking", [] { return MarkRetiredHorse(Horse("2019100002", "サシスセソ")); }, "2019/RankUma2019.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the error of the case before, which would otherwise satisfy the checks of a case that
    // reports nothing.
    ClearStoreError();
    EXPECT_FALSE(c.run());
    EXPECT_EQ(LastStoreError().path, PathOf(c.path));
    EXPECT_EQ(LastStoreError().error, EFBIG);
  }
  // A write that failed must not leave a cut-off year list behind.
  EXPECT_FALSE(sys::FileExists(PathOf("Seireki.dat")));
}

}  // namespace
}  // namespace tavrin
