// All record types of the data service in one table: each type's length and
// the fields it defines (layouts_*.h).
#pragma once

#include <span>
#include <string_view>

#include "store/layouts_changes.h"
#include "store/layouts_master.h"
#include "store/layouts_odds.h"
#include "store/layouts_race.h"
#include "store/record_layout.h"

namespace tavrin {

struct RecordLayout {
  std::string_view type;  // "RA", "SE" ...
  int length;             // bytes, CR LF included
  std::span<const FieldEntry> fields;
};

// The layout of a record type; nullptr for a type the service does not have.
const RecordLayout* FindRecordLayout(std::string_view type);

// The length of a record type (CR LF included); 0 for an unknown type.
int RecordLength(std::string_view type);

}  // namespace tavrin
