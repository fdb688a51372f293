// The race box's text of a race of the loaded day.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// The race box's text of race index race (1-based) of venue venue of the
// loaded day: short name (or, with withNumber 1, the race number when it has
// none), age group and class in brackets, runner count in square brackets.
// Empty when the race is not among the kept records.
void RaceBoxItemText(std::int32_t venue, std::int32_t race, std::int32_t withNumber, std::string& text);

}  // namespace tavrin
