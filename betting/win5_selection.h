// The horses picked for each leg of the WIN5 ticket.
#pragma once

#include <array>
#include <cstdint>

namespace tavrin {

// Win5SelTbl[leg][horse], legs 1..5 and horse numbers 1..18; 1 = picked.
// Index 0 of each dimension is unused.
inline std::array<std::array<std::uint8_t, 19>, 6> Win5SelTbl{};

}  // namespace tavrin
