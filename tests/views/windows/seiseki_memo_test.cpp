// The race-result window's memos: their files per race, read once per shown
// race, written atomically or deleted when empty, a failed save reported
// with the memos kept, and the clear buttons.
#include "views/windows/seiseki_memo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/folders.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/core/open_faults.h"
#include "views/windows/seiseki_events.h"
#include "views/windows/seiseki_form.h"
#include "views/seiseki_state.h"
#include "views/windows/seiseki_modes.h"

namespace tavrin {
namespace {

// Checks how the two memo boxes and their files per race follow each other through LoadSeisekiMemo
// and SaveSeisekiMemo. Show sets the race globals and forgets the memo key, so the next load reads
// files; while a key is held, further loads keep the text in the boxes. A save goes to the race of
// that key, which after a failed save can differ from the race shown. File A holds the memo from
// before the race and file B the one from after it. Fault objects make opening, creating or
// writing fail while they live, and AnsweringErrorBox collects what the user is told.
class SeisekiMemoTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    ASSERT_NE(SeisekiForm, nullptr);
    SeisekiForm->Show();
    ShowMemoMode();
    Show("20240526", "05", "11");
  }

  // The race the window shows, with no memos loaded.
  static void Show(const std::string& date, const std::string& jyo, const std::string& race) {
    SeiHiduke = date;
    SeiJyoCD = jyo;
    SeiRaceNum = race;
    ForgetSeisekiMemoKey();
  }
  static std::string MemoFile(const std::string& name) { return YosouDir + "/2024/MM/" + name; }
  static ui::TMemo& Before() { return SeisekiForm->MemoMemo; }
  static ui::TMemo& After() { return SeisekiForm->MemoMemo2; }

  // Runs act; the lines of the error box it shows are kept in errorLines.
  template <class Act>
  void AnsweringErrorBox(Act act) {
    // Cleared on each call, so a test that loops over cases checks the lines of its own box.
    errorLines.clear();
    ut::ModalScript script;
    script.Then("TMessageForm", [this](ui::TForm& form) {
      // Labels are named Line1, Line2 and so on, and the loop ends at the first number that is not
      // found.
      for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
        errorLines.push_back(label->Caption);
      ut::Click(*form.Find<ui::TButton>("OKBtn"));
    });
    act();
    // Fails when act showed no error box, as the scripted answer would then still be waiting.
    EXPECT_EQ(script.Pending(), 0u);
  }
  std::vector<std::string> errorLines;
};

TEST_F(SeisekiMemoTest, MemosRoundTripThroughTheirFilesPerRace) {
  LoadSeisekiMemo();
  EXPECT_EQ(SeisekiForm->CommentLbl.Caption, "レース前の予想用メモ");
  EXPECT_EQ(SeisekiForm->CommentLbl2.Caption, "レース後の反省用メモ");
  // Date, venue, four zeros and race number: 20240526, 05, 0000, 11. The file names leave the
  // zeros out.
  EXPECT_EQ(SeisekiMemoKey, "202405260500" "0011");
  Before().UserSetText("本命は外枠\r\n\r\n馬場は稍重");
  After().UserSetText("直線で不利");
  ASSERT_TRUE(SaveSeisekiMemo());
  EXPECT_EQ(sys::ReadWholeFile(MemoFile("MM202405260511A.dat")), "本命は外枠\r\n\r\n馬場は稍重\r\n");
  EXPECT_EQ(sys::ReadWholeFile(MemoFile("MM202405260511B.dat")), "直線で不利\r\n");

  // Another race: its memos are empty and write no file.
  Show("20240526", "05", "12");
  LoadSeisekiMemo();
  EXPECT_TRUE(Before().Lines.Items().empty());
  EXPECT_TRUE(After().Lines.Items().empty());
  // Saving two empty memos succeeds and creates nothing.
  ASSERT_TRUE(SaveSeisekiMemo());
  EXPECT_FALSE(sys::FileExists(MemoFile("MM202405260512A.dat")));

  // Back to the first: the memos come back as typed.
  Show("20240526", "05", "11");
  LoadSeisekiMemo();
  EXPECT_EQ(Before().Lines.Items(), (std::vector<std::string>{"本命は外枠", "", "馬場は稍重"}));
  EXPECT_EQ(After().Lines.Items(), std::vector<std::string>{"直線で不利"});
}

TEST_F(SeisekiMemoTest, TheMemosOfTheShownRaceAreReadOnceSoEditsSurvive) {
  LoadSeisekiMemo();
  Before().UserSetText("書きかけ");
  ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/2024/MM"));
  ASSERT_TRUE(sys::WriteLines(MemoFile("MM202405260511A.dat"), {"ファイル"}));
  // The key still names this race, so the load returns without reading and the changed file does
  // not replace the typed text.
  LoadSeisekiMemo();
  EXPECT_EQ(Before().Lines.Items(), std::vector<std::string>{"書きかけ"});
}

// A memo that another writer (the migration) put in while the window held
// the race's memos is kept by the next save, and the window shows it; a
// line typed meanwhile stays as typed.
TEST_F(SeisekiMemoTest, AMemoWrittenMeanwhileByAnotherWriterIsKeptBySave) {
  LoadSeisekiMemo();
  After().UserSetText("直線で不利");
  ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/2024/MM"));
  ASSERT_TRUE(sys::WriteLines(MemoFile("MM202405260511A.dat"), {"移行したメモ", "二行目"}));
  // The first memo is empty in the window but was not edited there, so the save must not take it
  // for a cleared one and delete the new file.
  ASSERT_TRUE(SaveSeisekiMemo());
  EXPECT_EQ(sys::ReadWholeFile(MemoFile("MM202405260511A.dat")), "移行したメモ\r\n二行目\r\n");
  EXPECT_EQ(Before().Lines.Items(), (std::vector<std::string>{"移行したメモ", "二行目"}));
  EXPECT_EQ(sys::ReadWholeFile(MemoFile("MM202405260511B.dat")), "直線で不利\r\n");
  // Cleared afterwards by the user, it goes.
  Before().Lines.Clear();
  // The window now holds the other writer's text, so emptying it counts as the user's own edit and
  // the file is deleted.
  ASSERT_TRUE(SaveSeisekiMemo());
  EXPECT_FALSE(sys::FileExists(MemoFile("MM202405260511A.dat")));
}

TEST_F(SeisekiMemoTest, AClearedMemoDeletesItsFileAtTheNextSave) {
  ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/2024/MM"));
  ASSERT_TRUE(sys::WriteLines(MemoFile("MM202405260511A.dat"), {"消す"}));
  ASSERT_TRUE(sys::WriteLines(MemoFile("MM202405260511B.dat"), {"残す"}));
  LoadSeisekiMemo();
  struct Case {
    int answer;  // 1 yes, 2 no
    std::vector<std::string> left;
  };
  // The answer no comes first because it has to leave the text in place for the yes that follows.
  for (const Case& c : {Case{2, {"消す"}}, Case{1, {}}}) {
    SCOPED_TRACE(c.answer);
    std::vector<std::string> asked;
    ut::ModalScript script;
    script.Then("TKakuninForm", [&](ui::TForm& form) {
      asked = ShownLines();
      ut::Click(*form.Find<ui::TButton>(c.answer == 1 ? "HaiBtn" : "IieBtn"));
    });
    ut::Click(SeisekiForm->MemoClearBtn);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(asked, std::vector<std::string>{"予想用メモをクリアします。"});
    EXPECT_EQ(Before().Lines.Items(), c.left);
  }
  // The button empties the box; the file itself goes with this save, and the other memo's file
  // stays.
  ASSERT_TRUE(SaveSeisekiMemo());
  EXPECT_FALSE(sys::FileExists(MemoFile("MM202405260511A.dat")));
  EXPECT_TRUE(sys::FileExists(MemoFile("MM202405260511B.dat")));
}

TEST_F(SeisekiMemoTest, AFailedSaveIsReportedAndTheMemosStayInTheWindow) {
  struct Case {
    const char* title;
    std::function<std::shared_ptr<void>()> fault;
  };
  const std::vector<Case> cases = {
      {"no file can be made in the folder",
       [] { return std::make_shared<test::OpenFault>(test::CreatingIn(YosouDir + "/2024/MM"), ENOSPC); }},
      {"the disk fills while writing", [] { return std::make_shared<sys::test::FileSizeLimit>(4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Show("20240526", "05", "11");
    ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/2024/MM"));
    // Puts the old version back for the second case, whose first file holds the text saved by the
    // case before.
    ASSERT_TRUE(sys::WriteLines(MemoFile("MM202405260511A.dat"), {"前の版"}));
    LoadSeisekiMemo();
    Before().UserSetText("新しいメモ");
    After().UserSetText("反省");
    {
      // The fault lasts until the end of this block, so the checks and the second save below run
      // on a working disk.
      const std::shared_ptr<void> fault = c.fault();
      AnsweringErrorBox([] { EXPECT_FALSE(SaveSeisekiMemo()); });
    }
    ASSERT_FALSE(errorLines.empty());
    EXPECT_NE(errorLines[0].find("MM202405260511A.dat"), std::string::npos);
    EXPECT_EQ(sys::ReadWholeFile(MemoFile("MM202405260511A.dat")), "前の版\r\n");

    // Another race is shown: the unsaved memos keep their race and their text.
    Show("20240526", "05", "12");
    // The failed save left edits that exist nowhere else, so this load must not replace them and
    // the key stays with race 11.
    LoadSeisekiMemo();
    EXPECT_EQ(SeisekiMemoKey, "2024052605000011");
    EXPECT_EQ(Before().Lines.Items(), std::vector<std::string>{"新しいメモ"});

    // The next save goes to their own race's files.
    ASSERT_TRUE(SaveSeisekiMemo());
    EXPECT_EQ(sys::ReadWholeFile(MemoFile("MM202405260511A.dat")), "新しいメモ\r\n");
    EXPECT_EQ(sys::ReadWholeFile(MemoFile("MM202405260511B.dat")), "反省\r\n");
    // Drops the held race, now saved, so that the load can move on to race 12.
    ForgetSeisekiMemoKey();
    LoadSeisekiMemo();
    EXPECT_EQ(SeisekiMemoKey, "2024052605000012");
  }
}

TEST_F(SeisekiMemoTest, TheWindowStaysOpenWithAMemoItCouldNotSave) {
  LoadSeisekiMemo();
  After().UserSetText("残す");
  ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/2024/MM"));
  // Starts as true, and as false before the second try, so that each result must have been set by
  // the handler itself.
  bool canClose = true;
  {
    test::OpenFault full(test::CreatingIn(YosouDir + "/2024/MM"), ENOSPC);
    AnsweringErrorBox([&] { SeisekiFormCloseQuery(canClose); });
  }
  EXPECT_FALSE(canClose);
  EXPECT_EQ(After().Lines.Items(), std::vector<std::string>{"残す"});
  canClose = false;
  SeisekiFormCloseQuery(canClose);
  EXPECT_TRUE(canClose);
  EXPECT_EQ(sys::ReadWholeFile(MemoFile("MM202405260511B.dat")), "残す\r\n");
}

TEST_F(SeisekiMemoTest, AMemoFileThatCannotBeReadIsReportedAndNeverOverwritten) {
  ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/2024/MM"));
  ASSERT_TRUE(sys::WriteLines(MemoFile("MM202405260511B.dat"), {"大事なメモ"}));
  {
    test::OpenFault unreadable(test::ReadingFrom(MemoFile("MM202405260511B.dat")), EACCES);
    AnsweringErrorBox([] { LoadSeisekiMemo(); });
  }
  EXPECT_FALSE(errorLines.empty());
  // A failed read leaves no key, which is what holds back the save below: the fault has ended by
  // then, and the empty boxes could otherwise delete the file.
  EXPECT_TRUE(SeisekiMemoKey.empty());
  ASSERT_TRUE(SaveSeisekiMemo());
  EXPECT_EQ(sys::ReadWholeFile(MemoFile("MM202405260511B.dat")), "大事なメモ\r\n");
}

}  // namespace
}  // namespace tavrin
