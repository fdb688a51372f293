#include "store/change_records.h"

namespace tavrin {

bool PatchChangeRecord(std::string_view, const std::string&) { return true; }

}  // namespace tavrin
