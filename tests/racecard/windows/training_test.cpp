// Training data of the race card: the slope workouts of the HC day files and
// the workouts, grades, terms and marks of the KOL card and results files.
#include "racecard/training.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "racecard/card_building.h"
#include "racecard/kol_training.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/runner_comments.h"
#include "racecard/slope_training.h"
#include "racecard/windows/card_making.h"
#include "store/kol_layouts.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/racecard/kol_records.h"
#include "tests/store/jvdata_reference.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"

namespace tavrin {
namespace {

// MakeHanroText and LoadChoukyou, which met no damaged store file.
std::string HanroText(const std::string& end, const std::string& start, const std::string& horse,
                      HanroDayCache& days) {
  // The fault text is checked on each call, so a line that looks right but came with a store fault
  // still fails the test.
  StoreFaults faults;
  std::string line = MakeHanroText(end, start, horse, days, faults);
  EXPECT_EQ(faults.Text(), "");
  return line;
}
void LoadTraining() {
  StoreFaults faults;
  LoadChoukyou(faults);
  EXPECT_EQ(faults.Text(), "");
}

using test::KolRecord;

// Six characters are the width of one time column in the memo, so this stands for a time that was
// not recorded.
const std::string kBlank6(6, ' ');

// Tokyo 11R of 2024-05-26 with three runners; the store and the KOL folder
// are empty.
// The KOL workouts of the open card, from sound files.
void LoadKolTraining() {
  StoreFaults faults;
  LoadChoukyouKOL(faults);
  EXPECT_FALSE(faults.Any()) << faults.Text();
}

class TrainingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The card, the folders and the load flags are globals. They are reset before and after each
    // test so that nothing loaded by one reaches the next.
    ResetProgramState();
    JraDataDir = dir_.Path("JraData");
    KolDataDir = dir_.Path("KolData");
    CardKind = kCardRegular;
    CardHiduke = "20240526";
    RaceHiduke = "20240526";
    RaceNum = 11;
    // The KOL records below carry place "04" for this same race: the KOL files number the venues
    // differently from RaceJyoCD.
    RaceJyoCD = "05";
    RunnerCount = 3;
    for (int n = 1; n <= 3; ++n) {
      UmaNameArr[n] = Padded36(kNames[n - 1]);
      // Slope workouts are found by this number, so 2020100001 to 2020100003 in the HC records
      // belong to runners 1 to 3.
      KettouNumArr[n] = "202010000" + std::to_string(n);
    }
  }
  void TearDown() override { ResetProgramState(); }

  static std::string Padded36(std::string name) {
    while (name.size() < 36) name += "　";
    return name;
  }

  // An HC record; kind '0' is a deleted one.
  static std::string Hc(const std::string& date, const std::string& time, const std::string& horse,
                        const std::string& t4, const std::string& t3, const std::string& t2, const std::string& f1,
                        const std::string& centre = "0", char kind = '1') {
    // Times are in tenths of a second: "0523" is 52.3, and the one-furlong lap has three digits,
    // so "124" is 12.4. Centre "0" is shown as 美浦 and "1" as 栗東.
    return RecordBuilder("HC", kind)
        .Set(HC::TresenKubun, centre)
        .Set(HC::ChokyoDate, date)
        .Set(HC::ChokyoTime, time)
        .Set(HC::KettoNum, horse)
        .Set(HC::HaronTime4, t4)
        .Set(HC::HaronTime3, t3)
        .Set(HC::HaronTime2, t2)
        .Set(HC::LapTime1, f1)
        .Build();
  }

  // Writes the records as the HC day files of their training dates.
  void WriteHcDays(const std::vector<std::string>& records) {
    std::map<std::string, std::string> days;
    // Records of one date keep their order within the file. That matters because the last one read
    // wins when times are equal.
    for (const std::string& rec : records) days[std::string(FieldText(rec, HC::ChokyoDate))] += rec;
    for (const auto& [date, bytes] : days) {
      const std::string path = DayFilePath(JraDataDir, "HC", date, "");
      // The day file's folder may not exist yet in the temporary store, so it is created from the
      // path up to the last slash.
      ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
      ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
    }
  }

  static constexpr const char* kNames[] = {"テストホース", "ハシルウマ", "ノンビリ"};
  sys::test::TempDir dir_;
};

TEST_F(TrainingTest, TheSlopeLineShowsTheMostCompleteThenFastestWorkoutOfTheWindowAndCountsThem) {
  WriteHcDays({
      // Same day: one without its 4F time, one complete.
      Hc("20240523", "0615", "2020100001", "0000", "0381", "0250", "124"),
      Hc("20240523", "0700", "2020100001", "0523", "0381", "0250", "124"),
      // Three complete ones: the smallest 4F time wins.
      Hc("20240521", "0630", "2020100002", "0540", "0390", "0255", "125"),
      Hc("20240525", "0640", "2020100002", "0530", "0390", "0255", "125"),
      Hc("20240526", "0650", "2020100002", "0535", "0380", "0250", "120", "1"),
      // Past 100 seconds, and no 3F time.
      Hc("20240524", "0550", "2020100003", "1005", "0000", "0251", "124", "1"),
      // Only the seven days up to the race: the day before the window and the day after the race are out.
      Hc("20240519", "0600", "2020100004", "0500", "0370", "0240", "120"),
      Hc("20240520", "0601", "2020100004", "0510", "0375", "0245", "121"),
      Hc("20240526", "0602", "2020100004", "0520", "0380", "0250", "122"),
      Hc("20240527", "0603", "2020100004", "0490", "0360", "0230", "115"),
      // A deleted record is not a workout.
      Hc("20240522", "0604", "2020100005", "0520", "0380", "0250", "122", "0", '0'),
  });
  std::vector<std::string> ten;
  // Ten workouts with equal times from 06:10 to 06:19 test the tie and the change from a
  // full-width count to half-width digits.
  for (int i = 0; i < 10; ++i) ten.push_back(Hc("20240522", "06" + std::to_string(10 + i), "2020100006", "0530", "0390", "0250", "124"));
  WriteHcDays(ten);

  struct Case {
    const char* name;
    const char* horse;
    std::string line;
  } cases[] = {
      {"complete beats incomplete", "2020100001", "05/23 07:00 美浦坂路  52.3  38.1  25.0  12.4　２本"},
      {"fastest of equals", "2020100002", "05/25 06:40 美浦坂路  53.0  39.0  25.5  12.5　３本"},
      {"99.9 and blanks", "2020100003", "05/24 05:50 栗東坂路  99.9        25.1  12.4　１本"},
      {"window bounds", "2020100004", "05/20 06:01 美浦坂路  51.0  37.5  24.5  12.1　２本"},
      {"deleted record", "2020100005", ""},
      {"equal times: the last one read, and a two-digit count", "2020100006", "05/22 06:19 美浦坂路  53.0  39.0  25.0  12.4　10本"},
      {"no workout", "2020100009", ""},
  };
  // One cache serves all the cases, so the later ones also check that days read earlier still give
  // the right line.
  HanroDayCache days;
  for (const Case& c : cases) {
    // The end date comes first and is excluded, while the start date is included. For horse
    // 2020100004 the workouts of 19 and 27 May are faster than 51.0, so a bound wrong by one day
    // would show in the time as well as in the count.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HanroText("20240527", "20240520", c.horse, days), c.line);
  }
}

// The start day counts and the end day does not, so 25 and 29 February remain. The faster workout
// of the 24th would win if the window began a day early, and a window that missed the leap day
// would lose the 51.0.
TEST_F(TrainingTest, TheSlopeWindowCrossesTheEndOfALeapFebruary) {
  WriteHcDays({
      Hc("20240224", "0600", "2020100001", "0500", "0370", "0240", "120"),
      Hc("20240225", "0600", "2020100001", "0520", "0380", "0250", "122"),
      Hc("20240229", "0600", "2020100001", "0510", "0375", "0245", "121"),
      Hc("20240302", "0600", "2020100001", "0530", "0390", "0255", "125"),
  });
  HanroDayCache days;
  EXPECT_EQ(HanroText("20240302", "20240225", "2020100001", days), "02/29 06:00 美浦坂路  51.0  37.5  24.5  12.1　２本");
  // The search returns the latest day file before the end date: 29 February here, passing over the
  // file of 2 March.
  const std::optional<HanroFile> found = FindHanroFile("20240302", "20240225");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->date, "20240229");
  // No file exists for 1 March, the one day this window covers, so there is no result.
  EXPECT_FALSE(FindHanroFile("20240302", "20240301"));
  EXPECT_FALSE(FindHanroFile("00000000", "00000000"));
}

TEST_F(TrainingTest, TheRealSlopeRecordGivesItsLine) {
  REQUIRE_REFERENCE("jvdata", "layouts.tsv");
  const std::optional<std::string> rec = test::ReadSample("HC");
  ASSERT_TRUE(rec);
  // The sample must be exactly one record long, since it becomes the whole content of its day
  // file.
  ASSERT_EQ(rec->size(), static_cast<std::size_t>(HC::kLength));
  WriteHcDays({*rec});
  HanroDayCache days;
  // The workout of 25 August falls on the last day the window admits, because the end date of the
  // 26th is excluded.
  EXPECT_EQ(HanroText("20230826", "20230820", "2014103514", days),
            "08/25 07:52 栗東坂路  81.1  59.1  39.0  19.5　１本");
}

TEST_F(TrainingTest, TheSlopeMemoShowsLastRaceAndThisWeekAndReloadsOnlyWhenAsked) {
  // Source 1 makes ChoukyouLines show the slope workouts; the KOL tests below use 2.
  ChoukyouSource = 1;
  // Runner 1 gets a last race on 28 April, and the workout of 25 April falls in the week up to it.
  // Runners 2 and 3 have no last race.
  GosouKeibajou[1][1] = "東京";
  GosouHiduke[1][1] = "20240428";
  WriteHcDays({
      Hc("20240425", "0610", "2020100001", "0525", "0385", "0252", "126"),
      Hc("20240524", "0620", "2020100001", "0523", "0381", "0250", "124"),
      Hc("20240524", "0630", "2020100002", "0540", "0390", "0255", "125", "1"),
  });
  LoadTraining();
  EXPECT_TRUE(HanroLoaded);

  OddsSelUma = 1;
  // The gap after the name shrinks as the name grows, which keeps the time headings in the same
  // column for both runners.
  EXPECT_EQ(ChoukyouLines(), (std::vector<std::string>{
                                 "",
                                 "　テストホース 調教 　　　　　４Ｆ　３Ｆ　２Ｆ　１Ｆ　本数",
                                 "",
                                 "　 前回 04/25 06:10 美浦坂路  52.5  38.5  25.2  12.6　１本",
                                 "　 今週 05/24 06:20 美浦坂路  52.3  38.1  25.0  12.4　１本",
                             }));
  // Without a last race there is no line for it.
  OddsSelUma = 2;
  EXPECT_EQ(ChoukyouLines(), (std::vector<std::string>{
                                 "",
                                 "　ハシルウマ 調教 　　　　　　４Ｆ　３Ｆ　２Ｆ　１Ｆ　本数",
                                 "",
                                 "　 今週 05/24 06:30 栗東坂路  54.0  39.0  25.5  12.5　１本",
                             }));
  // Nothing but the header without workouts; nothing past the runners.
  OddsSelUma = 3;
  // A runner with no workouts keeps the blank line, the heading and the second blank line. Runner
  // 4 lies beyond RunnerCount and gets nothing at all.
  EXPECT_EQ(ChoukyouLines().size(), 3u);
  OddsSelUma = 4;
  EXPECT_TRUE(ChoukyouLines().empty());

  // The loaded lines stay until the flag is cleared, as a new card does.
  WriteHcDays({Hc("20240526", "0600", "2020100003", "0520", "0380", "0250", "122")});
  LoadTraining();
  // HanroLoaded is still set, so this load leaves the lines alone even though the day file now
  // exists.
  EXPECT_TRUE(HanroKonshuuArr[3].empty());
  // Clearing the flag makes the next load read the day files again. The workout on race day itself
  // belongs to this week's window.
  HanroLoaded = false;
  LoadTraining();
  EXPECT_EQ(HanroKonshuuArr[3], "05/26 06:00 美浦坂路  52.0  38.0  25.0  12.2　１本");
}

// One workout block.
struct Workout {
  // The strings go into the record as they are, padding included. There is no 2F member, which is
  // why a wood workout shows dashes in that column.
  std::string kind, rider, mmdd, course, completion, condition;
  std::string t8, t7, t6, t5, t4, t3, t1;
  std::string slopeRuns, term, grade;
};

// The block argument is the position of the block in the record, not its number from 1 to 3.
void PutWorkout(KolRecord& rec, int block, const Workout& w) {
  namespace B = KOL::Block;
  rec.PutBlock(block, B::Kind, w.kind)
      .PutBlock(block, B::Rider, w.rider)
      .PutBlock(block, B::Date, w.mmdd)
      .PutBlock(block, B::Course, w.course)
      .PutBlock(block, B::Completion, w.completion)
      .PutBlock(block, B::Condition, w.condition)
      .PutBlock(block, B::Time8F, w.t8)
      .PutBlock(block, B::Time7F, w.t7)
      .PutBlock(block, B::Time6F, w.t6)
      .PutBlock(block, B::Time5F, w.t5)
      .PutBlock(block, B::Time4F, w.t4)
      .PutBlock(block, B::Time3F, w.t3)
      .PutBlock(block, B::Time1F, w.t1)
      .PutBlock(block, B::Term, w.term)
      .PutBlock(block, B::Grade, w.grade);
  // The run count is written only when given, so the block of another course leaves that field as
  // the fresh record had it.
  if (!w.slopeRuns.empty()) rec.PutBlock(block, B::SlopeRuns, w.slopeRuns);
}

// A runner of the KOL card (results false) or results file of a version.
struct KolRunner {
  // The defaults match the fixture's open race, so a test changes just the field that should make
  // a record differ, such as raceNum for a neighbouring race.
  std::string place = "04", raceNum = "11", date = "20240526";
  // One digit that becomes the book mark: 0 is ◎, 1 ○, 2 ▲, 3 △ and 4 ×.
  std::string evaluation;
  std::vector<Workout> workouts;  // block 1, 2, 3
  // Results files take the grade from here rather than from a workout block, so tests that expect
  // equal output from both kinds of file set both to the same code.
  std::string resultsGrade;       // the results file's own grade code
  std::string noteBlock, note;
};

std::string KolTrainingRecord(const KolRunner& r, bool results, int version) {
  // Card and results files, each in versions 2 and 3, differ in record length and in where the
  // evaluation and the blocks lie. The rest of the function works from the chosen layout.
  const KOL::TrainingLayout& layout = results ? (version == 3 ? KOL::kSeiseki3 : KOL::kSeiseki2)
                                              : (version == 3 ? KOL::kCard3 : KOL::kCard2);
  KolRecord rec(layout.length);
  rec.Put(KOL::JouCD, r.place).Put(KOL::RaceNum, r.raceNum).Put(KOL::Date, r.date);
  // The evaluation field can be wider than its code, so the digit goes into the last position of
  // the field: pos plus width minus 1.
  rec.Put({layout.hyouka.pos + layout.hyouka.width - 1, 1, FieldKind::kText}, r.evaluation);
  // Blocks follow one another at kBlockLength intervals from firstBlock. Workouts beyond the
  // layout's blockCount are left out, so they cannot overwrite the fields behind the blocks.
  for (std::size_t b = 0; b < r.workouts.size() && b < static_cast<std::size_t>(layout.blockCount); ++b) {
    PutWorkout(rec, layout.firstBlock + static_cast<int>(b) * KOL::kBlockLength, r.workouts[b]);
  }
  if (results) rec.Put(KOL::SeisekiGrade, r.resultsGrade);
  // A note needs the number of the block it belongs to, so without one neither field is written.
  if (!r.noteBlock.empty()) rec.Put(KOL::PartNoteBlock, r.noteBlock).Put(KOL::PartNote, r.note);
  return rec.Build();
}

// The times are 6F, 5F, 4F, 3F and 1F, with 8F and 7F empty. Grade "4" shows as Ａ and adds the
// remark 状態良化 to the memo line.
const Workout kWoodWorkout{"1",      "助手",   "0522",   "美南Ｗ", "",       "良",  "",   "",   "  84.5",
                           "  68.9", "  53.6", "  39.0", "  12.3", "",       "馬ナリ", "4"};
// For a slope workout the 5F, 4F, 3F and 1F fields hold what the memo prints under 4F, 3F, 2F and
// 1F, so 52.0 appears in the 4F column and no dashes are needed.
const Workout kSlopeWorkout{"1", "助手", "0523", "栗東", "坂", "", "", "", "",
                            "  52.0", "  38.0", "  25.1", "  12.6", "02", "強目", "1"};
// Two blanks stand for 8F and 7F, and the dashes for the 2F time a wood workout does not have.
const std::string kWoodLine = "　 今回 助手   05/22 美南Ｗ良" + kBlank6 + kBlank6 +
                              "  84.5  68.9  53.6  39.0  ----  12.3　馬なり 状態良化";
// The run count takes up the width of one time column, so three blanks are enough here to bring
// 52.0 under the 4F heading.
const std::string kSlopeLine = "　 今回 助手   05/23 栗東坂路  ２本" + kBlank6 + kBlank6 + kBlank6 +
                               "  52.0  38.0  25.1  12.6　強め  動き一変";

// The four formats must lead to identical arrays and memo lines; only the version digit kept in
// KOLChoukyouText tells them apart.
TEST_F(TrainingTest, EveryKolFormatGivesTheSameGradesTermsMarksAndMemoLines) {
  struct Case {
    const char* name;
    bool results;
    int version;
    std::string folder, prefix;
  } cases[] = {
      {"card v3", false, 3, "B2", "B32"},
      {"card v2", false, 2, "B2", "B2"},
      {"results v3", true, 3, "A2", "A32"},
      {"results v2", true, 2, "A2", "A2"},
  };
  // Races 10 and 12 surround the open race in the file. The record of race 12 has a mark and a
  // grade of its own, which would show up on runner 4 if reading ran past race 11.
  KolRunner before;
  before.raceNum = "10";
  KolRunner first;
  first.evaluation = "0";
  first.workouts = {kWoodWorkout};
  first.resultsGrade = "4";
  KolRunner second;
  second.evaluation = "4";
  second.workouts = {kSlopeWorkout};
  second.resultsGrade = "1";
  // This runner has a record without a workout. Its grade becomes －, while runner 4, who has no
  // record, gets a full-width space.
  KolRunner third;
  KolRunner after;
  after.raceNum = "12";
  after.evaluation = "1";
  after.workouts = {kWoodWorkout};
  after.resultsGrade = "2";

  ChoukyouSource = 2;
  RunnerCount = 4;  // one more runner than the race has records
  UmaNameArr[4] = Padded36("オクレテキタ");
  int folder = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each format gets its own folder, so the file of the case before cannot be picked up instead.
    KolDataDir = dir_.Path("KolData" + std::to_string(++folder));
    std::string file;
    // The records carry no horse number: the nth record of race 11 belongs to runner n, so their
    // order in the file matters.
    for (const KolRunner* r : {&before, &first, &second, &third, &after}) {
      file += KolTrainingRecord(*r, c.results, c.version);
    }
    ASSERT_TRUE(test::WriteKolDayFile(c.folder, c.prefix, "20240526", file));
    LoadKolTraining();

    EXPECT_TRUE(KOLChoukyouFound);
    // Each of the three records takes 1000 characters, with the version digit in the last one:
    // positions 999, 1999 and 2999.
    ASSERT_EQ(KOLChoukyouText.size(), 3000u);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(KOLChoukyouText[n * 1000 - 1], '0' + c.version);
    const std::vector<std::string> grades{"Ａ", "Ｓ", "－", "　"};
    const std::vector<std::string> terms{"馬なり", "強め　", "　　　", "　　　"};
    const std::vector<std::string> marks{"◎", "×", "　", "　"};
    for (int n = 1; n <= 4; ++n) {
      SCOPED_TRACE(n);
      EXPECT_EQ(ChoukyouHyoukaArr[n], grades[n - 1]);
      EXPECT_EQ(ChoukyouTermArr[n], terms[n - 1]);
      EXPECT_EQ(BookShirushiArr[n], marks[n - 1]);
    }
    const std::string header = "　 ８Ｆ　７Ｆ　６Ｆ　５Ｆ　４Ｆ　３Ｆ　２Ｆ　１Ｆ　短評";
    OddsSelUma = 1;
    EXPECT_EQ(ChoukyouLines(),
              (std::vector<std::string>{"", "　テストホース 調教　 　　　" + header, "", kWoodLine}));
    OddsSelUma = 2;
    EXPECT_EQ(ChoukyouLines(),
              (std::vector<std::string>{"", "　ハシルウマ 調教　 　　　　" + header, "", kSlopeLine}));
    // A record without workouts and a missing record look the same in the memo, although their
    // grades differ above.
    for (std::uint8_t s : {3, 4}) {
      OddsSelUma = s;
      const std::vector<std::string> lines = ChoukyouLines();
      ASSERT_EQ(lines.size(), 4u);
      EXPECT_EQ(lines[3], "　(データ未登録)");
    }
  }
}

// The memo has three heading lines, one line for each of the three blocks and one for the note,
// seven in all. Kind "0" is labelled 前回 and kind "1" 今回.
TEST_F(TrainingTest, ACardRunnerShowsItsThreeBlocksTheStrongestTermOfThisRaceAndTheNote) {
  ChoukyouSource = 2;
  RunnerCount = 1;
  Workout previous = kWoodWorkout;
  previous.kind = "0";
  previous.term = "一杯";
  previous.grade = "2";
  Workout strongest = kWoodWorkout;
  strongest.term = "一杯  ";
  strongest.grade = "";
  KolRunner runner;
  runner.evaluation = "2";
  // Block 3 has no grade, so the search moves back to block 2 and its code 2 gives Ｂ, ahead of the
  // Ａ in block 1. For the term, 一杯 in block 3 outranks 馬なり in block 1.
  runner.workouts = {kWoodWorkout, previous, strongest};
  runner.noteBlock = "2";
  runner.note = "坂路で併せ馬";
  ASSERT_TRUE(test::WriteKolDayFile("B2", "B32", "20240526", KolTrainingRecord(runner, false, 3)));
  LoadKolTraining();

  // The grade is the first one given from block 3 back; a block before the
  // previous race does not count for the term.
  EXPECT_EQ(ChoukyouHyoukaArr[1], "Ｂ");
  EXPECT_EQ(ChoukyouTermArr[1], "一杯　");
  EXPECT_EQ(BookShirushiArr[1], "▲");
  OddsSelUma = 1;
  const std::vector<std::string> lines = ChoukyouLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3], kWoodLine);
  EXPECT_EQ(lines[4], "　 前回 助手   05/22 美南Ｗ良" + kBlank6 + kBlank6 +
                          "  84.5  68.9  53.6  39.0  ----  12.3　一杯  ");
  std::string note = "坂路で併せ馬";
  // The note is padded with spaces to 86 bytes, and the memo line must contain that padding.
  note.resize(86, ' ');
  EXPECT_EQ(lines[5], "　　　　　　　　　　 ↑" + note);
  EXPECT_EQ(lines[6], "　 今回 助手   05/22 美南Ｗ良" + kBlank6 + kBlank6 +
                          "  84.5  68.9  53.6  39.0  ----  12.3　一杯  ");
}

// The order is the day's card, then for a graded race the card of the day before, then the
// results. Each file holds a different evaluation, so the mark reveals which one was read. A
// listed race does not count as graded.
TEST_F(TrainingTest, TheKolFileIsTheDaysCardTheDayBeforesForAGradedRaceElseTheResults) {
  struct Case {
    const char* name;
    std::string grade;
    bool today, dayBefore, results;
    std::string mark;  // ◎ today's card, ○ the day before's, ▲ the results
  } cases[] = {
      {"the day's card first", "[ＧⅠ]", true, true, true, "◎"},
      {"graded: the day before's card", "[ＧⅢ]", false, true, true, "○"},
      {"listed: not the day before's", "[ Ｌ ]", false, true, true, "▲"},
      {"ungraded: not the day before's", "", false, true, true, "▲"},
      {"graded without the card files", "[ＧⅠ]", false, false, true, "▲"},
      {"no file", "[ＧⅠ]", false, false, false, "　"},
  };
  int folder = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KolDataDir = dir_.Path("KolData" + std::to_string(++folder));
    RaceGrade = c.grade;
    KolRunner runner;
    runner.workouts = {kWoodWorkout};
    runner.evaluation = "0";
    if (c.today) {
      ASSERT_TRUE(test::WriteKolDayFile("B2", "B32", "20240526", KolTrainingRecord(runner, false, 3)));
    }
    runner.evaluation = "1";
    if (c.dayBefore) {
      // The file is named for 25 May but its record keeps the race date of 26 May, so the record
      // still matches the open race.
      ASSERT_TRUE(test::WriteKolDayFile("B2", "B32", "20240525", KolTrainingRecord(runner, false, 3)));
    }
    runner.evaluation = "2";
    if (c.results) {
      ASSERT_TRUE(test::WriteKolDayFile("A2", "A32", "20240526", KolTrainingRecord(runner, true, 3)));
    }
    LoadKolTraining();
    // The full-width space is the mark expected when no file was found, and the found flag must
    // agree with it.
    EXPECT_EQ(KOLChoukyouFound, c.mark != "　");
    EXPECT_EQ(BookShirushiArr[1], c.mark);
  }
}

// A good load comes first, so the checks in the loop prove that a refused load clears the earlier
// text, marks, grades and terms rather than leaving them on the new card.
TEST_F(TrainingTest, NoKolTrainingForCardsWhoseRunnersAreNotFinal) {
  KolRunner runner;
  runner.workouts = {kWoodWorkout};
  runner.evaluation = "0";
  ASSERT_TRUE(test::WriteKolDayFile("B2", "B32", "20240526", KolTrainingRecord(runner, false, 3)));
  LoadKolTraining();
  ASSERT_TRUE(KOLChoukyouFound);
  for (const char* kind : {"special registration", "runners not final"}) {
    SCOPED_TRACE(kind);
    CardKind = std::string(kind) == "special registration" ? 3 : 1;
    // The flag is raised only for a regular card, so the special card is refused for its kind and
    // the other one for this flag.
    MokuyouCard = CardKind == kCardRegular;
    LoadKolTraining();
    EXPECT_FALSE(KOLChoukyouFound);
    EXPECT_TRUE(KOLChoukyouText.empty());
    EXPECT_EQ(BookShirushiArr[1], "　");
    EXPECT_EQ(ChoukyouHyoukaArr[1], "　");
    EXPECT_EQ(ChoukyouTermArr[1], "　　　");
  }
}

TEST(KolTrainingTexts, TermsGradesMarksAndTimesAreShownAsTheMemoWantsThem) {
  struct Term {
    const char* term;
    const char* shown;
  } terms[] = {
      {"馬ナリ", "馬なり"}, {"強め　", "強め"}, {"一杯  ", "一杯"}, {"末　杯", "末杯"},
      {"強目  ", "強め"},   {"末強目", "末強め"}, {"叩一杯", "叩一杯"}, {"      ", "    "},
  };
  for (const Term& t : terms) {
    SCOPED_TRACE(t.term);
    EXPECT_EQ(NormalizeChoukyouTerm(t.term), t.shown);
  }
  struct Time {
    const char* field;
    const char* shown;
  } times[] = {
      {"  12.3", "  12.3"}, {"12.3  ", " 12.3 "}, {"    12", "   12 "}, {"   5  ", "   5  "}, {"      ", "      "},
  };
  for (const Time& t : times) {
    SCOPED_TRACE(t.field);
    EXPECT_EQ(KOLTimeText(t.field), t.shown);
  }
  // The codes do not run in order of merit: from best to worst they are 1, 4, 2, 5 and 3. Codes 0
  // and 6 and a blank all give the dash.
  const char* grades[] = {"－", "Ｓ", "Ｂ", "Ｄ", "Ａ", "Ｃ", "－"};
  for (int code = 0; code <= 6; ++code) EXPECT_EQ(KOLGradeText(std::to_string(code)), grades[code]) << code;
  EXPECT_EQ(KOLGradeText(" "), "－");
  // Code 5 and a blank both give a full-width space, which keeps the column of marks at the same
  // width.
  const char* marks[] = {"◎", "○", "▲", "△", "×", "　"};
  for (int code = 0; code <= 5; ++code) EXPECT_EQ(BookShirushi(std::to_string(code)), marks[code]) << code;
  EXPECT_EQ(BookShirushi(" "), "　");
}

// A card built from a race record and its runners' records of the loaded day.
class TrainingCardBuildTest : public TrainingTest {
 protected:
  void SetUp() override {
    TrainingTest::SetUp();
    // The user interface must be running before the wait form is created, and the global pointer
    // is set last, once the form exists.
    ui::Init(host_);
    waitForm_ = std::make_unique<TWaitForm>();
    WaitForm = waitForm_.get();
  }
  void TearDown() override {
    // Teardown goes the other way: the global is cleared before the form it points to is
    // destroyed, and the form is gone before the user interface shuts down.
    WaitForm = nullptr;
    waitForm_.reset();
    ui::Shutdown();
    TrainingTest::TearDown();
  }

  ui::HeadlessHost host_;
  std::unique_ptr<TWaitForm> waitForm_;
};

TEST_F(TrainingCardBuildTest, BuildingACardReadsItsKolTrainingAndAsksForSlopeAndCommentsAgain) {
  ResetRaceDayState();
  CardKind = kCardRegular;
  CardHiduke = "20240526";
  // Zero is a valid offset, the one race 11 gets below, so -1 has to mark the races and runners
  // that have no record.
  RAOffsetTbl[1].fill(-1);
  for (auto& race : SEOffsetTbl[1]) race.fill(-1);
  // The text is assigned rather than appended, so this record starts at offset 0.
  DayRAText = RecordBuilder("RA", '2').Set(RA::RaceKey, "2024052605020611").Set(RA::TorokuTosu, 2).Build();
  RAOffsetTbl[1][11] = 0;
  for (int n = 1; n <= 2; ++n) {
    // The offset is noted before the record is appended, giving 0 for runner 1 and the length of
    // the first record for runner 2.
    SEOffsetTbl[1][11][n] = static_cast<std::int32_t>(DaySEText.size());
    DaySEText += RecordBuilder("SE", '2')
                     .Set(SE::RaceKey, "2024052605020611")
                     .Set(SE::Umaban, n)
                     .Set(SE::KettoNum, "202010000" + std::to_string(n))
                     .SetZen(SE::Bamei, kNames[n - 1])
                     .Build();
  }
  KolRunner first;
  first.evaluation = "3";
  first.workouts = {kWoodWorkout};
  // The copy keeps the race and the workout and changes the evaluation, so the two marks show that
  // each runner got its own record.
  KolRunner second = first;
  second.evaluation = "1";
  ASSERT_TRUE(test::WriteKolDayFile(
      "B2", "B32", "20240526", KolTrainingRecord(first, false, 3) + KolTrainingRecord(second, false, 3)));
  // Both flags start as true, so finding them false afterwards proves that the build cleared them
  // and the next request will load again.
  HanroLoaded = true;
  CommentLoaded = true;

  CardKeibajou = 1;
  CardRace = 11;
  (void)MakeShutsuba(kCardForDisplay);

  // The fixture set three runners, so a count of two must come from the race being built.
  ASSERT_EQ(RunnerCount, 2);
  EXPECT_TRUE(KOLChoukyouFound);
  EXPECT_EQ(BookShirushiArr[1], "△");
  EXPECT_EQ(BookShirushiArr[2], "○");
  EXPECT_EQ(ChoukyouTermArr[2], "馬なり");
  EXPECT_FALSE(HanroLoaded);
  EXPECT_FALSE(CommentLoaded);
}

}  // namespace
}  // namespace tavrin
