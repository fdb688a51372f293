// The name searches of the search dialogs, as plain functions: each reads
// the store files of its kind and returns the hits as fixed-width entries
// (name, then code), sorted, at most a fixed number. Names are compared by
// whole Shift-JIS characters: a match never starts on a trail byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

// Hits a search keeps at most: horses, and breeding horses, jockeys or
// trainers.
inline constexpr std::size_t kUmaKensakuMax = 5000;
inline constexpr std::size_t kPersonKensakuMax = 1000;

// Widths of an entry's parts.
inline constexpr std::size_t kUmaEntryName = 18;      // + the 10-digit horse id
inline constexpr std::size_t kShubobaEntryName = 36;  // + the 10-digit breeding number
inline constexpr std::size_t kPersonEntryName = 20;   // + the 5-character code

// What a search found: the entries in list order, and whether the limit cut
// the scan short (more names matched than are listed).
struct KensakuResult {
  std::vector<std::string> entries;
  // What tells hits of one name apart, by the code of their entry: a
  // horse's birth year, sex and trainer ("2019年生 牝 池田健一"), a breeding
  // horse's birth year and sex ("1986年生 牡"), a jockey's or trainer's
  // birth year and affiliation ("1989年生 美浦").
  std::unordered_map<std::string, std::string> details;
  bool tooMany = false;
  // A store file searched is damaged or cannot be read: the search ended
  // there, for the dialog to name the file.
  StoreFaults faults;
};

// Sorts entries ascending by their bytes, each "ヴ" counting as "ウヴ" so
// that names with ヴ sort among those with ウ; equal entries keep their
// order.
void SortKensakuTbl(std::vector<std::string>& entries);

// The birth years the horse search scans, newest first, for the age range
// (BareiBox index 0..4) in the year `year`; the oldest year of range 4 is
// the smallest year folder of the store below year - 2.
std::vector<std::int32_t> UmaKensakuYears(std::int32_t bareiIndex, std::int32_t year);

// Horses of those birth years whose name begins with text (cut to 36
// bytes), from the file of text's first character; entry: the name's first
// 18 bytes and the horse id; details by horse id. Empty text: no hits.
KensakuResult GUmaInKensaku(const std::string& text, std::int32_t bareiIndex);

// Breeding horses whose name begins with text: kubun 1 the male files, 2 the
// female files, 0 both (male first); entry: the 36-byte name and the
// breeding number; details by breeding number.
KensakuResult GShubobaInKensaku(const std::string& text, std::uint8_t kubun);

// Jockeys (KS) or trainers (CH) of this year's file, or last year's when
// this year has none, whose name holds text (cut to 20 bytes) anywhere;
// activeOnly leaves out those whose registration was withdrawn. Entry: the
// name without its trailing full-width spaces, blank-padded to 20 bytes,
// and the code; details by code.
enum class PersonFile { kKishu, kChou };
KensakuResult GPersonInKensaku(PersonFile kind, const std::string& text, bool activeOnly);

// The file the jockey or trainer search reads: this year's, else last
// year's; empty when neither exists.
std::string PersonKensakuFile(PersonFile kind);

}  // namespace tavrin
