// The analysis report: the date window scanned, the race and horse
// conditions in words, the finishes of the matched races and runners with
// their rates and average returns, and the sub-analysis chosen, as plain
// text lines padded with half-width and full-width spaces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/bunseki_engine.h"
#include "analysis/bunseki_jouken.h"
#include "analysis/bunseki_query.h"

namespace tavrin {

// The name the report gives the prediction setting of a run: "標準予想"
// for 0, else the user setting's name without its trailing blanks.
std::string BunsekiSettingName(std::int32_t setting);

// part / whole in per mille, rounded half up, written with one decimal
// ("0.5", "12.3", "100", "0"); "  0" when whole is 0.
std::string BunsekiRate(std::int64_t part, std::int64_t whole);

// The report of a run of j (its query q) that counted t; settingName names
// the setting whose marks the program-mark condition compared.
std::vector<std::string> BunsekiReport(const BunsekiJouken& j, const BunsekiQuery& q, const BunsekiTotals& t,
                                       const std::string& settingName);

}  // namespace tavrin
