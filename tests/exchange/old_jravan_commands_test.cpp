// The commands of the old-format export window on a model of the window:
// which days are made in which order and mode, the marker of the last day
// handled, the gap question, refusals and result windows. The window's
// own side (busy window, keep-awake, result window) closes the file.
#include "exchange/old_jravan_commands_logic.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/archiver.h"
#include "core/file_fault.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/wait.h"
#include "exchange/old_jravan_archive.h"
#include "exchange/old_jravan_run.h"
#include "store/store_faults.h"
#include "sys/lha.h"
#include "tests/core/core_fixture.h"

namespace tavrin {
namespace {

using Log = std::vector<std::string>;

// A race-day file line of a date with two venues.
std::string DayLine(const std::string& date) {
  // The weekday text is 土 for whatever date is passed, Sundays too, so the first and newest flags
  // in the expected logs cannot come from it. Each block of 28 letters stands for one venue, which
  // is why these days go out with a venue count of 2.
  return date + "土" + "24" + std::string(28, 'a') + std::string(28, 'b');
}

// The result line of an archive of date that could not be written.
std::string Unwritten(const std::string& date) { return date + "(成績)…" + std::string(kOldJravanPackFailed); }

// The window and the generator as a script: each call is written to the
// log; a day's result is 2 unless the case says otherwise; a day's line is
// its date.
class ScriptHost : public OldJravanCommandHost {
 public:
  // Each year's days are listed newest first as well. ShowYear takes its index from this order, so
  // 0 is the newest year.
  std::vector<std::pair<std::string, std::vector<std::string>>> years;  // newest first
  // Takes effect for the newest year alone; ShowYear leaves the flag false for an older index.
  bool specialFirst = false;
  // A date not listed here counts as 2. In the expected logs a day with 2 moves the marker with
  // kind S, one with 1 can move it with kind D, and 0 makes nothing.
  std::map<std::string, std::uint8_t> results;
  // Overrides the kinds text for a date. A date without an entry gets a text that fits its result,
  // so most cases leave this empty.
  std::map<std::string, std::string> kinds;
  // The day during whose making the busy window is closed. That day still returns its normal
  // outcome.
  std::string cancelOn;
  std::string failOn;  // the day whose archive cannot be written
  std::string damagedOn;  // the day whose runner file is damaged
  // The expected logs pair 1 with making the whole gap, 2 with this week's two newest days, and 0
  // with the question closed unanswered.
  std::int32_t gapAnswer = 1;
  bool yes = true;
  // One list for calls of different kinds, so comparing it whole also checks their order, such as
  // a save coming after the day it belongs to.
  Log log;
  // Kept apart from the log, so the command cases need not spell out the busy window's lines.
  std::vector<std::string> progress;
  // The venue count of each Generate call, in call order.
  std::vector<int> venues;

  std::vector<std::string> Years() override {
    std::vector<std::string> list;
    for (const auto& y : years) list.push_back(y.first);
    return list;
  }
  // The index is not checked here: it must lie within years. The logged entry shows which year a
  // command opened and when.
  OldJravanYearDays ShowYear(std::int32_t index) override {
    const auto& year = years[static_cast<std::size_t>(index)];
    log.push_back("year:" + year.first);
    OldJravanYearDays days;
    for (const std::string& date : year.second) days.lines.push_back(DayLine(date));
    days.specialFirst = specialFirst && index == 0;
    return days;
  }
  // The default follows the day's scripted result: "22" for a day with result 1, "77" for others.
  // A case that needs a day at an earlier stage sets its own text in kinds.
  std::string DayKinds(const std::string& date) override {
    const auto kind = kinds.find(date);
    if (kind != kinds.end()) return kind->second;
    return Result(date) == 1 ? "22" : "77";
  }
  // The call is logged before the outcome is chosen, so a day that fails, is damaged or makes
  // nothing still appears as a gen entry. If a date were set for several outcomes, the unwritten
  // archive would win over damage, and damage over a zero result.
  OldJravanDayOutcome Generate(const OldJravanDayRequest& r) override {
    // For example "gen:20261212 0 f-" is that day in mode 0, first day of the run but not the
    // newest, and "-n" is the newest but not the first. A single listed day carries both, "fn".
    std::string call = "gen:" + r.date + " " + r.mode + " " + (r.firstDayOfRun ? "f" : "-") + (r.newestDay ? "n" : "-");
    // The switch is read while the call runs, so a command that turns it on just for this card
    // shows TT1 here even though the value is 0 before and after.
    if (r.date == "00000000") call += " TT" + std::to_string(OJDataTT);
    log.push_back(call);
    venues.push_back(r.venueCount);
    if (r.onKind) r.onKind("成績");
    // The flag is raised while the day is being made, but the outcome below is still returned. The
    // day therefore counts as made, and the command must stop before the next one.
    if (r.date == cancelOn) WaitCancel = true;
    const std::uint8_t result = Result(r.date);
    // The result keeps its normal nonzero value. What marks the failure here is the second line,
    // so a command that looked at the number alone would move the marker past this day.
    if (r.date == failOn) return {result, {r.date, Unwritten(r.date)}, false, {}};
    // Damage comes back as result 0 together with a line for the list and the fault itself, unlike
    // a plain 0, which has neither.
    if (r.date == damagedOn) {
      StoreFaults faults;
      faults.Note(DamagedFault("SE" + r.date + ".dat", "レコードが1件もありません"), r.date);
      return {0, {r.date + "…" + kOldJravanDamaged}, false, faults};
    }
    // A default outcome has no lines, so a run made up of such days ends with an empty list.
    if (result == 0) return {};
    // 20261205 is the one day that reports a shortage. Runs that include it end their result entry
    // with "short", and the others show that the flag is not set without cause.
    return {result, {r.date}, r.date == "20261205", {}};
  }
  std::vector<std::string> Masshou(const std::string& year, StoreFaults&) override {
    log.push_back("masshou:" + year);
    // Characters 2 and 3 of the year go into the name: "2026" gives m1260000.lzh.
    return {"m1" + year.substr(2, 2) + "0000.lzh"};
  }
  // Logs the first line as the message's mark; the list must not be empty.
  void Message(const std::vector<std::string>& lines) override { log.push_back("msg:" + lines.front()); }
  bool AskYesNo(const std::vector<std::string>& lines) override {
    // The last line is logged, since it is enough to tell the questions apart in the expected
    // logs.
    log.push_back("ask:" + lines.back());
    return yes;
  }
  std::int32_t AskGap(const std::vector<std::string>& lines) override {
    // Needs at least two lines. Joined, they carry the marker date and the number of days, which
    // the gap cases check.
    log.push_back("gap:" + lines[0] + lines[1]);
    return gapAnswer;
  }
  void ArchiverMissing() override { log.push_back("archiver"); }
  // WaitCancel is a global, so without this reset a run cancelled in one case would stop the runs
  // of later cases too.
  void BeginRun() override { WaitCancel = false; }
  void EndRun() override {}
  // The faults are logged after the whole run has returned, so a told entry comes after the run's
  // gen entries. A run without faults leaves no entry.
  void RunAndTellFaults(const std::function<StoreFaults()>& run) override {
    const StoreFaults faults = run();
    if (faults.Any()) log.push_back("told:" + faults.Text());
  }
  void Progress(const std::string& text) override { progress.push_back(text); }
  void ShowResult() override {
    std::string line = "result:";
    // Each line ends with "|", so an empty line in the list shows up as "||", as before the
    // continuation text.
    for (const std::string& l : OldJravanResultLines) line += l + "|";
    if (OldJravanShortage) line += "short";
    log.push_back(line);
  }
  // Records the marker as it stands at the moment of saving. "save:20261212S" is date 20261212
  // with kind S, and a save made before the marker changed would show the old value.
  void SaveSettings() override { log.push_back("save:" + OJLastDate + OJLastKind); }
  void FocusClose() override { log.push_back("focus"); }

 private:
  std::uint8_t Result(const std::string& date) {
    const auto result = results.find(date);
    return result == results.end() ? 2 : result->second;
  }
};

class OldJravanCommandsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The commands do nothing at all while this is false, so the fixture raises it for the tests.
    UIReady = true;
    ArcFile = std::make_unique<sys::TArchiveFile>();
    // With this false a command ends at the archiver notice, before it reaches any day.
    LhaDllExists = true;
  }
  void TearDown() override {
    ArcFile.reset();
    LhaDllExists = false;
    UIReady = false;
    WaitCancel = false;
    // This date with kind S is the state before any run. The settings are globals, so they are put
    // back here for the next test; some tests rely on the kind or date without setting it.
    OJLastDate = "00000000";
    OJLastKind = "S";
    OJDataDw = OJDataS3 = OJDataTT = 1;
    OldJravanResultLines.clear();
    OldJravanShortage = false;
    CoreTest::TearDown();
  }
};

// Three weekends, newest first. With more than four days listed, the cases can place the marker on
// either side of the four newest.
const std::vector<std::string> k2026{"20261213", "20261212", "20261206", "20261205", "20261129", "20261128"};
const std::vector<std::string> k2025{"20251228", "20251227", "20251221"};

struct KonshuuCase {
  const char* name;
  // The last day handled before the run. "00000000" means none yet.
  std::string markerDate;
  // S marks a day that needs no further making, D one made at card stage, which is made again in
  // mode D once its results are final.
  std::string markerKind;
  std::vector<std::pair<std::string, std::vector<std::string>>> years;
  std::map<std::string, std::uint8_t> results;
  std::map<std::string, std::string> kinds;
  std::int32_t gapAnswer;
  std::string cancelOn;
  bool specialFirst;
  // The complete expected log, from the first year shown to the focus at the end. A missing focus
  // entry means the command leaves the focus alone.
  Log log;
  std::string endDate;
  std::string endKind;
};

TEST_F(OldJravanCommandsTest, ThisWeeksExportMovesTheMarkerDayByDayAndAsksOnlyForAGapBeyondTheFourNewestDays) {
  const std::vector<std::string> twoDays{"20261213", "20261212"};
  const std::string cont = "続いて次の年のデータを生成します。";
  // Beginning a year saves a marker such as 20260000S, which sorts before that year's days, so all
  // of them count as new. When Saturday and Sunday both give result 1, the marker stays at
  // 20261212D: moving on to Sunday would lose Saturday, whose results are still to come. Marker
  // 20261205 leaves three days and asks nothing; marker 20261122 leaves six and asks first. Older
  // years are finished before the newest, each with its own result list.
  const KonshuuCase cases[] = {
      {"first run ever: the newest year begun, then its two newest days in mode 0",
       "00000000", "S", {{"2026", k2026}}, {}, {}, 1, "", false,
       {"year:2026", "save:20260000S", "gen:20261212 0 f-", "save:20261212S", "gen:20261213 0 -n", "save:20261213S",
        "result:20261212|20261213|", "focus"},
       "20261213", "S"},
      {"first run with a single day listed makes that day alone",
       "00000000", "S", {{"2026", {"20260105"}}}, {}, {}, 1, "", false,
       {"year:2026", "save:20260000S", "gen:20260105 0 fn", "save:20260105S", "result:20260105|", "focus"},
       "20260105", "S"},
      {"this Saturday still at its Thursday entries: refused, nothing made",
       "20261206", "S", {{"2026", k2026}}, {}, {{"20261212", "1110"}}, 1, "", false,
       {"year:2026", "msg:今週のデータは、木曜日に登録された出馬表で", "focus"},
       "20261206", "S"},
      {"deleted races count as no fixed race either",
       "20261206", "S", {{"2026", k2026}}, {}, {{"20261212", "0101"}}, 1, "", false,
       {"year:2026", "msg:今週のデータは、木曜日に登録された出馬表で", "focus"},
       "20261206", "S"},
      {"Saturday and Sunday with horse numbers, no results: the marker stops at Saturday's card",
       "20261206", "S", {{"2026", k2026}}, {{"20261212", 1}, {"20261213", 1}}, {}, 1, "", false,
       {"year:2026", "gen:20261212 ? f-", "save:20261212D", "gen:20261213 ? -n", "result:20261212|20261213|",
        "focus"},
       "20261212", "D"},
      {"Saturday's results final: Saturday again in mode D, Sunday in mode ?",
       "20261212", "D", {{"2026", k2026}}, {{"20261213", 1}}, {}, 1, "", false,
       {"year:2026", "gen:20261212 D f-", "save:20261212S", "gen:20261213 ? -n", "save:20261213D",
        "result:20261212|20261213|", "focus"},
       "20261213", "D"},
      {"a card-stage marker whose results are not final is left for later",
       "20261213", "D", {{"2026", k2026}}, {{"20261213", 1}}, {}, 1, "", false,
       {"year:2026", "msg:今週のデータは、すでに生成済みです。", "focus"},
       "20261213", "D"},
      {"a gap within the four newest days asks nothing",
       "20261205", "S", {{"2026", k2026}}, {}, {}, 1, "", false,
       {"year:2026", "gen:20261206 ? --", "save:20261206S", "gen:20261212 ? f-", "save:20261212S",
        "gen:20261213 ? -n", "save:20261213S", "result:20261206|20261212|20261213|", "focus"},
       "20261213", "S"},
      {"a gap of six days, answered はい: all six from the oldest",
       "20261122", "S", {{"2026", k2026}}, {}, {}, 1, "", false,
       {"year:2026", "gap:前回生成した日付（26/11/22）から今週ぶんまでの６日ぶん生成します。",
        "gen:20261128 ? --", "save:20261128S", "gen:20261129 ? --", "save:20261129S", "gen:20261205 ? --",
        "save:20261205S", "gen:20261206 ? --", "save:20261206S", "gen:20261212 ? f-", "save:20261212S",
        "gen:20261213 ? -n", "save:20261213S",
        "result:20261128|20261129|20261205|20261206|20261212|20261213|short", "focus"},
       "20261213", "S"},
      {"a gap answered 今週のみ: the two newest days in mode 0",
       "20261122", "S", {{"2026", k2026}}, {}, {}, 2, "", false,
       {"year:2026", "gap:前回生成した日付（26/11/22）から今週ぶんまでの６日ぶん生成します。",
        "gen:20261212 0 f-", "save:20261212S", "gen:20261213 0 -n", "save:20261213S",
        "result:20261212|20261213|", "focus"},
       "20261213", "S"},
      {"a gap question closed: nothing, the focus left where it is",
       "20261122", "S", {{"2026", k2026}}, {}, {}, 0, "", false,
       {"year:2026", "gap:前回生成した日付（26/11/22）から今週ぶんまでの６日ぶん生成します。"},
       "20261122", "S"},
      {"a marker in last year: its remaining days, the continuation, then the new year from its first day",
       "20251221", "S", {{"2026", twoDays}, {"2025", k2025}}, {}, {}, 1, "", false,
       {"year:2025", "gen:20251227 ? f-", "save:20251227S", "gen:20251228 ? -n", "save:20251228S",
        "result:20251227|20251228||" + cont + "|", "year:2026", "save:20260000S", "gen:20261212 ? f-",
        "save:20261212S", "gen:20261213 ? -n", "save:20261213S", "result:20261212|20261213|", "focus"},
       "20261213", "S"},
      {"a marker year the store no longer lists resumes at its oldest year",
       "20231230", "S", {{"2026", twoDays}, {"2025", k2025}}, {}, {}, 1, "", false,
       {"year:2025", "save:20250000S", "gen:20251221 ? --", "save:20251221S", "gen:20251227 ? f-",
        "save:20251227S", "gen:20251228 ? -n", "save:20251228S", "result:20251221|20251227|20251228||" + cont + "|",
        "year:2026", "save:20260000S", "gen:20261212 ? f-", "save:20261212S", "gen:20261213 ? -n",
        "save:20261213S", "result:20261212|20261213|", "focus"},
       "20261213", "S"},
      {"closing the busy window in last year's pass: its list without the continuation, the command ends",
       "20251221", "S", {{"2026", twoDays}, {"2025", k2025}}, {}, {}, 1, "20251227", false,
       {"year:2025", "gen:20251227 ? f-", "save:20251227S", "result:20251227|"},
       "20251227", "S"},
      {"nothing new: the message",
       "20261213", "S", {{"2026", k2026}}, {}, {}, 1, "", false,
       {"year:2026", "msg:今週のデータは、すでに生成済みです。", "focus"},
       "20261213", "S"},
      {"nothing new with the special-registration row: only its card",
       "20261213", "S", {{"2026", k2026}}, {}, {}, 1, "", true,
       {"year:2026", "gen:00000000 0 -- TT1", "result:00000000|", "focus"},
       "20261213", "S"},
  };
  for (const KonshuuCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for each case, since the run before has moved the marker.
    OJLastDate = c.markerDate;
    OJLastKind = c.markerKind;
    ScriptHost host;
    host.years = c.years;
    host.results = c.results;
    host.kinds = c.kinds;
    host.gapAnswer = c.gapAnswer;
    host.cancelOn = c.cancelOn;
    host.specialFirst = c.specialFirst;
    RunOldJravanKonshuu(host);
    EXPECT_EQ(host.log, c.log);
    // Compared apart from the save entries, so a marker changed without being saved is noticed
    // too.
    EXPECT_EQ(OJLastDate, c.endDate);
    EXPECT_EQ(OJLastKind, c.endKind);
  }
}

TEST_F(OldJravanCommandsTest, NothingMadeIsTheMessageUnlessCardsOrResultsAreSwitchedOff) {
  // The marker is on the newest day, which leaves the special-registration card as the one thing
  // to make.
  OJLastDate = "20261213";
  // The special-registration card makes nothing while its kind is off.
  OJDataTT = 0;
  ScriptHost host;
  host.years = {{"2026", k2026}};
  host.specialFirst = true;
  // Result 0 gives no lines, so the command has nothing to list.
  host.results["00000000"] = 0;
  RunOldJravanKonshuu(host);
  EXPECT_EQ(host.log, (Log{"year:2026", "gen:00000000 0 -- TT0", "msg:今週のデータは、すでに生成済みです。", "focus"}));
  host.log.clear();
  // The sole change from the first run: the same empty outcome now opens an empty result window
  // instead of the message.
  OJDataS3 = 0;
  RunOldJravanKonshuu(host);
  EXPECT_EQ(host.log, (Log{"year:2026", "gen:00000000 0 -- TT0", "result:", "focus"}));
}

TEST_F(OldJravanCommandsTest, TheBusyWindowLineNamesTheDayItsPlaceInTheRunAndTheKind) {
  OJLastDate = "20261206";
  ScriptHost host;
  host.years = {{"2026", k2026}};
  RunOldJravanKonshuu(host);
  // Each day gives two texts, one before it is made and one when the generator reports the kind it
  // is working on. Marker 20261206 leaves two days, hence 1/2 and 2/2.
  EXPECT_EQ(host.progress, (std::vector<std::string>{"2026/12/12 (1/2日目)", "2026/12/12 (1/2日目) 成績",
                                                     "2026/12/13 (2/2日目)", "2026/12/13 (2/2日目) 成績"}));
  // Two venue blocks on each day's line.
  EXPECT_EQ(host.venues, (std::vector<int>{2, 2}));
}

// The grid of the rows command: the special-registration row first or not,
// a blank row inside.
std::vector<OldJravanGridRow> Grid(bool special) {
  // Row 0 is left empty, so the days start at row 1. Without the special row, 12/13 is row 1, the
  // blank row is 4 and 12/05 is row 5; with it, each of them sits one row lower.
  std::vector<OldJravanGridRow> rows(1);
  // Although the row shows 12/19, the expected request carries the date 00000000.
  if (special) rows.push_back({"12/19", "特", {"中山(テスト記念)", " ", " "}});
  rows.push_back({"12/13", "日", {"中山", "阪神", "中京"}});
  rows.push_back({"12/12", "土", {"中山", "阪神", " "}});
  // The "0" fills a venue cell without being a venue, so this day has a count of 1.
  rows.push_back({"12/06", "日", {"中山", "0", " "}});
  rows.push_back({" ", " ", {" ", " ", " "}});
  rows.push_back({"12/05", "土", {"中山", "阪神", " "}});
  while (rows.size() < 37) rows.push_back({});
  return rows;
}

struct RowsCase {
  const char* name;
  bool special;
  // Rows are counted from the top, so bottom is the larger number and the older day. A run goes
  // from bottom up to top.
  std::int32_t bottom;
  std::int32_t top;
  // The switch before the command, which must have the same value afterwards.
  std::uint8_t dataTT;
  bool yes;
  std::string cancelOn;
  Log log;
  std::vector<int> venues;  // checked when given
};

TEST_F(OldJravanCommandsTest, TheRowsCommandMakesOldestFirstSkipsBlankRowsAndNeverMovesTheMarker) {
  // Grid rows have month and day only; the year comes from the argument, so 12/05 with "2026" is
  // 20261205. Rows 5 to 1 give venue counts 2, 1, 2, 3 for 12/05, 12/06, 12/12 and 12/13. The
  // special card is made last because its row is on top. Declining it still opens an empty result
  // window, while closing the busy window shows the list but leaves the focus alone.
  const RowsCase cases[] = {
      {"rows 5 to 1: the blank row skipped, the newest run Saturday to Sunday", false, 5, 1, 1, true, "",
       {"gen:20261205 0 --", "gen:20261206 0 --", "gen:20261212 0 f-", "gen:20261213 0 -n",
        "result:20261205|20261206|20261212|20261213|short", "focus"},
       {2, 1, 2, 3}},
      {"venue cells of \"0\" do not count: the days go as one venue", false, 3, 3, 1, true, "",
       {"gen:20261206 0 --", "result:20261206|", "focus"}, {1}},
      {"the special-registration row first: row 2 is the newest day", true, 3, 1, 1, true, "",
       {"gen:20261212 0 f-", "gen:20261213 0 -n", "gen:00000000 0 -- TT1", "result:20261212|20261213|00000000|",
        "focus"},
       {}},
      {"the special card switched off and asked for: made once, the switch off again", true, 1, 1, 0, true, "",
       {"ask:特別登録出馬表の生成をおこないますか？", "gen:00000000 0 -- TT1", "result:00000000|", "focus"}, {}},
      {"the special card switched off and declined: nothing", true, 1, 1, 0, false, "",
       {"ask:特別登録出馬表の生成をおこないますか？", "result:", "focus"}, {}},
      {"the busy window closed: stops after that day, the list shown, the focus left", false, 3, 1, 1, true,
       "20261212", {"gen:20261206 0 --", "gen:20261212 0 f-", "result:20261206|20261212|"}, {}},
  };
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A marker older than the grid's days and of kind D, so a command that wrote either part would
    // be caught below.
    OJLastDate = "20261122";
    OJLastKind = "D";
    OJDataTT = c.dataTT;
    ScriptHost host;
    host.yes = c.yes;
    host.cancelOn = c.cancelOn;
    GenerateOldJravanRows(host, Grid(c.special), "2026", c.bottom, c.top);
    EXPECT_EQ(host.log, c.log);
    if (!c.venues.empty()) {
      EXPECT_EQ(host.venues, c.venues);
    }
    // In the case that starts at 0 the log shows TT1 during the call, so this checks that the
    // switch was put back.
    EXPECT_EQ(OJDataTT, c.dataTT);
    EXPECT_EQ(OJLastDate, "20261122");
    EXPECT_EQ(OJLastKind, "D");
  }
}

// A day with an archive that could not be written (a folder that is
// read-only or gone) ends the run with its list shown, and the marker stays
// before that day: the next run makes it again. A first run that wrote no
// day is a first run again.
TEST_F(OldJravanCommandsTest, ADayThatCouldNotBeWrittenEndsTheRunAndTheMarkerStaysBeforeIt) {
  const std::vector<std::string> twoDays{"20261213", "20261212"};
  // The marker normally stays put because the failed day is never saved. It has to be moved back
  // when a year has been begun and its first day fails: 20260000S is already saved, so a second
  // save returns it to 00000000S on a first run, or to 20251228S after last year's pass.
  struct Case {
    const char* name;
    std::string markerDate;
    std::vector<std::pair<std::string, std::vector<std::string>>> years;
    std::string failOn;
    Log log;
    std::string endDate;
  } cases[] = {
      {"first run ever, Saturday unwritten: a first run again", "00000000", {{"2026", k2026}}, "20261212",
       {"year:2026", "save:20260000S", "gen:20261212 0 f-", "save:00000000S",
        "result:20261212|" + Unwritten("20261212") + "|", "focus"},
       "00000000"},
      {"Saturday written, Sunday unwritten: the marker on Saturday", "20261206", {{"2026", k2026}}, "20261213",
       {"year:2026", "gen:20261212 ? f-", "save:20261212S", "gen:20261213 ? -n",
        "result:20261212|20261213|" + Unwritten("20261213") + "|", "focus"},
       "20261212"},
      {"unwritten in last year's pass: no continuation, the new year not begun", "20251221",
       {{"2026", twoDays}, {"2025", k2025}}, "20251227",
       {"year:2025", "gen:20251227 ? f-", "result:20251227|" + Unwritten("20251227") + "|", "focus"}, "20251221"},
      {"unwritten on the new year's first day: the marker back on last year's last day", "20251221",
       {{"2026", twoDays}, {"2025", k2025}}, "20261212",
       {"year:2025", "gen:20251227 ? f-", "save:20251227S", "gen:20251228 ? -n", "save:20251228S",
        "result:20251227|20251228||続いて次の年のデータを生成します。|", "year:2026", "save:20260000S",
        "gen:20261212 ? f-", "save:20251228S", "result:20261212|" + Unwritten("20261212") + "|", "focus"},
       "20251228"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OJLastDate = c.markerDate;
    OJLastKind = "S";
    ScriptHost host;
    host.years = c.years;
    host.failOn = c.failOn;
    RunOldJravanKonshuu(host);
    EXPECT_EQ(host.log, c.log);
    EXPECT_EQ(OJLastDate, c.endDate);
    EXPECT_EQ(OJLastKind, "S");
  }
  // The rows command stops there too, its list shown.
  ScriptHost host;
  host.failOn = "20261206";
  // 12/05 is made and 12/06 fails, so 12/12 and 13 are not reached. The shortage reported by 12/05
  // still appears with the list.
  GenerateOldJravanRows(host, Grid(false), "2026", 5, 1);
  EXPECT_EQ(host.log, (Log{"gen:20261205 0 --", "gen:20261206 0 --",
                           "result:20261205|20261206|" + Unwritten("20261206") + "|short", "focus"}));
}

// A day whose making met a damaged store file ends the run as a day not
// written does, the marker before it; the damage is told once, after the
// busy window and before the list.
TEST_F(OldJravanCommandsTest, ADayThatMetDamageEndsTheRunTellsItOnceAndTheMarkerStaysBeforeIt) {
  // Built from the same fault the host notes, so the expected text follows any change in the
  // wording.
  const std::string told = "told:" + DamagedFault("SE20261213.dat", "レコードが1件もありません").Text();
  OJLastDate = "20261206";
  OJLastKind = "S";
  ScriptHost host;
  host.years = {{"2026", k2026}};
  host.damagedOn = "20261213";
  RunOldJravanKonshuu(host);
  // Saturday is saved before Sunday meets the damage. The told entry between the last gen and the
  // result fixes the order of the two windows.
  EXPECT_EQ(host.log, (Log{"year:2026", "gen:20261212 ? f-", "save:20261212S", "gen:20261213 ? -n", told,
                           "result:20261212|20261213…" + std::string(kOldJravanDamaged) + "|", "focus"}));
  EXPECT_EQ(OJLastDate, "20261212");

  // A new host, so the log starts empty and the earlier damaged day is not set.
  ScriptHost rows;
  rows.damagedOn = "20261206";
  GenerateOldJravanRows(rows, Grid(false), "2026", 5, 1);
  EXPECT_EQ(rows.log, (Log{"gen:20261205 0 --", "gen:20261206 0 --",
                           "told:" + DamagedFault("SE20261206.dat", "レコードが1件もありません").Text(),
                           "result:20261205|20261206…" + std::string(kOldJravanDamaged) + "|short", "focus"}));
}

TEST_F(OldJravanCommandsTest, AllDaysAndDeletedHorsesAskFirstAndLeaveTheMarker) {
  OJLastDate = "20261122";
  ScriptHost host;
  host.years = {{"2026", k2026}};
  RunOldJravanAll(host, Grid(false), "2026");
  // The same days in the same order as rows 5 to 1 of the rows command, with the blank row
  // skipped; the question comes before the first day.
  EXPECT_EQ(host.log, (Log{"ask:データを生成します。それなりの時間を要します。", "gen:20261205 0 --",
                           "gen:20261206 0 --", "gen:20261212 0 f-", "gen:20261213 0 -n",
                           "result:20261205|20261206|20261212|20261213|short", "focus"}));

  host.log.clear();
  RunOldJravanMasshou(host, "2026");
  EXPECT_EQ(host.log, (Log{"ask:まとめて生成したい場合に、このボタンをお使いください。", "masshou:2026",
                           "result:m1260000.lzh|", "focus"}));
  host.log.clear();
  // After a refusal both commands end at once: neither a result window nor a focus entry follows
  // the question.
  host.yes = false;
  RunOldJravanAll(host, Grid(false), "2026");
  RunOldJravanMasshou(host, "2026");
  EXPECT_EQ(host.log, (Log{"ask:データを生成します。それなりの時間を要します。",
                           "ask:まとめて生成したい場合に、このボタンをお使いください。"}));
  EXPECT_EQ(OJLastDate, "20261122");
  EXPECT_EQ(OJLastKind, "S");
}

TEST_F(OldJravanCommandsTest, EveryCommandRefusesWithoutAYearListOrArchiverAndIsSilentWhileBusy) {
  ScriptHost host;
  host.years = {{"2026", k2026}};
  // The year list and the archiver are in place here, so the empty log is due to this flag alone.
  UIReady = false;
  RunOldJravanKonshuu(host);
  EXPECT_TRUE(host.log.empty());
  UIReady = true;

  LhaDllExists = false;
  RunOldJravanKonshuu(host);
  RunOldJravanMasshou(host, "2026");
  // Both commands run on one host, so the pair appears twice: the notice, then the focus, with no
  // year shown and nothing asked.
  EXPECT_EQ(host.log, (Log{"archiver", "focus", "archiver", "focus"}));
  LhaDllExists = true;

  host.log.clear();
  // Without years the command refuses before its question, even though the grid passed to it has
  // days.
  host.years.clear();
  RunOldJravanAll(host, Grid(false), "2026");
  EXPECT_EQ(host.log, (Log{"msg:JRA-VAN DataLab.のセットアップが完了していません。", "focus"}));
  EXPECT_EQ(OJLastDate, "00000000");
}

}  // namespace
}  // namespace tavrin
