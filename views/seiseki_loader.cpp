#include "views/seiseki_loader.h"

namespace tavrin {

void LoadSeiseki(const std::string&, const std::string&, const std::string&, std::uint8_t) {}

}  // namespace tavrin
