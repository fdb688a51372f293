// The prediction page's ticket panel: the program's suggestions or their
// hints, and the user's saved tickets with theirs.
#include "racecard_view/sankou_kaime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/windows/entry.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "prediction/kaime_file.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file_name.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/sankou_kaime_text.h"
#include "racecard_view/yosou_page.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/racecard_view/race11_fixture.h"

namespace tavrin {
namespace {

// Sets the globals of the open race, calls ShowSankouKaime and reads what it left on the
// prediction page: captions, visibility and heights. KaimeSource picks between the program's
// suggestions and the user's tickets, and KaimeStyle between quinella and exacta. The user's view
// also depends on the file at KaimeFilePath(), which a test has to write before the call that
// should show it.
class SankouKaimeTest : public Race11Test {
 protected:
  static std::vector<std::string> Labels() {
    return {Page().KaimeLbl1.Caption, Page().KaimeLbl2.Caption, Page().KaimeLbl3.Caption};
  }
  // Ranked horses 3, 7, 1, 12 and 5 at confidence c, four of them marked ◎ to ×.
  static void Predict(std::int32_t c, std::int32_t ranked = 5) {
    YosouZumi = true;
    RunnerCount = 16;
    const std::uint8_t order[] = {3, 7, 1, 12, 5};
    // ShirushiOrder counts ranks from 1, so horse 3 goes to ShirushiOrder[1]. The array holds five
    // horses, so ranked must not go above 5.
    for (std::int32_t p = 1; p <= ranked; ++p) ShirushiOrder[p] = order[p - 1];
    ShirushiCount = static_cast<std::uint8_t>(ranked);
    // The main count stays 4 whatever ranked is, so the case of one ranked runner differs in
    // ShirushiCount alone.
    ShirushiMainCount = 4;
    Shinraido = c;
  }
};

TEST_F(SankouKaimeTest, TheProgramsViewShowsHintsOrTheSuggestions) {
  const struct {
    const char* name;
    bool predicted;
    std::int32_t ranked;
    std::uint8_t kind;
    std::vector<std::string> labels;
  } cases[] = {
      {"not predicted", false, 5, 1, {"(右下の「指数計算」ボタンを押すと、参考買い目が表示されます)", "", ""}},
      {"not predicted, exacta", false, 5, 2, {"(右下の「指数計算」ボタンを押すと、参考買い目が表示されます)", "", ""}},
      {"one ranked runner", true, 1, 1, {"(評価できない馬が多いため、予想印＆参考買い目は表示しません)", "", ""}},
      {"quinella", true, 5, 1,
       {"馬連　〔３－７〕〔１－３〕〔３－12〕 〔３－５〕〔１－７〕 （◎を連軸＋縦目）", "",
        "ワイド〔３－７〕〔１－３〕〔３－12〕　単勝〔３〕　複勝〔３〕"}},
      {"exacta", true, 5, 2,
       {"馬単　〔３－７〕〔３－１〕〔３－12〕 〔３－５〕〔７－１〕 （◎を連軸＋縦目）", "",
        "３連複＆単1･2着〔３〕から〔７,１,12〕へ流し"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Predict(50, c.ranked);
    // Predict has just set YosouZumi to true, so the case's own value must come after it.
    YosouZumi = c.predicted;
    KaimeSource = kKaimeTavrin;
    KaimeStyle = c.kind;
    ShowSankouKaime();
    EXPECT_EQ(Labels(), c.labels);
    EXPECT_FALSE(Page().NiniKaimeMemo.Visible);
    EXPECT_FALSE(Page().JishindoHenkouLbl.Visible);
    EXPECT_FALSE(Page().JishindoHenkouLbl2.Visible);
    EXPECT_TRUE(Page().KaimeKirikaeBtn.Visible);
    EXPECT_TRUE(Page().YInfoLbl.Visible);
    EXPECT_TRUE(Page().NKaimeNyuryokuBtn.Enabled);
  }
  // Left by the last case: five ranked runners at confidence 50 give five pairs, 3-7, 3-1, 3-12,
  // 3-5 and 7-1.
  EXPECT_EQ(SankouTen, 5);
}

TEST_F(SankouKaimeTest, TheUsersViewShowsTheSavedTicketsOrItsHints) {
  Predict(50);
  KaimeSource = kKaimeUser;
  // Set against the truth, as no ticket file is written yet: the false expected below shows that
  // the call looks for the file itself.
  KaimeExists = true;
  ShowSankouKaime();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(Page().NiniKaimeMemo.Visible);
  EXPECT_TRUE(Page().JishindoHenkouBox.Visible);
  EXPECT_TRUE(Page().JishindoHenkouLbl.Visible);
  EXPECT_TRUE(Page().JishindoHenkouLbl2.Visible);
  // The phrase runs over two labels; joining them leaves open where it is divided.
  EXPECT_EQ(Page().JishindoHenkouLbl.Caption + Page().JishindoHenkouLbl2.Caption, "自信度の変更");
  EXPECT_FALSE(Page().KaimeKirikaeBtn.Visible);
  EXPECT_FALSE(Page().YInfoLbl.Visible);
  EXPECT_FALSE(KaimeExists);
  EXPECT_EQ(Page().NiniKaimeMemo.Lines.Items(),
            (std::vector<std::string>{"(左の「入力」ボタンを押すと、任意の買い目を入力できます)",
                                      "(入力した買い目で、ＩＰＡＴ投票することもできます)"}));
  const std::string path = KaimeFilePath();
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  // After the "101" line a ticket takes three lines: the bet, its units of 100 yen and a mark. 10
  // units are shown as 1,000円, and "○" as 【投票済み】.
  ASSERT_TRUE(sys::WriteLines(path, {"101", "馬連　普0307", "10", "○"}));
  ShowSankouKaime();
  EXPECT_TRUE(KaimeExists);
  EXPECT_EQ(KaimeSaveLst, (std::vector<std::string>{"101", "馬連　普0307", "10", "○"}));
  EXPECT_EQ(Page().NiniKaimeMemo.Lines.Items(), std::vector<std::string>{"馬連:３－７ ←1,000円【投票済み】"});
}

// The memo of the user's tickets was two lines high whatever the race: it
// takes the ground left below the last row, as far as its lines want.
// The panel's foot stays on the buttons' line.
TEST_F(SankouKaimeTest, TheUsersTicketsTakeTheGroundBelowTheRows) {
  // Eight tickets of three lines each. The literal "0" makes two-digit horse numbers, which holds
  // while h stays below 10.
  std::vector<std::string> file = {"101"};
  for (int h = 1; h <= 8; ++h) file.insert(file.end(), {"単勝　0" + std::to_string(h), "1", ""});
  const std::string path = KaimeFilePath();
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteLines(path, file));
  // Taken before the first call, so a panel that grows has to move its top up by as much.
  const int foot = Page().KaimePnl.Top + Page().KaimePnl.Height;
  // Eight tickets want 8 * 14 + 14 = 126. The ground is 43 plus 27 for each row short of 18:
  // sixteen runners leave 2 * 27 + 43 = 97, which cuts the memo short, and a full field leaves 43.
  // The program's view keeps its fixed height even with eight runners.
  const struct {
    const char* name;
    std::uint8_t source;
    std::int32_t runners;
    int height;
  } cases[] = {
      {"eight tickets, eight runners", kKaimeUser, 8, 8 * 14 + 14},
      {"sixteen runners leave two rows", kKaimeUser, 16, 2 * 27 + 43},
      {"a full field", kKaimeUser, 18, 43},
      {"the program's view", kKaimeTavrin, 8, kKaimePnlHeight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunnerCount = c.runners;
    KaimeSource = c.source;
    ShowSankouKaime();
    EXPECT_EQ(Page().KaimePnl.Height, c.height);
    EXPECT_EQ(Page().KaimePnl.Top + Page().KaimePnl.Height, foot);
    // The memo and the confidence box have to follow the panel at each height, also when it
    // shrinks again.
    EXPECT_EQ(Page().NiniKaimeMemo.Height, c.height - 6);
    EXPECT_EQ(Page().JishindoHenkouBox.Top + Page().JishindoHenkouBox.Height, c.height - 2);
  }
}

TEST_F(SankouKaimeTest, AProvisionalCardShowsItsHintOnceAndNoEntry) {
  KaimeSource = kKaimeUser;
  MokuyouCard = true;
  // The second call would double the hint if the lines were added without clearing the memo first.
  for (int refresh = 0; refresh < 2; ++refresh) ShowSankouKaime();
  EXPECT_EQ(Page().NiniKaimeMemo.Lines.Items(),
            (std::vector<std::string>{"(枠順が確定した出馬表で、左の「入力」ボタンを押すと、任意の買い目を入力できます)",
                                      "(入力した買い目で、ＩＰＡＴ投票することもできます)"}));
  EXPECT_FALSE(Page().NKaimeNyuryokuBtn.Enabled);
  KaimeSource = kKaimeTavrin;
  ShowSankouKaime();
  EXPECT_FALSE(Page().NKaimeNyuryokuBtn.Enabled);
  // The button has to come back with the flag cleared, without the race being opened again.
  MokuyouCard = false;
  ShowSankouKaime();
  EXPECT_TRUE(Page().NKaimeNyuryokuBtn.Enabled);
}

}  // namespace
}  // namespace tavrin
