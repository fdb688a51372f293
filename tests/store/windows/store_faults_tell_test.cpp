// What a window tells of the damaged store files its action met: the day
// files once, in one box, with the offer to fetch the race data again after
// a set-up; every damaged index in one question whether to build them
// again.
#include "store/race_day_paths.h"
#include "store/windows/store_faults_tell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/message_state.h"
#include "core/settings.h"
#include "store/race_index_backfill.h"
#include "store/race_index_entries.h"
#include "store/store_layout.h"
#include "store/windows/entry.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/runner_days.h"

namespace tavrin {
namespace {

// Hands TellStoreFaults a StoreFaults filled by hand and checks the windows it opens, what it
// returns and what it leaves on disk. The windows are modal, so each test queues its answers in a
// ModalScript before the call, and Pending() at zero shows that every expected window came up.
// AnswerYesNo gathers the lines of each question in shown, while the UpdateJVData hook counts
// fetches in updates. Day files exist here only as noted faults, but the indexes are real files,
// damaged on disk and read back. JVSetupLevel and ImportStamp are globals that the tests set
// themselves.
class StoreFaultsTellTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The hook fetches nothing: it records its argument and returns true, so a test can count the
    // fetches that were asked for.
    StoreWindowsEntry.UpdateJVData = [this](std::uint8_t report) {
      updates.push_back(report);
      return true;
    };
  }
  void TearDown() override {
    // The hook holds this fixture's pointer, so it is cleared before the fixture goes away.
    StoreWindowsEntry.UpdateJVData = nullptr;
    CoreTest::TearDown();
  }
  // A damaged runner file of date.
  static FileFault Damaged(const char* date) {
    // The reason is the same for every date, so the faults of two days differ only in their path.
    return DamagedFault(DayFilePath(JraDataDir, "SE", date, "05"), "東京1Rの出走馬のレコードが2頭のうち1頭分しかありません");
  }
  // Answers the next yes/no window with button, keeping its lines.
  void AnswerYesNo(ut::ModalScript& script, const char* button) {
    // The handler runs later, when the window opens, so button is captured by value. The lines are
    // read before the click that answers the window.
    script.Then("TKakuninForm", [this, button](ui::TForm& form) {
      shown.push_back(ShownLines());
      ut::Click(*form.Find<ui::TButton>(button));
    });
  }

  std::vector<std::uint8_t> updates;
  std::vector<std::vector<std::string>> shown;
};

// Three distinct files come from four notes: two are named with their reason and the third is only
// counted. One StoreFaults serves the error box and all three questions after it, so telling must
// not use it up.
TEST_F(StoreFaultsTellTest, DayFilesAreToldOnceAndFetchedAgainOnRequestAfterASetUp) {
  StoreFaults faults;
  faults.Note(Damaged("20241208"), "20241208");
  faults.Note(Damaged("20241201"), "20241201");
  faults.Note(Damaged("20241208"), "20241208");  // the same file again: told once
  faults.Note(Damaged("20241215"), "20241215");
  // Files stand in the order they were noted, not by date: 20241208 comes before 20241201.
  const std::vector<std::string> named = {
      "ファイルが壊れています：", "JraData/2024/SE/SE20241208.dat", "東京1Rの出走馬のレコードが2頭のうち1頭分しかありません",
      "ファイルが壊れています：", "JraData/2024/SE/SE20241201.dat", "東京1Rの出走馬のレコードが2頭のうち1頭分しかありません",
      "（ほかに1個のファイル）"};

  // Without a set-up there is nothing to fetch again: the error box.
  {
    ut::ModalScript script;
    std::vector<std::string> lines;
    script.Then("TMessageForm", [&](ui::TForm& form) {
      // The labels are numbered from 1 without a gap, so the first missing number ends the box's
      // lines.
      for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
        lines.push_back(label->Caption);
      ut::Click(*form.Find<ui::TButton>("OKBtn"));
    });
    EXPECT_TRUE(TellStoreFaults(faults).empty());
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(lines, named);
  }

  // From here on the same faults bring a yes/no question in place of the error box.
  JVSetupLevel = 4;
  // The question is the error box's lines plus the offer. Its date is a week before the oldest
  // damaged day: 2024/12/01 less seven days is 2024/11/24, though the oldest day was neither the
  // first nor the last noted.
  const std::vector<std::string> asked = [&] {
    std::vector<std::string> lines = named;
    lines.push_back("「レースデータ」の取り込み済み日付を2024/11/24に戻して、");
    lines.push_back("データを取り込み直しますか？");
    return lines;
  }();
  struct Case {
    const char* name;
    const char* stamp;  // the RACE import stamp before
    const char* button;
    const char* stampAfter;
    std::size_t updates;
  };
  // The stamp only ever moves back. With 20241216103000 a yes sets it to 20241124000000, but
  // 20241101000000 is already earlier and stays, and the fetch is still made. The question names
  // 2024/11/24 in all three cases.
  const Case cases[] = {
      {"declined", "20241216103000", "IieBtn", "20241216103000", 0},
      {"fetched again from a week before the oldest day", "20241216103000", "HaiBtn", "20241124000000", 1},
      {"a stamp before that stays", "20241101000000", "HaiBtn", "20241101000000", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImportStamp[kSpecRACE] = c.stamp;
    updates.clear();
    shown.clear();
    ut::ModalScript script;
    AnswerYesNo(script, c.button);
    // The result holds the files a mend was made for, so a yes gives 3, counting the file that the
    // box does not name. A no gives an empty result.
    EXPECT_EQ(TellStoreFaults(faults).size(), c.updates > 0 ? 3u : 0u) << "every file of the box fetched again";
    EXPECT_EQ(script.Pending(), 0u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], asked);
    EXPECT_EQ(ImportStamp[kSpecRACE], c.stampAfter);
    EXPECT_EQ(updates.size(), c.updates);
  }
}

// The index is noted twice and before the day file, yet it is asked about once and after it: the
// order of telling goes by kind, not by order of noting.
TEST_F(StoreFaultsTellTest, EachDamagedIndexIsOfferedToBeBuiltAgainAfterTheDayFiles) {
  const std::string jockey = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01001");
  ASSERT_TRUE(sys::ForceDirectories(jockey.substr(0, jockey.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(jockey, "2024120105050101"));
  StoreFaults faults;
  CheckedRaceIndex index = ReadRaceIndexFileAlone(jockey);
  // Checked first, since the rest of the test means something only if these bytes are read as
  // damage.
  ASSERT_EQ(index.state, CheckedRaceIndex::kDamaged);
  faults.Note(index, RaceIndexKind::kJockey, "01001");
  faults.Note(index, RaceIndexKind::kJockey, "01001");
  faults.Note(Damaged("20241201"), "20241201");
  // Needed for the day files to come as a yes/no window, which is what the first scripted answer
  // waits for.
  JVSetupLevel = 4;
  ut::ModalScript script;
  AnswerYesNo(script, "IieBtn");
  AnswerYesNo(script, "IieBtn");
  EXPECT_TRUE(TellStoreFaults(faults).empty());
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_EQ(shown.size(), 2u) << "the day files, then the index once";
  EXPECT_EQ(shown[0][1], "JraData/2024/SE/SE20241201.dat");
  EXPECT_EQ(shown[1][0], "成績のインデックスファイルが壊れています。");
  EXPECT_EQ(shown[1][1], "JraData/KSSE/KSSE01001.dat");
  EXPECT_EQ(sys::ReadWholeFile(jockey), "2024120105050101") << "kept as it is";
  EXPECT_TRUE(updates.empty());
}

// Four damaged indexes met by one action: one question names the first
// three with their damage and counts the fourth. "いいえ" leaves them all as
// they are; "はい" builds them all again, each damaged file kept beside its
// new one, and nothing is asked again.
TEST_F(StoreFaultsTellTest, OneQuestionForEveryDamagedIndexOfAnAction) {
  TodayStr = "20240320";
  PersonIndexStart = "20240301";
  // Three days with two races each give six races, and so the six entries expected below in each
  // of the four indexes.
  for (const char* day : {"20240302", "20240309", "20240310"})
    ASSERT_TRUE(test::AddRunnerRecords(JraDataDir, {{test::Race(day), 3}, {test::Race(day, "30", "02"), 4}}));
  // Both families are built before any file is cut, as the whole files are the measure for the
  // rebuilt ones.
  ASSERT_EQ(BackfillDays(IndexFamily::kPerson, "20240301", "20240321"), BackfillEnd::kDone);
  ASSERT_EQ(BackfillDays(IndexFamily::kHorse, "20240301", "20240321"), BackfillEnd::kDone);
  struct Index {
    RaceIndexKind kind;
    const char* code;
    // The defaults let the list below give only kind and code; the loop fills in the rest.
    std::string path = {}, whole = {}, damaged = {};
  };
  std::vector<Index> indexes = {{RaceIndexKind::kJockey, "01001"},
                                {RaceIndexKind::kTrainer, "02001"},
                                {RaceIndexKind::kOwner, "300001"},
                                {RaceIndexKind::kHorse, "2020100001"}};
  StoreFaults faults;
  for (Index& index : indexes) {
    index.path = RaceIndexPath(JraDataDir, index.kind, index.code);
    index.whole = sys::ReadWholeFile(index.path).value_or("");
    ASSERT_EQ(index.whole.size(), 6 * kRaceIndexEntrySize) << index.path;
    // Cut inside its third entry.
    index.damaged = index.whole.substr(0, 2 * kRaceIndexEntrySize + 5);
    ASSERT_TRUE(sys::WriteWholeFile(index.path, index.damaged));
    faults.Note(ReadRaceIndexFileAlone(index.path), index.kind, index.code);
  }
  ASSERT_EQ(faults.Indexes().size(), 4u);
  const std::vector<std::string> asked = {"成績のインデックスファイルが壊れています。",
                                          "JraData/KSSE/KSSE01001.dat",
                                          "（取り込んだときより短くなっています）",
                                          "JraData/CHSE/CHSE02001.dat",
                                          "（取り込んだときより短くなっています）",
                                          "JraData/BNSE/BNSE300001.dat",
                                          "（取り込んだときより短くなっています）",
                                          "（ほかに1個のファイル）",
                                          "これらのファイルを作り直しますか？",
                                          "（壊れたファイルは「.damaged」を付けて残します）"};
  // "いいえ" has to come first: it leaves the files damaged for the second pass, whereas after "はい"
  // there would be nothing left to mend.
  for (const char* button : {"IieBtn", "HaiBtn"}) {
    SCOPED_TRACE(button);
    const bool yes = std::string(button) == "HaiBtn";
    shown.clear();
    ut::ModalScript script;
    AnswerYesNo(script, button);
    // All four are rebuilt on one yes, the one that was only counted included.
    EXPECT_EQ(TellStoreFaults(faults).size(), yes ? 4u : 0u);
    EXPECT_EQ(script.Pending(), 0u);
    ASSERT_EQ(shown.size(), 1u) << "asked once";
    EXPECT_EQ(shown[0], asked);
    for (const Index& index : indexes) {
      SCOPED_TRACE(index.path);
      // The rebuilt index must equal the one from before the cut byte for byte, not merely read as
      // sound.
      EXPECT_EQ(sys::ReadWholeFile(index.path), yes ? index.whole : index.damaged);
      EXPECT_EQ(sys::FileExists(index.path + ".damaged"), yes);
      if (yes) {
        EXPECT_EQ(sys::ReadWholeFile(index.path + ".damaged"), index.damaged);
      }
    }
  }
}

}  // namespace
}  // namespace tavrin
