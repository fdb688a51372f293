#include "racecard/trial_priority.h"

namespace tavrin {

std::int64_t GetTrialPriority(const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string&, std::int32_t) {
  return 0;
}

}  // namespace tavrin
