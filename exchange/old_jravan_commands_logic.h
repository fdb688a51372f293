// What the four commands of the old-format export window do, apart from
// the window: which race days are made, in which order and mode, the
// marker of the last day handled by "今週のデータを生成" (OJLastDate /
// OJLastKind of the settings), the refusals and questions, and when the
// result list is shown. The window answers through OldJravanCommandHost
// (exchange/windows/old_jravan_commands.cpp); tests answer with a table.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/old_jravan_day.h"
#include "store/store_faults.h"

namespace tavrin {

// One row of the window's grid as the commands read it: the cells of the
// date ("mm/dd", " " when blank), the weekday ("特" on the
// special-registration row) and the three venues.
struct OldJravanGridRow {
  std::string date = " ";
  std::string weekday = " ";
  std::array<std::string, 3> venues{" ", " ", " "};
};

// A year as "今週のデータを生成" sees it: the race-day file's lines, newest
// first, and whether grid row 1 is the special-registration row.
struct OldJravanYearDays {
  std::vector<std::string> lines;
  bool specialFirst = false;
};

// The window and the program as the commands need them.
class OldJravanCommandHost {
 public:
  virtual ~OldJravanCommandHost() = default;
  // The years of the year box (4 digits each), newest first.
  virtual std::vector<std::string> Years() = 0;
  // Makes year index the window's year (OldJravanYearIndex) and returns its days.
  virtual OldJravanYearDays ShowYear(std::int32_t index) = 0;
  // The data kinds of the day's race records, one character per record
  // (empty when the day has no race file).
  virtual std::string DayKinds(const std::string& date) = 0;
  virtual OldJravanDayOutcome Generate(const OldJravanDayRequest& request) = 0;
  // The deleted-horses archive of year (GenerateMasshouArchive).
  virtual std::vector<std::string> Masshou(const std::string& year, StoreFaults& faults) = 0;
  virtual void Message(const std::vector<std::string>& lines) = 0;
  // true on "はい".
  virtual bool AskYesNo(const std::vector<std::string>& lines) = 0;
  // 1 "はい", 2 "今週のみ", 0 closed without an answer.
  virtual std::int32_t AskGap(const std::vector<std::string>& lines) = 0;
  // The archiver prompt.
  virtual void ArchiverMissing() = 0;
  // The busy window with its message, the machine kept awake; and their end.
  virtual void BeginRun() = 0;
  virtual void EndRun() = 0;
  // Does run (which begins and ends the busy window) and tells what it met
  // of damaged store files (nothing when none), once, after the busy
  // window, before the result list; run once more after a mend.
  virtual void RunAndTellFaults(const std::function<StoreFaults()>& run) = 0;
  // The line under the busy window's message: the day and kind under way.
  virtual void Progress(const std::string& text) = 0;
  virtual void ShowResult() = 0;
  virtual void SaveSettings() = 0;
  virtual void FocusClose() = 0;
};

inline constexpr char kOldJravanBusy[] = "データを生成しています";

// The marker after a day's result (0, 1 or 2); true when it changed (the
// settings are then saved).
bool OldJravanMarkerAfterDay(const std::string& date, std::uint8_t result);

// The index of the oldest day of the newest run of consecutive days in a
// list of dates, newest first (0 when the day before the newest has no
// races); -1 for an empty list.
std::int32_t OldJravanNewestRunOldest(const std::vector<std::string>& dates);

// The data kinds of the race records of the day date (yyyymmdd) in the
// store, one character per whole record; empty when the day has no race
// file, "?" when its race file is damaged as a whole (or cannot be read).
std::string OldJravanDayKinds(const std::string& date);

// The date (yyyymmdd) of a grid row of year; empty when the row has none.
std::string OldJravanRowDate(const OldJravanGridRow& row, const std::string& year);

// The prerequisite test of every command: UIReady, a year list, the archiver.
bool CheckOldJravanReady(OldJravanCommandHost& host);

// "今週のデータを生成": every race day after the marker up to the newest, across
// years, one pass per year.
void RunOldJravanKonshuu(OldJravanCommandHost& host);

// The rows BottomRow up to TopRow (grid rows, 0 the header) of the year
// shown; the marker stays as it is.
void GenerateOldJravanRows(OldJravanCommandHost& host, const std::vector<OldJravanGridRow>& rows,
                           const std::string& year, std::int32_t bottomRow, std::int32_t topRow);

// "全ての日のデータを生成" and "抹消データだけを生成" after their question.
void RunOldJravanAll(OldJravanCommandHost& host, const std::vector<OldJravanGridRow>& rows, const std::string& year);
void RunOldJravanMasshou(OldJravanCommandHost& host, const std::string& year);

}  // namespace tavrin
