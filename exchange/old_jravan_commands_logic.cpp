/*
 * Carries out the commands that make old-format archives: this week's data, chosen rows, a whole
 * year, and a year's retired horses. CheckOldJravanReady has to pass first; GenerateOldJravanRows
 * leaves that to its caller. Days are made oldest first through host.Generate, and TakeOutcome
 * gathers their lines and faults until a failed write, damage or a cancel ends the run. OJLastDate
 * and OJLastKind mark how far this week's command has come: RunPass moves and saves them, and
 * FindPassStart reads them to choose where to resume.
 */
#include "exchange/old_jravan_commands_logic.h"

#include <algorithm>

#include "core/archiver.h"
#include "core/folders.h"
#include "core/dates.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "exchange/old_jravan_overwrite.h"
#include "exchange/old_jravan_run.h"
#include "store/day_files.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

constexpr char kAlreadyMade[] = "今週のデータは、すでに生成済みです。";

// These are globals that outlive a run, so each is reset before the first day adds to them.
void BeginResults() {
  OldJravanResultLines.clear();
  OldJravanShortage = false;
  OldJravanOverwriteAll = false;
  OldJravanSkipAll = false;
}

// Adds a day's lines to the run's list and its damage to faults; true when
// all its archives were written (none was left unwritten for a write that
// failed or for a damaged store file).
bool TakeOutcome(OldJravanDayOutcome& outcome, StoreFaults& faults) {
  // Judged before the loop below moves the lines out, after which their text can no longer be
  // relied on.
  const bool written = OldJravanUnwritten(outcome.lines).empty() && !outcome.faults.Any();
  for (std::string& line : outcome.lines) OldJravanResultLines.push_back(std::move(line));
  if (outcome.shortage) OldJravanShortage = true;
  faults.Add(outcome.faults);
  return written;
}

std::string Slashed(const std::string& date) {
  return date.substr(0, 4) + "/" + date.substr(4, 2) + "/" + date.substr(6, 2);
}

// The busy window's line for a day: the date, how far the run has come
// and, once an archive is under way, its kind.
OldJravanDayRequest WithProgress(OldJravanCommandHost& host, OldJravanDayRequest request, std::int32_t done,
                                 std::int32_t total) {
  const std::string day = (request.date == "00000000" ? std::string("特別登録") : Slashed(request.date)) + " (" +
                          std::to_string(done) + "/" + std::to_string(total) + "日目)";
  host.Progress(day);
  // day is copied because the callback is used after this function has returned; host is held by
  // reference and must outlive the request.
  request.onKind = [&host, day](const std::string& kind) { host.Progress(day + " " + kind); };
  return request;
}

std::string Date(const std::string& line) { return line.size() >= 8 ? line.substr(0, 8) : line; }

// A line is 12 bytes followed by 28 per venue: 68 bytes give (68 - 12) / 28 = 2. A remainder is
// dropped.
std::uint8_t VenuesOfLine(const std::string& line) {
  return line.size() > 12 ? static_cast<std::uint8_t>((line.size() - 12) / 28) : 0;
}

// False for a marker such as "20240000", which RunPass sets for a year begun without a day made
// yet.
bool RealDate(const std::string& marker) { return marker.size() == 8 && marker.substr(4, 4) != "0000"; }

// Where a pass of "今週のデータを生成" begins (index into the list, -1 for
// nowhere) and in which mode.
struct PassStart {
  std::int32_t n = -1;
  // '0' is used when the marker plays no part, '?' for days after the marker, 'D' for making the
  // marker's own day again.
  char mode = '0';
};

PassStart FindPassStart(OldJravanCommandHost& host, const std::vector<std::string>& lines, bool neverRun) {
  const std::int32_t count = static_cast<std::int32_t>(lines.size());
  // A first run takes the two newest days, or the one there is. With an empty list this still
  // gives 0, so RunPass checks the index against the count.
  if (neverRun) return {count >= 2 ? 1 : 0, '0'};
  if (count == 0) return {};
  bool markerFinal = false;
  if (RealDate(OJLastDate)) {
    const std::string kinds = host.DayKinds(OJLastDate);
    markerFinal = kinds.find('7') != std::string::npos;
  }
  // The list has its newest day first, so this looks from the oldest up; dates of eight digits
  // compare as text. With 20240107, 20240106, 20240105 and the marker at 20240106, the result is
  // index 1 in mode 'D' if that day's kind is "D" and its kinds hold '7', else index 0 in mode
  // '?'.
  for (std::int32_t i = count - 1; i >= 0; --i) {
    const std::string date = Date(lines[static_cast<std::size_t>(i)]);
    if (date > OJLastDate) return {i, '?'};
    if (date == OJLastDate && OJLastKind == "D" && markerFinal) return {i, 'D'};
  }
  return {};
}

// Only Thursday entries (data kind "1") or deleted races (kind "0").
bool NoFixedRace(const std::string& kinds) { return kinds.find_first_not_of("10") == std::string::npos; }

enum class PassEnd { kNext, kStop };

// Makes one year of the list, index 0 being the newest. kNext lets the caller go on to the next
// newer year; kStop ends the whole command.
PassEnd RunPass(OldJravanCommandHost& host, std::int32_t index, const std::string& year, const std::string& startYear) {
  const OldJravanYearDays days = host.ShowYear(index);
  const std::string markerDate = OJLastDate, markerKind = OJLastKind;
  // Going into another year, the marker is set ahead of all its days: "20240000" sorts before
  // "20240106", so FindPassStart begins at the oldest line.
  if (year != startYear && OJLastKind == "S") {
    OJLastDate = year + "0000";
    OJLastKind = "S";
    host.SaveSettings();
  }
  const bool newest = index == 0;
  const std::vector<std::string>& lines = days.lines;
  const std::int32_t count = static_cast<std::int32_t>(lines.size());
  PassStart start = FindPassStart(host, lines, startYear == "0000");
  // Only the newest year ends here. An older year with nothing left to make falls through, so that
  // the caller reaches the years after it.
  if (newest && start.n == -1 && !days.specialFirst) {
    host.Message({kAlreadyMade});
    host.FocusClose();
    return PassEnd::kStop;
  }
  if (start.n >= 0 && start.n < count && NoFixedRace(host.DayKinds(Date(lines[static_cast<std::size_t>(start.n)])))) {
    host.Message({"今週のデータは、木曜日に登録された出馬表で", "まだ馬番が確定していません。"});
    host.FocusClose();
    return PassEnd::kStop;
  }
  // Asks only when five or more days are due: start.n of 4 is shown as 5 days. Answer 0 gives up,
  // 2 cuts the run to the two newest days, and any other makes them all.
  if (newest && start.n > 3 && count >= 4 && RealDate(OJLastDate)) {
    const std::string& m = OJLastDate;
    const std::int32_t answer =
        host.AskGap({"前回生成した日付（" + m.substr(2, 2) + "/" + m.substr(4, 2) + "/" + m.substr(6, 2) + "）から",
                     "今週ぶんまでの" + ToZenkaku(std::to_string(start.n + 1)) + "日ぶん生成します。"});
    if (answer == 0) return PassEnd::kStop;
    if (answer == 2) start = {count >= 2 ? 1 : 0, '0'};
  }

  bool cancelled = false;
  // A day with an archive that could not be written, or not made for a
  // damaged store file, ends the run, and the marker stays before it: the
  // next run makes that day again.
  bool failed = false;
  bool moved = false;
  host.RunAndTellFaults([&] {
    host.BeginRun();
    BeginResults();
    cancelled = failed = false;
    StoreFaults faults;
    if (start.n >= 0 && count > 0) {
      std::vector<std::string> dates;
      for (const std::string& line : lines) dates.push_back(Date(line));
      const std::int32_t runOldest = OldJravanNewestRunOldest(dates);
      // With start.n of 2 the total is 3 and the days are made in the order 2, 1, 0, shown as 1/3
      // to 3/3. Oldest first matters because the marker must not pass a day still to be made.
      const std::int32_t total = std::min(start.n, count - 1) + 1;
      for (std::int32_t i = total - 1; i >= 0; --i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        const OldJravanDayRequest request{Date(line), VenuesOfLine(line), start.mode, i == runOldest, i == 0};
        OldJravanDayOutcome outcome = host.Generate(WithProgress(host, request, total - i, total));
        if (!TakeOutcome(outcome, faults)) {
          failed = true;
          break;
        }
        // Saved after each day rather than at the end, so a run that is cut short resumes from the
        // last day that moved the marker.
        if (OldJravanMarkerAfterDay(request.date, outcome.result)) {
          host.SaveSettings();
          moved = true;
        }
        // Looked at after the marker is handled, so the day just finished still counts when the
        // user cancels.
        if (WaitCancel) {
          cancelled = true;
          break;
        }
        // 'D' is meant for the marker's own day alone; the days after it go on as '?'.
        if (start.mode == 'D') start.mode = '?';
      }
    }
    // The special entries come last, with the newest year only, and leave the marker alone as they
    // have no date of their own.
    if (!cancelled && !failed && newest && days.specialFirst) {
      OldJravanDayOutcome outcome = host.Generate(WithProgress(host, {"00000000", 0, '0', false, false}, 1, 1));
      failed = !TakeOutcome(outcome, faults);
      cancelled = WaitCancel;
    }
    host.EndRun();
    return faults;
  });
  // A pass that wrote no day leaves the marker as it found it: the year begun
  // on a first run would make the next run start at the year's first day.
  if (failed && !moved && (OJLastDate != markerDate || OJLastKind != markerKind)) {
    OJLastDate = markerDate;
    OJLastKind = markerKind;
    host.SaveSettings();
  }

  // An empty list means "already made" only when both settings are 1; otherwise the result window
  // is shown even without lines.
  const bool nothing = !cancelled && OJDataDw == 1 && OJDataS3 == 1 && OldJravanResultLines.empty();
  if (newest) {
    if (nothing) {
      host.Message({kAlreadyMade});
    } else {
      host.ShowResult();
    }
  } else if (!nothing) {
    // The notice that the next year follows is added only when it really does, as a cancel or a
    // failure stops below.
    if (!cancelled && !failed) {
      OldJravanResultLines.emplace_back();
      OldJravanResultLines.emplace_back("続いて次の年のデータを生成します。");
    }
    host.ShowResult();
  }
  if (failed) {
    host.FocusClose();
    return PassEnd::kStop;
  }
  if (cancelled) return PassEnd::kStop;
  if (newest) host.FocusClose();
  return PassEnd::kNext;
}

}  // namespace

// Result 2 moves the marker to the day as "S". Result 1 moves it only from "S" and makes it "D",
// so it stays at the first such day: from "S" at 0105, results of 1 for 0106 and 0107 leave it at
// 0106. True tells the caller to save the settings.
bool OldJravanMarkerAfterDay(const std::string& date, std::uint8_t result) {
  if (result == 2) {
    OJLastDate = date;
    OJLastKind = "S";
    return true;
  }
  if (result == 1 && OJLastKind == "S") {
    OJLastDate = date;
    OJLastKind = "D";
    return true;
  }
  return false;
}

// Index of the oldest day in the unbroken run that starts at the newest: 20240108, 20240107,
// 20240105 give 1. A lone day gives 0, an empty list -1.
std::int32_t OldJravanNewestRunOldest(const std::vector<std::string>& dates) {
  if (dates.empty()) return -1;
  std::size_t at = 0;
  while (at + 1 < dates.size() && dates[at].size() == 8 && dates[at + 1] == DateMinusDays(dates[at], 1)) ++at;
  return static_cast<std::int32_t>(at);
}

std::string OldJravanDayKinds(const std::string& date) {
  const RaceDayFiles day = ReadRaceDayFiles(date, "01", kRaceFile);
  // A damaged race file is no card of Thursday entries: its day is made,
  // and tells the damage.
  if (day.ra.whole) return "?";
  const std::string_view bytes = day.Records(kRaceFile);
  std::string kinds;
  const std::size_t length = static_cast<std::size_t>(RA::kLength);
  // Takes whole records only; leftover bytes shorter than one are ignored. Without records the
  // result is empty.
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
    kinds += DataKind(std::string_view(bytes).substr(at, length));
  }
  return kinds;
}

// "01/06" with year "2024" gives "20240106". Any other form gives an empty string, which also ends
// the search for consecutive days in GenerateOldJravanRows.
std::string OldJravanRowDate(const OldJravanGridRow& row, const std::string& year) {
  if (row.date.size() != 5 || row.date[2] != '/') return {};
  return year + row.date.substr(0, 2) + row.date.substr(3, 2);
}

bool CheckOldJravanReady(OldJravanCommandHost& host) {
  // The one refusal without a message: the window is not ready yet.
  if (!UIReady) return false;
  if (host.Years().empty()) {
    host.Message({"JRA-VAN DataLab.のセットアップが完了していません。", "メイン画面左上の「初めて使う方へ」をクリックして",
                  "セットアップをおこなってください。"});
    host.FocusClose();
    return false;
  }
  if (!LhaDllExists || !ArcFile) {
    host.ArchiverMissing();
    host.FocusClose();
    return false;
  }
  return true;
}

void RunOldJravanKonshuu(OldJravanCommandHost& host) {
  if (!CheckOldJravanReady(host)) return;
  const std::vector<std::string> years = host.Years();
  // Read once, before a pass can change the marker, so that a first run is still known as one by
  // its "0000" after RunPass has set the year.
  const std::string startYear = OJLastDate.substr(0, 4);
  std::int32_t first = 0;
  if (startYear != "0000") {
    const auto found = std::find(years.begin(), years.end(), startYear);
    // A marker year the store no longer lists resumes at its oldest year.
    first = static_cast<std::int32_t>(found == years.end() ? years.size() - 1 : found - years.begin());
  }
  // Years are listed newest first, so counting down to 0 goes forward in time.
  for (std::int32_t index = first; index >= 0; --index) {
    if (RunPass(host, index, years[static_cast<std::size_t>(index)], startYear) == PassEnd::kStop) return;
  }
}

// Makes the rows from bottomRow up to topRow, whatever the marker says and without moving it. Both
// ends are clamped to the list, and row 0 is left out.
void GenerateOldJravanRows(OldJravanCommandHost& host, const std::vector<OldJravanGridRow>& rows,
                           const std::string& year, std::int32_t bottomRow, std::int32_t topRow) {
  bool stopped = false;
  host.RunAndTellFaults([&] {
    host.BeginRun();
    BeginResults();
    const std::int32_t rowCount = static_cast<std::int32_t>(rows.size());
    // Row of the newest day: 2 when the special entries take row 1.
    const std::int32_t q = rowCount > 1 && rows[1].weekday == "特" ? 2 : 1;
    // The newest run: from row q down while each row is the day before the last.
    std::int32_t runOldest = -1;
    if (q < rowCount) {
      std::int32_t at = q;
      std::string previous = OldJravanRowDate(rows[static_cast<std::size_t>(q)], year);
      while (at + 1 < rowCount && previous.size() == 8) {
        const std::string next = OldJravanRowDate(rows[static_cast<std::size_t>(at + 1)], year);
        if (next.size() != 8 || next != DateMinusDays(previous, 1)) break;
        previous = next;
        ++at;
      }
      // A single row is not taken as a run and leaves -1, so no request gets that flag.
      if (at > q) runOldest = at;
    }
    stopped = false;
    bool failed = false;  // a day with an archive that could not be written (or made) ends the run
    StoreFaults faults;
    const std::int32_t bottom = std::min(bottomRow, rowCount - 1);
    const std::int32_t top = std::max(topRow, 1);
    // When bottom lies above top the total is 0 and no row is made, but the result window is still
    // shown.
    const std::int32_t total = std::max(bottom - top + 1, 0);
    for (std::int32_t r = bottom; r >= top; --r) {
      const OldJravanGridRow& row = rows[static_cast<std::size_t>(r)];
      const std::int32_t done = bottom - r + 1;
      if (row.weekday == "特") {
        bool make = OJDataTT == 1;
        if (!make && host.AskYesNo({"現在、画面右側の「特別登録出馬表」の生成欄に", "チェックが入っていませんが",
                                    "特別登録出馬表の生成をおこないますか？"})) {
          make = true;
        }
        if (make) {
          // The setting is switched on for this one call and then put back, so a yes here does not
          // change the user's choice.
          const std::uint8_t saved = OJDataTT;
          OJDataTT = 1;
          OldJravanDayOutcome outcome =
              host.Generate(WithProgress(host, {"00000000", 0, '0', false, false}, done, total));
          OJDataTT = saved;
          failed = !TakeOutcome(outcome, faults);
        }
      } else if (row.weekday != " ") {
        std::uint8_t venues = 0;
        // Cells holding " " or "0" stand for no venue: "5", "0", " " count as 1.
        for (const std::string& cell : row.venues) venues += cell != " " && cell != "0" ? 1 : 0;
        const OldJravanDayRequest request{OldJravanRowDate(row, year), venues, '0', r == runOldest, r == q};
        OldJravanDayOutcome outcome = host.Generate(WithProgress(host, request, done, total));
        failed = !TakeOutcome(outcome, faults);
      }
      if (failed) break;
      if (WaitCancel) {
        stopped = true;
        break;
      }
    }
    host.EndRun();
    return faults;
  });
  host.ShowResult();
  // After a cancel the focus is left where it is; after a failure it still moves to the close
  // button.
  if (!stopped) host.FocusClose();
}

void RunOldJravanAll(OldJravanCommandHost& host, const std::vector<OldJravanGridRow>& rows, const std::string& year) {
  if (!CheckOldJravanReady(host)) return;
  if (!host.AskYesNo({"表示されている年度の全レースの", "データを生成します。それなりの時間を要します。"})) return;
  // The last row is the oldest day, so the whole list is made; for an empty list this passes -1
  // and nothing is made.
  GenerateOldJravanRows(host, rows, year, static_cast<std::int32_t>(rows.size()) - 1, 1);
}

void RunOldJravanMasshou(OldJravanCommandHost& host, const std::string& year) {
  if (!CheckOldJravanReady(host)) return;
  if (!host.AskYesNo({"「抹消競走馬（現在表示されている年度に引退した馬）", "データ」を生成します。生成するデータの「抹消競走馬」欄",
                      "にチェックが入っている方は、このボタンで生成する必要",
                      "はありません。速度アップのため普段は生成せず、たまに",
                      "まとめて生成したい場合に、このボタンをお使いください。"})) {
    return;
  }
  host.RunAndTellFaults([&] {
    host.BeginRun();
    OldJravanResultLines.clear();
    OldJravanShortage = false;
    host.Progress(year + "年");
    StoreFaults faults;
    // The returned lines replace the list as a whole, while damage met on the way comes back
    // through faults and is told once the run has ended.
    OldJravanResultLines = host.Masshou(year, faults);
    host.EndRun();
    return faults;
  });
  host.ShowResult();
  host.FocusClose();
}

}  // namespace tavrin
