// The result members of the older file layout: JracSei1.dat (one
// 3048-byte record per race: header, payouts, laps and runners 1 to 18),
// JracSei2.dat (1308 bytes, runners 19 to 28, for a race of more than 18
// registered runners), JracSeih.dat (159 bytes, exacta and trio payouts of
// a race with an exacta payout) and the 129-byte result entry. The local
// and overseas results archive takes JracSei1.dat in a local variant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

class OldJravanRunFiles;

inline constexpr std::size_t kJracSei1Size = 3048;
inline constexpr std::size_t kJracSei2Size = 1308;
inline constexpr std::size_t kJracSeihSize = 159;
inline constexpr std::size_t kOldJravanResultEntrySize = 129;
inline constexpr std::size_t kOldJravanPayoutsSize = 271;

struct OldJravanResultRecords {
  std::string sei1;  // kJracSei1Size bytes
  std::string sei2;  // kJracSei2Size bytes, or empty (18 registered or fewer, or the local variant)
  std::string seih;  // kJracSeihSize bytes, or empty (no exacta payout)
};

// The result entry of horse number number from its runner record,
// appended to out; 129 blanks for an empty record.
void AppendOldJravanResultEntry(std::string& out, std::string_view runner, std::int32_t number);

// The 271 payout bytes of a payout record (win, place, bracket quinella,
// quinella, quinella place); 271 zeros for an empty record.
std::string OldJravanPayouts(std::string_view payout);

// The JracSeih.dat record of a race with its payout record; empty when the
// first exacta slot names no horse.
std::string OldJravanExactaRecord(const std::string& raceKey, std::string_view payout);

// The result records of a race record: runners and payouts looked up in
// files by its race key.
OldJravanResultRecords BuildOldJravanResults(OldJravanRunFiles& files, std::string_view race);

// The local variant of JracSei1.dat for a race of the local and overseas
// results: no course record, class mark "0", starters and finishers
// counted from the runners, zero payouts, runners 1 to 18 only.
std::string BuildOldJravanLocalResult(OldJravanRunFiles& files, std::string_view race);

}  // namespace tavrin
