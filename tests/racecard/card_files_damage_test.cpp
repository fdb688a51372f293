// Every reader of the card's files (racecard/day_file_cache.h) hands back
// the damage its own lookups met, in its own result, and nothing that
// another reader's lookup met before it. One small store of 中山: two past
// race days of two races each, and a day of two card races. The runner
// file of each past day lost its race 2: the first day's is met by another
// reader's lookup first; the second day's races are those each reader asks
// for, race 1 whole and race 2 touched by the damage.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "exchange/old_jravan_lookup.h"
#include "exchange/shinbun_history.h"
#include "explorers/results_records.h"
#include "prediction/kaime_payout_rows.h"
#include "racecard/card_building.h"
#include "racecard/day_file_cache.h"
#include "racecard/nominee_ranking.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/taisen_tables.h"
#include "store/day_files.h"
#include "store/race_day_checks.h"
#include "store/race_day_paths.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_faults.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/racecard/day_tables.h"
#include "tests/store/damaged_files.h"
#include "tests/store/stored_record.h"
#include "views/uma_career_row.h"
#include "views/uma_panes.h"

namespace tavrin {
namespace {

constexpr char kOtherDay[] = "20241201";  // met by another reader first
constexpr char kOwnDay[] = "20241208";    // the readers' own
constexpr char kCardDay[] = "20241215";
constexpr char kJockey[] = "01234";
// The runner of race n (1, 2) of each day, beside a rival; the card's
// race n has the own day's runner alone.
const std::string kOwn[3] = {"", "2021100011", "2021100012"};
const std::string kOwnRival[3] = {"", "2021100021", "2021100022"};
const std::string kOther[3] = {"", "2021100031", "2021100032"};
const std::string kOtherRival[3] = {"", "2021100041", "2021100042"};

// 中山 race n of date.
std::string Key(const std::string& date, int n) { return date + "060501" + "0" + std::to_string(n); }

std::string DayFile(const char* type, const std::string& date) { return DayFilePath(JraDataDir, type, date, "06"); }

std::string HorseRecord(const std::string& horse) {
  return RecordBuilder("UM", '1')
      .Set(UM::KettoNum, horse)
      .SetZen(UM::Bamei, "テスト")
      .Set(UM::ChakuSogo, "001000000000000000")
      .Build();
}

// A reader as the engine entry that a window's action calls, asked for
// race n of the own day (or the card's race n); what it met of damage.
struct Reader {
  const char* name;
  std::function<StoreFaults(int n)> read;
};

std::vector<Reader> Readers() {
  return {
      {"card's build",
       [](int n) {
         LoadDayTables(kCardDay, "06");
         CardKeibajou = 1;
         CardRace = n;
         return BuildShutsuba().faults;
       }},
      {"head-to-head tables",
       [](int n) {
         ResetRaceCardState();
         RunnerCount = 2;
         KettouNumArr[1] = kOwn[n];
         KettouNumArr[2] = kOwnRival[n];
         GosouKeibajou[1][1] = "中山";
         GosouChakujun[1][1] = "01";
         GosouTourokuTousuu[1][1] = "02";
         GosouRaceKey[1][1] = Key(kOwnDay, n);
         return BuildTaisenTables();
       }},
      {"jockey's results",
       [](int n) {
         ResultsRun run;
         StoreFaults faults;
         LoadJockeyRun(run, Key(kOwnDay, n), "01", 1, kJockey, faults);
         return faults;
       }},
      {"horse window's career row",
       [](int n) {
         UmaPanes[1] = UmaPane{};
         UmaPanes[1].UmaPaneKettou = kOwn[n];
         StoreFaults faults;
         LoadSenrekiRow(1, 1, Key(kOwnDay, n), 0, faults);
         return faults;
       }},
      {"nominee ranking",
       [](int n) {
         StoreFaults faults;
         NomineeRace race;
         race.date = kCardDay;
         RankNomineeFigures(race, {NomineeInput{kOwn[n], HorseRecord(kOwn[n])}}, faults);
         return faults;
       }},
      {"newspaper history",
       [](int n) {
         RaceDayChecks days;
         return CountShinbunHistory(kOwn[n], ShinbunRace{kCardDay, 1200, "ダ", "06", "24"}, days).faults;
       }},
      {"ticket breakdown's subject",
       [](int n) {
         StoreFaults faults;
         ShuushiSubjectKey(kShuushiKishu, Key(kOwnDay, n), "01", faults);
         return faults;
       }},
      {"old-format export's lookup",
       [](int n) {
         // Its own cache, which another lookup used first.
         StoreFileCache files;
         StoreFaults other;
         files.SERecord(Key(kOtherDay, 2), kOther[2], other);
         StoreFaults faults;
         LookupOldJravanResult(files, Key(kOwnDay, n), kOwn[n], 0, 0, false, faults);
         return faults;
       }},
  };
}

class CardFilesDamageTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    TodayStr = "20241214";
    for (const std::string day : {kOtherDay, kOwnDay}) {
      const bool own = day == kOwnDay;
      for (int n = 1; n <= 2; ++n) {
        const std::string key = Key(day, n);
        test::Store(RecordBuilder("RA", '7')
                        .Set(RA::RaceKey, key)
                        .Set(RA::Kyori, 1200)
                        .Set(RA::TrackCD, 24)
                        .Set(RA::TorokuTosu, 2)
                        .Set(RA::SyussoTosu, 2)
                        .Build());
        for (int umaban = 1; umaban <= 2; ++umaban) {
          const std::string& horse = umaban == 1 ? (own ? kOwn : kOther)[n] : (own ? kOwnRival : kOtherRival)[n];
          test::Store(RecordBuilder("SE", '7')
                          .Set(SE::RaceKey, key)
                          .Set(SE::Umaban, umaban)
                          .Set(SE::KettoNum, horse)
                          .SetZen(SE::Bamei, "テスト")
                          .Set(SE::KisyuCode, umaban == 1 ? kJockey : "05678")
                          .Set(SE::NyusenJyuni, umaban)
                          .Set(SE::KakuteiJyuni, umaban)
                          .Build());
          index_[horse] += key + "0" + std::to_string(umaban);
        }
        test::Store(RecordBuilder("HR", '2').Set(HR::RaceKey, key).Build());
      }
    }
    for (int n = 1; n <= 2; ++n) {
      const std::string key = Key(kCardDay, n);
      test::Store(RecordBuilder("RA", '2').Set(RA::RaceKey, key).Set(RA::Kyori, 1200).Set(RA::TrackCD, 24)
                      .Set(RA::TorokuTosu, 1).Build());
      test::Store(RecordBuilder("SE", '2')
                      .Set(SE::RaceKey, key)
                      .Set(SE::Umaban, 1)
                      .Set(SE::KettoNum, kOwn[n])
                      .SetZen(SE::Bamei, "テスト")
                      .Build());
      test::Store(HorseRecord(kOwn[n]));
      index_[kOwn[n]] += key + "01";
    }
    for (const auto& [horse, entries] : index_) {
      const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horse);
      ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
      ASSERT_TRUE(sys::WriteWholeFile(path, entries));
    }
    for (const std::string day : {kOtherDay, kOwnDay})
      test::DamageFile(test::Damage::kCutAtRecord, DayFile("SE", day), SE::kLength, Key(day, 2));
    // The card's files are those of the card's day.
    CardHiduke = kCardDay;
    CardKind = kCardRegular;
    ClearDayFileCache();
  }

  std::map<std::string, std::string> index_;  // horse id -> its race index
};

TEST_F(CardFilesDamageTest, EachReaderReturnsTheDamageItMetAndNoneThatAnotherMet) {
  const std::string other = DayFile("SE", kOtherDay), own = DayFile("SE", kOwnDay);
  for (const Reader& reader : Readers()) {
    SCOPED_TRACE(reader.name);
    for (int n = 1; n <= 2; ++n) {
      SCOPED_TRACE("race " + std::to_string(n));
      // Another reader's lookup meets the other day's damage first, and
      // keeps what it met itself.
      StoreFaults elsewhere;
      EXPECT_EQ(CachedSERecord(Key(kOtherDay, 2), kOther[2], elsewhere), "");
      EXPECT_NE(elsewhere.Text().find(other), std::string::npos) << elsewhere.Text();
      const StoreFaults met = reader.read(n);
      EXPECT_EQ(met.Text().find(other), std::string::npos) << met.Text();
      if (n == 1) {
        EXPECT_FALSE(met.Any()) << met.Text();
      } else {
        ASSERT_EQ(met.Files().size(), 1u) << met.Text();
        EXPECT_EQ(met.Files().front().path, own);
        EXPECT_TRUE(met.Indexes().empty()) << met.Text();
      }
    }
  }
}

}  // namespace
}  // namespace tavrin
