// The one-line summaries of race days that the race-day lists hold (RAList
// of a year, TKList.dat for the special registrations), Shift-JIS bytes:
//
//   1-8    date yyyymmdd (special registrations: their earliest date)
//   9-10   weekday kanji, or "特" for the special registrations
//   11-12  races of the day, two digits (special registrations: "H0" when
//          the weights of the handicap races are out, else "00")
//   13-    one block of 28 bytes per central racecourse, at most three, in
//          display order (JouOrder): the 4-byte racecourse name, then
//          "(" + feature race name (16 bytes at most) + "・" + class label +
//          ")" filled out with blanks to 24 bytes.
//
// A line of the date alone is still to be built; date, weekday and "00"
// alone mark a day without a current central race.
#pragma once

#include <cstdint>
#include <string>

#include "store/store_faults.h"

namespace tavrin {

// Set by a caller before MakeRAListLine: a racecourse code. When that
// racecourse races on the day, MakeRAListLine puts the position of its
// feature race in race-number order (1 = its first race) in MainRaceIndex,
// which it leaves unchanged otherwise.
inline std::string MainRaceJyoCD;
inline std::int32_t MainRaceIndex = 0;

// The race-day list of year (4 digits) under JraDataDir.
std::string RAListFilePath(const std::string& year);

// The line of date (yyyymmdd) from the day's race records under JraDataDir,
// read checked (store/day_files.h). A missing day file gives the date
// alone; so does a damaged one (empty, cut, a folder in its place, or
// lacking races whose runners the store holds), whose fault is noted in
// faults for the window to tell: the line is built once the file is
// mended.
std::string MakeRAListLine(const std::string& date, StoreFaults& faults);
// The same for a reader that tells the day's damage where it reads the
// day itself (the results tab's feature race): the damage is not noted.
std::string MakeRAListLine(const std::string& date);

// The special-registration line: the first line of TK/TKList.dat when it
// exists, else built from TK/TK.dat and written to TKList.dat. False, and
// line unchanged, when neither file exists or TK.dat holds no record. A file
// that cannot be read or written is shown in the file-error box; a line
// built but not written is still returned.
bool MakeTKList(std::string& line);

// MainRaceJyoCD and MainRaceIndex back to their start values.
void ResetRaceDayLineGlobals();

}  // namespace tavrin
