// A jockey's rates and affiliation as the race card shows them, from the
// jockey's record in the store.
#pragma once

#include <cstdint>
#include <string>

#include "store/store_faults.h"

namespace tavrin {

// A jockey's win and top-three rates in tenths of a percent as of RaceHiduke
// over this year's and last year's rides, each -1 with fewer than 30 rides;
// the affiliation text ("美浦", "栗東", "地方", "外国", "不明"). An empty code
// or a jockey without a record gives -1, -1 and an empty affiliation; a
// damaged jockey file too, noted in faults.
void GetKishuStats(const std::string& jockeyCode, std::int32_t& winRate, std::int32_t& topThreeRate,
                   std::string& affiliation, StoreFaults& faults);

}  // namespace tavrin
