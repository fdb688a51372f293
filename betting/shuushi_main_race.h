// The main race of a race day as the balance tab's day list shows it: of
// the three venue blocks of a race-day line (racecard/race_day_list.h), the
// one whose feature race has the highest class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrin {

// The part of a race-day line from 1-based byte from, count bytes (empty
// past its end).
std::string RaceDayLinePart(const std::string& line, std::size_t from, std::size_t count);
// The rank by which a day's main race is chosen from its class label.
std::int32_t MainRaceRank(const std::string& label);
// The venue block (28 bytes) of a race-day line whose feature race ranks
// highest; the earlier block on equal ranks.
std::string MainRaceBlock(const std::string& line);

}  // namespace tavrin
