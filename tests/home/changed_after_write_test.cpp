// A race day's files changed after the program wrote them are named by the
// readers of results, and their races are not shown as figures: a file the
// catalogue vouches for by its crc (a pay or a horse number edited in
// place, which no check of the figures could tell), one it does not know by
// the structural checks (a horse number no race has, a file holding
// another day's records). The store: 京都 of 31 October 2026, races 11 and
// 12 final, three runners each, 単勝 of horse 3 paying 470 yen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/bunseki_day.h"
#include "analysis/bunseki_store.h"
#include "core/folders.h"
#include "prediction/seiseki_summary.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_store.h"
#include "store/record_writer.h"
#include "store/store_faults.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "views/seiseki_records.h"

namespace tavrin {
namespace {

constexpr const char* kDay = "20261031";
constexpr const char* kNextDay = "20261101";

std::string Key(const std::string& date, int race) { return date + "080301" + std::to_string(race); }

// The records of races 11 and 12 of date.
std::vector<std::string> DayRecords(const std::string& date) {
  std::vector<std::string> records;
  for (const int race : {11, 12})
    records.push_back(RecordBuilder("RA", '7').Set(RA::RaceKey, Key(date, race)).Set(RA::TorokuTosu, 3).Set(RA::SyussoTosu, 3).Build());
  for (const int race : {11, 12})
    for (int umaban = 1; umaban <= 3; ++umaban)
      records.push_back(RecordBuilder("SE", '7')
                            .Set(SE::RaceKey, Key(date, race))
                            .Set(SE::Umaban, umaban)
                            .Set(SE::KettoNum, "202210" + std::to_string(1000 + race * 10 + umaban))
                            .Set(SE::NyusenJyuni, umaban == 3 ? 1 : umaban + 1)
                            .Set(SE::KakuteiJyuni, umaban == 3 ? 1 : umaban + 1)
                            .Build());
  for (const int race : {11, 12})
    records.push_back(RecordBuilder("HR", '2')
                          .Set(HR::RaceKey, Key(date, race))
                          .Set(HR::TorokuTosu, 3)
                          .Set(HR::SyussoTosu, 3)
                          .Set(HR::PayTansyoUmaban.At(1), 3)
                          .Set(HR::PayTansyoPay.At(1), 470)
                          .Build());
  return records;
}

// The readers of a day's results, each as its window's action calls it,
// returning the text of what it met of damage.
struct Reader {
  const char* name;
  std::function<std::string()> read;
};
std::vector<Reader> ResultReaders() {
  return {
      {"day files", [] { return ReadRaceDayFiles(kDay, "08", kRaceFile | kRunnerFile | kPayoutFile).Error(); }},
      {"result window", [] { return ReadSeisekiRecords(Key(kDay, 12)).Faults.Text(); }},
      {"results summary", [] {
         StoreFaults f = ReadSeisekiDay(kDay).faults;
         f.Add(SummarizeSeisekiRace(Key(kDay, 12), "").faults);
         return f.Text();
       }},
      {"analysis", [] {
         // A run of the analysis after the program started: what it kept of
         // the day goes only when the store moves on.
         ClearBunsekiStore();
         StoreFaults f;
         f.Note(BunsekiDay(kDay, false).files);
         return f.Text();
       }},
  };
}

class ChangedAfterWriteTest : public CoreTest {
 protected:
  // The day stored by the record writer: the catalogue vouches for its files.
  static void StoreThroughTheWriter(const std::vector<std::string>& records) {
    ASSERT_TRUE(ResetRecordWriter());
    for (const std::string& rec : records) ASSERT_EQ(FileRecord(rec, "RACE"), FileResult::kFiled);
    ASSERT_TRUE(FlushHeldFiles());
    ASSERT_TRUE(ResetRecordWriter());
  }
  // The day written whole, as a store made before the catalogue holds it.
  static void StoreUncatalogued(const std::vector<std::string>& records) {
    for (const std::string& rec : records) {
      const std::string path = RecordFilePath(JraDataDir, rec);
      ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
      ASSERT_TRUE(sys::WriteWholeFile(path, sys::ReadWholeFile(path).value_or("") + rec));
    }
  }
  // Writes text over field of the record of race in the day file of type,
  // behind the store's back (another program's edit).
  static void Edit(const char* type, int race, int umaban, Field field, const std::string& text) {
    const std::string path = DayFilePath(JraDataDir, type, kDay, "08");
    std::string bytes = sys::ReadWholeFile(path).value_or("");
    const std::size_t length = RecordLength(type);
    bool edited = false;
    for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
      const std::string_view rec = std::string_view(bytes).substr(at, length);
      if (FieldText(rec, RA::RaceKey) != Key(kDay, race)) continue;
      if (umaban > 0 && FieldInt(rec, SE::Umaban) != umaban) continue;
      bytes.replace(at + field.pos - 1, text.size(), text);
      edited = true;
      break;
    }
    ASSERT_TRUE(edited) << path;
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
  static void ExpectEveryReaderNames(const std::string& path, const std::string& words) {
    for (const Reader& reader : ResultReaders()) {
      const std::string told = reader.read();
      EXPECT_NE(told.find(path.substr(path.rfind('/') + 1)), std::string::npos) << reader.name << ": " << told;
      EXPECT_NE(told.find(words), std::string::npos) << reader.name << ": " << told;
    }
  }
  static void ExpectNoReaderNamesAnything() {
    for (const Reader& reader : ResultReaders()) EXPECT_EQ(reader.read(), "") << reader.name << " on the sound store";
  }
};

TEST_F(ChangedAfterWriteTest, APayChangedAfterTheWriteIsNamedByItsCrcAndNotShown) {
  StoreThroughTheWriter(DayRecords(kDay));
  ExpectNoReaderNamesAnything();
  EXPECT_EQ(SummarizeSeisekiRace(Key(kDay, 12), "").payouts.tan[0], "単 470円");
  // 単勝 000000470 made 000000999: a figure like any other.
  Edit("HR", 12, 0, HR::PayTansyoPay.At(1), "000000999");
  ExpectEveryReaderNames(DayFilePath(JraDataDir, "HR", kDay, "08"), "中身が取り込んだときと違います");
  const SeisekiSummary summary = SummarizeSeisekiRace(Key(kDay, 12), "");
  EXPECT_FALSE(summary.hasPayouts);
  EXPECT_EQ(summary.chaku[0], "");
}

TEST_F(ChangedAfterWriteTest, AHorseNumberNoRaceHasIsNamedCataloguedOrNot) {
  struct Case {
    const char* name;
    bool catalogued;
    const char* number;
    const char* words;  // what the readers tell
  };
  const Case cases[] = {
      {"catalogued, the winner numbered 00", true, "00", "中身が取り込んだときと違います"},
      {"catalogued, the winner numbered 99", true, "99", "中身が取り込んだときと違います"},
      {"from before the catalogue, numbered 00", false, "00", "京都12Rの出走馬のレコードの馬番（00）が正しくありません"},
      {"from before the catalogue, numbered 99", false, "99", "京都12Rの出走馬のレコードの馬番（99）が正しくありません"},
  };
  int store = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JraDataDir = Home() + "/store" + std::to_string(++store);
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    if (c.catalogued) {
      StoreThroughTheWriter(DayRecords(kDay));
    } else {
      StoreUncatalogued(DayRecords(kDay));
    }
    ExpectNoReaderNamesAnything();
    Edit("SE", 12, 3, SE::Umaban, c.number);
    ExpectEveryReaderNames(DayFilePath(JraDataDir, "SE", kDay, "08"), c.words);
    const RaceDayFiles day = ReadRaceDayFiles(kDay, "08", kRaceFile | kRunnerFile | kPayoutFile);
    EXPECT_FALSE(day.RaceWhole(Key(kDay, 12)));
    // The summary heads with nobody rather than with the 2nd.
    EXPECT_EQ(SummarizeSeisekiRace(Key(kDay, 12), "").chaku[0], "");
  }
}

TEST_F(ChangedAfterWriteTest, ARaceFileHoldingAnotherDaysRecordsIsNamedAndNoneOfItsRacesIsTheDays) {
  // A restore that mixed the files: 10/31's race file holds 11/01's races.
  StoreUncatalogued(DayRecords(kDay));
  const std::vector<std::string> next = DayRecords(kNextDay);
  const std::string path = DayFilePath(JraDataDir, "RA", kDay, "08");
  ASSERT_TRUE(sys::WriteWholeFile(path, next[0] + next[1]));
  const std::string words = "1件目のレコードがほかの日（20261101）のものです";
  for (const Reader& reader : ResultReaders()) {
    const std::string told = reader.read();
    EXPECT_NE(told.find(words), std::string::npos) << reader.name << ": " << told;
  }
  EXPECT_NE(ReadRaceFileAlone(kDay, "08").Error().find(words), std::string::npos);
  const SeisekiDay day = ReadSeisekiDay(kDay);
  for (const auto& column : day.cells)
    for (std::size_t row = 1; row < column.size(); ++row)
      EXPECT_TRUE(column[row].empty() || column[row] == " ") << row << ": " << column[row];
  EXPECT_EQ(SummarizeSeisekiRace(Key(kDay, 12), "").chaku[0], "");
  EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), next[0] + next[1]) << "kept as it is";
}

}  // namespace
}  // namespace tavrin
