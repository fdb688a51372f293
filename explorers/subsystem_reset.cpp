/*
 * Sets the pedigree tables back to default-constructed values and clears the read-failure flag.
 */
#include "explorers/subsystem_reset.h"

#include "explorers/kettou_lookup.h"

namespace tavrin {

void ResetExplorersSubsystem() {
  KettouAncestors = KettouTable{};
  KettouLookup = KettouHorse{};
  KettouReadFailed = false;
}

}  // namespace tavrin
