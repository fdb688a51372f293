// The pace indicator of the race-card header on the started program.
#include "racecard_view/pace_labels.h"

#include <gtest/gtest.h>

#include "core/main_form.h"
#include "core/run_state.h"
#include "prediction/pace_prediction.h"
#include "prediction/pace_scenario.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/race_card_tab.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// Hands a pace to the header through the optional PaceToShow and reads back the captions,
// positions and widths that ShowPaceLabels gives its three labels. A call uses the pace up, so
// each case sets it afresh. The last test takes the longer path, where a choice in the going box
// predicts the open card and the labels follow.
class PaceLabelsTest : public StartedProgramTest {
 protected:
  static TRaceCardHeader& Header() { return *MainForm->CardHeader; }
};

struct IndicatorCase {
  const char* pace;
  int left;
  const char* suffix;
};

TEST_F(PaceLabelsTest, ClassAndSuffixPlacedByThePace) {
  const IndicatorCase cases[] = {
      {"超Ｓ", TRaceCardHeader::kPaceLeftChouS, ""},
      {"Ｓ", TRaceCardHeader::kPaceLeft, "ペース"},
      {"Ｍ", TRaceCardHeader::kPaceLeftM, "ペース"},
      {"Ｈ", TRaceCardHeader::kPaceLeft, "ペース"},
      {"？", TRaceCardHeader::kPaceLeft, "ペース"},
  };
  for (const IndicatorCase& c : cases) {
    SCOPED_TRACE(c.pace);
    PaceToShow = c.pace;
    ShowPaceLabels();
    EXPECT_FALSE(PaceToShow.has_value());
    EXPECT_EQ(Header().PaceLbl2.Caption, "予想");
    EXPECT_EQ(Header().PaceLbl.Caption, c.pace);
    EXPECT_EQ(Header().PaceLbl.Left, c.left);
    EXPECT_EQ(Header().PaceLbl3.Caption, c.suffix);
    if (c.suffix[0] == '\0') {
      EXPECT_EQ(Header().PaceLbl3.Width, 0);
    }
  }
}

TEST_F(PaceLabelsTest, NothingChosenLeavesTheIndicator) {
  ShowPaceLabels();
  EXPECT_EQ(Header().PaceLbl2.Caption, "");
  EXPECT_EQ(Header().PaceLbl.Caption, "");
  PaceToShow = "Ｈ";
  ShowPaceLabels();
  // PaceToShow is already empty at this second call, so Ｈ stays: a call without a pace leaves the
  // caption alone.
  ShowPaceLabels();
  EXPECT_EQ(Header().PaceLbl.Caption, "Ｈ");
}

// The going box predicts the open card again and shows its pace.
TEST_F(PaceLabelsTest, TheGoingBoxShowsThePaceItPredicted) {
  CardKind = 1;
  KaisaiCount = 1;
  KaisaiRaceCount[1] = 12;
  SelKeibajou = 1;
  SelRace = 12;
  OpenRaceCard(0);
  UIReady = true;
  EXPECT_EQ(Header().PaceLbl2.Caption, "");
  Header().BabaBox.SetItemIndex(2);
  BabaBoxSelect();
  EXPECT_EQ(Header().PaceLbl2.Caption, "予想");
  // Which pace the prediction gives is not fixed here, so the label is compared with YosouPace,
  // the value the prediction left.
  EXPECT_EQ(Header().PaceLbl.Caption, YosouPace);
  EXPECT_FALSE(PaceToShow.has_value());
}

}  // namespace
}  // namespace tavrin
