// WIN5 of the world's Sundays (WF): five legs, the tickets sold and still
// alive after each leg as the public's win chances of the winners leave
// them, the payout and the carry-over from one Sunday to the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/feed/world.h"

namespace tavrin::feed {

struct Win5 {
  int day = 0;
  std::array<const Race*, 5> legs{};  // by post time
  std::int64_t sold = 0;              // tickets of 100 yen
  std::array<std::int64_t, 5> alive{};  // tickets still alive after each leg
  std::int64_t carriedIn = 0, carriedOut = 0;  // yen
  std::int64_t pay = 0;                          // yen per ticket, 0 with no winner
  std::array<int, 5> winners{};                  // horse numbers
};

// Every Sunday of world.races with five legs (the five latest races 9 to 11
// across the venues), in order. The races must outlive the result.
std::vector<Win5> Win5Days(const World& world);

// The WF record of win5 after legsRun legs: kind '1' the legs only, '2'
// alive tickets so far, '3' and '7' (final, Monday) with the payout.
std::string MakeWF(const Win5& win5, char kind, int legsRun, int made);

}  // namespace tavrin::feed
