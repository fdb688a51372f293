#include "explorers/subsystem_reset.h"

#include "explorers/kettou_lookup.h"
#include "explorers/results_list.h"

namespace tavrin {

void ResetExplorersSubsystem() {
  KettouAncestors = KettouTable{};
  KettouLookup = KettouHorse{};
  KettouReadFailed = false;
  ForgetCollectedDays();
}

}  // namespace tavrin
