// The data service's real records (one of each type, shared/reference/jvdata)
// filed through the record writer into an empty store: each lands byte for
// byte in the file its layout names, and the finders find it there.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "store/download_request.h"
#include "store/finders.h"
#include "store/day_files.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/store/jvdata_reference.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

struct StoredSample {
  const char* type;
  const char* spec;  // the stored spec that delivers it
  const char* path;  // its file under JraData
};

const StoredSample kStoredSamples[] = {
    {"RA", "RACE", "2023/RA/RA20230902.dat"}, {"SE", "RACE", "2023/SE/SE20230902.dat"},
    {"HR", "RACE", "2023/HR/HR20230826.dat"}, {"H1", "RACE", "2023/H1/H120230826.dat"},
    {"H6", "RACE", "2023/H6/H620230826.dat"}, {"O1", "RACE", "2023/O1/O120230826.dat"},
    {"O2", "RACE", "2023/O2/O220230826.dat"}, {"O3", "RACE", "2023/O3/O320230826.dat"},
    {"O4", "RACE", "2023/O4/O420230826.dat"}, {"O5", "RACE", "2023/O5/O520230826.dat"},
    {"O6", "RACE", "2023/O6/O620230826.dat"}, {"WF", "RACE", "2023/WF/WF20230827.dat"},
    {"DM", "RACE", "2023/DM/DM20230903.dat"}, {"TM", "RACE", "2023/TM/TM20230826.dat"},
    {"HC", "SLOP", "2023/HC/HC20230825.dat"}, {"TK", "TOKU", "TK/TK.dat"},
    {"UM", "DIFN", "2012/UM/UM2012SI.dat"},   {"KS", "DIFN", "2023/KS2023.dat"},
    {"CH", "DIFN", "2023/CH2023.dat"},        {"BR", "DIFN", "2023/BR2023.dat"},
    {"BN", "DIFN", "2023/BN2023.dat"},        {"RC", "DIFN", "RC/RC01.dat"},
    {"HN", "BLDN", "HN/HN233.dat"},           {"SK", "BLDN", "2021/SK2021.dat"},
    {"YS", "YSCH", "2023/YS2023.dat"},        {"HS", "HOSN", "2022/HS2022.dat"},
};

// An empty store in a temporary folder that takes the vote counts too;
// today is 15 April 2026.
class SampleImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_REFERENCE("jvdata", "layouts.tsv");
    JraDataDir = temp_.Path("JraData");
    HyousuuOpt = 1;
    JVSetupSkipSK = false;
    Clock = [] { return ClockTime{2026, 4, 15, 10, 0, 0, 0}; };
    UpdateNowStamp();
    ResetRecordWriter();
  }
  void TearDown() override {
    ResetRecordWriter();
    ResetFolderGlobals();
    ResetDateGlobals();
    ResetFinderGlobals();
    HyousuuOpt = 0;
  }

  static std::string Sample(const std::string& stem) {
    std::optional<std::string> rec = test::ReadSample(stem);
    EXPECT_TRUE(rec) << stem;
    return rec.value_or("");
  }
  // Files every stored sample, with its data kind set to kind when given,
  // as one import does: each in turn, then the batch.
  static void ImportSamples(char kind = '\0') {
    for (const StoredSample& s : kStoredSamples) {
      std::string rec = Sample(s.type);
      if (kind != '\0') rec[2] = kind;
      EXPECT_EQ(FileRecord(rec, s.spec), FileResult::kFiled) << s.type;
    }
    EXPECT_TRUE(FlushRecBatch());
    ResetRecordWriter();
  }
  std::string Stored(const char* relPath) const {
    return sys::ReadWholeFile(JraDataDir + "/" + relPath).value_or("(missing)");
  }

  sys::test::TempDir temp_;
};

TEST_F(SampleImportTest, EachRecordLandsInItsFileAndIsFoundAgain) {
  ImportSamples();
  for (const StoredSample& s : kStoredSamples) EXPECT_TRUE(Stored(s.path) == Sample(s.type)) << s.type << " " << s.path;

  // The race day's files, through the checked reader: whole and sound.
  const RaceDayFiles day = ReadRaceDayFilesOf("2023090201020701", kRaceFile | kRunnerFile);
  EXPECT_EQ(day.ra.path, JraDataDir + "/2023/RA/RA20230902.dat");
  EXPECT_EQ(day.Records(kRaceFile), Sample("RA"));
  EXPECT_EQ(day.Records(kRunnerFile), Sample("SE"));
  EXPECT_TRUE(day.RaceWhole("2023090201020701")) << day.Error();
  EXPECT_EQ(ReadRaceDayFilesOf("2023082601020501", kPayoutFile).Records(kPayoutFile), Sample("HR"));
  StoreFaults faults;
  std::string path;
  EXPECT_EQ(FindUMRecord("シゲルシチフクジン", "2012101547", path, faults), 0);
  EXPECT_EQ(FindHSRecord("2022100006", path, faults), 0);
  EXPECT_EQ(FindHNRecord(2, "1220071733", path, faults), 0);
  EXPECT_EQ(FindKSRecord("20230902", "00422", path, faults), 0);
  EXPECT_EQ(FindCHRecord("20230902", "00399", path, faults), 0);
  EXPECT_EQ(FindBNRecord("20230902", "002803", path, faults), 0);
  std::string title, newest, extra;
  EXPECT_EQ(GetCourseRecord("20230902", "01", "17", 1200, "11", 1, title, newest, extra, faults), 1);
  EXPECT_EQ(extra, "1079");
}

// A delete record of each overwrites the stored one in place; the finders
// then find nothing.
TEST_F(SampleImportTest, DeleteRecordsOverwriteTheStoredOnes) {
  ImportSamples();
  ImportSamples('0');
  for (const StoredSample& s : kStoredSamples) {
    std::string deleted = Sample(s.type);
    deleted[2] = '0';
    EXPECT_TRUE(Stored(s.path) == deleted) << s.type << " " << s.path;
  }
  StoreFaults faults;
  std::string path;
  EXPECT_EQ(FindUMRecord("シゲルシチフクジン", "2012101547", path, faults), -1);
  EXPECT_EQ(FindHNRecord(2, "1220071733", path, faults), -1);
  EXPECT_EQ(FindKSRecord("20230902", "00422", path, faults), -1);
}

// Each real record with a broken data kind or end is refused; with its
// number fields that hold no value left blank, as the service sends them
// too, it is filed.
TEST_F(SampleImportTest, BrokenCopiesAreRefusedAndBlankNumberFieldsFiled) {
  for (const StoredSample& s : kStoredSamples) {
    SCOPED_TRACE(s.type);
    const std::string rec = Sample(s.type);
    for (char kind : {'\0', ' ', 'x', '8'}) {
      std::string broken = rec;
      broken[2] = kind;
      EXPECT_EQ(FileRecord(broken, s.spec), FileResult::kBadRecord) << static_cast<int>(kind);
    }
    std::string noEnd = rec;
    noEnd[noEnd.size() - 2] = ' ';
    EXPECT_EQ(FileRecord(noEnd, s.spec), FileResult::kBadRecord);
  }
  EXPECT_TRUE(FlushRecBatch());
  EXPECT_FALSE(sys::DirectoryExists(JraDataDir));

  std::string se = Sample("SE");
  for (Field f : {SE::BaTaijyu, SE::ZogenSa, SE::Odds}) se.replace(f.pos - 1, f.width, f.width, ' ');
  std::string tk = Sample("TK");
  for (int i = 1; i <= TK::UmaKettoNum.count; ++i) {
    const Field f = TK::UmaKettoNum.At(i);
    tk.replace(f.pos - 1, f.width, f.width, ' ');
  }
  EXPECT_EQ(FileRecord(se, "RACE"), FileResult::kFiled);
  EXPECT_EQ(FileRecord(tk, "TOKU"), FileResult::kFiled);
  EXPECT_TRUE(FlushRecBatch());
  ResetRecordWriter();
  EXPECT_TRUE(Stored("2023/SE/SE20230902.dat") == se);
  EXPECT_TRUE(Stored("TK/TK.dat") == tk);
}

TEST_F(SampleImportTest, KindsNotStoredAndOlderLayoutsWriteNothing) {
  struct Case {
    const char* stem;
    FileResult expected;
  } cases[] = {
      {"JG", FileResult::kSkipFile},     {"BT", FileResult::kSkipFile},      {"CK", FileResult::kSkipFile},
      {"HY", FileResult::kSkipFile},     {"CS", FileResult::kSkipFile},      {"WC", FileResult::kOtherKind},
      {"UM_old", FileResult::kBadRecord}, {"BR_old", FileResult::kBadRecord}, {"HN_old", FileResult::kBadRecord},
      {"HS_old", FileResult::kBadRecord}, {"SK_old", FileResult::kBadRecord},
  };
  for (const Case& c : cases) EXPECT_EQ(FileRecord(Sample(c.stem), "DIFN"), c.expected) << c.stem;
  EXPECT_TRUE(FlushRecBatch());
  EXPECT_FALSE(sys::DirectoryExists(JraDataDir));
}

}  // namespace
}  // namespace tavrin
