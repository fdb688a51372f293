// Which races of a day make its standard, and what each adds: one race a
// day written into the store, its day computed.
#include "prediction/standard_time_day.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "prediction/standard_time_cache.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/prediction/kijun_store.h"

namespace tavrin {
namespace {

constexpr char kDate[] = "20240601";

// A time in tenths as the runner record holds it: m ss t.
std::string TimeText(int tenths) {
  char text[16];
  std::snprintf(text, sizeof text, "%d%03d", tenths / 600, tenths % 600);
  return text;
}

// One race of the day and how its runners ran.
struct RaceSpec {
  const char* jyo = "01";
  int track = 17;  // turf
  int kyori = 1200;
  int going = 1;
  int weather = 1;
  const char* syubetu = "13";
  const char* jouken = "010";
  const char* kigou = "000";
  const char* grade = " ";
  int starters = 8;
  char kind = '7';
  // The fastest runner's time in tenths; the second is 0.2 s slower, the
  // others 2 s. Last 3 furlongs 35.0, 35.2 and 36.0.
  int time = 701;
  const char* kyoriText = nullptr;  // the distance field as given
  const char* raceNum = "01";
};

std::vector<std::string> RaceRecords(const RaceSpec& r) {
  const std::string key = std::string(kDate) + r.jyo + "0101" + r.raceNum;
  const bool dirt = r.track >= 23 && r.track <= 29;
  RecordBuilder ra("RA", r.kind);
  ra.Set(RA::RaceKey, key)
      .Set(RA::GradeCD, r.grade)
      .Set(RA::SyubetuCD, r.syubetu)
      .Set(RA::KigoCD, r.kigou)
      .Set(RA::JyokenCD.At(5), r.jouken)
      .Set(RA::TrackCD, r.track)
      .Set(RA::TorokuTosu, r.starters)
      .Set(RA::SyussoTosu, r.starters)
      .Set(RA::TenkoCD, r.weather)
      .Set(dirt ? RA::DirtBabaCD : RA::SibaBabaCD, r.going);
  if (r.kyoriText != nullptr) {
    ra.Set(RA::Kyori, r.kyoriText);
  } else {
    ra.Set(RA::Kyori, r.kyori);
  }
  std::vector<std::string> records{ra.Build()};
  for (int n = 1; n <= r.starters; ++n) {
    const int time = n == 1 ? r.time : n == 2 ? r.time + 2 : r.time + 20;
    const int last3f = n == 1 ? 350 : n == 2 ? 352 : 360;
    records.push_back(RecordBuilder("SE", '7')
                          .Set(SE::RaceKey, key)
                          .Set(SE::Umaban, n)
                          .Set(SE::KettoNum, 2020100000 + n)
                          .Set(SE::Time, TimeText(time))
                          .Set(SE::HaronTimeL3, last3f)
                          .Build());
  }
  return records;
}

class StandardTimeDayTest : public test::KijunStoreTest {
 protected:
  // The day of one race: its cells, or nullopt when it was not computed.
  std::optional<KijunTimeDay> Day(const RaceSpec& r, KijunVariant variant = KijunVariant::kAll) {
    ClearYear("2024");
    Store(RaceRecords(r));
    return Compute(kDate, r.jyo, variant);
  }
  // The day computed; the damage it met in faults_.
  std::optional<KijunTimeDay> Compute(const std::string& date, const std::string& jyoCD,
                                      KijunVariant variant = KijunVariant::kAll) {
    faults_ = StoreFaults();
    return ComputeKijunTimeDay(date, jyoCD, variant, faults_);
  }

  StoreFaults faults_;
};

TEST_F(StandardTimeDayTest, QualifyingRacesAddTheirValueWithTheClassAdjustment) {
  // Turf 1200 m, runners 32.3 and 32.4 s: race value 32.4 s (324 tenths).
  struct Case {
    const char* name;
    RaceSpec race;
    int surface, going;  // the cell it adds to
    int sum;             // 0: the race does not qualify
  } cases[] = {
      {"type 13 +4, outside the major courses −2", {}, 0, 0, 326},
      {"at a major course no −2", {.jyo = "06"}, 0, 0, 328},
      {"grade A +1 and no −2", {.grade = "A"}, 0, 0, 329},
      {"grade B no −2", {.grade = "B"}, 0, 0, 328},
      {"grade C −2", {.grade = "C"}, 0, 0, 326},
      {"type 14, condition 16 +4 +4", {.syubetu = "14", .jouken = "016"}, 0, 0, 330},
      {"type 13, open class +4 +5", {.jouken = "999"}, 0, 0, 331},
      {"type 12, open class +5", {.syubetu = "12", .jouken = "999"}, 0, 0, 327},
      {"type 12, condition 10 +4", {.syubetu = "12"}, 0, 0, 326},
      {"type 12, condition 16 nothing", {.syubetu = "12", .jouken = "016"}, 0, 0, 322},
      {"dirt 1400 m, type 13, condition 5: +4 −4 −2",
       {.track = 23, .kyori = 1400, .jouken = "005", .time = 830}, 1, 0, 322},
      {"稍重 in the rain", {.going = 2, .weather = 3}, 0, 1, 326},
      {"不良 on dirt", {.track = 24, .going = 4, .weather = 4}, 1, 3, 326},
      {"symbol A", {.kigou = "A00"}, 0, 0, 326},
      {"symbol N", {.kigou = "N01"}, 0, 0, 326},
      {"1600 m never", {.kyori = 1600, .time = 960}, 0, 0, 0},
      {"1401 m", {.kyori = 1401, .time = 830}, 0, 0, 0},
      {"良 in the rain", {.weather = 3}, 0, 0, 0},
      {"going not given", {.going = 0}, 0, 0, 0},
      {"type 11", {.syubetu = "11"}, 0, 0, 0},
      {"type 15", {.syubetu = "15"}, 0, 0, 0},
      {"turf condition 5", {.jouken = "005"}, 0, 0, 0},
      {"dirt condition 5 at a major course", {.jyo = "06", .track = 23, .jouken = "005"}, 1, 0, 0},
      {"dirt condition 5 of type 12", {.track = 23, .syubetu = "12", .jouken = "005"}, 1, 0, 0},
      {"maiden race", {.track = 23, .jouken = "703"}, 1, 0, 0},
      {"symbol B", {.kigou = "B00"}, 0, 0, 0},
      {"symbol with 2 second", {.kigou = "020"}, 0, 0, 0},
      {"7 starters", {.starters = 7}, 0, 0, 0},
      {"jump race", {.track = 51}, 0, 0, 0},
      {"distance not digits", {.kyoriText = "12 0"}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<KijunTimeDay> day = Day(c.race);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->nichiji, "01");
    EXPECT_EQ(day->count[c.surface][c.going], c.sum > 0 ? 1 : 0);
    EXPECT_EQ(day->sum[c.surface][c.going], c.sum);
  }
}

TEST_F(StandardTimeDayTest, TheVariantChoosesTheRacesOfItsTable) {
  struct Case {
    const char* name;
    int track;
    KijunVariant variant;
    bool taken;
  } cases[] = {
      {"inner race for the inner table", 17, KijunVariant::kInner, true},
      {"outer race not for the inner table", 18, KijunVariant::kInner, false},
      {"inner race not for the plain table", 11, KijunVariant::kOuter, false},
      {"straight race for the outer request", 10, KijunVariant::kOuter, true},
      {"outer race for the straight request", 12, KijunVariant::kStraight, true},
      {"every race without a variant", 11, KijunVariant::kAll, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<KijunTimeDay> day = Day({.jyo = "08", .track = c.track}, c.variant);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->count[0][0], c.taken ? 1 : 0);
  }
}

TEST_F(StandardTimeDayTest, ARunnerWhoseTimeDoesNotConvertTakesNoPart) {
  // With 15 starters the race value needs three timed runners; the third
  // fastest has no time, the others no last 3 furlongs.
  RaceSpec race{.starters = 15};
  std::vector<std::string> records = RaceRecords(race);
  for (std::size_t i = 3; i < records.size(); ++i) {
    RecordBuilder se("SE", '7');
    se.Set(SE::RaceKey, std::string(FieldText(records[i], SE::RaceKey)))
        .Set(SE::Umaban, static_cast<std::int64_t>(i))
        .Set(SE::KettoNum, 2020100000 + static_cast<std::int64_t>(i))
        .Set(SE::Time, i == 3 ? "0000" : "1121")
        .Set(SE::HaronTimeL3, i == 3 ? 360 : 0);
    records[i] = se.Build();
  }
  Store(records);
  std::optional<KijunTimeDay> day = Compute(kDate, "01");
  ASSERT_TRUE(day);
  EXPECT_EQ(day->count[0][0], 0);

  // The same runner with its time in digits makes the value: (323 + 324 + 332 + 1) div 3 = 326, −2 +4.
  ClearYear("2024");
  Store(RaceRecords(race));
  day = Compute(kDate, "01");
  ASSERT_TRUE(day);
  EXPECT_EQ(day->sum[0][0], 328);
}

TEST_F(StandardTimeDayTest, ADayIsNotComputedUntilItsResultsAndRunnersAreStored) {
  EXPECT_FALSE(Day({.kind = '2'})) << "race not final";
  ClearYear("2024");
  std::vector<std::string> records = RaceRecords({});
  Store({records[0]});
  EXPECT_FALSE(Compute(kDate, "01")) << "runner file missing";
  EXPECT_EQ(faults_.Text(), "") << "the runners are not published yet";
  EXPECT_EQ(ReadKTHiduke(), "00000000");
  Store({records.begin() + 1, records.end()});
  const std::optional<KijunTimeDay> day = Compute(kDate, "01");
  ASSERT_TRUE(day);
  EXPECT_EQ(day->sum[0][0], 326);
  EXPECT_EQ(ReadKTHiduke(), kDate);
  // No race file, or no race 1: nothing.
  EXPECT_FALSE(Compute("20240602", "01"));
}

// A day whose race or runner file lost records of the racecourse (cut at a
// record's end), was emptied, or has a folder in its place once gave a
// line of the races left, or none without a word: it gives no line, and
// the damage comes back; a damage at another racecourse of the day leaves
// it. The files are kept as they are.
TEST_F(StandardTimeDayTest, ADamagedDayGivesNoLineAndItsDamageComesBack) {
  const std::vector<std::string> first = RaceRecords({});
  const std::vector<std::string> second = RaceRecords({.raceNum = "02"});
  const std::vector<std::string> other = RaceRecords({.jyo = "02"});
  auto join = [](std::initializer_list<std::vector<std::string>> parts, std::size_t dropLast = 0) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    all.resize(all.size() - dropLast);
    return all;
  };
  const std::string raPath = JraDataDir + "/2024/RA/RA" + kDate + ".dat";
  const std::string sePath = JraDataDir + "/2024/SE/SE" + kDate + ".dat";
  struct Case {
    const char* name;
    std::vector<std::string> records;
    const char* emptied;  // the file emptied afterwards, or a folder put in its place ("/" after)
    std::string told;     // "" for a day that is computed
  };
  const Case cases[] = {
      {"a sound day", join({first, second, other}), nullptr, ""},
      {"runners cut after the second race's seventh", join({first, other, second}, 1), nullptr,
       "ファイルが壊れています: " + sePath + "\n札幌2Rの出走馬のレコードが8頭のうち7頭分しかありません"},
      {"races cut after the first", join({first, other, {second.begin() + 1, second.end()}}), nullptr,
       "ファイルが壊れています: " + raPath + "\n札幌2Rのレースのレコードがありません（出走馬のレコードはあります）"},
      {"an emptied runner file", join({first, second}), "SE",
       "ファイルが壊れています: " + sePath + "\nレコードが1件もありません"},
      {"an emptied race file", join({first, second}), "RA",
       "ファイルが壊れています: " + raPath + "\nレコードが1件もありません"},
      {"a folder in the runner file's place", join({first, second}), "SE/",
       "ファイルが壊れています: " + sePath + "\nファイルの代わりにフォルダがあります"},
      {"runners of another racecourse cut", join({first, second, other}, 1), nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearYear("2024");
    Store(c.records);
    if (c.emptied) {
      const std::string type(c.emptied, 2);
      const std::string path = type == "RA" ? raPath : sePath;
      ASSERT_TRUE(sys::DeleteFile(path));
      if (std::string(c.emptied).ends_with("/")) {
        ASSERT_TRUE(sys::CreateDir(path));
      } else {
        ASSERT_TRUE(sys::WriteWholeFile(path, ""));
      }
    }
    const std::string raBytes = sys::ReadWholeFile(raPath).value_or("");
    const std::string seBytes = sys::ReadWholeFile(sePath).value_or("");
    const std::optional<KijunTimeDay> day = Compute(kDate, "01");
    EXPECT_EQ(faults_.Text(), c.told);
    if (c.told.empty()) {
      ASSERT_TRUE(day);
      EXPECT_EQ(day->count[0][0], 2);
    } else {
      EXPECT_FALSE(day);
    }
    EXPECT_EQ(sys::ReadWholeFile(raPath).value_or(""), raBytes);
    EXPECT_EQ(sys::ReadWholeFile(sePath).value_or(""), seBytes);
  }
}

}  // namespace
}  // namespace tavrin
