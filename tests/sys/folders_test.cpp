#include "sys/folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

using test::ScopedEnv;
using test::Utf8;

// Runs with a fake home and none of the variables that point folders elsewhere.
class FoldersTest : public ::testing::Test {
 protected:
  test::TempDir dir_;
  ScopedEnv home_{"HOME", dir_.Path().c_str()};
  ScopedEnv tavrinHome_{"TAVRIN_HOME", nullptr};
  ScopedEnv dataHome_{"XDG_DATA_HOME", nullptr};
  ScopedEnv configHome_{"XDG_CONFIG_HOME", nullptr};
  ScopedEnv resources_{"TAVRIN_RESOURCES", nullptr};
};

TEST_F(FoldersTest, ExeDirFromTavrinHome) {
  const std::string home = dir_.Path() + "/" + Utf8(u8"表/home") + "/";
  ScopedEnv env("TAVRIN_HOME", home.c_str());
  EXPECT_EQ(ExeDir(), dir_.Path("表/home"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_.Native() / u8"表" / "home"));
}

TEST_F(FoldersTest, ExeDirFallsBackToXdgDataHomeThenHome) {
  EXPECT_EQ(ExeDir(), dir_.Path(".local/share/tavrin"));
  EXPECT_TRUE(DirectoryExists(dir_.Path(".local/share/tavrin")));

  ScopedEnv relative("XDG_DATA_HOME", "relative/data");
  EXPECT_EQ(ExeDir(), dir_.Path(".local/share/tavrin"));

  const std::string data = dir_.Path("data");
  ScopedEnv env("XDG_DATA_HOME", data.c_str());
  EXPECT_EQ(ExeDir(), dir_.Path("data/tavrin"));
  EXPECT_TRUE(DirectoryExists(dir_.Path("data/tavrin")));
}

TEST_F(FoldersTest, ResourceDir) {
  const std::string resources = dir_.Path("res");
  {
    ScopedEnv env("TAVRIN_RESOURCES", resources.c_str());
    EXPECT_EQ(ResourceDir(), resources);
  }
  // A test binary is not installed: the source tree's folder.
  EXPECT_TRUE(ResourceDir().ends_with("/resources"));
}

// The desktop is the folder the desktop's own settings name (user-dirs.dirs),
// else ~/Desktop; the home folder when that one does not exist: never a
// folder that is not there (a new user's first export wrote nothing).
TEST_F(FoldersTest, DesktopDirIsTheUsersDesktopThatExistsElseTheHome) {
  EXPECT_EQ(DesktopDir(), dir_.Path());
  ASSERT_TRUE(ForceDirectories(dir_.Path("Desktop")));
  EXPECT_EQ(DesktopDir(), dir_.Path("Desktop"));
  ASSERT_TRUE(ForceDirectories(dir_.Path(".config")));
  ASSERT_TRUE(WriteWholeFile(dir_.Path(".config/user-dirs.dirs"),
                             "# XDG_DESKTOP_DIR=\"$HOME/Wrong\"\n"
                             "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n" +
                                 Utf8(u8"XDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n")));
  EXPECT_EQ(DesktopDir(), dir_.Path());  // named, but not made
  ASSERT_TRUE(ForceDirectories(dir_.Path("デスクトップ")));
  EXPECT_EQ(DesktopDir(), dir_.Path("デスクトップ"));

  const std::string config = dir_.Path("config");
  ScopedEnv env("XDG_CONFIG_HOME", config.c_str());
  ASSERT_TRUE(ForceDirectories(config));
  const std::string desk = dir_.Path("desk");
  ASSERT_TRUE(WriteWholeFile(config + "/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + desk + "\"\n"));
  EXPECT_EQ(DesktopDir(), dir_.Path());
  ASSERT_TRUE(ForceDirectories(desk));
  EXPECT_EQ(DesktopDir(), desk);
  ASSERT_TRUE(WriteWholeFile(config + "/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME\"\n"));
  EXPECT_EQ(DesktopDir(), dir_.Path());
}

// The file pickers start in the documents folder: the one user-dirs.dirs
// names when it exists, else ~/Documents when it exists, else the home.
TEST_F(FoldersTest, DocumentsDirIsTheFirstOfTheUsersFoldersThatExists) {
  EXPECT_EQ(DocumentsDir(), dir_.Path());
  ASSERT_TRUE(ForceDirectories(dir_.Path("Documents")));
  EXPECT_EQ(DocumentsDir(), dir_.Path("Documents"));
  ASSERT_TRUE(ForceDirectories(dir_.Path(".config")));
  ASSERT_TRUE(WriteWholeFile(dir_.Path(".config/user-dirs.dirs"),
                             "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" + Utf8(u8"XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n")));
  EXPECT_EQ(DocumentsDir(), dir_.Path("Documents"));  // named, but not made
  ASSERT_TRUE(ForceDirectories(dir_.Path("文書")));
  EXPECT_EQ(DocumentsDir(), dir_.Path("文書"));
}

}  // namespace
}  // namespace sys
