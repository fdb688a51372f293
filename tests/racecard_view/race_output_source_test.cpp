// The open race as the export window takes it: the runner rows carry the
// card's and the prediction's arrays row by row.
#include "racecard_view/race_output_source.h"

#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"
#include "exchange/output_lines.h"
#include "prediction/index_table_state.h"
#include "racecard/race_card_state.h"
#include "tests/racecard_view/card_page_fixture.h"

namespace tavrin {
namespace {

using RaceOutputSourceTest = CardPageTest;

// The body weight of each runner's best run reaches the last column of the
// other comment modes: "Best482㌔" in the text and 482 in the CSV, "Bestなし"
// and 0 when unknown.
TEST_F(RaceOutputSourceTest, RunnersCarryTheWeightOfTheirBestRun) {
  OpenCard(3);
  YCommentMode = 2;
  BestBataijuuArr[1] = 482;
  BestBataijuuArr[2] = 0;
  BestBataijuuArr[3] = 510;
  const OutputRaceSource race = RaceOutputSource();
  ASSERT_EQ(race.runners.size(), 3u);
  EXPECT_EQ(race.runners[0].bestWeight, 482);
  EXPECT_EQ(race.runners[1].bestWeight, 0);
  EXPECT_EQ(race.runners[2].bestWeight, 510);
  const auto text = RaceOutputLines(race);
  const auto csv = RaceOutputCsvLines(race);
  const struct {
    std::size_t line;
    const char* textEnd;
    const char* csvEnd;
  } cases[] = {{3, "Best482㌔", ",482"}, {4, "Bestなし", ",0"}, {5, "Best510㌔", ",510"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_LT(c.line, csv.size());
    EXPECT_TRUE(text[c.line].ends_with(c.textEnd)) << text[c.line];
    EXPECT_TRUE(csv[c.line].ends_with(c.csvEnd)) << csv[c.line];
  }
}

}  // namespace
}  // namespace tavrin
