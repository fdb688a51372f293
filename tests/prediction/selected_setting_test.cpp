// Loading the selected prediction setting: the standard setting, a user
// setting's file, a number outside the table, and missing or damaged files.
#include "prediction/selected_setting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/settings.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"
#include "prediction/setting_file.h"
#include "prediction/standard_setting.h"
#include "prediction/yosou_settei.h"
#include "racecard/race_card_state.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/prediction/setting_folder_fixture.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

namespace ut = ui::testing;

constexpr char kStamp[] = "20261213154501234";

// A user setting that differs from the standard one in its texts, a slot
// and the pace settings.
YosouSettei UserSetting() {
  // Starts from the standard setting, so the fields not set below agree with it. The tests also
  // preload these values into YosouSetteiCur: a load that changes nothing then cannot pass for one
  // that brought in the standard values.
  YosouSettei s = StandardYosouSettei();
  s.Version = "2.00 ";
  // The version takes 5 bytes and the author 18, trailing blanks included (8 bytes of kanji and 10
  // blanks), so both compare equal after going through a file.
  s.Sakusha = "競馬太郎          ";
  s.Slot[3].NYobi = 10;
  s.Slot[3].Kaikata = 1;
  s.Slot[4].MOmomi.fill(0);
  s.STMode = 2;
  s.STSKyori = 1800;
  s.STPYuusen[0][0][0] = 1;
  return s;
}

// Two user settings in the table.
class SelectedSettingTest : public test::SettingFolderTest {
 protected:
  void SetUp() override {
    // The base set-up resets the program's state, so it has to run before the table is filled.
    SettingFolderTest::SetUp();
    YosouSetteiCount = 2;
    // Entries count from 1, since number 0 stands for the standard setting. Names are padded to 12
    // bytes.
    YosouSetteiName[1] = "逃げ重視    ";
    YosouSetteiName[2] = "差し重視    ";
  }

  std::string PathOf(int number) const { return YosouSetteiFilePath(YosouSetteiName[number]); }
};

TEST_F(SelectedSettingTest, StandardSettingIsLoadedWithoutTouchingAFile) {
  // Entry 1 has a readable file with other values, so a load that read it for number 0 would show
  // in the comparison.
  ASSERT_TRUE(WriteYosouSetteiFile(PathOf(1), UserSetting(), kStamp));
  YosouSetteiCur = UserSetting();
  YosouSetteiNo = 0;
  LoadYosouSettings();
  EXPECT_EQ(YosouSetteiCur, StandardYosouSettei());
  EXPECT_EQ(YosouSetteiNo, 0);
}

TEST_F(SelectedSettingTest, UserSettingIsLoadedFromItsFile) {
  // The two files hold different values, so reading the wrong entry fails. Loading 2 before 1 also
  // shows that the second load replaces what the first left, such as STSKyori going from 1800 back
  // to 1500.
  ASSERT_TRUE(WriteYosouSetteiFile(PathOf(1), StandardYosouSettei(), kStamp));
  ASSERT_TRUE(WriteYosouSetteiFile(PathOf(2), UserSetting(), kStamp));
  YosouSetteiNo = 2;
  LoadYosouSettings();
  EXPECT_EQ(YosouSetteiCur, UserSetting());
  // The standard values saved under a name load as the standard values.
  YosouSetteiNo = 1;
  LoadYosouSettings();
  EXPECT_EQ(YosouSetteiCur, StandardYosouSettei());
}

TEST_F(SelectedSettingTest, NumberOutsideTheTableSelectsTheStandardSetting) {
  // With readable user files for both entries, a number clamped into the table instead of turned
  // down would load user values and fail.
  for (int number : {1, 2}) ASSERT_TRUE(WriteYosouSetteiFile(PathOf(number), UserSetting(), kStamp));
  struct Case {
    const char* name;
    std::int32_t count;
    std::int32_t number;
  } cases[] = {
      {"negative", 2, -1},
      {"past the count", 2, 3},
      {"past the table's room", kMaxYosouSettei + 5, kMaxYosouSettei + 1},
      {"far past the table", 2, 1 << 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The third case raises the count past kMaxYosouSettei, so its number passes a check against
    // the count and has to be stopped by the size of the table itself.
    YosouSetteiCount = c.count;
    YosouSetteiNo = c.number;
    YosouSetteiCur = UserSetting();
    LoadYosouSettings();
    EXPECT_EQ(YosouSetteiCur, StandardYosouSettei());
    // The number is put back to 0 too, whereas a missing or damaged file leaves it as it was.
    EXPECT_EQ(YosouSetteiNo, 0);
  }
}

TEST_F(SelectedSettingTest, MissingFileLeavesTheStandardValuesSilently) {
  YosouSetteiNo = 2;
  YosouSetteiCur = UserSetting();
  LoadYosouSettings();  // an error box would fail the test: none is answered
  EXPECT_EQ(YosouSetteiCur, StandardYosouSettei());
  EXPECT_EQ(YosouSetteiNo, 2);
}

// A damaged setting file, as bytes on disk.
struct DamagedFileCase {
  const char* name;
  // Builds the file's bytes from the ten good lines it is given.
  std::function<std::string(const std::vector<std::string>&)> bytes;
  const char* reason;
};

// Ends each line with CRLF and stops at the last line there is, so a count of 10 gives the whole
// file.
std::string Join(const std::vector<std::string>& lines, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\r\n";
  return text;
}

TEST_F(SelectedSettingTest, DamagedFileIsReportedOnceAndTheStandardValuesStay) {
  const DamagedFileCase cases[] = {
      {"empty file", [](const auto&) { return std::string(); }, "リストのインデックスが範囲を超えています (0)"},
      {"cut after the fourth slot", [](const auto& l) { return Join(l, 8); },
       "リストのインデックスが範囲を超えています (8)"},
      {"cut inside the pace line", [](const auto& l) { return Join(l, 9) + l[9].substr(0, 20); },
       "'' は整数ではありません"},
      {"letters in the last slot", [](const auto& l) {
         std::vector<std::string> d = l;
         // Offset 138 is position 139, where BJouken1 stands in two digits.
         d[8].replace(138, 2, "xx");
         return Join(d, 10);
       }, "'xx' は整数ではありません"},
      {"scenario out of range", [](const auto& l) {
         std::vector<std::string> d = l;
         // Offset 11 is the first STPace cell. A 9 reads as a number but lies past the cell's
         // highest value, 4.
         d[9][11] = '9';
         return Join(d, 10);
       }, "'9' は範囲外の値です"},
  };
  const std::vector<std::string> good = YosouSetteiFileLines(UserSetting(), kStamp);
  // WriteWholeFile is called directly here, so the folder that WriteYosouSetteiFile would make has
  // to exist first.
  ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/UserMake"));
  for (const DamagedFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(sys::WriteWholeFile(PathOf(1), c.bytes(good)));
    YosouSetteiNo = 1;
    YosouSetteiCur = UserSetting();
    // AnswerErrorBox appends to errorLines, so lines of the case before would otherwise be
    // compared again.
    errorLines.clear();
    ut::ModalScript script;
    // The answer is queued before the load, because the box opens while the load is running.
    AnswerErrorBox(script);
    LoadYosouSettings();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(errorLines, (std::vector<std::string>{"ファイルを読み込めません: " + PathOf(1), c.reason,
                                                    "標準予想の設定を使います。"}));
    EXPECT_EQ(YosouSetteiCur, StandardYosouSettei());
    EXPECT_EQ(YosouSetteiNo, 1);
  }
}

TEST_F(SelectedSettingTest, ReloadLoadsOnlyWhileARaceCardIsOpen) {
  ASSERT_TRUE(WriteYosouSetteiFile(PathOf(1), UserSetting(), kStamp));
  std::vector<std::int32_t> recomputed;
  const auto recompute = [&](std::int32_t mode) { recomputed.push_back(mode); };
  YosouSetteiNo = 1;
  CardOpen = false;
  ShisuZumi = true;
  YosouZumi = true;
  // With the card closed, the setting stays as set-up left it, the prediction stays marked as done
  // and the callback is not called, although both marks are set.
  ReloadSettingsAndPredict(kYosouModeCard, recompute);
  EXPECT_EQ(YosouSetteiCur, StandardYosouSettei());
  EXPECT_TRUE(YosouZumi);
  EXPECT_TRUE(recomputed.empty());
  CardOpen = true;
  ReloadSettingsAndPredict(kYosouModeCard, recompute);
  EXPECT_EQ(YosouSetteiCur, UserSetting());
  // The callback does not touch YosouZumi, so the reload itself has cleared it before or after
  // calling back.
  EXPECT_FALSE(YosouZumi);
  EXPECT_EQ(recomputed, (std::vector<std::int32_t>{kYosouModeCard}));
}

TEST_F(SelectedSettingTest, ReloadWithoutIndicesOnlyClearsThePrediction) {
  ASSERT_TRUE(WriteYosouSetteiFile(PathOf(1), UserSetting(), kStamp));
  bool recomputed = false;
  YosouSetteiNo = 1;
  CardOpen = true;
  // Without computed indices there is nothing to predict from: the setting is still loaded and the
  // old prediction dropped, but the callback is left out.
  ShisuZumi = false;
  YosouZumi = true;
  ReloadSettingsAndPredict(kYosouModeCard, [&](std::int32_t) { recomputed = true; });
  EXPECT_EQ(YosouSetteiCur, UserSetting());
  EXPECT_FALSE(YosouZumi);
  EXPECT_FALSE(recomputed);
}

}  // namespace
}  // namespace tavrin
