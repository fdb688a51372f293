/*
 * Checks the history of recently opened race cards: how a line enters it, how it reads as an item,
 * and how a card is taken from it and recorded in it. The first two tests work on plain strings;
 * the others run over a temporary store under JraDataDir. A history line holds the card kind, a
 * mark, the date, one venue digit and two race digits, and a summary of the day may follow.
 * TakeRecentCard turns such a line into the Card and Sel globals, and RecordRecentCard writes a
 * line from them, so they must be filled before recording.
 */
#include "core/line_faults.h"
#include "racecard/recent_cards.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/folders.h"
#include "racecard/race_day_lines.h"
#include "racecard/race_day_state.h"
#include "store/derived_files.h"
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

// Day(3) is "1020240503111": kind 1, mark 0, 3 May 2024, venue 1, race 11. The added zero keeps
// days below 10 two digits wide, so venue and race stay in their columns.
std::string Day(int n) { return "10202405" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "111"; }

// Venue and race do not tell two lines apart: "1020240502205" takes the place of Day(2), which has
// the same kind and date. Weeks of kind 3 replace each other even when their dates differ.
TEST(RecentCards, TheHistoryKeepsFortyDaysNewestFirstWithOneLinePerDay) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::string line;
    std::vector<std::string> after;
  } cases[] = {
      {"a new day goes first", {Day(1), Day(2)}, Day(3), {Day(3), Day(1), Day(2)}},
      {"reopening a day moves its line up", {Day(1), Day(2), Day(3)}, "10202405022" "05", {"10202405022" "05", Day(1), Day(3)}},
      {"a newer special-registration week replaces the older one",
       {"30202405181" "01", Day(1)}, "30202405251" "02", {"30202405251" "02", Day(1)}},
      {"a regular day of the week's date stays beside the week", {"30202405011" "01"}, Day(1), {Day(1), "30202405011" "01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PutRirekiLine(c.before, c.line), c.after);
  }
  std::vector<std::string> lines;
  // 100 + d runs from 101 to 141, giving the last month digit and the day in one number; days past
  // 31 are just text to the list. The 41st line pushes out d = 1, so d = 41 stands in front and d
  // = 2 at the back.
  for (int d = 1; d <= 41; ++d) lines = PutRirekiLine(lines, "1020240" + std::to_string(100 + d) + "111");
  ASSERT_EQ(lines.size(), kRirekiLines);
  EXPECT_EQ(lines.front(), "10202401411" "11");
  EXPECT_EQ(lines.back(), "10202401021" "11");
}

TEST(RecentCards, AnItemShowsTheDateWeekdayAndVenues) {
  const std::string block1 = "東京(安田記念・ＧⅠ)        ";
  const std::string block2 = "京都(白百合Ｓ・ＯＰ)        ";
  // The item leaves out the venue and race digits, cuts the blanks that pad each block and ends
  // each block with a full-width space. Without a summary the weekday is missing but both spaces
  // remain.
  EXPECT_EQ(RirekiItem("10202406021" "11" "日02" + block1 + block2), "24/06/02 日 東京(安田記念・ＧⅠ)　京都(白百合Ｓ・ＯＰ)　");
  EXPECT_EQ(RirekiItem("10202406021" "11"), "24/06/02  　　");
}

// The history over a small store: the days it holds, the week of special
// registrations, and the year's race-day list.
class RecentCardsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Init(host_);
    JraDataDir = dir_.Path("JraData");
    ResetRaceDayState();
    ResetRaceDayLineGlobals();
  }
  void TearDown() override {
    ResetRaceDayState();
    JraDataDir.clear();
    ui::Shutdown();
  }

  static void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    // A failed ASSERT returns from this helper only; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteLines(path, lines));
  }
  // Race 11 of 中山 on date.
  static void WriteRaceDay(const std::string& date) {
    const std::string path = DayFilePath(JraDataDir, "RA", date, "06");
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    // The two key digits after the date, 06, must match the venue in the path, and the last two,
    // 11, the race number.
    ASSERT_TRUE(sys::WriteWholeFile(path, RecordBuilder("RA", '2')
                                              .Set(RA::RaceKey, date + "06050411")
                                              .Set(RA::RaceNum, 11)
                                              .Set(RA::YoubiCD, 2)
                                              .SetZen(RA::Hondai, "有馬記念")
                                              .Build()));
  }

  // Members are destroyed after TearDown, so the host still exists when ui::Shutdown runs.
  ui::HeadlessHost host_;
  sys::test::TempDir dir_;
};

TEST_F(RecentCardsStoreTest, OnlyAHistoryLineOfAStoredDayIsTaken) {
  WriteRaceDay("20261206");
  // Makes the 19th the stored week, so the line of the 19th can be taken and that of the 12th
  // cannot.
  WriteLines(TKListFilePath(JraDataDir), {std::string("20261219") + "特" + "00"});
  // The lines with kind 2 and mark x carry the stored date of 6 December, so a missing day cannot
  // be what refuses them. Items count these lines from 1, because item 0 is the hint.
  WriteLines(RirekiFilePath(), {
                                   "10" "20261206" "2" "04" "日12",  // a regular day, venue 2, race 4
                                   "31" "20261219" "1" "11" "特00",  // the stored week, with the mark
                                   "10" "20261129" "1" "11",         // its race file is gone
                                   "31" "20261212" "1" "11",         // an older week than the stored one
                                   "20" "20261206" "1" "11",         // no card kind 2
                                   "10" "202612",                    // cut short
                                   "1x" "20261206" "1" "11",         // not a mark
                               });
  struct Case {
    const char* name;
    int item;
    RecentCardPick pick;
    // A taken line's card:
    std::uint8_t kind = 0, zenjitsu = 0;
    const char* date = "";
    std::int32_t venue = 0, race = 0;
  } cases[] = {
      {"the hint item", 0, RecentCardPick::kNothing},
      {"a regular day", 1, RecentCardPick::kTaken, 1, 0, "20261206", 2, 4},
      {"the week of expected runners", 2, RecentCardPick::kTaken, 3, 1, "20261219", 1, 11},
      {"a day no longer stored", 3, RecentCardPick::kDayNotStored},
      {"a week no longer stored", 4, RecentCardPick::kDayNotStored},
      {"an unknown card kind", 5, RecentCardPick::kNotAHistoryLine},
      {"a line cut short", 6, RecentCardPick::kNotAHistoryLine},
      {"a mark that is no digit", 7, RecentCardPick::kNotAHistoryLine},
      {"past the last line", 8, RecentCardPick::kNotAHistoryLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // What an open card left; only a taken line changes it.
    CardKind = 1;
    CardZenjitsu = 1;
    // This date, venue 3 and race 9 occur in no line above, so a refused pick that changed one of
    // them would show.
    CardHiduke = "20240601";
    SelKeibajou = 3;
    SelRace = 9;
    EXPECT_EQ(TakeRecentCard(c.item), c.pick);
    if (c.pick == RecentCardPick::kTaken) {
      EXPECT_EQ(CardKind, c.kind);
      EXPECT_EQ(CardZenjitsu, c.zenjitsu);
      EXPECT_EQ(CardHiduke, c.date);
      EXPECT_EQ(SelKeibajou, c.venue);
      EXPECT_EQ(SelRace, c.race);
    } else {
      EXPECT_EQ(CardHiduke, "20240601");
      EXPECT_EQ(SelKeibajou, 3);
      EXPECT_EQ(SelRace, 9);
    }
    // The hint item and a taken line need no message; both kinds of refusal must give one.
    const bool told = c.pick == RecentCardPick::kNotAHistoryLine || c.pick == RecentCardPick::kDayNotStored;
    EXPECT_EQ(!RecentCardMessage(c.pick).empty(), told);
  }
}

TEST_F(RecentCardsStoreTest, ADayWhoseListCannotBeSavedIsStillRecordedWithItsSummary) {
  WriteRaceDay("20261227");
  const std::string listPath = RAListFilePath("2026");
  WriteLines(listPath, {"20261227", "20261226"});
  const std::string built = MakeRAListLine("20261227");
  // Makes sure there is text well beyond the eight date digits; otherwise the last comparison
  // could not show that the summary was kept.
  ASSERT_GT(built.size(), 12u);
  CardKind = kCardRegular;
  CardZenjitsu = 0;
  CardHiduke = "20261227";
  SelKeibajou = 1;
  SelRace = 11;
  // Set only now, because WriteLines above had to create the list file in this same folder.
  test::OpenFault full(test::CreatingIn(listPath.substr(0, listPath.rfind('/'))), ENOSPC);
  std::vector<std::string> errorLines;
  ut::ModalScript script;
  // Collects Line1, Line2 and so on until a number has no label, then presses OK to close the
  // modal form.
  script.Then("TMessageForm", [&](ui::TForm& form) {
    for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
      errorLines.push_back(label->Caption);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  StoreFaults faults;
  EXPECT_TRUE(RecordRecentCard(faults));
  // The failed save is told by the message form alone and does not appear in faults as well.
  EXPECT_FALSE(faults.Any()) << faults.Text();
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_GE(errorLines.size(), 2u);
  EXPECT_EQ(errorLines[0], "ファイルに書き込めません：");
  EXPECT_EQ(errorLines[1], ShownPath(listPath));
  // substr(8) drops the date from the built line, since the history line has its own date ahead of
  // venue and race.
  EXPECT_EQ(sys::ReadLines(RirekiFilePath()),
            (std::vector<std::string>{"10" "20261227" "1" "11" + built.substr(8)}));
}

// A day whose race file is damaged (emptied, cut at a record's end with a
// race's runners stored, a folder in its place) is still a day the store
// holds: its history line is taken and the load tells the damage, rather
// than saying the day was deleted. Recorded, the day gets a line without
// the summary of a damaged file, and the file comes back for the load to
// tell.
TEST_F(RecentCardsStoreTest, ADayWithADamagedRaceFileIsTakenAndRecordedWithoutItsSummary) {
  const std::string date = "20261227";
  // The key ends in 12, while WriteRaceDay stores only race 11. A runner of a race without a race
  // record is what reveals the cut.
  const std::string runner = RecordBuilder("SE", '2').Set(SE::RaceKey, date + "06050412").Build();
  struct Case {
    const char* name;
    std::string ra;  // "folder": a folder in its place
    bool runners;    // race 12's runners stored
  } cases[] = {
      {"emptied", "", false},
      {"cut before race 12, whose runners are stored", "", true},
      {"a folder in its place", "folder", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case keeps the history and damaged files of the one before out of
    // it.
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    WriteRaceDay(date);
    const std::string path = DayFilePath(JraDataDir, "RA", date, "06");
    if (c.runners) {
      const std::string se = DayFilePath(JraDataDir, "SE", date, "06");
      ASSERT_TRUE(sys::ForceDirectories(se.substr(0, se.rfind('/'))));
      ASSERT_TRUE(sys::WriteWholeFile(se, runner));
    } else {
      // The file must go first, as a folder cannot be made where a file of that name stands.
      ASSERT_TRUE(sys::DeleteFile(path));
      if (c.ra == "folder") {
        ASSERT_TRUE(sys::ForceDirectories(path));
      } else {
        ASSERT_TRUE(sys::WriteWholeFile(path, c.ra));
      }
    }
    WriteLines(RAListFilePath("2026"), {date});
    WriteLines(RirekiFilePath(), {"10" + date + "1" + "11"});
    // Taking the line also fills the globals that RecordRecentCard reads below, so this order
    // matters.
    EXPECT_EQ(TakeRecentCard(1), RecentCardPick::kTaken);
    EXPECT_EQ(CardHiduke, date);

    StoreFaults faults;
    EXPECT_TRUE(RecordRecentCard(faults));
    EXPECT_EQ(sys::ReadLines(RirekiFilePath()), (std::vector<std::string>{"10" + date + "1" + "11"}));
    // Exactly one fault, naming the race file, even in the case where a runner file is stored too.
    ASSERT_EQ(faults.Files().size(), 1u) << faults.Text();
    EXPECT_EQ(faults.Files().front().path, path);
    // The race-day list keeps the bare date, to be built once mended.
    EXPECT_EQ(sys::ReadLines(RAListFilePath("2026")), (std::vector<std::string>{date}));
  }
}

}  // namespace
}  // namespace tavrin
