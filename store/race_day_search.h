// The nearest day before or after a date on which the store holds central
// races, optionally of one racecourse and meeting. What each day's race file
// told is remembered while the store folder and the store (StoreGeneration)
// stay the same, so a search over days already looked at reads no file.
#pragma once

#include <string>

namespace tavrin {

// Steps back from date (yyyymmdd) one day at a time, at most 26 days, the
// first day looked at being the day before date; the days are stepped as
// DateMinusDays steps them (core/dates.h). A day is a race day when its race file
// <yyyy>/RA/RA<date>.dat holds a race that is neither cancelled (data kind
// "9") nor deleted ("0") and passes the filter: with meetingCode, the
// racecourse code and meeting number must be jyoCD and the first 2
// characters of meetingCode; with only jyoCD, the racecourse code must be
// it. Messages are pumped before each step (WaitPump).
// Returns the first race day met; empty when none is met, when date is not
// a number other than 0, or when a race file cannot be read (the file error
// is shown).
// REQUIRES: the busy window exists.
std::string FindPrevRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode);

// The same forwards in time, the first day looked at being the day after
// date. Without allowFuture the search ends, empty, at the first day later
// than today (TodayStr).
std::string FindNextRaceDay(const std::string& date, const std::string& jyoCD, const std::string& meetingCode,
                            bool allowFuture);

// The meeting number (2 characters) of the first race of racecourse jyoCD
// that is not deleted (data kind "0") in the central race file of date;
// empty when the file is missing, cannot be read (the file error is shown)
// or holds no such race.
std::string RaceDayMeeting(const std::string& date, const std::string& jyoCD);

// Forgets what the race files told.
void ClearRaceDayMemory();

}  // namespace tavrin
