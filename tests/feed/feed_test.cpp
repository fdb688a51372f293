// The generated feed: records of the right form, one world per seed, runs,
// payouts and odds that agree, and realtime files that the service hands
// out as the race day's clock passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/race_key.h"
#include "racecard/race_pace.h"
#include "store/earned_prize.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/fs.h"
#include "sys/jvlink.h"
#include "sys/local_data_service.h"
#include "sys/text.h"
#include "tests/feed/shared_feed.h"
#include "tests/sys/fixtures.h"
#include "tools/feed/calendar.h"
#include "tools/feed/feed_writer.h"
#include "tools/feed/progress.h"
#include "tools/feed/race_records.h"
#include "tools/feed/realtime.h"
#include "tools/feed/world.h"

namespace tavrin::feed {
namespace {

WorldOptions SmallWorld(std::uint64_t seed) {
  WorldOptions o;
  o.today = *ParseDate("20240524");  // a Friday: the weekend of 25 and 26 May is to come
  o.weeks = 3;
  o.seed = seed;
  o.horsesPerCrop = 400;
  return o;
}

std::vector<std::string> SplitRecords(const std::string& bytes) {
  std::vector<std::string> records;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const int length = RecordLength(bytes.substr(at, 2));
    if (length == 0 || at + length > bytes.size()) {
      records.push_back(bytes.substr(at));  // the rest, which fails the length check
      break;
    }
    records.push_back(bytes.substr(at, length));
    at += length;
  }
  return records;
}

class FeedTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    world_ = new World(BuildWorld(SmallWorld(11)));
    dir_ = new sys::test::TempDir();
    std::string error;
    // Written once a run for all the processes of this suite.
    feedDir_ = test::SharedFeed(*world_, "small-world-11", dir_->Path(), error);
    ASSERT_NE(feedDir_, "") << error;
    // Every record of the stored files by type.
    for (const FeedFileOut& f : StoredFiles(*world_)) {
      for (const std::string& r : SplitRecords(f.bytes)) (*stored_)[r.substr(0, 2)].push_back(r);
    }
  }
  static void TearDownTestSuite() {
    delete world_;
    delete dir_;
    stored_->clear();
  }

  // The service over the feed with its clock at now.
  std::unique_ptr<sys::LocalDataService> Service(const std::string& now) {
    now_ = now;
    auto s = std::make_unique<sys::LocalDataService>(feedDir_, [this] { return now_; });
    EXPECT_EQ(s->JVInit("UNKNOWN1.97"), 0);
    return s;
  }
  // Every record a request hands out.
  static std::vector<std::string> ReadAll(sys::JVLink& s) {
    std::vector<std::string> out;
    std::vector<char> buffer;
    std::string name;
    for (;;) {
      const int n = s.JVRead(buffer, sys::kJVReadSize, name);
      if (n == 0) break;
      if (n < -1) {
        ADD_FAILURE() << "read " << n;
        break;
      }
      if (n > 0) out.emplace_back(buffer.data(), n);
    }
    return out;
  }
  static const Race& WeekendRace(int weekday, int venue, int raceNum) {
    int seen = -1;
    std::string jyo;
    for (const Race& r : world_->races) {
      if (!r.thisWeekend || Weekday(r.day) != weekday) continue;
      if (r.jyo != jyo) {
        jyo = r.jyo;
        ++seen;
      }
      if (seen == venue && r.raceNum == raceNum) return r;
    }
    throw std::logic_error("no such race");
  }

  static World* world_;
  static sys::test::TempDir* dir_;
  static std::string feedDir_;  // the feed of world_, only read
  static std::map<std::string, std::vector<std::string>>* stored_;
  std::string now_;
};

World* FeedTest::world_ = nullptr;
sys::test::TempDir* FeedTest::dir_ = nullptr;
std::string FeedTest::feedDir_;
std::map<std::string, std::vector<std::string>>* FeedTest::stored_ = new std::map<std::string, std::vector<std::string>>;

bool DigitsOrBlanks(std::string_view t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
         t.find_first_not_of(' ') == std::string_view::npos;
}

// Every field holds what its kind says, as in the service's own records.
void CheckRecord(const std::string& rec, const std::string& where) {
  const RecordLayout* layout = FindRecordLayout(rec.substr(0, 2));
  ASSERT_NE(layout, nullptr) << where << " type " << rec.substr(0, 2);
  ASSERT_EQ(static_cast<int>(rec.size()), layout->length) << where;
  ASSERT_TRUE(rec.ends_with("\r\n")) << where;
  ASSERT_TRUE(ParseDate(std::string(MakeDate(rec)))) << where;
  for (const FieldEntry& e : layout->fields) {
    for (int i = 1; i <= e.count; ++i) {
      for (int j = 1; j <= e.innerCount; ++j) {
        std::string_view text = FieldText(rec, e.At(i, j));
        const std::string path(e.path);
        if (e.kind == FieldKind::kDigits) {
          // A time difference carries its sign.
          if (path == "TimeDiff" && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
          // An overseas racecourse code is a letter and a digit ("A8").
          std::string digits(text);
          const std::size_t course =
              path.ends_with("JyoCD") ? 0 : (path == "id.*" && digits.size() >= 10 ? 8 : std::string::npos);
          if (course < digits.size() && digits[course] >= 'A' && digits[course] <= 'M') digits[course] = '0';
          ASSERT_TRUE(DigitsOrBlanks(digits)) << where << " " << path << "[" << i << "] \"" << text << "\"";
        } else {
          ASSERT_EQ(sys::Utf8ToSjis(sys::SjisToUtf8(text)), text) << where << " " << path;
        }
        if (path == "id.*" || path.ends_with("Date.*")) {
          const std::string date(text.substr(0, 8));
          ASSERT_TRUE(date == "00000000" || ParseDate(date)) << where << " " << path;
        }
      }
    }
  }
}

TEST_F(FeedTest, EveryRecordHasItsLengthAndFieldsOfTheirKind) {
  std::set<std::string> types;
  auto check = [&](const std::vector<FeedFileOut>& files) {
    for (const FeedFileOut& f : files) {
      for (const std::string& r : SplitRecords(f.bytes)) {
        CheckRecord(r, f.path);
        types.insert(r.substr(0, 2));
        if (HasFatalFailure()) return;
      }
    }
  };
  check(StoredFiles(*world_));
  check(RealtimeFiles(*world_));
  for (const char* t : {"RA", "SE", "HR", "H1", "H6", "O1", "O2", "O3", "O4", "O5", "O6", "UM", "KS", "CH", "BR", "BN",
                        "HN", "SK", "WH", "AV", "JC", "WE", "TC", "CC", "TK", "HC", "YS", "WF", "RC", "HS"}) {
    EXPECT_TRUE(types.count(t)) << t;
  }
}

TEST_F(FeedTest, OneSeedMakesOneWorld) {
  const World a = BuildWorld(SmallWorld(5));
  const World b = BuildWorld(SmallWorld(5));
  const World c = BuildWorld(SmallWorld(6));
  const auto fa = StoredFiles(a), fb = StoredFiles(b), fc = StoredFiles(c);
  ASSERT_EQ(fa.size(), fb.size());
  for (std::size_t i = 0; i < fa.size(); ++i) {
    EXPECT_EQ(fa[i].path, fb[i].path);
    EXPECT_TRUE(fa[i].bytes == fb[i].bytes) << fa[i].path;
  }
  const auto ra = RealtimeFiles(a), rb = RealtimeFiles(b);
  ASSERT_EQ(ra.size(), rb.size());
  for (std::size_t i = 0; i < ra.size(); ++i) EXPECT_TRUE(ra[i].bytes == rb[i].bytes) << ra[i].path;
  bool differ = fa.size() != fc.size();
  for (std::size_t i = 0; !differ && i < fa.size(); ++i) differ = fa[i].bytes != fc[i].bytes;
  EXPECT_TRUE(differ);
}

// The final runner records of each race, by race key.
std::map<std::string, std::vector<std::string>> RunnersByRace(const std::vector<std::string>& se) {
  std::map<std::string, std::vector<std::string>> races;
  for (const std::string& r : se) {
    if (DataKind(r) == '7') races[std::string(FieldText(r, SE::RaceKey))].push_back(r);
  }
  return races;
}

// Horse numbers in a passing-order text, in order (no groups are written).
std::vector<int> PassingOrder(const std::string& text) {
  std::vector<int> order;
  int n = 0;
  for (char c : text + ",") {
    if (c >= '0' && c <= '9') {
      n = n * 10 + (c - '0');
    } else if (c == ',' || c == '-') {
      order.push_back(n);
      n = 0;
    } else {
      break;
    }
  }
  return order;
}

TEST_F(FeedTest, RunnersAgreeWithTheirRaces) {
  const auto runners = RunnersByRace((*stored_)["SE"]);
  int races = 0;
  for (const std::string& ra : (*stored_)["RA"]) {
    if (DataKind(ra) != '7') continue;
    ++races;
    const std::string key(FieldText(ra, RA::RaceKey));
    SCOPED_TRACE(key);
    const auto& field = runners.at(key);
    ASSERT_EQ(static_cast<int>(field.size()), FieldInt(ra, RA::TorokuTosu));
    std::vector<const std::string*> byPlace(field.size() + 1, nullptr);
    int starters = 0;
    for (const std::string& se : field) {
      if (FieldInt(se, SE::IJyoCD) == 1) {
        EXPECT_EQ(FieldInt(se, SE::KakuteiJyuni), 0);
        continue;
      }
      ++starters;
      const int place = FieldInt(se, SE::KakuteiJyuni);
      ASSERT_TRUE(place >= 1 && place <= static_cast<int>(field.size()) && !byPlace[place]);
      byPlace[place] = &se;
    }
    ASSERT_EQ(starters, FieldInt(ra, RA::SyussoTosu));
    // Laps add up to the winner's time; times grow with the place.
    auto tenths = [](const std::string& se) {
      const int t = FieldInt(se, SE::Time);
      return t / 1000 * 600 + t % 1000;
    };
    std::vector<int> laps;
    for (int i = 1; i <= 25 && FieldInt(ra, RA::LapTime.At(i)) > 0; ++i) laps.push_back(FieldInt(ra, RA::LapTime.At(i)));
    int total = 0;
    for (int lap : laps) total += lap;
    const int winner = tenths(*byPlace[1]);
    EXPECT_EQ(total, winner);
    // The leader passed 600 m from the line at this time; nobody passed it sooner.
    const int leaderAt600 = winner - laps[laps.size() - 1] - laps[laps.size() - 2] - laps[laps.size() - 3];
    EXPECT_GE(winner - FieldInt(*byPlace[1], SE::HaronTimeL3), leaderAt600);
    for (int p = 2; p <= starters; ++p) {
      const std::string& se = *byPlace[p];
      EXPECT_GE(tenths(se), tenths(*byPlace[p - 1]));
      char diff[8];
      std::snprintf(diff, sizeof diff, "+%03d", tenths(se) - winner);
      EXPECT_EQ(FieldText(se, SE::TimeDiff), diff);
      EXPECT_EQ(FieldText(se, SE::ChakuUmaKettoNum.At(1)), FieldText(*byPlace[1], SE::KettoNum));
      EXPECT_NE(FieldTrim(se, SE::ChakusaCD), "");
      EXPECT_GE(tenths(se) - FieldInt(se, SE::HaronTimeL3), leaderAt600);
    }
    // The corner texts give each runner's corner positions.
    for (int block = 1; block <= 4; ++block) {
      const int corner = FieldInt(ra, RA::Corner.At(block));
      if (corner == 0) continue;
      const std::vector<int> order = PassingOrder(FieldTrim(ra, RA::CornerJyuni.At(block)));
      ASSERT_EQ(static_cast<int>(order.size()), starters);
      for (std::size_t k = 0; k < order.size(); ++k) {
        for (const std::string& se : field) {
          if (FieldInt(se, SE::Umaban) == order[k]) {
            EXPECT_EQ(FieldInt(se, SE::Jyuni.At(corner)), static_cast<int>(k) + 1);
          }
        }
      }
    }
  }
  EXPECT_GT(races, 100);
}

TEST_F(FeedTest, HorsesCareersCountTheirRuns) {
  std::map<std::string, std::array<int, 2>> runs;  // horse id: runs, wins before this weekend
  const int weekend = world_->weekendSat;
  for (const std::string& se : (*stored_)["SE"]) {
    if (DataKind(se) != '7' || FieldInt(se, SE::IJyoCD) == 1) continue;
    if (*ParseDate(RaceKey(FieldText(se, SE::RaceKey)).Hiduke()) >= weekend) continue;
    auto& r = runs[std::string(FieldText(se, SE::KettoNum))];
    ++r[0];
    if (FieldInt(se, SE::KakuteiJyuni) == 1) ++r[1];
  }
  std::map<std::string, std::string> um;
  for (const std::string& rec : (*stored_)["UM"]) um[std::string(FieldText(rec, UM::KettoNum))] = rec;
  ASSERT_FALSE(runs.empty());
  for (const auto& [id, r] : runs) {
    ASSERT_TRUE(um.count(id)) << id;
    const std::string counts(FieldText(um[id], UM::ChakuSogo));
    int total = 0;
    for (int i = 0; i < 6; ++i) total += std::stoi(counts.substr(3 * i, 3));
    EXPECT_GE(total, r[0]) << id;
    EXPECT_GE(std::stoi(counts.substr(0, 3)), r[1]) << id;
  }
}

// Sum of a placing-count group (six 3-digit counts).
int CountSum(std::string_view counts) {
  int total = 0;
  for (int i = 0; i < 6; ++i) total += std::stoi(std::string(counts.substr(3 * i, 3)));
  return total;
}

// Runs and wins of a placing-count group of six counts of width digits.
std::array<int, 2> RunsAndWins(std::string_view counts, int width) {
  std::array<int, 2> r{};
  for (int i = 0; i < 6; ++i) r[0] += std::stoi(std::string(counts.substr(width * i, width)));
  r[1] = std::stoi(std::string(counts.substr(0, width)));
  return r;
}

// The masters are published again with the weekend's final results, made
// on its Monday: a horse's, a jockey's, a trainer's and an owner's figures
// grow by the runs and wins of the weekend's final results, the others stay;
// before the Monday only the masters of the feed's day are served.
TEST_F(FeedTest, MastersAfterTheWeekendCountItsRuns) {
  const int monday = world_->weekendSat + 2;
  const std::string before = DateText(world_->options.today - 1);
  const std::string after = DateText(monday);
  struct Kind {
    const char* type;
    Field code;
    Field counts;
    int width;
    Field fromRunner;  // the runner's field naming the member; a blank field: no counts
  };
  const Kind kinds[] = {
      {"UM", UM::KettoNum, UM::ChakuSogo, 3, SE::KettoNum},
      {"KS", KS::KisyuCode, KS::ChakuKaisuHeichi.At(1), 6, SE::KisyuCode},
      {"CH", CH::ChokyosiCode, CH::ChakuKaisuHeichi.At(1), 6, SE::ChokyosiCode},
      {"BN", BN::BanusiCode, BN::ChakuKaisu.At(1), 6, SE::BanusiCode},
      {"BR", BR::BreederCode, {}, 0, {}},
  };
  {
    auto s = Service(Stamp(monday - 1, 23 * 60));
    int reads = 0, downloads = 0;
    std::string last;
    ASSERT_EQ(s->JVOpen("DIFN", "00000000000000", 4, reads, downloads, last), 0);
    for (const std::string& r : ReadAll(*s)) {
      if (!r.starts_with("RA") && !r.starts_with("SE")) {
        EXPECT_EQ(MakeDate(r), before) << r.substr(0, 2);
      }
    }
  }
  auto s = Service(Stamp(monday, 11 * 60));
  int reads = 0, downloads = 0;
  std::string last;
  ASSERT_EQ(s->JVOpen("RACE", "00000000000000", 4, reads, downloads, last), 0);
  // Runs and wins of the weekend's final results by member, for each kind.
  std::map<std::string, std::map<std::string, std::array<int, 2>>> weekend;
  for (const std::string& se : ReadAll(*s)) {
    if (!se.starts_with("SE") || DataKind(se) != '7' || FieldInt(se, SE::IJyoCD) == 1) continue;
    if (*ParseDate(RaceKey(FieldText(se, SE::RaceKey)).Hiduke()) < world_->weekendSat) continue;
    for (const Kind& k : kinds) {
      if (k.width == 0) continue;
      auto& r = weekend[k.type][std::string(FieldText(se, k.fromRunner))];
      ++r[0];
      if (FieldInt(se, SE::KakuteiJyuni) == 1) ++r[1];
    }
  }
  ASSERT_EQ(s->JVOpen("DIFN", "00000000000000", 4, reads, downloads, last), 0);
  std::map<std::string, std::map<std::string, std::map<std::string, std::string>>> masters;  // type: made: code: record
  for (const std::string& r : ReadAll(*s)) {
    for (const Kind& k : kinds) {
      if (r.starts_with(k.type)) masters[k.type][std::string(MakeDate(r))][std::string(FieldText(r, k.code))] = r;
    }
  }
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.type);
    auto& made = masters[k.type];
    ASSERT_EQ(made.size(), 2u);
    ASSERT_FALSE(made[before].empty());
    ASSERT_EQ(made[after].size(), made[before].size());
    int grown = 0;
    for (const auto& [code, rec] : made[before]) {
      ASSERT_TRUE(made[after].count(code)) << code;
      if (k.width == 0) continue;
      const std::array<int, 2> was = RunsAndWins(FieldText(rec, k.counts), k.width);
      const std::array<int, 2> now = RunsAndWins(FieldText(made[after][code], k.counts), k.width);
      const std::array<int, 2> ran = weekend[k.type][code];
      EXPECT_EQ(now[0], was[0] + ran[0]) << code;
      EXPECT_EQ(now[1], was[1] + ran[1]) << code;
      grown += ran[0] > 0;
    }
    if (k.width > 0) {
      EXPECT_GT(grown, 10);
    }
  }
}

// A horse's class earnings read the same on the weekend's Sunday evening,
// where the program adds to the masters' figure what each of the weekend's
// results earns by its rule, as on the Monday, from the masters that count
// the weekend.
TEST_F(FeedTest, MastersAfterTheWeekendAddTheClassEarningsTheProgramAdds) {
  const int sunday = world_->weekendSat + 1;
  // The weekend's results as the race days' realtime data leave them on the
  // Sunday evening: the last race and runner records of each race.
  auto s = Service(Stamp(sunday, 23 * 60));
  std::map<std::string, std::string> races;                  // race key: RA
  std::map<std::string, std::map<std::string, std::string>> runners;  // horse id: race key: SE
  for (const int day : {world_->weekendSat, sunday}) {
    ASSERT_EQ(s->JVRTOpen("0B12", DateText(day)), 0);
    for (const std::string& r : ReadAll(*s)) {
      const std::string key(FieldText(r, RA::RaceKey));
      if (r.starts_with("RA")) races[key] = r;
      if (r.starts_with("SE")) runners[std::string(FieldText(r, SE::KettoNum))][key] = r;
    }
  }
  int reads = 0, downloads = 0;
  std::string last;
  ASSERT_EQ(s->JVOpen("DIFN", "00000000000000", 4, reads, downloads, last), 0);
  std::map<std::string, std::int64_t> sundayFigure;  // horse id: class earnings
  for (const std::string& um : ReadAll(*s)) {
    if (!um.starts_with("UM")) continue;
    sundayFigure[std::string(FieldText(um, UM::KettoNum))] = FieldInt(um, UM::RuikeiSyutokuHeichi);
  }
  int earning = 0;
  for (const auto& [id, runs] : runners) {
    ASSERT_TRUE(sundayFigure.count(id)) << id;
    for (const auto& [key, se] : runs) {
      ASSERT_TRUE(races.count(key)) << key;
      const std::string& ra = races[key];
      const auto text = [](std::string_view rec, Field f) { return std::string(FieldText(rec, f)); };
      const std::int64_t added = std::stoll(CalcShuutokuShoukin(
          ra, key, text(ra, RA::SyubetuCD), text(ra, RA::KigoCD), text(ra, RA::GradeCD), text(ra, RA::JyokenCD.At(5)),
          text(se, SE::KakuteiJyuni), text(se, SE::DochakuTosu), text(se, SE::Honsyokin),
          static_cast<std::int32_t>(sundayFigure[id]), true, text(ra, RA::Hondai)));
      sundayFigure[id] += added;
      earning += added > 0;
    }
  }
  EXPECT_GT(earning, 10);
  s = Service(Stamp(sunday + 1, 11 * 60));
  ASSERT_EQ(s->JVOpen("DIFN", "00000000000000", 4, reads, downloads, last), 0);
  int mondays = 0;
  for (const std::string& um : ReadAll(*s)) {
    if (!um.starts_with("UM") || MakeDate(um) != DateText(sunday + 1)) continue;
    ++mondays;
    const std::string id(FieldText(um, UM::KettoNum));
    ASSERT_TRUE(sundayFigure.count(id)) << id;
    EXPECT_EQ(FieldInt(um, UM::RuikeiSyutokuHeichi), sundayFigure[id]) << id;
  }
  EXPECT_EQ(mondays, static_cast<int>(sundayFigure.size()));
}

bool CentralCourse(std::string_view jyo) { return jyo >= "01" && jyo <= "10"; }

// A horse's central placings broken down by track, by going and by
// distance add up to its central placings and hold its runs.
TEST_F(FeedTest, HorsesPlacingsByTrackGoingAndDistanceFollowTheirRuns) {
  const auto counts = [](std::string_view field) {
    std::array<int, 6> c{};
    for (int i = 0; i < 6; ++i) c[i] = std::stoi(std::string(field.substr(3 * i, 3)));
    return c;
  };
  // Track breakdown by the track code: turf straight, right, left; dirt
  // straight, right, left; jump.
  const auto trackBlock = [](int track) {
    if (track >= 51) return 6;
    if (track == 10) return 0;
    if (track >= 11 && track <= 16) return 2;
    if (track >= 17 && track <= 22) return 1;
    if (track == 29) return 3;
    return track == 23 || track == 25 || track == 27 ? 5 : 4;
  };
  std::map<std::string, std::string> races;
  for (const std::string& ra : (*stored_)["RA"]) races[std::string(FieldText(ra, RA::RaceKey))] = ra;
  // The runs the records count: [0] before the weekend, [1] with its runs
  // too (the records made on its Monday).
  std::map<std::string, std::array<std::array<int, 6>, 7>> fromRuns[2];
  const int weekend = world_->weekendSat;
  for (const std::string& se : (*stored_)["SE"]) {
    const std::string key(FieldText(se, SE::RaceKey));
    const int place = FieldInt(se, SE::KakuteiJyuni);
    if (DataKind(se) != '7' || place == 0 || !CentralCourse(RaceKey(key).JyoCD()) || !races.count(key)) continue;
    for (int withWeekend = 0; withWeekend < 2; ++withWeekend) {
      if (!withWeekend && *ParseDate(RaceKey(key).Hiduke()) >= weekend) continue;
      ++fromRuns[withWeekend][std::string(FieldText(se, SE::KettoNum))][trackBlock(FieldInt(races[key], RA::TrackCD))]
                [std::min(place, 6) - 1];
    }
  }
  int withRuns = 0;
  std::array<int, 7> usedBlocks{};
  for (const std::string& um : (*stored_)["UM"]) {
    const std::string id(FieldText(um, UM::KettoNum));
    SCOPED_TRACE(id);
    const std::array<int, 6> central = counts(FieldText(um, UM::ChakuChuo));
    std::array<int, 6> byTrack{}, byGoing{}, byDistance{};
    for (int b = 1; b <= 7; ++b) {
      const std::array<int, 6> c = counts(FieldText(um, UM::ChakuKaisuBa.At(b)));
      for (int p = 0; p < 6; ++p) byTrack[p] += c[p];
      if (b == 7) byDistance = c;  // jump races have no distance breakdown
      for (int n : c) usedBlocks[b - 1] += n;
    }
    for (int b = 1; b <= 12; ++b) {
      const std::array<int, 6> c = counts(FieldText(um, UM::ChakuKaisuJyotai.At(b)));
      for (int p = 0; p < 6; ++p) byGoing[p] += c[p];
    }
    for (int b = 1; b <= 6; ++b) {
      const std::array<int, 6> c = counts(FieldText(um, UM::ChakuKaisuKyori.At(b)));
      for (int p = 0; p < 6; ++p) byDistance[p] += c[p];
    }
    EXPECT_EQ(byTrack, central);
    EXPECT_EQ(byGoing, central);
    EXPECT_EQ(byDistance, central);
    // A career that began before the world counts those runs on the
    // horse's surface, right-handed; every other track holds only its runs.
    const auto& from = fromRuns[MakeDate(um) == DateText(weekend + 2) ? 1 : 0];
    const auto runs = from.find(id);
    if (runs == from.end()) continue;
    ++withRuns;
    for (int b = 0; b < 7; ++b) {
      const std::array<int, 6> stored = counts(FieldText(um, UM::ChakuKaisuBa.At(b + 1)));
      for (int p = 0; p < 6; ++p) {
        if (b == 1 || b == 4) {
          EXPECT_GE(stored[p], runs->second[b][p]) << b;
        } else {
          EXPECT_EQ(stored[p], runs->second[b][p]) << b;
        }
      }
    }
  }
  EXPECT_GT(withRuns, 100);
  for (int b : {1, 2, 4, 5}) EXPECT_GT(usedBlocks[b], 0) << "track block " << b;
}

// A jockey's record names the first ride and the first win of the jockey's
// runs in the stored results, and a jockey's or trainer's record the three
// latest graded wins, the newest first: the records of the feed's day from
// the runs before the weekend, the Monday's from the weekend's runs too.
TEST_F(FeedTest, PeoplesFirstRidesAndGradedWinsFollowTheirRuns) {
  std::map<std::string, char> grades;  // race key: grade code
  for (const std::string& ra : (*stored_)["RA"]) grades[std::string(FieldText(ra, RA::RaceKey))] = FieldText(ra, RA::GradeCD)[0];
  struct Seen {
    std::string firstRide, firstWin;
    std::vector<std::string> graded;  // the keys of the graded wins, oldest first
  };
  std::vector<std::string> runs = (*stored_)["SE"];
  std::sort(runs.begin(), runs.end(), [](const std::string& a, const std::string& b) {
    return FieldText(a, SE::RaceKey) < FieldText(b, SE::RaceKey);
  });
  const auto latest = [](const std::vector<std::string>& graded, int k) {
    return k < static_cast<int>(graded.size()) ? graded[graded.size() - 1 - k] : std::string(16, '0');
  };
  const int monday = world_->weekendSat + 2;
  for (const int made : {world_->options.today - 1, monday}) {
    SCOPED_TRACE(DateText(made));
    const int until = made == monday ? monday : world_->weekendSat;  // the runs counted: before this day
    std::map<std::string, Seen> jockeys, trainers;
    for (const std::string& se : runs) {
      const std::string key(FieldText(se, SE::RaceKey));
      if (DataKind(se) != '7' || FieldInt(se, SE::IJyoCD) != 0) continue;
      if (*ParseDate(RaceKey(key).Hiduke()) >= until || !CentralCourse(RaceKey(key).JyoCD())) continue;
      const bool win = FieldInt(se, SE::KakuteiJyuni) == 1;
      const bool graded = grades[key] >= 'A' && grades[key] <= 'D';
      for (Seen* seen : {&jockeys[std::string(FieldText(se, SE::KisyuCode))], &trainers[std::string(FieldText(se, SE::ChokyosiCode))]}) {
        if (seen->firstRide.empty()) seen->firstRide = key;
        if (win && seen->firstWin.empty()) seen->firstWin = key;
        if (win && graded) seen->graded.push_back(key);
      }
    }
    int withGraded = 0;
    for (const std::string& ks : (*stored_)["KS"]) {
      const auto it = jockeys.find(std::string(FieldText(ks, KS::KisyuCode)));
      if (MakeDate(ks) != DateText(made) || it == jockeys.end()) continue;
      SCOPED_TRACE(std::string(FieldText(ks, KS::KisyuCode)));
      EXPECT_EQ(FieldText(ks, KS::HatuKiJyoId.At(1)), it->second.firstRide);
      EXPECT_EQ(FieldText(ks, KS::HatuSyoriId.At(1)), it->second.firstWin.empty() ? std::string(16, '0') : it->second.firstWin);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(FieldText(ks, KS::SaikinJyusyoId.At(k + 1)), latest(it->second.graded, k)) << k;
      if (!it->second.graded.empty()) ++withGraded;
    }
    EXPECT_GT(withGraded, 0);
    for (const std::string& ch : (*stored_)["CH"]) {
      const auto it = trainers.find(std::string(FieldText(ch, CH::ChokyosiCode)));
      if (MakeDate(ch) != DateText(made) || it == trainers.end()) continue;
      for (int k = 0; k < 3; ++k) EXPECT_EQ(FieldText(ch, CH::SaikinJyusyoId.At(k + 1)), latest(it->second.graded, k)) << k;
    }
  }
}

// A horse runs mostly on one surface, as real horses do, so that its past
// runs on the surface of the race it is entered in give its indices
// something to work on.
TEST_F(FeedTest, HorsesRunMostlyOnOneSurface) {
  WorldOptions o = SmallWorld(11);
  o.weeks = 30;
  const World w = BuildWorld(o);
  std::map<std::int64_t, std::array<int, 2>> runs;  // horse id: turf runs, dirt runs
  for (const Race& race : w.races) {
    for (const Runner& rn : race.runners)
      if (!rn.scratched) ++runs[w.horses[rn.horse].kettoNum][race.Turf() ? 0 : 1];
  }
  double share = 0;
  int horses = 0;
  for (const auto& [id, r] : runs) {
    if (r[0] + r[1] < 4) continue;
    share += static_cast<double>(std::max(r[0], r[1])) / (r[0] + r[1]);
    ++horses;
  }
  ASSERT_GT(horses, 100);
  EXPECT_GT(share / horses, 0.8);
}

// Rules every world keeps, whatever its seed: no two runners of a race
// share a name; a parent is older than its foals by three years at least; a
// graded race comes back at its season; a horse keeps to one surface and to
// a band of distances (the race whose course changed on the race day
// aside); an owner's reading is a name.
TEST(FeedWorldRulesTest, EverySeedKeepsTheWorldsRules) {
  for (const std::uint64_t seed : {3u, 17u, 29u}) {
    SCOPED_TRACE(seed);
    WorldOptions o;
    o.today = *ParseDate("20250206");  // a year and a bit: each graded race comes twice
    o.weeks = 60;
    o.seed = seed;
    o.horsesPerCrop = 300;
    const World w = BuildWorld(o);

    std::vector<const Race*> races;
    for (const Race& r : w.races) races.push_back(&r);
    for (const Race& r : w.awayRaces) races.push_back(&r);
    for (const Race* race : races) {
      std::set<std::string> names;
      for (const Runner& rn : race->runners) EXPECT_TRUE(names.insert(w.horses[rn.horse].name).second) << race->Key();
    }

    const auto olderByThree = [&](int parent, int birthYear, const std::string& child) {
      if (parent < 0) return;
      EXPECT_LE(w.parents[parent].birthYear + 3, birthYear) << child << " " << w.parents[parent].name;
    };
    for (const Horse& h : w.horses) {
      olderByThree(h.sire, YearOf(h.birthDay), h.name);
      olderByThree(h.dam, YearOf(h.birthDay), h.name);
    }
    for (const Parent& p : w.parents) {
      olderByThree(p.sire, p.birthYear, p.name);
      olderByThree(p.dam, p.birthYear, p.name);
    }

    // Days of the year (from 0) on which each graded name is run, this
    // weekend's and the meeting days' to come included.
    std::map<std::string, std::vector<int>> gradedDays;
    const auto addGraded = [&](const Race& r) {
      if (r.grade >= 'A' && r.grade <= 'D' && r.Central()) {
        gradedDays[r.name].push_back(r.day - DayNumber(YearOf(r.day), 1, 1));
      }
    };
    for (const Race& r : w.races) addGraded(r);
    for (const MeetingDay& m : w.schedule)
      for (const Race& r : m.graded) addGraded(r);
    int comeBack = 0;
    for (const auto& [name, days] : gradedDays) {
      comeBack += days.size() >= 2;
      for (int a : days) {
        for (int b : days) {
          const int apart = std::abs(a - b);
          EXPECT_LE(std::min(apart, 366 - apart), 14) << name;
        }
      }
    }
    EXPECT_GT(comeBack, 10);

    std::map<int, std::vector<const Race*>> runsOf;  // horse: the races it ran
    for (const Race* race : races) {
      if (race->trackBefore != 0) continue;
      for (const Runner& rn : race->runners)
        if (!rn.scratched) runsOf[rn.horse].push_back(race);
    }
    int severalRuns = 0;
    for (const auto& [horse, runs] : runsOf) {
      std::set<bool> surfaces;
      int shortest = 9999, longest = 0;
      for (const Race* r : runs) {
        surfaces.insert(r->Turf());
        shortest = std::min(shortest, r->kyori);
        longest = std::max(longest, r->kyori);
      }
      severalRuns += runs.size() >= 4;
      EXPECT_EQ(surfaces.size(), 1u) << w.horses[horse].name;
      EXPECT_LE(longest - shortest, 2 * kDistanceBand) << w.horses[horse].name;
    }
    EXPECT_GT(severalRuns, 300);

    for (const Owner& owner : w.owners) {
      EXPECT_FALSE(owner.kana.empty()) << owner.name;
      EXPECT_EQ(owner.kana.find_first_of("0123456789"), std::string::npos) << owner.kana;
    }
  }
}

// A named race keeps its conditions from year to year, as its records show:
// one venue, one distance and track, one age group, class and sex
// condition; a fillies' race holds only fillies and mares, a race for
// colts and fillies no gelding; a name is run in its own weeks of the year,
// and the autumn names in autumn.
TEST(FeedNamedRacesTest, NamedRacesKeepTheirConditionsFromYearToYear) {
  WorldOptions o;
  o.today = *ParseDate("20261210");
  o.weeks = 110;  // every week of the year twice
  o.seed = 8080;
  o.horsesPerCrop = 900;
  const World w = BuildWorld(o);
  struct Seen {
    std::set<std::string> conditions;  // venue, distance, track, age group, class, sex condition
    std::vector<int> days;             // days of the year it was run on
    int months = 0;                    // bit m: run in month m
  };
  std::map<std::string, Seen> named;
  for (const Race& race : w.races) {
    const std::string ra = MakeRA(race, '7', race.day);
    const std::string name = FieldTrim(ra, RA::Hondai);
    if (name.empty()) continue;
    Seen& seen = named[name];
    seen.conditions.insert(std::string(FieldText(ra, RA::JyoCD)) + "/" + std::string(FieldText(ra, RA::Kyori)) + "/" +
                           std::string(FieldText(ra, RA::TrackCD)) + "/" + std::string(FieldText(ra, RA::SyubetuCD)) +
                           "/" + std::string(FieldText(ra, RA::JyokenCD.At(5))) + "/" +
                           std::string(FieldText(ra, RA::KigoCD)));
    seen.days.push_back(race.day - DayNumber(YearOf(race.day), 1, 1));
    seen.months |= 1 << MonthOf(race.day);
    const char sex = FieldText(ra, RA::KigoCD)[1];
    for (const Runner& rn : race.runners) {
      const std::string se = MakeSE(w, race, rn, '7', race.day);
      if (sex == '2') {
        EXPECT_EQ(FieldInt(se, SE::SexCD), 2) << race.Key();
      } else if (sex == '4') {
        EXPECT_NE(FieldInt(se, SE::SexCD), 3) << race.Key();
      }
    }
  }
  int again = 0;
  for (const auto& [name, seen] : named) {
    SCOPED_TRACE(sys::SjisToUtf8(name));
    EXPECT_EQ(seen.conditions.size(), 1u) << sys::SjisToUtf8(*seen.conditions.begin());
    for (int a : seen.days) {
      for (int b : seen.days) {
        const int apart = std::abs(a - b);
        EXPECT_LE(std::min(apart, 365 - apart), 40);
      }
    }
    again += seen.days.size() >= 2;
  }
  EXPECT_GT(again, 200);

  struct Case {
    const char* name;
    const char* conditions;  // as above; "" for a name that is only checked for its season
    int months;              // the months it may be run in
  };
  constexpr int kAutumn = 1 << 9 | 1 << 10 | 1 << 11;
  const Case cases[] = {
      {"中山牝馬ステークス", "06/1800/17/14/999/N23", 1 << 3},
      {"有馬記念", "06/2500/17/13/999/N03", 1 << 12},
      {"ローズステークス", "09/1800/17/12/999/N23", 1 << 9},
      {"阪神ジュベナイルフィリーズ", "09/1600/17/11/999/N23", 1 << 12},
      {"紅葉特別", "", kAutumn},
      {"秋桜特別", "", kAutumn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto it = named.find(c.name);
    ASSERT_NE(it, named.end());
    if (*c.conditions) {
      EXPECT_EQ(*it->second.conditions.begin(), c.conditions);
    }
    EXPECT_EQ(it->second.months & ~c.months, 0);
  }
}

// Races are run at every pace: many at an even one, some slow early with a
// quick finish, some fast early with a tiring one, so that the pace classes
// the indices read from the laps all occur.
TEST_F(FeedTest, RacesAreRunAtEveryPace) {
  std::map<std::string, int> paces;
  int races = 0;
  for (const std::string& ra : (*stored_)["RA"]) {
    if (DataKind(ra) != '7' || !CentralCourse(FieldText(ra, RA::JyoCD))) continue;
    ++paces[GetRacePace(FieldInt(ra, RA::Kyori), std::string(FieldText(ra, RA::LapTime.Span())))];
    ++races;
  }
  ASSERT_GT(races, 100);
  EXPECT_EQ(paces["不明"], 0);
  for (const char* pace : {"超Ｓ", "Ｈ"}) EXPECT_GT(paces[pace] * 10, races) << pace;
  EXPECT_GT((paces["遅Ｍ"] + paces["Ｍ"] + paces["速Ｍ"]) * 3, races);
}

// Local and overseas runs come in DIFN, and the horse's counts of all races
// hold them while its counts of central races do not.
TEST_F(FeedTest, AwayRunsComeWithTheMastersAndCountInAllRaces) {
  struct Case {
    const char* name;
    const char* today;
    char low, high;  // first character of an away racecourse expected: '3'..'6' local, 'A'..'M' overseas
  };
  const Case cases[] = {{"local in May", "20240524", '3', '6'}, {"overseas in October", "20241011", 'A', 'M'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldOptions o = SmallWorld(11);
    o.today = *ParseDate(c.today);
    const World w = BuildWorld(o);
    std::map<std::string, std::array<int, 2>> runs;  // horse id: central, away runs before this weekend
    std::map<std::string, std::string> um;
    std::set<char> awayCodes;
    for (const FeedFileOut& f : StoredFiles(w)) {
      for (const std::string& r : SplitRecords(f.bytes)) {
        if (r.starts_with("UM")) um[std::string(FieldText(r, UM::KettoNum))] = r;
        if (f.path.find("-RAb") != std::string::npos) CheckRecord(r, f.path);  // overseas codes too
        if (!r.starts_with("SE") || DataKind(r) != '7' || FieldInt(r, SE::IJyoCD) == 1) continue;
        if (*ParseDate(RaceKey(FieldText(r, SE::RaceKey)).Hiduke()) >= w.weekendSat) continue;
        const std::string_view jyo = FieldText(r, SE::JyoCD);
        const bool central = CentralCourse(jyo);
        if (!central) {
          EXPECT_TRUE(f.path.starts_with("stored/DIFN/")) << f.path;
          awayCodes.insert(jyo[0]);
        }
        ++runs[std::string(FieldText(r, SE::KettoNum))][central ? 0 : 1];
      }
    }
    EXPECT_TRUE(std::any_of(awayCodes.begin(), awayCodes.end(), [&](char k) { return k >= c.low && k <= c.high; }));
    int awayRunners = 0;
    for (const auto& [id, r] : runs) {
      ASSERT_TRUE(um.count(id)) << id;
      const int all = CountSum(FieldText(um[id], UM::ChakuSogo));
      const int central = CountSum(FieldText(um[id], UM::ChakuChuo));
      EXPECT_GE(central, r[0]) << id;
      EXPECT_EQ(all - central, r[1]) << id;  // every away run is one of the world's
      if (r[1] > 0) ++awayRunners;
    }
    EXPECT_GE(awayRunners, 5);
  }
}

// Each runner of a race works on the slope in the two weeks before it, the
// last time in the week the race card looks at, at its trainer's centre.
TEST_F(FeedTest, RunnersTrainOnTheSlopeBeforeTheirRaces) {
  std::map<std::string, std::vector<const std::string*>> byHorse;
  for (const std::string& hc : (*stored_)["HC"]) byHorse[std::string(FieldText(hc, HC::KettoNum))].push_back(&hc);
  int runners = 0;
  for (const std::string& se : (*stored_)["SE"]) {
    if (DataKind(se) != '2' && DataKind(se) != '7') continue;
    const std::string key(FieldText(se, SE::RaceKey));
    if (!CentralCourse(RaceKey(key).JyoCD())) continue;
    const int raceDay = *ParseDate(RaceKey(key).Hiduke());
    ++runners;
    int lastWeek = 0, twoWeeks = 0;
    for (const std::string* hc : byHorse[std::string(FieldText(se, SE::KettoNum))]) {
      const int day = *ParseDate(std::string(FieldText(*hc, HC::ChokyoDate)));
      if (day >= raceDay || day < raceDay - 14) continue;
      ++twoWeeks;
      if (day >= raceDay - 6) ++lastWeek;
      EXPECT_EQ(FieldInt(*hc, HC::TresenKubun), FieldInt(se, SE::TozaiCD) == 1 ? 0 : 1);
      const int lap4 = FieldInt(*hc, HC::LapTime4), lap3 = FieldInt(*hc, HC::LapTime3);
      const int lap2 = FieldInt(*hc, HC::LapTime2), lap1 = FieldInt(*hc, HC::LapTime1);
      EXPECT_EQ(FieldInt(*hc, HC::HaronTime2), lap2 + lap1);
      EXPECT_EQ(FieldInt(*hc, HC::HaronTime3), lap3 + lap2 + lap1);
      EXPECT_EQ(FieldInt(*hc, HC::HaronTime4), lap4 + lap3 + lap2 + lap1);
      EXPECT_LT(FieldInt(*hc, HC::HaronTime4), 1000);  // a time of 100 s or more shows as 99.9
    }
    ASSERT_GE(twoWeeks, 2) << key;
    ASSERT_GE(lastWeek, 1) << key;
  }
  EXPECT_GT(runners, 1000);
  // This weekend's workouts are there on the Wednesday before it.
  auto s = Service(Stamp(world_->weekendSat - 3, 12 * 60));
  int reads = 0, downloads = 0;
  std::string last;
  ASSERT_EQ(s->JVOpen("SLOP", "00000000000000", 4, reads, downloads, last), 0);
  EXPECT_EQ(last, Stamp(world_->weekendSat - 3, 12 * 60));
}

// The schedule names every central meeting day of this year with its graded
// races, and the meeting days of the weeks to come.
TEST_F(FeedTest, ScheduleListsTheMeetingDaysAndTheirGradedRaces) {
  std::map<std::string, std::string> ys;  // day key: record
  for (const std::string& r : (*stored_)["YS"]) ys[std::string(FieldText(r, YS::DayKey))] = r;
  for (const std::string& ra : (*stored_)["RA"]) {
    const std::string key(FieldText(ra, RA::RaceKey));
    const RaceKey race(key);
    if (!CentralCourse(race.JyoCD()) || YearOf(*ParseDate(race.Hiduke())) != YearOf(world_->options.today)) continue;
    SCOPED_TRACE(key);
    ASSERT_TRUE(ys.count(race.DayKey()));
    const std::string grade(FieldText(ra, RA::GradeCD));
    if (grade < "A" || grade > "D") continue;
    const std::string& day = ys[race.DayKey()];
    bool listed = false;
    for (int i = 1; i <= 3; ++i) {
      listed |= FieldText(day, YS::Hondai.At(i)) == FieldText(ra, RA::Hondai) &&
                FieldText(day, YS::GradeCD.At(i)) == grade && FieldInt(day, YS::Kyori.At(i)) == FieldInt(ra, RA::Kyori);
    }
    EXPECT_TRUE(listed);
  }
  int toCome = 0, gradedToCome = 0;
  for (const auto& [key, r] : ys) {
    if (*ParseDate(RaceKey(key).Hiduke()) <= world_->weekendSat + 1) continue;
    ++toCome;
    EXPECT_EQ(DataKind(r), '1');
    if (FieldTrim(r, YS::Hondai.At(1)) != "") ++gradedToCome;
  }
  EXPECT_GE(toCome, 2 * 2 * kScheduleWeeks);
  EXPECT_GE(gradedToCome, 2 * kScheduleWeeks);
}

TEST_F(FeedTest, PayoutsFollowTheFinishAndTheOdds) {
  const auto runners = RunnersByRace((*stored_)["SE"]);
  std::map<std::string, std::map<std::string, std::string>> odds;  // key: type: record
  for (const char* t : {"O1", "O2", "O3", "O4", "O5", "O6", "H1"}) {
    for (const std::string& r : (*stored_)[t]) odds[std::string(FieldText(r, O1::RaceKey))][t] = r;
  }
  int checked = 0;
  for (const std::string& hr : (*stored_)["HR"]) {
    const std::string key(FieldText(hr, HR::RaceKey));
    SCOPED_TRACE(key);
    int byPlace[4] = {};
    int winOdds = 0, winNinki = 0, starters = 0;
    for (const std::string& se : runners.at(key)) {
      const int p = FieldInt(se, SE::KakuteiJyuni);
      if (p >= 1) ++starters;
      if (p >= 1 && p <= 3) byPlace[p] = FieldInt(se, SE::Umaban);
      if (p == 1) winOdds = FieldInt(se, SE::Odds), winNinki = FieldInt(se, SE::Ninki);
    }
    auto& o = odds.at(key);
    EXPECT_EQ(FieldInt(hr, HR::PayTansyoUmaban.At(1)), byPlace[1]);
    EXPECT_EQ(FieldInt(hr, HR::PayTansyoPay.At(1)), winOdds * 10);
    EXPECT_EQ(FieldInt(hr, HR::PayTansyoNinki.At(1)), winNinki);
    EXPECT_EQ(FieldInt(o["O1"], O1::TansyoOdds.At(byPlace[1])), winOdds);
    // Win odds are the paid-back pool over the horse's votes.
    const std::int64_t pool = FieldInt(o["H1"], H1::HyoTotal.At(1));
    const std::int64_t votes = std::stoll(std::string(FieldText(o["H1"], H1::HyoTansyoHyo.At(byPlace[1]))));
    EXPECT_EQ(winOdds, std::max<std::int64_t>(10, pool * 8 / votes));
    // Fields of 7 or fewer pay two places.
    for (int i = 1; i <= (starters <= 7 ? 2 : 3); ++i) {
      const int horse = FieldInt(hr, HR::PayFukusyoUmaban.At(i));
      const int pay = FieldInt(hr, HR::PayFukusyoPay.At(i));
      EXPECT_EQ(horse, byPlace[i]);
      EXPECT_GE(pay, FieldInt(o["O1"], O1::FukusyoOddsLow.At(horse)) * 10);
      EXPECT_LE(pay, FieldInt(o["O1"], O1::FukusyoOddsHigh.At(horse)) * 10);
    }
    const int a = std::min(byPlace[1], byPlace[2]), b = std::max(byPlace[1], byPlace[2]);
    char kumi[8];
    std::snprintf(kumi, sizeof kumi, "%02d%02d", a, b);
    EXPECT_EQ(FieldText(hr, HR::PayUmarenKumi.At(1)), kumi);
    const int umarenIndex = (a - 1) * (36 - a) / 2 + (b - a);  // pairs before a, then b's place after a
    EXPECT_EQ(FieldInt(hr, HR::PayUmarenPay.At(1)), FieldInt(o["O2"], O2::UmarenOdds.At(umarenIndex)) * 10);
    EXPECT_EQ(FieldText(o["O2"], O2::UmarenKumi.At(umarenIndex)), kumi);
    EXPECT_EQ(FieldText(o["O3"], O3::WideKumi.At(umarenIndex)), kumi);
    EXPECT_EQ(FieldInt(hr, HR::PayUmarenNinki.At(1)), FieldInt(o["O2"], O2::UmarenNinki.At(umarenIndex)));
    EXPECT_EQ(FieldInt(o["O1"], O1::TansyoUmaban.At(byPlace[1])), byPlace[1]);
    EXPECT_EQ(FieldInt(o["O1"], O1::TansyoNinki.At(byPlace[1])), winNinki);
    const int umatanIndex = (byPlace[1] - 1) * 17 + byPlace[2] - (byPlace[2] > byPlace[1] ? 1 : 0);
    EXPECT_EQ(FieldInt(hr, HR::PayUmatanPay.At(1)), FieldInt(o["O4"], O4::UmatanOdds.At(umatanIndex)) * 10);
    std::snprintf(kumi, sizeof kumi, "%02d%02d", byPlace[1], byPlace[2]);
    EXPECT_EQ(FieldText(o["O4"], O4::UmatanKumi.At(umatanIndex)), kumi);
    EXPECT_EQ(FieldInt(hr, HR::PayUmatanNinki.At(1)), FieldInt(o["O4"], O4::UmatanNinki.At(umatanIndex)));
    if (o.count("O6")) {
      int index = 0;
      for (int i = 1; i <= 18; ++i) {
        for (int j = 1; j <= 18; ++j) {
          for (int k = 1; k <= 18; ++k) {
            if (i == j || j == k || i == k) continue;
            ++index;
            if (i == byPlace[1] && j == byPlace[2] && k == byPlace[3]) {
              EXPECT_EQ(FieldInt(hr, HR::PaySanrentanPay.At(1)), FieldInt(o["O6"], O6::SanrentanOdds.At(index)) * 10);
              EXPECT_EQ(FieldInt(o["O6"], O6::SanrentanKumi.At(index)), i * 10000 + j * 100 + k);
              EXPECT_EQ(FieldInt(hr, HR::PaySanrentanNinki.At(1)), FieldInt(o["O6"], O6::SanrentanNinki.At(index)));
            }
          }
        }
      }
    }
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

// Each odds table of every stored odds record: the numbers it lists and
// the popularity that follows its odds.
TEST_F(FeedTest, OddsTablesListTheirNumbersAndRankByOdds) {
  struct Table {
    const char* name;
    const char* type;
    RepeatedField kumi, odds, ninki;
    int numbers;  // horses in a combination
  };
  const Table tables[] = {
      {"win", "O1", O1::TansyoUmaban, O1::TansyoOdds, O1::TansyoNinki, 1},
      {"place", "O1", O1::FukusyoUmaban, O1::FukusyoOddsLow, O1::FukusyoNinki, 1},
      {"quinella", "O2", O2::UmarenKumi, O2::UmarenOdds, O2::UmarenNinki, 2},
      // A wide's lower odds depend on the other placed horses, not on its votes alone.
      {"wide", "O3", O3::WideKumi, {}, O3::WideNinki, 2},
      {"exacta", "O4", O4::UmatanKumi, O4::UmatanOdds, O4::UmatanNinki, 2},
      {"trio", "O5", O5::SanrenKumi, O5::SanrenOdds, O5::SanrenNinki, 3},
      {"trifecta", "O6", O6::SanrentanKumi, O6::SanrentanOdds, O6::SanrentanNinki, 3},
  };
  std::map<std::string, std::string> ra;
  for (const std::string& r : (*stored_)["RA"]) ra[std::string(FieldText(r, RA::RaceKey))] = r;
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    const auto& records = (*stored_)[t.type];
    ASSERT_FALSE(records.empty());
    for (std::size_t n = 0; n < records.size(); n += 37) {
      const std::string& rec = records[n];
      const int registered = FieldInt(ra.at(std::string(FieldText(rec, O1::RaceKey))), RA::TorokuTosu);
      std::vector<std::pair<int, int>> byNinki;  // popularity, odds
      int listed = 0;
      for (int k = 1; k <= t.kumi.count; ++k) {
        const std::string kumi(FieldText(rec, t.kumi.At(k)));
        if (std::stoi(kumi) == 0) continue;
        ++listed;
        std::set<int> horses;
        for (int i = 0; i < t.numbers; ++i) horses.insert(std::stoi(kumi.substr(2 * i, 2)));
        ASSERT_EQ(static_cast<int>(horses.size()), t.numbers) << kumi;
        ASSERT_GE(*horses.begin(), 1) << kumi;
        ASSERT_LE(*horses.rbegin(), registered) << kumi;
        const int ninki = FieldInt(rec, t.ninki.At(k));
        if (ninki > 0) byNinki.emplace_back(ninki, t.odds.count > 0 ? FieldInt(rec, t.odds.At(k)) : 0);
      }
      ASSERT_GT(listed, 0);
      std::sort(byNinki.begin(), byNinki.end());
      ASSERT_FALSE(byNinki.empty());
      EXPECT_EQ(byNinki.front().first, 1);
      for (std::size_t i = 1; i < byNinki.size(); ++i) {
        EXPECT_EQ(byNinki[i].first, static_cast<int>(i) + 1);
        if (t.odds.count > 0) {
          EXPECT_LE(byNinki[i - 1].second, byNinki[i].second) << "popularity " << byNinki[i].first;
        }
      }
    }
  }
}

TEST_F(FeedTest, RealtimeDataArriveWithTheRaceDaysClock) {
  const Race& race = WeekendRace(6, 0, 5);  // the race with the day's scratch
  const std::string key = race.Key();
  const std::string date = DateText(race.day);
  const int post = race.postTime;
  auto at = [&](int minute) { return Stamp(race.day, minute); };

  // Before the race: odds, but no results.
  auto s = Service(at(post - 20));
  EXPECT_EQ(s->JVRTOpen("0B12", key), sys::kJVNoData);
  ASSERT_EQ(s->JVRTOpen("0B30", key), 0);
  const auto early = ReadAll(*s);
  const std::vector<int> times = OddsTimes(race);
  const int published = static_cast<int>(std::count_if(times.begin(), times.end(), [&](int t) { return t <= post - 20; }));
  EXPECT_EQ(static_cast<int>(early.size()), 6 * published);
  // The odds move between announcements.
  EXPECT_NE(early[0].substr(35), early[early.size() - 6].substr(35));

  // After the race: results with final kinds, and the final odds match them.
  s = Service(at(post + 30));
  ASSERT_EQ(s->JVRTOpen("0B12", key), 0);
  const auto results = ReadAll(*s);
  ASSERT_FALSE(results.empty());
  EXPECT_EQ(results.back().substr(0, 3), "HR2");
  ASSERT_EQ(s->JVRTOpen("0B30", key), 0);
  const auto odds = ReadAll(*s);
  EXPECT_EQ(odds.back().substr(0, 3), "O64");
  std::string lastO1;
  for (const auto& r : odds) {
    if (r.starts_with("O1")) lastO1 = r;
  }
  for (const auto& se : results) {
    if (!se.starts_with("SE6") || FieldInt(se, SE::IJyoCD) == 1) continue;
    EXPECT_EQ(FieldInt(se, SE::Odds), FieldInt(lastO1, O1::TansyoOdds.At(FieldInt(se, SE::Umaban))));
  }

  // The scratch is announced in the morning, by date, after the weather.
  s = Service(Stamp(race.day, 7 * 60 + 59));
  EXPECT_EQ(s->JVRTOpen("0B14", date), sys::kJVNoData);
  s = Service(Stamp(race.day, 12 * 60));
  ASSERT_EQ(s->JVRTOpen("0B14", date + "        "), 0);
  std::vector<std::string> types;
  for (const auto& r : ReadAll(*s)) types.push_back(r.substr(0, 2));
  std::vector<std::string> expected;
  for (const auto& t : types) {
    if (t == "WE") expected.push_back("WE");
  }
  ASSERT_GE(expected.size(), 2u);  // one a venue
  expected.push_back("AV");
  expected.push_back("JC");
  EXPECT_EQ(types, expected);
  // The race's own changes come with its body weights, an hour before the post.
  s = Service(at(post - 61));
  ASSERT_EQ(s->JVRTOpen("0B11", key), 0);
  const auto scratch = ReadAll(*s);
  ASSERT_EQ(scratch.size(), 1u);
  EXPECT_EQ(scratch[0].substr(0, 2), "AV");
  s = Service(at(post - 60));
  ASSERT_EQ(s->JVRTOpen("0B11", key), 0);
  const auto weights = ReadAll(*s);
  ASSERT_EQ(weights.size(), 2u);
  EXPECT_EQ(weights[1].substr(0, 2), "WH");
}

// The weekend's changes read back as the program applies them: a card's
// race patched by every change announced before its post shows what the
// results show.
TEST_F(FeedTest, RaceDayChangesTurnTheCardsIntoTheRacesRun) {
  std::map<std::string, std::string> cards, finals;  // race key: RA record
  for (const std::string& r : (*stored_)["RA"]) {
    const std::string key(FieldText(r, RA::RaceKey));
    if (*ParseDate(RaceKey(key).Hiduke()) < world_->weekendSat) continue;
    (DataKind(r) == '2' ? cards : finals)[key] = r;
  }
  ASSERT_FALSE(cards.empty());
  std::map<std::string, int> seen;  // type: records
  for (int day = world_->weekendSat; day <= world_->weekendSat + 1; ++day) {
    auto s = Service(Stamp(day, 23 * 60));
    ASSERT_EQ(s->JVRTOpen("0B14", DateText(day)), 0);
    const auto byDate = ReadAll(*s);
    ASSERT_EQ(s->JVRTOpen("0B11", DateText(day)), 0);
    std::vector<std::string> fromWeights;
    for (const auto& r : ReadAll(*s)) {
      if (!r.starts_with("WH")) fromWeights.push_back(r);
    }
    std::sort(fromWeights.begin(), fromWeights.end());
    std::vector<std::string> sorted = byDate;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(fromWeights, sorted);  // 0B11 of the date carries the same changes
    for (const std::string& c : byDate) {
      ++seen[c.substr(0, 2)];
      // HappyoTime mmddhhmm: minutes of the day.
      const int minute = std::stoi(c.substr(c.starts_with("WE") ? 29 : 31, 2)) * 60 +
                         std::stoi(c.substr(c.starts_with("WE") ? 31 : 33, 2));
      for (auto& [key, card] : cards) {
        const std::string& final = finals.at(key);
        const int post = FieldInt(final, RA::HassoTime);
        if (minute >= post / 100 * 60 + post % 100) continue;  // announced after the race
        if (c.starts_with("WE") && key.starts_with(FieldText(c, WE::DayKey))) {
          const int henko = FieldInt(c, WE::HenkoID);
          if (henko != 3) card.replace(RA::TenkoCD.pos - 1, 1, FieldText(c, WE::TenkoCD));
          if (henko != 2) card.replace(RA::SibaBabaCD.pos - 1, 2, c.substr(WE::SibaBabaCD.pos - 1, 2));
        } else if (c.starts_with("TC") && FieldText(c, TC::RaceKey) == key) {
          EXPECT_EQ(FieldText(c, TC::HassoTimeBefore), FieldText(card, RA::HassoTime));
          card.replace(RA::HassoTime.pos - 1, 4, FieldText(c, TC::HassoTimeAfter));
        } else if (c.starts_with("CC") && FieldText(c, CC::RaceKey) == key) {
          EXPECT_EQ(FieldText(c, CC::KyoriBefore), FieldText(card, RA::Kyori));
          EXPECT_EQ(FieldText(c, CC::TrackCDBefore), FieldText(card, RA::TrackCD));
          card.replace(RA::Kyori.pos - 1, 4, FieldText(c, CC::KyoriAfter));
          card.replace(RA::TrackCD.pos - 1, 2, FieldText(c, CC::TrackCDAfter));
        }
      }
    }
  }
  for (const char* t : {"WE", "AV", "JC", "TC", "CC"}) EXPECT_GT(seen[t], 0) << t;
  EXPECT_GT(seen["WE"], 4);  // mornings of the venues, then Sunday's rain
  for (const auto& [key, card] : cards) {
    SCOPED_TRACE(key);
    const std::string& final = finals.at(key);
    EXPECT_EQ(FieldText(card, RA::HassoTime), FieldText(final, RA::HassoTime));
    EXPECT_EQ(FieldText(card, RA::Kyori), FieldText(final, RA::Kyori));
    EXPECT_EQ(FieldText(card, RA::TrackCD), FieldText(final, RA::TrackCD));
    EXPECT_EQ(FieldText(card, RA::TenkoCD), FieldText(final, RA::TenkoCD));
    const Field going = FieldInt(final, RA::TrackCD) >= 23 ? RA::DirtBabaCD : RA::SibaBabaCD;
    EXPECT_EQ(FieldText(card, going), FieldText(final, going));
  }
}

TEST_F(FeedTest, SpecialRegistrationsNameTheGradedRacesRunners) {
  std::map<std::string, std::vector<std::string>> cards;  // race key: SE records of the card
  for (const std::string& se : (*stored_)["SE"]) {
    if (DataKind(se) == '2') cards[std::string(FieldText(se, SE::RaceKey))].push_back(se);
  }
  const auto& tk = (*stored_)["TK"];
  ASSERT_FALSE(tk.empty());
  for (const std::string& rec : tk) {
    const std::string key(FieldText(rec, TK::RaceKey));
    SCOPED_TRACE(key);
    EXPECT_NE(FieldTrim(rec, TK::Hondai), "");
    const int count = FieldInt(rec, TK::TorokuTosu);
    std::map<std::string, int> weights;  // horse id: weight carried
    for (int i = 1; i <= count; ++i) {
      EXPECT_EQ(FieldInt(rec, TK::UmaNum.At(i)), i);
      EXPECT_GE(FieldInt(rec, TK::UmaFutan.At(i)), 480);
      weights[std::string(FieldText(rec, TK::UmaKettoNum.At(i)))] = FieldInt(rec, TK::UmaFutan.At(i));
    }
    EXPECT_EQ(static_cast<int>(weights.size()), count);  // no horse twice
    EXPECT_EQ(FieldInt(rec, TK::UmaKettoNum.At(count + 1)), 0);
    // Every nominee is of the race's age group and sex.
    const int syubetu = FieldInt(rec, TK::SyubetuCD);
    const char sex = FieldText(rec, TK::KigoCD)[1];
    for (int i = 1; i <= count; ++i) {
      const int age = std::stoi(key.substr(0, 4)) - std::stoi(std::string(FieldText(rec, TK::UmaKettoNum.At(i)).substr(0, 4)));
      const int horseSex = FieldInt(rec, TK::UmaSexCD.At(i));
      EXPECT_TRUE(syubetu == 11 ? age == 2 : syubetu == 12 ? age == 3 : syubetu == 14 ? age >= 4 : age >= 3) << i;
      EXPECT_TRUE(sex == '2' ? horseSex == 2 : sex == '4' ? horseSex != 3 : true) << i;
    }
    const auto& runners = cards.at(key);
    EXPECT_GT(count, static_cast<int>(runners.size()));
    for (const std::string& se : runners) {
      const std::string id(FieldText(se, SE::KettoNum));
      ASSERT_TRUE(weights.count(id)) << id;
      EXPECT_EQ(weights[id], FieldInt(se, SE::Futan));
    }
  }
  // Published before the week of the races.
  auto s = Service(Stamp(world_->weekendSat - 6, 16 * 60));
  int reads = 0, downloads = 0;
  std::string last;
  EXPECT_EQ(s->JVOpen("TOKU", "00000000000000", 4, reads, downloads, last), sys::kJVNoData);
  s = Service(Stamp(world_->weekendSat - 6, 17 * 60));
  ASSERT_EQ(s->JVOpen("TOKU", "00000000000000", 4, reads, downloads, last), 0);
  EXPECT_EQ(ReadAll(*s).size(), tk.size());
}

std::int64_t FieldInt64(std::string_view rec, Field f) { return std::stoll(std::string(FieldText(rec, f))); }

// Course records: one for each course, distance, track and age group that
// the central results before this weekend show, at the fastest time run
// there, held by the horse that ran it in the race named.
TEST_F(FeedTest, CourseRecordsAreTheFastestResults) {
  using Group = std::tuple<std::string, int, int, bool>;  // course, distance, track, two-year-olds
  std::map<std::string, Group> groups;  // race key: its group
  for (const std::string& ra : (*stored_)["RA"]) {
    const std::string key(FieldText(ra, RA::RaceKey));
    const RaceKey race(key);
    if (DataKind(ra) != '7' || !CentralCourse(race.JyoCD()) || *ParseDate(race.Hiduke()) >= world_->weekendSat) {
      continue;
    }
    groups[key] = {race.JyoCD(), FieldInt(ra, RA::Kyori), FieldInt(ra, RA::TrackCD), FieldInt(ra, RA::SyubetuCD) == 11};
  }
  std::map<Group, int> fastest;                            // group: time digits
  std::map<std::string, std::map<std::int64_t, int>> times;  // race key: horse: time digits
  for (const auto& [key, runners] : RunnersByRace((*stored_)["SE"])) {
    if (!groups.count(key)) continue;
    for (const std::string& se : runners) {
      const int t = FieldInt(se, SE::Time);
      if (t == 0) continue;
      times[key][FieldInt64(se, SE::KettoNum)] = t;
      auto [it, added] = fastest.emplace(groups[key], t);
      if (!added) it->second = std::min(it->second, t);
    }
  }
  ASSERT_FALSE(fastest.empty());
  std::set<Group> seen;
  for (const std::string& rc : (*stored_)["RC"]) {
    const std::string key(FieldText(rc, RC::RaceKey));
    SCOPED_TRACE(key);
    EXPECT_EQ(FieldInt(rc, RC::RecInfoKubun), 1);
    ASSERT_TRUE(groups.count(key));
    const Group g = groups[key];
    EXPECT_EQ(FieldInt(rc, RC::Kyori), std::get<1>(g));
    EXPECT_EQ(FieldInt(rc, RC::TrackCD), std::get<2>(g));
    EXPECT_EQ(FieldInt(rc, RC::SyubetuCD) == 11, std::get<3>(g));
    EXPECT_TRUE(seen.insert(g).second);
    EXPECT_EQ(FieldInt(rc, RC::RecTime), fastest[g]);
    EXPECT_EQ(times[key][FieldInt64(rc, RC::UmaKettoNum.At(1))], fastest[g]);
    EXPECT_NE(FieldTrim(rc, RC::UmaBamei.At(1)), "");
  }
  EXPECT_EQ(seen.size(), fastest.size());
}

// Breeding horses: every parent number of an HN record names another HN
// record, and the records reach five generations above the racehorses, some
// pedigrees complete, some with blanks, some repeating a sire within one
// generation and some across generations.
TEST_F(FeedTest, BreedingRecordsReachFiveGenerationsWithRepeatedSires) {
  struct Breeder {
    std::int64_t sire, dam;
  };
  std::map<std::int64_t, Breeder> hn;
  for (const std::string& rec : (*stored_)["HN"]) {
    hn[FieldInt64(rec, HN::HansyokuNum)] = {FieldInt64(rec, HN::HansyokuFNum), FieldInt64(rec, HN::HansyokuMNum)};
  }
  for (const auto& [number, b] : hn) {
    for (std::int64_t parent : {b.sire, b.dam}) EXPECT_TRUE(parent == 0 || hn.count(parent)) << number << " " << parent;
  }
  int complete = 0, blanks = 0, sameGeneration = 0, acrossGenerations = 0;
  for (const Horse& h : world_->horses) {
    // The sires of generations 1 to 5, generation by generation.
    std::vector<std::vector<std::int64_t>> sires(6);
    std::vector<std::int64_t> line{world_->parents[h.sire].hansyokuNum, world_->parents[h.dam].hansyokuNum};
    for (int g = 1; g <= 5; ++g) {
      std::vector<std::int64_t> next;
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (i % 2 == 0) sires[g].push_back(line[i]);
        const auto it = hn.find(line[i]);
        next.push_back(it == hn.end() ? 0 : it->second.sire);
        next.push_back(it == hn.end() ? 0 : it->second.dam);
      }
      line = next;
    }
    bool known = true, same = false, across = false;
    for (std::int64_t s : sires[5]) known = known && s != 0 && hn.count(s);
    std::map<std::int64_t, std::set<int>> generations;
    for (int g = 1; g <= 5; ++g) {
      for (std::int64_t s : sires[g]) {
        if (s == 0) continue;
        if (generations[s].count(g)) same = true;
        if (!generations[s].empty() && !generations[s].count(g)) across = true;
        generations[s].insert(g);
      }
    }
    (known ? complete : blanks)++;
    sameGeneration += same;
    acrossGenerations += across;
  }
  EXPECT_GT(complete, 0);
  EXPECT_GT(blanks, 0);
  EXPECT_GT(sameGeneration, 0);
  EXPECT_GT(acrossGenerations, 0);
}

// Sale prices: a share of the horses, each record naming the horse, its
// parents and a sale of its foal, yearling or two-year-old days that ended
// before the feed's day.
TEST_F(FeedTest, SalePricesNameTheHorsesAndTheirSales) {
  std::map<std::int64_t, const Horse*> horses;
  for (const Horse& h : world_->horses) horses[h.kettoNum] = &h;
  std::set<std::int64_t> sold;
  for (const std::string& hs : (*stored_)["HS"]) {
    const std::int64_t id = FieldInt64(hs, HS::KettoNum);
    SCOPED_TRACE(id);
    ASSERT_TRUE(horses.count(id));
    EXPECT_TRUE(sold.insert(id).second);
    const Horse& h = *horses[id];
    EXPECT_EQ(FieldInt64(hs, HS::HansyokuFNum), world_->parents[h.sire].hansyokuNum);
    EXPECT_EQ(FieldInt64(hs, HS::HansyokuMNum), world_->parents[h.dam].hansyokuNum);
    EXPECT_EQ(FieldInt(hs, HS::BirthYear), YearOf(h.birthDay));
    const int from = *ParseDate(std::string(FieldText(hs, HS::FromDate)));
    const int to = *ParseDate(std::string(FieldText(hs, HS::ToDate)));
    EXPECT_LE(from, to);
    EXPECT_LT(to, world_->options.today);
    EXPECT_GT(from, h.birthDay);
    EXPECT_EQ(YearOf(from), YearOf(h.birthDay) + FieldInt(hs, HS::Barei));
    EXPECT_NE(FieldTrim(hs, HS::SaleName), "");
    const std::int64_t price = FieldInt64(hs, HS::Price);
    EXPECT_GT(price, 0);
    EXPECT_EQ(price % 10000, 0);
  }
  const double share = static_cast<double>(sold.size()) / world_->horses.size();
  EXPECT_GT(share, 0.15);
  EXPECT_LT(share, 0.5);
}

// Each Sunday's WIN5: the five latest races 9 to 11 by post time, their
// winners, tickets that dwindle with the winners' chances, and a pool that
// pays the survivors or carries over to the next Sunday.
TEST_F(FeedTest, Win5FollowsItsLegsAndCarriesItsPoolOver) {
  std::map<std::string, std::string> races;  // race key: final RA
  for (const std::string& r : (*stored_)["RA"]) {
    if (DataKind(r) == '7') races[std::string(FieldText(r, RA::RaceKey))] = r;
  }
  std::map<std::string, int> winners;  // race key: horse number
  for (const auto& [key, runners] : RunnersByRace((*stored_)["SE"])) {
    for (const std::string& se : runners) {
      if (FieldInt(se, SE::KakuteiJyuni) == 1) winners[key] = FieldInt(se, SE::Umaban);
    }
  }
  std::map<std::string, std::string> wf;  // date: WF
  for (const std::string& r : (*stored_)["WF"]) {
    EXPECT_EQ(DataKind(r), '7');
    EXPECT_TRUE(wf.emplace(std::string(FieldText(r, WF::KaisaiDate)), r).second);
  }
  ASSERT_GE(wf.size(), 2u);  // a past Sunday and this one
  std::int64_t carried = 0;
  int paid = 0;
  for (const auto& [date, r] : wf) {
    SCOPED_TRACE(date);
    EXPECT_EQ(Weekday(*ParseDate(date)), 0);
    std::vector<std::pair<int, std::string>> late;  // post time, race key
    for (const auto& [key, ra] : races) {
      const int num = FieldInt(ra, RA::RaceNum);
      if (key.starts_with(date) && num >= 9 && num <= 11) late.emplace_back(FieldInt(ra, RA::HassoTime), key);
    }
    std::stable_sort(late.begin(), late.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ASSERT_GE(late.size(), 5u);
    std::string kumiban;
    for (int n = 1; n <= 5; ++n) {
      const std::string& key = late[late.size() - 5 + n - 1].second;
      EXPECT_EQ(date + std::string(FieldText(r, WF::RaceInfo.At(n))), key) << "leg " << n;
      char two[3];
      std::snprintf(two, sizeof two, "%02d", winners[key]);
      kumiban += two;
    }
    EXPECT_EQ(FieldText(r, WF::PayKumiban.At(1)), kumiban);
    const std::int64_t sold = FieldInt64(r, WF::HatsubaiHyo);
    std::int64_t alive = sold;
    for (int n = 1; n <= 5; ++n) {
      EXPECT_LE(FieldInt64(r, WF::YukoHyo.At(n)), alive) << "leg " << n;
      alive = FieldInt64(r, WF::YukoHyo.At(n));
    }
    EXPECT_GT(sold, 0);
    EXPECT_EQ(FieldInt64(r, WF::COShoki), carried);
    const std::int64_t pool = sold * 70 + carried;
    const std::int64_t pay = FieldInt64(r, WF::PayPay.At(1));
    EXPECT_EQ(FieldInt64(r, WF::PayTekichuHyo.At(1)), alive);
    EXPECT_EQ(FieldInt(r, WF::TekichunashiFlag), alive == 0 ? 1 : 0);
    if (alive == 0) {
      EXPECT_EQ(pay, 0);
      EXPECT_EQ(FieldInt64(r, WF::COZanDaka), pool);
    } else {
      ++paid;
      EXPECT_GT(pay, 0);
      EXPECT_LE(pay, 600000000);
      EXPECT_LE(pay * alive, pool);
      EXPECT_EQ(FieldInt64(r, WF::COZanDaka), pay < 600000000 ? 0 : pool - pay * alive);
    }
    carried = FieldInt64(r, WF::COZanDaka);
    EXPECT_EQ(FieldTrim(r, WF::PayKumiban.At(2)), "");
  }
  EXPECT_GT(paid, 0);
}

// This Sunday's WIN5 arrives by date: the legs with the cards, the tickets
// alive after each leg's result, the payout after the last, as the
// Monday's stored record has it.
TEST_F(FeedTest, Win5OfThisSundayArrivesLegByLeg) {
  const int sunday = world_->weekendSat + 1;
  const std::string date = DateText(sunday);
  std::string final;
  for (const std::string& r : (*stored_)["WF"]) {
    if (FieldText(r, WF::KaisaiDate) == date) final = r;
  }
  ASSERT_FALSE(final.empty());
  auto legPost = [&](int n) {
    const std::string key = date + std::string(FieldText(final, WF::RaceInfo.At(n)));
    for (const Race& race : world_->races) {
      if (race.Key() == key) return race.postTime;
    }
    ADD_FAILURE() << "no leg " << key;
    return 0;
  };
  auto latest = [&](const std::string& now) {
    auto s = Service(now);
    if (s->JVRTOpen("0B51", date + "        ") != 0) return std::string();
    const auto records = ReadAll(*s);
    return records.empty() ? std::string() : records.back();
  };
  EXPECT_EQ(latest(Stamp(world_->weekendSat - 2, 20 * 60)), "");
  struct Case {
    const char* name;
    int legsRun;
    char kind;
  };
  for (const Case& c : {Case{"legs", 0, '1'}, Case{"after leg 3", 3, '2'}, Case{"after leg 5", 5, '3'}}) {
    SCOPED_TRACE(c.name);
    const std::string now = c.legsRun == 0 ? Stamp(sunday, legPost(1)) : Stamp(sunday, legPost(c.legsRun) + 20);
    const std::string r = latest(now);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(DataKind(r), c.kind);
    EXPECT_EQ(FieldText(r, WF::RaceInfo.Span()), FieldText(final, WF::RaceInfo.Span()));
    for (int n = 1; n <= 5; ++n) {
      EXPECT_EQ(FieldInt64(r, WF::YukoHyo.At(n)), n <= c.legsRun ? FieldInt64(final, WF::YukoHyo.At(n)) : 0) << n;
    }
    EXPECT_EQ(FieldText(r, WF::PayPay.At(1)), c.legsRun == 5 ? FieldText(final, WF::PayPay.At(1)) : "         ");
  }
  EXPECT_EQ(latest(Stamp(sunday, legPost(5) + 20)).substr(11), final.substr(11));
}

TEST_F(FeedTest, StoredCardsComeBeforeTheWeekendAndResultsAfterIt) {
  struct Case {
    const char* name;
    int day;     // days after the weekend's Saturday
    int minute;
    std::set<char> raceKinds;  // kinds of this weekend's RA records served
  };
  const Case cases[] = {
      {"Wednesday", -3, 12 * 60, {}},
      {"Thursday evening", -2, 18 * 60, {'1'}},
      {"Friday noon", -1, 12 * 60, {'1', '2'}},
      {"Monday", 2, 11 * 60, {'1', '2', '7'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = Service(Stamp(world_->weekendSat + c.day, c.minute));
    int reads = 0, downloads = 0;
    std::string last;
    ASSERT_EQ(s->JVOpen("RACE", "00000000000000", 4, reads, downloads, last), 0);
    std::set<char> kinds;
    for (const auto& r : ReadAll(*s)) {
      if (r.starts_with("RA") && *ParseDate(r.substr(11, 8)) >= world_->weekendSat) kinds.insert(r[2]);
    }
    EXPECT_EQ(kinds, c.raceKinds);
  }
}

// The KOL archives lie beside the service's data: this weekend's in the
// KOL folder, older ones in their year's folder.
TEST_F(FeedTest, KolArchivesLieInTheFeedsKolFolder) {
  const std::string kol = feedDir_ + "/KOL";
  const std::string saturday = DateText(world_->weekendSat);
  int lastRun = 0;  // the last race day before this weekend
  for (const Race& r : world_->races) {
    if (!r.thisWeekend) lastRun = r.day;
  }
  const std::string before = DateText(lastRun);
  EXPECT_TRUE(sys::FileExists(kol + "/kd3_hz" + saturday.substr(2) + ".lzh"));
  EXPECT_FALSE(sys::FileExists(kol + "/kd3_ib" + saturday.substr(2) + ".lzh"));
  EXPECT_TRUE(sys::FileExists(kol + "/" + before.substr(0, 4) + "/kd3_ib" + before.substr(2) + ".lzh"));
}

// tavrin-feed's lines: every stage is named, in order, and a counted stage
// counts each of its units once, up to the number there are.
TEST(FeedProgressTest, NamesEveryStageAndCountsItsUnits) {
  struct Report {
    std::string stage;
    int done, total;
  };
  std::vector<Report> reports;
  const Progress record = [&](const char* stage, int done, int total) { reports.push_back({stage, done, total}); };
  const World world = BuildWorld(SmallWorld(11), record);
  sys::test::TempDir dir;
  std::string error;
  ASSERT_TRUE(WriteFeed(world, dir.Path(), error, nullptr, record)) << error;

  std::vector<std::string> stages;
  std::map<std::string, std::vector<Report>> byStage;
  for (const Report& r : reports) {
    if (stages.empty() || stages.back() != r.stage) stages.push_back(r.stage);
    byStage[r.stage].push_back(r);
  }
  EXPECT_EQ(stages, (std::vector<std::string>{"simulating race weeks", "writing race days",
                                              "writing local and overseas races", "writing masters",
                                              "writing realtime data", "writing KOL archives"}));
  std::set<int> raceDays;
  for (const Race& race : world.races) raceDays.insert(race.day);
  int realtimeFiles = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Native() / "realtime"))
    realtimeFiles += entry.is_regular_file();
  const std::map<std::string, int> totals = {
      {"simulating race weeks", (world.weekendSat - world.firstDay) / 7 + 1},
      {"writing race days", static_cast<int>(raceDays.size())},
      {"writing realtime data", realtimeFiles},
      {"writing KOL archives", static_cast<int>(raceDays.size())},  // a small world's days are all recent
  };
  for (const auto& [stage, total] : totals) {
    SCOPED_TRACE(stage);
    const std::vector<Report>& seen = byStage[stage];
    ASSERT_EQ(static_cast<int>(seen.size()), total);
    for (int i = 0; i < total; ++i) {
      EXPECT_EQ(seen[i].done, i + 1);
      EXPECT_EQ(seen[i].total, total);
    }
  }
}

}  // namespace
}  // namespace tavrin::feed
