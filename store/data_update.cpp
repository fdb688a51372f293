/*
 * Returns false from each function, ignoring the arguments and touching no state.
 */
#include "store/data_update.h"

namespace tavrin {

bool UpdateJVData(std::uint8_t) { return false; }
bool CheckJVUpdate(std::uint8_t) { return false; }
bool HasNewJVData(const std::string&) { return false; }

}  // namespace tavrin
