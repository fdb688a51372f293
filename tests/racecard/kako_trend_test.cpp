/*
 * Searches race days written into a temporary store for an earlier running of the open race, and
 * checks the row, finishers, payouts and averages read from it. The race looked for is not an
 * argument: it stands in the globals RaceRyaku3 and RaceGrade, which must be set before a search.
 * A race record becomes a KakoRow in ReadKakoRace, which ReadKakoFinishers and ReadKakoPayouts
 * then fill from the files of the same day, the payouts also adding to sums carried from year to
 * year. Damage met on the way is collected in a StoreFaults.
 */
#include "racecard/kako_trend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "racecard/race_card_state.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_faults.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

struct RaceSpec {
  std::string key;
  std::string name;            // 3-character short name
  std::string jouken = "999";  // condition code of the youngest age
  std::string grade = " ";
  // '7' marks a final race; WriteDay stores payouts for this kind alone, and '0' and '9' are
  // passed over by the search.
  char kind = '7';
  int registered = 16;
};

// The values set here for every race are what ConditionsLinesOfARace expects as "［３歳上，別定］" and
// "芝1200m晴良 16頭"; changing one changes those lines.
std::string RaRecord(const RaceSpec& r) {
  return RecordBuilder("RA", r.kind)
      .Set(RA::RaceKey, r.key)
      .SetZen(RA::Ryakusyo3, r.name)
      .Set(RA::JyokenCD.At(5), r.jouken)
      .Set(RA::GradeCD, r.grade)
      .Set(RA::SyubetuCD, "13")
      .Set(RA::JyuryoCD, "2")
      .Set(RA::Kyori, 1200)
      .Set(RA::TrackCD, "17")
      .Set(RA::TenkoCD, "1")
      .Set(RA::SibaBabaCD, "1")
      .Set(RA::TorokuTosu, r.registered)
      .Set(RA::SyussoTosu, r.registered)
      .Build();
}

std::string Records(const std::vector<RaceSpec>& races) {
  std::string text;
  for (const RaceSpec& r : races) text += RaRecord(r);
  return text;
}

// The constants reappear as text in the dead-heat test: Time 1110 as 1分11秒0, HaronTimeL3 345 as
// 34秒5, the three Jyuni as " 6- 5- 4". No age is set; the expected 牝４ agrees with 2024 less the
// 2020 that opens KettoNum.
std::string Runner(const std::string& key, int position, const std::string& name, const std::string& margin,
                   int umaban = 5) {
  return RecordBuilder("SE", '7')
      .Set(SE::RaceKey, key)
      .Set(SE::KakuteiJyuni, position)
      .SetZen(SE::Bamei, name)
      .Set(SE::KettoNum, "2020100001")
      .Set(SE::SexCD, "2")
      .Set(SE::Time, "1110")
      .Set(SE::ChakusaCD, margin)
      .Set(SE::HaronTimeL3, 345)
      .Set(SE::Futan, 550)
      .Set(SE::Jyuni.At(1), 6)
      .Set(SE::Jyuni.At(2), 5)
      .Set(SE::Jyuni.At(3), 4)
      .Set(SE::Umaban, umaban)
      .Set(SE::Ninki, 12)
      .Set(SE::BaTaijyu, 480)
      .Build();
}

class KakoTrendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JraDataDir = dir_.Path("JraData");
    RaceRyaku3 = "エリ女";
    RaceGrade = "[ＧⅠ]";
  }
  // The two names are globals that outlive the fixture, so they are cleared lest a later test
  // search for this race.
  void TearDown() override {
    RaceRyaku3.clear();
    RaceGrade.clear();
  }
  // Appends records to the day file of type for date.
  void Write(std::string_view type, const std::string& date, const std::string& records) {
    // The venue is always 05 and must agree with the venue in Key, or the records would lie in
    // another venue's file.
    const std::string path = DayFilePath(JraDataDir, type, date, "05");
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    // A file not there yet reads as empty, so the first call for a day creates it and later calls
    // add to its end.
    const std::string old = sys::ReadWholeFile(path).value_or("");
    ASSERT_TRUE(sys::WriteWholeFile(path, old + records));
  }
  // A day whose races (final unless said) have their payouts.
  void WriteDay(const std::vector<RaceSpec>& races) {
    // The first race gives the date for the whole list, so the list must not be empty and its
    // races must share one day.
    const std::string date = races.front().key.substr(0, 8);
    Write("RA", date, Records(races));
    for (const RaceSpec& r : races)
      if (r.kind == '7') Write("HR", date, RecordBuilder("HR", '2').Set(HR::RaceKey, r.key).Build());
  }
  static std::string Key(const std::string& date, const std::string& race = "11") {
    // Gives the 16 characters of a race key: 20241110 with race 11 becomes 2024111005050811, the
    // venue standing right after the date.
    return date + "05050" + "8" + race;
  }
  sys::test::TempDir dir_;
};

TEST(KakoMonthOrderTest, NearestMonthsFirstWrappedIntoTheYear) {
  // At equal distance the earlier month comes first: for January that is 12 before 2, then 11
  // before 3, and the month six away, 7, comes last.
  const std::vector<int> january{1, 12, 2, 11, 3, 10, 4, 9, 5, 8, 6, 7};
  const std::vector<int> june{6, 5, 7, 4, 8, 3, 9, 2, 10, 1, 11, 12};
  const std::vector<int> december{12, 11, 1, 10, 2, 9, 3, 8, 4, 7, 5, 6};
  EXPECT_EQ(KakoMonthOrder(1), january);
  EXPECT_EQ(KakoMonthOrder(6), june);
  EXPECT_EQ(KakoMonthOrder(12), december);
}

TEST_F(KakoTrendTest, FindsTheSameRaceUnderItsOwnOrAnEarlierName) {
  struct Case {
    const char* open;
    const char* grade;
    std::vector<RaceSpec> file;
    int expected;
  };
  // All records share one key, so only name, conditions, grade and kind can decide the match.
  const std::string k = "2024111005050811";
  // expected is the place of the match counted from 1, with 0 for none. Where it is 2, the first
  // record is a near miss, so taking the first record, or the first of that name, fails.
  const Case cases[] = {
      {"エリ女", "[ＧⅠ]", {{k, "天皇賞"}, {k, "エ女王"}}, 2},
      {"エリ女", "[ＧⅠ]", {{k, "エリ女", "999", " ", '0'}, {k, "エリ女", "999", " ", '9'}}, 0},
      // A graded race of this name is never the open-class race of the same name.
      {"フェア", "[ＧⅢ]", {{k, "フェア", "005"}, {k, "フェア", "999"}}, 2},
      {"フェア", "", {{k, "フェア", "999"}, {k, "フェア", "005"}}, 2},
      {"フェア", "[ＧⅢ]", {{k, "テ３牝"}}, 1},
      {"フェア", "", {{k, "テ３牝"}}, 0},
      {"アイビ", "[ＧⅢ]", {{k, "アイビ", "999", "E"}, {k, "アイビ", "999", "C"}}, 2},
      {"アイビ", "[ Ｌ ]", {{k, "アイビ", "999", "C"}, {k, "アイビ", "999", "E"}}, 2},
      {"オーロ", "", {{k, "オーロ", "009"}}, 0},
      {"朝ＦＳ", "[ＧⅠ]", {{k, "朝日３"}}, 1},
      {"京都２", "[ＧⅢ]", {{k, "京都３"}}, 1},
      {"ア２Ｓ", "", {{k, "ア３Ｓ"}}, 1},
  };
  for (const Case& c : cases) {
    RaceRyaku3 = c.open;
    RaceGrade = c.grade;
    EXPECT_EQ(FindKakoRaceIn(Records(c.file)), c.expected) << c.open << " " << c.grade;
  }
}

// The day files of a month are searched earliest first, whatever order the
// folder lists them in (a folder may list the newest file first).
TEST_F(KakoTrendTest, EarliestDayOfTheNearestMonthWins) {
  WriteDay({{Key("20240224"), "エリ女"}});
  WriteDay({{Key("20241201"), "天皇賞"}});
  WriteDay({{Key("20241208", "09"), "天皇賞"}, {Key("20241208"), "エ女王"}});
  WriteDay({{Key("20241215"), "エリ女"}});
  StoreFaults faults;
  // For January the order is 1, 12, 2, so December is searched before February. The 1st holds only
  // another race, the 8th has the race second in its file, and the 15th comes too late.
  EXPECT_EQ(std::string(FindKakoYear(2024, 1, faults).substr(11, 16)), Key("20241208"));
  EXPECT_EQ(std::string(FindKakoYear(2024, 2, faults).substr(11, 16)), Key("20240224"));
  // No day of 2023 was written: a year without files is simply not found and counts as no fault.
  EXPECT_EQ(FindKakoYear(2023, 12, faults), "");
  EXPECT_FALSE(faults.Any()) << faults.Text();
}

// A year whose race a damaged day file touches (its race, runner or payout
// records), or whose race may be among those a damaged race file lost
// before it is found, cannot be told: the search ends there with the
// damage noted, rather than giving a later race or a row without its
// finishers or payouts.
TEST_F(KakoTrendTest, AYearADamagedDayFileTouchesIsNotFoundAndToldSo) {
  const std::string early = "20241110", late = "20241117";
  struct Case {
    const char* name;
    const char* type;  // the damaged file of the early day; nullptr: none
    std::string bytes;  // what it holds then
    bool found;         // the early day's race is found
  } cases[] = {
      {"sound", nullptr, "", true},
      {"the race's runner file cut at a record's end", "SE", Runner(Key(early), 1, "イチ", "   "), false},
      {"the payout file emptied", "HR", "", false},
      {"the race file cut before the race, its runners stored", "RA",
       Records({{.key = Key(early, "10"), .name = "天皇賞", .registered = 1}}), false},
      {"a folder in the race file's place", "RA", "folder", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a store of its own, so the damage of one case does not reach the next.
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    // The registered counts, 1 and 2, equal the runner records written below, so the undamaged day
    // is complete and the sound case notes no fault.
    WriteDay({{.key = Key(early, "10"), .name = "天皇賞", .registered = 1},
              {.key = Key(early), .name = "エリ女", .registered = 2}});
    Write("SE", early, Runner(Key(early, "10"), 1, "ベツ", "   ") + Runner(Key(early), 1, "イチ", "   ") +
                           Runner(Key(early), 2, "ニ", "K  ", 6));
    // The later day holds the same race, so a search that stepped over the damaged day would come
    // upon this one instead of ending empty.
    WriteDay({{Key(late), "エリ女"}});
    std::string path;
    if (c.type) {
      path = DayFilePath(JraDataDir, c.type, early, "05");
      // The file must go first, since a folder can't be made under a name that a file still holds.
      ASSERT_TRUE(sys::DeleteFile(path));
      if (c.bytes == "folder") {
        ASSERT_TRUE(sys::ForceDirectories(path));
      } else {
        ASSERT_TRUE(sys::WriteWholeFile(path, c.bytes));
      }
    }
    StoreFaults faults;
    const std::string race = FindKakoYear(2024, 11, faults);
    EXPECT_EQ(race.empty() ? "" : std::string(race.substr(11, 16)), c.found ? Key(early) : "");
    // Exactly one file may be reported, and the check below wants it to be the damaged one, not a
    // sound file of the same day.
    ASSERT_EQ(faults.Files().size(), c.type ? 1u : 0u) << faults.Text();
    if (c.type) {
      EXPECT_EQ(faults.Files().front().path, path);
    }
  }
}

TEST_F(KakoTrendTest, ConditionsLinesOfARace) {
  struct Case {
    std::string key, jouken, grade, raceLine;
  };
  const Case cases[] = {
      {"2018070101010811", "016", " ", "札幌 エリ女（1600万）"},
      {"2020070101010811", "016", " ", "札幌 エリ女（３勝ｸﾗｽ）"},
      {"2020070101010811", "999", " ", "札幌 エリ女（オープン）"},
  };
  for (const Case& c : cases) {
    // The second argument is 2020 even for the race of 2018, so the class name must follow the
    // race's own date: code 016 reads 1600万 in 2018 and ３勝ｸﾗｽ in 2020.
    const KakoRow row = ReadKakoRace(RaRecord({c.key, "エリ女", c.jouken, c.grade}), 2020);
    EXPECT_EQ(row.raceLine, c.raceLine) << c.key << c.jouken;
    EXPECT_EQ(row.date, "07/01");
    EXPECT_EQ(row.joukenLine, "［３歳上，別定］");
    EXPECT_EQ(row.courseLine, "芝1200m晴良 16頭");
  }
}

TEST_F(KakoTrendTest, DeadHeatForFirstShowsTwoWinnersThenTheThird) {
  const std::string key = Key("20241110");
  // The runners are stored out of finishing order and with one of race 10 among them: the reader
  // has to sort by position, leave out the other race and drop the fourth.
  Write("SE", "20241110",
        Runner(key, 4, "ヨン", "112", 4) + Runner(key, 1, "イチ", "   ") + Runner(key, 3, "サン", "112", 3) +
            Runner(key, 1, "ドウチャク", "D  ", 6) + Runner(Key("20241110", "10"), 2, "ベツ", "K  "));
  KakoRow row = ReadKakoRace(RaRecord({key, "エリ女"}), 2024);
  StoreFaults faults;
  ReadKakoFinishers(row, faults);
  EXPECT_FALSE(faults.Any()) << faults.Text();
  ASSERT_EQ(row.finisherCount, 3);
  const char* places[] = {"１着", "１着", "３着"};
  // Only the first line shows a time; the lines after it show the margin, where code D gives 同着
  // and 112 gives １1/2.
  const char* times[] = {"1分11秒0", "  同着", " １1/2"};
  for (int line = 0; line < 3; ++line) {
    EXPECT_EQ(row.finishers[line].place, places[line]);
    EXPECT_EQ(row.finishers[line].time, times[line]);
    EXPECT_EQ(row.finishers[line].winner, line < 2);
  }
  const KakoFinisher& first = row.finishers[0];
  EXPECT_EQ(first.seirei, "牝４");
  EXPECT_EQ(first.agari, "34秒5");
  EXPECT_EQ(first.ichi, " 6- 5- 4");
  EXPECT_EQ(first.ninki, "５番12人");
  EXPECT_EQ(first.taiju, "480㌔");
  // Four bytes hold two full-width digits only where the string literals use two bytes for each,
  // as in Shift JIS; in UTF-8 this comparison would fail. The digits come from Futan 550.
  EXPECT_EQ(first.kishu.substr(0, 4), "５５");
}

TEST_F(KakoTrendTest, NoFinishersUnlessTheRaceIsFinal) {
  const std::string key = Key("20241110");
  Write("SE", "20241110", Runner(key, 1, "イチ", "   "));
  // Kind '2' is not final, so the winner stored above must not be shown.
  KakoRow row = ReadKakoRace(RaRecord({key, "エリ女", "999", " ", '2'}), 2024);
  StoreFaults faults;
  ReadKakoFinishers(row, faults);
  EXPECT_EQ(row.finisherCount, 0);
}

TEST_F(KakoTrendTest, YearWithoutQuinellaCountsTheBracketQuinella) {
  const std::string withQuinella = Key("20241110"), without = Key("20241117");
  Write("HR", "20241110",
        RecordBuilder("HR", '2')
            .Set(HR::RaceKey, withQuinella)
            .Set(HR::PayTansyoPay.At(1), 250)
            .Set(HR::PayUmarenPay.At(1), 1230)
            .Set(HR::PayWakurenPay.At(1), 990)
            .Build());
  Write("HR", "20241117",
        RecordBuilder("HR", '2')
            .Set(HR::RaceKey, without)
            .Set(HR::PayTansyoPay.At(1), 251)
            .Set(HR::PayWakurenPay.At(1), 800)
            .Build());
  // One set of sums runs through both calls, as the averages below are taken over the two races.
  KakoPayoutSums sums;
  KakoRow a = ReadKakoRace(RaRecord({withQuinella, "エリ女"}), 2024);
  KakoRow b = ReadKakoRace(RaRecord({without, "エリ女"}), 2024);
  StoreFaults faults;
  ReadKakoPayouts(a, sums, faults);
  ReadKakoPayouts(b, sums, faults);
  EXPECT_FALSE(faults.Any()) << faults.Text();
  EXPECT_EQ(a.tanPay, "   250");
  EXPECT_EQ(a.umarenPay, "     1230");
  EXPECT_EQ(b.wakurenPay, "      800");
  // 250 and 251 make 501, and half of that, 250.5, is rounded up to 251.
  EXPECT_EQ(KakoAverageText("平均単勝配当", sums.tanSum, sums.tanCount), "平均単勝配当   251円");
  // The first race adds its quinella 1230 and not its bracket quinella 990; the second has only
  // the bracket's 800. (1230 + 800) / 2 is 1015.
  EXPECT_EQ(KakoAverageText("平均馬連配当", sums.renSum, sums.renCount), "平均馬連配当  1015円");
  // With a count of 0 there is nothing to divide by, and the label stands alone.
  EXPECT_EQ(KakoAverageText("平均馬連配当", 0, 0), "平均馬連配当");
}

TEST(KakoSpTextTest, RoundedTensAsTwoFullWidthDigits) {
  EXPECT_EQ(KakoSpText(0), "");
  EXPECT_EQ(KakoSpText(10), "SP指数…０１");
  // 95 / 10 is 9.5, which rounds up to 10; a value of 0 gives no text at all.
  EXPECT_EQ(KakoSpText(95), "SP指数…１０");
  EXPECT_EQ(KakoSpText(990), "SP指数…９９");
}

}  // namespace
}  // namespace tavrin
