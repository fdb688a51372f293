/*
 * Checks where the feed folder comes from and how the service settings are stored, with the
 * environment and the program folder replaced for each test. The settings are written through
 * WriteServiceSettings or as raw bytes, then read back through ReadServiceSettings, FeedDir and
 * the file's permissions. Since environment variables belong to the whole process, ScopedEnv puts
 * the old values back when a test ends.
 */
#include "sys/feed_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sys/folders.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

using test::ScopedEnv;
using test::TempDir;

// A fresh program folder without TAVRIN_FEED.
class ServiceSettingsTest : public ::testing::Test {
 protected:
  std::filesystem::perms Mode() const {
    return std::filesystem::status(ServiceSettingsPath()).permissions() & std::filesystem::perms::all;
  }

  // Declared first because home_ takes its path from it. Members are destroyed in reverse, so the
  // variables are restored before the folder is removed.
  TempDir dir_;
  ScopedEnv home_{"TAVRIN_HOME", dir_.Path("home").c_str()};
  ScopedEnv feed_{"TAVRIN_FEED", nullptr};
};

TEST_F(ServiceSettingsTest, FeedFolderComesFromTheEnvironmentThenTheFileThenTheProgramFolder) {
  struct Case {
    const char* name;
    const char* environment;  // TAVRIN_FEED; null = unset
    std::string inFile;       // the folder JVLink.ini names; "" = none
    std::string want;
    bool fromEnvironment;
  } cases[] = {
      {"nothing set", nullptr, "", ExeDir() + "/Feed", false},
      {"the file's folder", nullptr, "/data/feed", "/data/feed", false},
      {"an empty variable counts as unset", "", "/data/feed", "/data/feed", false},
      {"the environment over the file", "/env/feed", "/data/feed", "/env/feed", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nested inside the fixture's feed_: at the end of each round the variable is unset again, so
    // no case sees the value of the one before.
    ScopedEnv feed("TAVRIN_FEED", c.environment);
    ASSERT_TRUE(WriteServiceSettings({c.inFile, "KEY"}));
    EXPECT_EQ(FeedDir(), c.want);
    EXPECT_EQ(FeedDirFromEnvironment(), c.fromEnvironment);
  }
  EXPECT_EQ(DefaultFeedDir(), ExeDir() + "/Feed");
}

TEST_F(ServiceSettingsTest, SettingsRoundTripInAFileOnlyTheUserCanRead) {
  EXPECT_EQ(ReadServiceSettings(), ServiceSettings{}) << "no file";
  // A file the user made readable by all becomes the user's only.
  ASSERT_TRUE(WriteWholeFile(ServiceSettingsPath(), "ServiceKey=OLD\r\n"));
  // The mode is set explicitly so that the starting point does not depend on the umask. The 0600
  // below then shows that a rewrite narrows the permissions of an existing file.
  std::filesystem::permissions(ServiceSettingsPath(), std::filesystem::perms(0644));
  const ServiceSettings settings{"/data/フィード", "ABCD1234EFGH5678Z"};
  ASSERT_TRUE(WriteServiceSettings(settings));
  EXPECT_EQ(ReadServiceSettings(), settings);
  EXPECT_EQ(Mode(), std::filesystem::perms(0600));
  // The exact bytes: the folder first, then the key, each line ended by CR LF, and nothing left of
  // the old key.
  EXPECT_EQ(ReadWholeFile(ServiceSettingsPath()), "FeedDir=/data/フィード\r\nServiceKey=ABCD1234EFGH5678Z\r\n");
  // A line break would cut the file: refused, the old file stays.
  EXPECT_FALSE(WriteServiceSettings({"/a\r\nServiceKey=X", "K"}));
  // A lone LF in the key is refused just like a CR LF in the folder.
  EXPECT_FALSE(WriteServiceSettings({"/a", "K\n"}));
  EXPECT_EQ(ReadServiceSettings(), settings);
}

TEST_F(ServiceSettingsTest, UnknownAndMalformedLinesAreIgnored) {
  // Only two lines count. Spaces around the name and the value are dropped, so " ServiceKey = K1 "
  // gives "K1", and an empty FeedDir means none is set, which sends FeedDir() to the default. This
  // file uses bare LF and is read all the same.
  ASSERT_TRUE(WriteWholeFile(ServiceSettingsPath(), "# note\nColour=red\nnonsense\n ServiceKey = K1 \nFeedDir=\n"));
  EXPECT_EQ(ReadServiceSettings(), (ServiceSettings{"", "K1"}));
  EXPECT_EQ(FeedDir(), DefaultFeedDir());
}

}  // namespace
}  // namespace sys
