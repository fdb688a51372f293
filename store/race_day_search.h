// The nearest day before or after a date on which the store holds central
// races, optionally of one racecourse and meeting.
#pragma once

#include <string>

namespace tavrin {

// Steps back from date (yyyymmdd) one day at a time, at most 26 days, the
// first day looked at being the day before date; February has 29 days in
// years divisible by 4. A day is a race day when its race file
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

}  // namespace tavrin
