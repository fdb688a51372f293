// The horse explorer's speed-figure graph: which runs are the points, the
// surface figures and the captions.
#include "views/uma2_graph.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/views/uma2_fixture.h"

namespace tavrin {
namespace {

using test::Career;
using test::CareerRun;

// Figures looked up by the run's date.
Uma2FigureOf Figures(std::map<std::string, std::int32_t> byDate) {
  // The map is captured by value, so the returned function stays valid after Figures has ended. An
  // unlisted date gives 0, which the graph treats as a run without a figure.
  return [byDate](const SenrekiRow& r) {
    const auto found = byDate.find(r.SenrekiHiduke);
    return found == byDate.end() ? 0 : found->second;
  };
}

// Six runs are supplied so that five remain when the newest is dropped. An empty final position
// drops it, even with an arrival of "00", while scratched and unfinished runs stay as points.
TEST(Uma2GraphTest, PointsAreTheLastFiveRunsWithoutTheRaceAhead) {
  const std::map<std::string, std::int32_t> figures = {{"d1", 601}, {"d2", 602}, {"d3", 603},
                                                       {"d4", 604}, {"d5", 605}, {"d6", 606}};
  struct Case {
    const char* name;
    CareerRun first;
    std::int32_t newest;
  };
  const Case cases[] = {
      {"a final result", CareerRun{.date = "d1", .chaku = "03"}, 601},
      {"the race ahead", CareerRun{.date = "d1", .chaku = ""}, 602},
      {"a preliminary result", CareerRun{.date = "d1", .chaku = "", .nyuusen = "00"}, 602},
      {"scratched", CareerRun{.date = "d1", .chaku = "消", .nyuusen = "00"}, 601},
      {"did not finish", CareerRun{.date = "d1", .chaku = "止", .nyuusen = "00"}, 601},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto p = Career({c.first, CareerRun{.date = "d2"}, CareerRun{.date = "d3"}, CareerRun{.date = "d4"}, CareerRun{.date = "d5"},
                           CareerRun{.date = "d6"}});
    const Uma2GraphData g = ComputeUma2Graph(*p, Figures(figures));
    EXPECT_EQ(g.Uma2GraphMode, 1);
    EXPECT_EQ(g.Uma2GraphShisu[1], c.newest);
    // Index 1 is the newest point and 5 the oldest. Dropping d1 shifts the window to 602 through
    // 606, so the last point shows that the sixth run moved in.
    EXPECT_EQ(g.Uma2GraphShisu[5], c.newest + 4);
  }
}

// Tells two kinds of gap apart: run 1 has no figure but still shows its surface ダ, while slot 3
// has no run at all and shows a dash for both. The 555 of run 2 is rounded up to 56.
TEST(Uma2GraphTest, ARunWithoutAFigureKeepsItsSurface) {
  const auto p = Career({CareerRun{.date = "d1", .shibaDa = "ダ"}, CareerRun{.date = "d2"}});
  const Uma2GraphData g = ComputeUma2Graph(*p, Figures({{"d2", 555}}));
  EXPECT_EQ(Uma2PointText(g.Uma2GraphShisu[1]), "--");
  EXPECT_EQ(Uma2SurfaceText(g.Uma2GraphShibaDa[1]), "ダ");
  EXPECT_EQ(Uma2PointText(g.Uma2GraphShisu[2]), "56");
  EXPECT_EQ(Uma2SurfaceText(g.Uma2GraphShibaDa[3]), "－");
  EXPECT_EQ(Uma2PointText(g.Uma2GraphShisu[3]), "--");
}

// A lone figure above 500 is averaged with 500, so 650 gives (650 + 500) / 2 = 575, but a lone 430
// is kept. Two figures of 601 and 600 average 600.5 and become 601. A figure of 0 is no run for
// this purpose and does not pull 480 down.
TEST(Uma2GraphTest, SurfaceFigureIsTheMeanOfTheTwoBest) {
  struct Case {
    const char* name;
    std::array<std::int32_t, 5> figures;
    std::array<const char*, 5> surfaces;
    std::int32_t turf, dirt;
  };
  const Case cases[] = {
      {"two turf runs", {620, 560, 0, 0, 0}, {"芝", "芝", "", "", ""}, 590, 0},
      {"the best two of three", {500, 620, 560, 0, 0}, {"芝", "芝", "芝", "", ""}, 590, 0},
      {"a lone turf run above 500", {650, 0, 0, 0, 0}, {"芝", "", "", "", ""}, 575, 0},
      {"a lone run below 500", {430, 0, 0, 0, 0}, {"芝", "", "", "", ""}, 430, 0},
      {"equal best figures", {600, 600, 0, 0, 0}, {"ダ", "ダ", "", "", ""}, 0, 600},
      {"rounded half up", {601, 600, 0, 0, 0}, {"芝", "芝", "", "", ""}, 601, 0},
      {"jumps count for neither", {700, 480, 0, 0, 0}, {"障", "ダ", "", "", ""}, 0, 480},
      {"a run without figure", {0, 480, 0, 0, 0}, {"ダ", "ダ", "", "", ""}, 0, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The data is filled by hand in slots 1 to 5, which keeps the choice of runs out of this test.
    Uma2GraphData g;
    for (int k = 0; k < 5; ++k) {
      g.Uma2GraphShisu[k + 1] = c.figures[k];
      g.Uma2GraphShibaDa[k + 1] = c.surfaces[k];
    }
    EXPECT_EQ(Uma2SurfaceFigure(g, "芝"), c.turf);
    EXPECT_EQ(Uma2SurfaceFigure(g, "ダ"), c.dirt);
  }
}

// Figures are tenths: the summary shows 605 as 60.5 and the point shows it rounded as 61. A
// one-digit point is padded to two characters, and 0 means that there is no figure.
TEST(Uma2GraphTest, Captions) {
  struct Case {
    std::int32_t figure;
    const char* summary;
    int left;
    const char* point;
  };
  const Case cases[] = {{605, "60.5", 27, "61"}, {590, "59.0", 27, "59"}, {85, "8.5", 28, " 9"},
                        {990, "99.0", 27, "99"}, {0, "なし", 28, "--"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.figure);
    // Starts at a value no case expects, so a call that leaves the offset unset fails. The offset
    // is 27 for four-character numbers and 28 for the shorter texts.
    int left = -1;
    EXPECT_EQ(Uma2SummaryText(c.figure, left), c.summary);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(Uma2PointText(c.figure), c.point);
  }
}

// A missing time on either side gives 0. Otherwise 360 against 350 gives 510, and extreme pairs
// are held between 10 and 990. The lower limit keeps a very poor run distinct from one without a
// figure.
TEST(Uma2GraphTest, AFigureNeedsBothTimes) {
  struct Case {
    std::int32_t standard, corrected, figure;
  };
  const Case cases[] = {{0, 350, 0}, {360, 0, 0}, {360, 350, 510}, {2000, 350, 990}, {300, 900, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.standard) + " " + std::to_string(c.corrected));
    EXPECT_EQ(Uma2FigureFrom(c.standard, c.corrected), c.figure);
  }
}

}  // namespace
}  // namespace tavrin
