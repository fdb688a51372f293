// The 競馬道OnLine day files taken from the user's archives, the win odds
// that fall back on them, and the ranks of the training phrases.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/archiver.h"
#include "core/folders.h"
#include "core/settings.h"
#include "store/kol_day_files.h"
#include "store/seiseki_comment_file.h"
#include "store/tansho_odds.h"
#include "store/training_terms.h"
#include "sys/fs.h"
#include "sys/lha.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/core/open_faults.h"

namespace {

using namespace tavrin;
using Members = std::vector<std::pair<std::string, std::string>>;

// GetTanshoOdds, which met no damaged store file.
TanshoOdds TanshoOf(const std::string& key, std::uint8_t umaban) {
  StoreFaults faults;
  const TanshoOdds odds = GetTanshoOdds(key, umaban, faults);
  // Checked on each lookup, so a case with the right odds still fails if a store file was reported
  // as damaged.
  EXPECT_EQ(faults.Text(), "");
  return odds;
}

// The lines shown for an archive that cannot be used. Only the file name and the line naming the
// expected kind vary.
std::vector<std::string> FiveLines(const std::string& archive, const std::string& kind) {
  return {"ファイル「" + archive + "」は、", kind, "もしくは、壊れているようです。",
          "もう一度、ファイルをダウンロード", "し直してみてください。"};
}

// Points the importers at archive folders inside the test's own folder and gives them a working
// archiver. A test packs an archive there, calls an importer and looks at the day files it leaves
// under KolDataDir.
class KolImportTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The archiver, as the start-up sets it up.
    ArcFile = std::make_unique<sys::TArchiveFile>();
    ArcFile->ArchiverType = sys::atLha;
    // While this is false the importers open no archive and show no message, which a later test
    // relies on.
    LhaDllExists = true;
    KolCardDir = Kol("card");
    KolCommentDir = Kol("comment");
    KolOddsDir = Kol("odds");
    for (const std::string& folder : {KolCardDir, KolCommentDir, KolOddsDir}) {
      ASSERT_TRUE(sys::ForceDirectories(folder));
    }
  }

  std::string Kol(const std::string& name) const { return dir_.Path() + "/kol/" + name; }

  // Packs members, in this order, into the archive at path.
  void Pack(const std::string& path, const Members& members) {
    // Members are first written as plain files under their own names, because the importers go by
    // a member's name. Their order is kept too, since its place can matter: the odds member is
    // rejected when it comes third.
    const std::string scratch = dir_.Path() + "/scratch";
    ASSERT_TRUE(sys::ForceDirectories(scratch));
    std::vector<std::string> files;
    for (const auto& [name, bytes] : members) {
      files.push_back(scratch + "/" + name);
      ASSERT_TRUE(sys::WriteWholeFile(files.back(), bytes));
    }
    // The archive's folder is made here, so that a case can place its archive one level down.
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    sys::TArchiveFile archive;
    archive.FileName = path;
    ASSERT_TRUE(archive.Pack(files));
    for (const std::string& file : files) sys::DeleteFile(file);
  }

  // A missing file gives a text of its own, so a failed comparison shows that the file was absent
  // and not merely empty.
  static std::string Read(const std::string& path) { return sys::ReadWholeFile(path).value_or("<missing>"); }

  // The name carries the generation and the date follows it directly: Day("J", "J31") ends in
  // /2024/J/J3120240526.dat.
  std::string Day(const std::string& kindFolder, const std::string& name) const {
    return KolDataDir + "/2024/" + kindFolder + "/" + name + "20240526.dat";
  }

  // Runs call; a message window is answered and its lines kept in told.
  template <typename Call>
  std::string Telling(std::vector<std::string>& told, Call call) {
    // The script must exist while call runs, because the window opens inside call and the click is
    // what closes it. If no window opens, told stays as it was, which the tests use to show that
    // nothing was reported.
    ut::ModalScript script;
    script.Then("TPrintForm", [&](ui::TForm& form) {
      told = ShownLines();
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    });
    return call();
  }
};

// An archive is found in its folder or one level below, and member names match in any case:
// KOL_DEN2.KD3 fills the B32 file. The importer returns the path of the first file in the row. The
// older comments archive also files the card, but the path returned is that of the comments.
TEST_F(KolImportTest, EachImporterFindsItsArchiveOneLevelDownAndFilesTheMember) {
  struct Case {
    const char* name;
    std::string folder, archive;
    Members members;
    std::function<std::string()> get;
    std::vector<std::pair<std::string, std::string>> files;  // day file, member bytes
  };
  const std::vector<Case> cases = {
      {"odds, both members", KolOddsDir + "/2024", "kd3_jb240526.lzh",
       {{"kol_ods.kd3", "J31 bytes"}, {"kol_ods2.kd3", "J32 bytes"}},
       [] { return GetKOLOddsFile("20240526"); },
       {{Day("J", "J31"), "J31 bytes"}, {Day("J", "J32"), "J32 bytes"}}},
      {"card, member third", KolCardDir + "/sub", "kd3_hz240526.lzh",
       {{"kol_den1.kd3", "d1"}, {"kol_uma.kd3", "u"}, {"KOL_DEN2.KD3", "B32 bytes"}},
       [] { return GetKOLShutsubaFile("20240526", true); },
       {{Day("B2", "B32"), "B32 bytes"}}},
      {"results", KolCardDir, "kd3_ib240526.lzh",
       {{"kol_sei1.kd3", "s1"}, {"kol_sei2.kd3", "A32 bytes"}, {"kol_sei3.kd3", "s3"}, {"kol_uma.kd3", "u"}},
       [] { return GetKOLSeisekiFile("20240526"); },
       {{Day("A2", "A32"), "A32 bytes"}}},
      {"card comments", KolCommentDir, "kd3_mb240526.lzh",
       {{"kol_com1.kd3", "MB3 bytes"}},
       [] { return GetKOLCommentFile("20240526"); },
       {{Day("MB", "MB3"), "MB3 bytes"}}},
      {"older card comments carry the older card", KolCommentDir + "/x", "mb240526.lzh",
       {{"kol_den1.kd2", "d1"}, {"kol_den2.kd2", "B2 bytes"}, {"kol_com1.kd2", "MB bytes"}},
       [] { return GetKOLCommentFile("20240526"); },
       {{Day("MB", "MB"), "MB bytes"}, {Day("B2", "B2"), "B2 bytes"}}},
      {"post-race comments", KolCommentDir + "/2024", "kd3_lb240526.lzh",
       {{"kol_com1.kd3", "LB3 bytes"}},
       [] { return GetKOLSeisekiCommentFile("20240526"); },
       {{Day("LB", "LB3"), "LB3 bytes"}}},
      {"older post-race comments", KolCommentDir, "lb240526.lzh",
       {{"kol_com1.kd2", "LB bytes"}},
       [] { return GetKOLSeisekiCommentFile("20240526"); },
       {{Day("LB", "LB"), "LB bytes"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pack(c.folder + "/" + c.archive, c.members);
    std::vector<std::string> told;
    const std::string path = Telling(told, c.get);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(path, c.files.front().first);
    for (const auto& [file, bytes] : c.files) EXPECT_EQ(Read(file), bytes) << file;
    // Only what was copied was unpacked, and it left the work folder.
    EXPECT_TRUE(sys::ListFiles(tavrin::TempDir).empty());
    // The archive and the day files go before the next row. A day file left behind would be
    // returned as it is, without a look into the next archive.
    sys::DeleteFile(c.folder + "/" + c.archive);
    for (const auto& file : c.files) sys::DeleteFile(file.first);
  }
}

// The older card comments carry the older card: its day file is there
// already, and the member that replaces it cannot be read, its folder cannot
// be made or the file cannot be written. The failure is reported, the file
// in the way keeps its bytes, and the comment file is filed all the same.
TEST_F(KolImportTest, AMemberThatCannotBeFiledIsReportedAndTheOldFileStays) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    // Makes a matching file open fail with the given error for as long as the object exists. It is
    // null in the folder case, where the arrangement alone causes the failure.
    std::function<std::unique_ptr<test::OpenFault>()> fault;
    std::vector<std::string> told;
    std::string kept;  // the file in the way
  };
  const std::string oldCard = Day("B2", "B2");
  const std::string cardFolder = KolDataDir + "/2024/B2";
  const std::string work = tavrin::TempDir + "/kol_den2.kd2";
  const auto oldCardThere = [=] {
    ASSERT_TRUE(sys::ForceDirectories(cardFolder));
    ASSERT_TRUE(sys::WriteWholeFile(oldCard, "old B2"));
  };
  const std::vector<Case> cases = {
      {"read", oldCardThere,
       [=] { return std::make_unique<test::OpenFault>(test::ReadingFrom(work), EIO); },
       {"ファイルを読み込めません: " + work, "ディスクの読み書きに失敗しました"}, oldCard},
      {"folder",
       [=] {
         ASSERT_TRUE(sys::ForceDirectories(KolDataDir + "/2024"));
         // A plain file takes the folder's name, so the folder cannot be made and no fault has to
         // be injected. This file is then the one that must keep its bytes.
         ASSERT_TRUE(sys::WriteWholeFile(cardFolder, "a file where the folder goes"));
       },
       [] { return nullptr; },
       {"フォルダを作成できません: " + cardFolder, "同じ名前のファイルがすでにあります"}, cardFolder},
      {"write", oldCardThere,
       [=] { return std::make_unique<test::OpenFault>(test::CreatingIn(cardFolder), ENOSPC); },
       {"ファイルに書き込めません: " + oldCard, "空き容量がありません"}, oldCard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the card member is hit by the failure. The comment member comes after it in the archive
    // and must still be filed.
    Pack(KolCommentDir + "/mb240526.lzh", {{"kol_den1.kd2", "d1"}, {"kol_den2.kd2", "new B2"}, {"kol_com1.kd2", "MB"}});
    c.arrange();
    // Taken before the import, so that the comparison afterwards works both for an old card and
    // for the plain file in the folder's place.
    const std::string kept = Read(c.kept);
    std::vector<std::vector<std::string>> told;
    ut::ModalScript script;
    script.Then("TMessageForm", [&](ui::TForm& form) {
      std::vector<std::string> lines;
      // The labels are numbered from Line1 without gaps, and the first number that is not found
      // ends the loop.
      for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
        lines.push_back(label->Caption);
      // One entry for each window, so the comparison with a single list below also proves that the
      // failure was reported exactly once.
      told.push_back(lines);
      ut::Click(*form.Find<ui::TButton>("OKBtn"));
    });
    std::string path;
    {
      // The fault lasts only for this block. The reads after it must see the real files, and with
      // the fault still active they could fail themselves.
      const std::unique_ptr<test::OpenFault> fault = c.fault();
      path = GetKOLCommentFile("20240526");
      if (fault) {
        // Proves that the import really met the fault. Without this the row could pass by never
        // opening the file.
        EXPECT_GE(fault->Failed(), 1);
      }
    }
    EXPECT_EQ(told, std::vector<std::vector<std::string>>{c.told});
    EXPECT_EQ(Read(c.kept), kept);
    EXPECT_EQ(path, Day("MB", "MB"));
    EXPECT_EQ(Read(path), "MB");
    EXPECT_TRUE(sys::ListFiles(tavrin::TempDir).empty());
    sys::DeleteFile(KolCommentDir + "/mb240526.lzh");
    // Removes the whole year, which covers the filed comments, the old card and the plain file
    // standing in for a folder, so that the next row can arrange its own.
    std::filesystem::remove_all(sys::ToNativePath(KolDataDir + "/2024"));
  }
}

// After the message the two importers differ in what they return: the odds importer still gives
// the path of the J31 file, though no such file was made, while the one for post-race comments
// gives an empty string.
TEST_F(KolImportTest, ArchivesOfAnotherKindOrBrokenAreReportedAndFileNothing) {
  struct Case {
    const char* name;
    std::string archive;  // written into the odds folder, or the comment folder for "lb"
    Members members;      // empty: a damaged archive
    std::function<std::string()> get;
    std::string wantPath;
    std::string kind;
  };
  const std::string odds = "競馬道「予想オッズ」ファイルではないか、";
  const std::string lb = "競馬道「コメント（成績用）」ファイルではないか、";
  const std::vector<Case> cases = {
      {"odds member third", KolOddsDir + "/kd3_jb240526.lzh",
       {{"a.txt", "a"}, {"b.txt", "b"}, {"kol_ods.kd3", "J31"}},
       [] { return GetKOLOddsFile("20240526"); }, Day("J", "J31"), odds},
      {"damaged odds archive", KolOddsDir + "/kd3_jb240526.lzh", {},
       [] { return GetKOLOddsFile("20240526"); }, Day("J", "J31"), odds},
      {"comment file not first", KolCommentDir + "/kd3_lb240526.lzh",
       {{"kol_den2.kd3", "x"}, {"kol_com1.kd3", "LB3"}},
       [] { return GetKOLSeisekiCommentFile("20240526"); }, "", lb},
      {"damaged older comments", KolCommentDir + "/lb240526.lzh", {},
       [] { return GetKOLSeisekiCommentFile("20240526"); }, "", lb},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.members.empty()) {
      std::string noise(4000, ' ');
      std::uint32_t seed = 12345;
      // A fixed seed gives the same noise on each run. The state wraps at 32 bits and its top byte
      // becomes the character. Noise hardly shrinks when packed, so the archive stays close to the
      // size of its data.
      for (char& ch : noise) ch = static_cast<char>((seed = seed * 1103515245 + 12345) >> 24);
      Pack(c.archive, {{"kol_ods.kd3", noise}, {"kol_com1.kd2", noise}});
      std::string bytes = Read(c.archive);
      // Two members of 4000 bytes make about 8000 bytes, so a quarter of the way in is near byte
      // 2000, well before the second member. Flipping bits there damages the data and leaves the
      // headers readable.
      bytes[bytes.size() / 4] ^= 0x55;  // inside the first member's data
      ASSERT_TRUE(sys::WriteWholeFile(c.archive, bytes));
    } else {
      Pack(c.archive, c.members);
    }
    std::vector<std::string> told;
    EXPECT_EQ(Telling(told, c.get), c.wantPath);
    // The message names the archive without its folder.
    const std::string name = c.archive.substr(c.archive.rfind('/') + 1);
    EXPECT_EQ(told, FiveLines(name, c.kind));
    // The year's folder must not appear either, so a rejected archive leaves no trace among the
    // day files.
    EXPECT_FALSE(sys::DirectoryExists(KolDataDir + "/2024"));
    sys::DeleteFile(c.archive);
  }
}

TEST_F(KolImportTest, WithoutAnArchiveOrTheArchiverNothingIsShownAndTheOlderPathComesBack) {
  std::vector<std::string> told;
  EXPECT_EQ(Telling(told, [] { return GetKOLShutsubaFile("20240526", false); }), Day("B2", "B2"));
  EXPECT_EQ(Telling(told, [] { return GetKOLSeisekiCommentFile("20240526"); }), Day("LB", "LB"));
  EXPECT_TRUE(told.empty());

  Pack(KolCardDir + "/kd3_hz240526.lzh", {{"kol_den2.kd3", "B32"}});
  // The same archive and the same call are tried with the archiver off and then on. Off, the older
  // path comes back and nothing is filed; on, the current card is unpacked and its path returned.
  LhaDllExists = false;
  EXPECT_EQ(Telling(told, [] { return GetKOLShutsubaFile("20240526", false); }), Day("B2", "B2"));
  EXPECT_FALSE(sys::FileExists(Day("B2", "B32")));
  LhaDllExists = true;
  EXPECT_EQ(GetKOLShutsubaFile("20240526", false), Day("B2", "B32"));
  EXPECT_EQ(Read(Day("B2", "B32")), "B32");
  EXPECT_TRUE(told.empty());
  // A date of seven digits is no date, and the answer is an empty string instead of a path.
  EXPECT_EQ(GetKOLOddsFile("2024052"), "");
}

// The second argument chooses the search, true for the narrow one and false for the wide one. The
// narrow call cannot see kd3_hb and files the older card, so that both generations lie side by
// side afterwards.
TEST_F(KolImportTest, TheWideCardSearchAlsoTriesTheSecondNameAndTheCurrentFileShadowsTheOlder) {
  Pack(KolCardDir + "/kd3_hb240526.lzh", {{"kol_den2.kd3", "B32 wide"}});
  Pack(KolCardDir + "/hz240526.lzh", {{"kol_den2.kd2", "B2 narrow"}});
  // Narrow: only kd3_hz of the current names, then the older hz.
  EXPECT_EQ(GetKOLShutsubaFile("20240526", true), Day("B2", "B2"));
  EXPECT_EQ(Read(Day("B2", "B2")), "B2 narrow");
  // Wide: kd3_hb is found, and from then on the current file wins.
  EXPECT_EQ(GetKOLShutsubaFile("20240526", false), Day("B2", "B32"));
  // Narrow again, yet it returns the B32 file: a day file that is already there is taken before
  // any archive is searched for, and the current one goes before the older.
  EXPECT_EQ(GetKOLShutsubaFile("20240526", true), Day("B2", "B32"));
  EXPECT_EQ(Read(Day("B2", "B32")), "B32 wide");
  // A day file once copied is not refreshed from a newer archive.
  Pack(KolCardDir + "/kd3_hb240526.lzh", {{"kol_den2.kd3", "B32 newer"}});
  EXPECT_EQ(GetKOLShutsubaFile("20240526", false), Day("B2", "B32"));
  EXPECT_EQ(Read(Day("B2", "B32")), "B32 wide");
}

// Win odds and popularity from the stored O1 record, else from the KOL odds.
class TanshoOddsTest : public KolImportTest {
 protected:
  // The first eight digits pick the day file, 05 is Tokyo and the last two are race 11. WriteKol
  // has to name the same race in the other numbering.
  static constexpr const char* kKey = "2024052605021211";

  // An O1 record of kKey with the raw odds and popularity of horses 1..n.
  void WriteO1(const std::vector<std::pair<std::string, std::string>>& horses) {
    // Offsets count from 0. Horse n has four bytes of odds at 37 + 8n and two of popularity at 41
    // + 8n, so horse 1 starts at 45 and horse 2 at 53.
    std::string rec(962, ' ');
    rec.replace(0, 2, "O1");
    rec.replace(11, 16, kKey);
    for (size_t n = 1; n <= horses.size(); ++n) {
      rec.replace(37 + 8 * n, 4, horses[n - 1].first);
      rec.replace(41 + 8 * n, 2, horses[n - 1].second);
    }
    rec[2] = '4';
    std::string other = rec;
    // Race 10 stands first in the file, so a reader that took the first record without comparing
    // keys would be caught by its key alone.
    other.replace(11, 16, "2024052605021210");
    // A deleted record of the race before the live one: never read.
    std::string deleted = rec;
    deleted[2] = '0';
    // Gives horse 1 odds of 1.1 in the deleted record, where the live one has 5.3, so reading the
    // wrong record changes the result.
    deleted.replace(37 + 8, 4, "0011");
    const std::string path = JraDataDir + "/2024/O1/O120240526.dat";
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/O1"));
    ASSERT_TRUE(sys::WriteWholeFile(path, other + deleted + rec));
  }

  // A J31 record of the race (Tokyo is KOL place "04") with the fields of
  // horses 1..n, packed as the day's odds archive.
  void WriteKol(const std::vector<std::string>& fields, const std::string& date = "20240526") {
    std::string rec(1504, ' ');
    rec.replace(0, 2, "04");
    rec.replace(10, 2, "11");
    // The date argument changes only the archive's name. The record keeps the 26th, which lets an
    // archive of the day before hold odds for this race.
    rec.replace(12, 8, "20240526");
    // The number of horses takes two digits, so 8 is written as 08.
    rec.replace(110, 2, std::to_string(fields.size()).insert(0, fields.size() < 10 ? "0" : ""));
    // Horse n has five bytes at 156 + 5n: horse 1 starts at 161 and horse 8 at 196.
    for (size_t n = 1; n <= fields.size(); ++n) rec.replace(156 + 5 * n, 5, fields[n - 1]);
    std::string other = rec;
    other.replace(10, 2, "12");
    // Dropping the century turns 20240525 into kd3_jb240525.lzh. Race 12 is put before race 11, so
    // the right record has to be searched for.
    Pack(KolOddsDir + "/kd3_jb" + date.substr(2) + ".lzh", {{"kol_ods.kd3", other + rec}});
  }
};

// Stored odds are in tenths and shown four columns wide: 0053 is 5.3, and 1235 is 123.5, shown as
// 124 without the tenths. 9999 becomes 999-, dashes become blanks and blanks become 0.0. A
// popularity that is not a number gives 00.
TEST_F(TanshoOddsTest, StoredOddsAreShownAsTheWindowsShowThem) {
  WriteO1({{"0053", "01"}, {"1235", "05"}, {"9999", "**"}, {"----", "--"}, {"    ", "  "}, {"0120", "03"}});
  struct Case {
    int umaban;
    const char* odds;
    const char* ninki;
  };
  for (const Case& c : std::vector<Case>{{1, " 5.3", "01"},
                                         {2, " 124", "05"},
                                         {3, "999-", "00"},
                                         {4, "    ", "00"},
                                         {5, " 0.0", "00"},
                                         {6, "12.0", "03"}}) {
    SCOPED_TRACE(c.umaban);
    const TanshoOdds got = TanshoOf(kKey, static_cast<std::uint8_t>(c.umaban));
    EXPECT_EQ(got.Odds, c.odds);
    EXPECT_EQ(got.Ninki, c.ninki);
  }
  // No KOL odds are needed when the stored record is there.
  EXPECT_FALSE(sys::DirectoryExists(KolDataDir + "/2024"));
}

// In order the values are 5.3 twice, 50.0, 123.4, 250.0 and 1234.5, then the slash and the blank.
// The tie at 01 uses up 02, so the next rank is 03, and the last two share 07. 12345 is shown as
// 1235, rounded to whole odds.
TEST_F(TanshoOddsTest, WithoutStoredOddsThePredictedOddsGiveOddsAndRank) {
  WriteKol({"01234", "00053", "*    ", "/    ", "00053", "     ", "12345", "02500"});
  struct Case {
    int umaban;
    const char* odds;
    const char* ninki;
  };
  // Ranked by the whole value in tenths: 1234.5 comes after 250.0; "*"
  // counts as 50.0; "/" and blanks come last; equal odds share a rank.
  for (const Case& c : std::vector<Case>{{1, " 123", "04"},
                                         {2, " 5.3", "01"},
                                         {3, "50～", "03"},
                                         {4, "----", "07"},
                                         {5, " 5.3", "01"},
                                         {6, " 0.0", "07"},
                                         {7, "1235", "06"},
                                         {8, " 250", "05"}}) {
    SCOPED_TRACE(c.umaban);
    const TanshoOdds got = TanshoOf(kKey, static_cast<std::uint8_t>(c.umaban));
    EXPECT_EQ(got.Odds, c.odds);
    EXPECT_EQ(got.Ninki, c.ninki);
  }
  // The archive holds races 11 and 12 only. Race 01 finds no record there and gets blank odds and
  // popularity 00.
  const TanshoOdds none = TanshoOf("2024052605021201", 1);
  EXPECT_EQ(none.Odds, "    ");
  EXPECT_EQ(none.Ninki, "00");
}

TEST_F(TanshoOddsTest, TheDayBeforesPredictedOddsServeWhenTheRaceDayHasNone) {
  // Only an archive of the 25th exists. 00120 is 12.0 and comes second behind 3.1, hence
  // popularity 02.
  WriteKol({"00031", "00120"}, "20240525");
  const TanshoOdds got = TanshoOf(kKey, 2);
  EXPECT_EQ(got.Odds, "12.0");
  EXPECT_EQ(got.Ninki, "02");
}

// What stands before the eight digits of the date decides: J3120230303 leaves J31, which is
// generation 3, while J20230303 leaves J and A220240526 leaves A2, both generation 2.
TEST(KolDayFileVersion, OnlyTheNameBeforeTheDateTellsTheGeneration) {
  struct Case {
    const char* name;
    std::string path;
    int version;
  } cases[] = {
      {"odds", "/k/2023/J/J3120230303.dat", 3},
      {"odds beside", "/k/2024/J/J3220240526.dat", 3},
      {"older odds: the 3s of the date do not count", "/k/2023/J/J20230303.dat", 2},
      {"card", "/k/2024/B2/B3220240526.dat", 3},
      {"older card", "/k/2024/B2/B220240526.dat", 2},
      {"results", "/k/2024/A2/A3220240526.dat", 3},
      {"older results", "/k/2024/A2/A220240526.dat", 2},
      {"comments", "/k/2024/MB/MB320240526.dat", 3},
      {"older comments", "/k/2024/MB/MB20240526.dat", 2},
      {"post-race comments", "/k/2024/LB/LB320240526.dat", 3},
      {"a 3 in a folder does not count", "/home/u3/KolData/2024/LB/LB20240526.dat", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KolDayFileVersion(c.path), c.version);
  }
}

// Phrases must match exactly, padded with full-width spaces to three characters. 強め with one
// full-width space has rank 10, but with one or two ASCII spaces it is unknown. An unknown or
// empty phrase gets 99, while three full-width spaces are a known phrase of rank 0.
TEST(ChoukyouTermRank, RanksTheKnownPhrasesOnly) {
  struct Case {
    const char* phrase;
    int rank;
  };
  for (const Case& c : std::vector<Case>{{"　　　", 0},
                                         {"馬なり", 4},
                                         {"強め　", 10},
                                         {"一杯　", 14},
                                         {"叩一杯", 15},
                                         {"強め ", 99},
                                         {"強め  ", 99},
                                         {"馬ナリ", 99},
                                         {"", 99}}) {
    SCOPED_TRACE(c.phrase);
    EXPECT_EQ(ChoukyouTermRank(c.phrase), c.rank);
  }
}

}  // namespace
