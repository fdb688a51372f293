// The distance lists of an analysis panel: which distances the lower and
// upper distance combos offer for the chosen racecourse and course type,
// and which item a rebuilt list shows again.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrin {

// The items for racecourse code jouCode (1..10; 0 = every racecourse) and
// the course combo's index (0 "芝", 1 "ダ", 2 "平", 3 "障", 4 "全"): every
// racecourse, unless "障", the 21 fixed distances; one racecourse its turf
// distances (芝, 平, 全) and then its dirt distances (ダ, 平, 全), unsorted,
// from the tables of core/program_tables.h; "障" none. Each distance is
// written with "m"; the list ends in "全ての".
std::vector<std::string> BKyoriItems(int jouCode, int course);

// The index to show in the rebuilt items: the first item, in list order,
// whose first four bytes are not smaller than before (the first four bytes
// of the item shown before), compared as byte strings; the last item
// ("全ての") when none is, or when nothing was shown before.
// REQUIRES: items is not empty.
int BKyoriReselect(const std::vector<std::string>& items, const std::optional<std::string>& before);

}  // namespace tavrin
