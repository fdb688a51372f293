// Indexes of bet combinations, 1-based, in the order the odds records list
// them: bracket pairs (36), horse pairs (153), ordered pairs (306), triples
// (816) and ordered triples (4896). Numbers outside these rules give 0, the
// unused element of every combination array.
#pragma once

#include <cstdint>
#include <vector>

namespace tavrin {

// Brackets a <= b, 1..8.
std::int32_t WakurenIndex(std::int32_t a, std::int32_t b);
// Horses i < j, 1..18.
std::int32_t UmarenIndex(std::int32_t i, std::int32_t j);
// First i, second j, i != j, 1..18.
std::int32_t UmatanIndex(std::int32_t i, std::int32_t j);
// Horses i < j < l, 1..18.
std::int32_t SanrenpukuIndex(std::int32_t i, std::int32_t j, std::int32_t l);
// a, b, c distinct, 1..18, in finishing order.
std::int32_t SanrentanIndex(std::int32_t a, std::int32_t b, std::int32_t c);

// The indexes of every combination of horses 1..runners, in the order of
// the first horse, then the second (and third). Empty below two (three)
// horses; runners above 18 count as 18.
std::vector<std::int32_t> UmarenIndexes(std::int32_t runners);
std::vector<std::int32_t> UmatanIndexes(std::int32_t runners);
std::vector<std::int32_t> SanrenpukuIndexes(std::int32_t runners);
std::vector<std::int32_t> SanrentanIndexes(std::int32_t runners);

}  // namespace tavrin
