// The rules of the open race's odds: the popularity ranks, the synthetic
// odds and the odds' time point. LoadRaceOdds (race_card_services.h) fills
// the odds model of odds_state.h with them, and the time-series odds
// (odds_time_series.h) use them too.
// Every routine reads RunnerCount and works on runners 1..RunnerCount.
#pragma once

#include <cstdint>
#include <string>

#include "racecard/odds_state.h"

namespace tavrin {

// Popularity ranks of runners 1..RunnerCount from their raw (raw) and shown
// (disp) win odds into ranks: the lowest odds rank first, equal odds share
// the best rank (2.0, 2.0, 3.5 give 1, 1, 3); full-width digits below 10;
// "--" for a runner shown "----" or " 0.0", or without raw odds (an emptied
// time series).
void RankPopularity(const RowArray<std::string>& raw, const RowArray<std::string>& disp,
                    RowArray<std::string>& ranks);

// Synthetic odds of a full wheel on runner r over the unscratched others
// (IjouArr 0), 100 units spread so that every partner pays alike, in four
// characters (" 4.5", "12.3", " 123"; "999-" from 1000.0 on). " 0.0" when a
// partner has no odds or r has no unscratched partner.
// Exacta with r first, from UmatanArr-like raw odds:
std::string GouseiUmatanOdds(std::int32_t r, const ComboArray<kUmatanCount>& umatan);
// Quinella, from UmarenArr-like raw odds:
std::string GouseiUmarenOdds(std::int32_t r, const ComboArray<kUmarenCount>& umaren);
// Wide: each bound from the lower and the upper raw odds, doubled, in three
// characters ("4.5", " 12", "100"; "99-" from 100.0 on), joined by "～";
// "0.0～0.0" without odds or partners.
std::string GouseiWideOdds(std::int32_t r, const ComboArray<kUmarenCount>& low,
                           const ComboArray<kUmarenCount>& high);

// The time point of the data service's odds (OddsTimeCode): "0" when the
// announce day (announce mmddhhmm) is the race day or the data kind is "3",
// "4" or "5", "1" the day before, else "2"; the announce hhmm; the data kind.
// REQUIRES: raceDate yyyymmdd, announce 8 characters.
std::string MakeOddsTimeCode(const std::string& raceDate, const std::string& announce, char dataKind);

}  // namespace tavrin
