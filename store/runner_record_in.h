// A horse's runner record among the whole runner records of a race day that
// the checked reader (store/day_files.h) handed over, so that a reader of a
// horse's run takes it from the day it checked and reads no file again.
#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// The first live runner record (data kind not "0") of horseId (10 digits) in
// the race of raceKey (16 characters: date, racecourse and race number are
// compared, as RaceRecordIn compares) among runners, whole SE records;
// empty when there is none.
std::string_view RunnerRecordIn(std::string_view runners, const std::string& raceKey, std::string_view horseId);

}  // namespace tavrin
