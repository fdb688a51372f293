// The one routine by which a window does an action that reads the store and
// tells what it met: told once; after a mend done once more, and what that
// met told, without the same mend offered again and without a third run.
#include "store/race_day_paths.h"
#include "store/windows/store_faults_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "store/race_index_backfill.h"
#include "store/race_index_read.h"
#include "store/store_layout.h"
#include "store/windows/entry.h"
#include "store/windows/store_faults_tell.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/runner_days.h"

namespace tavrin {
namespace {

class StoreFaultsRunTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    JVSetupLevel = 4;
    StoreWindowsEntry.UpdateJVData = [this](std::uint8_t) {
      ++updates;
      return true;
    };
  }
  void TearDown() override {
    StoreWindowsEntry.UpdateJVData = nullptr;
    CoreTest::TearDown();
  }
  // The runner file of date, damaged.
  static FileFault Damaged(const char* date) {
    return DamagedFault(DayFilePath(JraDataDir, "SE", date, "05"), "東京1Rの出走馬のレコードが2頭のうち1頭分しかありません");
  }
  static StoreFaults Of(const std::vector<const char*>& dates) {
    StoreFaults faults;
    for (const char* date : dates) faults.Note(Damaged(date), date);
    return faults;
  }
  // Every box and question, in order: its kind ("box", "ask") and lines;
  // each question answered with the next of answers.
  void Record(ut::ModalScript& script, std::size_t windows, std::vector<const char*> answers) {
    for (std::size_t i = 0; i < windows; ++i) {
      script.Any([this, answers](ui::TForm& form) {
        if (form.ClassName() == "TKakuninForm") {
          shown.push_back({"ask"});
          for (const std::string& line : ShownLines()) shown.back().push_back(line);
          const std::size_t asked = static_cast<std::size_t>(
              std::count_if(shown.begin(), shown.end(), [](const auto& s) { return s[0] == "ask"; }));
          ut::Click(*form.Find<ui::TButton>(asked <= answers.size() ? answers[asked - 1] : "IieBtn"));
          return;
        }
        shown.push_back({"box"});
        for (int n = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(n)); ++n)
          shown.back().push_back(label->Caption);
        ut::Click(*form.Find<ui::TButton>("OKBtn"));
      });
    }
  }

  int updates = 0;
  std::vector<std::vector<std::string>> shown;
};

// What a mend that does not mend, a mend that does, another file met by the
// second run and a declined mend each tell, and how often the action runs.
TEST_F(StoreFaultsRunTest, AnActionIsDoneOnceMoreAfterAMendAndNoMore) {
  const std::string file8 = "JraData/2024/SE/SE20241208.dat", file1 = "JraData/2024/SE/SE20241201.dat";
  const std::string reason = "東京1Rの出走馬のレコードが2頭のうち1頭分しかありません";
  struct Case {
    const char* name;
    std::vector<std::vector<const char*>> runs;  // the damaged days each run meets (the last again after)
    std::vector<const char*> answers;            // to the questions, in order
    std::size_t runsDone;
    int updates;
    std::vector<std::vector<std::string>> told;  // the first line and the files of each window
  };
  const Case cases[] = {
      {"a refetch that leaves the file damaged: asked once, then said so",
       {{"20241208"}, {"20241208"}},
       {"HaiBtn"},
       2,
       1,
       {{"ask", "ファイルが壊れています：", file8},
        {"box", "取り込み直しましたが、次のファイルはまだ壊れています。", "ファイルが壊れています：", file8}}},
      {"a refetch that mends: told once, done again in silence", {{"20241208"}, {}}, {"HaiBtn"}, 2, 1,
       {{"ask", "ファイルが壊れています：", file8}}},
      {"the second run meets another file: told with its mend, not done a third time",
       {{"20241208"}, {"20241201"}},
       {"HaiBtn", "HaiBtn"},
       2,
       2,
       {{"ask", "ファイルが壊れています：", file8}, {"ask", "ファイルが壊れています：", file1}}},
      {"the second run meets both: the one still damaged said so, the other offered",
       {{"20241208"}, {"20241208", "20241201"}},
       {"HaiBtn", "IieBtn"},
       2,
       1,
       {{"ask", "ファイルが壊れています：", file8},
        {"box", "取り込み直しましたが、次のファイルはまだ壊れています。", "ファイルが壊れています：", file8},
        {"ask", "ファイルが壊れています：", file1}}},
      {"declined: done once", {{"20241208"}}, {"IieBtn"}, 1, 0, {{"ask", "ファイルが壊れています：", file8}}},
      {"nothing met: nothing told", {{}}, {}, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    updates = 0;
    shown.clear();
    ut::ModalScript script;
    Record(script, c.told.size(), c.answers);
    std::size_t runs = 0;
    DoAndTellStoreFaults([&] {
      const std::vector<const char*>& days = c.runs[std::min(runs, c.runs.size() - 1)];
      ++runs;
      return Of(days);
    });
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(runs, c.runsDone);
    EXPECT_EQ(updates, c.updates);
    ASSERT_EQ(shown.size(), c.told.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_GE(shown[i].size(), c.told[i].size());
      EXPECT_EQ(std::vector<std::string>(shown[i].begin(), shown[i].begin() + c.told[i].size()), c.told[i]);
      if (c.told[i][1].starts_with("取り込み直しましたが")) {
        EXPECT_EQ(shown[i].back(), reason);
      }
    }
  }
}

// An index built again that is still damaged is named as such, its rebuild
// not offered again.
TEST_F(StoreFaultsRunTest, AnIndexStillDamagedAfterItsRebuildIsSaidSo) {
  const std::string jockey = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01001");
  ASSERT_TRUE(sys::ForceDirectories(jockey.substr(0, jockey.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(jockey, "2024120105050101"));
  StoreFaults faults;
  faults.Note(ReadRaceIndexFileAlone(jockey), RaceIndexKind::kJockey, "01001");
  ASSERT_EQ(faults.Indexes().size(), 1u);
  ut::ModalScript script;
  Record(script, 1, {});
  TellStillDamaged(faults);
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_GE(shown[0].size(), 4u);
  EXPECT_EQ(shown[0][0], "box");
  EXPECT_EQ(shown[0][1], "作り直しましたが、次のファイルはまだ壊れています。");
  EXPECT_EQ(shown[0][2], "ファイルが壊れています：");
  EXPECT_EQ(shown[0][3], "JraData/KSSE/KSSE01001.dat");
}

// A FIFO in an index's place is damage like any other: built again, the new
// index renamed over it, the FIFO itself kept aside (nothing read from it),
// and the action done once more meets a sound index.
TEST_F(StoreFaultsRunTest, AFifoInAnIndexsPlaceIsBuiltAgain) {
  TodayStr = "20240320";
  PersonIndexStart = "20240301";
  for (const char* day : {"20240302", "20240309"})
    ASSERT_TRUE(test::AddRunnerRecords(JraDataDir, {{test::Race(day), 3}}));
  ASSERT_EQ(BackfillDays(IndexFamily::kPerson, "20240301", "20240321"), BackfillEnd::kDone);
  const std::string jockey = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01001");
  const std::string whole = sys::ReadWholeFile(jockey).value_or("");
  ASSERT_FALSE(whole.empty());
  ASSERT_TRUE(sys::DeleteFile(jockey));
  ASSERT_EQ(::mkfifo(jockey.c_str(), 0600), 0);
  ut::ModalScript script;
  Record(script, 1, {"HaiBtn"});
  std::vector<CheckedRaceIndex::State> states;
  DoAndTellStoreFaults([&] {
    StoreFaults faults;
    const CheckedRaceIndex index = ReadRaceIndexFileAlone(jockey);
    states.push_back(index.state);
    faults.Note(index, RaceIndexKind::kJockey, "01001");
    return faults;
  });
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0][0], "ask");
  EXPECT_EQ(states, (std::vector<CheckedRaceIndex::State>{CheckedRaceIndex::kDamaged, CheckedRaceIndex::kSound}));
  EXPECT_EQ(sys::EntryKindAt(jockey).value_or(sys::EntryKind::kOther), sys::EntryKind::kRegular);
  EXPECT_EQ(sys::ReadWholeFile(jockey).value_or(""), whole);
  EXPECT_NE(sys::EntryKindAt(jockey + ".damaged").value_or(sys::EntryKind::kNone), sys::EntryKind::kRegular)
      << "the FIFO itself kept aside, nothing copied from it";
}

}  // namespace
}  // namespace tavrin
