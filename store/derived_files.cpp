#include "store/derived_files.h"

namespace tavrin {

void UpdateRaceDayList(std::string_view, const std::string&) {}
void MarkRetiredHorse(std::string_view) {}

}  // namespace tavrin
