#include "store/change_records.h"

namespace tavrin {

FileResult PatchChangeRecord(std::string_view, const std::string&) { return FileResult::kFiled; }

}  // namespace tavrin
