// The jockey and trainer leading tables and the name search, over small
// year files of master records.
#include "store/leading_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/layouts_master.h"
#include "store/record_builder.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"

namespace tavrin {
namespace {

// Checks the leading tables and the name search end to end, over jockey records alone. Ks turns a
// Person into one stored record, File joins such records and writes them as the year's file, and
// the code under test then reads that file back from the data folder. The files therefore have to
// be written before ComputeLeading or SearchLeadingNames is called. LeadingRows afterwards turns
// the computed table into display cells for one region.
struct Person {
  const char* code;
  const char* name;
  const char* tozai;
  int wins, seconds, thirds, others;  // flat, in the own-year block
  const char* made = "20250301";
  const char* birth = "19900615";
  int lastYearWins = 0;
  const char* del = "0";
  std::array<int, 4> jump{};  // the own-year block of jump races
};

// Six fields of six digits, 36 characters, which leaves room for the terminator in 40. The fourth
// field takes the whole of "others" and the last two stay zero, so a sum over the fields gives
// exactly a + b + c + d.
std::string Counts(int a, int b, int c, int d) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%06d%06d%06d%06d%06d%06d", a, b, c, d, 0, 0);
  return buf;
}

// Block 1 holds the own year and block 2 the year before, where one unplaced ride is always added
// to lastYearWins. The trainer's name is filled only for TozaiCD 2 and the place only for TozaiCD
// 4; for the others both stay blank, which the region cell has to cope with.
std::string Ks(const Person& p) {
  return RecordBuilder("KS").Set(Head::MakeDate, p.made).Set(KS::KisyuCode, p.code).Set(KS::DelKubun, p.del)
      .Set(KS::BirthDate, p.birth).SetZen(KS::KisyuName, p.name).Set(KS::TozaiCD, p.tozai)
      .SetZen(KS::ChokyosiRyakusyo, std::string(p.tozai) == "2" ? "矢島" : "")
      .SetZen(KS::Syotai, std::string(p.tozai) == "4" ? "フランス" : "")
      .Set(KS::ChakuKaisuHeichi.At(1), Counts(p.wins, p.seconds, p.thirds, p.others))
      .Set(KS::ChakuKaisuSyogai.At(1), Counts(p.jump[0], p.jump[1], p.jump[2], p.jump[3]))
      .Set(KS::ChakuKaisuHeichi.At(2), Counts(p.lastYearWins, 0, 0, 1))
      .Build();
}

class LeadingTableTest : public CoreTest {
 protected:
  // Records stand in the order of persons. A failed ASSERT here leaves only this helper, not the
  // test that called it.
  void File(int year, const std::vector<Person>& persons) {
    std::string bytes;
    for (const Person& p : persons) bytes += Ks(p);
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/" + std::to_string(year)));
    ASSERT_TRUE(sys::WriteWholeFile(LeadingFilePath(LeadingKind::kKishu, year), bytes));
  }
};

// Order goes by wins, seconds, thirds and then others, but others do not split a rank. 00002 and
// 00001 both have 10-5-5, so 50 others put 00002 first while both stay second; 00005, a third
// short, is then fourth, not third.
TEST_F(LeadingTableTest, RanksSharedByEqualFinishesAndOthersBreakTheTie) {
  File(2025, {{"00001", "鈴木一郎", "1", 10, 5, 5, 30},
              {"00002", "佐藤二郎", "2", 10, 5, 5, 50},
              {"00003", "高橋三郎", "2", 12, 0, 0, 0},
              {"00004", "田中四郎", "4", 0, 0, 0, 0},
              {"00005", "伊藤五郎", "1", 10, 5, 4, 0}});
  const LeadingTable t = ComputeLeading(LeadingKind::kKishu, false, 2025, "20260110");
  const std::vector<LeadingRow> rows = LeadingRows(t, 1, false);
  // Must stop the test on a mismatch, since the loop and the checks below index five rows.
  ASSERT_EQ(rows.size(), 5u);
  struct Case {
    const char* code;
    const char* rank;
  } cases[] = {{"00003", "  １"}, {"00002", "  ２"}, {"00001", "  ２"}, {"00005", "  ４"}, {"00004", "  ５"}};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(cases[i].code);
    EXPECT_EQ(rows[i].code, cases[i].code);
    EXPECT_EQ(rows[i].cells[0], cases[i].rank);
  }
  // The name is filled to six full-width characters. Born in June 1990, the jockey counts as 35
  // for 2025, although the record was made in March, before the birthday.
  EXPECT_EQ(rows[1].cells[1], " 佐藤二郎　　 (35)");
  EXPECT_EQ(rows[1].cells[5], "   50");
  EXPECT_EQ(rows[1].cells[9], " 栗東(矢島　　)");
  EXPECT_EQ(rows[0].cells[9], " 栗東(矢島　　)");
  // No rides at all still gives a rate of zero, not a division by zero.
  EXPECT_EQ(rows[4].cells[6], "  0%");
  EXPECT_EQ(rows[4].cells[9], " 外国(フランス)");
  EXPECT_EQ(rows[3].cells[9], " 美浦(フリー　)");
  // A past year's records made in the following year stand at 31 December.
  EXPECT_EQ(LeadingAsOfLabel(t.asOf), "（３月１日現在）");
  // With the 2025 file alone the label follows the made date, 1 March. This adds a record made on
  // 5 January 2026, past the end of the table's year.
  File(2026, {{"00009", "山本九郎", "1", 1, 0, 0, 0, "20260105"}});
  EXPECT_EQ(LeadingAsOfLabel(ComputeLeading(LeadingKind::kKishu, false, 2025, "20260110").asOf),
            "（１２月３１日現在）");
}

// 00001 is in both files, so the 8 wins in the later file's year-before block are ignored in
// favour of 3. 00002 is only in the later file and comes in with 5; the 9 wins of 2025 count for
// neither.
TEST_F(LeadingTableTest, NextYearsFileAddsOnlyThePersonsTheYearLacks) {
  File(2024, {{"00001", "鈴木一郎", "1", 3, 0, 0, 0}});
  File(2025, {{"00001", "鈴木一郎", "1", 9, 0, 0, 0, "20251201", "19900615", 8},
              {"00002", "佐藤二郎", "2", 9, 0, 0, 0, "20251201", "19900615", 5}});
  const LeadingTable t = ComputeLeading(LeadingKind::kKishu, false, 2024, "20250110");
  ASSERT_EQ(t.entries.size(), 2u);
  EXPECT_EQ(t.entries[0].code, "00002");  // the year-before block of 2025: 5 wins
  EXPECT_EQ(t.entries[0].wins, 5);
  EXPECT_EQ(t.entries[0].age, "34");
  EXPECT_EQ(t.entries[1].wins, 3);  // its own file's figures stand
}

TEST_F(LeadingTableTest, RegionAndJraOnlyFilters) {
  // One person for each TozaiCD from 1 to 4, with falling wins so that the order of the codes is
  // fixed.
  File(2025, {{"00001", "A", "1", 4, 0, 0, 0}, {"00002", "B", "2", 3, 0, 0, 0},
              {"00003", "C", "3", 2, 0, 0, 0}, {"00004", "D", "4", 1, 0, 0, 0}});
  const LeadingTable t = ComputeLeading(LeadingKind::kKishu, false, 2025, "20260110");
  // Region numbers are not TozaiCD values: region 1 takes everybody, region 2 keeps TozaiCD 2 and
  // region 3 keeps TozaiCD 1. The jra flag leaves TozaiCD 1 and 2.
  struct Case {
    int region;
    bool jra;
    std::vector<std::string> codes;
  } cases[] = {{1, false, {"00001", "00002", "00003", "00004"}},
               {2, false, {"00002"}},
               {3, false, {"00001"}},
               {1, true, {"00001", "00002"}}};
  for (const Case& c : cases) {
    std::vector<std::string> codes;
    for (const LeadingRow& r : LeadingRows(t, c.region, c.jra)) codes.push_back(r.code);
    EXPECT_EQ(codes, c.codes) << c.region << c.jra;
  }
}

TEST_F(LeadingTableTest, RatesAndAges) {
  // Rates are hundredths of a percent in five digits, rounded half up: 01250 is 12.50% and shows
  // as 13%, 01249 as 12%.
  struct Case {
    const char* rate;
    const char* shown;
  } cases[] = {{"01250", " 13%"}, {"01249", " 12%"}, {"00000", "  0%"}, {"10000", "100%"}};
  for (const Case& c : cases) EXPECT_EQ(LeadingRatePercent(c.rate), c.shown) << c.rate;
  // Birthday after today in the current year: one year less.
  File(2026, {{"00001", "A", "1", 1, 0, 2, 5, "20260301", "19900615"},
              {"00002", "B", "1", 1, 0, 0, 0, "20260301", "00000000"}});
  const LeadingTable t = ComputeLeading(LeadingKind::kKishu, false, 2026, "20260310");
  // 2026 less 1990 is 36, but on 10 March the birthday of 15 June is still to come.
  EXPECT_EQ(t.entries[0].age, "35");
  EXPECT_EQ(t.entries[1].age, "？");
  // One win in 1 + 0 + 2 + 5 = 8 rides; with the two thirds, 3 of 8 give the 03750 below.
  EXPECT_EQ(t.entries[0].winRate, "01250");
  EXPECT_EQ(t.entries[0].fukuRate, "03750");
}

// Wins and placings over jumps count with those on the flat: the rank, the
// wins and the three rates of a jockey who rides both.
TEST_F(LeadingTableTest, JumpPlacingsCountWithFlatOnes) {
  Person both{"00001", "障害兼騎手", "1", 3, 1, 0, 4};
  both.jump = {2, 1, 1, 0};
  // The jockey with both kinds is filed second and has fewer flat wins, 3 against 4, so neither
  // file order nor flat wins alone would put him first.
  File(2025, {{"00002", "平地専騎手", "1", 4, 0, 0, 8}, both});
  const LeadingTable t = ComputeLeading(LeadingKind::kKishu, false, 2025, "20260110");
  ASSERT_EQ(t.entries.size(), 2u);
  const LeadingEntry& e = t.entries[0];
  EXPECT_EQ(e.code, "00001");  // 5 wins ahead of 4
  EXPECT_EQ(e.wins, 5);
  EXPECT_EQ(e.seconds, 2);
  EXPECT_EQ(e.thirds, 1);
  EXPECT_EQ(e.others, 4);
  EXPECT_EQ(e.winRate, "04167");     // 5 of 12
  EXPECT_EQ(e.rentaiRate, "05833");  // 7 of 12
  EXPECT_EQ(e.fukuRate, "06667");    // 8 of 12
  const std::vector<LeadingRow> rows = LeadingRows(t, 1, false);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].cells[0], "  １");
  EXPECT_EQ(rows[1].code, "00002");
}

TEST_F(LeadingTableTest, TableIsBoundedAndSaysSo) {
  std::vector<Person> persons;
  std::vector<std::string> codes;
  // All codes are made before any pointer is taken: Person keeps bare c_str() pointers, and a
  // growing vector would move the strings from under them.
  for (int i = 0; i < kLeadingLimit + 5; ++i) codes.push_back(std::to_string(10000 + i));
  for (const std::string& c : codes) persons.push_back({c.c_str(), "X", "1", 1, 0, 0, 0});
  File(2025, persons);
  const LeadingTable t = ComputeLeading(LeadingKind::kKishu, false, 2025, "20260110");
  EXPECT_EQ(static_cast<int>(t.entries.size()), kLeadingLimit);
  EXPECT_TRUE(t.cut);
}

TEST_F(LeadingTableTest, NameSearch) {
  File(2026, {{"00001", "ヴィンセント", "4", 0, 0, 0, 0},
              {"00002", "ウチダ", "1", 0, 0, 0, 0},
              {"00003", "メアリー", "1", 0, 0, 0, 0},
              {"00004", "ウエダ", "1", 0, 0, 0, 0, "20260101", "19900101", 0, "1"}});
  auto hits = [](const char* key, bool active) {
    std::vector<std::string> codes;
    // A hit is the name filled with blanks to 18 bytes, then the code, so this leaves the code.
    for (const std::string& h : SearchLeadingNames(LeadingKind::kKishu, key, active, 2026).hits)
      codes.push_back(h.substr(18));
    return codes;
  };
  // ヴ names follow the ウ names; a deleted person only in the whole range.
  EXPECT_EQ(hits("ン", false), (std::vector<std::string>{"00001"}));
  // ウエダ sorts before ウチダ, so the hits come in name order, not code order.
  EXPECT_EQ(hits("ダ", false), (std::vector<std::string>{"00004", "00002"}));
  EXPECT_EQ(hits("ダ", true), (std::vector<std::string>{"00002"}));
  // "＜" is the trail byte of "メ" and the lead byte of "ア" together: no match.
  EXPECT_EQ(hits("＜", false), std::vector<std::string>{});
  EXPECT_EQ(SearchLeadingNames(LeadingKind::kKishu, "ウチダ", false, 2026).hits[0], "ウチダ            00002");
  // The year before when this year's file is missing.
  EXPECT_EQ(SearchLeadingNames(LeadingKind::kKishu, "ダ", false, 2027).hits.size(), 2u);
}

TEST_F(LeadingTableTest, SearchListsAThousandAndSaysThereAreMore) {
  std::vector<Person> persons;
  std::vector<std::string> codes;
  // One match more than the limit, the smallest number that must set tooMany.
  for (int i = 0; i < kLeadingSearchLimit + 1; ++i) codes.push_back(std::to_string(10000 + i));
  for (const std::string& c : codes) persons.push_back({c.c_str(), "ヤマダ", "1", 0, 0, 0, 0});
  File(2026, persons);
  const LeadingSearch s = SearchLeadingNames(LeadingKind::kKishu, "ヤマ", false, 2026);
  EXPECT_TRUE(s.tooMany);
  EXPECT_EQ(static_cast<int>(s.hits.size()), kLeadingSearchLimit);
}

}  // namespace
}  // namespace tavrin
