// A horse's career figures as the favourites show them, both the home tab's
// list and the roster of a favourites game: starts, wins and prize money
// from its horse record and the races its record does not count yet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "store/store_faults.h"

namespace tavrin {

struct HorseCareerFigures {
  std::int32_t runs = 0;
  std::int32_t wins = 0;
  std::int64_t prize = 0;  // units of 100 yen
  // The horse's race index or a runner file of a race it counts when
  // damaged: what the figures leave out, for the window to tell.
  StoreFaults faults;
};

// The figures of horse horseId from its horse record um: the record's counts
// of all races (central and elsewhere) and its four prize totals (central
// races), plus its newest race while that runner record holds a result of
// the race day (data kind 3-6, not in the record yet), plus the prize of
// each race outside central racing, which the totals leave out. One race
// is counted once. A race counts as a run when its finishing position is
// above 0, or for a fall or a disqualification (abnormality "4", "5"); a
// counted race adds its main and added prize. The runner records are those
// of the checked read of their day (store/day_files.h): a race without the
// horse's record is passed over; a race that a damaged runner file touches,
// or a damaged race index, is noted in the figures' faults and adds
// nothing.
// REQUIRES: um is a whole UM record.
HorseCareerFigures HorseCareerOf(std::string_view um, const std::string& horseId);

}  // namespace tavrin
