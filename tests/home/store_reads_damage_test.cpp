// The readers of the horse, jockey, breeding-horse and odds files outside the
// store read them through its reader: a file the store wrote that was then
// cut at a record's end, had a byte changed or was grown sparse to 4 GB is
// named in the faults the reader hands back, and none of its figures are
// answered; a file grown sparse is refused before its bytes are read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "exchange/old_jravan_masshou.h"
#include "explorers/kettou_lookup.h"
#include "explorers/search_hits.h"
#include "games/stallion_number.h"
#include "home/uma_name_search.h"
#include "racecard/day_file_cache.h"
#include "store/data_counts.h"
#include "store/layouts_master.h"
#include "store/layouts_odds.h"
#include "store/leading_table.h"
#include "store/record_builder.h"
#include "store/record_store.h"
#include "store/record_writer.h"
#include "store/store_faults.h"
#include "store/store_layout.h"
#include "store/tansho_odds.h"
#include "sys/bytes_read.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/damaged_files.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// The retired-horse reader, the leading readers and the fixture's records all rely on the year
// 2024, so a change of this date has to be carried through to them.
constexpr const char* kToday = "20241210";
// The key opens with its date, 20241208, two days before kToday.
constexpr const char* kRaceKey = "2024120806050101";
const std::string kHorse = "2021100011";
const std::string kOtherHorse = "2021100012";
constexpr const char* kJockey = "01234";
const std::string kSire = "1100000223";

// The store's files of the fixture, each of two records.
enum class File { kHorses, kJockeys, kSires, kOdds };

// The deletion date lies in 2024 because the retired_horses reader asks for that year; with
// another year its sound read could come back empty.
std::string HorseRecord(const std::string& id) {
  return RecordBuilder("UM")
      .Set(UM::KettoNum, id)
      .SetZen(UM::Bamei, "テスト")
      .Set(UM::DelKubun, "1")
      .Set(UM::DelDate, "20241201")
      .Build();
}
// The first SetYear entry is 2024, the year the leading readers below are asked for.
std::string JockeyRecord(const std::string& code) {
  return RecordBuilder("KS").Set(KS::KisyuCode, code).Set(KS::SetYear.At(1), "2024").SetZen(KS::KisyuName, "テスト").Build();
}
std::string SireRecord(const std::string& number) {
  return RecordBuilder("HN").Set(HN::HansyokuNum, number).Set(HN::SexCD, "1").SetZen(HN::Bamei, "テスト").Build();
}
// Horse number 1 gets the odds 0053, which win_odds_text looks up; four blanks there mean no odds.
std::string OddsRecord(const std::string& key) {
  return RecordBuilder("O1", '4')
      .Set(O1::RaceKey, key)
      .Set(O1::TansyoOdds.At(1), "0053")
      .Set(O1::TansyoNinki.At(1), "01")
      .Build();
}

// The first record of each file: where the files lie.
std::string FirstRecordOf(File file) {
  switch (file) {
    case File::kHorses:
      return HorseRecord(kHorse);
    case File::kJockeys:
      return JockeyRecord(kJockey);
    case File::kSires:
      return SireRecord(kSire);
    case File::kOdds:
      return OddsRecord(kRaceKey);
  }
  // Reached only with a value outside the enumerators; it gives the function a result on every
  // path.
  return {};
}
// The path is worked out from the record's own content and the current JraDataDir, so this may be
// called only once the fixture has set the folder.
std::string PathOf(File file) { return RecordFilePath(JraDataDir, FirstRecordOf(file)); }
// The record length is also the size a file is cut to, so it must belong to the same record type
// as FirstRecordOf returns.
int LengthOf(File file) {
  return file == File::kHorses ? UM::kLength : file == File::kJockeys ? KS::kLength : file == File::kSires ? HN::kLength
                                                                                                           : O1::kLength;
}

// What a reader handed back: the faults it met, and whether it answered
// with figures of the file.
struct Read {
  StoreFaults faults;
  bool answered = false;
};

// The read is kept as a function because the list is also built to name the test cases, before any
// SetUp has set the folders or written a file.
struct Reader {
  const char* name;
  File file;
  std::function<Read()> read;
};

// Each entry reduces its reader's own empty result (an empty string or list, no value, a count of
// zero) to answered = false, so that one test body can judge them all. A new reader needs
// arguments that match the fixture's records, or its sound read fails.
std::vector<Reader> Readers() {
  return {
      {"card_horse", File::kHorses,
       [] {
         Read r;
         r.answered = !CachedUMRecord("テスト", kHorse, r.faults).empty();
         return r;
       }},
      {"horse_tab_search", File::kHorses,
       [] {
         UmaSearchResult found = SearchUmaNames("テスト", 4);
         return Read{found.faults, !found.hits.empty()};
       }},
      {"horse_search_dialog", File::kHorses,
       [] {
         KensakuResult found = GUmaInKensaku("テスト", 4);
         return Read{found.faults, !found.entries.empty()};
       }},
      {"horse_count", File::kHorses,
       [] {
         Read r;
         // No count and a count of zero both mean unanswered.
         r.answered = CountUMRecords(PathOf(File::kHorses), r.faults).value_or(0) > 0;
         return r;
       }},
      {"retired_horses", File::kHorses,
       [] {
         Read r;
         std::string buffer;
         r.answered = !CollectMasshouHorses("2024", PathOf(File::kHorses), buffer, r.faults).empty();
         return r;
       }},
      {"card_jockey", File::kJockeys,
       [] {
         Read r;
         r.answered = !CachedKSRecord(kToday, kJockey, r.faults).empty();
         return r;
       }},
      {"leading_table", File::kJockeys,
       [] {
         LeadingTable table = ComputeLeading(LeadingKind::kKishu, false, 2024, kToday);
         return Read{table.faults, !table.entries.empty()};
       }},
      {"leading_search", File::kJockeys,
       [] {
         LeadingSearch found = SearchLeadingNames(LeadingKind::kKishu, "テスト", false, 2024);
         return Read{found.faults, !found.hits.empty()};
       }},
      {"jockey_search_dialog", File::kJockeys,
       [] {
         KensakuResult found = GPersonInKensaku(PersonFile::kKishu, "テスト", false);
         return Read{found.faults, !found.entries.empty()};
       }},
      {"pedigree", File::kSires,
       [] {
         Read r;
         KettouHorse horse;
         // Only kFound counts as an answer; any other scan result does not.
         r.answered = ScanHNFile(PathOf(File::kSires), kSire, horse, r.faults) == HNScan::kFound;
         return r;
       }},
      {"team_stallion", File::kSires,
       [] {
         Read r;
         // Both sires carry the same name, so the eight digits decide: 1100000223 gives 11000002,
         // while the other sire, 1100000323, gives 11000003.
         r.answered = !StallionBreedingNumber("テスト", kSire.substr(0, 8), r.faults).empty();
         return r;
       }},
      {"breeding_search_dialog", File::kSires,
       [] {
         KensakuResult found = GShubobaInKensaku("テスト", 1);
         return Read{found.faults, !found.entries.empty()};
       }},
      {"card_odds", File::kOdds,
       [] {
         Read r;
         r.answered = CachedRaceDayRecord(PathOf(File::kOdds), O1::kLength, kRaceKey, r.faults).has_value();
         return r;
       }},
      {"win_odds_text", File::kOdds,
       [] {
         Read r;
         r.answered = GetTanshoOdds(kRaceKey, 1, r.faults).Odds != "    ";
         return r;
       }},
  };
}

enum class Damage { kCutAtRecord, kByteChanged, kGrownSparse };

// The case holds an index and not the reader itself, so Readers() must return the same order each
// time it is called.
struct Case {
  std::string name;
  std::size_t reader;  // in Readers()
  Damage damage;
};
// GoogleTest finds this by its name and argument type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Every reader meets every kind of damage: 14 readers give 42 cases. The names become test names,
// so they must be unique and keep to letters, digits and underscores.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  const std::vector<Reader> readers = Readers();
  for (std::size_t i = 0; i < readers.size(); ++i) {
    const std::string name = readers[i].name;
    cases.push_back({name + "_cut_at_a_record", i, Damage::kCutAtRecord});
    cases.push_back({name + "_byte_changed", i, Damage::kByteChanged});
    cases.push_back({name + "_grown_sparse", i, Damage::kGrownSparse});
  }
  return cases;
}

// 4 GiB is 4294967296 bytes, one more than 32 bits can hold, so the shift is done in 64 bits.
constexpr std::uint64_t kSparseSize = std::uint64_t{4} << 30;

class StoreReadsDamageTest : public CoreTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    TodayStr = kToday;
    TodayYear = 2024;
    // Written by the store's writer and settled, so that its catalogue
    // vouches for every file.
    for (const std::string& rec : {HorseRecord(kHorse), HorseRecord(kOtherHorse), JockeyRecord(kJockey),
                                   JockeyRecord("05678"), SireRecord(kSire), SireRecord("1100000323"),
                                   OddsRecord(kRaceKey), OddsRecord("2024120806050102")}) {
      // Two records go into each file so that a cut after the first still leaves a file of whole
      // records.
      ASSERT_EQ(FileRecord(rec, "DIFN"), FileResult::kFiled) << rec.substr(0, 2);
    }
    // What the writer holds back goes to the files first, then they settle.
    ASSERT_TRUE(FlushStoreFiles());
    ASSERT_TRUE(SettleStoreFiles());
    ASSERT_TRUE(ResetRecordWriter());
  }

  // damage done to the file at path (records of length bytes), behind the
  // writer's back.
  static void DoDamage(Damage damage, const std::string& path, int length) {
    switch (damage) {
      case Damage::kCutAtRecord:
        // Cutting to one record's length leaves a well-formed file. Nothing inside it looks
        // broken, so the loss shows only against what the store knows of the file.
        test::CutFile(path, static_cast<std::size_t>(length));
        return;
      case Damage::kByteChanged: {
        std::string bytes = sys::ReadWholeFile(path).value_or("");
        // Guards the index below, and also stops here if the file could not be read, since
        // value_or then gives an empty string.
        ASSERT_GT(bytes.size(), 100u);
        // Flipping the lowest bit always changes the byte and keeps the file's size, so a check of
        // the size alone would not notice.
        bytes[100] = static_cast<char>(bytes[100] ^ 0x01);
        ASSERT_TRUE(ForgetStoreFile(path));
        ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
        return;
      }
      case Damage::kGrownSparse:
        ASSERT_TRUE(ForgetStoreFile(path));
        // Extending a file with truncate adds a hole that reads as zeros, so the 4 GiB are never
        // written.
        ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(kSparseSize)), 0) << path;
        return;
    }
  }
};

TEST_P(StoreReadsDamageTest, TheReaderNamesTheDamagedFileAndAnswersNothingOfIt) {
  const Case& c = GetParam();
  const Reader reader = Readers()[c.reader];
  // The sound read comes first to prove that the reader finds its record; otherwise no answer
  // after the damage would prove nothing. It also fills any cache, so an answer kept from this
  // read and given again below fails the test.
  const Read sound = reader.read();
  EXPECT_EQ(sound.faults.Text(), "") << "on the sound store";
  EXPECT_TRUE(sound.answered) << "on the sound store";

  const std::string path = PathOf(reader.file);
  DoDamage(c.damage, path, LengthOf(reader.file));
  Read damaged;
  // The counter runs on across reads, so only its growth during the damaged read is measured.
  const std::uint64_t before = sys::FileBytesRead;
  {
    // Nothing may be written near the size of a grown file, nor read whole
    // into memory.
    const sys::test::FileSizeLimit limit(std::uint64_t{64} << 20);
    const sys::test::MemoryLimit memory(rlim_t{1} << 30);
    damaged = reader.read();
  }
  // The bound is 1 MiB, far more than the fixture's two records need and far less than a grown
  // file holds.
  EXPECT_LT(sys::FileBytesRead - before, std::uint64_t{1} << 20) << "read past what the store wrote";
  EXPECT_NE(damaged.faults.Text().find(test::BaseName(path)), std::string::npos) << damaged.faults.Text();
  EXPECT_FALSE(damaged.answered) << "figures of a damaged file shown";
  // The reader may report a grown file but must not shorten or replace it, so its size has to be
  // the same afterwards.
  if (c.damage == Damage::kGrownSparse) {
    EXPECT_EQ(sys::FileSize(path).value_or(0), kSparseSize) << "kept as it is";
  }
}

// The last argument names each test after its case, so a failure shows for instance
// card_odds_byte_changed instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Files, StoreReadsDamageTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace tavrin
