// Every reader of the store's race-day files and race indexes names a file
// that was cut at a record's (or an index entry's) end, emptied, or that a
// folder took the place of, a day file whose records of a race stand twice
// or hold letters in a number field, on one small store: two race days of
// 中山, two final races each, a jockey who rides in all four, the horses'
// indexes and a watched horse.
// A reader that does not read the kind of file damaged names nothing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/bunseki_day.h"
#include "analysis/bunseki_store.h"
#include "betting/win5_result.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "explorers/results_list.h"
#include "explorers/results_records.h"
#include "games/day_results.h"
#include "prediction/seiseki_summary.h"
#include "store/day_files.h"
#include "store/horse_career.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/race_index_entries.h"
#include "store/race_index_read.h"
#include "store/record_builder.h"
#include "store/store_faults.h"
#include "store/store_layout.h"
#include "store/watch_file.h"
#include "store/watch_list_rows.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/damaged_files.h"
#include "views/seiseki_records.h"

namespace tavrin {
namespace {

constexpr const char* kFirstDay = "20241201";
constexpr const char* kLastDay = "20241208";
constexpr const char* kJockey = "01234";
constexpr const char* kOtherJockey = "05678";
// Horses 1 and 2 carry the jockey; 3 and 4 run beside them.
const std::string kHorse[5] = {"", "2021100011", "2021100012", "2021100013", "2021100014"};

// 中山 race n of date.
std::string Key(const std::string& date, int n) { return date + "060501" + "0" + std::to_string(n); }

std::string DayFile(const char* type, const std::string& date) { return DayFilePath(JraDataDir, type, date, "06"); }

void Write(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
}

std::string HorseRecord(const std::string& horse) {
  return RecordBuilder("UM", '1').Set(UM::KettoNum, horse).SetZen(UM::Bamei, "テスト").Build();
}

// The readers, each as the action of a window would call it, returning
// what it met of damage.
struct Reader {
  const char* name;
  std::function<StoreFaults()> read;
};

std::vector<Reader> Readers() {
  return {
      {"day files", [] {
         StoreFaults f;
         f.Note(ReadRaceDayFiles(kLastDay, "06", kRaceFile | kRunnerFile | kPayoutFile));
         return f;
       }},
      {"result window", [] { return ReadSeisekiRecords(Key(kLastDay, 2)).Faults; }},
      {"results summary", [] {
         StoreFaults f = ReadSeisekiDay(kLastDay).faults;
         f.Add(SummarizeSeisekiRace(Key(kLastDay, 2), "").faults);
         return f;
       }},
      {"game grids", [] {
         StoreFaults f;
         DayResults(kLastDay, f);
         return f;
       }},
      {"analysis", [] {
         StoreFaults f;
         f.Note(BunsekiDay(kLastDay, false).files);
         BunsekiHorseRaces(kHorse[2], f);
         return f;
       }},
      {"horse window career", [] { return HorseCareerOf(HorseRecord(kHorse[2]), kHorse[2]).faults; }},
      {"horse index", [] {
         StoreFaults f;
         f.Note(ReadHorseRaceIndex(kHorse[2]), RaceIndexKind::kHorse, kHorse[2]);
         return f;
       }},
      {"watch list", [] { return KonNeraiumaRows(YosouDir, 2024, kLastDay).dayFaults; }},
      {"WIN5 leg", [] {
         StoreFaults f;
         Win5InterimText({Key(kLastDay, 1), Key(kLastDay, 2), "", "", ""}, {}, f);
         return f;
       }},
      {"jockey window", [] {
         ResultsList list;
         ResultsSpan span;
         return CollectResults(list, kJockeyRuns, kJockey, KishuPeriod{"20240000", "99999999", "20240101"}, nullptr,
                               span)
             .faults;
       }},
  };
}

enum class File { kRA, kSE, kHR, kHorseIndex, kJockeyIndex };

struct Case {
  const char* name;
  File file;
  test::Damage damage;
  // The readers that name the file (the others do not read it).
  std::vector<std::string> naming;
};
// A case prints as its name, so that the names ctest lists stay the same
// from build to build.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The readers of the runner files, and those that also read the race and
// payout files (the game's grids, a horse's career and the watch list count
// runners alone; a WIN5 leg reads the payouts alone).
const std::vector<std::string> kRunnerReaders = {"day files", "result window",       "results summary", "game grids",
                                                 "analysis",  "horse window career", "jockey window", "watch list"};
const std::vector<std::string> kRaceReaders = {"day files", "result window", "results summary", "analysis",
                                               "jockey window"};
// The watch list's walk over the coming days reads each day's race file on
// its own: a race file cut at a record's end is whole records to it, any
// other damage it names.
std::vector<std::string> WithTheWalk(std::vector<std::string> readers) {
  readers.push_back("watch list");
  return readers;
}
const std::vector<std::string> kPayoutReaders = {"day files", "result window", "results summary", "analysis",
                                                 "jockey window", "WIN5 leg"};

class DamageByReaderTest : public CoreTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    TodayStr = "20241210";
    PersonIndexStart = "20240101";
    std::vector<std::string> jockeyIndex;
    std::vector<std::string> horseIndex[5];
    for (const std::string date : {kFirstDay, kLastDay}) {
      std::string races, runners, payouts;
      for (int n = 1; n <= 2; ++n) {
        const std::string key = Key(date, n);
        races += RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::TorokuTosu, 2).Set(RA::SyussoTosu, 2).Build();
        // Race 1: horses 1 and 3; race 2: horses 2 and 4; the jockey on 1 and 2.
        for (int umaban = 1; umaban <= 2; ++umaban) {
          const int horse = umaban == 1 ? n : n + 2;
          runners += RecordBuilder("SE", '7')
                         .Set(SE::RaceKey, key)
                         .Set(SE::Umaban, umaban)
                         .Set(SE::KettoNum, kHorse[horse])
                         .Set(SE::KisyuCode, umaban == 1 ? kJockey : kOtherJockey)
                         .Set(SE::NyusenJyuni, umaban)
                         .Set(SE::KakuteiJyuni, umaban)
                         .Build();
          const std::string entry = key + "0" + std::to_string(umaban);
          horseIndex[horse].push_back(entry);
          if (umaban == 1) jockeyIndex.push_back(entry);
        }
        payouts += RecordBuilder("HR", '2').Set(HR::RaceKey, key).Build();
      }
      Write(DayFile("RA", date), races);
      Write(DayFile("SE", date), runners);
      Write(DayFile("HR", date), payouts);
    }
    for (int horse = 1; horse <= 4; ++horse) {
      std::string bytes;
      for (const std::string& e : horseIndex[horse]) bytes += e;
      Write(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse[horse]), bytes);
    }
    std::string bytes;
    for (const std::string& e : jockeyIndex) bytes += e;
    Write(RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, kJockey), bytes);
    // Horse 2 is watched since its race of the first day.
    NeraiumaRecord watched;
    watched.raceKey = Key(kFirstDay, 2);
    watched.horseId = kHorse[2];
    watched.name = "テスト";
    watched.sex = "牡";
    watched.rank = "Ａ";
    ASSERT_EQ(RegisterNeraiumaRecord(YosouDir, 2024, watched).result, NeraiumaResult::kDone);
  }

  static std::string PathOf(File file) {
    switch (file) {
      case File::kRA:
        return DayFile("RA", kLastDay);
      case File::kSE:
        return DayFile("SE", kLastDay);
      case File::kHR:
        return DayFile("HR", kLastDay);
      case File::kHorseIndex:
        return RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse[2]);
      case File::kJockeyIndex:
        return RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, kJockey);
    }
    return {};
  }

  // The damage of c done to its file. A day file cut at a record's end
  // loses race 2 of the last day; an index cut at an entry's end loses its
  // newest entry (for the jockey: the second of his two rides that day).
  static void Damage(const Case& c) {
    const std::string path = PathOf(c.file);
    const bool index = c.file == File::kHorseIndex || c.file == File::kJockeyIndex;
    if (index && c.damage == test::Damage::kCutAtRecord) {
      test::CutFile(path, sys::FileSize(path).value_or(0) - kRaceIndexEntrySize);
      return;
    }
    const int length = c.file == File::kRA ? RA::kLength : c.file == File::kSE ? SE::kLength : HR::kLength;
    test::DamageFile(c.damage, path, length, Key(kLastDay, 2));
  }
};

TEST_P(DamageByReaderTest, EveryReaderOfTheFileNamesItsDamage) {
  const Case& c = GetParam();
  // Sound, the store names nothing to any reader.
  for (const Reader& reader : Readers()) EXPECT_EQ(reader.read().Text(), "") << reader.name << " on the sound store";
  const std::string path = PathOf(c.file);
  const std::string before = sys::ReadWholeFile(path).value_or("");
  Damage(c);
  const std::string damaged = sys::DirectoryExists(path) ? std::string() : sys::ReadWholeFile(path).value_or("");
  for (const Reader& reader : Readers()) {
    const bool names = std::find(c.naming.begin(), c.naming.end(), reader.name) != c.naming.end();
    const std::string told = reader.read().Text();
    EXPECT_EQ(told.find(path) != std::string::npos, names) << reader.name << ": " << told;
  }
  if (!sys::DirectoryExists(path)) {
    EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), damaged) << "kept as it is";
  }
  EXPECT_NE(damaged, before);
}

using D = test::Damage;
const std::vector<std::string> kHorseReaders = {"analysis", "horse window career", "horse index"};

INSTANTIATE_TEST_SUITE_P(
    Files, DamageByReaderTest,
    ::testing::Values(Case{"races_cut_at_a_record", File::kRA, D::kCutAtRecord, kRaceReaders},
                      Case{"races_emptied", File::kRA, D::kEmptied, WithTheWalk(kRaceReaders)},
                      Case{"races_folder", File::kRA, D::kFolder, WithTheWalk(kRaceReaders)},
                      Case{"runners_cut_at_a_record", File::kSE, D::kCutAtRecord, kRunnerReaders},
                      Case{"runners_emptied", File::kSE, D::kEmptied, kRunnerReaders},
                      Case{"runners_folder", File::kSE, D::kFolder, kRunnerReaders},
                      Case{"payouts_cut_at_a_record", File::kHR, D::kCutAtRecord, kPayoutReaders},
                      Case{"payouts_emptied", File::kHR, D::kEmptied, kPayoutReaders},
                      Case{"payouts_folder", File::kHR, D::kFolder, kPayoutReaders},
                      Case{"races_repeated", File::kRA, D::kRepeated, WithTheWalk(kRaceReaders)},
                      Case{"runners_repeated", File::kSE, D::kRepeated, kRunnerReaders},
                      Case{"races_number_field_of_letters", File::kRA, D::kNotANumber, WithTheWalk(kRaceReaders)},
                      Case{"runners_number_field_of_letters", File::kSE, D::kNotANumber, kRunnerReaders},
                      Case{"payouts_number_field_of_letters", File::kHR, D::kNotANumber, kPayoutReaders},
                      Case{"horse_index_cut_at_an_entry", File::kHorseIndex, D::kCutAtRecord, kHorseReaders},
                      Case{"horse_index_emptied", File::kHorseIndex, D::kEmptied, kHorseReaders},
                      Case{"horse_index_folder", File::kHorseIndex, D::kFolder, kHorseReaders},
                      Case{"jockey_index_cut_between_two_rides_of_its_last_day", File::kJockeyIndex, D::kCutAtRecord,
                           {"jockey window"}},
                      Case{"jockey_index_emptied", File::kJockeyIndex, D::kEmptied, {"jockey window"}},
                      Case{"jockey_index_folder", File::kJockeyIndex, D::kFolder, {"jockey window"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin
