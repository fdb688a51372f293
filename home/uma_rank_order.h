// The order of a horse ranking for one category (surface and distance
// class): the ranking value of an entry (the average of its best two
// qualifying figures), the tie-breaks, and the selection of one age's share
// of a combined ranking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "home/uma_rank_table.h"

namespace tavrin {

// The ranking value (0..990) of entry for surface (1 芝, 2 ダ) and distance
// class (1 1600 m and more, 2 1600 m and less): its best qualifying figure
// and the best of the others, averaged and rounded half up; a lone figure
// is paired with itself up to 500, else with 500.
std::int32_t UmaCategoryFigure(std::int32_t surface, std::int32_t distanceClass, const UmaRankEntry& entry);

// The best qualifying figure of entry for the category; 0 when none.
std::int32_t UmaBestFigure(std::int32_t surface, std::int32_t distanceClass, const UmaRankEntry& entry);

// The positions of entries in ranking order for the category: higher value
// first, then more total prize, more earned prize, more wins, more runs;
// complete ties keep their order.
std::vector<std::size_t> UmaRankOrder(const std::vector<UmaRankEntry>& entries, std::int32_t surface,
                                      std::int32_t distanceClass);

// Puts entries into ranking order for the category.
void OrderUmaRanking(std::vector<UmaRankEntry>& entries, std::int32_t surface, std::int32_t distanceClass);

// One age's share of a combined ranking from the age's rows: the first n of
// each of the four categories (芝 middle, 芝 short, ダ middle, ダ short),
// merged by rounds without repeating a horse, at most n horses.
std::vector<UmaRankEntry> CombinedShare(const std::vector<UmaRankEntry>& rows, std::size_t n);

}  // namespace tavrin
