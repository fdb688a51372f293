/*
 * Checks which folder becomes the default for the KOL files and when a stored KOL folder is
 * swapped for that of the feed now in use. The tests build small folder trees, point HOME and
 * TAVRIN_FEED at them, then compare the result of KolDefaultDir or the globals KolCardDir,
 * KolCommentDir and KolOddsDir with the expected path. The globals outlive a test, so the tests
 * that change them finish with ResetSettingsGlobals.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

using sys::test::ScopedEnv;
using sys::test::TempDir;

// Each case makes a home folder with the desktop folders it names.
class KolDefaultDirTest : public ::testing::Test {
 protected:
  // Declared before tavrinHome_, whose initialiser reads its path; members are built in
  // declaration order.
  TempDir program_;
  ScopedEnv tavrinHome_{"TAVRIN_HOME", program_.Path().c_str()};
  // The cases put user-dirs.dirs below $HOME/.config, and a value set on the machine could point
  // the lookup elsewhere.
  ScopedEnv configEnv_{"XDG_CONFIG_HOME", nullptr};
};

TEST_F(KolDefaultDirTest, TheDesktopWhenItExistsElseTheHomeFolder) {
  struct Case {
    const char* name;
    const char* userDirs;  // contents of ~/.config/user-dirs.dirs; null for none
    const char* make;      // folder made below home; null for none
    std::string want;      // below home; "" for home itself
  } cases[] = {
      {"no desktop folder", nullptr, nullptr, ""},
      {"~/Desktop", nullptr, "Desktop", "/Desktop"},
      {"the named desktop", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "Schreibtisch", "/Schreibtisch"},
      {"a named desktop that is missing", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "Desktop", ""},
  };
  // In the last row user-dirs.dirs names Schreibtisch but only Desktop exists: the result is the
  // home folder, with no fallback to ~/Desktop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new home for each row, so a folder made for one cannot satisfy the next.
    TempDir home;
    ScopedEnv homeEnv("HOME", home.Path().c_str());
    if (c.userDirs) {
      ASSERT_TRUE(sys::ForceDirectories(home.Path(".config")));
      ASSERT_TRUE(sys::WriteWholeFile(home.Path(".config/user-dirs.dirs"), c.userDirs));
    }
    if (c.make) {
      ASSERT_TRUE(sys::ForceDirectories(home.Path(c.make)));
    }
    EXPECT_EQ(KolDefaultDir(), home.Path() + c.want);
    // Called while HOME still names this row's folder, because the defaults are worked out during
    // the reset.
    ResetSettingsGlobals();
    EXPECT_EQ(KolCardDir, home.Path() + c.want);
    EXPECT_EQ(KolCommentDir, home.Path() + c.want);
    EXPECT_EQ(KolOddsDir, home.Path() + c.want);
  }
  ResetSettingsGlobals();
}

TEST_F(KolDefaultDirTest, TheDemoFeedsKolFolderComesFirst) {
  TempDir feed;
  ScopedEnv feedEnv("TAVRIN_FEED", feed.Path().c_str());
  TempDir home;
  ScopedEnv homeEnv("HOME", home.Path().c_str());
  ASSERT_TRUE(sys::ForceDirectories(home.Path("Desktop")));
  EXPECT_EQ(KolDefaultDir(), home.Path("Desktop"));
  // Until the feed has a KOL folder, the desktop wins. The second call sees the new folder, so the
  // answer is not kept from the first.
  ASSERT_TRUE(sys::ForceDirectories(feed.Path("KOL")));
  EXPECT_EQ(KolDefaultDir(), feed.Path("KOL"));
}

// A feed replaced by another (a repaired copy in a new folder): the KOL
// folders that were the old feed's default follow the new one.
TEST_F(KolDefaultDirTest, KolFoldersOfAnotherFeedFollowTheFeedServedNow) {
  TempDir root;
  // What marks a feed is stored/RACE beside KOL: "cut" has it, so its KOL folder is replaced,
  // while "mine" has only KOL and is kept. "gone" is never created, and a missing KOL folder is
  // replaced too.
  ASSERT_TRUE(sys::ForceDirectories(root.Path("new/stored/RACE")));
  ASSERT_TRUE(sys::ForceDirectories(root.Path("new/KOL")));
  ASSERT_TRUE(sys::ForceDirectories(root.Path("cut/stored/RACE")));
  ASSERT_TRUE(sys::ForceDirectories(root.Path("cut/KOL")));
  ASSERT_TRUE(sys::ForceDirectories(root.Path("mine/KOL")));
  ASSERT_TRUE(sys::ForceDirectories(root.Path("archives")));
  ScopedEnv feedEnv("TAVRIN_FEED", root.Path("new").c_str());
  struct Case {
    const char* name;
    std::string folder;
    std::string want;
  } cases[] = {
      {"the cut feed's KOL folder", root.Path("cut/KOL"), root.Path("new/KOL")},
      {"a feed's KOL folder that is gone", root.Path("gone/KOL"), root.Path("new/KOL")},
      {"the feed served now", root.Path("new/KOL"), root.Path("new/KOL")},
      {"a folder of the user's named KOL", root.Path("mine/KOL"), root.Path("mine/KOL")},
      {"another folder of the user's", root.Path("archives"), root.Path("archives")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KolCardDir = KolCommentDir = c.folder;
    // Set apart from the other two to show that each global is judged by its own path.
    KolOddsDir = root.Path("archives");
    FollowTheFeedsKolFolder();
    EXPECT_EQ(KolCardDir, c.want);
    EXPECT_EQ(KolCommentDir, c.want);
    EXPECT_EQ(KolOddsDir, root.Path("archives"));
  }
  ResetSettingsGlobals();
}

}  // namespace
}  // namespace tavrin
