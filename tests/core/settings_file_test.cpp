/*
 * Tests the settings file, a text file of 90 lines in which a setting is known only by its line
 * number. SaveIniFile writes the global settings and LoadIniFile puts them back, filling gaps with
 * defaults, migrating files of older versions and reporting damage through a status and an
 * IniDamage. One table, AllSettings, ties lines to globals and supplies the sample values that
 * most tests start from before they alter a line, the version or the length. The settings are
 * process-wide globals, so tests reset them between saving and loading to prove that a value came
 * from the file.
 */
#include "core/settings_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "core/dates.h"
#include "core/settings.h"
#include "sys/folders.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// Each test starts in a fresh program folder with default settings and a
// fixed today.
class SettingsFileTest : public ::testing::Test {
 protected:
  // The reset comes first and the date after it. TodayStr and TodayYear must agree, because the
  // migration tests expect index dates counted back from this day.
  void SetUp() override {
    ResetSettingsGlobals();
    TodayStr = "20261213";
    TodayYear = 2026;
  }
  // The globals outlive the fixture, so they are put back here for whichever test runs next in the
  // same process.
  void TearDown() override {
    ResetSettingsGlobals();
    ResetDateGlobals();
  }

  // The file's lines without their breaks.
  std::vector<std::string> FileLines() { return sys::ReadLines(IniFile()).value_or(std::vector<std::string>{}); }
  // ASSERT_TRUE in a helper leaves only the helper. After a failed write the calling test goes on,
  // with the failure already recorded.
  void WriteFile(const std::vector<std::string>& lines) { ASSERT_TRUE(sys::WriteLines(IniFile(), lines)); }

  // home_ must stay above env_: members are built in order of declaration, and env_ needs the path
  // of the finished folder. At the end env_ goes first, so the variable stops pointing to the
  // folder before home_ is destroyed.
  sys::test::TempDir home_;
  sys::test::ScopedEnv env_{"TAVRIN_HOME", home_.Path().c_str()};
};

// One setting: its line, a value other than its default as the file holds it,
// and how to put that value into the global and read it back.
struct SettingCase {
  std::string name;
  // Counted from 1 as in the file, so the text stands at index line - 1 of a vector of lines.
  int line;
  std::string text;
  std::function<void()> set;
  std::function<std::string()> get;
};

// set and get hold a reference to the global and not a copy of its value. The same table can
// therefore fill the globals before a save and look at them again after a load.
template <class T>
SettingCase Num(std::string name, int line, T& global, T value) {
  // The unary plus turns a byte into an int, so it is printed as a number, the way the file holds
  // it.
  return {name, line, std::to_string(+value), [&global, value] { global = value; },
          [&global] { return std::to_string(+global); }};
}

SettingCase Txt(std::string name, int line, std::string& global, std::string value) {
  return {name, line, value, [&global, value] { global = value; }, [&global] { return global; }};
}

// Every line the program reads, with a value that is not its default.
std::vector<SettingCase> AllSettings() {
  using I = std::int32_t;
  using B = std::uint8_t;
  return {
      Num<I>("MainPosLeft", 2, MainPosLeft, -8),
      Num<I>("MainPosTop", 3, MainPosTop, 120),
      Num<I>("UmaStartLeft", 4, UmaStartLeft, 10),
      Num<I>("UmaStartTop", 5, UmaStartTop, 11),
      Num<I>("SeisekiStartLeft", 6, SeisekiStartLeft, 12),
      Num<I>("SeisekiStartTop", 7, SeisekiStartTop, -13),
      Txt("ImportStamp YSCH", 8, ImportStamp[kSpecYSCH], "20240101000008"),
      Txt("ImportStamp DIFN", 9, ImportStamp[kSpecDIFN], "20240101000009"),
      Txt("ImportStamp RACE", 10, ImportStamp[kSpecRACE], "20240101000010"),
      Txt("ImportStamp BLDN", 11, ImportStamp[kSpecBLDN], "20240101000011"),
      Txt("ImportStamp TOKU", 12, ImportStamp[kSpecTOKU], "20240101000012"),
      Txt("ImportStamp SLOP", 13, ImportStamp[kSpecSLOP], "20240101000013"),
      Num<B>("JikeiretsuOddsOpt", 14, JikeiretsuOddsOpt, 1),
      Num<B>("HyousuuOpt", 15, HyousuuOpt, 1),
      Num<I>("KishuStartLeft", 18, KishuStartLeft, 18),
      Num<I>("KishuStartTop", 19, KishuStartTop, 19),
      Num<I>("ChouStartLeft", 20, ChouStartLeft, 20),
      Num<I>("ChouStartTop", 21, ChouStartTop, 21),
      Num<I>("ShubobaStartLeft", 22, ShubobaStartLeft, 22),
      Num<I>("ShubobaStartTop", 23, ShubobaStartTop, 23),
      Num<I>("KaimeStartLeft", 24, KaimeStartLeft, 2147483647),
      Num<I>("KaimeStartTop", 25, KaimeStartTop, -2147483647 - 1),
      Txt("KolCardDir", 26, KolCardDir, "/home/user/競馬 データ/表"),
      Txt("KolCommentDir", 27, KolCommentDir, "/mnt/kol comment"),
      Txt("KolOddsDir", 28, KolOddsDir, "/mnt/ｺﾒﾝﾄ"),
      Num<B>("JVSetupLevel", 29, JVSetupLevel, 95),
      Num<B>("ChoukyouSource", 30, ChoukyouSource, 2),
      Num<B>("KaimeShuruiSel", 31, KaimeShuruiSel, 7),
      Num<B>("KaimeFormation", 32, KaimeFormation, 1),
      Num<B>("KaimeBox", 33, KaimeBox, 1),
      Txt("IPatINetID[1]", 34, IPatINetID[1], "ABCDEFGHIJ0123456789"),
      Txt("IPatKanyushaNo[1]", 35, IPatKanyushaNo[1], "12345678"),
      Txt("IPatPArsNo[1]", 36, IPatPArsNo[1], "9876"),
      Num<B>("KaimeMulti", 37, KaimeMulti, 1),
      Txt("KaimeTanka", 38, KaimeTanka, "12345"),
      Num<B>("KaimeHideOwnMarks", 39, KaimeHideOwnMarks, 1),
      Num<I>("ShuushiKoumoku", 40, ShuushiKoumoku, 3),
      Num<B>("ShuukeiMark", 41, ShuukeiMark, 1),
      Num<B>("IroUma", 42, IroUma, 1),
      Num<B>("IroKishu", 43, IroKishu, 1),
      Num<B>("YCommentMode", 44, YCommentMode, 0),
      Txt("OJHozonDir", 45, OJHozonDir, "/home/user/旧データ"),
      Txt("OJLastDate", 46, OJLastDate, "20261201"),
      Txt("OJLastKind", 47, OJLastKind, "W"),
      Num<B>("OJDataDw", 48, OJDataDw, 0),
      Num<B>("OJDataS3", 49, OJDataS3, 0),
      Num<B>("OJDataS6", 50, OJDataS6, 0),
      Num<B>("OJDataKK", 51, OJDataKK, 0),
      Num<B>("OJDataCC", 52, OJDataCC, 0),
      Num<B>("IniReserved53", 53, IniReserved53, 255),
      Num<B>("IniReserved54", 54, IniReserved54, 2),
      Txt("OJHozonRoot", 55, OJHozonRoot, "/home/user/root"),
      Num<I>("ShutsubaJouSel", 56, ShutsubaJouSel, 2),
      Num<I>("VerCheckSkipNo", 57, VerCheckSkipNo, -1),
      Num<B>("OJDataTT", 59, OJDataTT, 0),
      Num<B>("IniReserved60", 60, IniReserved60, 3),
      Num<B>("OJDataM1", 61, OJDataM1, 1),
      Txt("ImportStampBackup YSCH", 62, ImportStampBackup[kSpecYSCH], "20230101000062"),
      Txt("ImportStampBackup TOKU", 63, ImportStampBackup[kSpecTOKU], "20230101000063"),
      Txt("ImportStampBackup BLDN", 64, ImportStampBackup[kSpecBLDN], "20230101000064"),
      Txt("ImportStampBackup DIFN", 65, ImportStampBackup[kSpecDIFN], "20230101000065"),
      Txt("ImportStampBackup RACE", 66, ImportStampBackup[kSpecRACE], "20230101000066"),
      Txt("ImportStampBackup SLOP", 67, ImportStampBackup[kSpecSLOP], "20230101000067"),
      Num<I>("YosouSetteiNo", 68, YosouSetteiNo, 12),
      Txt("LastSakusha", 69, LastSakusha, "競馬太郎          "),
      Txt("IniReserved70", 70, IniReserved70, "12345678"),
      Num<I>("JikkyouStartLeft", 71, JikkyouStartLeft, 71),
      Num<I>("JikkyouStartTop", 72, JikkyouStartTop, 72),
      Num<I>("JikkyouTate", 73, JikkyouTate, 0),
      Num<I>("JikkyouWaku1Side", 74, JikkyouWaku1Side, 2),
      Txt("ImportStamp HOSN", 75, ImportStamp[kSpecHOSN], "20240101000075"),
      Txt("ImportStampBackup HOSN", 76, ImportStampBackup[kSpecHOSN], "20230101000076"),
      Txt("KolNaviPath", 77, KolNaviPath, "/opt/kol/KolNavi.exe"),
      Txt("APatCode[1]", 78, APatCode[1], "A1234567"),
      Num<I>("IPatSelID", 79, IPatSelID, 2),
      Txt("IPatINetID[2]", 80, IPatINetID[2], "SUBID"),
      Txt("IPatKanyushaNo[2]", 81, IPatKanyushaNo[2], "SUBNO"),
      Txt("IPatPArsNo[2]", 82, IPatPArsNo[2], "SUBPARS"),
      Txt("APatCode[2]", 83, APatCode[2], "B7654321"),
      Txt("KishuChouIndexFrom", 84, KishuChouIndexFrom, "20160101"),
      Txt("ShubobaIndexFrom", 85, ShubobaIndexFrom, "99999999"),
      Num<I>("BanushiStartLeft", 86, BanushiStartLeft, 86),
      Num<I>("BanushiStartTop", 87, BanushiStartTop, 87),
      Num<I>("JikkyouKoteiSide", 88, JikkyouKoteiSide, 1),
      Num<I>("JikkyouStartWidth", 89, JikkyouStartWidth, 300),
  };
}

void SetAll() {
  for (const SettingCase& c : AllSettings()) c.set();
}

// The lines of a file of version 1.97 with every setting off its default.
std::vector<std::string> NonDefaultLines() {
  std::vector<std::string> lines(90);
  lines[0] = "100";
  lines[15] = "1";
  lines[16] = "30";
  lines[57] = "1.97";
  lines[89] = "0";
  for (const SettingCase& c : AllSettings()) lines[c.line - 1] = c.text;
  return lines;
}

// NonDefaultLines as the program of version wrote them: each version wrote
// the lines it knew, so older ones wrote fewer.
std::vector<std::string> LinesOfVersion(const std::string& version) {
  std::vector<std::string> lines = NonDefaultLines();
  lines[57] = version;
  lines.resize(version < "1.28"   ? 77
               : version < "1.29" ? 78
               : version < "1.48" ? 83
               : version < "1.51" ? 85
               : version < "1.73" ? 87
                                  : 90);
  return lines;
}

TEST_F(SettingsFileTest, DefaultFileHoldsEveryLineOfTheLayout) {
  MainPosLeft = 32;
  MainPosTop = 20;
  ASSERT_TRUE(WriteDefaultIniFile());
  // These folders depend on the machine and the test's home, so the expected text asks the same
  // functions for them.
  const std::string desktop = sys::DesktopDir();
  const std::string kol = KolDefaultDir();
  const std::string stamp = "00000000000000";
  const std::vector<std::string> expected = {
      "100", "32", "20", "-1", "-1", "-1", "-1",                           // 1-7
      stamp, stamp, stamp, stamp, stamp, stamp, "0", "0", "1", "30",       // 8-17
      "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1",                      // 18-25
      kol, kol, kol, "0", "1", "1", "0", "0", "", "", "",                  // 26-36
      "0", "1", "0", "0", "0", "0", "0", "1",                              // 37-44
      desktop, "00000000", "S", "1", "1", "1", "1", "1", "0", "0",         // 45-54
      desktop, "0", "0", "1.97", "1", "0", "0",                            // 55-61
      stamp, stamp, stamp, stamp, stamp, stamp, "0", "名無しさん        ", // 62-69
      "00000000", "-1", "-1", "1", "0", stamp, stamp,                      // 70-76
      "/Program Files/KOL Navigator 2/KolNavi.exe", "", "1", "", "", "", "",  // 77-83
      "00000000", "00000000", "-1", "-1", "0", "442", "0",                 // 84-90
  };
  // Checks the table itself first. One entry too many or too few would shift the rest and make the
  // byte comparison below hard to read.
  ASSERT_EQ(expected.size(), 90u);
  std::string bytes;
  for (const std::string& line : expected) bytes += line + "\r\n";
  // Compares bytes and not lines, so the CR LF after each line, the last one included, is part of
  // the layout.
  EXPECT_EQ(sys::ReadWholeFile(IniFile()), bytes);
  EXPECT_EQ(IniFile(), sys::ExeDir() + "/Tavrin-ini.dat");
}

TEST_F(SettingsFileTest, EverySettingRoundTripsThroughTheFile) {
  const std::vector<SettingCase> cases = AllSettings();
  std::set<int> lines;
  for (const SettingCase& c : cases) lines.insert(c.line);
  std::set<int> readLines;
  for (int n = 2; n <= 89; ++n) {
    if (n != 16 && n != 17 && n != 58) readLines.insert(n);
  }
  ASSERT_EQ(lines, readLines) << "every line that is read has a case";

  SetAll();
  ASSERT_TRUE(SaveIniFile());
  const std::vector<std::string> file = FileLines();
  ASSERT_EQ(file.size(), 90u);
  EXPECT_EQ(file[57], "1.97");
  // Without this reset the globals would still hold the saved values, and a load that read nothing
  // would pass.
  ResetSettingsGlobals();
  // The P-ARS numbers are read from an older file but never written.
  const auto secret = [](const SettingCase& c) { return c.line == 36 || c.line == 82; };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(file[c.line - 1], secret(c) ? "" : c.text);
    // At this point the globals hold defaults. A case whose value equals its default would survive
    // a load that skips its line, so such a case is refused.
    EXPECT_NE(c.get(), c.text) << "the case's value is the default";
  }
  // The blank P-ARS lines are the normal state of a saved file and must not count as damage.
  EXPECT_EQ(LoadIniFile(), IniFileStatus::kOk);
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.get(), secret(c) ? "" : c.text);
  }
}

TEST_F(SettingsFileTest, MissingFileGivesDefaults) {
  // Starts from changed settings, so the load has to put the defaults back itself and not merely
  // leave the globals alone.
  SetAll();
  EXPECT_EQ(LoadIniFile(), IniFileStatus::kMissing);
  EXPECT_EQ(KolCardDir, KolDefaultDir());
  EXPECT_EQ(OJHozonRoot, sys::DesktopDir());
  EXPECT_EQ(JikkyouStartWidth, 442);
  EXPECT_EQ(LastSakusha, "名無しさん        ");
  EXPECT_FALSE(sys::FileExists(IniFile())) << "reading writes nothing";
}

// Which of the lines added by later versions a file of a version reads.
struct GateCase {
  std::string name;
  std::string version;
  size_t lineCount;  // lines the writing version had
  bool live;         // 71-74
  bool apatMain;     // 78
  bool subAccount;   // 79-83
  bool kishuChou;    // 84
  bool shuboba;      // 85
  bool banushi;      // 86-87
  bool liveSide;     // 88-89
};

TEST_F(SettingsFileTest, OlderVersionsKeepDefaultsOfLaterLines) {
  const std::vector<GateCase> cases = {
      {"1.05", "1.05", 77, false, false, false, false, false, false, false},
      {"1.07 sorts before 1.08", "1.07", 77, false, false, false, false, false, false, false},
      {"1.08", "1.08", 77, true, false, false, false, false, false, false},
      {"1.28", "1.28", 78, true, true, false, false, false, false, false},
      {"1.29", "1.29", 83, true, true, true, false, false, false, false},
      {"1.48", "1.48", 85, true, true, true, false, true, false, false},
      {"1.5 sorts before 1.51", "1.5", 85, true, true, true, true, true, false, false},
      {"1.51", "1.51", 87, true, true, true, true, true, true, false},
      {"1.73", "1.73", 90, true, true, true, true, true, true, true},
      {"1.97 without line 90", "1.97", 89, true, true, true, true, true, true, true},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = NonDefaultLines();
    lines[28] = "4";  // a set-up level that no migration changes
    lines[57] = c.version;
    // The length is cut to what that version wrote. A longer file would contradict its version
    // line and be reported as damaged.
    lines.resize(c.lineCount);
    WriteFile(lines);
    ResetSettingsGlobals();
    EXPECT_EQ(LoadIniFile(), IniFileStatus::kOk);

    EXPECT_EQ(KolNaviPath, "/opt/kol/KolNavi.exe") << "line 77 is always read";
    EXPECT_EQ(JikkyouStartLeft, c.live ? 71 : -1);
    EXPECT_EQ(JikkyouStartTop, c.live ? 72 : -1);
    EXPECT_EQ(JikkyouTate, c.live ? 0 : 1);
    EXPECT_EQ(JikkyouWaku1Side, c.live ? 2 : 0);
    EXPECT_EQ(APatCode[1], c.apatMain ? "A1234567" : "");
    EXPECT_EQ(IPatSelID, c.subAccount ? 2 : 1);
    EXPECT_EQ(IPatINetID[2], c.subAccount ? "SUBID" : "");
    EXPECT_EQ(IPatKanyushaNo[2], c.subAccount ? "SUBNO" : "");
    EXPECT_EQ(IPatPArsNo[2], c.subAccount ? "SUBPARS" : "");
    EXPECT_EQ(APatCode[2], c.subAccount ? "B7654321" : "");
    EXPECT_EQ(KishuChouIndexFrom, c.kishuChou ? "20160101" : "00000000");
    EXPECT_EQ(ShubobaIndexFrom, c.shuboba ? "99999999" : "00000000");
    EXPECT_EQ(BanushiStartLeft, c.banushi ? 86 : -1);
    EXPECT_EQ(BanushiStartTop, c.banushi ? 87 : -1);
    EXPECT_EQ(JikkyouKoteiSide, c.liveSide ? 1 : 0);
    EXPECT_EQ(JikkyouStartWidth, c.liveSide ? 300 : 442);

    // The next write has all 90 lines and this version.
    ASSERT_TRUE(SaveIniFile());
    const std::vector<std::string> written = FileLines();
    ASSERT_EQ(written.size(), 90u);
    EXPECT_EQ(written[57], "1.97");
    EXPECT_EQ(written[88], c.liveSide ? "300" : "442");
  }
}

// The one-time migrations of set-up state and index dates, today 2026-12-13.
struct MigrationCase {
  std::string name;
  std::string version;
  std::string setupLevel;  // line 29 as written
  int expectedLevel;
  std::string expectedIndexFrom;  // lines 84 and 85 after reading
};

// Two changes can apply. A file before 1.48 gets its index dates from the set-up level: level 1
// goes back from 2026 to 2024, level 3 to 2016, level 2 to the fixed date 19541023, and other
// levels get zeros. A file before 1.82 has levels such as 7, 9 and 98 lowered by 3, while 96
// stays. Level 9 in a 1.47 file meets both and ends as 6 with zero dates.
TEST_F(SettingsFileTest, OldFilesAreMigrated) {
  const std::vector<MigrationCase> cases = {
      {"before 1.48, minimal set-up: two years back", "1.05", "1", 1, "20241213"},
      {"before 1.48, 10-year set-up: ten years back", "1.47", "3", 3, "20161213"},
      {"before 1.48, full set-up: from 1954", "1.47", "2", 2, "19541023"},
      {"before 1.48, no set-up", "1.47", "0", 0, "00000000"},
      {"before 1.48, lowered level 9 becomes 6", "1.47", "9", 6, "00000000"},
      {"1.81 lowers 98 to 95", "1.81", "98", 95, "20160101"},
      {"1.81 lowers 7 to 4", "1.81", "7", 4, "20160101"},
      {"1.81 keeps 96", "1.81", "96", 96, "20160101"},
      {"1.82 keeps 98", "1.82", "98", 98, "20160101"},
  };
  for (const MigrationCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = LinesOfVersion(c.version);
    lines[28] = c.setupLevel;
    if (lines.size() > 84) lines[84] = "20160101";
    WriteFile(lines);
    EXPECT_EQ(LoadIniFile(), IniFileStatus::kOk);
    EXPECT_EQ(JVSetupLevel, c.expectedLevel);
    EXPECT_EQ(KishuChouIndexFrom, c.expectedIndexFrom);
    EXPECT_EQ(ShubobaIndexFrom, c.expectedIndexFrom);
  }
}

TEST_F(SettingsFileTest, IndexDateYearIsAtLeast1000) {
  TodayStr = "10050301";
  TodayYear = 1005;
  std::vector<std::string> lines = LinesOfVersion("1.00");
  lines[28] = "3";
  WriteFile(lines);
  EXPECT_EQ(LoadIniFile(), IniFileStatus::kOk);
  // Ten years back from 1005 would be 995. The year stops at 1000, which keeps the date at eight
  // digits; month and day are still today's.
  EXPECT_EQ(KishuChouIndexFrom, "10000301");
}

TEST_F(SettingsFileTest, Version148EmptiesTheIndexFoldersOnce) {
  const std::string jraData = sys::ExeDir() + "/JraData";
  ASSERT_TRUE(sys::ForceDirectories(jraData + "/CHSE/sub"));
  ASSERT_TRUE(sys::ForceDirectories(jraData + "/BNSE"));
  ASSERT_TRUE(sys::ForceDirectories(jraData + "/KSSE"));
  ASSERT_TRUE(sys::WriteWholeFile(jraData + "/CHSE/a.dat", "x"));
  ASSERT_TRUE(sys::WriteWholeFile(jraData + "/BNSE/b.dat", "x"));
  ASSERT_TRUE(sys::WriteWholeFile(jraData + "/KSSE/c.dat", "x"));
  WriteFile(LinesOfVersion("1.48"));

  EXPECT_EQ(LoadIniFile(), IniFileStatus::kOk);
  EXPECT_EQ(KishuChouIndexFrom, "00000000");
  EXPECT_EQ(ShubobaIndexFrom, "99999999");
  EXPECT_TRUE(sys::DirectoryExists(jraData + "/CHSE"));
  EXPECT_TRUE(sys::ListFiles(jraData + "/CHSE").empty());
  EXPECT_TRUE(sys::ListDirs(jraData + "/CHSE").empty());
  EXPECT_TRUE(sys::ListFiles(jraData + "/BNSE").empty());
  EXPECT_TRUE(sys::FileExists(jraData + "/KSSE/c.dat"));

  // The next write carries this version, so the next start deletes nothing.
  ASSERT_TRUE(SaveIniFile());
  // Puts a new file where the first load deleted one. It survives only if the saved version line
  // stops the clean-up from running again.
  ASSERT_TRUE(sys::WriteWholeFile(jraData + "/CHSE/a.dat", "x"));
  EXPECT_EQ(LoadIniFile(), IniFileStatus::kOk);
  EXPECT_TRUE(sys::FileExists(jraData + "/CHSE/a.dat"));
}

TEST_F(SettingsFileTest, ZeroStampsAndPathReadAsDefaults) {
  std::vector<std::string> lines = NonDefaultLines();
  lines[7] = "0";   // 8: stamp, kept as written
  for (int n = 62; n <= 67; ++n) lines[n - 1] = "0";
  lines[74] = "0";  // 75
  lines[75] = "0";  // 76
  lines[76] = "0";  // 77
  WriteFile(lines);
  EXPECT_EQ(LoadIniFile(), IniFileStatus::kOk);
  EXPECT_EQ(ImportStamp[kSpecYSCH], "0");
  for (const std::string& stamp : ImportStampBackup) EXPECT_EQ(stamp, "00000000000000");
  EXPECT_EQ(ImportStamp[kSpecHOSN], "00000000000000");
  EXPECT_EQ(KolNaviPath, DefaultKolNaviPath());
}

// Overlong texts are shortened without being reported, so the status stays kOk. Folder paths have
// no width and come back whole.
TEST_F(SettingsFileTest, TextsAreCutToTheirFieldWidth) {
  std::vector<std::string> lines = NonDefaultLines();
  lines[33] = "ABCDEFGHIJ0123456789XYZ";       // 34: 20
  lines[37] = "1234567";                       // 38: 5
  lines[46] = "SW";                            // 47: 1
  lines[68] = "a名無しさん名無しさん";           // 69: 18 bytes end inside a double-byte character
  lines[77] = "A12345678";                     // 78: 8
  lines[7] = "2024010100000812";               // 8: 14
  const std::string longFolder = "/" + std::string(300, 'f') + "/競馬";
  lines[25] = longFolder;                      // 26: no width
  WriteFile(lines);
  EXPECT_EQ(LoadIniFile(), IniFileStatus::kOk);
  EXPECT_EQ(IPatINetID[1], "ABCDEFGHIJ0123456789");
  EXPECT_EQ(KaimeTanka, "12345");
  EXPECT_EQ(OJLastKind, "S");
  // The letter a and eight double-byte characters make 17 bytes. The ninth would need bytes 18 and
  // 19, so it is left out entirely, one byte short of the width.
  EXPECT_EQ(LastSakusha, "a名無しさん名無し");
  EXPECT_EQ(APatCode[1], "A1234567");
  EXPECT_EQ(ImportStamp[kSpecYSCH], "20240101000008");
  EXPECT_EQ(KolCardDir, longFolder);
}

// A setting is found by counting lines, so one break inside a text would move every setting after
// it. Saving therefore keeps only the part before the first break, which for OJLastKind is
// nothing.
TEST_F(SettingsFileTest, LineBreakInATextDoesNotShiftLaterLines) {
  SetAll();
  KolCardDir = "/home/a\r\nb";
  OJLastKind = "\n";
  ASSERT_TRUE(SaveIniFile());
  ASSERT_EQ(FileLines().size(), 90u);
  ResetSettingsGlobals();
  EXPECT_EQ(LoadIniFile(), IniFileStatus::kOk);
  EXPECT_EQ(KolCardDir, "/home/a");
  EXPECT_EQ(KolCommentDir, "/mnt/kol comment");
  EXPECT_EQ(OJLastKind, "");
  EXPECT_EQ(OJDataDw, 0);
}

// A damaged file: the lines that cannot be read keep their defaults, the
// others are read, and the caller is told.
struct DamageCase {
  std::string name;
  std::function<void(std::vector<std::string>&)> damage;
  IniFileStatus expected;
  std::function<void()> check;
};

TEST_F(SettingsFileTest, DamagedFileIsReportedAndItsBadLinesTakeDefaults) {
  const std::vector<DamageCase> cases = {
      {"letters in a number line", [](auto& l) { l[1] = "12a"; }, IniFileStatus::kDamaged,
       [] {
         EXPECT_EQ(MainPosLeft, 0);
         EXPECT_EQ(MainPosTop, 120);
       }},
      {"blank number line", [](auto& l) { l[28] = ""; }, IniFileStatus::kDamaged,
       [] {
         EXPECT_EQ(JVSetupLevel, 0);
         EXPECT_EQ(ChoukyouSource, 2);
       }},
      {"blank line 37 reads as 0", [](auto& l) { l[36] = ""; }, IniFileStatus::kOk,
       [] { EXPECT_EQ(KaimeMulti, 0); }},
      {"spaces around a number", [](auto& l) { l[55] = " 2"; }, IniFileStatus::kDamaged,
       [] { EXPECT_EQ(ShutsubaJouSel, 0); }},
      {"plus sign", [](auto& l) { l[55] = "+2"; }, IniFileStatus::kDamaged,
       [] { EXPECT_EQ(ShutsubaJouSel, 0); }},
      {"number beyond 32 bits", [](auto& l) { l[56] = "2147483648"; }, IniFileStatus::kDamaged,
       [] { EXPECT_EQ(VerCheckSkipNo, 0); }},
      {"byte beyond 255", [](auto& l) { l[29] = "257"; }, IniFileStatus::kDamaged,
       [] { EXPECT_EQ(ChoukyouSource, 1); }},
      {"negative byte", [](auto& l) { l[29] = "-1"; }, IniFileStatus::kDamaged,
       [] { EXPECT_EQ(ChoukyouSource, 1); }},
      {"bad gated line", [](auto& l) { l[88] = "wide"; }, IniFileStatus::kDamaged,
       [] {
         EXPECT_EQ(JikkyouStartWidth, 442);
         EXPECT_EQ(JikkyouKoteiSide, 1);
       }},
      {"cut after line 84", [](auto& l) { l.resize(84); }, IniFileStatus::kDamaged,
       [] {
         // The version line still says 1.97, so the lines after 84 ought to be there and their
         // absence is damage. A file whose older version never wrote them would load as kOk.
         EXPECT_EQ(KishuChouIndexFrom, "20160101");
         EXPECT_EQ(ShubobaIndexFrom, "00000000");
         EXPECT_EQ(BanushiStartLeft, -1);
       }},
      {"cut before line 58", [](auto& l) { l.resize(50); }, IniFileStatus::kDamaged,
       [] {
         EXPECT_EQ(KolCardDir, "/home/user/競馬 データ/表");
         EXPECT_EQ(OJDataS6, 0);
         EXPECT_EQ(OJDataKK, 1);
         EXPECT_EQ(OJHozonRoot, "/home/user/旧データ") << "line 55 defaults to line 45";
         EXPECT_EQ(KolNaviPath, DefaultKolNaviPath());
       }},
      {"cut after line 1", [](auto& l) { l.resize(1); }, IniFileStatus::kDamaged,
       [] { EXPECT_EQ(MainPosTop, 0); }},
      {"empty file", [](auto& l) { l.clear(); }, IniFileStatus::kDamaged,
       [] { EXPECT_EQ(KolCardDir, KolDefaultDir()); }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = NonDefaultLines();
    c.damage(lines);
    WriteFile(lines);
    EXPECT_EQ(LoadIniFile(), c.expected);
    c.check();
  }
}

// Such a file is read as one of the current version. That is the careful choice, because the rules
// for old versions throw values away.
TEST_F(SettingsFileTest, AVersionLineThatIsNoVersionIsDamageAndRunsNoMigration) {
  // An old writer's version would skip the lines added later (80-83) and
  // reset the index dates (84, 85); a line that is no version does neither.
  for (const std::string version : {"", "abc", "1,97", "\x82\x50.97"}) {
    SCOPED_TRACE(version);
    std::vector<std::string> lines = NonDefaultLines();
    lines[57] = version;
    WriteFile(lines);
    IniDamage damage;
    EXPECT_EQ(LoadIniFile(&damage), IniFileStatus::kDamaged);
    // The version line holds no setting, so it is not listed among the lines that went back to
    // defaults, although the status is kDamaged.
    EXPECT_TRUE(damage.defaultedLines.empty());
    EXPECT_EQ(IPatINetID[2], "SUBID");
    EXPECT_EQ(APatCode[2], "B7654321");
    EXPECT_EQ(KishuChouIndexFrom, "20160101");
    EXPECT_EQ(ShubobaIndexFrom, "99999999");
    EXPECT_EQ(JikkyouStartWidth, 300);
  }
}

TEST_F(SettingsFileTest, AVersionThatCouldNotHaveWrittenTheFileIsDamageAndRunsNoMigration) {
  // Each version wrote only the lines it knew; a file holding more than its
  // version line's writer wrote has a wrong version line. Believed, it would
  // drop the second account (80, 81, 83) and the index dates (84, 85), lower
  // the set-up state and, for "1.48", empty two index folders.
  struct Case {
    std::string version;
    size_t lineCount;
    IniFileStatus expected;
  };
  // The line count exposes the version: writers before 1.73 produced at most 87 lines, so 1.72
  // with 89 cannot be right, while 1.73 with 90 can. A version newer than this one, such as 1.98,
  // is accepted.
  const std::vector<Case> cases = {
      {"1.07", 90, IniFileStatus::kDamaged},  {"0.97", 90, IniFileStatus::kDamaged},
      {"0.00", 90, IniFileStatus::kDamaged},  {"1.4", 90, IniFileStatus::kDamaged},
      {"1.48", 90, IniFileStatus::kDamaged},  {"1.72", 89, IniFileStatus::kDamaged},
      {"1.73", 90, IniFileStatus::kOk},       {"1.81", 90, IniFileStatus::kOk},
      {"1.98", 90, IniFileStatus::kOk},
  };
  const std::string jraData = sys::ExeDir() + "/JraData";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    ASSERT_TRUE(sys::ForceDirectories(jraData + "/CHSE"));
    ASSERT_TRUE(sys::WriteWholeFile(jraData + "/CHSE/a.dat", "x"));
    // Removes the copy kept for the previous row, so that the check below speaks about this row's
    // load.
    sys::DeleteFile(IniFile() + ".damaged");
    std::vector<std::string> lines = NonDefaultLines();
    lines[28] = "98";
    lines[57] = c.version;
    lines.resize(c.lineCount);
    WriteFile(lines);
    IniDamage damage;
    EXPECT_EQ(LoadIniFile(&damage), c.expected);
    EXPECT_TRUE(damage.defaultedLines.empty());
    EXPECT_EQ(sys::FileExists(IniFile() + ".damaged"), c.expected == IniFileStatus::kDamaged);
    // Read as written, a file before 1.82 has its state lowered.
    EXPECT_EQ(JVSetupLevel, c.expected == IniFileStatus::kOk && c.version < "1.82" ? 95 : 98);
    EXPECT_EQ(IPatINetID[2], "SUBID");
    EXPECT_EQ(IPatKanyushaNo[2], "SUBNO");
    EXPECT_EQ(APatCode[2], "B7654321");
    EXPECT_EQ(KishuChouIndexFrom, "20160101");
    EXPECT_EQ(ShubobaIndexFrom, "99999999");
    EXPECT_TRUE(sys::FileExists(jraData + "/CHSE/a.dat"));
    if (c.expected == IniFileStatus::kDamaged) {
      // The message still has to tell the user that the file was damaged, but also that no setting
      // was lost.
      EXPECT_NE(IniDamageMessage(damage).find("設定はすべて読み込めました。"), std::string::npos);
    }
    // The close writes back what was read.
    ASSERT_TRUE(SaveIniFile());
    const std::vector<std::string> written = FileLines();
    ASSERT_EQ(written.size(), 90u);
    EXPECT_EQ(written[79], "SUBID");
    EXPECT_EQ(written[83], "20160101");
  }
}

TEST_F(SettingsFileTest, AFileOfAnOldVersionMayEndInBlankLines) {
  std::vector<std::string> lines = LinesOfVersion("1.07");
  // Adds 13 blank lines after the 77 that version 1.07 wrote. Blank lines at the end do not count
  // as lines the writer could not have known, so the version is still believed.
  lines.resize(90);
  WriteFile(lines);
  EXPECT_EQ(LoadIniFile(), IniFileStatus::kOk);
  EXPECT_EQ(KolNaviPath, "/opt/kol/KolNavi.exe");
  EXPECT_EQ(IPatINetID[2], "");
}

TEST_F(SettingsFileTest, ANulByteCostsOnlyItsOwnLine) {
  struct Case {
    std::string name;
    // Line numbers from 1, like those in the two lists that IniDamage returns.
    size_t line;  // where the NUL byte goes
    std::vector<size_t> defaulted;
    std::vector<size_t> restored;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"the set-up state", 29, {29}, {},
       [] {
         EXPECT_EQ(JVSetupLevel, 0);
         EXPECT_EQ(ImportStamp[kSpecRACE], "20240101000010");
       }},
      {"a stamp: taken from its backup", 10, {}, {10},
       [] { EXPECT_EQ(ImportStamp[kSpecRACE], "20230101000066"); }},
      {"a backup: taken from its stamp", 66, {}, {66},
       [] { EXPECT_EQ(ImportStampBackup[kSpecRACE], "20240101000010"); }},
      {"the HOSN stamp", 75, {}, {75}, [] { EXPECT_EQ(ImportStamp[kSpecHOSN], "20230101000076"); }},
      {"a text", 26, {26}, {}, [] { EXPECT_EQ(KolCardDir, KolDefaultDir()); }},
      {"the version line: read as this version's", 58, {}, {},
       [] {
         EXPECT_EQ(IPatINetID[2], "SUBID");
         EXPECT_EQ(JikkyouStartWidth, 300);
       }},
      {"a line that is not read", 16, {}, {}, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = NonDefaultLines();
    // Goes in behind the first character, which needs a line that is not empty. std::string
    // carries the NUL along, so the rest of the line still reaches the file.
    lines[c.line - 1].insert(1, 1, '\0');
    WriteFile(lines);
    IniDamage damage;
    EXPECT_EQ(LoadIniFile(&damage), IniFileStatus::kDamaged);
    EXPECT_EQ(damage.defaultedLines, c.defaulted);
    EXPECT_EQ(damage.restoredLines, c.restored);
    EXPECT_EQ(MainPosLeft, -8);
    EXPECT_EQ(LastSakusha, "競馬太郎          ");
    c.check();
  }
}

TEST_F(SettingsFileTest, ARestoredStampIsNamedApartFromTheDefaults) {
  std::vector<std::string> lines = NonDefaultLines();
  lines[9] = "";       // 10: the RACE stamp
  lines[28] = "four";  // 29
  WriteFile(lines);
  IniDamage damage;
  ASSERT_EQ(LoadIniFile(&damage), IniFileStatus::kDamaged);
  const std::string message = IniDamageMessage(damage);
  // Compared as a whole, since the user reads it: setting groups instead of line numbers, a bullet
  // for each, the restored ones last and no line break at the end.
  EXPECT_EQ(message,
            "設定ファイル（Tavrin-ini.dat）が壊れていました。\n"
            "壊れたファイルは「Tavrin-ini.dat.damaged」として残しています。\n"
            "次の設定を初期値に戻しています：\n"
            "・セットアップの状態\n"
            "次の設定は、ファイルに残っていた控えから戻しています：\n"
            "・データの取り込み日時");
  // The warning about doing the set-up again needs the last argument to be true and the list of
  // extra texts to be empty. With something recovered from the data it would be wrong, so it must
  // not appear.
  EXPECT_EQ(IniDamageMessage(damage, {"取り込んだデータ（JraData）から、次の設定を戻しています："}, true)
                .find("やり直すまで"),
            std::string::npos)
      << "what the store gave back replaces the lost set-up's warning";
  EXPECT_NE(IniDamageMessage(damage, {}, true).find("やり直すまで"), std::string::npos);
}

TEST_F(SettingsFileTest, ADamagedFileIsKeptBesideItAndWhatWentBackToDefaultsIsNamed) {
  struct Case {
    std::string name;
    std::function<std::string()> bytes;
    std::vector<std::string> groups;  // some of the groups named
    bool allDefaults;
  };
  // Joins the damaged lines with CR LF into the bytes of a file, because this test compares the
  // kept copy byte for byte.
  const auto text = [this](std::function<void(std::vector<std::string>&)> damage) {
    std::vector<std::string> lines = NonDefaultLines();
    damage(lines);
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
  };
  std::string utf16 = "\xFF\xFE";
  // Each character is followed by a zero byte, as UTF-16 stores plain letters with the low byte
  // first. The zero must be added as a char; the literal "\0" would add nothing.
  for (char c : std::string("100\r\n32\r\n")) utf16 += std::string(1, c) + '\0';
  const std::vector<Case> cases = {
      {"empty", [] { return std::string(); }, {"ウィンドウの位置", "セットアップの状態", "投票サービスの設定"}, true},
      {"UTF-16", [&] { return utf16; }, {"ウィンドウの位置", "セットアップの状態"}, true},
      {"cut after line 40", [&] { return text([](auto& l) { l.resize(40); }); },
       {"表示の設定", "予想設定の選択", "成績集計の開始日"}, false},
      {"a bad set-up state", [&] { return text([](auto& l) { l[28] = "x"; }); }, {"セットアップの状態"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = c.bytes();
    ASSERT_TRUE(sys::WriteWholeFile(IniFile(), bytes));
    sys::DeleteFile(IniFile() + ".damaged");
    IniDamage damage;
    EXPECT_EQ(LoadIniFile(&damage), IniFileStatus::kDamaged);
    EXPECT_EQ(damage.keptCopy, IniFile() + ".damaged");
    // The copy must hold exactly the bytes that were found, even for an empty file, so that
    // nothing the load could not understand is lost.
    EXPECT_EQ(sys::ReadWholeFile(IniFile() + ".damaged"), bytes);
    const std::string message = IniDamageMessage(damage);
    for (const std::string& group : c.groups) EXPECT_NE(message.find("・" + group), std::string::npos) << group;
    EXPECT_EQ(message.find("・ウィンドウの位置") != std::string::npos, c.allDefaults || c.name == "cut after line 40");
    if (c.allDefaults) {
      EXPECT_EQ(MainPosLeft, 0);
      EXPECT_EQ(KolCardDir, KolDefaultDir()) << "no text line is read from a file that is not text";
    } else {
      EXPECT_EQ(MainPosLeft, -8);
    }
  }
  // A sound file leaves no copy.
  sys::DeleteFile(IniFile() + ".damaged");
  WriteFile(NonDefaultLines());
  EXPECT_EQ(LoadIniFile(), IniFileStatus::kOk);
  EXPECT_FALSE(sys::FileExists(IniFile() + ".damaged"));
}

TEST_F(SettingsFileTest, ReadsLinesEndingInLineFeedAlone) {
  std::string bytes;
  for (const std::string& line : NonDefaultLines()) bytes += line + "\n";
  ASSERT_TRUE(sys::WriteWholeFile(IniFile(), bytes));
  EXPECT_EQ(LoadIniFile(), IniFileStatus::kOk);
  EXPECT_EQ(JikkyouStartWidth, 300);
  // The blanks that pad the name belong to the value and must not be trimmed together with the
  // line end.
  EXPECT_EQ(LastSakusha, "競馬太郎          ");
}

// The quit saves the settings every time: a file that holds them already is
// left as it is (the same file, not a new one renamed over it); a changed
// setting, or the same lines ending otherwise, is written.
TEST_F(SettingsFileTest, SavingSettingsTheFileHoldsLeavesItAsItIs) {
  // The inode number tells whether this is still the same file. Equal contents would not show it,
  // because a replacement with the same bytes looks alike. 0 means the file is not there.
  auto fileId = [this] {
    struct stat st {};
    return stat(IniFile().c_str(), &st) == 0 ? st.st_ino : 0;
  };
  ASSERT_TRUE(WriteDefaultIniFile());
  const ino_t written = fileId();
  const std::optional<std::string> bytes = sys::ReadWholeFile(IniFile());
  ASSERT_TRUE(SaveIniFile());
  EXPECT_EQ(fileId(), written);
  EXPECT_EQ(sys::ReadWholeFile(IniFile()), bytes);

  KaimeStartLeft = 77;
  ASSERT_TRUE(SaveIniFile());
  // A changed setting is written to a new file that takes the name of the old one, so the number
  // must differ.
  EXPECT_NE(fileId(), written);
  const std::optional<std::string> changed = sys::ReadWholeFile(IniFile());
  EXPECT_EQ(LoadIniFile(), IniFileStatus::kOk);
  EXPECT_EQ(KaimeStartLeft, 77);

  std::string lineFeeds;
  for (const std::string& line : FileLines()) lineFeeds += line + "\n";
  ASSERT_TRUE(sys::WriteWholeFile(IniFile(), lineFeeds));
  ASSERT_TRUE(SaveIniFile());
  // The lines were the same and only their ends differed. The save still rewrote the file with CR
  // LF, so it compares bytes and not lines.
  EXPECT_EQ(sys::ReadWholeFile(IniFile()), changed);
}

TEST_F(SettingsFileTest, FailedWriteIsReportedAndKeepsTheOldFile) {
  ASSERT_TRUE(WriteDefaultIniFile());
  const std::optional<std::string> before = sys::ReadWholeFile(IniFile());
  SetAll();
  {
    // 100 bytes are far fewer than 90 lines need, so the write breaks off partway. The block ends
    // the limit before the checks below.
    sys::test::FileSizeLimit limit(100);
    EXPECT_FALSE(SaveIniFile());
  }
  EXPECT_EQ(sys::ReadWholeFile(IniFile()), before);
  // The settings file must be alone in the folder: a failed save leaves no half-written file
  // beside it.
  EXPECT_EQ(sys::ListFiles(sys::ExeDir()), std::vector<std::string>{"Tavrin-ini.dat"});
  EXPECT_EQ(KaimeStartLeft, 2147483647) << "the settings in memory are unchanged";
}

TEST_F(SettingsFileTest, WriteFailsWhenTheProgramFolderCannotExist) {
  ASSERT_TRUE(sys::WriteWholeFile(home_.Path("plain"), "x"));
  // A plain file stands where the folder should be, once as the program folder itself and once as
  // its parent, so neither can be created.
  for (const std::string& folder : {home_.Path("plain"), home_.Path("plain/sub")}) {
    SCOPED_TRACE(folder);
    // Overrides the fixture's variable for one round only. The folder is looked up at each call,
    // so the saves below already use the new value.
    sys::test::ScopedEnv env("TAVRIN_HOME", folder.c_str());
    EXPECT_FALSE(SaveIniFile());
    EXPECT_FALSE(WriteDefaultIniFile());
  }
  EXPECT_EQ(sys::ReadWholeFile(home_.Path("plain")), "x");
}

}  // namespace
}  // namespace tavrin
