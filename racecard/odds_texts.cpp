#include "racecard/odds_texts.h"

namespace tavrin {

std::string FormatTanOdds(const std::string&) { return "----"; }
std::string FormatFukuOdds(const std::string&, const std::string&) { return " ------ "; }

}  // namespace tavrin
