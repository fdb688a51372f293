// The weekly update on the started program, with the data service over a
// feed folder of the test: the probe and its failures, the import of the
// update specs, the walk over the latest race days and the download
// window's close.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data_service.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/message_windows.h"
#include "core/program_clock.h"
#include "core/race_key.h"
#include "core/settings.h"
#include "exchange/windows/old_jravan_form.h"
#include "racecard/windows/entry.h"
#include "racecard/windows/shutsuba_form.h"
#include "store/download_request.h"
#include "store/import_messages.h"
#include "store/import_state_machine.h"
#include "store/layouts_odds.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "store/windows/data_update.h"
#include "store/windows/jv_download_form.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/store/import_feed.h"
#include "tools/feed/calendar.h"
#include "tools/feed/feed_writer.h"
#include "tools/feed/world.h"

namespace tavrin {
namespace {

constexpr char kRecent[] = "20240520180000";
constexpr char kNothingNew[] = "新しいJRA-VANデータは見つかりませんでした。";

// The service over a feed that notes every realtime open.
class RecordingService : public sys::LocalDataService {
 public:
  using LocalDataService::LocalDataService;
  int JVRTOpen(const std::string& spec, const std::string& key) override {
    opens.push_back(spec + ":" + key);
    return LocalDataService::JVRTOpen(spec, key);
  }
  int JVOpen(const std::string& spec, const std::string& fromTime, int option, int& readCount, int& downloadCount,
             std::string& lastFileTimestamp) override {
    const int result = LocalDataService::JVOpen(spec, fromTime, option, readCount, downloadCount, lastFileTimestamp);
    if (result == 0) storedFiles[spec] = readCount;
    return result;
  }
  std::vector<std::string> opens;
  std::map<std::string, int> storedFiles;  // files of each spec's last open
};

// A race of the store: its key, its data kind and that of its win odds
// ('\0': no odds record).
struct StoredRace {
  const char* key;
  char kind;
  char oddsKind;
};

// The program started with a completed minimal set-up whose last import
// was recent; today 27 May 2024.
class UpdateTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Today(2024, 5, 27);
    JVSetupLevel = 4;
    ImportStamp.fill(kRecent);
    ImportStampBackup = ImportStamp;
    Connect();
  }

  void Today(int year, int month, int day) {
    Clock = [=] { return ClockTime{year, month, day, 10, 0, 0, 0}; };
    UpdateNowStamp();
  }
  void Connect() {
    auto service =
        std::make_unique<RecordingService>(feed_.Folder(), [] { return std::string("20991231235959"); });
    service_ = service.get();
    ASSERT_EQ(service->JVInit("Tavrin1.97"), 0);
    JVLinkObj = std::move(service);
  }
  void RaceDayList(int year, const std::vector<std::string>& days) const {
    const std::string y = std::to_string(year);
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/" + y + "/RA"));
    ASSERT_TRUE(sys::WriteLines(JraDataDir + "/" + y + "/RA/RAList" + y + ".dat", days));
  }
  // The races and their odds in the store's day files.
  void StoreRaces(const std::vector<StoredRace>& races) const {
    for (const StoredRace& race : races) {
      const std::string date = RaceKey(race.key).Hiduke();
      Append(DayFilePath(JraDataDir, "RA", date, "05"), RaRecord(race.key, race.kind));
      if (race.oddsKind != '\0')
        Append(DayFilePath(JraDataDir, "O1", date, ""),
               RecordBuilder("O1", race.oddsKind).Set(O1::RaceKey, race.key).Build());
    }
  }
  static void Append(const std::string& path, const std::string& rec) {
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, sys::ReadWholeFile(path).value_or("") + rec));
  }

  TestFeed feed_{dir_.Path() + "/feed"};
  RecordingService* service_ = nullptr;
};

TEST_F(UpdateTest, NewStoredDataIsImportedAndTheEndIsToldOnlyWhenAsked) {
  // Nothing new: told with report 1, silent with report 0.
  std::vector<std::string> told;
  ut::ModalScript quiet;
  quiet.Then("TPrintForm", [&](ui::TForm& form) {
    told = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  EXPECT_FALSE(UpdateJVData(1));
  EXPECT_EQ(told, (std::vector<std::string>{kNothingNew, "現在で、最新の状態です。"}));
  EXPECT_FALSE(UpdateJVData(0));
  EXPECT_EQ(quiet.Pending(), 0u);

  // New race data: imported, the stamp moved, the old one kept as backup,
  // no mark of a running update left; what came in is told.
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA), RaRecord(kRaceB)});
  ut::ModalScript script;
  script.Then("TJVDownloadForm", [this](ui::TForm& form) {
    EXPECT_EQ(JVRealtimeSpec, "YSCHTOKUBLDNHOSNDIFNDIFNRACE");
    EXPECT_TRUE(JVUpdateInterrupted());
    RunToTheEnd(form);
  });
  script.Then("TPrintForm", [&](ui::TForm& form) {
    told = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  EXPECT_TRUE(UpdateJVData(1));
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(told, (std::vector<std::string>{"JRA-VANデータを取り込みました。", "出馬表…2レース"}));
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240526180000");
  EXPECT_EQ(ImportStampBackup[kSpecRACE], kRecent);
  EXPECT_FALSE(JVUpdateInterrupted());

  // Asked not to tell (report 0): the results are imported in silence.
  feed_.Stored("RACE", "20240527180000-RA2.dat", {RaRecord(kRaceA, '7')});
  ut::ModalScript silent;
  silent.Then("TJVDownloadForm", RunToTheEnd);
  EXPECT_TRUE(UpdateJVData(0));
  EXPECT_EQ(silent.Pending(), 0u);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240527180000");
}

TEST_F(UpdateTest, WithoutACompletedSetupTheUpdateExplainsItself) {
  for (std::uint8_t level : {0, 95}) {
    SCOPED_TRACE(static_cast<int>(level));
    JVSetupLevel = level;
    std::vector<std::string> told;
    ut::ModalScript script;
    script.Then("TPrintForm", [&](ui::TForm& form) {
      told = ShownLines();
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    });
    EXPECT_FALSE(UpdateJVData(1));
    ASSERT_EQ(told.size(), 5u);
    EXPECT_EQ(told[0], "設定ページにてJRA-VANセットアップ完了後に");
    EXPECT_TRUE(service_->opens.empty());
  }
}

struct FailureCase {
  const char* name;
  const char* faults;
  std::vector<std::string> lines;
};

TEST_F(UpdateTest, FailingProbeIsToldAsAFailureNeverAsNothingNew) {
  StoreRaces({{"2024052605020811", '5', '4'}});
  RaceDayList(2024, {"20240526"});
  const FailureCase cases[] = {
      {"server busy", "JVOpen -421 1\n", OpenFailureMessage(-421, true)},
      {"service failing", "JVOpen -504 1\n", OpenFailureMessage(-504, true)},
      {"service key not set", "JVOpen -303 1\n", OpenFailureMessage(-303, true)},
      {"bad parameter", "JVOpen -100 1\n", OpenFailureMessage(-100, true)},
      {"results of the day failing", "JVRTOpen -504 1\n", OpenFailureMessage(-504, false)},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    feed_.Faults(c.faults);
    std::vector<std::string> told;
    ut::ModalScript script;  // a second message (nothing new) would fail the test
    script.Then("TPrintForm", [&](ui::TForm& form) {
      told = ShownLines();
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    });
    EXPECT_FALSE(UpdateJVData(1));
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(told, c.lines);
  }
  // A refused key offers the service's page.
  feed_.Faults("JVOpen -302 1\n");
  ut::ModalScript script;
  script.Then("TKakuninForm", [](ui::TForm& form) {
    EXPECT_EQ(MsgLine1, "JRA-VANの利用キーが有効でありません。");
    ut::Click(*form.Find<ui::TButton>("HaiBtn"));
  });
  EXPECT_FALSE(UpdateJVData(1));
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(openedPages.size(), 1u);
  // The start-up's probe is a failure too, not "nothing new".
  feed_.Faults("JVOpen -504 1\n");
  ut::ModalScript probe;
  probe.Press("TPrintForm", "TojiruBtn");
  EXPECT_FALSE(CheckJVUpdate(1));
  EXPECT_EQ(probe.Pending(), 0u);
  EXPECT_EQ(ImportStamp[kSpecRACE], kRecent);
}

struct WalkCase {
  const char* name;
  int year, month, day;  // today
  std::vector<std::pair<int, std::vector<std::string>>> lists;
  std::vector<StoredRace> races;
  std::vector<std::string> opens;  // the realtime opens, in order
  int windows;                     // download windows shown
};

TEST_F(UpdateTest, WalkFetchesWhatTheLatestRaceDaysStillNeed) {
  const WalkCase cases[] = {
      {"odds missing, results due; the earlier week is not reached",
       2024, 5, 27,
       {{2024, {"20240526", "20240525", "20240519"}}},
       {{"2024052605020811", '2', '\0'}, {"2024052505020811", '6', '4'}, {"2024051905020811", '2', '\0'}},
       {"0B30:2024052605020811", "0B11:20240526", "0B12:20240526"},
       1},
      {"odds of an early kind are fetched again; a race of kind 5 with final odds asks only for results",
       2024, 5, 27,
       {{2024, {"20240526"}}},
       {{"2024052605020811", '5', '4'}, {"2024052605020812", '4', '2'}},
       {"0B30:2024052605020812", "0B11:20240526", "0B12:20240526"},
       1},
      {"everything final: nothing is fetched",
       2024, 5, 27,
       {{2024, {"20240526"}}},
       {{"2024052605020811", '6', '4'}, {"2024052605020812", '7', '\0'}},
       {},
       0},
      {"early January reaches the end of December",
       2025, 1, 4,
       {{2024, {"20241228", "20241226", "20241222"}}},
       {{"2024122806050811", '5', '5'}, {"2024122606050711", '5', '5'}, {"2024122206050611", '5', '5'}},
       {"0B12:20241228", "0B12:20241226"},
       0},
      {"January with a race day of the new year: the gap ends the walk",
       2025, 1, 6,
       {{2025, {"20250105", "20250104"}}, {2024, {"20241228"}}},
       {{"2025010506010211", '5', '5'}, {"2025010406010111", '5', '5'}, {"2024122806050811", '5', '5'}},
       {"0B12:20250105", "0B12:20250104"},
       0},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    DeleteFolderFiles(JraDataDir, false);
    Today(c.year, c.month, c.day);
    for (const auto& [year, days] : c.lists) RaceDayList(year, days);
    StoreRaces(c.races);
    service_->opens.clear();
    ut::ModalScript script;
    for (int i = 0; i < c.windows; ++i) script.Then("TJVDownloadForm", RunToTheEnd);
    UpdateJVData(0);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(service_->opens, c.opens);
  }
}

// Requests to update made while an update runs start no second update
// inside it: one from a window the import's message pump reaches while the
// download window is up, one from the card's refresh after the day's
// results came (as it makes it when the rebuilt day is damaged and the user
// takes the offer to fetch it again). Each is refused in words, and the
// running update goes on to its end with its own windows only.
TEST_F(UpdateTest, ARequestWhileAnUpdateRunsIsRefusedInWords) {
  const std::vector<std::string> refused = {"JRA-VANデータの更新中です。", "更新が終わってから、もう一度おこなってください。"};
  StoreRaces({{kRaceA, '5', '4'}});
  RaceDayList(2024, {"20240526"});
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA, '5')});
  feed_.Realtime("0B12", kRaceA, "20240526160000-SE.dat", {RecordBuilder("SE", '7').Set(SE::RaceKey, kRaceA).Build()});
  std::vector<std::vector<std::string>> told;
  const auto tellRefusal = [&](ui::TForm& form) {
    told.push_back(ShownLines());
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  };
  bool refreshAsked = false;
  RaceCardWindowsEntry.RefreshRaceChanges = [&](int, bool) {
    refreshAsked = true;
    EXPECT_FALSE(UpdateJVData(1));
  };
  ut::ModalScript script;
  script.Then("TJVDownloadForm", [](ui::TForm& form) {
    EXPECT_FALSE(UpdateJVData(1));
    RunToTheEnd(form);
  });
  script.Then("TPrintForm", tellRefusal);
  script.Then("TJVDownloadForm", RunToTheEnd);  // the day's results
  script.Then("TPrintForm", tellRefusal);
  EXPECT_TRUE(UpdateJVData(0));
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_TRUE(refreshAsked);
  EXPECT_EQ(told, (std::vector<std::vector<std::string>>{refused, refused}));
  // The day's results once: the probe and the download window's open.
  EXPECT_EQ(service_->opens, (std::vector<std::string>{"0B12:20240526", "0B12:20240526"}));
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240526180000");
  EXPECT_FALSE(JVUpdateInterrupted());
  EXPECT_FALSE(DataUpdateUnderWay());
}

TEST_F(UpdateTest, ProbeDoublesDifnOnlyWhenListed) {
  HasNewJVData("YSCHTOKUBLDNHOSNDIFNRACE");
  EXPECT_EQ(JVRealtimeSpec, "YSCHTOKUBLDNHOSNDIFNDIFNRACE");
  HasNewJVData("SLOP");
  EXPECT_EQ(JVRealtimeSpec, "SLOP");
}

TEST_F(UpdateTest, UpdateAYearAfterTheLastOffersTheSetupInstead) {
  ImportStamp[kSpecRACE] = "20230527000000";
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  ut::ModalScript script;
  script.Then("TKakuninForm", [](ui::TForm& form) {
    EXPECT_EQ(MsgLine1, "前回のデータ更新から１年以上、間が空きました");
    ut::Click(*form.Find<ui::TButton>("IieBtn"));
  });
  EXPECT_FALSE(CheckJVUpdate(1));
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20230527000000");
}

TEST_F(UpdateTest, DownloadWindowCloseRestoresThePickerAndTheExportWindow) {
  ShutsubaForm = ui::Application->CreateForm<TShutsubaForm>();
  OldJravanForm = ui::Application->CreateForm<TOldJravanForm>();
  ShutsubaOpen = OldJravanOpen = true;
  for (ui::TForm* form : {static_cast<ui::TForm*>(ShutsubaForm), static_cast<ui::TForm*>(OldJravanForm)}) {
    form->Show();
    form->SetWindowState(ui::wsMinimized);
  }
  JVRealtimeSpec = "RACE";
  JVDownloadMode = kJVDownloadRequested;
  ut::ModalScript script;
  script.Then("TJVDownloadForm", RunToTheEnd);
  EXPECT_EQ(JVDownloadForm->ShowModal(), 1);
  EXPECT_EQ(ShutsubaForm->WindowState(), ui::wsNormal);
  EXPECT_EQ(OldJravanForm->WindowState(), ui::wsNormal);
  ShutsubaOpen = OldJravanOpen = false;
}

// A generated world through its race weekend and a week after: the update on
// Sunday afternoon imports the stored data and fetches what the race days
// still need; a week later it imports only the new files, and the days whose
// results are final need nothing more.
TEST_F(UpdateTest, RaceWeekendAndAWeekLaterOnAGeneratedWorld) {
  feed::WorldOptions options;
  options.today = *feed::ParseDate("20240523");
  options.weeks = 3;
  options.horsesPerCrop = 300;
  const std::string world = dir_.Path() + "/world";
  std::string error;
  ASSERT_TRUE(feed::WriteFeed(feed::BuildWorld(options), world, error)) << error;
  auto service = std::make_unique<RecordingService>(world, [] { return ClockStamp(); });
  RecordingService& recorded = *service;
  ASSERT_EQ(service->JVInit("Tavrin1.97"), 0);
  JVLinkObj = std::move(service);
  ImportStamp.fill("20240101000000");

  StartClockAt({2024, 5, 26, 16, 0, 0, 0});
  std::vector<std::string> told;
  auto tell = [&told](ui::TForm& form) {
    told = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  };
  {
    // The download windows, as many as the walk needs, then what came in.
    ut::ModalScript sunday;
    for (int i = 0; i < 12; ++i)
      sunday.Any([&](ui::TForm& form) {
        if (form.ClassName() == "TPrintForm")
          tell(form);
        else
          RunToTheEnd(form);
      });
    EXPECT_TRUE(UpdateJVData(1));
  }
  // The weekend's cards, the results of the races run by 16:00 and the odds
  // are told by the races they came for.
  ASSERT_GE(told.size(), 4u);
  EXPECT_EQ(told[0], "JRA-VANデータを取り込みました。");
  for (const char* kind : {"出馬表…", "成績…", "オッズ…"})
    EXPECT_NE(std::find_if(told.begin(), told.end(), [kind](const std::string& l) { return l.starts_with(kind); }),
              told.end())
        << kind;
  EXPECT_GT(recorded.storedFiles["RACE"], 0);
  // Both race days of the weekend, not the week before.
  for (const char* fetch : {"0B11:20240526", "0B12:20240526", "0B12:20240525"})
    EXPECT_NE(std::find(recorded.opens.begin(), recorded.opens.end(), fetch), recorded.opens.end()) << fetch;
  for (const std::string& open : recorded.opens) EXPECT_EQ(open.find(":202405", 4), 4u) << open;
  for (const std::string& open : recorded.opens) EXPECT_GE(open.substr(5, 8), "20240525") << open;
  const std::string sundayRace = ImportStamp[kSpecRACE];

  MoveClockOn(5 * 86400 - 4 * 3600);  // Friday noon
  recorded.opens.clear();
  recorded.storedFiles.clear();
  ut::ModalScript friday;
  friday.Then("TJVDownloadForm", RunToTheEnd);
  friday.Then("TPrintForm", tell);
  EXPECT_TRUE(UpdateJVData(1));
  EXPECT_EQ(friday.Pending(), 0u);
  // The weekend's final results came (with their final odds and votes), no cards.
  ASSERT_GE(told.size(), 2u);
  EXPECT_TRUE(told[1].starts_with("成績…")) << told[1];
  for (const std::string& line : told) EXPECT_FALSE(line.starts_with("出馬表…")) << line;
  // Monday's final results and the masters that count them (horses,
  // jockeys, trainers, breeders, owners) are the only new files; nothing
  // else is fetched.
  std::map<std::string, int> mondayFiles;
  for (const char* spec : {"RACE", "DIFN"}) {
    for (const auto& entry : std::filesystem::directory_iterator(world + "/stored/" + spec))
      mondayFiles[spec] += entry.path().filename().string().substr(0, 14) > sundayRace;
  }
  EXPECT_GT(mondayFiles["RACE"], 0);
  EXPECT_EQ(mondayFiles["DIFN"], 5);
  EXPECT_EQ(recorded.storedFiles, mondayFiles);
  EXPECT_GT(ImportStamp[kSpecRACE], sundayRace);
  EXPECT_EQ(ImportStampBackup[kSpecRACE], sundayRace);
  EXPECT_TRUE(recorded.opens.empty()) << recorded.opens.front();
}

}  // namespace
}  // namespace tavrin
