// The nearest day before or after a date on which the store holds central
// races, optionally of one racecourse and meeting. Each day's race file is
// asked of the store's checked reader (day_files.h CheckRaceFileAlone),
// which answers from what the file's check found, kept in the store's
// memory of files after it drops the bytes: a search over days already
// looked at reads no file again while they stay the same.
// A race file that is damaged or cannot be read (emptied, cut, a pipe or a
// device in its place, ...) is noted with its date in the faults the
// caller hands in, for the window to tell, and the search goes on past it:
// its damaged races make no race day, its whole ones still do.
#pragma once

#include <string>

#include "store/store_faults.h"

namespace tavrin {

// Steps back from date (yyyymmdd) one day at a time, at most 26 days, the
// first day looked at being the day before date; the days are stepped as
// DateMinusDays steps them (core/dates.h). A day is a race day when its race file
// <yyyy>/RA/RA<date>.dat holds a whole race that is neither cancelled (data
// kind "9") nor deleted ("0") and passes the filter: with meetingCode, the
// racecourse code and meeting number must be jyoCD and the first 2
// characters of meetingCode; with only jyoCD, the racecourse code must be
// it. Messages are pumped before each step (WaitPump).
// Returns the first race day met; empty when none is met or when date is
// not a number other than 0. The race files met that are damaged or
// cannot be read are noted in faults.
// REQUIRES: the busy window exists; JraDataDir is set.
std::string FindPrevRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode,
                            StoreFaults& faults);

// The same forwards in time, the first day looked at being the day after
// date. Without allowFuture the search ends, empty, at the first day later
// than today (TodayStr).
std::string FindNextRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode,
                            bool allowFuture, StoreFaults& faults);

// The meeting number (2 characters) of the first whole race of racecourse
// jyoCD that is not deleted (data kind "0") in the central race file of
// date; empty when the file is missing or holds no such race. A damaged or
// unreadable file is noted in faults.
std::string RaceDayMeeting(const std::string& date, const std::string& jyoCD, StoreFaults& faults);

}  // namespace tavrin
