/*
 * Builds a small, fixed store through the record writer, with no random content, so that different
 * runs start from the same records. Master records are filed first, then the two race days, then
 * the odds of the last day; the writer is flushed and settled before the watch file is added. The
 * records refer to each other by the shared constants and by RaceKeyOf, so a changed key or code
 * has to stay the same wherever it is used.
 */
#include "tests/fuzz/fuzz_store.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "store/layouts_master.h"
#include "store/layouts_odds.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "store/record_store.h"
#include "store/record_writer.h"
#include "store/store_error.h"
#include "store/watch_file.h"

namespace tavrin::fuzz {
namespace {

// The records of one race day, as the data service sends them: races,
// runners, payouts.
std::vector<std::string> DayRecords(const std::string& date) {
  // Kept apart by kind so that the result lists both races first, then the four runners, then the
  // payouts.
  std::vector<std::string> races, runners, payouts;
  for (int n = 1; n <= 2; ++n) {
    const std::string key = RaceKeyOf(date, n);
    races.push_back(RecordBuilder("RA", '7')
                        .Set(RA::RaceKey, key)
                        .SetZen(RA::Hondai, n == 1 ? "テスト特別" : "テストステークス")
                        .Set(RA::Kyori, n == 1 ? 1600 : 2000)
                        .Set(RA::TrackCD, n == 1 ? "10" : "23")
                        .Set(RA::TorokuTosu, 2)
                        .Set(RA::SyussoTosu, 2)
                        .Build());
    // Race 1: horses 1 and 3; race 2: horses 2 and 4; the jockey on 1 and 2.
    for (int umaban = 1; umaban <= 2; ++umaban) {
      const int horse = umaban == 1 ? n : n + 2;
      // Number, finishing place and popularity are all umaban, so number 1 wins each race as the
      // favourite; the payout and the odds record below repeat this and must change with it.
      runners.push_back(RecordBuilder("SE", '7')
                            .Set(SE::RaceKey, key)
                            .Set(SE::Umaban, umaban)
                            .Set(SE::KettoNum, kHorse[horse])
                            .SetZen(SE::Bamei, kHorseName)
                            .Set(SE::KisyuCode, umaban == 1 ? kJockey : kOtherJockey)
                            .Set(SE::Futan, 550 + 10 * umaban)
                            .Set(SE::NyusenJyuni, umaban)
                            .Set(SE::KakuteiJyuni, umaban)
                            .Set(SE::Time, 1345 + umaban)
                            .Set(SE::Ninki, umaban)
                            .Build());
    }
    // The win payout names number 1, the winner above, and differs by race: 160 for race 1 and 170
    // for race 2.
    payouts.push_back(RecordBuilder("HR", '2')
                          .Set(HR::RaceKey, key)
                          .Set(HR::TorokuTosu, 2)
                          .Set(HR::SyussoTosu, 2)
                          .Set(HR::PayTansyoUmaban.At(1), "01")
                          .Set(HR::PayTansyoPay.At(1), 150 + 10 * n)
                          .Set(HR::PayTansyoNinki.At(1), 1)
                          .Build());
  }
  std::vector<std::string> all = races;
  all.insert(all.end(), runners.begin(), runners.end());
  all.insert(all.end(), payouts.begin(), payouts.end());
  return all;
}

std::vector<std::string> MasterRecords() {
  std::vector<std::string> records;
  for (int n = 1; n <= 4; ++n) records.push_back(HorseRecordOf(n));
  for (const char* code : {kJockey, kOtherJockey})
    records.push_back(
        RecordBuilder("KS").Set(KS::KisyuCode, code).Set(KS::SetYear.At(1), "2024").SetZen(KS::KisyuName, "テスト").Build());
  records.push_back(SireRecord());
  // A second breeding horse, which no horse record made here names as a parent; HorseRecordOf
  // refers to kSire alone.
  records.push_back(
      RecordBuilder("HN").Set(HN::HansyokuNum, "1100000323").Set(HN::SexCD, "1").SetZen(HN::Bamei, "テスト").Build());
  return records;
}

// Covers the same two runners as DayRecords, with number 1 again the favourite.
std::string OddsRecord(const std::string& key) {
  return RecordBuilder("O1", '4')
      .Set(O1::RaceKey, key)
      .Set(O1::TansyoOdds.At(1), "0053")
      .Set(O1::TansyoNinki.At(1), "01")
      .Set(O1::TansyoOdds.At(2), "0124")
      .Set(O1::TansyoNinki.At(2), "02")
      .Build();
}

// Any result other than kFiled counts as a failure and is reported with the record's two-letter
// kind, which lets MakeFuzzStore stop at the first record that is not filed.
bool File(const std::string& rec, const std::string& spec) {
  if (FileRecord(rec, spec) == FileResult::kFiled) return true;
  std::fprintf(stderr, "the writer did not file a %s record: %s\n", rec.substr(0, 2).c_str(),
               LastStoreError().Text().c_str());
  return false;
}

}  // namespace

// Gives 16 characters, for example 2024120106050102 for race 2 of the first day. The zero before n
// is fixed, so n must be a single digit.
std::string RaceKeyOf(const std::string& date, int n) { return date + "060501" + "0" + std::to_string(n); }

// n indexes kHorse directly: entry 0 is an empty placeholder, and above 4 the read would run past
// the array.
std::string HorseRecordOf(int n) {
  return RecordBuilder("UM", '1')
      .Set(UM::KettoNum, kHorse[n])
      .SetZen(UM::Bamei, kHorseName)
      .Set(UM::SexCD, "1")
      .Set(UM::KettoHansyokuNum.At(1), kSire)
      .Build();
}

std::string SireRecord() {
  return RecordBuilder("HN").Set(HN::HansyokuNum, kSire).Set(HN::SexCD, "1").SetZen(HN::Bamei, kHorseName).Build();
}

bool MakeFuzzStore() {
  // The day and the index start are set before anything is filed. Both race days lie between them:
  // 20240101, then 20241201 and 20241208, then 20241210.
  TodayStr = kToday;
  TodayYear = 2024;
  PersonIndexStart = "20240101";
  for (const std::string& rec : MasterRecords())
    if (!File(rec, "DIFN")) return false;
  for (const char* date : {kFirstDay, kLastDay})
    for (const std::string& rec : DayRecords(date))
      if (!File(rec, "RACE")) return false;
  // Only the last day gets odds, so the store holds races both with and without them.
  for (int n = 1; n <= 2; ++n)
    if (!File(OddsRecord(RaceKeyOf(kLastDay, n)), "DIFN")) return false;
  // What the writer and its follow-ups hold back goes to the files, which
  // then settle.
  if (!FlushHeldFiles() || !FlushStoreFiles() || !SettleStoreFiles() || !ResetRecordWriter()) {
    std::fprintf(stderr, "the writer did not settle the store: %s\n", LastStoreError().Text().c_str());
    return false;
  }
  // Horse 2 is watched since its race of the first day.
  NeraiumaRecord watched;
  // The key must be that of a race horse 2 ran in: race 2 has horses 2 and 4. Its year is also the
  // 2024 passed below, which selects the watch file.
  watched.raceKey = RaceKeyOf(kFirstDay, 2);
  watched.horseId = kHorse[2];
  watched.name = kHorseName;
  watched.sex = "牡";
  watched.rank = "Ａ";
  return RegisterNeraiumaRecord(YosouDir, 2024, watched).result == NeraiumaResult::kDone;
}

}  // namespace tavrin::fuzz
