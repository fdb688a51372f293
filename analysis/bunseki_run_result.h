// What a run of the analysis leaves outside its panel's controls: the busy
// window's progress line, and the panel's state the run's result sets (the
// custom bounds as the run read them, the matched races and their runners'
// flags).
#pragma once

#include <cstddef>
#include <string>

#include "analysis/bunseki_engine.h"

namespace tavrin {

// "2024/05/26まで 12日開催 該当345レース".
std::string BunsekiProgressText(const BunsekiProgress& progress);

// Sets panel's state (0-based) from result: the carried-weight, body-weight
// and odds bounds of its query (custom bounds whose combo no longer shows
// its custom item are dropped), the keys and runner flags of its matched
// races and their count.
void KeepBunsekiResult(std::size_t panel, const BunsekiResult& result);

}  // namespace tavrin
