// What one export run shares between the members it builds gives what each
// member made on its own gives: the course blocks of races alike across the
// dates between two course records, and the roll-back of a horse's figures
// that its records for several race dates take on from one another, in any
// order of the dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/program_tables.h"
#include "core/settings.h"
#include "exchange/old_jravan_course_block.h"
#include "exchange/old_jravan_run_files.h"
#include "exchange/old_jravan_uma_record.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "tests/core/core_fixture.h"
#include "tests/exchange/expected_record.h"
#include "tests/exchange/old_jravan_world.h"
#include "tests/store/stored_record.h"

namespace tavrin {
namespace {

using namespace test;

class OldJravanRunSharingTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    FillSeasonStartTbl();
    TodayYear = 2024;
    TodayMonth = 7;
  }
};

// A course record of 東京 (05) set in race raceKey.
void StoreCourseRecord(char kind, const char* raceKey, int type, int distance, int track, const char* time,
                       const char* holder) {
  Store(RecordBuilder("RC", kind)
            .Set(RC::RecInfoKubun, "1")
            .Set(RC::RaceKey, raceKey)
            .Set(RC::SyubetuCD, type)
            .Set(RC::Kyori, distance)
            .Set(RC::TrackCD, track)
            .Set(RC::RecKubun, "1")
            .Set(RC::RecTime, time)
            .Set(RC::UmaKettoNum.At(1), holder)
            .SetZen(RC::UmaBamei.At(1), "レコード")
            .Build());
}

std::string RaceOn(const std::string& raceKey, int type, int distance, int track) {
  return RecordBuilder("RA", '7')
      .Set(RA::RaceKey, raceKey)
      .Set(RA::SyubetuCD, type)
      .Set(RA::Kyori, distance)
      .Set(RA::TrackCD, track)
      .Build();
}

TEST_F(OldJravanRunSharingTest, CourseBlocksOfARunAreThoseMadeForEachRace) {
  // Three records of 1600 m turf for older horses (the last one deleted),
  // one for two-year-olds, one of 1400 m dirt; the holder of the newest
  // live one ran in a stored race, so its horse number is found.
  StoreCourseRecord('1', "2023061105030811", 13, 1600, 11, "1331", "2019100005");
  StoreCourseRecord('1', "2024030205020311", 13, 1600, 11, "1322", "2020100007");
  StoreCourseRecord('0', "2024040605030111", 13, 1600, 11, "1311", "2020100008");
  StoreCourseRecord('1', "2023110505050205", 11, 1600, 11, "1340", "2021100003");
  StoreCourseRecord('1', "2024010605010108", 14, 1400, 23, "1220", "2019100006");
  Store(RecordBuilder("SE", '7')
            .Set(SE::RaceKey, "2024030205020311")
            .Set(SE::Umaban, 9)
            .Set(SE::KettoNum, "2020100007")
            .Build());

  struct Race {
    const char* key;
    int type;
    int distance;
    int track;
  };
  const Race races[] = {
      {"2023010805010111", 13, 1600, 11}, {"2023061105030811", 13, 1600, 11}, {"2023061805030811", 13, 1600, 11},
      {"2024030205020311", 13, 1600, 11}, {"2024030305020411", 13, 1600, 11}, {"2024041405030811", 13, 1600, 11},
      {"2024041405030812", 12, 1600, 11}, {"2023110505050205", 11, 1600, 11}, {"2023111205050405", 11, 1600, 11},
      {"2024010605010108", 14, 1400, 23}, {"2024011305010208", 14, 1400, 23}, {"2024011305010209", 14, 1600, 23},
      {"2024011306010208", 14, 1400, 23},
  };
  // Every race in turn, then again from the last: the kept blocks answer
  // the second time.
  std::vector<const Race*> order;
  for (const Race& race : races) order.push_back(&race);
  for (auto it = std::rbegin(races); it != std::rend(races); ++it) order.push_back(&*it);
  OldJravanCourseBlocks blocks;
  std::vector<std::string> seen;
  for (const Race* race : order) {
    SCOPED_TRACE(race->key);
    const std::string record = RaceOn(race->key, race->type, race->distance, race->track);
    StoreFaults faults;
    const std::string expected = OldJravanCourseBlockOf(record, faults);
    EXPECT_EQ(blocks.Of(record, faults), expected);
    EXPECT_FALSE(faults.Any()) << faults.Text();
    if (std::find(seen.begin(), seen.end(), expected) == seen.end()) seen.push_back(expected);
  }
  // The blank block, the three live 1600 m records and the 1400 m one.
  EXPECT_EQ(seen.size(), 5u);
}

// Horse A's runs of 2024 before the exported day, central and final.
void StoreRunsOf2024() {
  std::string index;
  for (const char* key : {"2024012005010101", "2024031005020101", "2024050505030101"}) {
    Store(RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::Kyori, 2000).Set(RA::TrackCD, 11).Build());
    Store(RecordBuilder("SE", '7')
              .Set(SE::RaceKey, key)
              .Set(SE::Umaban, 3)
              .Set(SE::KettoNum, kHorseA)
              .Set(SE::KakuteiJyuni, 2)
              .Set(SE::Honsyokin, 20000)
              .Build());
    index += std::string(key) + "03";
  }
  WriteIndex(kHorseA, std::string(kCardOnly) + "07" + kOverseas + "00" + index + kLocal + "01" + kCentral + "05" +
                          kAfter + "04");
}

TEST_F(OldJravanRunSharingTest, HorseRecordsOfOneRunInAnyOrderOfDatesAreThoseMadeAfresh) {
  StoreHorseA();
  StoreRunsOf2024();
  const std::vector<const char*> dates = {"20240310", "20240624", "20240120", "20240616", "20240505",
                                          "20231001", "20240609", "20240311", "20240101"};
  OldJravanRunFiles run;
  for (const char* date : dates) {
    SCOPED_TRACE(date);
    const OldJravanUmaRequest request{date, "13", "20240101", "01234調教師Ａ", kHorseA, "テ"};
    OldJravanRunFiles fresh;
    const OldJravanUmaRecord expected = BuildOldJravanUmaRecord(fresh, request);
    const OldJravanUmaRecord record = BuildOldJravanUmaRecord(run, request);
    ExpectSameBytes(record.bytes, expected.bytes);
    EXPECT_EQ(record.missingRuns, expected.missingRuns);
  }
}

}  // namespace
}  // namespace tavrin
