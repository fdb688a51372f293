/*
 * Turns a horse id from text into the number that the store's memory of day files is searched by.
 */
#include "store/day_runners.h"

#include <charconv>
#include <cstdint>

#include "store/file_memory.h"

namespace tavrin {

std::vector<std::string> StoredRunsOf(const std::string& horseId, const std::string& first, const std::string& stop) {
  std::uint64_t horse = 0;
  // from_chars also fails on a number beyond 64 bits, so such an id has no runs.
  if (first.size() != 8 || horseId.empty() ||
      std::from_chars(horseId.data(), horseId.data() + horseId.size(), horse).ec != std::errc())
    return {};
  return HeldRunsOf(horse, first, stop);
}

}  // namespace tavrin
