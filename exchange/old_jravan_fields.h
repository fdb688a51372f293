// Pieces of the fixed-width records of the data service's older file
// layout, taken from stored records: a field exactly its width, runs of
// "0" and of full-width spaces, the "999" of an unknown figure written as
// "000", the body-weight change, and the starters and finishers of a race
// counted from its runners.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {

struct OldJravanRaceRecords;

// A runner's arrival order and finishing position, one run of bytes.
inline constexpr Field kOldJravanArrivalAndPlace{SE::NyusenJyuni.pos, SE::NyusenJyuni.width + SE::KakuteiJyuni.width,
                                                 FieldKind::kDigits};

// text exactly width bytes: cut, or filled out with half-width blanks.
std::string OldJravanWidth(std::string_view text, std::size_t width);
// The same appended to out.
inline void AppendOldJravanWidth(std::string& out, std::string_view text, std::size_t width) {
  const std::size_t kept = text.size() < width ? text.size() : width;
  out.append(text.data(), kept);
  out.append(width - kept, ' ');
}

// The field of rec exactly its width.
std::string OldJravanField(std::string_view rec, Field f);
// The same appended to out.
inline void AppendOldJravanField(std::string& out, std::string_view rec, Field f) {
  AppendOldJravanWidth(out, FieldText(rec, f), static_cast<std::size_t>(f.width));
}

// The first bytes of the field (a prize of 8 digits cut to 7, units of
// 1,000 yen).
std::string OldJravanFieldHead(std::string_view rec, Field f, std::size_t bytes);

std::string OldJravanZeros(std::size_t n);
// chars full-width spaces (2 bytes each).
std::string OldJravanZen(std::size_t chars);
void AppendOldJravanZen(std::string& out, std::size_t chars);

// The field with "999" (not weighed, not timed) written as "000",
// appended to out.
void AppendOldJravanNoNines(std::string& out, std::string_view rec, Field f);
std::string OldJravanNoNines(std::string_view rec, Field f);

// The body-weight change of a runner record, 3 bytes: three blanks for
// "999"; else the sign and the last two digits ("99" when the hundreds are
// set), the sign "0" for "00".
std::string OldJravanWeightChange(std::string_view runner);

// The margin: the margin code when the second margin code is three blanks,
// else three blanks.
std::string OldJravanMargin(std::string_view runner);

// Starters and finishers of a race (race its record), counted from the
// runners numbered 1 .. registered among stored: abnormality codes
// "1".."3" did not start, "4" did not finish. Two digits each.
std::pair<std::string, std::string> OldJravanCountedStarters(const OldJravanRaceRecords& stored, std::string_view race);

// The racecourse codes "01".."10".
bool IsOldJravanCentral(std::string_view courseCode);

// A date of eight digits, the only kind an archive name is made from.
bool IsOldJravanDate(std::string_view date);

}  // namespace tavrin
