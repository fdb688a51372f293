// The prediction file of a race: its names, a byte-for-byte round trip, what
// is worth keeping, damaged files, and the user's data carried from the
// special-registration card over the provisional card to the confirmed card.
#include "prediction/prediction_file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/program_tables.h"
#include "core/settings.h"
#include "racecard/distance_window.h"
#include "prediction/index_state.h"
#include "prediction/index_table.h"
#include "prediction/index_table_state.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file.h"
#include "prediction/prediction_file_name.h"
#include "prediction/prediction_file_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"
#include "prediction/reference_rates.h"
#include "prediction/yosou_settei.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/engine_reset.h"
#include "tests/core/open_faults.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/headless/headless_host.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

namespace ut = ui::testing;

constexpr char kRaceKey[] = "2026121305050811";

// An open card of race 11 at Nakayama (06) on 2026-12-13 on the headless host
// with a fresh program folder.
class PredictionFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineState();
    FillShirushiKigouTbl();
    ui::Init(host);
    YosouDir = dir.Path("Yosou");
    JraDataDir = dir.Path("JraData");
    CardOpen = true;
    RaceHiduke = "20261213";
    RaceJyoCD = "06";
    RaceNumStr = "11";
    OpenRaceKey = kRaceKey;
    RaceRyaku6 = "有馬記念";
    RaceHondai = "有馬記念";
    RaceTrackCD = "10";
    RaceKyori = 2500;
    RaceDataKubun = "1";
    CardKind = YosouCardKind = kCardRegular;
  }
  void TearDown() override {
    ui::Shutdown();
    ResetEngineState();
  }

  // A regular card of the names in row order.
  static void SetRunners(const std::vector<std::string>& names) {
    RunnerCount = EntryCount = static_cast<int>(names.size());
    for (int r = 1; r <= kMaxCardRows; ++r) {
      UmaNameArr[r] = r <= RunnerCount ? names[r - 1] : "";
      CardOrder[r] = r <= RunnerCount ? r : 0;
      KishuCodeArr[r] = r <= RunnerCount ? "0100" + std::to_string(r % 10) : "";
    }
  }

  // Indices and per-run figures as the engine leaves them: every runner has
  // five turf runs at the race's distance, so the prediction marks them.
  static void SetComputed() {
    ShisuZumi = ShisuZumiPart = true;
    SeisekiSanshouRitsu = "85.5";
    ChuuouSanshouRitsu = "100";
    RaceShibaDa = "芝";
    RaceBaba = "良";
    GetDistanceWindow(RaceKyori, KyoriWindowLow, KyoriWindowHigh);
    KyoriWindowLow2 = KyoriWindowLow - 200;
    KyoriWindowHigh2 = KyoriWindowHigh + 200;
    for (int r = 1; r <= RunnerCount; ++r) {
      RefRaceArr[r] = r % 5 + 1;
      for (int j = 1; j <= kGosouRuns; ++j) {
        GosouKeibajou[r][j] = "中山";
        GosouShibaDa[r][j] = "芝";
        GosouKyori[r][j] = RaceKyori;
        GosouSueShisu[r][j] = 500 + r * 10 + j;
        GosouSPShisu[r][j] = 400 + r + j;
        GosouSenkouShisu[r][j] = j == 5 ? 0 : 300 + r;
        GosouRank[r][j] = j == 1 ? "Ａ" : "";
      }
    }
    AggregateIndices();
  }

  static std::string Bytes(const std::string& path) { return sys::ReadWholeFile(path).value_or(""); }

  // Loads the open race's prediction with the error box answered, if it shows.
  void Load(bool keepGoing = false) {
    ut::ModalScript script;
    script.Then("TMessageForm", [this](ui::TForm& form) {
      ++errorBoxes;
      ut::Click(*form.Find<ui::TButton>("OKBtn"));
    });
    LoadRacePrediction(kYosouModeCard, keepGoing);
  }

  ui::HeadlessHost host;
  sys::test::TempDir dir;
  int errorBoxes = 0;
};

TEST_F(PredictionFileTest, NamesComeFromTheKeyPartsAndASafeShortName) {
  EXPECT_EQ(YosouFilePath(), YosouDir + "/2026/YO/YO202612130611.dat");
  struct Case {
    const char* name;
    const char* ryaku6;
    const char* file;
  } cases[] = {
      {"plain", "有馬記念", "YO2026有馬記念.dat"},
      {"separators", "ＡＢ/..\\x", "YO2026ＡＢ_.._x.dat"},
      {"forbidden and control", "a:b*?\"<>|\x01", "YO2026a_b_______.dat"},
      {"cut at 12 bytes", "ジャパンカップ", "YO2026ジャパンカッ.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaceRyaku6 = c.ryaku6;
    EXPECT_EQ(TokuYosouFilePath(), YosouDir + "/2026/YO/" + c.file);
  }
}

TEST_F(PredictionFileTest, RoundTripKeepsEveryByte) {
  SetRunners({"アーベント", "イクスプレスト", "ウシワカ"});
  SetComputed();
  UserShirushiArr[2] = "◎";
  YCommentArr[3] = "外枠でも";
  DogaishiFlags[1][2] = 1;
  UserJishindo = 2;
  YosouSaveOK = true;
  SaveRacePrediction();
  const std::string first = Bytes(YosouFilePath());
  ASSERT_FALSE(first.empty());
  // Saving predicted the race for the stored marks; the held ones are its own going's.
  ASSERT_GE(ShirushiCount, 3);
  const RowArray<std::string> marks = ShirushiArr;
  const std::uint8_t honmei = ShirushiOrder[1];
  const std::int32_t confidence = Shinraido;
  const sys::IoResult<YosouLines> lines = sys::ReadLines(YosouFilePath());
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), static_cast<std::size_t>(kYosouNormalLines));
  EXPECT_EQ((*lines)[0], "確");
  EXPECT_EQ((*lines)[3].size(), 33u);
  EXPECT_EQ((*lines)[10].size(), kStoredMarksLineBytes);
  EXPECT_EQ((*lines)[12].size(), kRunnerLineBytes);

  ShirushiArr = {};
  UserShirushiArr = {};
  YCommentArr = {};
  DogaishiFlags = {};
  GosouSueShisu = {};
  YosouSaveOK = false;
  Load();
  EXPECT_EQ(errorBoxes, 0);
  EXPECT_TRUE(YosouZumi);
  EXPECT_TRUE(ShisuZumi);
  for (int r = 1; r <= kMaxCardRows; ++r) {
    EXPECT_EQ(ShirushiArr[r], marks[r].empty() ? "　" : marks[r]) << "row " << r;
  }
  EXPECT_EQ(ShirushiOrder[1], honmei);
  EXPECT_EQ(Shinraido, confidence);
  EXPECT_EQ(UserShirushiArr[2], "◎");
  EXPECT_EQ(YCommentArr[3], "外枠でも");
  EXPECT_EQ(DogaishiFlags[1][2], 1);
  EXPECT_EQ(GosouSueShisu[2][3], 523);
  EXPECT_EQ(UserJishindo, 2);
  EXPECT_EQ(SeisekiSanshouRitsu, "85.5");

  SaveRacePrediction();
  EXPECT_EQ(Bytes(YosouFilePath()), first);
}

TEST_F(PredictionFileTest, FileIsKeptOnlyWhenItHoldsSomething) {
  SetRunners({"アーベント", "イクスプレスト"});
  YosouSaveOK = true;
  struct Case {
    const char* name;
    std::function<void()> set;
    bool kept;
  } cases[] = {
      {"nothing", [] {}, false},
      {"full space mark", [] { UserShirushiArr[1] = "　"; }, false},
      {"user mark", [] { UserShirushiArr[2] = "△"; }, true},
      {"comment", [] { YCommentArr[1] = "叩き良化"; }, true},
      {"disregard flag", [] { DogaishiFlags[2][5] = 1; }, true},
      {"indices", [] { ShisuZumi = true; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A file saved before must go when nothing is left worth keeping.
    ASSERT_TRUE(sys::ForceDirectories(YosouFileFolder()));
    ASSERT_TRUE(sys::WriteWholeFile(YosouFilePath(), "old"));
    NoteHeldPredictionFile();
    UserShirushiArr = {};
    YCommentArr = {};
    DogaishiFlags = {};
    ShisuZumi = false;
    c.set();
    SaveRacePrediction();
    EXPECT_EQ(sys::FileExists(YosouFilePath()), c.kept);
    if (c.kept) {
      EXPECT_NE(Bytes(YosouFilePath()), "old");
    }
  }
}

// What another writer (the migration) put into the open race's prediction
// file while the card held it survives the card's save (as at closing),
// and the held prediction takes it; what the user changed meanwhile stays.
TEST_F(PredictionFileTest, LinesAnotherWriterPutInMeanwhileSurviveTheSave) {
  SetRunners({"アーベント", "イクスプレスト"});
  const auto brought = [](const std::string& path, int line, const std::string& text) {
    std::vector<std::string> lines = sys::ReadLines(path).value_or(std::vector<std::string>{});
    lines.resize(std::max<std::size_t>(lines.size(), 73));
    lines[static_cast<std::size_t>(line - 1)] = text;
    ASSERT_TRUE(sys::ForceDirectories(YosouFileFolder()));
    ASSERT_TRUE(sys::WriteLines(path, lines));
  };
  // No file while the card is open: the migration makes one.
  Load();
  ASSERT_FALSE(sys::FileExists(YosouFilePath()));
  YosouLines made(73);
  made[0] = "確";
  made[1] = "105";
  made[2] = "100";
  made[3] = made[4] = kYosouLine5;
  made[5] = "良不";
  BlankComputedLines(made);
  made[31] = "000◎";
  for (int i = 1; i < 18; ++i) made[31] += "　";
  for (int i = 32; i < 50; ++i) made[static_cast<std::size_t>(i)] = "00000";
  made[50] = "外枠から逃げる";
  ASSERT_TRUE(sys::ForceDirectories(YosouFileFolder()));
  ASSERT_TRUE(sys::WriteLines(YosouFilePath(), made));
  SaveRacePrediction();
  auto lines = sys::ReadLines(YosouFilePath()).value_or(std::vector<std::string>{});
  ASSERT_GE(lines.size(), 69u);
  EXPECT_EQ(lines[50], "外枠から逃げる");
  EXPECT_EQ(lines[31], made[31]);
  EXPECT_EQ(YCommentArr[1], "外枠から逃げる");
  EXPECT_EQ(UserShirushiArr[1], "◎");

  // A file the card loaded: the user comments on runner 2 while another
  // writer comments on runner 1.
  Load();
  YCommentArr[1].clear();
  YCommentArr[2] = "今回は買い";
  ASSERT_NO_FATAL_FAILURE(brought(YosouFilePath(), 51, "逃げ切りを狙う"));
  SaveRacePrediction();
  lines = sys::ReadLines(YosouFilePath()).value_or(std::vector<std::string>{});
  ASSERT_GE(lines.size(), 69u);
  EXPECT_EQ(lines[50], "");  // the user cleared it after the load: the user's change stands
  EXPECT_EQ(lines[51], "今回は買い");
  // Once more, runner 1's line untouched by the user this time.
  Load();
  ASSERT_NO_FATAL_FAILURE(brought(YosouFilePath(), 51, "逃げ切りを狙う"));
  SaveRacePrediction();
  lines = sys::ReadLines(YosouFilePath()).value_or(std::vector<std::string>{});
  EXPECT_EQ(lines.at(50), "逃げ切りを狙う");
  EXPECT_EQ(lines.at(51), "今回は買い");
  EXPECT_EQ(YCommentArr[1], "逃げ切りを狙う");
}

// A regular race's file that cannot be written again is reported and keeps
// what it held; the next save that can write it does.
TEST_F(PredictionFileTest, AFailedSaveIsReportedAndTheOldFileStays) {
  SetRunners({"アーベント", "イクスプレスト"});
  SetComputed();
  YCommentArr[1] = "前走は不利";
  YosouSaveOK = true;
  SaveRacePrediction();
  const std::string path = YosouFilePath();
  const std::string saved = Bytes(path);
  ASSERT_NE(saved.find("前走は不利"), std::string::npos);

  YCommentArr[1] = "叩き良化";
  UserShirushiArr[2] = "◎";
  std::vector<std::string> told;
  {
    test::OpenFault full(test::CreatingIn(YosouFileFolder()), ENOSPC);
    ut::ModalScript script;
    script.Then("TMessageForm", [&](ui::TForm& form) {
      for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
        told.push_back(label->Caption);
      ut::Click(*form.Find<ui::TButton>("OKBtn"));
    });
    SaveRacePrediction();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_GE(full.Failed(), 1);
  }
  EXPECT_EQ(told, (std::vector<std::string>{"ファイルに書き込めません: " + path, "空き容量がありません"}));
  EXPECT_EQ(Bytes(path), saved);
  EXPECT_TRUE(sys::ListFiles(YosouFileFolder(), ".tavrin-*").empty());

  SaveRacePrediction();
  EXPECT_NE(Bytes(path).find("叩き良化"), std::string::npos);
}

TEST_F(PredictionFileTest, DamagedFileIsReportedOnceAndTakenAsNone) {
  SetRunners({"アーベント", "イクスプレスト"});
  UserShirushiArr[1] = "◎";
  YosouSaveOK = true;
  SaveRacePrediction();
  const std::optional<YosouLines> good = sys::ReadLines(YosouFilePath());
  ASSERT_TRUE(good);
  struct Case {
    const char* name;
    int line;  // 1-based; 0 cuts the file after line 40
    const char* text;
  } cases[] = {
      {"truncated", 0, ""},
      {"setting number not a number", 4, "00x0標準予想    00000000000000000"},
      {"runner figure not a number", 13, "0a0"},
      {"stored marks line short", 11, "　　"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    YosouLines lines = *good;
    if (c.line == 0) {
      lines.resize(40);
    } else {
      lines[c.line - 1] = c.text;
    }
    ASSERT_TRUE(sys::WriteLines(YosouFilePath(), lines));
    errorBoxes = 0;
    UserShirushiArr = {};
    YosouSaveOK = false;
    Load();
    EXPECT_EQ(errorBoxes, 1);
    EXPECT_TRUE(YosouSaveOK);
    EXPECT_EQ(UserShirushiArr[1], "");
    Load();
    EXPECT_EQ(errorBoxes, 1) << "reported again";
  }
}

TEST_F(PredictionFileTest, SettingNumberOutsideTheTableKeepsTheFileStamp) {
  SetRunners({"アーベント", "イクスプレスト", "ウシワカ"});
  SetComputed();
  YosouSetteiCount = 2;
  YosouSetteiName[1] = "逃げ重視    ";
  YosouSetteiName[2] = "差し重視    ";
  YosouStamp = "20261210120000000";
  YosouSaveOK = true;
  ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/UserMake"));
  // Setting 2 saved after the prediction; the table holds no setting 3.
  ASSERT_TRUE(sys::WriteWholeFile(YosouDir + "/UserMake/UMIndex.dat",
                                  "002\r\n逃げ重視    20261201090000000\r\n差し重視    20261211090000000\r\n"));
  // A setting saved since the prediction makes the race predicted afresh.
  struct Case {
    const char* name;
    int number;
    bool kept;
  } cases[] = {
      {"standard", 0, true},
      {"saved since", 2, false},
      {"past the table", 3, true},
      {"largest number", 9999, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    YosouSetteiNo = 0;  // the standard procedure marks the runners
    YosouStamp = "20261210120000000";
    SetComputed();
    SaveRacePrediction();
    ASSERT_GT(ShirushiCount, 0);
    YosouLines lines = *sys::ReadLines(YosouFilePath());
    const std::string number = "000" + std::to_string(c.number);
    lines[3].replace(0, 4, number.substr(number.size() - 4));
    ASSERT_TRUE(sys::WriteLines(YosouFilePath(), lines));
    YosouSetteiNo = c.number;
    Load();
    EXPECT_EQ(errorBoxes, 0);
    EXPECT_TRUE(YosouZumi);
    EXPECT_EQ(YosouStamp == "20261210120000000", c.kept);
  }
}

// What a changed race or file does to a saved prediction: the stored marks
// stay only while the setting, the jockeys and the marked runners' status
// match; the figures only while the versions and the course match; the user
// data always.
TEST_F(PredictionFileTest, LoadKeepsWhatStillMatches) {
  constexpr const char* kStamp = "20261210120000000";
  struct Case {
    const char* name;
    std::function<void(YosouLines&)> change;
    bool figures;  // the indices come back
    bool afresh;   // the race is predicted afresh
  };
  const Case cases[] = {
      {"unchanged", [](YosouLines&) {}, true, false},
      {"older mark version", [](YosouLines& l) { l[1] = "104"; }, true, true},
      {"older index version", [](YosouLines& l) {
         l[1] = "104";
         l[2] = "099";
       }, false, false},
      {"older layout", [](YosouLines& l) { l[1] = "10"; }, false, false},
      {"other distance", [](YosouLines&) { RaceKyori = 2400; }, false, false},
      {"other course", [](YosouLines&) { RaceTrackCD = "11"; }, false, false},
      {"jockey of a runner changed", [](YosouLines&) { KishuCodeArr[3] = "09999"; }, true, true},
      {"marked runner scratched", [](YosouLines&) { IjouArr[ShirushiOrder[1]] = 1; }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRunners({"アーベント", "イクスプレスト", "ウシワカ"});
    RaceTrackCD = "10";
    RaceKyori = 2500;
    IjouArr = {};
    SetComputed();
    UserShirushiArr[2] = "◎";
    YCommentArr[3] = "外枠でも";
    YosouStamp = kStamp;
    YosouSaveOK = true;
    SaveRacePrediction();
    ASSERT_GT(ShirushiCount, 0);
    const std::uint8_t honmei = ShirushiOrder[1];
    YosouLines lines = *sys::ReadLines(YosouFilePath());
    c.change(lines);
    ASSERT_TRUE(sys::WriteLines(YosouFilePath(), lines));

    Load();
    EXPECT_EQ(errorBoxes, 0);
    EXPECT_EQ(UserShirushiArr[2], "◎");
    EXPECT_EQ(YCommentArr[3], "外枠でも");
    EXPECT_EQ(ShisuZumi, c.figures);
    EXPECT_EQ(SeisekiSanshouRitsu, c.figures ? "85.5" : "0000");
    EXPECT_EQ(GosouSueShisu[2][3], c.figures ? 523 : 0);
    // Marks made afresh carry the time they were made; without figures
    // nothing is marked.
    EXPECT_EQ(YosouStamp == NowStamp, c.afresh);
    EXPECT_EQ(YosouZumi, c.figures);
    if (c.figures) {
      EXPECT_GT(ShirushiCount, 0);
      if (IjouArr[honmei] != 0) {
        EXPECT_TRUE(ShirushiArr[honmei].empty()) << "a scratched runner is not marked";
      }
    } else {
      EXPECT_EQ(ShirushiCount, 0);
    }
    const YosouLines after = *sys::ReadLines(YosouFilePath());
    EXPECT_EQ(after[6], c.figures ? "85.5" : "0000");
    if (c.figures) {
      EXPECT_EQ(after[1], "105");
    }
  }
}

TEST_F(PredictionFileTest, GoingOfTheFileAndItsStoredMarks) {
  SetRunners({"アーベント", "イクスプレスト", "ウシワカ"});
  SetComputed();
  YosouStamp = "20261210120000000";
  YosouSaveOK = true;
  RaceBaba = "重";
  RaceBabaKijun = "不良";
  SaveRacePrediction();
  YosouLines lines = *sys::ReadLines(YosouFilePath());
  EXPECT_EQ(lines[5], "重不");
  // Tell the two stored-marks lines apart by their confidence.
  lines[10].replace(4, 3, "085");
  lines[11].replace(4, 3, "095");
  ASSERT_TRUE(sys::WriteLines(YosouFilePath(), lines));

  struct Case {
    const char* name;
    const char* line6;
    const char* raceGoing;
    bool keepGoing;
    const char* going;
    const char* fileGoing;
    std::int32_t shinraido;
  } cases[] = {
      {"heavy before off from 不良: good-going marks", "重不", "良", false, "重", "重", 85},
      {"kept going of the race", "重不", "良", true, "良", "重", 85},
      {"不良 from 不良", "不不", "良", false, "不良", "不良", 95},
      {"重 from 重", "重重", "良", false, "重", "重", 95},
      {"稍重 before off from 重", "稍重", "良", false, "稍重", "稍重", 85},
      {"kept going from 稍重", "良稍", "不良", true, "不良", "良", 95},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines[5] = c.line6;
    ASSERT_TRUE(sys::WriteLines(YosouFilePath(), lines));
    RaceBaba = c.raceGoing;
    Load(c.keepGoing);
    EXPECT_EQ(RaceBaba, c.going);
    EXPECT_EQ(YosouBaba, c.fileGoing);
    EXPECT_EQ(Shinraido, c.shinraido);
  }
}

TEST_F(PredictionFileTest, ClearStoredMarksBlanksBothLinesAndPredictsAgain) {
  SetRunners({"アーベント", "イクスプレスト", "ウシワカ"});
  SetComputed();
  YosouStamp = "20261210120000000";
  YosouSaveOK = true;
  SaveRacePrediction();
  Load();
  ASSERT_TRUE(YosouZumi);

  // Without repredicting only the file changes.
  ClearStoredMarks(false);
  YosouLines lines = *sys::ReadLines(YosouFilePath());
  EXPECT_EQ(lines[10], BlankStoredMarksLine());
  EXPECT_EQ(lines[11], BlankStoredMarksLine());
  EXPECT_TRUE(YosouZumi);
  EXPECT_EQ(YosouStamp, "20261210120000000");

  ClearStoredMarks(true);
  EXPECT_TRUE(YosouZumi);
  EXPECT_NE(YosouStamp, "20261210120000000");
  lines = *sys::ReadLines(YosouFilePath());
  EXPECT_NE(lines[10], BlankStoredMarksLine()) << "the new prediction is saved";

  // A race without indices keeps its blank marks.
  ShisuZumi = false;
  ClearStoredMarks(true);
  lines = *sys::ReadLines(YosouFilePath());
  EXPECT_EQ(lines[10], BlankStoredMarksLine());
}

// A special-registration card of four nominees with the user's data on two
// of them.
class CardTransitionTest : public PredictionFileTest {
 protected:
  void SetUp() override {
    PredictionFileTest::SetUp();
    CardKind = YosouCardKind = kCardExpected;
    MokuyouCard = true;
    const std::vector<std::string> nominees = {"ヴェラブルーノ", "ウインドベリー", "エアフローラン", "イクスプレスト"};
    EntryCount = static_cast<int>(nominees.size());
    for (int e = 1; e <= EntryCount; ++e) TokuNameArr[e] = nominees[e - 1];
    RunnerCount = 3;
    for (int r = 1; r <= RunnerCount; ++r) {
      CardOrder[r] = r;
      UmaNameArr[r] = nominees[r - 1];
    }
    UserShirushiArr[1] = "◎";
    YCommentArr[1] = "距離延長歓迎";
    DogaishiFlags[2][1] = 1;
    UserShirushiArr[4] = "▲";
    YCommentArr[4] = "出走せず";
    UserJishindo = 3;
    YosouSaveOK = true;
    SaveRacePrediction();
  }

  // The card of the week with the runners in row order.
  void OpenCard(const std::vector<std::string>& runners, bool provisional) {
    SaveRacePrediction();
    CardKind = YosouCardKind = kCardRegular;
    MokuyouCard = provisional;
    TokuNameArr = {};
    UserShirushiArr = {};
    YCommentArr = {};
    DogaishiFlags = {};
    SetRunners(runners);
    YosouSaveOK = false;
    Load();
  }

  static int RowOf(const std::string& name) {
    for (int r = 1; r <= RunnerCount; ++r)
      if (UmaNameArr[r] == name) return r;
    return 0;
  }
};

TEST_F(CardTransitionTest, UserDataFollowTheHorsesToTheConfirmedCard) {
  const std::string tokuPath = TokuYosouFilePath();
  ASSERT_TRUE(sys::FileExists(tokuPath));
  EXPECT_EQ(sys::ReadLines(tokuPath)->at(0), "特");

  // Provisional card: rows in name-key order, the fourth nominee not running.
  OpenCard({"ウインドベリー", "ヴェラブルーノ", "エアフローラン"}, true);
  EXPECT_EQ(errorBoxes, 0);
  EXPECT_EQ(UserShirushiArr[2], "◎");
  EXPECT_EQ(YCommentArr[2], "距離延長歓迎");
  EXPECT_EQ(DogaishiFlags[1][1], 1);
  EXPECT_EQ(UserJishindo, 3);
  EXPECT_FALSE(sys::FileExists(tokuPath));
  ASSERT_TRUE(sys::FileExists(YosouFilePath()));
  EXPECT_EQ(sys::ReadLines(YosouFilePath())->at(0), "木");
  EXPECT_EQ(Bytes(YosouFilePath()).find("出走せず"), std::string::npos);

  // Confirmed card: gates drawn; the runners' records give the old rows.
  std::string records;
  for (const char* name : {"エアフローラン", "ヴェラブルーノ", "ウインドベリー"})
    records += RecordBuilder("SE").Set(SE::RaceKey, kRaceKey).SetZen(SE::Bamei, name).Build();
  const std::string sePath = DayFilePath(JraDataDir, "SE", RaceHiduke, RaceJyoCD);
  ASSERT_TRUE(sys::ForceDirectories(sePath.substr(0, sePath.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(sePath, records));
  OpenCard({"エアフローラン", "ヴェラブルーノ", "ウインドベリー"}, false);
  EXPECT_EQ(errorBoxes, 0);
  EXPECT_EQ(UserShirushiArr[RowOf("ヴェラブルーノ")], "◎");
  EXPECT_EQ(YCommentArr[RowOf("ヴェラブルーノ")], "距離延長歓迎");
  EXPECT_EQ(DogaishiFlags[RowOf("ウインドベリー")][1], 1);
  EXPECT_EQ(UserShirushiArr[RowOf("エアフローラン")], "　");
  EXPECT_EQ(sys::ReadLines(YosouFilePath())->at(0), "確");
}

// The confirmed card of a race whose runner file lost a runner of it (cut
// after a whole record, or emptied): the rows of the provisional card's
// file cannot be moved onto it. Once the file was blanked and written back
// with its rows moved by the runners left; now it is left as it is, none of
// it is held and nothing is saved over it.
TEST_F(CardTransitionTest, AProvisionalFileIsLeftAsItIsWhenTheRacesRunnerFileIsDamaged) {
  OpenCard({"ウインドベリー", "ヴェラブルーノ", "エアフローラン"}, true);
  ASSERT_EQ(sys::ReadLines(YosouFilePath())->at(0), "木");
  const std::string saved = Bytes(YosouFilePath());
  std::string records = RecordBuilder("RA", '2').Set(RA::RaceKey, kRaceKey).Set(RA::TorokuTosu, 3).Build();
  const std::string raPath = DayFilePath(JraDataDir, "RA", RaceHiduke, RaceJyoCD);
  ASSERT_TRUE(sys::ForceDirectories(raPath.substr(0, raPath.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(raPath, records));
  std::string runners;
  for (const char* name : {"エアフローラン", "ヴェラブルーノ", "ウインドベリー"})
    runners += RecordBuilder("SE", '2').Set(SE::RaceKey, kRaceKey).SetZen(SE::Bamei, name).Build();
  const std::string sePath = DayFilePath(JraDataDir, "SE", RaceHiduke, RaceJyoCD);
  ASSERT_TRUE(sys::ForceDirectories(sePath.substr(0, sePath.rfind('/'))));
  for (const std::string& damaged : {runners.substr(0, 2 * SE::kLength), std::string()}) {
    SCOPED_TRACE(damaged.size());
    ASSERT_TRUE(sys::WriteWholeFile(sePath, damaged));
    OpenCard({"エアフローラン", "ヴェラブルーノ", "ウインドベリー"}, false);
    EXPECT_EQ(errorBoxes, 0);
    for (int r = 1; r <= RunnerCount; ++r) EXPECT_EQ(UserShirushiArr[r], "") << r;
    CardOpen = true;
    SaveRacePrediction();
    EXPECT_EQ(Bytes(YosouFilePath()), saved);
  }
}

TEST_F(CardTransitionTest, FailedWriteKeepsTheSpecialRegistrationFile) {
  const std::string tokuPath = TokuYosouFilePath();
  const std::string saved = Bytes(tokuPath);
  // A non-empty folder in the normal file's place makes its write fail.
  ASSERT_TRUE(sys::ForceDirectories(YosouFilePath() + "/blocked"));
  OpenCard({"ヴェラブルーノ", "ウインドベリー", "エアフローラン"}, true);
  EXPECT_EQ(UserShirushiArr[1], "◎");
  EXPECT_EQ(errorBoxes, 1) << "the failed write is reported";
  EXPECT_EQ(Bytes(tokuPath), saved);
}

TEST_F(CardTransitionTest, SpecialRegistrationCardRefusesAfterTheConfirmedOne) {
  OpenCard({"ヴェラブルーノ", "ウインドベリー", "エアフローラン"}, false);
  ASSERT_TRUE(sys::FileExists(YosouFilePath()));
  EXPECT_FALSE(TokuYosouRefused);
  const std::string saved = Bytes(YosouFilePath());
  CardKind = YosouCardKind = kCardExpected;
  YosouSaveOK = false;
  Load();
  EXPECT_TRUE(TokuYosouRefused) << "left for the window to tell";
  EXPECT_FALSE(YosouSaveOK);
  SaveRacePrediction();
  EXPECT_FALSE(sys::FileExists(TokuYosouFilePath()));
  EXPECT_EQ(Bytes(YosouFilePath()), saved);
}

}  // namespace
}  // namespace tavrin
