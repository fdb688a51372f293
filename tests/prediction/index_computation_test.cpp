#include "prediction/index_computation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/folders.h"
#include "prediction/index_day_files.h"
#include "prediction/index_state.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"
#include "prediction/reference_rates.h"
#include "racecard/race_card_state.h"
#include "store/race_day_paths.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/engine_reset.h"
#include "tests/prediction/kijun_store.h"

namespace tavrin::test {
namespace {

// One horse of a stored race; its horse number is its place in the field.
struct Finisher {
  std::string horseId;
  std::int32_t finish = 0;
  std::int32_t time = 0;  // m ss t as one number
  std::int32_t last3f = 0;
  std::int32_t corner4 = 0;
  char kind = '7';  // data kind of its record
};

// A stored race: its runner records, and its race record when asked.
struct Race {
  std::string date;
  std::string jyoCD = "06";
  std::string raceNum = "05";
  std::int32_t distance = 1200;
  std::string track = "10";  // turf
  std::string going = "良";
  std::vector<Finisher> field;

  std::string Key() const { return date + jyoCD + "0101" + raceNum; }
  std::string Surface() const { return track == "23" || track == "24" ? "ダ" : "芝"; }
};

std::string HorseId(std::int32_t serial) { return std::to_string(2020100000 + serial); }
std::string OpponentId(std::int32_t serial) { return std::to_string(2019200000 + serial); }

std::string GoingCode(const std::string& going) {
  if (going == "稍") return "2";
  if (going == "重") return "3";
  if (going == "不") return "4";
  return "1";
}

// A small store and a card of runners 1..n with ids HorseId(row); the
// computation runs under the busy window of the headless host.
class IndexComputationTest : public KijunStoreTest {
 protected:
  void SetUp() override {
    ResetEngineState();
    KijunStoreTest::SetUp();
  }
  void TearDown() override {
    KijunStoreTest::TearDown();
    ResetEngineState();
  }

  static void Card(std::int32_t n, std::int32_t distance, const std::string& course = "中山") {
    RunnerCount = n;
    EntryCount = n;
    RaceKyori = distance;
    RaceKeibajouName = course;
    for (std::int32_t row = 1; row <= n; ++row) {
      CardOrder[row] = row;
      KettouNumArr[row] = HorseId(row);
      ShirushiArr[row] = "◎";
    }
  }

  // Runner records of the race, the race record when withRace.
  static void StoreRace(const Race& race, bool withRace = false) {
    std::vector<std::string> records;
    for (std::size_t at = 0; at < race.field.size(); ++at) {
      const Finisher& f = race.field[at];
      records.push_back(RecordBuilder("SE", f.kind)
                            .Set(SE::RaceKey, race.Key())
                            .Set(SE::Umaban, static_cast<std::int64_t>(at + 1))
                            .Set(SE::KettoNum, f.horseId)
                            .Set(SE::NyusenJyuni, f.finish)
                            .Set(SE::KakuteiJyuni, f.finish)
                            .Set(SE::Time, f.time)
                            .Set(SE::Jyuni.At(4), f.corner4)
                            .Set(SE::HaronTimeL3, f.last3f)
                            .Build());
    }
    if (withRace) {
      const bool dirt = race.Surface() == "ダ";
      records.push_back(RecordBuilder("RA", '7')
                            .Set(RA::RaceKey, race.Key())
                            .Set(RA::Kyori, race.distance)
                            .Set(RA::TrackCD, race.track)
                            .Set(RA::TorokuTosu, static_cast<std::int64_t>(race.field.size()))
                            .Set(dirt ? RA::DirtBabaCD : RA::SibaBabaCD, GoingCode(race.going))
                            .Build());
    }
    Store(records);
  }

  // Past race slot of card row `row` is the race, run by field[at].
  static void PastRun(std::int32_t row, std::int32_t slot, const Race& race, std::size_t at) {
    const Finisher& f = race.field[at];
    GosouKeibajou[row][slot] = race.jyoCD == "05" ? "東京" : race.jyoCD == "06" ? "中山" : "門別";
    GosouHiduke[row][slot] = race.date;
    GosouJyoCD[row][slot] = race.jyoCD;
    GosouRaceNum[row][slot] = race.raceNum;
    GosouRaceKey[row][slot] = race.Key();
    GosouUmaban[row][slot] = (at + 1 < 10 ? "0" : "") + std::to_string(at + 1);
    GosouChakujun[row][slot] = (f.finish < 10 ? "0" : "") + std::to_string(f.finish);
    GosouTime[row][slot] = (f.time < 1000 ? "0" : "") + std::to_string(f.time);
    GosouAgari[row][slot] = std::to_string(f.last3f);
    GosouCorner[row][slot] = "      " + std::string(f.corner4 < 10 ? " " : "") + std::to_string(f.corner4);
    GosouKyori[row][slot] = race.distance;
    GosouTrackCD[row][slot] = race.track;
    GosouShibaDa[row][slot] = race.Surface();
    GosouBaba[row][slot] = race.going;
    GosouTourokuTousuu[row][slot] = std::to_string(race.field.size());
  }

  // The results index of a horse, listing races (keys ascending).
  static void StoreHorseIndex(const std::string& path, const std::vector<std::string>& keys) {
    ASSERT_NE(path, "");
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    std::string entries;
    for (const std::string& key : keys) entries += key + "01";
    ASSERT_TRUE(sys::WriteWholeFile(path, entries));
  }

  static std::int32_t Win(std::int32_t row, const std::string& id) { return OppWinPts[row][FindOpponent(id)]; }
  static std::int32_t Loss(std::int32_t row, const std::string& id) { return OppLossPts[row][FindOpponent(id)]; }
  static std::int32_t RaceWin(std::int32_t row, std::int32_t slot, const std::string& id) {
    return OppRaceWinPts[row][slot][FindOpponent(id)];
  }
  static std::int32_t RaceLoss(std::int32_t row, std::int32_t slot, const std::string& id) {
    return OppRaceLossPts[row][slot][FindOpponent(id)];
  }
};

// Mode 2 (time), 1200 m on good turf: the faster horse gets 2, equal times
// 1 each, all doubled; the run gate keeps out 7th from 5th at the fourth
// corner and 10th; a record without a horse number is no horse.
TEST_F(IndexComputationTest, TimeModePointsDoubledOutsideHeavyTurf) {
  Card(1, 1200);
  const Race good{"20240302", "06", "05", 1200, "10", "良",
                  {{HorseId(1), 1, 1100, 350, 2},
                   {OpponentId(1), 2, 1102, 345, 3},
                   {OpponentId(2), 3, 1100, 352, 4},
                   {OpponentId(3), 7, 1105, 340, 9},
                   {OpponentId(4), 7, 1106, 340, 5},
                   {OpponentId(5), 10, 1110, 350, 10}}};
  Race heavy{"20240210", "06", "03", 1200, "10", "不", {{HorseId(1), 2, 1120, 360, 2}, {OpponentId(1), 3, 1125, 360, 3}}};
  StoreRace(good);
  StoreRace(heavy);
  // The entry before the draw, never numbered, lies outside the numbered field.
  Store({RecordBuilder("SE", '1').Set(SE::RaceKey, good.Key()).Set(SE::Umaban, "00").Set(SE::KettoNum, OpponentId(9)).Build()});
  PastRun(1, 1, good, 0);
  PastRun(1, 2, heavy, 0);

  (void)ComputeIndices(kYosouModeCard);

  ASSERT_TRUE(ShisuZumi);
  struct Case {
    const char* name;
    std::string id;
    std::int32_t win, loss, raceWin1, raceWin2;
  };
  const Case cases[] = {
      {"beaten in both, doubled on good, single on heavy turf", OpponentId(1), 4 + 2, 0, 4, 2},
      {"equal time", OpponentId(2), 2, 2, 2, 0},
      {"7th from 9th at the fourth corner", OpponentId(3), 4, 0, 4, 0},
      {"7th from 5th at the fourth corner", OpponentId(4), 0, 0, 0, 0},
      {"10th", OpponentId(5), 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(FindOpponent(c.id), 1);
    EXPECT_EQ(Win(1, c.id), c.win);
    EXPECT_EQ(Loss(1, c.id), c.loss);
    EXPECT_EQ(RaceWin(1, 1, c.id), c.raceWin1);
    EXPECT_EQ(RaceWin(1, 2, c.id), c.raceWin2);
  }
  EXPECT_EQ(RaceLoss(1, 1, OpponentId(2)), 2);
  EXPECT_EQ(FindOpponent(OpponentId(9)), 0);
  EXPECT_EQ(OppCount, 6);
}

// Mode 1 (pace) over 1400 m: early pace plus last 3 furlongs decides, not
// the time; a past race below 1400 m has no early pace and falls back to
// the times with 1 point (doubled to 2). 1600 m in 1:35.0 with 35.0 gives
// 480 + 350 = 830.
TEST_F(IndexComputationTest, PaceModeComparesEarlyPacePlusLastFurlongs) {
  Card(1, 2000);
  ASSERT_EQ(IndexComparisonMode(), 1);
  const Race mile{"20240302", "06", "05", 1600, "10", "良",
                  {{HorseId(1), 1, 1350, 350, 1},
                   {OpponentId(1), 2, 1352, 345, 2},    // 486 + 345 = 831
                   {OpponentId(2), 3, 1349, 360, 3},    // 471 + 360 = 831, faster time
                   {OpponentId(3), 4, 1350, 350, 4},    // 830
                   {OpponentId(4), 5, 1345, 330, 5}}};  // 492 + 330 = 822
  const Race sprint{"20240203", "06", "02", 1200, "10", "良",
                    {{HorseId(1), 1, 1100, 340, 1}, {OpponentId(5), 2, 1101, 335, 2}}};
  StoreRace(mile);
  StoreRace(sprint);
  PastRun(1, 1, mile, 0);
  PastRun(1, 2, sprint, 0);

  (void)ComputeIndices(kYosouModeCard);

  struct Case {
    const char* name;
    std::string id;
    std::int32_t win, loss;
  };
  const Case cases[] = {
      {"slower sum", OpponentId(1), 4, 0},
      {"faster time but slower sum", OpponentId(2), 4, 0},
      {"equal sum", OpponentId(3), 2, 2},
      {"faster sum", OpponentId(4), 0, 4},
      {"below 1400 m: times, one point", OpponentId(5), 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Win(1, c.id), c.win);
    EXPECT_EQ(Loss(1, c.id), c.loss);
  }
}

// A runner that failed the run gate itself gives no evidence, but the run
// counts for the reference rates; one that did not finish the same.
TEST_F(IndexComputationTest, RunnerOutsideTheRunGateCollectsNothing) {
  Card(1, 1200);
  const Race late{"20240302", "06", "05", 1200, "10", "良",
                  {{HorseId(1), 7, 1105, 350, 5}, {OpponentId(1), 8, 1106, 350, 8}}};
  const Race stopped{"20240203", "06", "02", 1200, "10", "良",
                     {{HorseId(1), 0, 0, 0, 0}, {OpponentId(2), 1, 1101, 335, 2}}};
  StoreRace(late);
  StoreRace(stopped);
  PastRun(1, 1, late, 0);
  PastRun(1, 2, stopped, 0);
  GosouChakujun[1][2] = "止";

  (void)ComputeIndices(kYosouModeCard);

  EXPECT_EQ(OppCount, 1);
  EXPECT_EQ(SeisekiSanshouRitsu, "100");
}

// Runner 1 beat O by 2 tenths (4 points) at a central course. Of O's races
// before that day, the 1200 m turf race counts: opponent 3, who finished
// more than 2 tenths behind O, counts as beaten by runner 1; opponent 2
// (ahead of O) and opponent 4 (outside the run gate) do not. A race of O on
// the day itself, a dirt race and a race outside the widened distance
// window (700..1800 m) are passed over.
TEST_F(IndexComputationTest, DeeperComparisonFollowsAClearWinThroughTheOpponentsEarlierRaces) {
  Card(1, 1200);
  const std::string o = OpponentId(1);
  const Race past{"20240302", "06", "05", 1200, "10", "良", {{HorseId(1), 1, 1100, 350, 1}, {o, 2, 1102, 345, 2}}};
  const Race earlier{"20240203", "06", "02", 1200, "10", "良",
                     {{OpponentId(2), 1, 1102, 340, 1},
                      {o, 2, 1105, 345, 2},
                      {OpponentId(3), 3, 1108, 350, 3},
                      {OpponentId(4), 8, 1120, 360, 3}}};
  const Race dirt{"20240120", "06", "03", 1200, "24", "良", {{o, 1, 1110, 370, 1}, {OpponentId(5), 2, 1130, 380, 2}}};
  const Race longer{"20240106", "06", "04", 2000, "10", "良", {{o, 1, 2010, 350, 1}, {OpponentId(6), 2, 1500, 360, 2}}};
  const Race sameDay{"20240302", "06", "11", 1200, "10", "良", {{o, 1, 1100, 350, 1}, {OpponentId(7), 2, 1130, 360, 2}}};
  for (const Race* race : {&past, &earlier, &dirt, &longer, &sameDay}) StoreRace(*race, true);
  StoreHorseIndex(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, o),
                  {longer.Key(), dirt.Key(), earlier.Key(), past.Key(), sameDay.Key()});
  PastRun(1, 1, past, 0);

  (void)ComputeIndices(kYosouModeCard);

  EXPECT_EQ(Win(1, o), 4);
  EXPECT_EQ(Win(1, OpponentId(3)), 2);
  EXPECT_EQ(RaceWin(1, 1, OpponentId(3)), 2);
  EXPECT_EQ(Win(1, OpponentId(2)), 0);
  EXPECT_EQ(Win(1, OpponentId(4)), 0);
  EXPECT_EQ(FindOpponent(OpponentId(5)), 0);
  EXPECT_EQ(FindOpponent(OpponentId(6)), 0);
  EXPECT_EQ(FindOpponent(OpponentId(7)), 0);
}

// An opponent beaten clearly by a horse whose id is not ten digits names no
// index file, even when a file lies where the id would point.
TEST_F(IndexComputationTest, OpponentIdOfOtherThanTenDigitsNamesNoIndexFile) {
  Card(1, 1200);
  const std::string badId = "2019A00001";
  const Race past{"20240302", "06", "05", 1200, "10", "良", {{HorseId(1), 1, 1100, 350, 1}, {badId, 2, 1102, 345, 2}}};
  const Race earlier{"20240203", "06", "02", 1200, "10", "良", {{badId, 1, 1105, 345, 1}, {OpponentId(3), 2, 1108, 350, 2}}};
  StoreRace(past, true);
  StoreRace(earlier, true);
  StoreHorseIndex(JraDataDir + "/2019/UMSE/UMSE" + badId + ".dat", {earlier.Key()});
  PastRun(1, 1, past, 0);

  (void)ComputeIndices(kYosouModeCard);

  EXPECT_EQ(Win(1, badId), 4);
  EXPECT_EQ(FindOpponent(OpponentId(3)), 0);
}

// On good going, runner 1 gains 2 points over card runner 2 that ran the
// same distance at the same course a month later, slower; runner 2 gains
// nothing back, and no direct points are written.
TEST_F(IndexComputationTest, NeighbourComparisonOnGoodGoing) {
  Card(2, 1200);
  const Race first{"20241207", "06", "05", 1200, "10", "良", {{HorseId(1), 1, 1100, 350, 1}}};
  const Race second{"20250111", "06", "06", 1200, "10", "良", {{HorseId(2), 2, 1103, 350, 2}}};
  const Race otherDistance{"20241214", "06", "07", 1400, "10", "良", {{HorseId(2), 1, 1090, 350, 1}}};
  StoreRace(first);
  StoreRace(second);
  StoreRace(otherDistance);
  PastRun(1, 1, first, 0);
  PastRun(2, 1, second, 0);
  PastRun(2, 2, otherDistance, 0);

  (void)ComputeIndices(kYosouModeCard);

  EXPECT_EQ(OppWinPts[1][2], 2);
  EXPECT_EQ(OppRaceWinPts[1][1][2], 2);
  EXPECT_EQ(CardWinPts[1][1][2], 0);
  EXPECT_EQ(OppWinPts[2][1], 0);
  EXPECT_EQ(OppLossPts[1][2], 0);
}

// A card runner that disregards the race gives no points either way; its
// own disregarded race is not counted at all.
TEST_F(IndexComputationTest, DisregardedRaceGivesNoPoints) {
  Card(2, 1200);
  const Race shared{"20240302", "06", "05", 1200, "10", "良",
                    {{HorseId(1), 1, 1100, 350, 1}, {HorseId(2), 2, 1102, 350, 2}}};
  StoreRace(shared);
  PastRun(1, 1, shared, 0);
  PastRun(2, 1, shared, 1);
  DogaishiFlags[2][1] = 1;

  (void)ComputeIndices(kYosouModeCard);

  EXPECT_EQ(OppWinPts[1][2], 0);
  EXPECT_EQ(OppLossPts[1][2], 0);
  EXPECT_EQ(OppLossPts[2][1], 0);
  EXPECT_EQ(SeisekiSanshouRitsu, "100");
}

// A preliminary result (data kind 1 to 6) lowers the final share; at a
// local course it lowers only the rate over all runs.
TEST_F(IndexComputationTest, ReferenceRatesCountFinalResults) {
  Card(1, 1200);
  const Race final1{"20240302", "06", "05", 1200, "10", "良", {{HorseId(1), 1, 1100, 350, 1}}};
  const Race preliminary{"20240303", "06", "06", 1200, "10", "良", {{HorseId(1), 2, 1100, 350, 2, '5'}}};
  const Race local{"20240310", "30", "07", 1200, "24", "良", {{HorseId(1), 1, 1100, 350, 1, '2'}}};
  StoreRace(final1);
  StoreRace(preliminary);
  StoreRace(local);
  PastRun(1, 1, local, 0);
  PastRun(1, 2, preliminary, 0);
  PastRun(1, 3, final1, 0);

  (void)ComputeIndices(kYosouModeCard);

  EXPECT_EQ(SeisekiSanshouRitsu, "33.3");
  EXPECT_EQ(ChuuouSanshouRitsu, "50.0");
}

TEST_F(IndexComputationTest, CardWithoutPastRacesHasFullRatesAndNoPoints) {
  Card(3, 1600);
  (void)ComputeIndices(kYosouModeCard);
  EXPECT_TRUE(ShisuZumi);
  EXPECT_TRUE(ShisuZumiPart);
  EXPECT_EQ(OppCount, 3);
  EXPECT_EQ(SeisekiSanshouRitsu, "100");
  EXPECT_EQ(ChuuouSanshouRitsu, "100");
}

TEST_F(IndexComputationTest, ComputedIndicesOnlyPredict) {
  Card(2, 1600);
  ShisuZumi = true;
  YosouZumi = true;  // a predicted race keeps its marks
  (void)ComputeIndices(kYosouModeCard);
  EXPECT_EQ(OppCount, 0);
  EXPECT_EQ(ShirushiArr[1], "◎");
  EXPECT_EQ(SeisekiSanshouRitsu, "0000");
}

// A second computation on an unchanged store reads no file again, nor a day
// file after the store moved on elsewhere; a file written again is read
// afresh.
TEST_F(IndexComputationTest, StoreFilesAreReadOncePerUnchangedStore) {
  Card(1, 1200);
  const std::string o = OpponentId(1);
  const Race past{"20240302", "06", "05", 1200, "10", "良", {{HorseId(1), 1, 1100, 350, 1}, {o, 2, 1102, 345, 2}}};
  const Race earlier{"20240203", "06", "02", 1200, "10", "良", {{o, 1, 1105, 345, 1}, {OpponentId(3), 2, 1108, 350, 2}}};
  StoreRace(past, true);
  StoreRace(earlier, true);
  StoreHorseIndex(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, o), {earlier.Key(), past.Key()});
  PastRun(1, 1, past, 0);
  // The files stand as a store's do some seconds after they were written.
  for (const auto& file : std::filesystem::recursive_directory_iterator(JraDataDir))
    if (file.is_regular_file()) {
      ASSERT_TRUE(sys::SetFileModifiedTime(file.path().string(), std::time(nullptr) - 60));
    }

  const std::uint64_t before = IndexFilesRead;
  (void)ComputeIndices(kYosouModeCard);
  // The day's runner file, O's index, the earlier race's race and runner files.
  EXPECT_EQ(IndexFilesRead - before, 4u);
  EXPECT_EQ(Win(1, OpponentId(3)), 2);

  ShisuZumi = false;
  (void)ComputeIndices(kYosouModeCard);
  EXPECT_EQ(IndexFilesRead - before, 4u);
  EXPECT_EQ(Win(1, OpponentId(3)), 2);

  // The store moved on elsewhere: the day files that stand are not read
  // again, O's index, which the store writes, is.
  ++StoreGeneration;
  ShisuZumi = false;
  (void)ComputeIndices(kYosouModeCard);
  EXPECT_EQ(IndexFilesRead - before, 5u);

  // The past race's runner file written again (the store moves on): that
  // file and O's index are read again.
  const std::string runners = DayFilePath(JraDataDir, "SE", past.date, past.jyoCD);
  const std::string bytes = sys::ReadWholeFile(runners).value_or("");
  ASSERT_TRUE(ForgetStoreFile(runners));
  ASSERT_TRUE(sys::WriteWholeFile(runners, bytes));
  ShisuZumi = false;
  (void)ComputeIndices(kYosouModeCard);
  EXPECT_EQ(IndexFilesRead - before, 7u);
  EXPECT_EQ(Win(1, OpponentId(3)), 2);
}

// How a test spoils a store file: cut after its whole records (the last
// ones dropped), emptied, or put aside for a folder of its name.
enum class Spoil { kNone, kCut, kEmptied, kFolder };

void SpoilFile(const std::string& path, Spoil spoil, std::size_t droppedBytes = 0) {
  ASSERT_TRUE(ForgetStoreFile(path));
  const std::string bytes = sys::ReadWholeFile(path).value_or("");
  switch (spoil) {
    case Spoil::kNone: return;
    case Spoil::kCut: ASSERT_TRUE(sys::WriteWholeFile(path, bytes.substr(0, bytes.size() - droppedBytes))); return;
    case Spoil::kEmptied: ASSERT_TRUE(sys::WriteWholeFile(path, "")); return;
    case Spoil::kFolder:
      ASSERT_TRUE(sys::DeleteFile(path));
      ASSERT_TRUE(sys::CreateDir(path));
      return;
  }
}

// A past race whose runner file lost records of it (cut after a whole
// record), was emptied, or has a folder in its place once gave the evidence
// of the runners left, or none, without a word: it gives none, counts as a
// run without a final result, and its damage comes back for the window to
// tell. The file is kept as it is.
TEST_F(IndexComputationTest, APastRaceOfADamagedRunnerFileGivesNoEvidenceAndItsDamageComesBack) {
  const Race past{"20240302", "06", "05", 1200, "10", "良",
                  {{HorseId(1), 1, 1100, 350, 1}, {OpponentId(1), 2, 1102, 345, 2}, {OpponentId(2), 3, 1104, 345, 3}}};
  const std::string path = DayFilePath(JraDataDir, "SE", past.date, past.jyoCD);
  const struct {
    const char* name;
    Spoil spoil;
    std::string told;
  } cases[] = {
      {"a sound file", Spoil::kNone, ""},
      {"cut before the race's last runner", Spoil::kCut,
       "ファイルが壊れています: " + path + "\n中山5Rの出走馬のレコードが3頭のうち2頭分しかありません"},
      {"emptied", Spoil::kEmptied, "ファイルが壊れています: " + path + "\nレコードが1件もありません"},
      {"a folder in its place", Spoil::kFolder, "ファイルが壊れています: " + path + "\nファイルの代わりにフォルダがあります"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearYear("2024");
    StoreRace(past, true);
    SpoilFile(path, c.spoil, SE::kLength);
    const std::string kept = sys::ReadWholeFile(path).value_or("");
    ++StoreGeneration;
    Card(1, 1200);
    PastRun(1, 1, past, 0);
    ShisuZumi = false;

    const StoreFaults faults = ComputeIndices(kYosouModeCard);

    EXPECT_EQ(faults.Text(), c.told);
    EXPECT_TRUE(ShisuZumi);
    if (c.told.empty()) {
      EXPECT_EQ(Win(1, OpponentId(1)), 4);
      EXPECT_EQ(SeisekiSanshouRitsu, "100");
    } else {
      EXPECT_EQ(FindOpponent(OpponentId(1)), 0) << "no evidence of the runners left";
      EXPECT_EQ(SeisekiSanshouRitsu, "0");
    }
    EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), kept);
  }
}

// The deeper comparison reads an opponent's race index and the race and
// runner files of its earlier races: a race file that lost the earlier race
// (cut at a record's end) or was emptied, and an index cut after a whole
// entry (it lacks a run the runner files hold), emptied or with a folder in
// its place, give no evidence through that opponent, and their damage comes
// back; the direct evidence of the past race stays.
TEST_F(IndexComputationTest, TheDeeperComparisonTakesNothingOfADamagedFileAndItsDamageComesBack) {
  const std::string o = OpponentId(1);
  const Race past{"20240302", "06", "05", 1200, "10", "良", {{HorseId(1), 1, 1100, 350, 1}, {o, 2, 1102, 345, 2}}};
  const Race earlier{"20240203", "06", "02", 1200, "10", "良",
                     {{o, 2, 1105, 345, 2}, {OpponentId(3), 3, 1108, 350, 3}}};
  const Race sibling{"20240203", "06", "01", 1200, "10", "良", {{OpponentId(8), 1, 1100, 350, 1}}};
  const std::string races = DayFilePath(JraDataDir, "RA", earlier.date, earlier.jyoCD);
  const std::string index = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, o);
  const struct {
    const char* name;
    bool earlierRace;  // the earlier race's race record is stored
    Spoil spoilRaces, spoilIndex;
    std::string told;
  } cases[] = {
      {"sound files", true, Spoil::kNone, Spoil::kNone, ""},
      {"the race file lost the earlier race", false, Spoil::kNone, Spoil::kNone,
       "ファイルが壊れています: " + races + "\n中山2Rのレースのレコードがありません（出走馬のレコードはあります）"},
      {"the race file emptied", true, Spoil::kEmptied, Spoil::kNone,
       "ファイルが壊れています: " + races + "\nレコードが1件もありません"},
      {"the index cut before its last entry", true, Spoil::kNone, Spoil::kCut,
       "ファイルが壊れています: " + index + "\n2件目: 出走データにあるレースが抜けています"},
      {"the index emptied", true, Spoil::kNone, Spoil::kEmptied,
       "ファイルが壊れています: " + index + "\n1件目: 途中で切れています"},
      {"a folder in the index's place", true, Spoil::kNone, Spoil::kFolder,
       "ファイルが壊れています: " + index + "\nファイルの代わりにフォルダがあります"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearYear("2024");
    ClearYear("2019");
    StoreRace(past, true);
    StoreRace(sibling, true);
    StoreRace(earlier, c.earlierRace);
    StoreHorseIndex(index, {earlier.Key(), past.Key()});
    SpoilFile(races, c.spoilRaces);
    SpoilFile(index, c.spoilIndex, kRaceIndexEntrySize);
    ++StoreGeneration;
    Card(1, 1200);
    PastRun(1, 1, past, 0);
    ShisuZumi = false;

    const StoreFaults faults = ComputeIndices(kYosouModeCard);

    EXPECT_EQ(faults.Text(), c.told);
    EXPECT_EQ(Win(1, o), 4);
    if (c.told.empty()) {
      EXPECT_EQ(Win(1, OpponentId(3)), 2);
    } else {
      EXPECT_EQ(FindOpponent(OpponentId(3)), 0);
    }
  }
}

// A day file's records are taken by race in file order, deleted records
// (data kind 0) left out, each with its figures; the race record is the
// live one of its race; a file that is not there gives nothing.
TEST_F(IndexComputationTest, DayFilesGiveEachRaceItsLiveRecordsInFileOrder) {
  Race fifth{"20240302", "06", "05", 1200, "10", "良",
             {{HorseId(1), 3, 1101, 351, 4, '7'}, {HorseId(2), 1, 1099, 342, 1, '0'}}};
  Race sixth{"20240302", "06", "06", 1800, "23", "重", {{HorseId(3), 2, 1512, 380, 2}}};
  const Race fifthLate{"20240302", "06", "05", 1600, "10", "良", {{}, {}, {HorseId(4), 0, 0, 0, 0, '2'}}};
  Race deleted = fifth;
  deleted.field = {{HorseId(5), 1, 1000, 330, 1, '0'}};
  StoreRace(deleted);
  StoreRace(fifth, true);
  StoreRace(sixth, true);
  // The later runner records of the fifth race: two without a horse, one
  // preliminary.
  StoreRace(fifthLate);

  StoreFaults faults;
  const std::vector<IndexRunner>* fifthRunners = DayRaceRunners("20240302", "06", "05", faults);
  ASSERT_NE(fifthRunners, nullptr);
  const std::vector<IndexRunner>& runners = *fifthRunners;
  ASSERT_EQ(runners.size(), 4u);
  EXPECT_EQ(runners[0].HorseId(), HorseId(1));
  EXPECT_EQ(runners[0].RaceKey(), fifth.Key());
  EXPECT_EQ(runners[0].Number(), "01");
  EXPECT_EQ(runners[0].horseNumber, 1);
  EXPECT_EQ(runners[0].kind, '7');
  EXPECT_EQ(runners[0].arrival, 3);
  EXPECT_EQ(runners[0].official, 3);
  EXPECT_EQ(runners[0].time, 1101);
  EXPECT_EQ(runners[0].last3f, 351);
  EXPECT_EQ(runners[0].corner4, 4);
  EXPECT_EQ(runners[3].HorseId(), HorseId(4));
  EXPECT_EQ(runners[3].Number(), "03");
  EXPECT_EQ(runners[3].kind, '2');
  ASSERT_EQ(DayRaceRunners("20240302", "06", "06", faults)->size(), 1u);
  EXPECT_EQ((*DayRaceRunners("20240302", "06", "06", faults))[0].HorseId(), HorseId(3));
  EXPECT_TRUE(DayRaceRunners("20240302", "06", "07", faults)->empty());
  EXPECT_TRUE(DayRaceRunners("20240303", "06", "05", faults)->empty());

  const DayRace* race = DayRaceRecord(fifth.Key(), faults);
  ASSERT_NE(race, nullptr);
  EXPECT_EQ(race->distance, 1200);
  EXPECT_EQ(race->track, 10);
  EXPECT_EQ(race->registered, 2);
  EXPECT_EQ(race->turfGoing, 1);
  const DayRace* dirt = DayRaceRecord(sixth.Key(), faults);
  ASSERT_NE(dirt, nullptr);
  EXPECT_EQ(dirt->dirtGoing, 3);
  EXPECT_EQ(DayRaceRecord("2024030206010107", faults), nullptr);
  EXPECT_EQ(DayRaceRecord("2024030306010105", faults), nullptr);
  EXPECT_EQ(faults.Text(), "");
}

TEST(EarlyPaceValue, Table) {
  struct Case {
    const char* name;
    std::int32_t time, last3f, distance;
    const char* surface;
    std::int32_t value;
  };
  const Case cases[] = {
      {"1600 m in 1:35.0, 35.0", 1350, 350, 1600, "芝", 480},
      {"1400 m in 1:22.0, 34.0", 1220, 340, 1400, "ダ", 360},
      {"jump 3000 m, weight capped at 12", 3200, 400, 3000, "障", 686},
      {"below 1400 m", 1100, 340, 1399, "芝", 0},
      {"no time", 0, 350, 1600, "芝", 0},
      {"no last furlongs", 1350, 0, 1600, "芝", 0},
      {"last furlongs 999", 1350, 999, 1600, "芝", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EarlyPaceValue(c.time, c.last3f, c.distance, c.surface), c.value);
  }
}

TEST(IndexComparisonModeTest, PaceOver1400AndAt1400InTokyo) {
  ResetEngineState();
  struct Case {
    std::int32_t distance;
    const char* course;
    std::int32_t mode;
  };
  for (const Case& c : {Case{1400, "東京", 1}, Case{1400, "中山", 2}, Case{1401, "中山", 1}, Case{1200, "東京", 2}}) {
    SCOPED_TRACE(std::to_string(c.distance) + c.course);
    RaceKyori = c.distance;
    RaceKeibajouName = c.course;
    EXPECT_EQ(IndexComparisonMode(), c.mode);
  }
  ResetEngineState();
}

class ComparableKeyTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEngineState(); }
  void TearDown() override { ResetEngineState(); }
  static void Slot(const char* course, const char* date, const char* track, const char* surface) {
    GosouKeibajou[1][1] = course;
    GosouHiduke[1][1] = date;
    GosouTrackCD[1][1] = track;
    GosouShibaDa[1][1] = surface;
    GosouBaba[1][1] = "良";
  }
};

TEST_F(ComparableKeyTest, CourseYearMonthSurfaceGoing) {
  Slot("京都", "20090517", "10", "芝");
  EXPECT_EQ(ComparableKey(1, 1), "京200905芝良");
  Slot("京都", "20090517", "11", "芝");
  EXPECT_EQ(ComparableKey(1, 1), "都200905芝良");
  Slot("新潟", "20090517", "21", "ダ");
  EXPECT_EQ(ComparableKey(1, 1), "潟200905ダ良");
  Slot("阪神", "20090517", "17", "芝");
  EXPECT_EQ(ComparableKey(1, 1), "神200905芝良");
}

TEST_F(ComparableKeyTest, MonthShiftsCrossTheYear) {
  Slot("中山", "20241208", "10", "芝");
  EXPECT_EQ(ComparableKeyPrevMonth(1, 1), "中202411芝良");
  EXPECT_EQ(ComparableKeyPrev2Months(1, 1), "中202410芝良");
  EXPECT_EQ(ComparableKeyNextMonth(1, 1), "中202501芝良");
  EXPECT_EQ(ComparableKeyNext2Months(1, 1), "中202502芝良");
  Slot("中山", "20250105", "10", "芝");
  EXPECT_EQ(ComparableKeyPrevMonth(1, 1), "中202412芝良");
  EXPECT_EQ(ComparableKeyPrev2Months(1, 1), "中202411芝良");
}

TEST(ReferenceRateText, Table) {
  struct Case {
    std::int64_t runs, finalRuns;
    const char* text;
  };
  for (const Case& c : {Case{0, 0, "100"}, Case{6, 6, "100"}, Case{6, 5, "83.3"}, Case{6, 0, "0"},
                        Case{1000, 5, ".5"}, Case{2, 1, "50.0"}}) {
    SCOPED_TRACE(std::to_string(c.runs) + "/" + std::to_string(c.finalRuns));
    EXPECT_EQ(ReferenceRateText(c.runs, c.finalRuns), c.text);
  }
}

}  // namespace
}  // namespace tavrin::test
