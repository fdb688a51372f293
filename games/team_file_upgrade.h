// Bringing an older team file to the current layout: bytes in, bytes out,
// no file touched. The loading of an older game and the check of a game
// folder's files both use it.
#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// An older team file brought to the current layout: the head line becomes
// the current version; each record (its number line and four member lines,
// each line known by its width) keeps its bytes, its horse line of 12
// entries getting 15 empty ones. Horse lines of the current width stay as
// they are, so a file upgraded once comes out the same. damage tells what
// does not fit (nothing is to be written then).
struct TeamFileUpgrade {
  std::string bytes;
  std::string damage;
};
TeamFileUpgrade UpgradeTeamFileBytes(std::string_view old);

}  // namespace tavrin
