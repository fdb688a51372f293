/*
 * Drives the started program through a race week of twenty nominees: it writes records into a
 * temporary store, loads the week as the expected card, then works the window that chooses the
 * runners and the prize ranking opened from it. Modal windows are answered by steps queued before
 * the call that opens them, and results are read back from global card state, the grids and the
 * choice file. The order matters: store files come first, then the load, then the window, because
 * the load fills the state that the window starts from. A few tests skip the horses and set the
 * ranking tables or the week's file directly.
 */
#include "racecard/windows/expected_runners_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/line_faults.h"
#include "core/folders.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "racecard/day_file_cache.h"
#include "racecard/expected_runners.h"
#include "racecard/nominee_ranking.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/prize_ranking_form.h"
#include "racecard/windows/race_day_loading.h"
#include "store/derived_files.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

// Twenty nominees of one race, the first the richest.
const std::vector<std::string> kNames = {
    "アオゾラ", "イナズマ", "ウズシオ", "エンブレム", "オーロラ", "カザグルマ", "キララ", "クジャク", "ケイト", "コハク",
    "サザナミ", "シラユキ", "スバル",   "セイラン",   "ソレイユ", "タイフウ",   "チドリ", "ツバサ",   "テンマ", "ヴィオラ"};

// Gives a ten-digit id that depends on the index alone, so the horse records, the nominations and
// the runner record of one horse agree: index 0 gives "2020110000", index 19 "2020110019".
std::string HorseId(std::size_t i) { return "20201" + std::to_string(10000 + i); }

// Builds the nomination record of one race. The key is date, course, two further pairs of digits
// and race number, as in 20261213 06 05 02 11. The nominee count must not exceed the size of
// kNames, which is indexed without a check; zero is allowed and leaves the nominee slots unset.
std::string TKRecord(const std::string& key, std::size_t nominees, const char* grade = "C") {
  RecordBuilder b("TK", '1');
  b.Set(TK::RaceKey, key).Set(TK::Kyori, 2000).Set(TK::SyubetuCD, "14").Set(TK::JyuryoCD, "2");
  b.Set(TK::GradeCD, grade).Set(TK::JyokenCD.At(5), "999").SetZen(TK::Hondai, "テストステークス");
  b.Set(TK::TorokuTosu, static_cast<std::int64_t>(nominees));
  for (std::size_t i = 0; i < nominees; ++i) {
    // Record slots are numbered from 1, while the ids and names start at index 0.
    const int n = static_cast<int>(i) + 1;
    b.Set(TK::UmaKettoNum.At(n), HorseId(i)).SetZen(TK::UmaBamei.At(n), kNames[i]);
    b.Set(TK::UmaSexCD.At(n), "1").Set(TK::UmaFutan.At(n), 570);
  }
  return b.Build();
}

class ExpectedRunnersFormTest : public StartedProgramTest {
 protected:
  // The base set-up runs first, then the store root is pointed at this test's own folder. The
  // cache is cleared here and again in TearDown so that day files read by one test cannot serve
  // another.
  void SetUp() override {
    StartedProgramTest::SetUp();
    JraDataDir = dir_.Path("JraData");
    ClearDayFileCache();
  }
  void TearDown() override {
    ClearDayFileCache();
    StartedProgramTest::TearDown();
  }

  // The week of one race of the twenty nominees, loaded as the card.
  void LoadWeek() {
    std::string horses;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      // The prize falls by 100 per horse, from 3000 for index 0 to 1100 for index 19. Without ties
      // the order of kNames is also the prize order, which Range relies on.
      const std::string um = RecordBuilder("UM")
                                 .Set(UM::KettoNum, HorseId(i))
                                 .SetZen(UM::Bamei, kNames[i])
                                 .Set(UM::UmaKigoCD, "00")
                                 .Set(UM::RuikeiSyutokuHeichi, static_cast<std::int64_t>(3000 - 100 * i))
                                 .Build();
      // The path follows from the record itself and several horses can share one file, so the
      // bytes already there are read and written back with the new record at the end. A missing
      // file counts as empty. Calling LoadWeek twice in a test would therefore store the horses
      // twice.
      const std::string path = RecordFilePath(JraDataDir, um);
      ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
      ASSERT_TRUE(sys::WriteWholeFile(path, sys::ReadWholeFile(path).value_or("") + um));
    }
    // The race is written after the horses and before the load, which has to find both. An empty
    // result from Load means that no message window came up.
    WriteTK({TKRecord("2026121306050211", kNames.size())});
    ASSERT_TRUE(Load().empty());
    ASSERT_TRUE(CardOpen);
  }
  // Joins the records without separators and replaces the whole file, so a later call drops the
  // races of an earlier one.
  static void WriteTK(const std::vector<std::string>& recs) {
    std::string bytes;
    for (const std::string& rec : recs) bytes += rec;
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/TK"));
    ASSERT_TRUE(sys::WriteWholeFile(TKFilePath(JraDataDir), bytes));
  }
  // Loads the week; the message lines it showed, if any.
  static std::vector<std::string> Load() {
    // These globals are the input of the load: the kind of card, the Sunday of the week, and no
    // venue or race chosen yet.
    CardKind = kCardExpected;
    CardHiduke = "20261213";
    SelKeibajou = 0;
    SelRace = 0;
    std::vector<std::string> shown;
    ut::ModalScript script;
    // The step must be queued before the load, since the message window is modal and would
    // otherwise wait for a click. If no message comes, the step stays unused and the returned list
    // is empty.
    script.Then("TPrintForm", [&](ui::TForm& form) {
      shown = ShownLines();
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    });
    LoadWeekRaces(0);
    return shown;
  }
  // The names of the card's rows, trimmed.
  static std::vector<std::string> CardNames() {
    // The name table counts from 1 up to RunnerCount. Its names are padded, so they are trimmed
    // before being compared with kNames.
    std::vector<std::string> names;
    for (int i = 1; i <= RunnerCount; ++i) names.push_back(TrimRightZen(UmaNameArr[i]));
    return names;
  }
  static std::vector<std::string> GridNames(TTokuForm& f) {
    std::vector<std::string> names;
    // Empty rows are skipped, so the result tells the order of the names but not a gap between
    // them.
    for (int row = 0; row < kMaxCardRows; ++row)
      if (!f.ShussouGrid.Cells(1, row).empty()) names.push_back(f.ShussouGrid.Cells(1, row));
    return names;
  }
  // The end is exclusive: Range(0, 18) runs from アオゾラ to ツバサ and leaves テンマ and ヴィオラ, the two
  // poorest, as the reserve.
  static std::vector<std::string> Range(std::size_t from, std::size_t to) {
    return std::vector<std::string>(kNames.begin() + from, kNames.begin() + to);
  }
};

// The latest race of the richest nominee lost a runner record of its day's
// runner file: the week's load tells it once, and so does the expected
// runners' window each time it ranks the nominees; the file is kept.
TEST_F(ExpectedRunnersFormTest, ANomineesRaceThatADamagedFileTouchesIsToldByTheLoadAndByTheWindow) {
  const std::string past = "20261129", key = past + "06050111";
  // The race record announces two runners, but a single runner record is stored below. That
  // mismatch is what marks the runner file as damaged.
  const std::string race = RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::TorokuTosu, 2).Build();
  const std::string runner = RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, 1)
                                 .Set(SE::KettoNum, HorseId(0)).Set(SE::KakuteiJyuni, 1).Build();
  for (const std::string& rec : {race, runner}) {
    const std::string path = RecordFilePath(JraDataDir, rec);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, rec));
  }
  // The horse's index leads the ranking to this race. The entry is the race key followed by "01",
  // the same number as the Umaban of the stored runner.
  const std::string index = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, HorseId(0));
  ASSERT_TRUE(sys::ForceDirectories(index.substr(0, index.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(index, key + "01"));
  // This is the same file the runner record was written to above; the last check compares its
  // bytes with that record.
  const std::string damaged = DayFilePath(JraDataDir, "SE", past, "06");
  int told = 0;
  // Shared by the load and the window, so the counter shows how often the damage was told across
  // both. The message must name the file in its second line.
  const auto tell = [&](ui::TForm& form) {
    ++told;
    const auto& lines = static_cast<ui::TMessageForm&>(form).Lines;
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0]->Caption, "ファイルが壊れています：");
    EXPECT_EQ(lines[1]->Caption, ShownPath(damaged));
    form.ModalResult = ui::mrOk;
  };
  {
    // The block ends this script before the next one is set up. While it is active, Load queues
    // its own step for the other message window, which stays unused.
    ut::ModalScript script;
    script.Then("TMessageForm", tell);
    LoadWeek();
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(told, 1);
  // The damage does not cost the nominee its place: the card still holds the eighteen richest.
  EXPECT_EQ(CardNames(), Range(0, 18));

  ut::ModalScript script;
  // The steps stand in the order the windows appear: the damage is told before the window of
  // expected runners opens.
  script.Then("TMessageForm", tell);
  script.Then("TTokuForm", [](ui::TForm& form) { ut::Click(static_cast<TTokuForm&>(form).TojiruBtn); });
  ChooseExpectedRunners();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(told, 2);
  EXPECT_EQ(sys::ReadWholeFile(damaged), runner);
}

TEST_F(ExpectedRunnersFormTest, TheRichestEighteenAreExpectedAndAChangedChoiceSurvivesTheNextLoad) {
  LoadWeek();
  EXPECT_EQ(CardNames(), Range(0, 18));
  std::vector<std::string> limitMessage;
  ut::ModalScript script;
  // The window's step is still running when the refusal message opens, so the step for that
  // message is nested inside it. That is why the message text is checked after
  // ChooseExpectedRunners has returned.
  script.Then("TTokuForm", [&](ui::TForm& form) {
    auto& f = static_cast<TTokuForm&>(form);
    EXPECT_EQ(f.Caption, "特別登録馬の想定出走馬を選定");
    EXPECT_EQ(GridNames(f), Range(0, 18));
    EXPECT_EQ(f.ShussouGrid.Cells(0, 0), "１");
    EXPECT_EQ(f.ShussouGrid.Cells(0, 17), "18");
    ASSERT_EQ(f.HoketsuLst.Items.Count(), 2);
    EXPECT_EQ(f.HoketsuLst.Items[0], kNames[18]);
    // A 19th runner is refused.
    ut::Select(f.HoketsuLst, 0);
    // The grid is full with eighteen, so the button brings up the limit message and the choice
    // keeps its size.
    ut::Click(f.IreruBtn);
    EXPECT_EQ(f.Soutei().size(), 18u);
    // The second horse goes to the reserve, the 20th takes the last slot.
    ut::Select(f.ShussouGrid, 1, 1);
    // The removed イナズマ is richer than the two horses in reserve and goes ahead of them. The
    // reserve is then イナズマ, テンマ, ヴィオラ, and index 2 is the 20th nominee.
    ut::Click(f.HazusuBtn);
    ut::Select(f.HoketsuLst, 2);
    // Selecting the already selected name takes the horse in without the button, into the slot
    // freed at the end.
    ut::Select(f.HoketsuLst, 2);  // a second click on the selected name
    std::vector<std::string> expected = Range(0, 18);
    expected.erase(expected.begin() + 1);
    expected.push_back(kNames[19]);
    EXPECT_EQ(GridNames(f), expected);
    ut::Click(f.KetteiBtn);
  });
  script.Then("TPrintForm", [&](ui::TForm& form) {
    limitMessage = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  EXPECT_TRUE(ChooseExpectedRunners());
  EXPECT_EQ(limitMessage, std::vector<std::string>{"想定出走馬には、１８頭まで登録できます。"});
  std::vector<std::string> expected = Range(0, 18);
  expected.erase(expected.begin() + 1);
  expected.push_back(kNames[19]);
  EXPECT_EQ(CardNames(), expected);
  EXPECT_TRUE(UIReady);
  // The choice is stored as eighteen name lines followed by the race key, nineteen lines in all.
  // The names keep the grid's order, so the horse added last stands in lines[17] and the key in
  // lines[18].
  const std::vector<std::string> lines = *sys::ReadLines(TKSouteiFilePath(JraDataDir));
  ASSERT_EQ(lines.size(), kExpectedRunners + 1);
  EXPECT_EQ(TrimRightZen(lines[17]), kNames[19]);
  EXPECT_EQ(lines[18], "2026121306050211");

  // Loaded again, from the file alone.
  TKSouteiText.clear();
  // The text in memory was emptied first; had it been kept, this load could pass without reading
  // the file.
  ASSERT_TRUE(Load().empty());
  EXPECT_EQ(CardNames(), expected);
}

TEST_F(ExpectedRunnersFormTest, ADecisionNeedsTwoRunnersAndClosingKeepsTheCard) {
  LoadWeek();
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Then("TTokuForm", [&](ui::TForm& form) {
    auto& f = static_cast<TTokuForm&>(form);
    // Clearing moves the whole field to the reserve, which then holds all twenty nominees.
    ut::Click(f.ClearBtn);
    EXPECT_TRUE(GridNames(f).empty());
    EXPECT_EQ(f.HoketsuLst.Items.Count(), 20);
    ut::Select(f.HoketsuLst, 0);
    ut::Click(f.IreruBtn);
    // With one runner the decision is refused: the message appears and ModalResult stays 0, so the
    // window is still open for the close button.
    ut::Click(f.KetteiBtn);
    EXPECT_EQ(f.ModalResult, 0);
    ut::Click(f.TojiruBtn);
  });
  script.Then("TPrintForm", [&](ui::TForm& form) {
    shown = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  EXPECT_FALSE(ChooseExpectedRunners());
  EXPECT_EQ(shown, std::vector<std::string>{"想定出走馬に２頭以上登録してください。"});
  // Clearing the grid changed the window's own lists; without a decision the card keeps its
  // eighteen.
  EXPECT_EQ(CardNames(), Range(0, 18));
}

TEST_F(ExpectedRunnersFormTest, OrdersByNameAndByPrizeAndAMoveMakesTheOrderFree) {
  LoadWeek();
  ut::ModalScript script;
  script.Then("TTokuForm", [&](ui::TForm& form) {
    auto& f = static_cast<TTokuForm&>(form);
    // Reserve by name: ヴィオラ comes right after the ウ names.
    ut::Click(f.ClearBtn);
    ut::Click(f.HNameBtn);
    // By plain character code ヴ would sort after all the other katakana used here. The name order
    // treats it as a ウ, which puts ヴィオラ between ウズシオ and エンブレム.
    EXPECT_EQ(f.HoketsuLst.Items[2], "ウズシオ");
    EXPECT_EQ(f.HoketsuLst.Items[3], "ヴィオラ");
    ut::Click(f.HShoukinBtn);
    EXPECT_EQ(f.HoketsuLst.Items[0], "アオゾラ");
    // Three runners picked from the bottom (the selection stays on the
    // last entry), then sorted by prize.
    ut::Select(f.HoketsuLst, f.HoketsuLst.Items.Count() - 1);
    // The runners enter in the order they are picked, so the poorest, ヴィオラ, comes first until a
    // sort is asked for.
    for (int i = 0; i < 3; ++i) ut::Click(f.IreruBtn);
    EXPECT_EQ(GridNames(f), (std::vector<std::string>{"ヴィオラ", "テンマ", "ツバサ"}));
    // The prizes are 1300 for ツバサ, 1200 for テンマ and 1100 for ヴィオラ, the reverse of the order
    // picked.
    ut::Click(f.SShoukinBox);
    EXPECT_TRUE(f.SShoukinBox.Checked());
    EXPECT_EQ(GridNames(f), (std::vector<std::string>{"ツバサ", "テンマ", "ヴィオラ"}));
    // The two order boxes exclude each other: checking the name order clears the prize order.
    ut::Click(f.SNameBox);
    EXPECT_FALSE(f.SShoukinBox.Checked());
    EXPECT_TRUE(f.SNameBox.Checked());
    EXPECT_EQ(GridNames(f), (std::vector<std::string>{"ヴィオラ", "ツバサ", "テンマ"}));
    // A move frees the order.
    ut::Select(f.ShussouGrid, 1, 2);
    ut::Click(f.UpBtn);
    EXPECT_EQ(GridNames(f), (std::vector<std::string>{"ヴィオラ", "テンマ", "ツバサ"}));
    EXPECT_FALSE(f.SNameBox.Checked());
    // The selection follows the moved horse, so a second click lifts テンマ again without a new
    // selection.
    ut::Click(f.UpBtn);
    EXPECT_EQ(GridNames(f), (std::vector<std::string>{"テンマ", "ヴィオラ", "ツバサ"}));
    ut::Click(f.UpBtn);  // the first slot has nothing above it
    EXPECT_EQ(GridNames(f), (std::vector<std::string>{"テンマ", "ヴィオラ", "ツバサ"}));
    // A click on the same box again turns its order off.
    ut::Click(f.SShoukinBox);
    // The first click sorted by prize and this one only clears the box: the sorted rows stay as
    // they are.
    ut::Click(f.SShoukinBox);
    EXPECT_FALSE(f.SShoukinBox.Checked());
    EXPECT_EQ(GridNames(f), (std::vector<std::string>{"ツバサ", "テンマ", "ヴィオラ"}));
    ut::Click(f.TojiruBtn);
  });
  EXPECT_FALSE(ChooseExpectedRunners());
}

TEST_F(ExpectedRunnersFormTest, ThePrizeRankingListsEveryNomineeAndPicksTheTopEighteen) {
  LoadWeek();
  ut::ModalScript script;
  script.Then("TTokuForm", [&](ui::TForm& form) {
    auto& f = static_cast<TTokuForm&>(form);
    ut::Click(f.ClearBtn);
    // Opens the ranking as a second modal window inside this step, so the step queued after it
    // runs before this click returns. The grid was cleared first, so its eighteen names can only
    // come from the ranking's choice.
    ut::Click(f.ShoukinJouiBtn);
    EXPECT_EQ(GridNames(f), Range(0, 18));
    EXPECT_EQ(f.HoketsuLst.Items.Count(), 2);
    ut::Click(f.TojiruBtn);
  });
  script.Then("TTokuShoukinForm", [&](ui::TForm& form) {
    auto& f = static_cast<TTokuShoukinForm&>(form);
    // Row 0 holds the headings, so the nominee ranked n stands in row n. The grid keeps 30 rows
    // although twenty horses are ranked.
    EXPECT_EQ(f.JuniGrid.Cells(1, 0), "馬名");
    EXPECT_EQ(TrimRightZen(f.JuniGrid.Cells(1, 1)), kNames[0]);
    EXPECT_EQ(f.JuniGrid.Cells(0, 1), "１");
    EXPECT_EQ(f.JuniGrid.Cells(0, 20), "20");
    EXPECT_EQ(f.JuniGrid.RowCount(), 30);
    EXPECT_EQ(f.KaigaiLbl.Caption, "［全馬１年海外収得なし。19位以下の馬にＧⅠ収得なし］");
    ut::Click(f.SentakuBtn);
  });
  EXPECT_FALSE(ChooseExpectedRunners());
}

TEST_F(ExpectedRunnersFormTest, PrizeRankingCellsShowAmountsMarksAndTheSummary) {
  // Amounts count hundreds of yen and are shown in units of ten thousand yen, cut rather than
  // rounded: 99 gives 0 and 12345 gives 123. The figure is right-aligned in seven columns.
  struct Amount {
    std::int64_t value;
    const char* cell;
  } amounts[] = {{0, "      0万"}, {99, "      0万"}, {100, "      1万"}, {12345, "    123万"}, {1234567, "  12345万"}};
  for (const Amount& a : amounts) {
    SCOPED_TRACE(a.value);
    EXPECT_EQ(PrizeAmountCell(a.value), a.cell);
  }

  // An invited horse, a trial winner, two shared top weights beside one
  // more, an overseas earner; then a fourth horse sharing the top weight.
  auto setRank = [](int n, const char* name, std::int64_t earned, std::int64_t oneYear, std::int64_t g1, bool abroad) {
    TokuNameArr[n] = name;
    TokuRanking[n].earned = earned;
    TokuRanking[n].oneYear = oneYear;
    TokuRanking[n].twoYearG1 = g1;
    TokuRanking[n].overseas = abroad;
  };
  // Special cases travel in the amount fields. The invited key in earned blanks the other columns,
  // while the very large values in oneYear and twoYearG1 come out as the priority and handicap
  // marks instead of amounts.
  setRank(1, "ゲスト", kInvitedKey, 0, 0, false);
  setRank(2, "トライ", 900, 899999999, 0, false);
  setRank(3, "ハンデ", 500, 0, 949999999, false);
  setRank(4, "ハンデニ", 500, 0, 949999998, false);
  setRank(5, "カイガイ", 1600, 12345, 0, true);
  // Holds nominee numbers by rank, the best first. PrizeRankingRow takes a rank and finds the
  // nominee through this table.
  TokuPrizeOrder = {1, 2, 3, 4, 5};
  const std::vector<std::string> graded = [] {
    std::vector<std::string> cells;
    for (std::size_t r = 1; r <= TokuPrizeOrder.size(); ++r) {
      const auto row = PrizeRankingRow(static_cast<std::int32_t>(r), true);
      // The first two cells, rank and name, are left out. A graded race has four more: earnings,
      // one-year earnings, ＧⅠ earnings and overseas.
      cells.insert(cells.end(), row.begin() + 2, row.end());
    }
    return cells;
  }();
  EXPECT_EQ(graded, (std::vector<std::string>{"    招待", " ", " ", " ",                       //
                                              "      9万", "    優先", " ", " ",                //
                                              "      5万", "      0万", " ﾊﾝﾃﾞ上位", " ",       //
                                              "      5万", "      0万", " ﾊﾝﾃﾞ上位", " ",       //
                                              "     16万", "    123万", "      0万", "  有"}));
  // A race that is not graded has one column for the marks, so the handicap mark moves from cell 4
  // to cell 3, and the fifth horse's one-year amount is not shown there.
  EXPECT_EQ(PrizeRankingRow(2, false)[3], "    優先");
  EXPECT_EQ(PrizeRankingRow(3, false)[3], " ﾊﾝﾃﾞ上位");
  EXPECT_EQ(PrizeRankingRow(5, false)[3], " ");
  setRank(6, "ハンデサン", 500, 0, 949999998, false);
  setRank(7, "ハンデヨン", 500, 0, 949999997, false);
  // Ranks and nominee numbers now differ: rank 6 is nominee 7, the fourth horse with a handicap
  // value. It gets the draw mark, while ranks 3 and 4 keep theirs.
  TokuPrizeOrder = {1, 2, 3, 4, 6, 7, 5};
  EXPECT_EQ(PrizeRankingRow(3, true)[4], " ﾊﾝﾃﾞ上位");
  EXPECT_EQ(PrizeRankingRow(4, true)[4], " ﾊﾝﾃﾞ上位");
  EXPECT_EQ(PrizeRankingRow(6, true)[4], " ﾊﾝﾃﾞ抽選");

  // The grade is tested before the age: an empty grade and a listed race give the same text. Codes
  // 11 and 12 then give the texts for two and three-year-olds. The last case reads the ranking
  // left by the checks above, where カイガイ is the one with overseas earnings.
  struct Summary {
    const char* grade;
    const char* shubetsu;
    const char* text;
  } summaries[] = {
      {"", "13", "［重賞以外のため１年収得・ＧⅠ収得は関係しません］"},
      {"[ Ｌ ]", "13", "［重賞以外のため１年収得・ＧⅠ収得は関係しません］"},
      {"[ＧⅢ]", "11", "［２歳戦のため１年収得・ＧⅠ収得は関係しません］"},
      {"[ＧⅢ]", "12", "［３歳戦のため１年収得・ＧⅠ収得は関係しません］"},
      {"[ＧⅡ]", "13", "［カイガイ…海外収得有り。19位以下の馬にＧⅠ収得なし］"},
  };
  for (const Summary& s : summaries) {
    SCOPED_TRACE(s.text);
    RaceGrade = s.grade;
    RaceShubetsuCD = s.shubetsu;
    EXPECT_EQ(PrizeRankingSummary(), s.text);
  }
  // A GⅠ earner ranked 19th or lower is named.
  TokuPrizeOrder.clear();
  // The grade and race type of the last summary case still apply. setRank overwrites the earlier
  // horses, overseas flag included, so the 20th is left as the one horse worth naming.
  for (int n = 1; n <= 20; ++n) {
    setRank(n, n == 20 ? "ジーワン" : "ウマ", 100, 0, n == 20 ? 5000 : 0, false);
    TokuPrizeOrder.push_back(n);
  }
  EXPECT_EQ(PrizeRankingSummary(), "［全馬１年海外収得なし。ジーワン…ＧⅠ活躍有り］");
}

TEST_F(ExpectedRunnersFormTest, AWeekBeyondTheDayTablesNamesTheCutRacesAndFillsNoSlotPastThem) {
  // Three days of twelve races at 中山, one more race there, and a fifth
  // venue (阪神) after four others.
  std::vector<std::string> recs;
  // Gives 36 races at 中山, exactly the number one venue can hold. The records carry no nominees,
  // since the races alone matter here.
  for (const char* day : {"1212", "1213", "1214"})
    for (int num = 1; num <= 12; ++num)
      recs.push_back(TKRecord("2026" + std::string(day) + "060502" + (num < 10 ? "0" : "") + std::to_string(num), 0));
  recs.push_back(TKRecord("2026121406050213", 0));
  for (const char* jyo : {"05", "08", "07", "09"}) recs.push_back(TKRecord(std::string("20261213") + jyo + "050211", 0));
  WriteTK(recs);
  const std::vector<std::string> shown = Load();
  EXPECT_EQ(shown, (std::vector<std::string>{"読み込めるのは４場、１場につき３６レース",
                                             "までのため、次のレースは出馬表に入りませんでした。", "　中山　１レース",
                                             "　阪神　１レース"}));
  ASSERT_EQ(KaisaiCount, 4);
  // The test does not assume in which slot the loader puts 中山. The search stops at the last venue
  // even without a match, hence the check that follows.
  int nakayama = 1;
  while (nakayama < KaisaiCount && KaisaiJyoCD[nakayama] != "06") ++nakayama;
  ASSERT_EQ(KaisaiJyoCD[nakayama], "06");
  EXPECT_EQ(KaisaiRaceCount[nakayama], kMaxVenueRaces);
  // The last slot still holds race 12 of the third day: the 37th race neither replaced it nor was
  // written behind it.
  EXPECT_EQ(FieldText(std::string_view(DayRAText).substr(RAOffsetTbl[nakayama][kMaxVenueRaces], TK::kLength),
                      TK::RaceKey),
            "2026121406050212");
  for (int v = 1; v <= KaisaiCount; ++v) EXPECT_NE(KaisaiJyoCD[v], "09");
  // The text of expected runners has a block for all 41 records, the two races cut from the day
  // tables included.
  EXPECT_EQ(TKSouteiText.size(), recs.size() * kExpectedBlockBytes);
  EXPECT_TRUE(UIReady);
}

}  // namespace
}  // namespace tavrin
