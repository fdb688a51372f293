// The analysis report for fixed queries over the small store of
// bunseki_world.h, compared with golden files (tests/prediction/golden,
// UTF-8; TAVRIN_UPDATE_GOLDEN=1 writes them afresh), and its number
// formats.
#include "analysis/bunseki_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/bunseki_engine.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/analysis/bunseki_conditions.h"
#include "tests/analysis/bunseki_world.h"

namespace tavrin {
namespace {

using test::BJouken;
using test::BPick;

constexpr char kToday[] = "20260110";

std::string GoldenPath(const std::string& name) {
  return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

// The lines as UTF-8 text, one line each, against the golden file name.
void ExpectGolden(const std::vector<std::string>& lines, const std::string& name) {
  std::string text;
  for (const std::string& line : lines) text += sys::SjisToUtf8(line) + "\n";
  const std::string path = GoldenPath(name);
  if (std::getenv("TAVRIN_UPDATE_GOLDEN")) {
    ASSERT_TRUE(sys::WriteWholeFile(path, text));
  }
  const std::optional<std::string> golden = sys::ReadWholeFile(path);
  ASSERT_TRUE(golden) << path;
  EXPECT_EQ(text, *golden) << name;
}

class BunsekiReportTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    test::StoreBWorld();
  }

  static std::vector<std::string> Report(const BunsekiJouken& j, const std::string& today = kToday) {
    const BunsekiResult result = RunBunseki(j, today, 0, {}, kBMaxMatchedRaces);
    EXPECT_EQ(result.outcome, BunsekiOutcome::kDone);
    return BunsekiReport(j, result.query, result.totals, BunsekiSettingName(0));
  }
};

TEST_F(BunsekiReportTest, FixedQueriesWriteTheirGoldenReports) {
  struct Case {
    const char* golden;
    std::vector<BPick> picks;
  } cases[] = {
      // Every condition neutral over the store's days, with the breakdown
      // by running style of the runners placed third or better.
      {"bunseki_neutral_style.txt", {{"BDaysBox", "１年前の始め"}, {"BCourseBox", "全"}, {"BSubBox", "脚質別"}, {"BSubChakuBox", "３着"}}},
      // Race conditions in words, and the breakdown by horse number.
      {"bunseki_race_conditions_umaban.txt",
       {{"BDaysBox", "１年前の始め"},
        {"BKeibajouBox", "東京"},
        {"BCourseBox", "芝"},
        {"BKyoriBoxA", "1600m"},
        {"BKyoriBoxB", "2000m"},
        {"BMawariBox", "内回"},
        {"BBabaBox", "良稍"},
        {"BBareiBox", "古馬"},
        {"BClassBox", "１勝"},
        {"BPaceBox", "ＳかＭ"},
        {"BTousuuBoxA", "２頭"},
        {"BKisetsuBox", "冬(12-2月)"},
        {"BSubBox", "枠順別"},
        {"BSubChakuBox", "連対"}}},
      // Horse and previous-run conditions in words.
      {"bunseki_horse_conditions.txt",
       {{"BDaysBox", "１年前の始め"},
        {"BUSeibetsuBox", "牡馬"},
        {"BUBareiBox", "４歳"},
        {"BKinryouBoxA", "55.0㌔"},
        {"BKinryouBoxB", "57.0㌔"},
        {"BUmabanBoxA", "１"},
        {"BUmabanBoxB", "３"},
        {"BNinkiBoxB", "３"},
        {"BOddsBoxA", "2.0倍"},
        {"BRotationBoxA", "中２週"},
        {"BKyakuBox", "逃げ"},
        {"BZChakuBoxA", "１着"},
        {"BZChakuBoxB", "３着"},
        {"BZCourseBox", "芝"},
        {"BZKyoriBoxA", "1600m"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    BunsekiJouken j = BJouken(c.picks);
    j.Picks.KinryouLow = 550;
    j.Picks.KinryouHigh = 570;
    ExpectGolden(Report(j), c.golden);
  }
}

TEST_F(BunsekiReportTest, ARunThatFindsNoDayTellsTheSpan) {
  // No race of 函館 in the store: nothing matched, nothing counted.
  ExpectGolden(Report(BJouken({{"BKeibajouBox", "函館"}, {"BDaysBox", "前２日開催"}})), "bunseki_no_day_two.txt");
  const std::vector<std::string> longer = Report(BJouken({{"BKeibajouBox", "函館"}, {"BDaysBox", "年の始めまで"}}));
  EXPECT_EQ(sys::SjisToUtf8(longer.front()), sys::SjisToUtf8(" 【この開催では、このコースでレースが行われていません】"));
}

TEST(BunsekiReportFormats, RatesAndCappedReturns) {
  const struct {
    std::int64_t part, whole;
    const char* text;
  } rates[] = {{1, 3, "33.3"}, {3, 3, "100"}, {1, 200, "0.5"}, {0, 5, "0"}, {2, 3, "66.7"}, {0, 0, "  0"}};
  for (const auto& r : rates) EXPECT_EQ(BunsekiRate(r.part, r.whole), r.text) << r.part << "/" << r.whole;

  // One matched runner whose win paid 12,340 yen: the return is capped.
  BunsekiTotals t;
  t.races[0] = 1;
  t.runners[0] = 1;
  t.matched = 1;
  t.matchedRaces = 1;
  t.starters = 8;
  t.winSum = 12340;
  t.placeSum = 3210;
  const std::vector<std::string> lines = BunsekiReport(BunsekiJouken{}, DeriveBunsekiQuery(BunsekiJouken{}, kToday),
                                                       t, BunsekiSettingName(0));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(sys::SjisToUtf8(lines[4]),
            sys::SjisToUtf8(
                "    レース着度数…1.0.0.0 全1戦 1頭(8頭中の13%)  単率100%  連率100%  複率100%  単期9999円  複期3210円"));
}

}  // namespace
}  // namespace tavrin
