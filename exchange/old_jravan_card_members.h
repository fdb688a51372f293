// The race-card members of the older file layout: JracDen1.dat (one
// 1463-byte record per race, runners 1 to 18), JracDen2.dat (648 bytes,
// runners 19 to 28, for a race of more than 18 registered runners) and the
// 63-byte runner entry they share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

class OldJravanRunFiles;

inline constexpr std::size_t kJracDen1Size = 1463;
inline constexpr std::size_t kJracDen2Size = 648;
inline constexpr std::size_t kOldJravanRunnerEntrySize = 63;
// The horse numbers a card places: 1 to 28.
inline constexpr std::int32_t kOldJravanLastEntry = 28;

// A runner placed on the card, whose horse record the card's horse member
// takes: horse id (10), the first two bytes of its name, trainer code and
// short name (13).
struct OldJravanCardRunner {
  std::string horseId;
  std::string nameHead;
  std::string trainer;
};

struct OldJravanCardRecords {
  std::string den1;  // kJracDen1Size bytes
  std::string den2;  // kJracDen2Size bytes, or empty for 18 registered or fewer
  std::vector<OldJravanCardRunner> runners;  // in horse-number order
};

// The runner entry of horse number number from its runner record, appended
// to out; 63 blanks for an empty record (not registered, or not in the
// store).
void AppendOldJravanRunnerEntry(std::string& out, std::string_view runner, std::int32_t number);

// The race class mark: "1" for grade "A", "B" or "C"; else "0" when the
// 3-character short name is three full-width spaces; else "2".
std::string OldJravanClassMark(std::string_view race);

// Offsets 0..107 of the card and the results records: race key, weekday,
// names and the race's codes, appended to out.
void AppendOldJravanRaceHead(std::string& out, std::string_view race);

// The card records of a race record; the runners are looked up in files by
// the race key and horse number.
OldJravanCardRecords BuildOldJravanCard(OldJravanRunFiles& files, std::string_view race);

}  // namespace tavrin
