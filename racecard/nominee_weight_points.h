// The weight points of a special-registration nominee, by which nominees of
// a handicap are compared: the weight plus the allowances of fillies and of
// three- and four-year-olds early in the year.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// weight: the nominee's weight in tenths of a kilogram (0 or less: none);
// sexCD its sex code ("2" filly or mare, +20); horseId its 10-digit id, whose
// first four digits are the birth year; raceDate yyyymmdd, distance in metres
// and joukenCD the race's youngest-age condition code ("999" takes no
// early-season deduction). 0 for a nominee without a weight.
std::int32_t NomineeWeightPoints(std::int32_t weight, const std::string& sexCD,
                                 const std::string& horseId, const std::string& raceDate,
                                 std::int32_t distance, const std::string& joukenCD);

}  // namespace tavrin
