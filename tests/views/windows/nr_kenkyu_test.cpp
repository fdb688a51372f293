// The watched-horse research on a small store: which runs count under which
// registration, what a missing index leaves, and when the window computes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "core/line_faults.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "core/run_state.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/core/open_faults.h"
#include "ui/message_box.h"
#include "views/nr_kenkyu_calc.h"
#include "views/windows/nr_kenkyu_form.h"

namespace tavrin {
namespace {

constexpr const char* kHorse = "2022100001";

// A position of 0 goes with a nonzero ijyo. The tests use two such codes: a run with 1 is left out
// of the counts, a run with 4 counts as a start outside the places.
struct HorseRun {
  std::string date;
  int position;
  int ijyo = 0;
};

class NRKenkyuTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    UIReady = true;
  }
  static std::string Key(const std::string& date) { return date + "05050401"; }
  static std::string PathOf(const char* type, const std::string& date) {
    return DayFilePath(JraDataDir, type, date, "05");
  }
  // The horse's runs: its index file, and each run's race, runner and
  // payout records (another horse's record before its own).
  static void WriteRuns(const std::vector<HorseRun>& runs) {
    // Each run gets files of its own day, and Write replaces a whole file, so two runs of one date
    // would overwrite each other. The index keeps the order given, so pass the runs oldest first.
    std::string index;
    for (const HorseRun& r : runs) {
      const std::string key = Key(r.date);
      index += key + "03";
      // TorokuTosu of 2 has to equal the number of runner records written next; the damage test
      // relies on the difference being noticed.
      Write(PathOf("RA", r.date), RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::TorokuTosu, 2).Build());
      Write(PathOf("SE", r.date),
            RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, 1).Set(SE::KettoNum, "2022100002")
                    .Set(SE::KakuteiJyuni, r.position == 1 ? 2 : 1).Build() +
                RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, 3).Set(SE::KettoNum, kHorse)
                    .Set(SE::KakuteiJyuni, r.position).Set(SE::IJyoCD, r.ijyo).Set(SE::Ninki, 2).Build());
      // The payouts name number 3 in every run, whatever its position, so a result that counted
      // money without looking at the place would show up in the totals.
      Write(PathOf("HR", r.date),
            RecordBuilder("HR", '2').Set(HR::RaceKey, key)
                .Set(HR::PayTansyoUmaban.At(1), 3).Set(HR::PayTansyoPay.At(1), 420)
                .Set(HR::PayFukusyoUmaban.At(1), 3).Set(HR::PayFukusyoPay.At(1), 160).Build());
    }
    Write(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse), index);
  }
  static void Write(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.find_last_of('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
  // A stop date of all zeros means that the horse is still being watched.
  static NRWatchRow Row(const char* date, const char* rank, const char* stop = "00000000") {
    return {"テストウマ", date, rank, kHorse, stop};
  }
  static std::vector<std::string> Dates(const NRResult& r) {
    std::vector<std::string> d;
    for (const NRRun& run : r.runs) d.push_back(RaceKey(run.key).Hiduke());
    return d;
  }
};

TEST_F(NRKenkyuTest, RunsCountUnderTheRegistrationBeforeThem) {
  WriteRuns({{"20261101", 1}, {"20261108", 2}, {"20261115", 4}, {"20261122", 0, 1}, {"20261129", 0, 4}});
  struct Case {
    const char* name;
    std::vector<NRWatchRow> rows;
    std::int32_t sel;
    std::vector<std::string> dates;
  };
  // A registration covers the runs after its date, up to the day of the next registration or to
  // the day before its stop date. In the third case 8 and 15 November fall under Ａ, which filter 1
  // keeps, and 29 November falls under Ｃ and is filtered away. The run of 22 November, with ijyo
  // 1, appears in no list.
  const Case cases[] = {
      {"registration day itself does not count",
       {Row("20261101", "Ａ")}, kNRAllRanks, {"20261129", "20261115", "20261108"}},
      {"a stopped horse counts the runs before its stop date",
       {Row("20261101", "Ａ", "20261115")}, kNRAllRanks, {"20261108"}},
      {"a later registration takes the runs after it; its day counts under the earlier",
       {Row("20261115", "Ｃ"), Row("20261101", "Ａ")}, 1, {"20261115", "20261108"}},
      {"the filter leaves other ranks out", {Row("20261101", "Ｃ")}, 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Dates(FillNRKenkyu(c.rows, c.sel, JraDataDir, {})), c.dates) << c.name;
  // Registered the day before the first run, so all four starts count: one first, one second, none
  // third, two outside. That makes 1/4 = 25% wins and 2/4 = 50% for the other two rates. Per start
  // the win bets return 420 / 4 = 105 yen and the place bets (160 + 160) / 4 = 80 yen.
  const NRResult all = FillNRKenkyu({Row("20261031", "Ｓ")}, kNRAllRanks, JraDataDir, {});
  EXPECT_EQ(NRSummaryText(all), "全4戦 1.1.0.2   単率25% 連率50% 複率50%  単期105円 複期80円");
  EXPECT_EQ(NRLabelText(all), "狙った馬の着度数 2026/11/29現在");
  // Stops here on a wrong count, since the lines below index up to runs[3]. Runs are listed newest
  // first, so runs[3] is the win.
  ASSERT_EQ(all.runs.size(), 4u);
  EXPECT_EQ(all.runs[0].line, "テストウマ 2026/11/29 東京１Ｒ 消着 (２人気)") << "did not finish: outside";
  EXPECT_EQ(all.runs[3].line, "テストウマ 2026/11/01 東京１Ｒ １着 (２人気)  単勝420円  複勝160円");
}

// A file of a run's day cut after a whole record, emptied or a folder in
// its place once left the run out of the counts without a word (「全3戦」
// for 「全4戦」), and a race index cut after a whole entry lost the horse's
// newest runs the same way. The window tells the damage once, naming the
// file (offering an index's rebuild), and counts the runs it leaves whole.
TEST_F(NRKenkyuTest, ADamagedDayOrIndexIsToldOnceAndItsRunsLeftOut) {
  const std::vector<HorseRun> runs = {
      {"20261101", 1}, {"20261108", 2}, {"20261115", 4}, {"20261122", 0, 1}, {"20261129", 0, 4}};
  // The run of this day finished fourth, so losing it lowers the starts from 4 to 3 and the
  // outside figure from 2 to 1. The payout case damages the winning day instead, which takes away
  // the win: 0.1.0.2.
  const std::string day = "20261115", index = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse);
  const std::string broken = "ファイルが壊れています：";
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* box;                 // the window that tells it
    std::vector<std::string> lines;  // its first lines
    const char* summary;
  };
  // The cut runner file keeps the first record only, which is the other horse's, so 1 of 2
  // registered runners is left. The cut index keeps four of five entries, and the fifth is missed
  // by comparison with the runner data. Unlike a damaged day, which costs one run, a damaged index
  // leaves no run of the horse counted.
  const Case cases[] = {
      {"whole", [] {}, nullptr, {}, "全4戦 1.1.0.2"},
      {"runner file cut after its first record",
       [&] { Write(PathOf("SE", day), sys::ReadWholeFile(PathOf("SE", day))->substr(0, SE::kLength)); },
       "TMessageForm", {broken, ShownPath(PathOf("SE", day)), "東京1Rの出走馬のレコードが2頭のうち1頭分しかありません"},
       "全3戦 1.1.0.1"},
      {"runner file emptied", [&] { Write(PathOf("SE", day), ""); }, "TMessageForm",
       {broken, ShownPath(PathOf("SE", day)), "レコードが1件もありません"}, "全3戦 1.1.0.1"},
      {"a folder in place of the runner file",
       [&] {
         // The file has to go first, as a folder cannot be created under a name in use. A failed
         // ASSERT here leaves only the lambda.
         ASSERT_TRUE(sys::DeleteFile(PathOf("SE", day)));
         ASSERT_TRUE(sys::CreateDir(PathOf("SE", day)));
       },
       "TMessageForm", {"ファイルが壊れています：", ShownPath(PathOf("SE", day)), "ファイルの代わりにフォルダがあります"},
       "全3戦 1.1.0.1"},
      {"payout file emptied", [&] { Write(PathOf("HR", "20261101"), ""); }, "TMessageForm",
       {broken, ShownPath(PathOf("HR", "20261101")), "レコードが1件もありません"}, "全3戦 0.1.0.2"},
      {"race file emptied", [&] { Write(PathOf("RA", day), ""); }, "TMessageForm",
       {broken, ShownPath(PathOf("RA", day)), "レコードが1件もありません"}, "全3戦 1.1.0.1"},
      {"index cut after its fourth entry",
       [&] { Write(index, sys::ReadWholeFile(index)->substr(0, 4 * kRaceIndexEntrySize)); }, "TKakuninForm",
       {"成績のインデックスファイルが壊れています。", "JraData/2022/UMSE/UMSE2022100001.dat",
        "（5件目: 出走データにあるレースが抜けています）"},
       "全0戦 0.0.0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the folder a former case put in the runner file's place; WriteRuns could not write
    // the file over it. The other kinds of damage are undone by WriteRuns itself, which rewrites
    // every file.
    if (sys::DirectoryExists(PathOf("SE", day))) {
      ASSERT_TRUE(sys::RemoveDir(PathOf("SE", day)));
    }
    WriteRuns(runs);
    c.damage();
    TNRKenkyuForm form;
    // The global points at a form local to this pass of the loop, so it is set back to null before
    // the form goes out of scope.
    NRKenkyuForm = &form;
    form.Rows = {Row("20261031", "Ｓ")};
    NRNeraidoSel = kNRAllRanks;
    std::vector<std::string> shown;
    ut::ModalScript script;
    // The undamaged case scripts no window, as none is expected.
    if (c.box) {
      script.Then(c.box, [&](ui::TForm& box) {
        // The index damage comes in a question window, not a message box. It is answered with
        // IieBtn, so the index stays as it was cut and the summary shows the state without a
        // rebuild.
        if (std::string(c.box) == "TKakuninForm") {
          shown = ShownLines();
          ut::Click(*box.Find<ui::TButton>("IieBtn"));
          return;
        }
        for (const auto& line : static_cast<ui::TMessageForm&>(box).Lines) shown.push_back(line->Caption);
        box.ModalResult = ui::mrOk;
      });
    }
    form.FormShow();
    EXPECT_EQ(script.Pending(), 0u);
    // Only the leading lines are compared. The list is cut and never lengthened, so a window with
    // too few lines still fails the comparison.
    shown.resize(std::min(shown.size(), c.lines.size()));
    EXPECT_EQ(shown, c.lines);
    // The summary goes on with rates and returns, so only its beginning is compared.
    EXPECT_EQ(form.ChakudoEdit.Text().substr(0, std::string(c.summary).size()), c.summary);
    NRKenkyuForm = nullptr;
  }
}

// A horse without an index file has simply no runs: no fault is reported, the rates are 0 without
// dividing by zero starts, and reading creates neither file nor folder. An empty watch list is a
// different case with a text of its own.
TEST_F(NRKenkyuTest, AMissingIndexIsAnEmptyResultAndMakesNothing) {
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse);
  const std::string folder = path.substr(0, path.find_last_of('/'));
  ASSERT_FALSE(sys::DirectoryExists(folder));
  const NRResult r = FillNRKenkyu({Row("20261101", "Ａ")}, kNRAllRanks, JraDataDir, {});
  EXPECT_TRUE(r.runs.empty());
  EXPECT_FALSE(r.faults.Any());
  EXPECT_EQ(NRSummaryText(r), "全0戦 0.0.0.0   単率0% 連率0% 複率0%  単期0円 複期0円");
  EXPECT_FALSE(sys::DirectoryExists(folder));
  EXPECT_FALSE(sys::FileExists(path));
  EXPECT_EQ(NRSummaryText(FillNRKenkyu({}, kNRAllRanks, JraDataDir, {})), "狙い馬が登録されていません。");
}

// An index that cannot be read is named in the error box with the reason of
// the read that failed (it once said that the file was cut short).
TEST_F(NRKenkyuTest, AnIndexThatCannotBeReadIsToldWithItsReason) {
  WriteRuns({{"20261108", 2}});
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse);
  TNRKenkyuForm form;
  NRKenkyuForm = &form;
  form.Rows = {Row("20261101", "Ａ")};
  NRNeraidoSel = kNRAllRanks;
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& box) {
    for (const auto& line : static_cast<ui::TMessageForm&>(box).Lines) shown.push_back(line->Caption);
    box.ModalResult = ui::mrOk;
  });
  {
    // The read error lasts for this block only, so it strikes while the window opens and is gone
    // before the results are checked.
    test::OpenFault fault(test::ReadingFrom(path), EIO);
    form.FormShow();
  }
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(shown, (std::vector<std::string>{"ファイルを読み込めません：", ShownPath(path), "ディスクの読み書きに失敗しました"}));
  EXPECT_EQ(form.SeisekiList.Items.Count(), 0);
  NRKenkyuForm = nullptr;
}

TEST_F(NRKenkyuTest, TheWindowComputesOnOpeningAndOnTheFilterOnly) {
  WriteRuns({{"20261108", 2}});
  TNRKenkyuForm form;
  NRKenkyuForm = &form;
  bool readyWhilePumping = true;
  // Turns false as soon as one pump runs with UIReady off and then stays so. If the form never
  // pumped, the flag would remain true and the check below would fail.
  form.Pump = [&] { readyWhilePumping = readyWhilePumping && UIReady; };
  form.Rows = {Row("20261101", "Ａ")};
  NRNeraidoSel = kNRAllRanks;
  form.FormShow();
  EXPECT_FALSE(readyWhilePumping) << "other work is kept out while messages are pumped";
  EXPECT_TRUE(UIReady);
  ASSERT_EQ(form.SeisekiList.Items.Count(), 1);
  // A later run appears only when the user asks again.
  WriteRuns({{"20261108", 2}, {"20261115", 1}});
  // Neither clicking an entry nor activating the window may recompute: the list keeps its one run
  // although the store now holds two.
  form.SeisekiList.SetItemIndex(0);
  form.SeisekiListClick();
  form.OnActivate();
  EXPECT_EQ(form.SeisekiList.Items.Count(), 1);
  EXPECT_EQ(NRLastIndex, 0) << "an activation keeps the clicked entry";
  // Choosing a filter computes anew. Entry 1 matches the horse's rank Ａ, so both runs now appear.
  form.NeraidoBox.SetItemIndex(1);
  form.NeraidoBoxSelect();
  EXPECT_EQ(form.SeisekiList.Items.Count(), 2);
  EXPECT_EQ(NRNeraidoSel, 1);
  NRKenkyuForm = nullptr;
  // The filter is a global too and would otherwise carry over into later tests.
  NRNeraidoSel = kNRAllRanks;
}

}  // namespace
}  // namespace tavrin
