// An open race for the odds loaders: the race 2024-05-26 Tokyo (05) race 11
// with its runners, an empty store and KOL folder under a temporary folder,
// and verbs that write odds records into the store's day files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/race_key.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "store/layouts_odds.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin::test {

class OddsTest : public ::testing::Test {
 protected:
  static constexpr char kKey[] = "2024052605021211";

  void SetUp() override {
    ResetRaceDayState();
    ResetRaceCardState();
    ResetOddsState();
    JraDataDir = dir_.Path("JraData");
    KolDataDir = dir_.Path("KolData");
    CardKind = kCardRegular;
    OpenRace(kKey, 5);
  }
  void TearDown() override {
    ResetRaceDayState();
    ResetRaceCardState();
    ResetOddsState();
    JraDataDir.clear();
    KolDataDir.clear();
  }

  // Opens the race of key with runners 1..runners, brackets as the data
  // service draws them for that count, none scratched.
  static void OpenRace(const std::string& key, int runners) {
    OpenRaceKey = key;
    RaceHiduke = RaceKey(key).Hiduke();
    RaceJyoCD = RaceKey(key).JyoCD();
    RaceNumStr = RaceKey(key).RaceNum();
    RunnerCount = runners;
    // Up to 8 runners one a bracket; else each bracket holds runners / 8
    // horses, the last runners % 8 brackets one more.
    int n = 1;
    for (int waku = 1; waku <= 8; ++waku) {
      const int count = runners <= 8 ? (waku <= runners ? 1 : 0) : runners / 8 + (waku > 8 - runners % 8 ? 1 : 0);
      for (int c = 0; c < count && n <= runners; ++c, ++n) {
        WakubanArr[n] = static_cast<std::uint8_t>(waku);
        IjouArr[n] = 0;
      }
    }
  }

  // An odds record of type for key with data kind kind; the caller sets the
  // rest.
  static RecordBuilder Odds(const std::string& type, const std::string& key = kKey, char kind = '5') {
    RecordBuilder b(type, kind);
    b.Set(O1::RaceKey, key);
    return b;
  }

  // Appends records to the day file of type of the open race's day.
  void WriteDay(const std::string& type, std::initializer_list<std::string> records) {
    WriteFile(DayFilePath(JraDataDir, type, RaceHiduke, RaceJyoCD), records);
  }

  static void WriteFile(const std::string& path, const std::vector<std::string>& records) {
    ASSERT_FALSE(path.empty());
    std::string bytes = sys::ReadWholeFile(path).value_or("");
    for (const std::string& rec : records) {
      ASSERT_FALSE(rec.empty()) << "a record could not be built";
      bytes += rec;
    }
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }

  sys::test::TempDir dir_;
};

}  // namespace tavrin::test
