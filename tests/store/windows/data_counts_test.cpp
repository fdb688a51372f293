// The count of the stored records: the counting routines over files of
// records, and the report the program shows for a small store.
#include "store/data_counts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/help_forms.h"
#include "core/message_forms.h"
#include "core/wait_form.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "store/record_store.h"
#include "store/record_writer.h"
#include "store/store_layout.h"
#include "store/windows/data_counts_report.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "tests/app/program_fixture.h"
#include "tests/core/message_lines.h"
#include "tests/store/damaged_files.h"

namespace tavrin {
namespace {

// Records of type with the given data kinds, one after another.
std::string Records(const char* type, const std::string& kinds) {
  std::string bytes;
  // Each character makes one complete record of that kind, so the length of kinds is the number of
  // records.
  for (char kind : kinds) bytes += RecordBuilder(type, kind).Build();
  return bytes;
}

// Adds to the end of a file that exists already, so writing the same name twice joins the
// contents. A test that wants new contents under an old name has to delete the file first.
void Append(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  sys::ByteFile file;
  ASSERT_TRUE(file.Open(path, sys::ByteFile::Mode::kOpenOrCreate));
  ASSERT_TRUE(file.Seek(file.Size().value_or(0)));
  ASSERT_TRUE(file.Write(bytes.data(), bytes.size()));
}

class CountRoutinesTest : public ::testing::Test {
 protected:
  // Returns the full path for the counting routines. The name may contain folders, which Append
  // creates.
  std::string File(const std::string& name, const std::string& bytes) {
    const std::string path = temp_.Path(name);
    Append(path, bytes);
    return path;
  }
  sys::test::TempDir temp_;
  StoreFaults faults_;  // what the counts met: nothing on these files
};

TEST_F(CountRoutinesTest, DataKindsDecideWhatCounts) {
  // Kinds: "0" deleted, "1" Thursday entries, "9" cancelled; a short last record.
  const std::string kinds = "0123456789";
  struct Case {
    const char* type;
    std::int64_t count, cancelled;  // cancelled only for RA and SE
  } cases[] = {{"RA", 8, 1}, {"SE", 8, 1}, {"UM", 9, 0}, {"HN", 9, 0}, {"RC", 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::string bytes = Records(c.type, kinds);
    // A piece of 100 bytes is shorter than a record. Its kind 7 would count if the record were
    // complete, so a routine that took the piece for a record would be one too high.
    bytes += Records(c.type, "7").substr(0, 100);
    const std::string path = File(std::string(c.type) + ".dat", bytes);
    const std::string type = c.type;
    // Races and runners are counted with their cancelled part, the other types as a plain number,
    // so the two groups need separate checks.
    if (type == "RA" || type == "SE") {
      const std::optional<RecordCount> n = type == "RA" ? CountRARecords(path, faults_) : CountSERecords(path, faults_);
      ASSERT_TRUE(n);
      EXPECT_EQ(n->count, c.count);
      EXPECT_EQ(n->cancelled, c.cancelled);
      continue;
    }
    const std::optional<std::int64_t> n = type == "UM"   ? CountUMRecords(path, faults_)
                                          : type == "HN" ? CountHNRecords(path, faults_)
                                                         : CountRCRecords(path, faults_);
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, c.count);
  }
}

TEST_F(CountRoutinesTest, FilesLargerThanAReadBlockCountEveryRecord) {
  // 2000 races, over 2.5 MB: deleted and cancelled ones on both sides of
  // the block ends.
  std::string kinds(2000, '7');
  // Even positions become deleted and odd ones cancelled, three of each. The pairs 823 and 824,
  // and 1647 and 1648, lie on either side of a block end, so a record lost or read twice there
  // changes the totals. The positions depend on the record length and the block size.
  for (size_t i : {0u, 823u, 824u, 1647u, 1648u, 1999u}) kinds[i] = i % 2 ? '9' : '0';
  const std::optional<RecordCount> n = CountRARecords(File("RA.dat", Records("RA", kinds)), faults_);
  ASSERT_TRUE(n);
  EXPECT_EQ(n->count, 2000 - 3);
  EXPECT_EQ(n->cancelled, 3);
}

TEST_F(CountRoutinesTest, MissingFileIsAReadFailure) {
  // A missing file gives no value instead of 0, so a caller can tell it from a file without
  // records.
  EXPECT_FALSE(CountRARecords(temp_.Path("none.dat"), faults_));
  EXPECT_FALSE(CountUMRecords(temp_.Path("none.dat"), faults_));
}

TEST_F(CountRoutinesTest, HorsesOfAYearAreThoseOfItsHorseFiles) {
  File("2024/UM/UM2024A1.dat", Records("UM", "11"));
  // The middle one of these three is deleted, so each of the two horse files contributes 2.
  File("2024/UM/UM2024B2.dat", Records("UM", "102"));
  File("2024/UM/UMList.dat", Records("UM", "111"));  // not a horse file
  EXPECT_EQ(CountUMYear(temp_.Path("2024"), faults_), 4);
  // A missing year folder counts as 0, unlike a missing file passed to the routines for one file.
  EXPECT_EQ(CountUMYear(temp_.Path("2023"), faults_), 0);
  int asked = 0;
  // Stops at the first question. The result is 2 and not 0, so the question comes after a file has
  // been counted, and as both files hold 2 the order in which they are found does not matter.
  EXPECT_EQ(CountUMYear(temp_.Path("2024"), faults_, [&asked] { return ++asked == 1; }), 2);
}

// A started program on 3 June 2024 with a small store: two years of races
// and runners, horses in three year folders, breeding horses, course records.
class DataCountsTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // The clock has to be replaced before the stamp is refreshed, because the date in the report's
    // heading is expected to be this one.
    Clock = [] { return ClockTime{2024, 6, 3, 10, 0, 0, 0}; };
    UpdateNowStamp();
  }

  void Store(const std::string& relPath, const std::string& bytes) { Append(JraDataDir + "/" + relPath, bytes); }
  // Goes through Append like every stored file, so a second call would add lines to the list
  // instead of replacing it.
  void YearList(const std::vector<std::string>& years) {
    std::string text;
    for (const std::string& y : years) text += " " + y + "年 \r\n";
    Store("Seireki.dat", text);
  }
  // What should count in 2024 is 3 + 1 races with 1 cancelled, 4 runners with 1 cancelled, 2 races
  // and 1 runner of the other group. The piece of 500 bytes and the list of race days add nothing.
  // Horses give 2 for 2023 and 1 for 2022, while the folder 0999 is left out. Breeding horses are
  // split by the digit after HN: 2 sires under 1 and 3 mares under 2.
  void FillStore() {
    Store("2024/RA/RA20240526.dat", Records("RA", "79102"));
    Store("2024/RA/RA20240602.dat", Records("RA", "7") + Records("RA", "7").substr(0, 500));
    Store("2024/RA/RAList2024.dat", "20240526\r\n");
    Store("2024/RAb/RAb20240526.dat", Records("RA", "791"));
    Store("2024/SE/SE20240526.dat", Records("SE", "777910"));
    Store("2024/SEb/SEb20240526.dat", Records("SE", "7"));
    Store("2023/RA/RA20231224.dat", Records("RA", "77"));
    Store("2023/SE/SE20231224.dat", Records("SE", "79"));
    Store("2023/UM/UM2023A1.dat", Records("UM", "102"));
    Store("2022/UM/UM2022A1.dat", Records("UM", "1"));
    Store("0999/UM/UM0999A1.dat", Records("UM", "1"));
    Store("HN/HN101.dat", Records("HN", "110"));
    Store("HN/HN200.dat", Records("HN", "111"));
    Store("RC/RC05.dat", Records("RC", "10"));
  }

  // Runs the count; the memo window's lines, or nothing when it did not show.
  std::optional<std::vector<std::string>> Report() {
    std::optional<std::vector<std::string>> lines;
    ut::ModalScript script;
    script.Then("TPrintMemoForm", [&lines](ui::TForm& f) {
      auto& memo = dynamic_cast<TPrintMemoForm&>(f);
      EXPECT_EQ(memo.PPrintMemo.Font.Name, "ＭＳ ゴシック");
      lines = memo.PPrintMemo.Lines.Items();
      // The count returns when the memo window has been closed, so the lines are copied before the
      // click.
      memo.TojiruBtn.UserClick();
    });
    ShowJVDataCounts();
    // Whatever way the count ended, the busy window must be gone and its nesting level back at
    // zero.
    EXPECT_EQ(WaitDepth, 0);
    EXPECT_FALSE(WaitForm->Visible);
    return lines;
  }
};

TEST_F(DataCountsTest, CountStopsAtTheFileWhereItIsAskedTo) {
  YearList({"2024", "2023"});
  FillStore();
  // The files in the order counted: 2024 RA (2), RAb, SE, SEb; 2023 RA, SE;
  // the horses of 2022 and 2023; HN1, HN2; RC. stop says yes once only.
  struct Case {
    const char* name;
    int stopAt;  // 0: never
    CountOutcome outcome;
    std::int64_t races2024, runners2023, horses, mares, courseRecords;
    std::vector<std::string> stages;
  } cases[] = {
      {"first file", 1, CountOutcome::kCancelled, 3, 0, 0, 0, 0, {}},
      {"last runner file", 7, CountOutcome::kCancelled, 4, 2, 0, 0, 0, {}},
      {"first horse file", 8, CountOutcome::kCancelled, 4, 2, 1, 0, 0, {"「競走馬」件数を数えています"}},
      {"mares", 11, CountOutcome::kCancelled, 4, 2, 3, 3, 0,
       {"「競走馬」件数を数えています", "「繁殖馬」件数を数えています"}},
      {"never", 0, CountOutcome::kDone, 4, 2, 3, 3, 1,
       {"「競走馬」件数を数えています", "「繁殖馬」件数を数えています", "「レコード」件数を数えています"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int asked = 0;
    std::vector<std::string> stages;
    // The first hook receives the message of each stage, the second is asked after each file
    // whether to stop.
    const CountHooks hooks{[&stages](const std::string& message) { stages.push_back(message); },
                           [&asked, &c] { return ++asked == c.stopAt; }};
    StoreCounts counts;
    EXPECT_EQ(CountStoredRecords(counts, hooks), c.outcome);
    // The hook answers yes at one question alone, so a count that went on after the yes would ask
    // again and show up here as a higher number.
    EXPECT_EQ(asked, c.stopAt ? c.stopAt : 12);
    // Both years have their entries even when the count stops at the first file, so the entries
    // are made from the list before any file is counted.
    ASSERT_EQ(counts.years.size(), 2u);
    EXPECT_EQ(counts.years[0].jraRaces.count, c.races2024);
    EXPECT_EQ(counts.years[1].jraRunners.count, c.runners2023);
    EXPECT_EQ(counts.horses, c.horses);
    EXPECT_EQ(counts.mares, c.mares);
    EXPECT_EQ(counts.courseRecords, c.courseRecords);
    EXPECT_EQ(stages, c.stages);
  }
}

TEST_F(DataCountsTest, CountWithoutAYearListCountsNothing) {
  FillStore();
  int asked = 0;
  StoreCounts counts;
  // The counter is already 1 at the first question, so this hook would not stop the count and
  // merely records whether it was asked. Without a year list, not even the horse files, which lie
  // outside the listed years, are looked at.
  EXPECT_EQ(CountStoredRecords(counts, CountHooks{nullptr, [&asked] { return ++asked == 0; }}), CountOutcome::kDone);
  EXPECT_TRUE(counts.years.empty());
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(counts.horses, 0);
}

// A horse file the store wrote that was then cut at a record's end is
// named in the error box, and no total that leaves it out is shown.
TEST_F(DataCountsTest, ADamagedFileIsNamedAndNoTotalShown) {
  YearList({"2024", "2023"});
  FillStore();
  // Same year of birth and same name, so both horses go into one file. Removing one record's
  // length from its two leaves a whole record, and the size alone does not show that anything is
  // missing.
  for (const char* id : {"2021100011", "2021100012"})
    ASSERT_EQ(FileRecord(RecordBuilder("UM").Set(UM::KettoNum, id).SetZen(UM::Bamei, "テスト").Build(), "DIFN"),
              FileResult::kFiled);
  // The records have to be on disk and the writer finished with the file before the test cuts it.
  ASSERT_TRUE(FlushStoreFiles());
  ASSERT_TRUE(SettleStoreFiles());
  ASSERT_TRUE(ResetRecordWriter());
  const std::string path = UMFilePath(JraDataDir, "2021", KanaFileCode("テスト"));
  test::CutFile(path, UM::kLength);

  std::string told;
  ut::ModalScript script;
  // The memo window would answer to nobody and fail the test.
  script.Then("TMessageForm", [&told](ui::TForm& form) {
    // The box spreads its text over labels numbered from 1, and the loop ends at the first number
    // that has no label.
    for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i) told += label->Caption;
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  ShowJVDataCounts();
  // Nothing pending means that the error box really opened; without this check a run that showed
  // no box would fail just on the empty text.
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_NE(told.find("UM2021"), std::string::npos) << told;
}

TEST_F(DataCountsTest, ReportOfTwoYears) {
  YearList({"2024", "2023"});
  FillStore();
  // Totals are the sums of the years: races 4 + 2, runners 4 + 2 with 1 + 1 cancelled. A line
  // leaves out the part in brackets when nothing was cancelled. The other group shows no cancelled
  // number even though one of its races has kind 9.
  const std::vector<std::string> expected = {
      "JRA-VANデータの登録状況 2024年06月03日現在",
      "JRA中央「レース詳細」(木曜出馬表は除く)",
      " 総件数…6件(うち中止1件)",
      " 2023年末までの総件数…2件",
      "",
      "JRA中央「馬毎レース情報」(木曜登録は除く)",
      " 総件数…6件(うち中止2件)",
      " 2023年末までの総件数…2件(うち中止1件)",
      "",
      "地方・海外「レース詳細」",
      " 総件数…2件",
      "地方・海外「馬毎レース情報」",
      " 総件数…1件",
      "競走馬",
      " 総件数…3件",
      "繁殖馬",
      " 総件数…5件(うち種牡馬2件,繁殖牝馬3件)",
      "コースレコード",
      " 総件数…1件",
      "",
      "--- レース詳細の年度別内訳 ---",
      "JRA中央「レース詳細」(木曜出馬表は除く)",
      " 総件数…6件(うち中止1件)",
      " 2024年…4件(うち中止1件)",
      " 2023年…2件",
      "",
      "JRA中央「馬毎レース情報」(木曜登録は除く)",
      " 総件数…6件(うち中止2件)",
      " 2024年…4件(うち中止1件)",
      " 2023年…2件(うち中止1件)",
      "",
      "地方・海外「レース詳細」",
      " 総件数…2件",
      " 2024年…2件",
      " 2023年…0件",
      "",
      "地方・海外「馬毎レース情報」",
      " 総件数…1件",
      " 2024年…1件",
      " 2023年…0件",
  };
  EXPECT_EQ(Report(), expected);
}

TEST_F(DataCountsTest, ReportOfOneYearHasNoLinesUpToLastYear) {
  YearList({"2024"});
  FillStore();
  // Races and runners of 2023 drop out with the year's line in the list. Horses stay at 3, because
  // their folders are counted without regard to the list.
  const std::vector<std::string> expected = {
      "JRA-VANデータの登録状況 2024年06月03日現在",
      "JRA中央「レース詳細」(木曜出馬表は除く)",
      " 総件数…4件(うち中止1件)",
      "",
      "JRA中央「馬毎レース情報」(木曜登録は除く)",
      " 総件数…4件(うち中止1件)",
      "",
      "地方・海外「レース詳細」",
      " 総件数…2件",
      "地方・海外「馬毎レース情報」",
      " 総件数…1件",
      "競走馬",
      " 総件数…3件",
      "繁殖馬",
      " 総件数…5件(うち種牡馬2件,繁殖牝馬3件)",
      "コースレコード",
      " 総件数…1件",
      "",
      "--- レース詳細の年度別内訳 ---",
      "JRA中央「レース詳細」(木曜出馬表は除く)",
      " 総件数…4件(うち中止1件)",
      " 2024年…4件(うち中止1件)",
      "",
      "JRA中央「馬毎レース情報」(木曜登録は除く)",
      " 総件数…4件(うち中止1件)",
      " 2024年…4件(うち中止1件)",
      "",
      "地方・海外「レース詳細」",
      " 総件数…2件",
      " 2024年…2件",
      "",
      "地方・海外「馬毎レース情報」",
      " 総件数…1件",
      " 2024年…1件",
  };
  EXPECT_EQ(Report(), expected);
}

// A line of the year list that holds no year is told with its file and
// line before the report, and only the years of the sound lines are
// counted; a list of such lines alone is no missing set-up.
TEST_F(DataCountsTest, AYearlessLineIsToldAndOnlyTheListedYearsAreCounted) {
  struct Case {
    const char* name;
    std::vector<std::string> years;
    bool report;
  } cases[] = {
      {"year 1 after a sound year", {"2024", "0001"}, true},
      {"year 1 alone", {"0001"}, false},
  };
  // Filled once, outside the loop: a second call would append the same records again, and the 4
  // races expected for 2024 would become 8.
  FillStore();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list has to be removed first, or the lines of this case would be added to those of the
    // one before.
    sys::DeleteFile(JraDataDir + "/Seireki.dat");
    YearList(c.years);
    std::vector<std::string> told;
    std::optional<std::vector<std::string>> lines;
    ut::ModalScript script;
    script.Then("TPrintForm", [&told](ui::TForm& f) {
      told = ShownLines();
      ut::Click(*f.Find<ui::TButton>("TojiruBtn"));
    });
    // The memo window is scripted just for the case that expects a report. Otherwise an unexpected
    // one would find no answer and the test would fail.
    if (c.report)
      script.Then("TPrintMemoForm", [&lines](ui::TForm& f) {
        lines = dynamic_cast<TPrintMemoForm&>(f).PPrintMemo.Lines.Items();
        dynamic_cast<TPrintMemoForm&>(f).TojiruBtn.UserClick();
      });
    ShowJVDataCounts();
    EXPECT_EQ(script.Pending(), 0u);
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told[2], "JraData/Seireki.dat");
    // The yearless line is the last one in both cases, so its number equals the size of the list:
    // 2 after the sound year, 1 when alone. Searching backwards from position 0 checks that the
    // text starts this way.
    EXPECT_EQ(told[3].rfind("　" + std::to_string(c.years.size()) + "行目: 0001年は", 0), 0u) << told[3];
    if (!c.report) continue;
    ASSERT_TRUE(lines);
    EXPECT_NE(std::find(lines->begin(), lines->end(), " 2024年…4件(うち中止1件)"), lines->end());
    for (const std::string& line : *lines) EXPECT_EQ(line.find("0001"), std::string::npos) << line;
  }
}

TEST_F(DataCountsTest, ClosingTheBusyWindowStopsWithoutAReport) {
  YearList({"2024", "2023"});
  FillStore();
  // Queued before the count starts, so the close is handled while the busy window is up. The
  // script inside Report then waits for a memo window that does not come, and its result stays
  // empty.
  ui::Application->Post([] { WaitForm->UserClose(); });
  EXPECT_EQ(Report(), std::nullopt);
  EXPECT_TRUE(WaitCancel);
}

TEST_F(DataCountsTest, StoreWithoutAYearListIsNotSetUp) {
  FillStore();
  std::vector<std::string> shown;
  ut::ModalScript script;
  // Answers the notice that takes the place of the report, while the script inside Report waits
  // for the memo window. Captions are collected up to the first empty label, so unused labels of
  // the form do not count as text.
  script.Then("TPrintForm", [&shown](ui::TForm& f) {
    auto& print = dynamic_cast<TPrintForm&>(f);
    for (int i = 1; i <= print.LabelCount() && !print.Label(i)->Caption.empty(); ++i)
      shown.push_back(print.Label(i)->Caption);
    print.TojiruBtn.UserClick();
  });
  EXPECT_EQ(Report(), std::nullopt);
  EXPECT_EQ(shown, (std::vector<std::string>{"まだJRA-VANデータのセットアップが", "完了していません。",
                                             "メイン画面左上の「初めて使う方へ」をご覧になって",
                                             "JRA-VANデータのセットアップおこなってください。"}));
}

}  // namespace
}  // namespace tavrin
