// The race records of the generated world, built with the shared record
// layouts: race (RA), runners (SE), payouts (HR), odds (O1-O6) and votes
// (H1, H6). made is the creation date (serial day) each record carries.
#pragma once

#include <string>

#include "tools/feed/odds.h"
#include "tools/feed/world.h"

namespace tavrin::feed {

// Data kinds of race and runner records: '1' entries (no horse numbers),
// '2' card, '3'..'6' provisional results, '7' final results. Results are
// written for kinds '3' and up; corner orders from '6'.
std::string MakeRA(const Race& race, char kind, int made);
std::string MakeSE(const World& world, const Race& race, const Runner& runner, char kind, int made);

// The class earnings (収得賞金, units of 100 yen) a runner that finished at
// finish (1-based) with prize (units of 100 yen) adds to its horse, whose
// class earnings before the race are earnedBefore: the program's rule
// (store/earned_prize.h) over the fields of ra, the race's final record
// (MakeRA), and of the runner's final record.
std::int64_t EarnedByRun(const std::string& ra, int finish, int prize, std::int64_t earnedBefore);

// Payouts: kind '1' provisional, '2' final.
std::string MakeHR(const Race& race, const Market& closing, char kind, int made);

// Odds of market announced at day and minute (kind '1' during the day,
// '3' final, '4' confirmed, '5' confirmed on the following Monday).
struct OddsStamp {
  char kind;
  int day;
  int minute;
  int made;
};
std::string MakeO1(const Race& race, const Market& market, const OddsStamp& at);
std::string MakeO2(const Race& race, const Market& market, const OddsStamp& at);
std::string MakeO3(const Race& race, const Market& market, const OddsStamp& at);
std::string MakeO4(const Race& race, const Market& market, const OddsStamp& at);
std::string MakeO5(const Race& race, const Market& market, const OddsStamp& at);
std::string MakeO6(const Race& race, const Market& market, const OddsStamp& at);

// Votes of market: kind '4' confirmed, '5' confirmed on Monday.
std::string MakeH1(const Race& race, const Market& market, char kind, int made);
std::string MakeH6(const Race& race, const Market& market, char kind, int made);

}  // namespace tavrin::feed
