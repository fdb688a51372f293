// What an import brought into the store, for the word said at its end: the
// races whose entries, results and odds came, how many records of other
// kinds (horses, persons, schedules, changes, training ...), and how many
// records the store refused for a rule they break (race_record_rules.h),
// by rule. A race counts once in each list however many of its records came.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "store/race_record_rules.h"

namespace tavrin {

struct ImportTally {
  // Ordered by the key texts, looked up by a key in a record without a copy.
  using RaceKeys = std::set<std::string, std::less<>>;
  RaceKeys cards;    // race keys of race or runner records of data kind 1 or 2
  RaceKeys results;  // race keys of race or runner records of data kind 3 to 7, and of payouts
  RaceKeys odds;     // race keys of odds records (O1 to O6)
  std::uint64_t others = 0;       // records of any other kind or data kind
  std::array<std::uint64_t, kRuleBreakKinds> refused{};  // records refused, by RuleBreak
  // The race key Note counted last and its list (0 cards, 1 results, 2
  // odds; -1 none): a race's records come one after another, and the next
  // of them needs no lookup.
  int lastList = -1;
  std::string lastKey;

  // Counts rec, a record just filed.
  void Note(std::string_view rec);
  // Counts a record refused for rule.
  void Refuse(RuleBreak rule);
  // Adds what other counted.
  void Add(const ImportTally& other);
  std::uint64_t Refused() const;
  bool Empty() const { return cards.empty() && results.empty() && odds.empty() && others == 0 && Refused() == 0; }
};

// The lines that tell what came in: a heading, then one line for each of
// entries, results and odds with its number of races, and one for the
// other records, each only when any came; then RefusedRecordLines.
// REQUIRES: !tally.Empty().
std::vector<std::string> ImportTallyLines(const ImportTally& tally);

// One line for each rule records were refused for, naming the kind and the
// count ("取り込まなかったレコード：馬番が正しくない出走馬…2件"); none
// when nothing was refused.
std::vector<std::string> RefusedRecordLines(const ImportTally& tally);

// The lines that tell that nothing new came in.
std::vector<std::string> NothingNewLines();

}  // namespace tavrin
