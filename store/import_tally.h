// What an import brought into the store, for the word said at its end: the
// races whose entries, results and odds came, and how many records of other
// kinds (horses, persons, schedules, changes, training ...). A race counts
// once in each list however many of its records came.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

struct ImportTally {
  std::set<std::string> cards;    // race keys of race or runner records of data kind 1 or 2
  std::set<std::string> results;  // race keys of race or runner records of data kind 3 to 7, and of payouts
  std::set<std::string> odds;     // race keys of odds records (O1 to O6)
  std::uint64_t others = 0;       // records of any other kind or data kind

  // Counts rec, a record just filed.
  void Note(std::string_view rec);
  // Adds what other counted.
  void Add(const ImportTally& other);
  bool Empty() const { return cards.empty() && results.empty() && odds.empty() && others == 0; }
};

// The lines that tell what came in: a heading, then one line for each of
// entries, results and odds with its number of races, and one for the
// other records, each only when any came.
// REQUIRES: !tally.Empty().
std::vector<std::string> ImportTallyLines(const ImportTally& tally);

// The lines that tell that nothing new came in.
std::vector<std::string> NothingNewLines();

}  // namespace tavrin
