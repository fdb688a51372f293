// The race card's memo of the open race's saved tickets: loaded with each
// race, the source switch following it, and refreshed after a save.
#include "racecard_view/saved_kaime_memo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/windows/entry.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "prediction/kaime_file.h"
#include "prediction/prediction_file_name.h"
#include "prediction/prediction_file_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/yosou_page.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/racecard_view/race11_fixture.h"

namespace tavrin {
namespace {

// Follows the saved tickets from the file to the memo. OpenRaceCard reads the file of the race
// into KaimeSaveLst, fills the memo and sets KaimeSource; SaveKaimeList brings the memo up to date
// and calls the BettingEntry.ShowSankouKaime hook while the prediction page shows. PutTickets
// writes raw bytes, so the test decides the line ends, and it must run before the card is opened.
class SavedKaimeMemoTest : public Race11Test {
 protected:
  static void PutTickets(const std::string& bytes) {
    const std::string path = KaimeFilePath();
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
};

TEST_F(SavedKaimeMemoTest, OpeningARaceLoadsItsTicketsAndChoosesTheUserSource) {
  EXPECT_FALSE(KaimeExists);
  // Without a file the list is not empty: it holds the "101" line alone.
  EXPECT_EQ(KaimeSaveLst, std::vector<std::string>{"101"});
  EXPECT_EQ(KaimeSource, kKaimeTavrin);
  PutTickets("101\r\n馬連　普0307\r\n10\r\n○\r\n");
  OpenRaceCard(0);
  EXPECT_TRUE(KaimeExists);
  EXPECT_EQ(KaimeSaveLst, (std::vector<std::string>{"101", "馬連　普0307", "10", "○"}));
  EXPECT_EQ(Page().NiniKaimeMemo.Lines.Items(), std::vector<std::string>{"馬連:３－７ ←1,000円【投票済み】"});
  EXPECT_EQ(KaimeSource, kKaimeUser);
  EXPECT_TRUE(Page().KaimeNBtn.Checked());
  // A race without tickets keeps nothing of the one before.
  ASSERT_TRUE(sys::DeleteFile(KaimeFilePath()));
  OpenRaceCard(0);
  EXPECT_FALSE(KaimeExists);
  EXPECT_EQ(KaimeSaveLst, std::vector<std::string>{"101"});
  EXPECT_TRUE(Page().NiniKaimeMemo.Lines.Items().empty());
  EXPECT_EQ(KaimeSource, kKaimeTavrin);
}

TEST_F(SavedKaimeMemoTest, SavingRefreshesTheMemoWhileThePredictionPageShows) {
  int panels = 0;
  // A counter stands in for the panel, so the test sees whether a save asked for it.
  BettingEntry.ShowSankouKaime = [&panels] { ++panels; };
  MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
  MainForm->ShutsuPage.SetActivePage(&MainForm->YosouSht);
  // 3 units make 300円, and the empty third line leaves out 【投票済み】.
  KaimeSaveLst = {"101", "馬単　普0102", "3", ""};
  ASSERT_TRUE(SaveKaimeList().ok);
  EXPECT_EQ(Page().NiniKaimeMemo.Lines.Items(), std::vector<std::string>{"馬単:１－２ ←300円"});
  EXPECT_EQ(panels, 1);
  // With another page in front, the save must leave the count at 1.
  MainForm->ShutsuPage.SetActivePage(&MainForm->GosouSht);
  KaimeSaveLst = {"101"};
  ASSERT_TRUE(SaveKaimeList().ok);
  EXPECT_EQ(panels, 1);
  // The lambda refers to the local counter and must not outlive this test.
  BettingEntry.ShowSankouKaime = nullptr;
}

}  // namespace
}  // namespace tavrin
