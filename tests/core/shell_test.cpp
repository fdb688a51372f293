// The shell-operation component, the folder picker, the special folders and
// the prompt for the missing LHA library.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/folder_dialog.h"
#include "core/lha_prompt.h"
#include "core/message_forms.h"
#include "core/message_windows.h"
#include "core/shell_operation.h"
#include "core/special_folders.h"
#include "core/web_pages.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

namespace ut = ui::testing;
using sys::test::ScopedEnv;
using sys::test::TempDir;

// Starts the UI library on a headless host before each test and shuts it down after. TearDown runs
// before the members are destroyed, so host outlives the library that was given it, and components
// on a test's stack are gone before Shutdown.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Init(host);
    mainForm = ui::Application->CreateForm<ui::TForm>("TMainForm");
  }
  void TearDown() override { ui::Shutdown(); }

  // Cuts the path at its last slash to make the folders first, so "sub/deeper/b" needs no other
  // setup. The ASSERTs return only from this helper: after a failed write the calling test still
  // goes on.
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(sys::ForceDirectories(dir.Path(name).substr(0, dir.Path(name).rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(dir.Path(name), bytes));
  }
  std::string Read(const std::string& name) { return sys::ReadWholeFile(dir.Path(name)).value_or("<none>"); }

  ui::HeadlessHost host;
  ui::TForm* mainForm = nullptr;
  TempDir dir;
};

using ShfOperationTest = ShellTest;

TEST_F(ShfOperationTest, NoSourcesShowsTheErrorAndRunsNothing) {
  Write("a.txt", "a");
  TShfOperation op(mainForm, "SHFOp");
  op.OperationF = foDELETE;
  op.ToFolder = dir.Path("to");
  std::string shown;
  ut::ModalScript script;
  // The step has to be queued before Execute, since the message window is modal and Execute
  // doesn't return until it is closed. The handler copies the caption while the form is still up,
  // then clicks OK.
  script.Then("TMessageForm", [&](ui::TForm& form) {
    shown = form.Find<ui::TLabel>("Line1")->Caption;
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  EXPECT_EQ(op.Execute(), -1);
  EXPECT_EQ(shown, "ShfOperation:ﾌｧｲﾙが指定されていません.");
  EXPECT_EQ(Read("a.txt"), "a");
}

TEST_F(ShfOperationTest, SeparateTargetsWithoutTargetsShowsTheErrorAndRunsNothing) {
  Write("a.txt", "a");
  TShfOperation op(mainForm, "SHFOp");
  op.OperationF = foMOVE;
  // With this option the targets are read from ToFiles, so ToFolder doesn't count as one: the
  // request is refused although it is set, and the folder isn't created either.
  op.Options.MUILIDESTFILES = true;
  op.ToFolder = dir.Path("to");
  op.FromFFList.Add(dir.Path("a.txt"));
  std::string shown;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& form) {
    shown = form.Find<ui::TLabel>("Line1")->Caption;
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  EXPECT_EQ(op.Execute(), -1);
  EXPECT_EQ(shown, "ShfOperation:ﾀｰｹﾞｯﾄが指定されていません.");
  EXPECT_EQ(Read("a.txt"), "a");
  EXPECT_FALSE(sys::DirectoryExists(dir.Path("to")));
}

TEST_F(ShfOperationTest, DeleteRemovesFilesAndFoldersAndGoesOnAfterAFailure) {
  Write("a.txt", "a");
  Write("sub/deeper/b", "b");
  Write("sub/.hidden", "h");
  TShfOperation op(nullptr, "SHFOp");
  op.OperationF = foDELETE;
  // The missing path stands first, so the other two vanish only if the run goes on past an error.
  // Its ENOENT is still the final result, and fAbort stays false, since a failed source is not an
  // abort.
  op.FromFFList.Add(dir.Path("missing"));
  op.FromFFList.Add(dir.Path("a.txt"));
  op.FromFFList.Add(dir.Path("sub"));
  EXPECT_EQ(op.Execute(), ENOENT);
  EXPECT_FALSE(op.fAbort());
  EXPECT_FALSE(sys::FileExists(dir.Path("a.txt")));
  EXPECT_FALSE(sys::DirectoryExists(dir.Path("sub")));
}

TEST_F(ShfOperationTest, CopyAndMoveIntoAFolderThatIsCreated) {
  Write("src/a.txt", "a");
  Write("src/tree/b", "b");
  TShfOperation op(nullptr, "SHFOp");
  op.OperationF = foCOPY;
  op.ToFolder = dir.Path("copies/new");
  op.FromFFList.Add(dir.Path("src/a.txt"));
  op.FromFFList.Add(dir.Path("src/tree"));
  EXPECT_EQ(op.Execute(), 0);
  EXPECT_EQ(Read("copies/new/a.txt"), "a");
  EXPECT_EQ(Read("copies/new/tree/b"), "b");
  EXPECT_EQ(Read("src/tree/b"), "b");

  // The same object runs again with the source list that Execute left in place. The move can use
  // these paths because the copy kept the originals.
  op.OperationF = foMOVE;
  op.ToFolder = dir.Path("moved");
  EXPECT_EQ(op.Execute(), 0);
  EXPECT_EQ(Read("moved/a.txt"), "a");
  EXPECT_EQ(Read("moved/tree/b"), "b");
  EXPECT_FALSE(sys::FileExists(dir.Path("src/a.txt")));
  EXPECT_FALSE(sys::DirectoryExists(dir.Path("src/tree")));
}

TEST_F(ShfOperationTest, RenameAndSeparateTargets) {
  Write("old.txt", "o");
  Write("x", "x");
  Write("y", "y");
  TShfOperation op(nullptr, "SHFOp");
  op.OperationF = foRENAME;
  op.FromFFList.Add(dir.Path("old.txt"));
  // For foRENAME this holds the full new path of the file, not a folder to put it in.
  op.ToFolder = dir.Path("新.txt");
  EXPECT_EQ(op.Execute(), 0);
  EXPECT_EQ(Read("新.txt"), "o");
  EXPECT_FALSE(sys::FileExists(dir.Path("old.txt")));

  op.OperationF = foCOPY;
  op.Options.MUILIDESTFILES = true;
  op.FromFFList.Clear();
  op.FromFFList.Add(dir.Path("x"));
  op.FromFFList.Add(dir.Path("y"));
  // ToFiles is matched to FromFFList by position: x goes to out/x2 and y has no partner. That
  // doesn't hold back the pair before it, so x2 is written even though the result is EINVAL.
  op.ToFiles.Add(dir.Path("out/x2"));
  EXPECT_EQ(op.Execute(), EINVAL);  // y has no target
  EXPECT_EQ(Read("out/x2"), "x");
  op.ToFiles.Add(dir.Path("out/y2"));
  EXPECT_EQ(op.Execute(), EEXIST);  // x2 is there now; y2 is still made
  EXPECT_EQ(Read("out/y2"), "y");
}

struct CollisionCase {
  const char* name;
  bool noConfirmation;
  bool renameOnCollision;
  int result;
  std::string target;  // contents of to/a.txt afterwards
  std::string renamed;  // contents of "to/a (2).txt"
};

// Without a form to ask and without NOCONFIRMATION, the old file stays and EEXIST is returned.
// When both options are on, renaming takes precedence over replacing: "to/a.txt" keeps "old" and
// "new" lands in "to/a (2).txt".
TEST_F(ShfOperationTest, AnExistingTargetIsKeptReplacedOrAvoided) {
  const CollisionCase cases[] = {
      {"nobody to confirm", false, false, EEXIST, "old", "<none>"},
      {"no confirmation", true, false, 0, "new", "<none>"},
      {"rename on collision", true, true, 0, "old", "new"},
  };
  for (const CollisionCase& c : cases) {
    TempDir caseDir;
    ASSERT_TRUE(sys::ForceDirectories(caseDir.Path("to")));
    ASSERT_TRUE(sys::WriteWholeFile(caseDir.Path("a.txt"), "new"));
    ASSERT_TRUE(sys::WriteWholeFile(caseDir.Path("to/a.txt"), "old"));
    TShfOperation op(nullptr, "SHFOp");
    op.OperationF = foCOPY;
    op.ToFolder = caseDir.Path("to");
    op.Options.NOCONFIRMATION = c.noConfirmation;
    op.Options.RENAMEONCOLLISION = c.renameOnCollision;
    op.FromFFList.Add(caseDir.Path("a.txt"));
    EXPECT_EQ(op.Execute(), c.result) << c.name;
    EXPECT_EQ(sys::ReadWholeFile(caseDir.Path("to/a.txt")).value_or("<none>"), c.target) << c.name;
    EXPECT_EQ(sys::ReadWholeFile(caseDir.Path("to/a (2).txt")).value_or("<none>"), c.renamed) << c.name;
    // Counting the files also catches leftovers under other names, such as an old target set aside
    // and not removed.
    EXPECT_EQ(sys::ListFiles(caseDir.Path("to")).size(), c.renameOnCollision ? 2u : 1u) << c.name;
  }
}

TEST_F(ShfOperationTest, AReplacedTargetComesBackWhenTheOperationFails) {
  Write("to/gone", "old");
  TShfOperation op(nullptr, "SHFOp");
  op.OperationF = foMOVE;
  op.Options.NOCONFIRMATION = true;
  op.ToFolder = dir.Path("to");
  // This source was never created, while a file of that name stands in the target folder and may
  // be replaced. The failed move must not cost the old contents.
  op.FromFFList.Add(dir.Path("gone"));
  EXPECT_EQ(op.Execute(), ENOENT);
  EXPECT_EQ(Read("to/gone"), "old");
  EXPECT_EQ(sys::ListFiles(dir.Path("to")).size(), 1u);
}

TEST_F(ShellTest, FolderDialogTakesTheChosenFolderAndForgetsItWhenCancelled) {
  TFolderDlg dlg(mainForm, "FolderDlg");
  EXPECT_EQ(mainForm->FindComponent("FolderDlg"), &dlg);
  dlg.Title = "フォルダを選択してください";
  dlg.Root = dir.Path();
  host.DialogAnswers.push_back(dir.Path("表"));
  EXPECT_TRUE(dlg.Execute());
  EXPECT_EQ(dlg.FolderName, dir.Path("表"));
  // A null answer plays the user cancelling. FolderName is then emptied, so after a false result
  // the earlier choice can't be read from it.
  host.DialogAnswers.push_back(std::nullopt);
  EXPECT_FALSE(dlg.Execute());
  EXPECT_EQ(dlg.FolderName, "");
}

TEST_F(ShellTest, SpecialFolders) {
  ScopedEnv home("HOME", dir.Path().c_str());
  ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  const std::string data = dir.Path("data");
  ScopedEnv dataHome("XDG_DATA_HOME", data.c_str());
  {
    ScopedEnv tavrinHome("TAVRIN_HOME", nullptr);
    EXPECT_EQ(GetSpecialFolderPath(kCsidlLocalAppData), data);
  }
  const std::string exeDir = dir.Path("apps/タヴリン");
  ScopedEnv tavrinHome("TAVRIN_HOME", sys::ToNativePath(exeDir).c_str());
  // With TAVRIN_HOME set, the local data folder is the parent of that folder, so "apps/タヴリン" gives
  // "apps" and XDG_DATA_HOME no longer counts.
  EXPECT_EQ(GetSpecialFolderPath(kCsidlLocalAppData), dir.Path("apps"));
  EXPECT_EQ(GetSpecialFolderPath(kCsidlDesktopDirectory), dir.Path());  // no desktop folder: the home
  ASSERT_TRUE(sys::ForceDirectories(dir.Path("Desktop")));
  EXPECT_EQ(GetSpecialFolderPath(kCsidlDesktopDirectory), dir.Path("Desktop"));
  EXPECT_EQ(GetSpecialFolderPath(5), "");
}

// The yes/no window on a plain main window; opened pages are recorded.
class UnlhaPromptTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetMessageGlobals();
    KakuninForm = ui::Application->CreateForm<TKakuninForm>();
    // Replacing this global hook keeps the tests from opening a real page; returning true reports
    // success to the caller.
    ShellOpenPage = [this](const std::string& page) {
      opened.push_back(page);
      return true;
    };
  }
  void TearDown() override {
    // The recorder captured this fixture's pointer, so it must be out of the global before the
    // fixture is destroyed.
    ShellOpenPage = sys::ShellOpen;
    KakuninForm = nullptr;
    ResetMessageGlobals();
    ShellTest::TearDown();
  }

  // Answers the prompt with button, keeping the lines it showed.
  void Answer(const std::string& button) {
    ut::ModalScript script;
    script.Then("TKakuninForm", [&](ui::TForm& form) {
      for (int i = 1; i <= 10; ++i) shown.push_back(form.Find<ui::TLabel>("M" + std::to_string(i) + "Lbl")->Caption);
      ut::Click(*form.Find<ui::TButton>(button));
    });
    ShowUnlhaNeeded("競馬道OnLineデータのご利用には");
    // Without this check a prompt that never appeared would go unnoticed here, with its step still
    // queued.
    EXPECT_EQ(script.Pending(), 0u);
  }

  std::vector<std::string> opened;
  std::vector<std::string> shown;
};

TEST_F(UnlhaPromptTest, NoOpensNothingAndLeaves2) {
  Answer("IieBtn");
  EXPECT_EQ(DialogResult, 2);
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown[0], "競馬道OnLineデータのご利用には");
  EXPECT_EQ(shown[1], "「UNLHA32.DLL（フリーソフト）」が必要です。");
  EXPECT_NE(shown[2].find(kUnlhaSite), std::string::npos);
  EXPECT_EQ(shown[3], "で入手してインストール後、タヴリンを再起動してください。");
  EXPECT_EQ(shown[4], "今、ベクターのダウンロードページを開きますか？");
  EXPECT_EQ(shown[5], "");
}

TEST_F(UnlhaPromptTest, YesOpensTheDownloadPage) {
  Answer("HaiBtn");
  EXPECT_EQ(DialogResult, 1);
  EXPECT_EQ(opened, std::vector<std::string>{kUnlhaSite});
}

}  // namespace
}  // namespace tavrin
