// The leading of the jockey and trainer tabs as their year box and region
// buttons choose it: the box's items, the table of a choice, the date a
// detail window opens on, the grid's title and the message of a cut table.
// The table itself is store/leading_table.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/leading_table.h"

namespace tavrin {

// The year box: " 生涯成績 " (the career), then " 2024年度 " for each year
// with a file, newest first.
std::vector<std::string> LeadingYearItems(LeadingKind kind);

// The ranked table of item choice of items: the career of this year's file
// (last year's when this year's is missing) for choice 0 or none, else the
// item's year.
LeadingTable ComputeLeadingChoice(LeadingKind kind, int choice, const std::vector<std::string>& items);

// The date a detail window opened from the ranking is as of: today for the
// career, else 1 January of the chosen year.
std::string LeadingChoiceAsOf(int choice, const std::vector<std::string>& items);

// The ranking's title under region (1 全国, 2 関西, 3 関東; others as the
// nearest of them).
std::string LeadingTitle(LeadingKind kind, std::int32_t region);

// The message of a table cut at kLeadingLimit persons.
std::vector<std::string> LeadingCutMessage(LeadingKind kind);

}  // namespace tavrin
