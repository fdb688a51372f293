// The breeding-horse lookups behind the pedigree window: one HN record by
// breeding number, and the ancestor table of a horse built from them.
// Touches no control.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "store/store_faults.h"

namespace tavrin {

// One breeding horse as a lookup found it (Shift-JIS, fixed widths).
struct KettouHorse {
  std::string Name;              // [36] normalised
  std::string Number;            // [10] breeding number
  std::string BirthYear = "0000";
  std::string ColorCode = "00";  // coat colour code
  std::string SireNumber;        // [10]
  std::string DamNumber;         // [10]
};

// The result of the last LookupKettouHorse, kept until the next one; whether
// that lookup met a damaged HN file or one that could not be read.
inline KettouHorse KettouLookup;
inline bool KettouReadFailed = false;

// The HN file a lookup reads: kind 1 the sire files, 2 the dam files, chosen
// by characters 9 and 10 of number.
std::string KettouHNFile(int kind, const std::string& number);

enum class HNScan { kFound, kNotFound, kReadError };

// What the lookups call once per record they read, so that the windows stay
// painted; may be empty.
using KettouPump = std::function<void()>;

// Scans the HN file at path (read through the store's memory) record by
// record from the start for number (data kind not consulted; the first match
// wins), calling pump once per record. Found: into horse. A file that is
// damaged or cannot be read gives kReadError, noted in faults.
HNScan ScanHNFile(const std::string& path, const std::string& number, KettouHorse& horse, StoreFaults& faults,
                  const KettouPump& pump = {});

// ScanHNFile into KettouLookup; kReadError sets KettouReadFailed and gives
// false.
bool ScanHNFileForHorse(const std::string& path, const std::string& number, StoreFaults& faults,
                        const KettouPump& pump = {});

// Clears KettouLookup, then looks number up in the files of kind. An empty
// number gives false at once.
bool LookupKettouHorse(int kind, const std::string& number, StoreFaults& faults, const KettouPump& pump = {});

// One ancestor of the table; empty name and number when unknown.
struct KettouEntry {
  std::string Name;
  std::string Number;
  std::string BirthYear = "0000";
  std::string ColorCode = "00";
};

// Five generations: generation g (1 parents .. 5) holds 2^g entries at
// positions 1 .. 2^g; (g, p) has its sire at (g + 1, 2p - 1) and its dam at
// (g + 1, 2p). Index [g][p]; row 0 and column 0 unused.
inline constexpr int kKettouGenerations = 5;
using KettouTable = std::array<std::array<KettouEntry, 33>, kKettouGenerations + 1>;

inline KettouTable KettouAncestors;

// Builds one half of table: half 1 the sire's side from entry (1, 1), half 2
// the dam's side from (1, 2). The generation-1 entry keeps the normalised
// name when its record is not found. False when an HN file is damaged or
// could not be read (noted in faults); the half then stays as far as it got.
bool BuildKettouHalf(KettouTable& table, int half, const std::string& name, const std::string& number,
                     StoreFaults& faults, const KettouPump& pump = {});

// Whether all sixteen fifth-generation sires have a name.
bool KettouComplete(const KettouTable& table);

}  // namespace tavrin
