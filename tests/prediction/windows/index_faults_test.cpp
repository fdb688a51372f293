// The index computation as a window asks for it, over a past race whose
// runner file lost its last runner: the damage is told once, after the
// computation, and a fetch that mends the file makes the indices again.
#include "prediction/windows/index_faults.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/line_faults.h"
#include "core/folders.h"
#include "core/settings.h"
#include "prediction/index_state.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "prediction/yosou_mode.h"
#include "racecard/race_card_state.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/record_store.h"
#include "store/windows/entry.h"
#include "store/windows/store_faults_tell.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

constexpr char kDate[] = "20240302";
// Racecourse 06, meeting 01, day 01, race 05, which the message shows as 中山5R.
const std::string kRace = std::string(kDate) + "06010105";
const std::string kHorse = "2020100001";
const std::vector<std::string> kOpponents = {"2019200001", "2019200002"};

// A card of one runner whose last run beat two horses at 中山 on 2 March 2024
// (turf 1200 m, good going): the runner file of that day lost the third
// horse's record.
class IndexFaultsTest : public StartedProgramTest {
 protected:
  // Builds the same race twice: as store records, and as the past run of the card's single runner.
  // Key, horse number, time and distance have to agree on both sides for the computation to match
  // them.
  void SetUp() override {
    StartedProgramTest::SetUp();
    JraDataDir = dir_.Path("JraData");
    // The race record declares three runners. This is the count that the runner file falls short
    // of.
    Store(RecordBuilder("RA", '7').Set(RA::RaceKey, kRace).Set(RA::Kyori, 1200).Set(RA::TrackCD, 10)
              .Set(RA::TorokuTosu, 3).Set(RA::SibaBabaCD, "1").Build());
    // The finishing order follows the list, with times of 1100, 1102 and 1104, so the card's horse
    // beats both opponents.
    const std::vector<std::string> horses = {kHorse, kOpponents[0], kOpponents[1]};
    for (int at = 0; at < 3; ++at)
      whole_ += RecordBuilder("SE", '7').Set(SE::RaceKey, kRace).Set(SE::Umaban, at + 1).Set(SE::KettoNum, horses[at])
                    .Set(SE::NyusenJyuni, at + 1).Set(SE::KakuteiJyuni, at + 1).Set(SE::Time, 1100 + 2 * at)
                    .Set(SE::Jyuni.At(4), at + 1).Set(SE::HaronTimeL3, 350).Build();
    ASSERT_TRUE(sys::ForceDirectories(RunnerFile().substr(0, RunnerFile().rfind('/'))));
    // The cut falls on a record boundary: two complete records remain, and the third, that of the
    // second opponent, is gone.
    ASSERT_TRUE(sys::WriteWholeFile(RunnerFile(), whole_.substr(0, 2 * SE::kLength)));

    RunnerCount = EntryCount = 1;
    RaceKyori = 1200;
    RaceKeibajouName = "中山";
    CardOrder[1] = 1;
    KettouNumArr[1] = kHorse;
    GosouKeibajou[1][1] = "中山";
    GosouHiduke[1][1] = kDate;
    GosouJyoCD[1][1] = "06";
    GosouRaceNum[1][1] = "05";
    GosouRaceKey[1][1] = kRace;
    GosouUmaban[1][1] = "01";
    GosouChakujun[1][1] = "01";
    GosouTime[1][1] = "1100";
    GosouCorner[1][1] = "       1";
    GosouKyori[1][1] = 1200;
    GosouTrackCD[1][1] = "10";
    GosouShibaDa[1][1] = "芝";
    GosouBaba[1][1] = "良";
    GosouTourokuTousuu[1][1] = "3";
    // Cleared so that a true ShisuZumi at the end shows that this computation ran.
    ShisuZumi = ShisuZumiPart = YosouZumi = false;
    // The hook is global and one test replaces it; TearDown puts this copy back.
    update_ = StoreWindowsEntry.UpdateJVData;
  }
  void TearDown() override {
    StoreWindowsEntry.UpdateJVData = update_;
    StartedProgramTest::TearDown();
  }

  // Worked out at each call, because JraDataDir gets its value only in SetUp.
  static std::string RunnerFile() { return DayFilePath(JraDataDir, "SE", kDate, "06"); }
  // Appends the record by rewriting the file, starting from an empty text if there is none yet. A
  // failed ASSERT leaves only this function, not the SetUp that called it.
  static void Store(const std::string& rec) {
    const std::string path = RecordFilePath(JraDataDir, rec);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, sys::ReadWholeFile(path).value_or("") + rec));
  }
  // Opponents count from 1, so the test for k > 0 comes first and keeps an unknown horse from
  // being looked up in the points of runner 1.
  static bool Beat(const std::string& horse) {
    const std::int32_t k = FindOpponent(horse);
    return k > 0 && OppWinPts[1][k] > 0;
  }

  std::string whole_;
  std::function<bool(std::uint8_t)> update_;
};

TEST_F(IndexFaultsTest, TheDamageIsToldOnceAfterTheComputationAndTheFileKept) {
  std::vector<std::vector<std::string>> boxes;
  ut::ModalScript script;
  // Two answers are queued although one box is expected: a second telling would add an entry to
  // boxes and fail the comparison.
  for (int i = 0; i < 2; ++i)
    script.Then("TMessageForm", [&](ui::TForm& form) {
      std::vector<std::string> lines;
      for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) lines.push_back(line->Caption);
      boxes.push_back(lines);
      form.ModalResult = ui::mrOk;
    });
  ComputeIndicesOrPredictAndTell(kYosouModeCard);
  EXPECT_EQ(boxes, (std::vector<std::vector<std::string>>{
                       {"ファイルが壊れています：", ShownPath(RunnerFile()), "中山5Rの出走馬のレコードが3頭のうち2頭分しかありません"}}));
  EXPECT_TRUE(ShisuZumi);
  // This opponent's record is still in the file. The race gives no points all the same, because
  // its runners are incomplete.
  EXPECT_FALSE(Beat(kOpponents[0])) << "no evidence of the damaged race";
  // Telling the damage must not alter the file: the two remaining records are still there byte for
  // byte.
  EXPECT_EQ(*sys::ReadWholeFile(RunnerFile()), whole_.substr(0, 2 * SE::kLength));
}

TEST_F(IndexFaultsTest, AFetchThatMendsTheFileMakesTheIndicesAgain) {
  // This level and the hook below are the only setup that differs from the test before; here the
  // dialog asks a question instead of just telling.
  JVSetupLevel = 4;
  int fetched = 0;
  // Plays the fetch: it forgets the damaged file, writes all three records and raises
  // StoreGeneration before reporting success. It uses EXPECT because ASSERT cannot stand in a
  // function that returns a value.
  StoreWindowsEntry.UpdateJVData = [&](std::uint8_t) {
    ++fetched;
    EXPECT_TRUE(ForgetStoreFile(RunnerFile()));
    EXPECT_TRUE(sys::WriteWholeFile(RunnerFile(), whole_));
    ++StoreGeneration;
    return true;
  };
  std::vector<std::string> asked;
  ut::ModalScript script;
  // The lines are read before the click, which answers the dialog and lets the fetch begin.
  script.Then("TKakuninForm", [&](ui::TForm& form) {
    asked = ShownLines();
    ut::Click(*form.Find<ui::TButton>("HaiBtn"));
  });
  ComputeIndicesOrPredictAndTell(kYosouModeCard);
  EXPECT_EQ(script.Pending(), 0u);
  // Guards the indexing below, which needs the heading, the path and the closing question.
  ASSERT_GE(asked.size(), 3u);
  EXPECT_EQ(asked[0], "ファイルが壊れています：");
  EXPECT_EQ(asked[1], ShownPath(RunnerFile()));
  EXPECT_EQ(asked.back(), "データを取り込み直しますか？");
  // One fetch is enough: the second computation finds the file whole and does not ask again.
  EXPECT_EQ(fetched, 1);
  EXPECT_TRUE(ShisuZumi);
  EXPECT_TRUE(Beat(kOpponents[0]));
  // This horse's record was the one missing, so points against it show that the indices were made
  // from the mended file.
  EXPECT_TRUE(Beat(kOpponents[1]));
}

}  // namespace
}  // namespace tavrin
