// The ticket window's list: selecting, moving and deleting tickets and their
// voted marks, each change written to the race's ticket file at once.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "betting/windows/entry.h"
#include "betting/kaime_form_shared.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/betting/windows/kaime_form_fixture.h"

namespace tavrin {
namespace {

// Both ends count, so Span(1, 9) holds nine numbers; from greater than to gives none.
std::vector<std::int32_t> Span(std::int32_t from, std::int32_t to) {
  std::vector<std::int32_t> out;
  for (std::int32_t n = from; n <= to; ++n) out.push_back(n);
  return out;
}

// Three tickets: A win (two lines), B a quinella wheel (two lines) and C a
// trifecta formation of three display lines (four lines).
const std::string kA = "単勝　03";
// Horse 3 is the axis, 02 counts the partners and 05 and 07 name them: two combinations, so a
// stake of 2 adds 4 to KaimeGoukei.
const std::string kB = "馬連　流03020507";
// The first and third columns hold the same nine horses and the second the other nine, so
// combinations drop out where first and third agree: 9 x 9 x 8 = 648.
const std::string kC = MakeKaimeFormation(KaimeBet::kSanrentan, {Span(1, 9), Span(10, 18), Span(1, 9)});
// The letters let a test write a list as a string such as "BAC". Both maps need the same keys,
// since at() throws for a letter they lack.
const std::map<char, std::string> kKaime = {{'A', kA}, {'B', kB}, {'C', kC}};
const std::map<char, std::string> kStake = {{'A', "5"}, {'B', "2"}, {'C', "1"}};

// Put() writes known tickets and opens the window on them. A test then uses a button and compares
// the list with Shown(), the file with Saved() and the number of writes with saves.
class KaimeListTest : public KaimeFormTest {
 protected:
  void SetUp() override {
    KaimeFormTest::SetUp();
    // The base fixture opens ten runners, but ticket C names horses up to 18.
    OpenRace(18);
    KaimeListSaved = [this] { ++saves; };
  }
  void TearDown() override {
    // The lambda holds this fixture's address, so the hook must be emptied here; a save in a later
    // test would otherwise count into a destroyed object.
    KaimeListSaved = nullptr;
    KaimeFormTest::TearDown();
  }

  // The race's file holds the tickets of `order` with their marks; the
  // window shown for it.
  void Put(const std::string& order, const std::vector<std::string>& marks = {}) {
    if (KaimeOpen) Form().Close();
    std::vector<std::string> lines{"101"};
    for (std::size_t i = 0; i < order.size(); ++i) {
      lines.push_back(kKaime.at(order[i]));
      lines.push_back(kStake.at(order[i]));
      lines.push_back(i < marks.size() ? marks[i] : "");
    }
    const std::string path = KaimeFilePath();
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteLines(path, lines));
    ShowForm();
    // Reset once the window is up, so that the count starts with the test's own action.
    saves = 0;
  }

  // The list lines of the tickets of `order` without marks.
  std::vector<std::string> Shown(const std::string& order) {
    std::vector<std::string> out;
    for (char t : order) {
      for (const std::string& line : KaimeDisplayLines(kKaime.at(t))) out.push_back(line);
      out.push_back(t == 'A' ? "↑500円" : t == 'B' ? "↑各200円" : "↑各100円");
    }
    return out;
  }

  std::vector<std::string> Saved(const std::string& order, const std::vector<std::string>& marks = {}) {
    std::vector<std::string> out{"101"};
    for (std::size_t i = 0; i < order.size(); ++i) {
      out.push_back(kKaime.at(order[i]));
      out.push_back(kStake.at(order[i]));
      out.push_back(i < marks.size() ? marks[i] : "");
    }
    return out;
  }

  // A missing file gives nullopt, which equals no list of lines, so a comparison with Saved()
  // fails when the file is gone.
  std::optional<std::vector<std::string>> File() {
    if (!sys::FileExists(KaimeFilePath())) return std::nullopt;
    return sys::ReadLines(KaimeFilePath());
  }

  // Presses button, answering the yes/no window with answer ("HaiBtn" or
  // "IieBtn"); the question's lines.
  std::vector<std::string> Answer(ui::TButton& button, const char* answer) {
    std::vector<std::string> asked;
    ut::ModalScript script;
    script.Then("TKakuninForm", [&](ui::TForm& form) {
      asked = ShownLines();
      ut::Click(*form.Find<ui::TButton>(answer));
    });
    ut::Click(button);
    // Fails when the button asked nothing, as the scripted answer is then still waiting.
    EXPECT_EQ(script.Pending(), 0u);
    return asked;
  }

  int saves = 0;
};

TEST_F(KaimeListTest, AClickSelectsTheHeadLineOfItsTicket) {
  Put("ABC");
  for (const auto& [clicked, head] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {3, 2}, {5, 4}, {6, 4}, {7, 4}}) {
    SCOPED_TRACE(clicked);
    ut::Select(Form().KaimeLst, clicked);
    EXPECT_EQ(Form().KaimeLst.ItemIndex(), head);
  }
  ut::MouseDown(Form(), 610, 100);  // the background clears it
  EXPECT_EQ(Form().KaimeLst.ItemIndex(), -1);
}

// A move swaps the ticket with its whole neighbour, whatever their line counts: B moved down past
// C lands at 2 + 4 = 6, C moved up past B at 2.
TEST_F(KaimeListTest, MovingATicketMovesItsLinesInTheListAndTheFile) {
  const struct {
    int selected;
    bool up;
    const char* order;  // afterwards; "ABC": nothing happens
    int head;           // the moved ticket's head line
  } cases[] = {
      {2, true, "BAC", 0},   {3, true, "BAC", 0},    {5, true, "ACB", 2},   {1, false, "BAC", 2},
      {2, false, "ACB", 6},  {0, true, "ABC", 0},    {7, false, "ABC", 4},  {6, true, "ACB", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.selected) + (c.up ? " up" : " down"));
    Put("ABC");
    ut::Select(Form().KaimeLst, c.selected);
    ut::Click(c.up ? Form().KaimeUpBtn : Form().KaimeDownBtn);
    EXPECT_EQ(ListLines(), Shown(c.order));
    EXPECT_EQ(KaimeSaveLst, Saved(c.order));
    EXPECT_EQ(File(), Saved(c.order));
    // At either end of the list nothing moves and nothing may be written. The std::string makes ==
    // compare the text, not addresses.
    EXPECT_EQ(saves, std::string(c.order) == "ABC" ? 0 : 1);
    EXPECT_EQ(Form().KaimeLst.ItemIndex(), c.head);
  }
}

TEST_F(KaimeListTest, DeletingATicketAsksAndTakesItsLinesAndStakeAway) {
  const struct {
    int selected;
    const char* answer;
    const char* order;
    int selectedAfter;
    // Stake times combinations, in units of 100 yen: A 5 x 1, B 2 x 2, C 1 x 648.
    std::int64_t total;
  } cases[] = {
      {3, "HaiBtn", "AC", 2, 5 + 648}, {5, "HaiBtn", "AB", -1, 5 + 4}, {0, "HaiBtn", "BC", 0, 4 + 648},
      {0, "IieBtn", "ABC", 0, 5 + 4 + 648},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    Put("ABC");
    ut::Select(Form().KaimeLst, c.selected);
    EXPECT_EQ(Answer(Form().DeleteBtn, c.answer),
              std::vector<std::string>{"選択した買い目を削除します。よろしいですか？"});
    EXPECT_EQ(ListLines(), Shown(c.order));
    EXPECT_EQ(File(), Saved(c.order));
    EXPECT_EQ(saves, std::string(c.order) == "ABC" ? 0 : 1);
    EXPECT_EQ(Form().KaimeLst.ItemIndex(), c.selectedAfter);
    EXPECT_EQ(KaimeGoukei, c.total);
  }
}

TEST_F(KaimeListTest, DeletingTheLastTicketDeletesTheFile) {
  // The buttons' addresses are taken once and used after Put() closes and shows the window again,
  // so the form object has to outlive its closing.
  for (ui::TButton* button : {&Form().DeleteBtn, &Form().AllClearBtn}) {
    SCOPED_TRACE(button->Caption);
    Put(button == &Form().DeleteBtn ? "B" : "AB");
    // Put() writes the file without the program's help, so the flag is raised by hand; the check
    // for false below then shows that the button lowered it.
    KaimeExists = true;
    ut::Select(Form().KaimeLst, 1);
    Answer(*button, "HaiBtn");
    EXPECT_TRUE(ListLines().empty());
    EXPECT_EQ(KaimeSaveLst, std::vector<std::string>{"101"});
    EXPECT_FALSE(sys::FileExists(KaimeFilePath()));
    EXPECT_FALSE(KaimeExists);
    EXPECT_EQ(KaimeGoukei, 0);
    EXPECT_EQ(Form().GoukeiLbl.Caption, "金額合計…0円");
    EXPECT_EQ(Form().KaimeLst.ItemIndex(), -1);
  }
}

TEST_F(KaimeListTest, ClearingAnEmptyListStillAsksAndDeletesALeftoverFile) {
  ShowForm();
  ASSERT_TRUE(ListLines().empty());
  Put("A");
  Form().KaimeLst.Items.Clear();  // the window shows nothing, the file is there
  EXPECT_EQ(Answer(Form().AllClearBtn, "IieBtn"), std::vector<std::string>{"買い目を全てクリアします。よろしいですか？"});
  EXPECT_TRUE(sys::FileExists(KaimeFilePath()));
  Answer(Form().AllClearBtn, "HaiBtn");
  EXPECT_FALSE(sys::FileExists(KaimeFilePath()));
}

TEST_F(KaimeListTest, OneTicketsMarkIsSetByHandAndTakenOffAfterItsQuestion) {
  const std::vector<std::string> setting = {"選択した買い目を、【投票済み】表示にします。"};
  const struct {
    const char* mark;
    const char* answer;
    std::vector<std::string> question;
    const char* markAfter;
    const char* amountAfter;
  } cases[] = {
      {"", "HaiBtn", setting, "○", "↑各200円【投票済み】"},
      {"", "IieBtn", setting, "", "↑各200円"},
      {"○", "HaiBtn", {"選択した買い目の【投票済み】表示を解除します。"}, "", "↑各200円"},
      {"◎", "HaiBtn",
       {"選択した買い目は、ＩＰＡＴで【投票済み】です。", "通常は、表示を解除する必要はありません。",
        "表示を解除してもよろしいですか？"},
       "", "↑各200円"},
      {"×", "HaiBtn", {"選択した買い目の【無効投票】表示を解除します。"}, "", "↑各200円"},
      {"締", "HaiBtn", {"選択した買い目の【締切無効】表示を解除します。"}, "", "↑各200円"},
      {"締", "IieBtn", {"選択した買い目の【締切無効】表示を解除します。"}, "締", "↑各200円【締切無効】"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mark) + c.answer);
    Put("AB", {"", c.mark});
    ut::Select(Form().KaimeLst, 2);
    EXPECT_EQ(Answer(Form().SumiBtn, c.answer), c.question);
    EXPECT_EQ(Form().KaimeLst.Items[3], c.amountAfter);
    EXPECT_EQ(File(), Saved("AB", {"", c.markAfter}));
    EXPECT_EQ(saves, std::string(c.mark) == c.markAfter ? 0 : 1);
  }
}

// The mark belongs to the amount line, which is index 1 for a two-line ticket but index 3 for C,
// so a fixed offset from the head would miss it.
TEST_F(KaimeListTest, ATicketOfThreeLinesShowsItsMarkOnItsFourthLine) {
  Put("C");
  ut::Select(Form().KaimeLst, 1);
  Answer(Form().SumiBtn, "HaiBtn");
  ASSERT_EQ(ListLines().size(), 4u);
  EXPECT_EQ(Form().KaimeLst.Items[3], "↑各100円【投票済み】");
  EXPECT_EQ(File(), Saved("C", {"○"}));
}

// While a ticket lacks a mark, the button fills the gaps with "○" and leaves "◎" and "締" alone.
// Once none lacks one, the next press clears them together.
TEST_F(KaimeListTest, TheAllButtonMarksTheUnmarkedAndThenTakesEveryMarkOff) {
  Put("ABC", {"◎", "締", ""});
  EXPECT_EQ(Answer(Form().AllSumiBtn, "HaiBtn"), std::vector<std::string>{"全ての買い目を、【投票済み】表示にします。"});
  EXPECT_EQ(File(), Saved("ABC", {"◎", "締", "○"}));
  EXPECT_EQ(Form().KaimeLst.Items[1], "↑500円【投票済み】");
  EXPECT_EQ(Form().KaimeLst.Items[3], "↑各200円【締切無効】");
  EXPECT_EQ(Form().KaimeLst.Items[7], "↑各100円【投票済み】");
  EXPECT_EQ(Answer(Form().AllSumiBtn, "HaiBtn"),
            (std::vector<std::string>{"ＩＰＡＴで自動的に【投票済み】表示された買い目", "の【投票済み】表示も、解除されます。",
                                      "表示を全て解除してもよろしいですか？"}));
  EXPECT_EQ(File(), Saved("ABC"));
  EXPECT_EQ(ListLines(), Shown("ABC"));
  EXPECT_EQ(saves, 2);
  Answer(Form().AllSumiBtn, "IieBtn");
  EXPECT_EQ(File(), Saved("ABC"));
  EXPECT_EQ(saves, 2);
}

TEST_F(KaimeListTest, WithoutASelectionTheButtonsExplainThemselves) {
  const std::vector<std::string> move = {"下のリストで、移動したい買い目をクリックしてから",
                                         "このボタンを押すと、買い目を移動することができます。"};
  const struct {
    ui::TButton* button;
    const char* order;
    std::vector<std::string> message;
  } cases[] = {
      {&Form().KaimeUpBtn, "AB", move},
      {&Form().KaimeDownBtn, "AB", move},
      {&Form().DeleteBtn, "AB",
       {"下のリストで、削除したい買い目をクリックしてから", "このボタンを押すと、買い目を削除することができます。"}},
      {&Form().SumiBtn, "AB",
       {"下のリストで、【投票済み】表示をセット・解除したい買い目", "をクリックしてから、このボタンをお押しください。"}},
      {&Form().AllSumiBtn, "",
       {"下のリスト「全て買い目」の【投票済み】表示を", "セット・解除したい場合に、このボタンをお押しください。"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button->Caption);
    if (*c.order) {
      Put(c.order);
    } else {
      // Put("") would leave a file holding the "101" line; this case opens the window with no file
      // at all.
      if (KaimeOpen) Form().Close();
      sys::DeleteFile(KaimeFilePath());
      ShowForm();
      saves = 0;
    }
    EXPECT_EQ(MessageShownBy([&] { ut::Click(*c.button); }), c.message);
    EXPECT_EQ(ListLines(), Shown(c.order));
    EXPECT_EQ(saves, 0);
  }
}

// An empty ticket vector counts as success, yet it must neither create a file nor rewrite one, nor
// touch KaimeExists.
TEST_F(KaimeListTest, AddingNoTicketWritesNothing) {
  for (const char* order : {"", "A"}) {
    SCOPED_TRACE(order);
    if (*order) {
      Put(order);
    } else {
      ShowForm();
      saves = 0;
    }
    KaimeExists = *order != 0;
    EXPECT_TRUE(AddKaimeTickets(Form(), {}, "3"));
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(KaimeExists, *order != 0);
    EXPECT_EQ(sys::FileExists(KaimeFilePath()), *order != 0);
    EXPECT_EQ(ListLines(), Shown(order));
    Form().Close();
  }
}

}  // namespace
}  // namespace tavrin
