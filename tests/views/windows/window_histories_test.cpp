// The histories of the horse and result windows: requests pushed, the oldest
// dropped, and the cut down to the current entry.
#include "views/window_histories.h"

#include <gtest/gtest.h>

#include <string>

#include "app/program_state.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_open.h"
#include "views/windows/uma_form.h"
#include "views/windows/uma_open.h"
#include "views/windows/uma_pane_loading.h"

namespace tavrin {
namespace {

// The histories and their positions are global program state, so the fixture resets it before and
// after each test; otherwise entries pushed by one test would shift the positions the next one
// expects.
class WindowHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
  void TearDown() override { ResetProgramState(); }

  static UmaPaneData Horse(const std::string& id) {
    // Filled by position, so the values must follow the field order of UmaPaneData: the tests read
    // "123456" back as BanushiCode and "03" as Kigou.
    return UmaPaneData{id, "ウマ" + id, "01234", "調教師", "123456", "馬主", "03"};
  }
};

TEST_F(WindowHistoryTest, ResetUmaHistoryCopiesTheCurrentEntryOntoTheFirst) {
  ShowUmaForm(Horse("1"), Horse("2"), 1600, "芝", "20240101", "月", 0);
  ShowUmaForm(Horse("3"), Horse("4"), 1800, "ダ", "20240202", "火", 1);
  ShowUmaForm(Horse("5"), Horse("6"), 3000, "障", "20240303", "水", 2);
  // ShowUmaForm takes no view argument, so the pair is written straight into the entry; the 9 must
  // turn up in entry 1 after the reset.
  UmaHistory[3].UmaHistView = {7, 9};
  UmaHistPos = 3;
  ResetUmaHistory();
  EXPECT_EQ(UmaHistPos, 1);
  const UmaHistEntry& first = UmaHistory[1];
  EXPECT_EQ(UmaHistPane(first, 1).Kettou, "5");
  EXPECT_EQ(UmaHistPane(first, 1).Name, "ウマ5");
  EXPECT_EQ(UmaHistPane(first, 2).Kettou, "6");
  EXPECT_EQ(UmaHistPane(first, 2).BanushiCode, "123456");
  EXPECT_EQ(UmaHistPane(first, 2).Kigou, "03");
  EXPECT_EQ(first.UmaHistHiduke, "20240303");
  EXPECT_EQ(first.UmaHistYoubi, "水");
  EXPECT_EQ(first.UmaHistMode, 2);
  EXPECT_EQ(first.UmaHistKyori, 3000);
  EXPECT_EQ(first.UmaHistShibaDa, "障");
  EXPECT_EQ(first.UmaHistView[1], 9);

  // At the first entry only the position is set.
  ResetUmaHistory();
  // With the position already 1, a second reset must leave horse 5 in place.
  EXPECT_EQ(UmaHistPos, 1);
  EXPECT_EQ(UmaHistPane(UmaHistory[1], 1).Kettou, "5");
}

TEST_F(WindowHistoryTest, ResetSeisekiHistoryCopiesTheCurrentEntryOntoTheFirst) {
  ShowSeisekiForm("2024010105010101", "A", "", 0, 0);
  ShowSeisekiForm("2024010105010102", "B", "C", 3, 2);
  // These three fields are not arguments of ShowSeisekiForm either, so they are set by hand to
  // show that the reset copies the whole entry, not just the request.
  SeisekiHistory[2].HighlightFlags[28] = 1;
  SeisekiHistory[2].HighlightIndex2 = 7;
  SeisekiHistory[2].ViewState = 4;
  ResetSeisekiHistory();
  EXPECT_EQ(SeisekiHistPos, 1);
  const SeisekiHistEntry& first = SeisekiHistory[1];
  EXPECT_EQ(first.RaceKey, "2024010105010102");
  EXPECT_EQ(first.Name1, "B");
  EXPECT_EQ(first.Name2, "C");
  EXPECT_EQ(first.HighlightMode, 3);
  EXPECT_EQ(first.MemoFocus, 2);
  EXPECT_EQ(first.ViewState, 4);
  EXPECT_EQ(first.HighlightFlags[28], 1);
  EXPECT_EQ(first.HighlightIndex2, 7);
}

TEST_F(WindowHistoryTest, ASixthRequestDropsTheOldest) {
  // Keys end in 1 to 6 and five entries are kept, so key 1 falls out and entries 1 to 5 hold keys
  // 2 to 6.
  for (int i = 1; i <= 6; ++i) ShowSeisekiForm("202401010501010" + std::to_string(i), "", "", 0, 0);
  EXPECT_EQ(SeisekiHistPos, 5);
  EXPECT_EQ(SeisekiHistory[1].RaceKey, "2024010105010102");
  EXPECT_EQ(SeisekiHistory[5].RaceKey, "2024010105010106");

  // A request after a step back goes in after the position.
  SeisekiHistPos = 2;
  // Entry 2 holds key 3 at this point, so the new key lands in entry 3, replacing key 4, and entry
  // 2 stays as it was.
  ShowSeisekiForm("2024010105010109", "", "", 0, 0);
  EXPECT_EQ(SeisekiHistPos, 3);
  EXPECT_EQ(SeisekiHistory[2].RaceKey, "2024010105010103");
  EXPECT_EQ(SeisekiHistory[3].RaceKey, "2024010105010109");
}

}  // namespace
}  // namespace tavrin
