// The earned prize one race adds to a horse, by the rules of its race type,
// condition and grade over the years; a dead heat takes the prize of the
// stored race.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// The earned prize (8 digits, units of 100 yen) one race adds to a horse.
// raceRecord is the race's stored record as the caller read it through the
// checked reader (store/day_files.h; empty when the race is not stored),
// raceKey the 16-character race key, syubetu the race type code, kigo the
// race symbol code, grade the grade code, jouken the condition code,
// chakujun the 2-digit finishing position, douchaku the dead-heat code ("0"
// when the finish was not shared), prize the 8-digit prize text, earnedBefore
// the horse's earned prize before the race, band the band flag of local
// exchange races and hondai the race's main name. A dead heat takes the
// prize from raceRecord (prize itself when it is empty); no file is read.
// "00000000" when the race earns nothing, also when the race key's year is
// not a number.
std::string CalcShuutokuShoukin(const std::string& raceRecord, const std::string& raceKey,
                                const std::string& syubetu, const std::string& kigo,
                                const std::string& grade, const std::string& jouken,
                                const std::string& chakujun, const std::string& douchaku,
                                const std::string& prize, std::int32_t earnedBefore, bool band,
                                const std::string& hondai);

}  // namespace tavrin
