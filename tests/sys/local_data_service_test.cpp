#include "sys/local_data_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sys/folders.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

using test::ScopedEnv;
using test::TempDir;

// A feed folder built by the test and a service over it on a clock the
// test sets.
class LocalDataServiceTest : public ::testing::Test {
 public:
  std::string Feed() const { return dir_.Path("feed"); }

  // Writes a data file of records (each given without its CR LF).
  void WriteData(const std::string& folder, const std::string& name, const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& record : records) bytes += record + "\r\n";
    WriteBytes(folder + "/" + name, bytes);
  }
  void WriteBytes(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(WriteWholeFile(path, bytes));
  }
  void Stored(const std::string& spec, const std::string& name, const std::vector<std::string>& records) {
    WriteData(Feed() + "/stored/" + spec, name, records);
  }
  void Realtime(const std::string& spec, const std::string& key, const std::string& name,
                const std::vector<std::string>& records) {
    WriteData(Feed() + "/realtime/" + spec + "/" + key, name, records);
  }
  void Faults(const std::string& text) { WriteBytes(Feed() + "/faults.txt", text); }
  std::string FaultFile() { return ReadWholeFile(Feed() + "/faults.txt").value_or("<missing>"); }

  // The service, initialised.
  LocalDataService& Service() {
    if (!service_) {
      service_ = std::make_unique<LocalDataService>(Feed(), [this] { return now; });
      EXPECT_EQ(service_->JVInit("UNKNOWN1.97"), 0);
    }
    return *service_;
  }

  int Open(const std::string& spec, const std::string& fromTime, int option = 1) {
    return Service().JVOpen(spec, fromTime, option, readCount, downloadCount, lastStamp);
  }

  // One read: the record without its CR LF, or "<code>" for a result of
  // 0 or below, followed by " @file" when a file was named.
  std::string ReadOne(int size = kJVReadSize) {
    std::string fileName;
    const int result = Service().JVRead(buffer_, size, fileName);
    std::string text = result > 0 ? std::string(buffer_.data(), result - 2) : "<" + std::to_string(result) + ">";
    if (result > 0) {
      EXPECT_EQ(std::string(buffer_.data() + result - 2, 2), "\r\n");
    }
    return fileName.empty() ? text : text + " @" + fileName;
  }
  int OpenRace() { return Open("RACE", "00000000000000", 4); }
  int OpenOdds() { return Service().JVRTOpen("0B30", "2024052605020811"); }
  int Read() {
    std::string name;
    return Service().JVRead(buffer_, kJVReadSize, name);
  }

  // Reads until 0 or a failure, as the download window does.
  std::vector<std::string> ReadAll() {
    std::vector<std::string> out;
    for (int guard = 0; guard < 1000; ++guard) {
      out.push_back(ReadOne());
      if (out.back().starts_with("<0>") || (out.back().starts_with("<-") && !out.back().starts_with("<-1>"))) break;
    }
    return out;
  }

  TempDir dir_;
  std::string now = "20240526120000";
  int readCount = -99, downloadCount = -99;
  std::string lastStamp = "<unset>";
  std::unique_ptr<LocalDataService> service_;
  std::vector<char> buffer_;
};

using Reads = std::vector<std::string>;

TEST_F(LocalDataServiceTest, StoredDataFollowTheDownloadWindowsSteps) {
  Stored("RACE", "20240519170000-RA.dat", {"RA7 race one", "RA7 race two"});
  Stored("RACE", "20240520090000-SE.dat", {"SE7 runner"});
  Stored("RACE", "20240501000000-old.dat", {"RA7 older than the stamp"});
  Stored("YSCH", "20240520090000-YS.dat", {"YS1 schedule"});

  ASSERT_EQ(Open("RACE", "20240510000000"), 0);
  EXPECT_EQ(readCount, 2);
  EXPECT_EQ(downloadCount, 2);
  EXPECT_EQ(lastStamp, "20240520090000");
  // The download climbs over three polls and stays there.
  EXPECT_EQ(Service().JVStatus(), 0);
  EXPECT_EQ(Service().JVStatus(), 1);
  EXPECT_EQ(Service().JVStatus(), 2);
  EXPECT_EQ(Service().JVStatus(), 2);
  EXPECT_EQ(ReadAll(), (Reads{"RA7 race one @20240519170000-RA.dat", "RA7 race two @20240519170000-RA.dat",
                              "<-1> @20240520090000-SE.dat", "SE7 runner @20240520090000-SE.dat", "<0>"}));
  EXPECT_EQ(ReadOne(), "<0>");
  EXPECT_EQ(Service().JVClose(), 0);
  EXPECT_EQ(ReadOne(), "<-203>");
  EXPECT_EQ(Service().JVStatus(), kJVNotOpen);
}

struct FromTimeCase {
  const char* name;
  std::string fromTime;
  int option;
  std::string now;
  int result;
  int count;
  std::string lastStamp;
};

TEST_F(LocalDataServiceTest, FromTimeAndClockChooseTheFiles) {
  Stored("DIFN", "20220526000000-a.dat", {"UM1 a"});
  Stored("DIFN", "20230101120000-b.dat", {"UM1 b"});
  Stored("DIFN", "20240527090000-c.dat", {"UM1 c"});
  const FromTimeCase cases[] = {
      {"all since the beginning", "00000000000000", 4, "20240526120000", 0, 2, "20230101120000"},
      {"update: strictly newer", "20220526000000", 1, "20240526120000", 0, 1, "20230101120000"},
      {"set-up: from the start on", "20220526000000", 4, "20240526120000", 0, 2, "20230101120000"},
      {"nothing newer", "20230101120000", 1, "20240526120000", -1, 0, ""},
      {"a file of the future comes when the clock reaches it", "20230101120000", 1, "20240527090000", 0, 1,
       "20240527090000"},
  };
  for (const FromTimeCase& c : cases) {
    SCOPED_TRACE(c.name);
    now = c.now;
    EXPECT_EQ(Open("DIFN", c.fromTime, c.option), c.result);
    EXPECT_EQ(readCount, c.count);
    EXPECT_EQ(downloadCount, c.count);
    EXPECT_EQ(lastStamp, c.lastStamp);
  }
}

TEST_F(LocalDataServiceTest, SkipPassesOverTheRestOfAFile) {
  Stored("RACE", "20240101000000-a.dat", {"RA1 a1", "XX1 unknown", "RA1 a3"});
  Stored("RACE", "20240102000000-b.dat", {"RA1 b1", "RA1 b2"});
  ASSERT_EQ(Open("RACE", "00000000000000", 4), 0);
  EXPECT_EQ(ReadOne(), "RA1 a1 @20240101000000-a.dat");
  EXPECT_EQ(ReadOne(), "XX1 unknown @20240101000000-a.dat");
  EXPECT_EQ(Service().JVSkip(), 0);
  // The skip counted the file: no −1 for the next one.
  EXPECT_EQ(ReadOne(), "RA1 b1 @20240102000000-b.dat");
  EXPECT_EQ(Service().JVSkip(), 0);
  EXPECT_EQ(ReadOne(), "<0>");
}

TEST_F(LocalDataServiceTest, ANewOpenEndsTheRequestLeftOpen) {
  Stored("RACE", "20240101000000-a.dat", {"RA1 race"});
  Stored("YSCH", "20240101000000-y.dat", {"YS1 schedule"});
  Realtime("0B30", "2024052605020811", "20240526090000-o.dat", {"O11 odds"});
  // A probe opens and leaves the request open.
  ASSERT_EQ(Open("RACE", "20231231000000"), 0);
  ASSERT_EQ(Open("YSCH", "20231231000000"), 0);
  EXPECT_EQ(ReadAll(), (Reads{"YS1 schedule @20240101000000-y.dat", "<0>"}));
  ASSERT_EQ(Service().JVRTOpen("0B30", "2024052605020811"), 0);
  EXPECT_EQ(ReadAll(), (Reads{"O11 odds @20240526090000-o.dat", "<0>"}));
  // An open that finds nothing leaves nothing open.
  EXPECT_EQ(Open("YSCH", "20240101000000"), -1);
  EXPECT_EQ(ReadOne(), "<-203>");
}

TEST_F(LocalDataServiceTest, RealtimeDataComeWithTheClock) {
  const std::string race = "2024052605020811";
  Realtime("0B30", race, "20240526093000-o.dat", {"O11 morning odds"});
  Realtime("0B30", race, "20240526150000-o.dat", {"O15 final odds"});
  now = "20240526090000";
  EXPECT_EQ(Service().JVRTOpen("0B30", race), -1);
  now = "20240526120000";
  ASSERT_EQ(Service().JVRTOpen("0B30", race), 0);
  EXPECT_EQ(Service().JVStatus(), 1);
  EXPECT_EQ(ReadAll(), (Reads{"O11 morning odds @20240526093000-o.dat", "<0>"}));
  now = "20240526150000";
  ASSERT_EQ(Service().JVRTOpen("0B30", race), 0);
  EXPECT_EQ(ReadAll(), (Reads{"O11 morning odds @20240526093000-o.dat", "<-1> @20240526150000-o.dat",
                              "O15 final odds @20240526150000-o.dat", "<0>"}));
}

struct KeyCase {
  const char* name;
  std::string spec;
  std::string key;
  int result;
  Reads records;
};

TEST_F(LocalDataServiceTest, ADateKeyGathersTheDaysRaces) {
  Realtime("0B12", "2024052605020811", "20240526160000-r.dat", {"HR2 race 11"});
  Realtime("0B12", "2024052605020812", "20240526163000-r.dat", {"HR2 race 12"});
  Realtime("0B12", "2024052505020711", "20240525160000-r.dat", {"HR2 a day earlier"});
  Realtime("0B51", "20240526", "20240526100000-w.dat", {"WF1 win5"});
  now = "20240526170000";
  const KeyCase cases[] = {
      {"date", "0B12", "20240526", 0, {"HR2 race 11", "<-1>", "HR2 race 12", "<0>"}},
      {"date padded with blanks", "0B12", "20240526        ", 0, {"HR2 race 11", "<-1>", "HR2 race 12", "<0>"}},
      {"race key", "0B12", "2024052605020812", 0, {"HR2 race 12", "<0>"}},
      {"date of its own", "0B51", "20240526", 0, {"WF1 win5", "<0>"}},
      {"no data for the key", "0B51", "20240527", -1, {}},
      {"no data for the spec", "0B11", "20240526", -1, {}},
      {"key too short", "0B12", "202405", kJVBadParameter, {}},
      {"key with a path in it", "0B12", "20240526/..", kJVBadParameter, {}},
      {"spec of another length", "0B1", "20240526", kJVBadParameter, {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Service().JVRTOpen(c.spec, c.key), c.result);
    if (c.result != 0) continue;
    Reads records;
    for (const std::string& read : ReadAll()) records.push_back(read.substr(0, read.find(" @")));
    EXPECT_EQ(records, c.records);
  }
}

TEST_F(LocalDataServiceTest, BadArgumentsAndCallsBeforeInitFail) {
  LocalDataService fresh(Feed(), [this] { return now; });
  std::string name;
  EXPECT_EQ(fresh.JVOpen("RACE", "00000000000000", 4, readCount, downloadCount, lastStamp), kJVNotInitialised);
  EXPECT_EQ(fresh.JVRTOpen("0B30", "2024052605020811"), kJVNotInitialised);
  EXPECT_EQ(fresh.JVRead(buffer_, kJVReadSize, name), kJVNotInitialised);
  EXPECT_EQ(fresh.JVInit(""), kJVBadParameter);
  EXPECT_EQ(fresh.JVInit(std::string(33, 'X')), kJVBadParameter);
  EXPECT_EQ(fresh.JVInit(std::string(32, 'X')), 0);

  EXPECT_EQ(Open("RAC", "00000000000000"), kJVBadParameter);
  EXPECT_EQ(Open("RACE", "2024"), kJVBadParameter);
  EXPECT_EQ(Open("RACE", "2024052612000x"), kJVBadParameter);
  EXPECT_EQ(Open("RACE", "00000000000000", 0), kJVBadParameter);
  EXPECT_EQ(Open("RACE", "00000000000000", 5), kJVBadParameter);
  EXPECT_EQ(Open("../x", "00000000000000"), kJVBadParameter);
  // A spec the feed does not hold has nothing new.
  Stored("RACE", "20240101000000-RA.dat", {"RA1 a race"});
  EXPECT_EQ(Open("HOSN", "00000000000000", 4), -1);
}

TEST_F(LocalDataServiceTest, OnlyNamesWithATimeStampAreDataFiles) {
  Stored("RACE", "README.txt", {"not data"});
  Stored("RACE", "2024.dat", {"not data"});
  Stored("RACE", "20240101000000", {"RA1 a file with no label"});
  ASSERT_EQ(Open("RACE", "00000000000000", 4), 0);
  EXPECT_EQ(readCount, 1);
  EXPECT_EQ(ReadAll(), (Reads{"RA1 a file with no label @20240101000000", "<0>"}));
}

TEST_F(LocalDataServiceTest, StoredDataSpanRunsFromTheOldestToTheNewestFileOfAnySpec) {
  EXPECT_FALSE(StoredDataSpan(Feed())) << "no folder";
  Stored("RACE", "README.txt", {"not data"});
  Realtime("0B30", "2024052605020811", "20240526090000-o.dat", {"O11 realtime data"});
  EXPECT_FALSE(StoredDataSpan(Feed()));
  EXPECT_FALSE(HoldsStoredData(Feed()));
  Stored("RACE", "20261213180000-RA.dat", {"RA7 b"});
  Stored("RACE", "20231230180000-RA.dat", {"RA7 a"});
  Stored("DIFN", "20240106200000-UM.dat", {"UM7 a"});
  Stored("DIFN", "20261209200000-UM.dat", {"UM7 b"});
  Stored("SLOP", "20261214100000-HC.dat", {"HC7 a"});
  const std::optional<StoredSpan> span = StoredDataSpan(Feed());
  ASSERT_TRUE(span);
  EXPECT_EQ(span->first, "20231230180000");
  EXPECT_EQ(span->last, "20261214100000");
  EXPECT_TRUE(HoldsStoredData(Feed()));
}

// After the settings window changed the settings the service serves the
// folder they name, with its settings; otherwise it stays where it was.
TEST_F(LocalDataServiceTest, SettingsWindowsChangeMovesTheServiceToTheChosenFolder) {
  ScopedEnv home("TAVRIN_HOME", dir_.Path("home").c_str());
  ScopedEnv feed("TAVRIN_FEED", nullptr);
  const std::string other = dir_.Path("other");
  Stored("RACE", "20240101000000-a.dat", {"RA1 first feed"});
  WriteData(other + "/stored/RACE", "20240102000000-b.dat", {"RA1 other feed"});
  WriteBytes(other + "/service.ini", "Version=0500\n");
  int shown = 0;
  bool change = false;
  ServiceSettingsWindow = [&] {
    ++shown;
    return change && WriteServiceSettings({other, ""});
  };
  struct Restore {
    ~Restore() { ServiceSettingsWindow = nullptr; }
  } restore;
  EXPECT_EQ(Service().JVSetUIProperties(), 0);
  ASSERT_EQ(OpenRace(), 0);
  EXPECT_EQ(ReadAll(), (Reads{"RA1 first feed @20240101000000-a.dat", "<0>"}));
  EXPECT_EQ(Service().Version(), "0490");
  change = true;
  EXPECT_EQ(Service().JVSetUIProperties(), 0);
  ASSERT_EQ(OpenRace(), 0);
  EXPECT_EQ(ReadAll(), (Reads{"RA1 other feed @20240102000000-b.dat", "<0>"}));
  EXPECT_EQ(Service().Version(), "0500");
  EXPECT_EQ(Service().SaveFolder(), other + "/Save");
  EXPECT_EQ(shown, 2);
}

TEST_F(LocalDataServiceTest, BrokenFileFailsEveryRetryUntilDeleted) {
  const std::string cut = "20240101000000-cut.dat";
  WriteBytes(Feed() + "/stored/RACE/" + cut, "RA1 whole\r\nRA1 cut of");
  Stored("RACE", "20240102000000-next.dat", {"RA1 next"});
  ASSERT_EQ(Open("RACE", "00000000000000", 4), 0);
  EXPECT_EQ(ReadOne(), "RA1 whole @" + cut);
  for (int retry = 0; retry < 5; ++retry) EXPECT_EQ(ReadOne(), "<-402> @" + cut);
  EXPECT_EQ(Service().JVFiledelete(cut), 0);
  EXPECT_EQ(ReadAll(), (Reads{"<-1> @20240102000000-next.dat", "RA1 next @20240102000000-next.dat", "<0>"}));
}

TEST_F(LocalDataServiceTest, DeletingTheLastFileEndsTheReading) {
  WriteBytes(Feed() + "/stored/RACE/20240101000000-a.dat", "RA1 a\r\n\r\n");
  ASSERT_EQ(Open("RACE", "00000000000000", 4), 0);
  EXPECT_EQ(ReadOne(), "RA1 a @20240101000000-a.dat");
  EXPECT_EQ(ReadOne(), "<-402> @20240101000000-a.dat");
  EXPECT_EQ(Service().JVFiledelete("20240101000000-a.dat"), 0);
  EXPECT_EQ(ReadOne(), "<0>");
}

TEST_F(LocalDataServiceTest, DeleteFileKnowsOnlyTheRequestsFiles) {
  Stored("RACE", "20240101000000-a.dat", {"RA1 a"});
  Stored("RACE", "20240102000000-b.dat", {"RA1 b"});
  Stored("RACE", "20240103000000-c.dat", {"RA1 c"});
  EXPECT_EQ(Service().JVFiledelete("20240101000000-a.dat"), -1);  // nothing open
  ASSERT_EQ(Open("RACE", "00000000000000", 4), 0);
  EXPECT_EQ(Service().JVFiledelete("19990101000000-x.dat"), -1);
  EXPECT_EQ(ReadOne(), "RA1 a @20240101000000-a.dat");
  EXPECT_EQ(Service().JVFiledelete("20240103000000-c.dat"), 0);  // a later file is passed over
  EXPECT_EQ(ReadAll(), (Reads{"<-1> @20240102000000-b.dat", "RA1 b @20240102000000-b.dat", "<0>"}));
  EXPECT_EQ(Service().JVFiledelete("20240101000000-a.dat"), 0);  // read before
  // The feed itself keeps its files.
  EXPECT_TRUE(FileExists(Feed() + "/stored/RACE/20240103000000-c.dat"));
}

TEST_F(LocalDataServiceTest, RecordTooLongForTheBufferKeepsItsPlace) {
  Stored("RACE", "20240101000000-a.dat", {"RA1 a record of some length"});
  ASSERT_EQ(Open("RACE", "00000000000000", 4), 0);
  EXPECT_EQ(ReadOne(10), "<-402> @20240101000000-a.dat");
  EXPECT_EQ(ReadOne(), "RA1 a record of some length @20240101000000-a.dat");
  EXPECT_EQ(ReadOne(0), "<-100>");
}

TEST_F(LocalDataServiceTest, FileGoneAfterTheOpenIsUnreadable) {
  Stored("RACE", "20240101000000-a.dat", {"RA1 a"});
  ASSERT_EQ(Open("RACE", "00000000000000", 4), 0);
  ASSERT_TRUE(DeleteFile(Feed() + "/stored/RACE/20240101000000-a.dat"));
  EXPECT_EQ(ReadOne(), "<-403> @20240101000000-a.dat");
  EXPECT_EQ(Service().JVFiledelete("20240101000000-a.dat"), 0);
  EXPECT_EQ(ReadOne(), "<0>");
}

struct FaultCase {
  const char* name;
  std::string line;  // the fault, with count 2
  std::function<int(LocalDataServiceTest&)> call;
  int code;    // what the call returns twice
  int normal;  // what it returns afterwards
};

class LocalDataServiceFaultTest : public LocalDataServiceTest {};

TEST_F(LocalDataServiceFaultTest, FaultFileSetsTheCodeForItsCount) {
  using T = LocalDataServiceTest;
  const FaultCase cases[] = {
      {"nothing new", "JVOpen -1 2", [](T& t) { return t.OpenRace(); }, -1, 0},
      {"dialog cancelled", "JVOpen -2 2", [](T& t) { return t.OpenRace(); }, -2, 0},
      {"key invalid", "JVOpen -301 2", [](T& t) { return t.OpenRace(); }, -301, 0},
      {"key expired", "JVOpen -302 2", [](T& t) { return t.OpenRace(); }, -302, 0},
      {"no key", "JVOpen -303 2", [](T& t) { return t.OpenRace(); }, -303, 0},
      {"server busy", "jvopen -411 2", [](T& t) { return t.OpenRace(); }, -411, 0},
      {"open fails", "JVOpen -504 2", [](T& t) { return t.OpenRace(); }, -504, 0},
      {"realtime fails", "JVRTOpen -504 2", [](T& t) { return t.OpenOdds(); }, -504, 0},
      {"realtime busy", "JVRTOpen -502 2", [](T& t) { return t.OpenOdds(); }, -502, 0},
      {"status busy", "JVStatus -502 2",
       [](T& t) {
         t.OpenRace();
         return t.Service().JVStatus();
       },
       -502, 0},
      {"status above the download count", "JVStatus +1 2",
       [](T& t) {
         t.OpenRace();
         return t.Service().JVStatus();
       },
       2, 0},
      {"read error", "JVRead -403 2",
       [](T& t) {
         t.OpenRace();
         return t.Read();
       },
       -403, 9},
      {"file not deleted", "JVFiledelete -1 2",
       [](T& t) {
         t.OpenRace();
         return t.Service().JVFiledelete("20240101000000-a.dat");
       },
       -1, 0},
      {"skip fails", "JVSkip -203 2",
       [](T& t) {
         t.OpenRace();
         return t.Service().JVSkip();
       },
       -203, 0},
      {"no silks", "JVFukuFile -1 2",
       [](T& t) {
         std::vector<char> bitmap;
         return t.Service().JVFukuFile("赤", bitmap);
       },
       -1, 0},
      {"settings dialog", "JVSetUIProperties -100 2", [](T& t) { return t.Service().JVSetUIProperties(); }, -100, 0},
  };
  Stored("RACE", "20240101000000-a.dat", {"RA1 abc"});
  Realtime("0B30", "2024052605020811", "20240526090000-o.dat", {"O11 odds"});
  Service();
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    Faults("# faults for this case\n" + c.line + "\n");
    EXPECT_EQ(c.call(*this), c.code);
    EXPECT_EQ(FaultFile(), "# faults for this case\n" + c.line.substr(0, c.line.size() - 1) + "1\n");
    EXPECT_EQ(c.call(*this), c.code);
    EXPECT_EQ(FaultFile(), "# faults for this case\n");
    EXPECT_EQ(c.call(*this), c.normal);
  }
}

TEST_F(LocalDataServiceFaultTest, ReadFaultLeavesThePositionAlone) {
  Stored("RACE", "20240101000000-a.dat", {"RA1 first", "RA1 second"});
  ASSERT_EQ(OpenRace(), 0);
  Faults("JVRead -402 2\n");
  EXPECT_EQ(ReadOne(), "<-402>");
  EXPECT_EQ(ReadOne(), "<-402>");
  EXPECT_EQ(ReadOne(), "RA1 first @20240101000000-a.dat");
  EXPECT_EQ(ReadOne(), "RA1 second @20240101000000-a.dat");
}

TEST_F(LocalDataServiceFaultTest, ReadFaultWrittenWithinAFileFiresAtTheNextFile) {
  Stored("RACE", "20240101000000-a.dat", {"RA1 first", "RA1 second"});
  Stored("RACE", "20240102000000-b.dat", {"RA1 third"});
  ASSERT_EQ(OpenRace(), 0);
  EXPECT_EQ(ReadOne(), "RA1 first @20240101000000-a.dat");
  Faults("JVRead -402 1\n");
  EXPECT_EQ(ReadAll(), (Reads{"RA1 second @20240101000000-a.dat", "<-1> @20240102000000-b.dat", "<-402>"}));
  EXPECT_EQ(ReadAll(), (Reads{"RA1 third @20240102000000-b.dat", "<0>"}));
}

TEST_F(LocalDataServiceFaultTest, FaultWithASpecHitsOnlyThatSpec) {
  Stored("RACE", "20240101000000-a.dat", {"RA1 race"});
  Stored("YSCH", "20240101000000-y.dat", {"YS1 schedule"});
  Faults("JVOpen -502 1 RACE\nJVRead -402 1 RACE\n");
  EXPECT_EQ(Open("YSCH", "00000000000000", 4), 0);
  EXPECT_EQ(ReadAll(), (Reads{"YS1 schedule @20240101000000-y.dat", "<0>"}));
  EXPECT_EQ(OpenRace(), -502);
  EXPECT_EQ(OpenRace(), 0);
  EXPECT_EQ(ReadAll(), (Reads{"<-402>"}));
  EXPECT_EQ(ReadAll(), (Reads{"RA1 race @20240101000000-a.dat", "<0>"}));
  EXPECT_EQ(FaultFile(), "");
}

TEST_F(LocalDataServiceFaultTest, InitFaultLeavesTheServiceUninitialised) {
  Faults("JVInit -101 1\n");
  LocalDataService service(Feed(), [this] { return now; });
  EXPECT_EQ(service.JVInit("UNKNOWN1.97"), -101);
  EXPECT_EQ(service.JVRTOpen("0B30", "2024052605020811"), kJVNotInitialised);
  EXPECT_EQ(service.JVInit("UNKNOWN1.97"), 0);
}

TEST_F(LocalDataServiceFaultTest, LinesOfAnotherFormAreKeptAndIgnored) {
  Stored("RACE", "20240101000000-a.dat", {"RA1 race"});
  const std::string ignored =
      "JVOpen x 1\n"
      "JVOpen -1 0\n"
      "JVOpen -1 1 TOOLONG\n"
      "JVOpen -1\n"
      "JVOpen -1 1 RACE extra\n"
      "\n";
  Faults(ignored + "JVOpen -502 1\n");
  EXPECT_EQ(OpenRace(), -502);
  EXPECT_EQ(OpenRace(), 0);
  EXPECT_EQ(FaultFile(), ignored);
}

TEST_F(LocalDataServiceTest, SettingsGiveVersionAndStatusSteps) {
  WriteBytes(Feed() + "/service.ini", "Version=0210\r\nStatusSteps=1\r\nInstalled=1\r\n");
  Stored("RACE", "20240101000000-a.dat", {"RA1 a"});
  Stored("RACE", "20240102000000-b.dat", {"RA1 b"});
  EXPECT_EQ(Service().Version(), "0210");
  EXPECT_EQ(Service().SaveFolder(), Feed() + "/Save");
  ASSERT_EQ(Open("RACE", "00000000000000", 4), 0);
  EXPECT_EQ(Service().JVStatus(), 2);
}

TEST_F(LocalDataServiceTest, MalformedSettingsKeepTheDefaults) {
  WriteBytes(Feed() + "/service.ini", "Version=\nStatusSteps=0\nStatusSteps=x\nInstalled=maybe\nnonsense\n");
  const FeedSettings settings = ReadFeedSettings(Feed());
  EXPECT_TRUE(settings.installed);
  EXPECT_EQ(settings.version, "0490");
  EXPECT_EQ(settings.statusSteps, 3);
}

TEST_F(LocalDataServiceTest, FactoryFollowsTheInstalledSwitch) {
  ScopedEnv feed("TAVRIN_FEED", Feed().c_str());
  EXPECT_EQ(FeedDir(), Feed());
  EXPECT_NE(CreateJVLink(), nullptr);
  WriteBytes(Feed() + "/service.ini", "Installed=0\n");
  EXPECT_EQ(CreateJVLink(), nullptr);
  WriteBytes(Feed() + "/service.ini", "Installed=1\nVersion=0500\n");
  std::unique_ptr<JVLink> control = CreateJVLink();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->Version(), "0500");
}

// A file stamped ahead of the clock comes once the clock reaches its stamp;
// the factory's services read ServiceClock at every call.
TEST_F(LocalDataServiceTest, FactorysServicesPublishByTheServiceClock) {
  ScopedEnv feed("TAVRIN_FEED", Feed().c_str());
  Stored("RACE", "20261219100000-RA.dat", {"RA7 next week"});
  std::string clock = "20261212100000";
  ServiceClock = [&clock] { return clock; };
  struct Restore {
    ~Restore() { ServiceClock = LocalClockStamp; }
  } restore;
  std::unique_ptr<JVLink> control = CreateJVLink();
  ASSERT_NE(control, nullptr);
  ASSERT_EQ(control->JVInit("UNKNOWN1.97"), 0);
  auto openRace = [&] { return control->JVOpen("RACE", "00000000000000", 4, readCount, downloadCount, lastStamp); };
  EXPECT_EQ(openRace(), -1);
  clock = "20261219095959";
  EXPECT_EQ(openRace(), -1);
  clock = "20261219100000";
  EXPECT_EQ(openRace(), 0);
  EXPECT_EQ(downloadCount, 1);
  EXPECT_EQ(lastStamp, "20261219100000");
}

// Without a feed the service is ready: updates and realtime opens find
// nothing, and a set-up is refused with the folder named.
TEST_F(LocalDataServiceTest, WithoutAFeedTheServiceIsReadyAndASetUpIsRefusedNamingTheFolder) {
  ScopedEnv home("TAVRIN_HOME", dir_.Path("home").c_str());
  ScopedEnv feed("TAVRIN_FEED", nullptr);
  EXPECT_EQ(FeedDir(), ExeDir() + "/Feed");
  std::unique_ptr<JVLink> control = CreateJVLink();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->JVInit("UNKNOWN1.97"), 0);
  EXPECT_EQ(control->Version(), "0490");
  for (const char* spec : {"YSCH", "DIFN", "RACE", "TOKU", "BLDN", "SLOP", "HOSN"}) {
    SCOPED_TRACE(spec);
    EXPECT_EQ(control->JVOpen(spec, "00000000000000", 1, readCount, downloadCount, lastStamp), -1);
    EXPECT_TRUE(control->Explanation().empty());
    EXPECT_EQ(control->JVOpen(spec, "00000000000000", 4, readCount, downloadCount, lastStamp), kJVServiceDown);
    const std::vector<std::string> said = control->Explanation();
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[1], FeedDir());
    EXPECT_NE(said[2].find("tavrin-feed"), std::string::npos);
  }
  EXPECT_EQ(control->JVRTOpen("0B30", "2024052605020811"), -1);
  EXPECT_TRUE(control->Explanation().empty());
  EXPECT_EQ(control->JVClose(), 0);
  EXPECT_FALSE(DirectoryExists(ExeDir() + "/Feed"));
}

TEST_F(LocalDataServiceTest, SilksPictureComesThroughTheControl) {
  std::vector<char> bitmap;
  EXPECT_EQ(Service().JVFukuFile("青，白襷", bitmap), 0);
  ASSERT_EQ(bitmap.size(), 7854u);
  EXPECT_EQ(std::string(bitmap.data(), 2), "BM");
  EXPECT_EQ(Service().JVFukuFile("　　", bitmap), -1);
}

}  // namespace
}  // namespace sys
