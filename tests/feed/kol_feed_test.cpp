// The KOL archives of the generated feed: which days get which archives and
// where, the members of each archive in order, and records that the
// program's KOL readers find at their positions (read here at the offsets
// those readers use, not through the writer's layouts).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/keibajou_codes.h"
#include "sys/fs.h"
#include "sys/lha.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"
#include "tools/feed/calendar.h"
#include "tools/feed/kol_archives.h"
#include "tools/feed/kol_runs.h"
#include "tools/feed/odds.h"
#include "tools/feed/world.h"

namespace tavrin::feed {
namespace {

// Byte offsets (0-based) at which the program reads the KOL members.
namespace Reader {
// These fields lead both odds records, cards, results alike, so one set of offsets serves for
// checking which race a record belongs to.
constexpr int kPlace = 0, kRaceNum = 10, kDate = 12;  // every race record
constexpr int kJ31Length = 1504, kJ31Flag = 105, kJ31Tosu = 110;
// n is the horse number from 1, so slot 0 is never used: horse 1 is at 161 and horse 18 at 246 to
// 250. The bracket table follows directly, with k = 1 at 251.
constexpr int kWinAt = 156;         // + 5n, 5 bytes
constexpr int kWakurenAt = 246;     // + 5k, 5 bytes
// The -1 makes this base the first slot itself, unlike the neighbouring tables, whose bases lie
// one slot before it. The last bracket slot, k = 36, ends at 430, just before it.
constexpr int kUmarenAt = 431;      // + 7(k - 1), 7 bytes
constexpr int kJ32Length = 9043;
constexpr int kUmatanAt = 1794;     // + 5k, 5 bytes
// Ordered pair 306 starts at 1794 + 1530 = 3324 and ends at 3328; triple 1 starts at 3322 + 7 =
// 3329, so the two tables touch without overlapping.
constexpr int kSanrenpukuAt = 3322; // + 7k, 7 bytes
constexpr int kB32Length = 1000, kB32Hyouka = 255, kB32Block = 256, kBlockLength = 117, kBlockGrade = 76;
// The grade is the workout block's own grade byte: 307 + 76 = 383.
constexpr int kA32Length = 600, kA32Hyouka = 266, kA32Block = 307, kA32Grade = 383;
constexpr int kCommentLength = 3010, kCommentName = 27, kCommentRace = 45, kCommentNinki = 76;
constexpr int kCommentStable = 91, kCommentNewspaper = 1051, kCommentWidth = 960;
}  // namespace Reader

// Combination numbers of the odds files, 1-based, as the program counts them.
int PairIndex(int i, int j) {  // i < j
  // Skips the pairs led by a smaller number, 18 - t of them for each t, then adds the place of j
  // after i. (1,2) gives 1, (2,3) gives 1 + 17 = 18 and (17,18) gives 153. The table is laid out
  // for 18 horses, whatever the size of the field.
  int k = 1;
  for (int t = 1; t < i; ++t) k += 18 - t;
  return k + j - i - 1;
}
// Each first horse owns 17 numbers, one for each possible second horse. The second horse's own
// number is lowered by one once it passes the first, which cannot follow itself: (1,2) gives 1,
// (2,1) gives 18, (2,3) gives 19 and (18,17) gives 306.
int OrderedPairIndex(int i, int j) { return 17 * (i - 1) + j - (j > i ? 1 : 0); }
int TripleIndex(int i, int j, int l) {  // i < j < l
  // Entry i counts the triples whose smallest number is below i, out of 18 horses: 136 of them
  // start with 1, so (2,3,4) must be number 137. The smallest number can be 16 at most, which is
  // the last index here.
  static const int kBelow[] = {0, 0, 136, 256, 361, 452, 530, 596, 651, 696, 732, 760, 781, 796, 806, 812, 815};
  // The remaining terms place j and l among the triples led by i. (1,2,3) gives 1 + 0 + 3 + 1 +
  // 153 - 153 - 4 = 1, (1,3,4) gives 1 + 0 + 4 + 1 + 153 - 136 - 6 = 17, and (16,17,18) gives 816.
  return 1 + kBelow[i] + l + i + (18 - i) * (19 - i) / 2 - (19 - j) * (20 - j) / 2 - 2 * j;
}

// A record too short for the field yields a shorter string, which then fails its comparison; an
// offset beyond the end throws.
std::string At(const std::string& rec, int offset, int width) { return rec.substr(offset, width); }

// Cuts a member into fixed-length records. A tail shorter than one record is dropped, so 2500
// bytes at length 1000 give two records; length must be positive or the loop would not advance.
std::vector<std::string> Records(const std::string& bytes, int length) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) out.push_back(bytes.substr(at, length));
  return out;
}

// A world whose today is a Sunday: its Saturday has been run, its Sunday
// not; ten weeks of race days, so that the oldest fall outside the eight
// weeks of KOL archives.
WorldOptions SmallWorld() {
  WorldOptions o;
  o.today = *ParseDate("20240526");
  o.weeks = 10;
  o.seed = 7;
  o.horsesPerCrop = 400;
  return o;
}

// The world and its archives are built once and shared by the tests, which only read them; a test
// that changed either would affect those run after it.
class KolFeedTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The world must come first, as the archives are written from it, and it stays alive because
    // the tests compare the archives with it.
    world_ = new World(BuildWorld(SmallWorld()));
    dir_ = new sys::test::TempDir();
    std::string error;
    ASSERT_TRUE(WriteKolArchives(*world_, Kol(), error)) << error;
  }
  static void TearDownTestSuite() {
    delete world_;
    delete dir_;
  }

  static std::string Kol() { return dir_->Path() + "/KOL"; }
  // The folder of a day's archives.
  static std::string DayFolder(int day) {
    // This weekend's archives lie directly in KOL, earlier ones in a folder named after the year:
    // Saturday 20240518 goes to KOL/2024.
    return day >= world_->weekendSat ? Kol() : Kol() + "/" + DateText(day).substr(0, 4);
  }
  // The members of an archive, listed and extracted, by name in order.
  static std::vector<std::pair<std::string, std::string>> Members(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> out;
    sys::TArchiveFile arc;
    arc.FileName = path;
    EXPECT_TRUE(arc.CheckArchive()) << path;
    if (!arc.OpenArchive()) {
      ADD_FAILURE() << "cannot open " << path;
      return out;
    }
    sys::ArcEntryInfo info;
    // A return of 0 means an entry was found. Only names are gathered here, in archive order; the
    // bytes are filled in by the second loop.
    for (int rc = arc.FindFirst(info); rc == 0; rc = arc.FindNext(info)) out.push_back({info.FileName, ""});
    arc.CloseArchive();
    sys::test::TempDir work;
    for (auto& [name, bytes] : out) {
      EXPECT_TRUE(arc.Extract(work.Path(), name)) << path << " " << name;
      // A member that cannot be read counts as empty, so callers see it as missing content rather
      // than a crash.
      bytes = sys::ReadWholeFile(work.Path(name)).value_or("");
    }
    return out;
  }
  static std::string Member(int day, const std::string& kind, const std::string& name) {
    // Archive names carry the date without its century, such as kd3_jb240526.lzh. All members are
    // extracted on each call, so callers keep the result rather than asking again.
    for (const auto& [n, bytes] : Members(DayFolder(day) + "/kd3_" + kind + DateText(day).substr(2) + ".lzh")) {
      if (n == name) return bytes;
    }
    // The empty string returned after this failure makes Records return nothing, and the callers'
    // size checks then stop them before they index into it.
    ADD_FAILURE() << "no " << name << " in kd3_" << kind << " of " << DateText(day);
    return "";
  }
  // The central race days of the world, with their races in order.
  static std::map<int, std::vector<const Race*>> RaceDays() {
    // The pointers refer into world_->races and outlive the returned map. Races keep their order
    // in the world, which the tests rely on when they match records to races by position.
    std::map<int, std::vector<const Race*>> days;
    for (const Race& r : world_->races) {
      if (r.Central()) days[r.day].push_back(&r);
    }
    return days;
  }
  // A past day with results and this weekend's Sunday, to be read in full.
  static int PastDay() { return world_->weekendSat - 7; }

  static World* world_;
  static sys::test::TempDir* dir_;
};

World* KolFeedTest::world_ = nullptr;
sys::test::TempDir* KolFeedTest::dir_ = nullptr;

TEST_F(KolFeedTest, ArchivesCoverTheLastEightWeeksAndThisWeekendWithResultsOnlyForDaysRun) {
  const int today = world_->options.today;
  std::set<std::string> expected;
  // Counts the days left out, so that the test cannot pass merely because the world had none to
  // leave out.
  int oldDays = 0;
  for (const auto& [day, races] : RaceDays()) {
    // A day exactly on the limit still has archives; only earlier ones are dropped.
    if (day < today - 7 * kKolWeeks) {
      ++oldDays;
      continue;
    }
    const std::string folder = day >= world_->weekendSat ? "" : DateText(day).substr(0, 4) + "/";
    const std::string yymmdd = DateText(day).substr(2);
    for (const char* kind : {"hz", "jb", "mb"}) expected.insert(folder + "kd3_" + kind + yymmdd + ".lzh");
    // Results depend on today, the folder on the weekend: Saturday therefore has its result
    // archives directly in KOL, while Sunday has none.
    if (day < today) {
      for (const char* kind : {"ib", "lb"}) expected.insert(folder + "kd3_" + kind + yymmdd + ".lzh");
    }
  }
  ASSERT_GT(oldDays, 0) << "the world has no race day before the eight weeks";
  // Paths are collected relative to KOL, in the form used for the expected set, so the comparison
  // reports missing archives and surplus files alike.
  std::set<std::string> found;
  for (const std::string& f : sys::ListFiles(Kol())) found.insert(f);
  for (const std::string& d : sys::ListDirs(Kol())) {
    for (const std::string& f : sys::ListFiles(Kol() + "/" + d)) found.insert(d + "/" + f);
    EXPECT_TRUE(sys::ListDirs(Kol() + "/" + d).empty()) << d;
  }
  EXPECT_EQ(found, expected);  // and no scratch folder left
  // Saturday has been run; Sunday, today, not yet.
  EXPECT_TRUE(found.count("kd3_ib" + DateText(world_->weekendSat).substr(2) + ".lzh"));
  EXPECT_FALSE(found.count("kd3_ib" + DateText(world_->weekendSat + 1).substr(2) + ".lzh"));
}

TEST_F(KolFeedTest, ArchivesListTheirMembersInOrderAndRecordsHaveTheirLengths) {
  struct Case {
    const char* kind;
    std::vector<std::pair<std::string, int>> members;  // name, record length
  };
  const Case cases[] = {
      {"jb", {{"kol_ods.kd3", Reader::kJ31Length}, {"kol_ods2.kd3", Reader::kJ32Length}}},
      {"hz", {{"kol_den1.kd3", 200}, {"kol_den2.kd3", Reader::kB32Length}, {"kol_uma.kd3", 100}}},
      {"mb", {{"kol_com1.kd3", Reader::kCommentLength}}},
      {"ib", {{"kol_sei1.kd3", 200}, {"kol_sei2.kd3", Reader::kA32Length}, {"kol_sei3.kd3", 60}, {"kol_uma.kd3", 100}}},
      {"lb", {{"kol_com1.kd3", Reader::kCommentLength}}},
  };
  for (int day : {PastDay(), world_->weekendSat + 1}) {
    for (const Case& c : cases) {
      const std::string path = DayFolder(day) + "/kd3_" + c.kind + DateText(day).substr(2) + ".lzh";
      // Sunday has no ib or lb archive yet. Which archives must exist is checked by the coverage
      // test, so absence is passed over here.
      if (!sys::FileExists(path)) continue;
      SCOPED_TRACE(path);
      const auto members = Members(path);
      // Must stop the test on a mismatch, since the loop below uses the same index for both lists.
      ASSERT_EQ(members.size(), c.members.size());
      for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].first, c.members[i].first);
        EXPECT_FALSE(members[i].second.empty()) << members[i].first;
        // With the check that the member is not empty, this means at least one whole record and no
        // partial one.
        EXPECT_EQ(members[i].second.size() % c.members[i].second, 0u) << members[i].first;
      }
    }
  }
}

TEST_F(KolFeedTest, PredictedOddsAreTheDayBeforesMarketByTheProgramsCombinationNumbers) {
  for (int day : {PastDay(), world_->weekendSat + 1}) {
    // The vector is copied out of the temporary map; a reference to it would dangle.
    const std::vector<const Race*> races = RaceDays().at(day);
    const auto j31 = Records(Member(day, "jb", "kol_ods.kd3"), Reader::kJ31Length);
    const auto j32 = Records(Member(day, "jb", "kol_ods2.kd3"), Reader::kJ32Length);
    // There is one record per race in race order, so index r below addresses the same race in all
    // three lists.
    ASSERT_EQ(j31.size(), races.size());
    ASSERT_EQ(j32.size(), races.size());
    for (std::size_t r = 0; r < races.size(); ++r) {
      const Race& race = *races[r];
      SCOPED_TRACE(race.Key());
      const int runners = static_cast<int>(race.runners.size());
      for (const std::string& rec : {j31[r], j32[r]}) {
        EXPECT_EQ(KOLJouToJVJou(At(rec, Reader::kPlace, 2)), race.jyo);
        EXPECT_EQ(std::stoi(At(rec, Reader::kRaceNum, 2)), race.raceNum);
        EXPECT_EQ(At(rec, Reader::kDate, 8), DateText(day));
      }
      EXPECT_EQ(At(j31[r], Reader::kJ31Flag, 5), "11700");
      EXPECT_EQ(std::stoi(At(j31[r], Reader::kJ31Tosu, 2)), runners);
      // Odds in tenths, "*" above the cap, "-" without odds.
      const Market m(race, 0.1);
      // The field's width sets the padding. In five bytes with a cap of 500, odds of 34 read
      // 00034, 500 is still printed, 501 becomes five asterisks and 0 five hyphens. The caps used
      // below have at most five digits, so the padding count cannot go negative.
      auto expect = [&](const std::string& field, int odds, int cap) {
        const std::string expected = odds <= 0 ? std::string(field.size(), '-')
                                     : odds > cap ? std::string(field.size(), '*')
                                                  : std::string(field.size() - std::to_string(odds).size(), '0') +
                                                        std::to_string(odds);
        EXPECT_EQ(field, expected);
      };
      for (const Runner& rn : race.runners) {
        // The record counts horses from 1, the market from 0.
        expect(At(j31[r], Reader::kWinAt + 5 * rn.umaban, 5), m.Odds(kTansyo, rn.umaban - 1), 500);
      }
      // The slot after the last runner is blank, not filled with hyphens. With 18 runners that
      // slot would be the first of the bracket table, hence the condition.
      if (runners < 18) {
        EXPECT_EQ(At(j31[r], Reader::kWinAt + 5 * (runners + 1), 5), "     ");
      }
      // Takes the first pair, the last one led by horse 1 and the last of the field. With 16
      // runners their numbers are 1, 15 and 148, which shows that the gaps for absent horses 17
      // and 18 are kept.
      for (const auto& [i, j] : {std::pair{1, 2}, {1, runners}, {runners - 1, runners}}) {
        expect(At(j31[r], Reader::kUmarenAt + 7 * (PairIndex(i, j) - 1), 7), m.Odds(kUmaren, ComboIndex(kUmaren, i, j)),
               10000);
        // The larger number goes first, so a table that ignored the finishing order would be
        // caught: (2,1) is number 18, at 1794 + 90 = 1884.
        expect(At(j32[r], Reader::kUmatanAt + 5 * OrderedPairIndex(j, i), 5),
               m.Odds(kUmatan, ComboIndex(kUmatan, j, i)), 10000);
      }
      for (const auto& [i, j, l] : {std::tuple{1, 2, 3}, {1, 2, runners}, {runners - 2, runners - 1, runners}}) {
        expect(At(j32[r], Reader::kSanrenpukuAt + 7 * TripleIndex(i, j, l), 7),
               m.Odds(kSanrenpuku, ComboIndex(kSanrenpuku, i, j, l)), 10000);
      }
      // Bracket 8-8 (the last combination) is sold only with two runners in bracket 8.
      int inEight = 0;
      for (const Runner& rn : race.runners) inEight += rn.waku == 8;
      // Eight brackets give 28 mixed pairs and 8 doubles, 36 in all. The record counts them from
      // 1, the market from 0, hence 36 here and 35 below.
      const std::string last = At(j31[r], Reader::kWakurenAt + 5 * 36, 5);
      if (race.Starters() < 9 || inEight < 2) {
        EXPECT_EQ(last, "/////");
      } else {
        expect(last, m.Odds(kWakuren, 35), 1000);
      }
    }
  }
}

TEST_F(KolFeedTest, CardsAndResultsCarryEveryRunnerWithItsWorkoutsAndMark) {
  const int day = PastDay();
  const std::vector<const Race*> races = RaceDays().at(day);
  const auto cards = Records(Member(day, "hz", "kol_den2.kd3"), Reader::kB32Length);
  const auto results = Records(Member(day, "ib", "kol_sei2.kd3"), Reader::kA32Length);
  // Equal counts let the single index at walk through both lists.
  ASSERT_EQ(cards.size(), results.size());
  const KolRuns runs(*world_);
  std::size_t at = 0;
  // Each term is three double-byte characters, padded with a wide space where needed, to fill the
  // six bytes compared below. This holds only while string literals are compiled to a double-byte
  // encoding.
  const std::set<std::string> terms = {"馬なり", "馬ナリ", "強め　", "強目　", "末強め", "一杯　", "末一杯"};
  for (const Race* race : races) {
    SCOPED_TRACE(race->Key());
    int favourites = 0;
    for (const Runner& rn : race->runners) {
      ASSERT_LT(at, cards.size());
      const std::string& card = cards[at];
      // The index moves on only after both records of this runner have been taken.
      const std::string& result = results[at++];
      for (const std::string& rec : {card, result}) {
        EXPECT_EQ(KOLJouToJVJou(At(rec, Reader::kPlace, 2)), race->jyo);
        EXPECT_EQ(std::stoi(At(rec, Reader::kRaceNum, 2)), race->raceNum);
        EXPECT_EQ(At(rec, Reader::kDate, 8), DateText(day));
      }
      const std::string mark = At(card, Reader::kB32Hyouka, 1);
      EXPECT_TRUE(mark == " " || (mark >= "0" && mark <= "4")) << mark;
      // Mark 0 is counted over the race, as exactly one runner must carry it.
      favourites += mark == "0";
      EXPECT_EQ(At(result, Reader::kA32Hyouka, 1), mark);
      for (int b = 0; b < 3; ++b) {
        // The three blocks start at 256, 373 and 490.
        const std::string block = At(card, Reader::kB32Block + b * Reader::kBlockLength, Reader::kBlockLength);
        // Block 1 is the workout before the previous run, when there is one.
        const bool before = b == 0 && runs.Previous(rn.horse, day).race;
        EXPECT_EQ(block.substr(0, 1), before ? "0" : "1");
        EXPECT_TRUE(terms.count(block.substr(70, 6))) << block.substr(70, 6);
        const char grade = block[Reader::kBlockGrade];
        EXPECT_TRUE(grade >= '1' && grade <= '5') << grade;
        // A slope workout names its centre and completes it with "坂".
        if (block.substr(22, 2) == "坂") {
          EXPECT_TRUE(block.substr(17, 6) == "美浦  " || block.substr(17, 6) == "栗東  ");
        }
      }
      // The results carry the card's last workout, its grade at 384 (the
      // card's last block ends in the note marker, which the results lack).
      const int workout = Reader::kBlockLength - 1;
      const std::string last = At(card, Reader::kB32Block + 2 * Reader::kBlockLength, workout);
      EXPECT_EQ(At(result, Reader::kA32Block, workout), last);
      EXPECT_EQ(result[Reader::kA32Grade], last[Reader::kBlockGrade]);
    }
    EXPECT_EQ(favourites, 1);
  }
  EXPECT_EQ(at, cards.size());
}

TEST_F(KolFeedTest, CommentsNameTheRunnersAndTheRaceTheyAreAbout) {
  const KolRuns runs(*world_);
  const int day = world_->weekendSat + 1;
  const auto cardComments = Records(Member(day, "mb", "kol_com1.kd3"), Reader::kCommentLength);
  std::map<int, std::vector<std::string>> postRace;  // by day
  auto name = [](const std::string& rec) {
    std::string n = At(rec, Reader::kCommentName, 18);
    // Turns each pair of plain spaces into one wide space, also two bytes, so the field keeps its
    // 18 bytes and either kind of padding compares equal.
    for (std::size_t p; (p = n.find("  ")) != std::string::npos;) n.replace(p, 2, "　");
    return n;
  };
  std::size_t at = 0;
  int withComment = 0;
  const std::vector<const Race*> races = RaceDays().at(day);
  for (const Race* race : races) {
    for (const Runner& rn : race->runners) {
      const KolRun previous = runs.Previous(rn.horse, day);
      // A runner without an earlier run has no comment record, so at must not advance for it.
      if (!previous.race) continue;
      ASSERT_LT(at, cardComments.size());
      const std::string& rec = cardComments[at++];
      std::string horse = world_->horses[rn.horse].name;
      while (horse.size() < 18) horse += "　";
      EXPECT_EQ(name(rec), horse);
      // A name shorter than the field is compared over its own length, ignoring the padding; a
      // longer one is compared by its first 18 bytes.
      EXPECT_EQ(At(rec, Reader::kCommentRace, 18).substr(0, KolRaceName(*previous.race).size()),
                KolRaceName(*previous.race).substr(0, 18));
      EXPECT_EQ(std::stoi(At(rec, Reader::kCommentNinki, 2)), previous.runner->ninki);
      withComment += rec[Reader::kCommentStable] != ' ';
      // Nothing but blanks may follow the newspaper comment, which ends before 1051 + 960 = 2011.
      // An entirely blank record fails too, as the search then returns the largest value.
      EXPECT_LT(rec.find_last_not_of(' '), static_cast<std::size_t>(Reader::kCommentNewspaper + Reader::kCommentWidth));
      // The post-race comments of that day hold the same record.
      const int ran = previous.race->day;
      // Such runs have no lb archive to look in: those away from the central courses, or before
      // the archived weeks.
      if (!previous.race->Central() || ran < world_->options.today - 7 * kKolWeeks) continue;
      // Each day's archive is extracted once and kept, since many runners last ran on the same
      // day.
      if (!postRace.count(ran)) postRace[ran] = Records(Member(ran, "lb", "kol_com1.kd3"), Reader::kCommentLength);
      const auto& lb = postRace[ran];
      // The whole record must match byte for byte, wherever it stands among that day's comments.
      EXPECT_TRUE(std::find(lb.begin(), lb.end(), rec) != lb.end()) << DateText(ran);
    }
  }
  // No record may be left over without a runner.
  EXPECT_EQ(at, cardComments.size());
  // More than half must have a stable comment. With no records at all this is 0 > 0, which fails
  // as well.
  EXPECT_GT(withComment, static_cast<int>(at) / 2);
}

}  // namespace
}  // namespace tavrin::feed
