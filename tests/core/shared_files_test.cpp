/*
 * Exercises the shared file variables FileF, FileF2, TextT and TextT2 with their openers, the
 * error box shown when a file call fails, the emptying of a folder, and a focus helper. The
 * fixture runs a headless application, so a test can queue an answer to the modal box before
 * making the call that raises it. The file variables are global, which is why they are reset both
 * before and after each test.
 */
#include "core/shared_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "sys/fs.h"
#include "sys/io_status.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/core/open_faults.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/headless/headless_host.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

namespace ut = ui::testing;
using sys::test::TempDir;

// The headless application and a fresh folder for the files.
class SharedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Init(host);
    ResetSharedFiles();
  }
  // A test may end with a shared file still open, as the one on an empty file does with TextT. The
  // reset comes before the fixture's members, and with them the temp folder, are destroyed.
  void TearDown() override {
    ResetSharedFiles();
    ui::Shutdown();
  }

  // Answers the next error box with OK, keeping its text lines in errorLines.
  void AnswerErrorBox(ut::ModalScript& script) {
    // Must be called before the code that raises the box, since that call does not return until
    // the box is answered. Clearing here keeps lines of an earlier box from passing as those of
    // the next.
    errorLines.clear();
    script.Then("TMessageForm", [this](ui::TForm& form) {
      // Labels are numbered from 1 without a gap, and the first number not found ends the loop: a
      // box with Line1 and Line2 stops at Line3.
      for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
        errorLines.push_back(label->Caption);
      ut::Click(*form.Find<ui::TButton>("OKBtn"));
    });
  }

  // ui::Init receives this host, and as a fixture member it is still there when TearDown calls
  // ui::Shutdown.
  ui::HeadlessHost host;
  TempDir dir;
  std::vector<std::string> errorLines;
};

std::string ReadAll(const std::string& path) { return sys::ReadWholeFile(path).value_or("<none>"); }

TEST_F(SharedFilesTest, OpenFileFCreatesAMissingFileEmpty) {
  // In Shift-JIS the character 表 ends in the byte 0x5C, the backslash, which a bytewise search for
  // separators would take for one.
  const std::string path = dir.Path("表.dat");
  ASSERT_TRUE(OpenFileF(path));
  char buffer[4];
  EXPECT_EQ(FileF.Read(buffer, sizeof buffer), 0u);
  FileF.Close();
  EXPECT_EQ(ReadAll(path), "");
}

TEST_F(SharedFilesTest, OpenFileFKeepsAnExistingFileForReadingAndPatching) {
  const std::string path = dir.Path("RA.dat");
  ASSERT_TRUE(sys::WriteWholeFile(path, "ABCDEFGH"));
  ASSERT_TRUE(OpenFileF(path));
  ASSERT_TRUE(OpenFileF2(path));
  // Writing "xy" at offset 2 turns ABCDEFGH into ABxyEFGH. FileF2 then reads four bytes from
  // offset 1 and must get BxyE while FileF is still open, so the write may not wait in a buffer
  // until Close.
  FileF.Seek(2);
  ASSERT_TRUE(FileF.Write("xy", 2));
  char buffer[8] = {};
  FileF2.Seek(1);
  EXPECT_EQ(FileF2.Read(buffer, 4), 4u);
  EXPECT_EQ(std::string(buffer, 4), "BxyE");
  FileF.Close();
  FileF2.Close();
  EXPECT_EQ(ReadAll(path), "ABxyEFGH");
}

struct OpenFailure {
  const char* name;
  std::string path;  // inside the temp folder
};

TEST_F(SharedFilesTest, AFileThatCannotBeOpenedShowsTheErrorAndStaysClosed) {
  ASSERT_TRUE(sys::WriteWholeFile(dir.Path("plain"), "x"));
  ASSERT_TRUE(sys::ForceDirectories(dir.Path("folder")));
  const OpenFailure cases[] = {
      {"missing folder", "missing/RA.dat"},
      {"a folder", "folder"},
      {"below a file", "plain/RA.dat"},
  };
  using Opener = bool (*)(const std::string&);
  // All four openers share one signature, so each failing path runs through each of them.
  const std::pair<const char*, Opener> openers[] = {
      {"OpenFileF", OpenFileF}, {"OpenFileF2", OpenFileF2}, {"OpenTextT", OpenTextT}, {"OpenTextT2", OpenTextT2}};
  for (const OpenFailure& c : cases) {
    for (const auto& [openerName, open] : openers) {
      const std::string path = dir.Path(c.path);
      ut::ModalScript script;
      AnswerErrorBox(script);
      EXPECT_FALSE(open(path)) << c.name << " " << openerName;
      // Nothing left pending means that the box really appeared and was answered.
      EXPECT_EQ(script.Pending(), 0u) << c.name << " " << openerName;
      ASSERT_FALSE(errorLines.empty()) << c.name << " " << openerName;
      EXPECT_NE(errorLines[0].find(path), std::string::npos) << c.name << " " << openerName;
      // Looks at all four variables after each call, so an opener that fails may not leave any of
      // them open.
      EXPECT_FALSE(FileF.IsOpen() || FileF2.IsOpen() || TextT.IsOpen() || TextT2.IsOpen())
          << c.name << " " << openerName;
    }
  }
  // The openers create a missing file but not the folder above it.
  EXPECT_FALSE(sys::DirectoryExists(dir.Path("missing")));
}

// The operation picks the first line of the box and the error number the second. EBADF has no
// wording of its own and shows its number. A read with error 0 is reported as a file cut short, as
// a short read sets no error. sys::kNotRegularFile comes from sys and has its own text.
TEST_F(SharedFilesTest, FileErrorNamesTheCallThatFailedAndItsReason) {
  struct Case {
    FileOperation operation;
    int errorNumber;
    const char* what;
    std::string reason;
  } cases[] = {
      {FileOperation::kOpen, ENOENT, "ファイルを開けません: /d/RA.dat", "ファイルまたはフォルダが見つかりません"},
      {FileOperation::kCreateFolder, ENOTDIR, "フォルダを作成できません: /d/RA.dat",
       "パスの途中にフォルダでないものがあります"},
      {FileOperation::kSize, EIO, "ファイルの大きさを読めません: /d/RA.dat", "ディスクの読み書きに失敗しました"},
      {FileOperation::kSeek, EBADF, "ファイルの位置を移せません: /d/RA.dat", "システムのエラー（番号 " + std::to_string(EBADF) + "）"},
      {FileOperation::kRead, 0, "ファイルを読み込めません: /d/RA.dat", "ファイルが途中で切れています"},
      {FileOperation::kWrite, ENOSPC, "ファイルに書き込めません: /d/RA.dat", "空き容量がありません"},
      {FileOperation::kWrite, EROFS, "ファイルに書き込めません: /d/RA.dat",
       "書き込みが禁止されています（読み取り専用のドライブです）"},
      {FileOperation::kRename, EACCES, "ファイルを置き換えられません: /d/RA.dat", "アクセスする権限がありません"},
      {FileOperation::kRead, sys::kNotRegularFile, "ファイルを読み込めません: /d/RA.dat", "通常のファイルではありません"},
      {FileOperation::kOpen, ELOOP, "ファイルを開けません: /d/RA.dat", "シンボリックリンクが循環しています"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ut::ModalScript script;
    AnswerErrorBox(script);
    ShowFileError("/d/RA.dat", c.errorNumber, c.operation);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(errorLines, (std::vector<std::string>{c.what, c.reason}));
  }
}

// A file that may be read but not written (the system refuses to open it
// for writing, whoever runs the test).
TEST_F(SharedFilesTest, ReadOnlyFileOpensAsTextButNotAsRecordFile) {
  const std::string path = dir.Path("ro.txt");
  ASSERT_TRUE(sys::WriteWholeFile(path, "line\r\n"));
  // Opens of this path for writing fail with EROFS from here on, while reading still works.
  test::OpenFault readOnly(test::WritingTo(path), EROFS);
  ASSERT_TRUE(OpenTextT(path));
  std::string line;
  EXPECT_TRUE(TextT.ReadLn(line));
  EXPECT_EQ(line, "line");
  TextT.Close();
  ut::ModalScript script;
  AnswerErrorBox(script);
  EXPECT_FALSE(OpenFileF(path));
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(errorLines, (std::vector<std::string>{"ファイルを開けません: " + path,
                                                   "書き込みが禁止されています（読み取り専用のドライブです）"}));
  EXPECT_FALSE(FileF.IsOpen());
  // The one failed open is the one OpenFileF reported, so OpenTextT never asked for write access
  // and OpenFileF did not try again.
  EXPECT_EQ(readOnly.Failed(), 1);
}

TEST_F(SharedFilesTest, OpenTextTReadsEveryLineOfAnExistingFile) {
  const std::string path = dir.Path("list.txt");
  // CRLF and LF breaks, an empty line, a last line without a break, and a
  // Shift-JIS line whose trail byte is 0x5C.
  ASSERT_TRUE(sys::WriteWholeFile(path, "20240101\r\n\r\n表示\nlast"));
  ASSERT_TRUE(OpenTextT2(path));
  std::vector<std::string> lines;
  std::string line;
  // The empty second line must come back as a line and not end the loop, and "last" must be
  // returned although no break follows it.
  while (!TextT2.Eof()) {
    ASSERT_TRUE(TextT2.ReadLn(line));
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"20240101", "", "表示", "last"}));
  EXPECT_FALSE(TextT2.ReadLn(line));
  // A text file opened with content is for reading only: WriteLn returns false and, as the last
  // check shows, the bytes stay as they were.
  EXPECT_FALSE(TextT2.WriteLn("no"));
  TextT2.Close();
  EXPECT_EQ(ReadAll(path), "20240101\r\n\r\n表示\nlast");
}

TEST_F(SharedFilesTest, OpenTextTOfAMissingFileLeavesItEmptyAndTakesLines) {
  const std::string path = dir.Path("new.txt");
  ASSERT_TRUE(OpenTextT(path));
  EXPECT_TRUE(TextT.Eof());
  std::string line;
  // The failed read must not stop the writes that follow.
  EXPECT_FALSE(TextT.ReadLn(line));
  // Checked before the first WriteLn: opening alone creates the file.
  EXPECT_TRUE(sys::FileExists(path));
  EXPECT_TRUE(TextT.WriteLn("１行目"));
  EXPECT_TRUE(TextT.WriteLn(""));
  TextT.Close();
  // WriteLn ends each line with CRLF, so the empty line adds only a break.
  EXPECT_EQ(ReadAll(path), "１行目\r\n\r\n");
}

TEST_F(SharedFilesTest, OpenTextTOfAnEmptyFileFindsNoLine) {
  const std::string path = dir.Path("empty.txt");
  ASSERT_TRUE(sys::WriteWholeFile(path, ""));
  ASSERT_TRUE(OpenTextT(path));
  // Eof is already true before any read, so a loop that tests it first runs zero times.
  EXPECT_TRUE(TextT.Eof());
  std::string line = "old";
  EXPECT_FALSE(TextT.ReadLn(line));
}

// A folder with files, a sub-folder with contents and hidden entries.
class DeleteFolderFilesTest : public SharedFilesTest {
 protected:
  void SetUp() override {
    SharedFilesTest::SetUp();
    folder = dir.Path("Temp");
    // ForceDirectories also makes the folders in between, so Temp and Temp/sub need no entry of
    // their own.
    for (const char* sub : {"Temp/sub/deeper", "Temp/.hidden-dir", "Temp/表"}) ASSERT_TRUE(sys::ForceDirectories(dir.Path(sub)));
    for (const char* file : {"Temp/a.txt", "Temp/b", "Temp/sub/c.dat", "Temp/sub/deeper/d", "Temp/.hidden",
                             "Temp/.hidden-dir/e", "Temp/表/f"})
      ASSERT_TRUE(sys::WriteWholeFile(dir.Path(file), "x"));
  }

  // Lists the top level only, hidden entries included. Folders get a trailing slash to tell them
  // from files, and sorting makes the result independent of the order in which the system lists
  // them.
  std::vector<std::string> Entries() {
    std::vector<std::string> names = sys::ListFiles(folder);
    for (const std::string& d : sys::ListDirs(folder)) names.push_back(d + "/");
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string folder;
};

TEST_F(DeleteFolderFilesTest, DeletesEveryEntryButKeepsTheFolderAndHiddenEntries) {
  DeleteFolderFiles(folder, false);
  EXPECT_EQ(Entries(), (std::vector<std::string>{".hidden", ".hidden-dir/"}));
  // A hidden folder is skipped whole, so its visible content survives too.
  EXPECT_TRUE(sys::FileExists(dir.Path("Temp/.hidden-dir/e")));
}

TEST_F(DeleteFolderFilesTest, AFolderPathEndingInATrailByte0x5CIsStillEmptied) {
  DeleteFolderFiles(dir.Path("Temp/表"), false);
  EXPECT_TRUE(sys::DirectoryExists(dir.Path("Temp/表")));
  EXPECT_FALSE(sys::FileExists(dir.Path("Temp/表/f")));
}

TEST_F(DeleteFolderFilesTest, PathsThatAreNoFolderOrEndInASeparatorAreLeftAlone) {
  const std::vector<std::string> before = Entries();
  // The folder itself is a valid target, but with a slash or backslash at its end it is refused.
  // The empty path, a bare drive, a missing folder and a plain file are refused as well.
  for (const std::string& path : {std::string(), std::string("C:"), folder + "/", folder + "\\",
                                  dir.Path("missing"), dir.Path("Temp/a.txt")}) {
    DeleteFolderFiles(path, false);
    EXPECT_EQ(Entries(), before) << path;
  }
}

TEST_F(DeleteFolderFilesTest, ALinkToAFolderOutsideIsRemovedWithoutEmptyingItsTarget) {
  ASSERT_TRUE(sys::ForceDirectories(dir.Path("outside")));
  ASSERT_TRUE(sys::WriteWholeFile(dir.Path("outside/keep"), "x"));
  std::filesystem::create_directory_symlink(dir.Native() / "outside", dir.Native() / "Temp" / "link");
  DeleteFolderFiles(folder, false);
  // symlink_status looks at the link itself. A plain exists follows it and would also report false
  // for a link left behind with its target gone.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.Native() / "Temp" / "link")));
  EXPECT_TRUE(sys::FileExists(dir.Path("outside/keep")));
}

TEST_F(DeleteFolderFilesTest, WithProgressTheMainWindowIsShownAfterTheEntries) {
  ui::TForm* mainForm = ui::Application->CreateForm<ui::TForm>("TMainForm");
  // No form is passed in; the call has to find the main form by itself.
  DeleteFolderFiles(folder, true);
  EXPECT_TRUE(mainForm->Visible);
  EXPECT_EQ(Entries(), (std::vector<std::string>{".hidden", ".hidden-dir/"}));
}

struct FocusCase {
  const char* name;
  bool enabled;
  bool visible;
  bool panelVisible;
  bool focused;
};

// Only the button's own flags count: on a hidden panel it still becomes the active control,
// because the parent's Visible is not consulted.
TEST_F(SharedFilesTest, FocusIfVisibleLooksAtEnabledAndTheControlsOwnVisibleFlag) {
  const FocusCase cases[] = {
      {"enabled and visible", true, true, true, true},
      {"disabled", false, true, true, false},
      {"hidden", true, false, true, false},
      {"on a hidden panel", true, true, false, true},
  };
  for (const FocusCase& c : cases) {
    ui::TForm form("TTestForm");
    ui::TButton other(&form, "Other");
    ui::TPanel panel(&form, "Panel");
    ui::TButton button(&panel, "Button");
    // Starts with another control active, so a refused request leaves a known state to compare
    // with.
    form.ActiveControl = &other;
    button.Enabled = c.enabled;
    button.Visible = c.visible;
    panel.Visible = c.panelVisible;
    FocusIfVisible(button);
    EXPECT_EQ(form.ActiveControl == &button, c.focused) << c.name;
  }
}

}  // namespace
}  // namespace tavrin
