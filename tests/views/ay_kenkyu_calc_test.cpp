// The one-day research figures on a small day of payouts: the tickets of
// each budget and confidence, the cells by venue and grade, dead heats,
// bracket payouts and the rolling bets; the day's payouts read from a
// store whose race or payout file is damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "views/ay_kenkyu_calc.h"

namespace tavrin {
namespace {

constexpr const char* kDate = "20261206";

AYRaceMarks Marks(char sign, std::vector<std::int32_t> horses, const char* grade) {
  AYRaceMarks m;
  m.sign = sign;
  m.ranked = static_cast<std::int32_t>(horses.size());
  m.horses = std::move(horses);
  m.grade = grade;
  return m;
}

struct Payout {
  const char* jyo;
  int race;
  int registered = 16;
  std::vector<std::pair<const char*, int>> quinella = {};
  std::vector<std::pair<int, int>> win = {};
  std::vector<std::pair<int, int>> place = {};
  std::vector<std::pair<const char*, int>> bracket = {};
};

std::string Record(const Payout& p) {
  RecordBuilder b("HR", '2');
  b.Set(HR::RaceKey, std::string(kDate) + p.jyo + "0504" + (p.race < 10 ? "0" : "") + std::to_string(p.race));
  b.Set(HR::TorokuTosu, p.registered);
  for (std::size_t i = 0; i < p.quinella.size(); ++i)
    b.Set(HR::PayUmarenKumi.At(int(i) + 1), p.quinella[i].first).Set(HR::PayUmarenPay.At(int(i) + 1), p.quinella[i].second);
  for (std::size_t i = 0; i < p.bracket.size(); ++i)
    b.Set(HR::PayWakurenUmaban.At(int(i) + 1), p.bracket[i].first).Set(HR::PayWakurenPay.At(int(i) + 1), p.bracket[i].second);
  for (std::size_t i = 0; i < p.win.size(); ++i)
    b.Set(HR::PayTansyoUmaban.At(int(i) + 1), p.win[i].first).Set(HR::PayTansyoPay.At(int(i) + 1), p.win[i].second);
  for (std::size_t i = 0; i < p.place.size(); ++i)
    b.Set(HR::PayFukusyoUmaban.At(int(i) + 1), p.place[i].first).Set(HR::PayFukusyoPay.At(int(i) + 1), p.place[i].second);
  return b.Build();
}

struct Day {
  std::map<std::pair<int, int>, AYRaceMarks> marks;
  std::vector<std::string> payouts;
  AYColumn Run(int budget) const {
    return FillAYKenkyuColumn(payouts, budget, {"05", "06"}, kDate, [this](std::int32_t v, std::int32_t r, AYRaceMarks& m) {
      const auto it = marks.find({v, r});
      if (it == marks.end()) return false;
      m = it->second;
      return true;
    });
  }
};

TEST(AYKenkyuCalcTest, QuinellaTicketsFollowBudgetAndConfidence) {
  struct Case {
    char sign;
    int budget;
    int count;
    std::vector<std::string> tickets;
  };
  const std::vector<std::int32_t> six = {3, 12, 5, 1, 9, 7};
  const Case cases[] = {
      {'*', 1, 1, {"0312"}},
      {'*', 2, 2, {"0312", "0305"}},
      {'*', 4, 4, {"0312", "0305", "0103", "0309"}},
      {'*', 7, 5, {"0312", "0305", "0103", "0309", "0307"}},
      {'*', 17, 5, {"0312", "0305", "0103", "0309", "0307"}},
      {'-', 2, 1, {"0312"}},
      {'-', 4, 3, {"0312", "0305", "0512"}},
      {'-', 7, 6, {"0312", "0305", "0103", "0512", "0112", "0105"}},
      {'-', 17, 15, {"0312", "0305", "0103", "0309", "0307", "0512", "0112", "0912", "0712", "0105", "0509", "0507",
                     "0109", "0107", "0709"}},
  };
  for (const Case& c : cases) {
    const AYRaceMarks m = Marks(c.sign, six, "Ｂ");
    SCOPED_TRACE(c.budget);
    EXPECT_EQ(AYQuinellaCount(m, c.budget), c.count) << c.sign << " " << c.budget;
    EXPECT_EQ(AYQuinellaTickets(m, c.budget), c.tickets) << c.sign << " " << c.budget;
  }
  // Five doubtful marks on seven tickets: a box of the first four.
  EXPECT_EQ(AYQuinellaCount(Marks('-', {3, 12, 5, 1, 9}, "Ｂ"), 7), 6);
}

// Venue 1 race 1 graded Ｓ hits the quinella, win and place; venue 2 race 1
// graded Ｃ misses; a race with two marked horses counts nowhere.
Day SmallDay() {
  Day d;
  d.marks[{1, 1}] = Marks('*', {3, 7, 1, 5}, "Ｓ");
  d.marks[{2, 1}] = Marks(' ', {2, 4, 6}, "Ｃ");
  d.marks[{1, 2}] = Marks(' ', {2, 4}, "Ａ");
  d.payouts = {Record({"05", 1, 16, {{"0307", 1200}}, {{3, 350}}, {{3, 150}, {7, 300}, {9, 200}}}),
               Record({"06", 1, 16, {{"0105", 5000}}, {{1, 900}}, {{1, 300}}}),
               Record({"05", 2, 16, {{"0204", 800}}, {{2, 200}}, {{2, 110}}})};
  return d;
}

TEST(AYKenkyuCalcTest, CellsByVenueGradeAndBudget) {
  const Day d = SmallDay();
  const AYColumn one = d.Run(1);
  EXPECT_EQ(AYCellText(one.umarenVenue[kAYAll]), "的中 50％　回収 600％");
  EXPECT_EQ(AYCellText(one.umarenVenue[1]), "的中100％　回収1200％");
  EXPECT_EQ(AYCellText(one.umarenVenue[2]), "的中  0％　１戦");
  EXPECT_EQ(AYCellText(one.umarenVenue[3]), " ");
  EXPECT_EQ(AYCellText(one.umarenGrade[1]), " ") << "no race graded 穴";
  EXPECT_EQ(AYCellText(one.umarenGrade[2]), "的中100％　回収1200％") << "Ｓ counts in ＡとＢ";
  EXPECT_EQ(AYCellText(one.umarenGrade[3]), "的中100％　回収1200％") << "and in Ａのみ";
  EXPECT_EQ(AYCellText(one.tanVenue[kAYAll]), "的中 50％　回収 175％");
  EXPECT_EQ(AYCellText(one.fukuGrade[3]), "的中100％　回収 150％");
  EXPECT_EQ(AYRollingText(one.tanRolling), "的中100％　回収 350％");
  // Four tickets: 3 quinella pairs staked (p - 1), one hit at 1200.
  const AYColumn four = d.Run(4);
  EXPECT_EQ(four.umarenVenue[1].stake, 300);
  EXPECT_EQ(AYCellText(four.umarenVenue[1]), "的中100％　回収 400％");
  EXPECT_EQ(AYCellText(four.wideGrade[3]), " ") << "no wide payout, no wide race";
}

TEST(AYKenkyuCalcTest, DeadHeatIsOneHitWithBothPayouts) {
  Day d;
  d.marks[{1, 1}] = Marks(' ', {3, 7, 1}, "Ａ");
  d.payouts = {Record({"05", 1, 16, {{"0307", 700}, {"0103", 900}}, {}, {}})};
  const AYColumn col = d.Run(17);
  EXPECT_EQ(col.umarenVenue[1].hits, 1);
  EXPECT_EQ(col.umarenVenue[1].payout, 1600);
  ASSERT_EQ(col.hitLists[0].size(), 1u);
  EXPECT_EQ(col.hitLists[0][0].text, "♪東京１Ｒ 馬連７００円 ９００円");
  EXPECT_EQ(col.hitLists[0][0].key, "2026120605050401");
}

TEST(AYKenkyuCalcTest, SmallFieldWithoutQuinellaIsJudgedOnBrackets) {
  Day d;
  d.marks[{2, 3}] = Marks(' ', {2, 6, 4}, "Ｃ");
  d.payouts = {Record({"06", 3, 8, {}, {}, {}, {{"26", 450}}})};
  const AYColumn col = d.Run(17);
  EXPECT_EQ(col.umarenVenue[2].hits, 1);
  ASSERT_EQ(col.hitLists[0].size(), 1u);
  EXPECT_EQ(col.hitLists[0][0].text.find("♪"), 0u);
  EXPECT_NE(col.hitLists[0][0].text.find("枠連４５０円"), std::string::npos) << col.hitLists[0][0].text;
}

TEST(AYKenkyuCalcTest, RollingCountsARaceOnceWhateverItsDeadHeat) {
  Day d;
  // Two graded races on two win tickets: the first a dead heat of both, the
  // second a miss. The dead heat must not stand in for the missed race.
  d.marks[{1, 1}] = Marks(' ', {3, 7, 1}, "Ａ");
  d.marks[{1, 2}] = Marks(' ', {2, 4, 6}, "Ｂ");
  d.payouts = {Record({"05", 1, 16, {}, {{3, 400}, {7, 600}}, {}}),
               Record({"05", 2, 16, {}, {{9, 500}}, {}})};
  EXPECT_EQ(AYRollingText(d.Run(2).tanRolling), "転がし失敗 ２戦");
  d.payouts.pop_back();
  d.marks.erase({1, 2});
  EXPECT_EQ(AYRollingText(d.Run(2).tanRolling), "的中100％　回収 500％") << "(400 + 600) / 2 tickets";
}

TEST(AYKenkyuCalcTest, ReturnIsCappedAt9999) {
  AYCell c;
  c.races = 1;
  c.hits = 1;
  c.payout = 250000;
  c.stake = 100;
  EXPECT_EQ(AYCellText(c), "的中100％　回収9999％");
}

// The day's payouts once came from the payout file alone: one cut after a
// whole record, emptied, or with a folder in its place gave the races it
// still held (or none) as the whole day, and the research's totals left
// the lost races out without a word. The races a damage touches are left
// out and the damage comes back, naming the file.
class AYPayoutsTest : public CoreTest {
 protected:
  // 東京 races 1 to 3 of kDate with their final results, one runner each.
  static std::string Key(int n) { return std::string(kDate) + "05050" + "40" + std::to_string(n); }
  static std::string Records(const std::string& type, int from, int to) {
    std::string bytes;
    for (int n = from; n <= to; ++n) {
      RecordBuilder b(type, type == "HR" ? '2' : '7');
      b.Set(RA::RaceKey, Key(n));
      if (type == "RA") b.Set(RA::TorokuTosu, 1);
      if (type == "SE") b.Set(SE::Umaban, 1);
      bytes += b.Build();
    }
    return bytes;
  }
  static std::string PathOf(const char* type) { return DayFilePath(JraDataDir, type, kDate, "05"); }
  static void Write(const char* type, const std::string& bytes) {
    const std::string path = PathOf(type);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
};

TEST_F(AYPayoutsTest, TheRacesADamageTouchesAreLeftOutAndTheDamageNamed) {
  struct Case {
    const char* name;
    const char* type;         // the damaged file
    std::string bytes;        // what it then holds; unused for a folder
    bool folder;
    std::vector<int> races;   // the races whose payouts are taken
    std::string fault;        // what the faults' text ends with; empty for none
  };
  const Case cases[] = {
      {"whole", "HR", Records("HR", 1, 3), false, {1, 2, 3}, ""},
      {"payout file cut after race 2", "HR", Records("HR", 1, 2), false, {1, 2},
       "東京3Rの払戻のレコードがありません（成績は確定しています）"},
      {"payout file emptied", "HR", "", false, {}, "レコードが1件もありません"},
      {"a folder in place of the payout file", "HR", "", true, {}, "ファイルの代わりにフォルダがあります"},
      {"race file cut after race 2", "RA", Records("RA", 1, 2), false, {1, 2},
       "東京3Rのレースのレコードがありません（出走馬のレコードはあります）"},
      {"race file emptied", "RA", "", false, {}, "レコードが1件もありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* type : {"RA", "SE", "HR"}) {
      if (sys::DirectoryExists(PathOf(type))) {
        ASSERT_TRUE(sys::RemoveDir(PathOf(type)));
      }
      Write(type, Records(type, 1, 3));
    }
    if (c.folder) {
      ASSERT_TRUE(sys::DeleteFile(PathOf(c.type)));
      ASSERT_TRUE(sys::CreateDir(PathOf(c.type)));
    } else {
      Write(c.type, c.bytes);
    }
    const AYPayouts payouts = ReadAYPayouts(kDate);
    std::vector<int> races;
    for (const std::string& rec : payouts.records) races.push_back(FieldInt(rec, HR::RaceNum));
    EXPECT_EQ(races, c.races);
    const std::string text = payouts.faults.Text();
    EXPECT_EQ(payouts.faults.Any(), !c.fault.empty()) << text;
    if (!c.fault.empty()) {
      EXPECT_NE(text.find(PathOf(c.type)), std::string::npos) << text;
      EXPECT_EQ(text.substr(text.size() - std::min(text.size(), c.fault.size())), c.fault) << text;
    }
  }
}

}  // namespace
}  // namespace tavrin
