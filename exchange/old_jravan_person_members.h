// The jockey and trainer members of the older file layout: JracKisi.dat
// (1161 bytes per jockey) and JracChok.dat (906 bytes per trainer), made
// from the store's jockey (KS) and trainer (CH) records, with the stage
// date of the export, identity, first ride and first win (jockeys), three
// recent graded wins, prize money and placings of this and last year and of
// the career.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin {

class OldJravanRunFiles;

inline constexpr std::size_t kJracKisiSize = 1161;
inline constexpr std::size_t kJracChokSize = 906;

// The 12-character count text of a year from a 36-character placing field
// (six 6-digit counts): the last 3 digits of the first three counts, then
// the last 3 digits of the sum of the other three.
std::string OldJravanYearPlacings(std::string_view field);

// The 20-character career placings: the last 5 digits of the first three
// counts, then SumThreeTotals of the other three.
std::string OldJravanCareerPlacings(std::string_view field);

// Offsets 22..71: family and given name of 16 bytes each and the reading in
// two parts of 9 bytes when the name holds one full-width space between
// two parts; else the name's first 32 bytes and 18 blanks. readingFirst and
// readingSecond are the stored reading from where each part begins.
std::string OldJravanPersonNames(std::string_view name, std::string_view readingFirst,
                                 std::string_view readingSecond);

// The record of a jockey (KS record) or a trainer (CH record), stageDate
// (yyyymmdd) written at offset 5. The races of the first ride, the first
// win and the graded wins are looked up in files.
std::string BuildOldJravanJockey(OldJravanRunFiles& files, std::string_view jockey, const std::string& stageDate);
std::string BuildOldJravanTrainer(OldJravanRunFiles& files, std::string_view trainer, const std::string& stageDate);

}  // namespace tavrin
