// A year's race-day list read for its readers: lines of a date alone are
// completed from the day's race records and the list is saved once; a list
// that cannot be saved is reported and still serves, one that cannot be
// read is reported and gives no day; a list holding lines that are no days
// names them and is not saved.
#include "core/line_faults.h"
#include "racecard/race_day_list.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "core/folders.h"
#include "racecard/race_day_lines.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/open_faults.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

namespace ut = ui::testing;

// A day line as the list holds it once built.
std::string DayLine(const std::string& date) {
  return date + "日" + "12" + "中山(テスト特別・ＯＰ)        ";
}

class RaceDayListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Init(host_);
    JraDataDir = dir_.Path("JraData");
    ResetRaceDayLineGlobals();
  }
  void TearDown() override {
    JraDataDir.clear();
    ui::Shutdown();
  }

  static std::string ListPath() { return RAListFilePath("2026"); }
  static std::string ListFolder() { return ListPath().substr(0, ListPath().rfind('/')); }
  static void WriteList(const std::vector<std::string>& lines) {
    ASSERT_TRUE(sys::ForceDirectories(ListFolder()));
    ASSERT_TRUE(sys::WriteLines(ListPath(), lines));
  }
  static std::vector<std::string> FileLines() { return sys::ReadLines(ListPath()).value_or(std::vector<std::string>{}); }
  // Race 11 of 中山 on date, a Sunday.
  static void WriteRaceDay(const std::string& date) {
    const std::string path = DayFilePath(JraDataDir, "RA", date, "06");
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, RecordBuilder("RA", '2')
                                              .Set(RA::RaceKey, date + "06050411")
                                              .Set(RA::RaceNum, 11)
                                              .Set(RA::YoubiCD, 2)
                                              .SetZen(RA::Hondai, "有馬記念")
                                              .Set(RA::JyokenCD.At(5), "999")
                                              .Build()));
  }
  // Answers the file-error box, keeping its lines.
  void AnswerErrorBox(ut::ModalScript& script) {
    script.Then("TMessageForm", [this](ui::TForm& form) {
      for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
        errorLines_.push_back(label->Caption);
      ut::Click(*form.Find<ui::TButton>("OKBtn"));
    });
  }

  ui::HeadlessHost host_;
  sys::test::TempDir dir_;
  std::vector<std::string> errorLines_;
};

TEST_F(RaceDayListTest, BareDatesAreBuiltFromTheirRaceRecordsAndTheListSavedOnce) {
  WriteRaceDay("20261227");
  WriteRaceDay("20261220");
  // A bare day whose race file is gone stays a bare date.
  WriteList({"20261227", DayLine("20261226"), "20261220", "20261219"});
  const RaceDayList list = CompleteRaceDayList("2026");
  const std::string built = MakeRAListLine("20261227");
  ASSERT_GT(built.size(), 12u);
  const std::vector<std::string> completed = {built, DayLine("20261226"), MakeRAListLine("20261220"), "20261219"};
  EXPECT_EQ(list.lines, completed);
  EXPECT_FALSE(list.readFailed);
  EXPECT_FALSE(list.saveFailed);
  EXPECT_EQ(FileLines(), completed);
}

TEST_F(RaceDayListTest, AListWithNothingToBuildIsNotWritten) {
  const std::vector<std::string> days = {DayLine("20261227"), DayLine("20261226")};
  WriteList(days);
  // Any write would make its temporary file in the list's folder.
  test::OpenFault noWrite(test::CreatingIn(ListFolder()), EROFS);
  const RaceDayList list = CompleteRaceDayList("2026");
  EXPECT_EQ(list.lines, days);
  EXPECT_FALSE(list.saveFailed);
  EXPECT_EQ(noWrite.Failed(), 0);

  // No list: no day, and no file made.
  const RaceDayList none = CompleteRaceDayList("2025");
  EXPECT_TRUE(none.lines.empty());
  EXPECT_FALSE(none.readFailed);
  EXPECT_FALSE(sys::FileExists(RAListFilePath("2025")));
}

TEST_F(RaceDayListTest, AListThatCannotBeSavedIsReportedAndItsBuiltLinesStillServe) {
  WriteRaceDay("20261227");
  WriteList({"20261227", DayLine("20261226")});
  test::OpenFault full(test::CreatingIn(ListFolder()), ENOSPC);
  ut::ModalScript script;
  AnswerErrorBox(script);
  const RaceDayList list = CompleteRaceDayList("2026");
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_GE(errorLines_.size(), 2u);
  EXPECT_EQ(errorLines_[0], "ファイルに書き込めません：");
  EXPECT_EQ(errorLines_[1], ShownPath(ListPath()));
  EXPECT_TRUE(list.saveFailed);
  EXPECT_EQ(list.lines, (std::vector<std::string>{MakeRAListLine("20261227"), DayLine("20261226")}));
  // The old list is whole.
  EXPECT_EQ(FileLines(), (std::vector<std::string>{"20261227", DayLine("20261226")}));
}

// A line that is no day of the year is named, kept as it is, and the list is
// not written back, though a bare date beside it was built for the readers.
TEST_F(RaceDayListTest, LinesThatAreNoDaysOfTheYearAreNamedAndTheListIsNotWritten) {
  WriteRaceDay("20261227");
  const std::vector<std::string> lines = {"20261227", "junk", DayLine("20251231"), "2026122", "20261232"};
  WriteList(lines);
  const RaceDayList list = CompleteRaceDayList("2026");
  std::vector<std::int32_t> named;
  for (const LineFault& f : list.faults) {
    EXPECT_EQ(f.path, ListPath());
    EXPECT_FALSE(f.reason.empty());
    named.push_back(f.line);
  }
  EXPECT_EQ(named, (std::vector<std::int32_t>{2, 3, 4, 5}));
  EXPECT_EQ(list.lines,
            (std::vector<std::string>{MakeRAListLine("20261227"), "junk", DayLine("20251231"), "2026122", "20261232"}));
  EXPECT_FALSE(list.saveFailed);
  EXPECT_EQ(FileLines(), lines);
}

TEST_F(RaceDayListTest, AListThatCannotBeReadIsReportedAndGivesNoDay) {
  WriteList({"20261227", DayLine("20261226")});
  test::OpenFault denied(test::ReadingFrom(ListPath()), EACCES);
  ut::ModalScript script;
  AnswerErrorBox(script);
  const RaceDayList list = CompleteRaceDayList("2026");
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_GE(errorLines_.size(), 2u);
  EXPECT_EQ(errorLines_[0], "ファイルを読み込めません：");
  EXPECT_EQ(errorLines_[1], ShownPath(ListPath()));
  EXPECT_TRUE(list.readFailed);
  EXPECT_TRUE(list.lines.empty());
}

}  // namespace
}  // namespace tavrin
