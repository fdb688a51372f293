/*
 * Writes small race-day and special-registration files into a temporary data folder, then compares
 * the list lines built from them byte for byte. RaceRec, Day and Week turn short structs into
 * record bytes, the fixture's writers store them where the code under test looks, and
 * MakeRAListLine or MakeTKList reads them back through the global JraDataDir. MainRaceJyoCD and
 * MainRaceIndex are globals too: the first is set before a call and the second is read after it.
 * Tests of the registration line also depend on whether a kept list file already exists, because
 * that file is read in preference to the records.
 */
#include "core/line_faults.h"
#include "racecard/race_day_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/derived_files.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_faults.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

namespace ut = ui::testing;

// One race record of a day; racecourse 05 is 東京.
struct Race {
  const char* jyo = "05";
  int num = 11;
  const char* name = "テスト特別";
  // Without a grade the class is what the title shows: "999" prints as ＯＰ, and "005" as 500 or １勝
  // depending on the date.
  const char* jouken = "999";
  // A grade takes the place of the class in the title: "A" prints as ＧⅠ and "C" as ＧⅢ.
  const char* grade = " ";
  // Hours and minutes as one number, so 1525 is 15:25; 0 means no post time.
  int post = 0;
  // '0' marks a deleted record, which is not counted as a race but can still supply the weekday.
  char kind = '1';
  // 1 prints as 土 and 2 as 日. The line takes the weekday from here, not from the calendar date.
  int youbi = 1;
};

// RaceKey must be set before RaceNum: the key ends in the two digits of the race number, written
// here as 00, and setting it last would wipe out the number.
std::string RaceRec(const std::string& date, const Race& r) {
  return RecordBuilder("RA", r.kind)
      .Set(RA::RaceKey, date + r.jyo + "030400")
      .Set(RA::RaceNum, r.num)
      .Set(RA::YoubiCD, r.youbi)
      .SetZen(RA::Hondai, r.name)
      .Set(RA::JyokenCD.At(5), r.jouken)
      .Set(RA::GradeCD, r.grade)
      .Set(RA::HassoTime, r.post)
      .Build();
}

// Records follow one another without a separator, in the order given, so a case controls which
// race is read first.
std::string Day(const std::string& date, const std::vector<Race>& races) {
  std::string bytes;
  for (const Race& r : races) bytes += RaceRec(date, r);
  return bytes;
}

// One special-registration record.
struct Nominee {
  // The date belongs to each registration, since one TK file can cover several days; a RA day file
  // has one date for all its records.
  const char* date = "20240601";
  const char* jyo = "05";
  int num = 11;
  const char* name = "テスト特別";
  const char* jouken = "999";
  const char* grade = " ";
  char kind = '1';
};

std::string Week(const std::vector<Nominee>& nominees) {
  std::string bytes;
  for (const Nominee& n : nominees) {
    bytes += RecordBuilder("TK", n.kind)
                 .Set(TK::RaceKey, std::string(n.date) + n.jyo + "030400")
                 .Set(TK::RaceNum, n.num)
                 .SetZen(TK::Hondai, n.name)
                 .Set(TK::JyokenCD.At(5), n.jouken)
                 .Set(TK::GradeCD, n.grade)
                 .Build();
  }
  return bytes;
}

// A venue block: the racecourse name, then the title filled out to 24 bytes.
std::string Block(const std::string& venue, const std::string& title) {
  // The title must not be longer than 24 bytes, or the unsigned subtraction wraps and the string
  // constructor throws. Characters count two bytes in full width: "(安田記念・ＧⅠ)" is 16 bytes and gets
  // 8 spaces, and with the 4-byte venue the block is 28 bytes.
  return venue + title + std::string(24 - title.size(), ' ');
}

// Full-width letters "Ａ".."Ｏ" + "特別": race names told apart by their letter.
std::string Lettered(int i) {
  static const char* const kLetters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ",
                                         "Ｉ", "Ｊ", "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ"};
  // Valid for 1 to 16 only, as i - 1 indexes the table directly.
  return std::string(kLetters[i - 1]) + "特別";
}

class RaceDayLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Init(host_);
    JraDataDir = dir_.Path("JraData");
    ResetRaceDayLineGlobals();
  }
  void TearDown() override {
    // Runs while host_ and dir_ still exist, since members are destroyed after TearDown; the
    // interface is therefore shut down before its host goes away.
    ResetRaceDayLineGlobals();
    JraDataDir.clear();
    ui::Shutdown();
  }

  static void WriteFile(const std::string& path, const std::string& bytes) {
    // A fatal assertion here leaves this helper only; the calling test carries on and then fails
    // on its own expectations as well.
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
  static void WriteDay(const std::string& date, const std::string& bytes) {
    // The path is asked for with racecourse 05 even when the bytes hold races of 京都 or 新潟: one
    // file serves all the racecourses in these cases.
    WriteFile(DayFilePath(JraDataDir, "RA", date, "05"), bytes);
  }

  ui::HeadlessHost host_;
  sys::test::TempDir dir_;
};

// A missing, empty or incomplete file yields the bare 8-byte date, while a readable file without a
// current central race yields a weekday and 00. A file can also end neatly after a whole record
// and still be incomplete: the stored runner of 京都11R gives that away when only the 東京 race is
// present. The title keeps at most 16 bytes of the name, and 15 when the sixteenth would be half a
// character.
TEST_F(RaceDayLinesTest, RaceDayLinesAreLaidOutByteForByte) {
  const Race tokyo{.name = "安田記念", .grade = "A", .youbi = 2};
  const Race kyoto{.jyo = "08", .num = 11, .name = "白百合Ｓ", .youbi = 2};
  const Race niigata{.jyo = "04", .num = 10, .name = "テスト特別", .jouken = "010", .youbi = 2};
  // A runner of 京都11R: the store holds runners of that race.
  const std::string kyotoRunner = RecordBuilder("SE", '1')
                                      .Set(SE::RaceKey, std::string("20240602") + "08" + "030411")
                                      .Set(SE::KettoNum, "2020100001")
                                      .Build();
  // A marker rather than file content: a case whose file equals it gets a directory at the day
  // file's path.
  const std::string folder = "folder";
  struct Case {
    const char* name;
    std::string date;
    std::optional<std::string> file;  // folder: a folder in its place
    std::string line;
    bool damaged = false;  // the race file is told
    std::optional<std::string> runners = std::nullopt;
  } cases[] = {
      {"no day file", "20240602", std::nullopt, "20240602"},
      {"empty day file", "20240602", "", "20240602", true},
      {"cut-off day file", "20240602", RaceRec("20240602", tokyo).substr(0, 1000), "20240602", true},
      {"a folder in the day file's place", "20240602", folder, "20240602", true},
      {"no current central race: cancelled", "20240602",
       Day("20240602", {{.kind = '0', .youbi = 2}, {.jyo = "30", .youbi = 2}}), "20240602日00"},
      {"one racecourse", "20240602", Day("20240602", {tokyo}), "20240602日01東京(安田記念・ＧⅠ)        "},
      {"torn tail after a whole record", "20240602", Day("20240602", {tokyo}) + RaceRec("20240602", kyoto).substr(0, 700),
       "20240602", true},
      {"cut after a whole record: a race whose runners are stored is gone", "20240602", Day("20240602", {tokyo}),
       "20240602", true, kyotoRunner},
      {"runners of every race stored", "20240602", Day("20240602", {kyoto, tokyo}),
       "20240602日02" + Block("東京", "(安田記念・ＧⅠ)") + Block("京都", "(白百合Ｓ・ＯＰ)"), false, kyotoRunner},
      {"weekday from a deleted first record", "20240601", Day("20240601", {{.kind = '0', .youbi = 2}, {}}),
       "20240601日01" + Block("東京", "(テスト特別・ＯＰ)")},
      {"two racecourses", "20240602", Day("20240602", {kyoto, tokyo}),
       "20240602日02" + Block("東京", "(安田記念・ＧⅠ)") + Block("京都", "(白百合Ｓ・ＯＰ)")},
      {"three racecourses", "20240602", Day("20240602", {kyoto, niigata, tokyo}),
       "20240602日03" + Block("東京", "(安田記念・ＧⅠ)") + Block("京都", "(白百合Ｓ・ＯＰ)") +
           Block("新潟", "(テスト特別・２勝)")},
      {"nameless 1-win race from 2019-06-01", "20190601", Day("20190601", {{.name = "", .jouken = "005"}}),
       "20190601土01" + Block("東京", "(平場戦・１勝)")},
      {"nameless 500 race on 2019-05-31", "20190531", Day("20190531", {{.name = "", .jouken = "005"}}),
       "20190531土01" + Block("東京", "(平場戦・ 500)")},
      {"3-win class renamed", "20240601", Day("20240601", {{.jouken = "016"}}),
       "20240601土01" + Block("東京", "(テスト特別・３勝)")},
      {"other money classes keep their amount", "20240601", Day("20240601", {{.jouken = "009"}}),
       "20240601土01" + Block("東京", "(テスト特別・ 900)")},
      {"name cut to 16 bytes", "20240601", Day("20240601", {{.name = "ＡＢＣＤＥＦＧＨＩＪ"}}),
       "20240601土01東京(ＡＢＣＤＥＦＧＨ・ＯＰ)"},
      {"cut never splits a character", "20240601", Day("20240601", {{.name = "Aアイウエオカキク"}}),
       "20240601土01" + Block("東京", "(Aアイウエオカキ・ＯＰ)")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    const std::string path = DayFilePath(JraDataDir, "RA", c.date, "05");
    // An empty optional never equals a string, so the case without a day file falls through both
    // branches and nothing is written.
    if (c.file == folder) {
      ASSERT_TRUE(sys::ForceDirectories(path));
    } else if (c.file) {
      WriteDay(c.date, *c.file);
    }
    if (c.runners) WriteFile(DayFilePath(JraDataDir, "SE", c.date, "05"), *c.runners);
    StoreFaults faults;
    const std::string line = MakeRAListLine(c.date, faults);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(faults.Any(), c.damaged) << faults.Text();
    if (c.damaged) {
      // Exactly one fault is expected, naming the race file itself, even where the runner file is
      // what revealed the loss.
      ASSERT_EQ(faults.Files().size(), 1u);
      EXPECT_EQ(faults.Files().front().path, path);
      EXPECT_EQ(faults.OldestDay(), c.date);
    }
    // The head is 8 bytes of date, 2 of weekday and 2 of count, and each venue adds 28, so two
    // venues make 68. The division rounds down, which makes any stray byte break the equality
    // below.
    const size_t blocks = line.size() < 12 ? 0 : (line.size() - 12) / 28;
    EXPECT_TRUE(line.size() == 8 || line.size() == 12 + 28 * blocks) << line.size();
  }
}

// When no race starts at 15:15 or later, as with a last race at 15:00 or no times at all, race 11
// is expected. MainRaceIndex counts positions from 1 among the races held: with races 3 to 12,
// race 11 is the ninth.
TEST_F(RaceDayLinesTest, TheFeatureRaceIsTheFirstAtOrAfter1515) {
  const std::vector<int> usual = {950, 1020, 1050, 1120, 1150, 1225, 1300, 1335, 1410, 1445, 1525, 1605};
  struct Case {
    const char* name;
    std::vector<int> posts;  // of races firstRace, firstRace + 1, ...
    int firstRace;
    bool reversed;  // records stored from the last race to the first
    int feature;    // race number
    int index;      // MainRaceIndex: position in race-number order
  } cases[] = {
      {"race 11 at 15:25", usual, 1, false, 11, 11},
      {"race 11 at 15:10, race 12 at 15:45",
       {950, 1020, 1050, 1120, 1150, 1225, 1300, 1335, 1410, 1440, 1510, 1545}, 1, false, 12, 12},
      {"last race at 15:00", {925, 955, 1025, 1055, 1130, 1205, 1240, 1315, 1350, 1420, 1440, 1500}, 1, false, 11,
       11},
      {"no post times", std::vector<int>(12, 0), 1, false, 11, 11},
      {"records not in race order", usual, 1, true, 11, 11},
      {"races 3 to 12: the position, not the number", {1050, 1120, 1150, 1225, 1300, 1335, 1410, 1445, 1525, 1605},
       3, false, 11, 9},
      {"one race", {1000}, 5, false, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Race> races;
    std::vector<std::string> names;
    // All names are stored before any c_str() is taken in the next loop. Taking the pointers while
    // the vector still grows could leave them dangling when its strings move.
    for (size_t i = 0; i < c.posts.size(); ++i) names.push_back(Lettered(c.firstRace + static_cast<int>(i)));
    for (size_t i = 0; i < c.posts.size(); ++i)
      races.push_back({.num = c.firstRace + static_cast<int>(i), .name = names[i].c_str(), .post = c.posts[i]});
    if (c.reversed) std::reverse(races.begin(), races.end());
    WriteDay("20240601", Day("20240601", races));
    MainRaceJyoCD = "05";
    // Cleared so that the position found for the previous case cannot pass for this one.
    MainRaceIndex = 0;
    const std::string count = (c.posts.size() < 10 ? "0" : "") + std::to_string(c.posts.size());
    EXPECT_EQ(MakeRAListLine("20240601"), "20240601土" + count + Block("東京", "(" + Lettered(c.feature) + "・ＯＰ)"));
    EXPECT_EQ(MainRaceIndex, c.index);
  }
}

// The file holds 37 races but the line says 36: the race of the fourth racecourse is left out of
// the count as well as the blocks.
TEST_F(RaceDayLinesTest, VenuesStandInDisplayOrder) {
  // 阪神 read first, then 東京 and 小倉; a fourth racecourse finds no room.
  std::vector<Race> races;
  for (const char* jyo : {"09", "05", "10"})
    for (int num = 1; num <= 12; ++num) races.push_back({.jyo = jyo, .num = num});
  races.push_back({.jyo = "06", .num = 11});
  WriteDay("20240601", Day("20240601", races));
  MainRaceJyoCD = "10";
  EXPECT_EQ(MakeRAListLine("20240601"), "20240601土36" + Block("東京", "(テスト特別・ＯＰ)") +
                                            Block("阪神", "(テスト特別・ＯＰ)") + Block("小倉", "(テスト特別・ＯＰ)"));
  EXPECT_EQ(MainRaceIndex, 11);

  // Nine races in all; a racecourse not racing leaves MainRaceIndex alone.
  races.clear();
  for (const char* jyo : {"09", "05", "10"})
    for (int num = 1; num <= 3; ++num) races.push_back({.jyo = jyo, .num = num});
  WriteDay("20240602", Day("20240602", races));
  MainRaceJyoCD = "06";
  // 7 fits none of the three-race cards below, so finding it afterwards shows that nothing was
  // written.
  MainRaceIndex = 7;
  EXPECT_EQ(MakeRAListLine("20240602").substr(0, 12), "20240602土09");
  EXPECT_EQ(MainRaceIndex, 7);
}

// The class is compared before the grade, so an ungraded 999 race beats a 016 race with grade C.
// Between ＧⅠ races on different days the first one read wins, but on the same day the later record
// does, even with a lower race number. The line's date is the earliest in the file, whichever race
// is featured and even if that record is deleted. Kind '2' turns the 00 after 特 into H0.
TEST_F(RaceDayLinesTest, SpecialRegistrationLines) {
  std::vector<Nominee> crowded;
  for (int num = 1; num <= 15; ++num) crowded.push_back({.num = num, .jouken = "016"});
  // The sixteenth registration of 東京 would win by its grade if it were considered; the expected
  // Ｏ特別 is the fifteenth.
  crowded.push_back({.num = 11, .name = "ＧⅠ特別", .grade = "A"});
  std::vector<std::string> crowdedNames;
  for (int num = 1; num <= 15; ++num) crowdedNames.push_back(Lettered(num));
  // Pointers are taken once crowdedNames is complete, and the loop stops at 15 so that the
  // sixteenth entry keeps its own name.
  for (int i = 0; i < 15; ++i) crowded[i].name = crowdedNames[i].c_str();
  struct Case {
    const char* name;
    std::vector<Nominee> week;
    std::string line;
  } cases[] = {
      {"OP on Saturday, GⅢ on Sunday: the GⅢ",
       {{.name = "Ａ特別"}, {.date = "20240602", .name = "Ｂ特別", .grade = "C"}},
       "20240601特00" + Block("東京", "(Ｂ特別・ＧⅢ)")},
      {"OP races 10, 11 and 12: race 11",
       {{.num = 10, .name = "Ｊ特別"}, {.num = 11, .name = "Ｋ特別"}, {.num = 12, .name = "Ｌ特別"}},
       "20240601特00" + Block("東京", "(Ｋ特別・ＯＰ)")},
      {"GⅠ races on two days: the one read first",
       {{.date = "20240602", .name = "Ａ特別", .grade = "A"}, {.name = "Ｂ特別", .grade = "A"}},
       "20240601特00" + Block("東京", "(Ａ特別・ＧⅠ)")},
      {"GⅠ races of one day: the later",
       {{.name = "Ａ特別"}, {.date = "20240602", .name = "Ｂ特別", .grade = "A"},
        {.date = "20240602", .num = 10, .name = "Ｃ特別", .grade = "A"}},
       "20240601特00" + Block("東京", "(Ｃ特別・ＧⅠ)")},
      {"higher class before a better grade",
       {{.name = "Ａ特別", .jouken = "999"}, {.name = "Ｂ特別", .jouken = "016", .grade = "C"}},
       "20240601特00" + Block("東京", "(Ａ特別・ＯＰ)")},
      {"weights of handicaps out", {{.kind = '2'}}, "20240601特H0" + Block("東京", "(テスト特別・ＯＰ)")},
      {"earliest date of every record; a deleted race never the feature",
       {{.date = "20240602", .name = "Ａ特別"}, {.name = "Ｂ特別", .grade = "A", .kind = '0'}},
       "20240601特00" + Block("東京", "(Ａ特別・ＯＰ)")},
      {"three racecourses in display order, a fourth left out",
       {{.jyo = "09", .name = "阪神特別"}, {.jyo = "05", .name = "東京特別"}, {.jyo = "10", .name = "小倉特別"},
        {.jyo = "06", .name = "中山特別"}},
       "20240601特00" + Block("東京", "(東京特別・ＯＰ)") + Block("阪神", "(阪神特別・ＯＰ)") +
           Block("小倉", "(小倉特別・ＯＰ)")},
      {"registrations past the fifteenth of a racecourse left out", crowded,
       "20240601特00" + Block("東京", "(Ｏ特別・1600)")},
      {"local registrations only", {{.jyo = "30"}}, "20240601特00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case is essential here: a list file left by the case before would be
    // read back instead of the new records.
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    WriteFile(TKFilePath(JraDataDir), Week(c.week));
    std::string line;
    ASSERT_TRUE(MakeTKList(line));
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(sys::ReadLines(TKListFilePath(JraDataDir)), std::vector<std::string>{c.line});
  }
}

TEST_F(RaceDayLinesTest, TheSpecialRegistrationLineIsKeptInTKList) {
  // A preset value shows that a refused call, for a missing or an empty TK file, leaves the
  // caller's string untouched.
  std::string line = "keep";
  EXPECT_FALSE(MakeTKList(line));
  WriteFile(TKFilePath(JraDataDir), "");
  EXPECT_FALSE(MakeTKList(line));
  EXPECT_EQ(line, "keep");
  EXPECT_FALSE(sys::FileExists(TKListFilePath(JraDataDir)));

  WriteFile(TKFilePath(JraDataDir), Week({{}}));
  // A cursor set beforehand makes it visible if building the line leaves a different one on the
  // screen.
  ui::Screen->SetCursor(ui::crHandPoint);
  ASSERT_TRUE(MakeTKList(line));
  EXPECT_EQ(line, "20240601特00" + Block("東京", "(テスト特別・ＯＰ)"));
  EXPECT_EQ(ui::Screen->Cursor(), ui::crHandPoint);

  // The kept line is read back until the import deletes it.
  WriteFile(TKFilePath(JraDataDir), Week({{.date = "20240608"}}));
  std::string again;
  ASSERT_TRUE(MakeTKList(again));
  EXPECT_EQ(again, line);
}

TEST_F(RaceDayLinesTest, ALineThatCannotBeKeptIsShownAndStillReturned) {
  WriteFile(TKFilePath(JraDataDir), Week({{}}));
  std::vector<std::string> errorLines;
  ut::ModalScript script;
  // The step has to be queued before MakeTKList is called, because the message form is modal and
  // runs inside that call. It collects the captions Line1, Line2 and so on until Find returns
  // null, then clicks OK to let the call return.
  script.Then("TMessageForm", [&errorLines](ui::TForm& form) {
    for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
      errorLines.push_back(label->Caption);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  std::string line;
  {
    // The limit starts after the TK file has been written and ends with the block, so it affects
    // just the list file. The line needs 12 + 28 = 40 bytes, and 8 are allowed.
    sys::test::FileSizeLimit limit(8);
    ASSERT_TRUE(MakeTKList(line));
  }
  EXPECT_EQ(line, "20240601特00" + Block("東京", "(テスト特別・ＯＰ)"));
  // Nothing pending means the form really appeared; without this check a silent failure would show
  // up only as missing captions.
  EXPECT_EQ(script.Pending(), 0u);
  // A write that failed is told as one, with its reason (it once read as
  // a file that could not be opened).
  EXPECT_EQ(errorLines, (std::vector<std::string>{"ファイルに書き込めません：", ShownPath(TKListFilePath(JraDataDir)),
                                                  "ファイルが大きすぎます"}));
  // A fragment left on disk would be taken for the kept line by the next call.
  EXPECT_FALSE(sys::FileExists(TKListFilePath(JraDataDir)));
}

}  // namespace
}  // namespace tavrin
