// The race-card members of the older file layout: JracDen1.dat (one
// 1463-byte record per race, runners 1 to 18), JracDen2.dat (648 bytes,
// runners 19 to 28, for a race of more than 18 registered runners), the
// 63-byte runner entry they share and the 84-byte course-record block that
// the card, the results and the special-registration card carry.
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
inline constexpr std::size_t kOldJravanCourseBlockSize = 84;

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

// The runner entry of horse number number from its runner record; 63
// blanks for an empty record (not registered, or not in the store).
std::string OldJravanRunnerEntry(std::string_view runner, std::int32_t number);

// The course block of a race, as GetCourseRecord gives it for the old
// format: the record in force before the race date, or the block of zeros
// and full-width spaces when none applies.
std::string OldJravanCourseBlock(const std::string& date, const std::string& courseCode,
                                 const std::string& trackCode, std::int32_t distance, const std::string& raceKind);
// The block of a race record.
std::string OldJravanCourseBlockOf(std::string_view race);
// The block used when no course record applies.
std::string OldJravanNoCourseBlock();

// The race class mark: "1" for grade "A", "B" or "C"; else "0" when the
// 3-character short name is three full-width spaces; else "2".
std::string OldJravanClassMark(std::string_view race);

// Offsets 0..107 of the card and the results records: race key, weekday,
// names and the race's codes.
std::string OldJravanRaceHead(std::string_view race);

// The card records of a race record; the runners are looked up in files by
// the race key and horse number.
OldJravanCardRecords BuildOldJravanCard(OldJravanRunFiles& files, std::string_view race);

}  // namespace tavrin
