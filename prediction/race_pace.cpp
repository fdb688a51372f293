/*
 * Answers both pace queries with constants, whatever the arguments are.
 */
#include "prediction/race_pace.h"

namespace tavrin {

std::string GetRacePace(std::int32_t, const std::string&) { return "不明"; }

std::string GetPaceClass(std::int32_t, std::int32_t) { return ""; }

}  // namespace tavrin
