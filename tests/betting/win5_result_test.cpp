// The WIN5 result check: the final result, a day without a winner, the
// result so far with the winners of the legs run, and a result not yet in.
#include "betting/win5_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/reference_data.h"
#include "tests/store/damaged_files.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

constexpr char kDay[] = "20261213";

// The day's WIN5 record: the winning combination, the no-winner flag, the
// payout and winning tickets, and the tickets alive after each leg.
std::string WF(const char* kumiban, int noWinner, std::int64_t pay, std::int64_t tickets,
               const std::array<std::int64_t, 5>& alive) {
  RecordBuilder b("WF", '2');
  b.Set(WF::KaisaiDate, kDay).Set(WF::TekichunashiFlag, noWinner);
  b.Set(WF::PayKumiban.At(1), kumiban).Set(WF::PayPay.At(1), pay).Set(WF::PayTekichuHyo.At(1), tickets);
  for (int n = 1; n <= 5; ++n) b.Set(WF::YukoHyo.At(n), alive[static_cast<size_t>(n - 1)]);
  return b.Build();
}

TEST(Win5Kekka, TellsTheFinalResultOrHowFarTheWin5HasRun) {
  struct Case {
    const char* name;
    std::string wf;
    const char* message;
  } cases[] = {
      {"no winner", WF("0102101803", 1, 0, 0, {900, 80, 7, 1, 0}),
       "結果：１－２－10－18－３　的中者が出ませんでした!!"},
      {"paid", WF("1104090112", 0, 12345670, 25, {900, 80, 7, 30, 25}),
       "結果：11－４－９－１－12　配当：12345670円 （25票）"},
      {"no winner wins over a payout", WF("0102030405", 1, 500, 3, {9, 8, 7, 6, 3}),
       "結果：１－２－３－４－５　的中者が出ませんでした!!"},
      {"after leg 3", WF("", 0, 0, 0, {900000, 80000, 7000, 0, 0}), "途中結果：I　（生き残り：7000票）"},
      {"after leg 1 of a large pool", WF("", 0, 0, 0, {12345678901, 0, 0, 0, 0}),
       "途中結果：I　（生き残り：12345678901票）"},
      {"no leg run", WF("", 0, 0, 0, {0, 0, 0, 0, 0}), "WIN5結果は、まだ確定していません。"},
      {"a record cut short", WF("", 0, 0, 0, {5, 0, 0, 0, 0}).substr(0, 60), "WIN5結果は、まだ確定していません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Win5KekkaMessage(ReadWin5Kekka(c.wf), "I"), c.message);
  }
}

// A real WIN5 record of the service, final: the result as the service
// published it; with its payout taken away, the tickets alive after leg 5.
TEST(Win5Kekka, ReadsTheServicesRecord) {
  REQUIRE_REFERENCE("jvdata", "samples/WF.rec");
  const auto rec = sys::ReadWholeFile(test_reference::ReferenceDir("jvdata") + "/samples/WF.rec");
  ASSERT_TRUE(rec.has_value());
  EXPECT_EQ(Win5KekkaMessage(ReadWin5Kekka(*rec), "I"), "結果：14－14－４－14－12　配当：451740円 （1064票）");
  std::string unpaid = *rec;
  unpaid.replace(WF::PayPay.At(1).pos - 1, WF::PayPay.At(1).width, WF::PayPay.At(1).width, ' ');
  EXPECT_EQ(Win5KekkaMessage(ReadWin5Kekka(unpaid), "I"), "途中結果：I　（生き残り：1064票）");
}

class Win5InterimTest : public ::testing::Test {
 protected:
  void SetUp() override { JraDataDir = dir_.Path("JraData"); }
  void TearDown() override {
    EXPECT_EQ(faults_.Text(), "") << "a sound store names nothing";
    JraDataDir.clear();
  }

  static std::string Key(int race) { return std::string(kDay) + "0605040" + std::to_string(race); }

  // Payout records of the day: race number, winner's horse number.
  void StoreWinners(const std::vector<std::pair<int, int>>& winners) const {
    std::string hr;
    for (const auto& [race, umaban] : winners)
      hr += RecordBuilder("HR", '2').Set(HR::RaceKey, Key(race)).Set(HR::PayTansyoUmaban.At(1), umaban).Build();
    const std::string path = DayFilePath(JraDataDir, "HR", kDay, "06");
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, hr));
  }

  sys::test::TempDir dir_;
  StoreFaults faults_;
  const std::array<std::string, 5> legs_{Key(5), Key(6), Key(7), Key(8), Key(9)};
};

TEST_F(Win5InterimTest, ShowsTheWinnersOfTheLegsRunAndAsksForTheOthers) {
  StoreWinners({{5, 3}, {6, 12}, {7, 7}});
  std::vector<std::string> asked;
  const std::string text = Win5InterimText(
      legs_,
      [&](const std::string& key) {
        asked.push_back(key);
        return false;
      },
      faults_);
  EXPECT_EQ(text, "３－12－７－？－？");
  EXPECT_EQ(asked, (std::vector<std::string>{Key(8), Key(9)}));
}

TEST_F(Win5InterimTest, LooksAgainAfterAFetchBroughtTheResults) {
  StoreWinners({{5, 3}});
  const std::string text = Win5InterimText(
      legs_,
      [&](const std::string& key) {
        if (key != Key(6)) return false;
        StoreWinners({{5, 3}, {6, 10}});
        return true;
      },
      faults_);
  EXPECT_EQ(text, "３－10－？－？－？");
}

TEST_F(Win5InterimTest, AnEmptyWinEntryOrAnUnknownLegIsAQuestionMark) {
  StoreWinners({{5, 0}, {6, 1}});
  std::array<std::string, 5> legs = legs_;
  legs[2].clear();
  int asked = 0;
  const std::string text = Win5InterimText(legs, [&](const std::string&) { return ++asked, false; }, faults_);
  EXPECT_EQ(text, "？－１－？－？－？");
  EXPECT_EQ(asked, 2);  // the legs with a key and no payout record
}

// The day's payout file that lost a leg's race beside the race's final
// result (cut before it, emptied, a folder in its place) is damage: named,
// the leg neither asked for again as a race not paid yet nor shown as
// unknown, and the file kept as it is. Legs whose races are not final are
// asked for.
TEST_F(Win5InterimTest, APayoutFileThatLostALegIsNamedNotAskedFor) {
  using test::Damage;
  struct Case {
    const char* name;
    std::optional<Damage> damage;
    const char* told;  // what the fault says after the file's name
  } cases[] = {
      {"sound", std::nullopt, ""},
      {"cut before leg 3", Damage::kCutAtRecord, "中山7Rの払戻のレコードがありません（成績は確定しています）"},
      {"emptied", Damage::kEmptied, "レコードが1件もありません"},
      {"a folder in its place", Damage::kFolder, "ファイルの代わりにフォルダがあります"},
  };
  const std::string hr = DayFilePath(JraDataDir, "HR", kDay, "06");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (sys::DirectoryExists(hr)) {
      ASSERT_TRUE(sys::RemoveDir(hr));
    }
    // Legs 1-3 final and paid, legs 4 and 5 not run yet.
    std::string ra;
    for (int race = 5; race <= 9; ++race)
      ra += RecordBuilder("RA", race <= 7 ? '7' : '2').Set(RA::RaceKey, Key(race)).Build();
    const std::string races = DayFilePath(JraDataDir, "RA", kDay, "06");
    ASSERT_TRUE(sys::ForceDirectories(races.substr(0, races.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(races, ra));
    StoreWinners({{5, 3}, {6, 12}, {7, 7}});
    if (c.damage) test::DamageFile(*c.damage, hr, HR::kLength, Key(7));
    const std::string kept = sys::DirectoryExists(hr) ? std::string() : sys::ReadWholeFile(hr).value_or("");
    std::vector<std::string> asked;
    StoreFaults faults;
    const std::string text = Win5InterimText(
        legs_,
        [&](const std::string& key) {
          asked.push_back(key);
          return false;
        },
        faults);
    if (!c.damage) {
      EXPECT_EQ(text, "３－12－７－？－？");
      EXPECT_EQ(asked, (std::vector<std::string>{Key(8), Key(9)}));
      EXPECT_FALSE(faults.Any());
      continue;
    }
    EXPECT_EQ(text, "") << "no leg shown as unknown";
    EXPECT_EQ(std::count(asked.begin(), asked.end(), Key(7)), 0) << "the damaged leg is not asked for again";
    EXPECT_NE(faults.Text().find(hr), std::string::npos) << faults.Text();
    EXPECT_NE(faults.Text().find(c.told), std::string::npos) << faults.Text();
    if (!sys::DirectoryExists(hr)) {
      EXPECT_EQ(sys::ReadWholeFile(hr).value_or(""), kept) << "kept as it is";
    }
  }
}

}  // namespace
}  // namespace tavrin
