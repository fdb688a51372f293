/*
 * Reads breeding-horse records from the store files and grows a pedigree table from them.
 * BuildKettouHalf clears one side, sets its first name and lets FillAncestor recurse, one
 * LookupKettouHorse per ancestor. The result and the failure flag travel in the globals
 * KettouLookup and KettouReadFailed, which the next lookup overwrites, so they must be used or
 * copied before it.
 */
#include "explorers/kettou_lookup.h"

#include <memory>
#include <string_view>

#include "core/folders.h"
#include "core/text_routines.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_bytes.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

constexpr std::size_t kRecord = HN::kLength;

void TakeRecord(std::string_view rec, const std::string& number, KettouHorse& horse) {
  horse.Name = NormalizeName(std::string(FieldText(rec, HN::Bamei)));
  horse.Number = number;
  horse.BirthYear = std::string(FieldText(rec, HN::BirthYear));
  horse.ColorCode = std::string(FieldText(rec, HN::KeiroCD));
  horse.SireNumber = std::string(FieldText(rec, HN::HansyokuFNum));
  horse.DamNumber = std::string(FieldText(rec, HN::HansyokuMNum));
}

// Looks one ancestor up and, when found, fills entry (g, p) and goes on
// with its parents while g < 5. False when an HN file is damaged or cannot
// be read (noted in faults).
bool FillAncestor(KettouTable& table, int g, int p, int kind, const std::string& number, StoreFaults& faults,
                  const KettouPump& pump) {
  // A missing record or an empty number ends this branch as a success with its parents left blank.
  // Only a read failure gives false, and the && below then stops the rest of the recursion.
  if (!LookupKettouHorse(kind, number, faults, pump)) return !KettouReadFailed;
  // A copy, because the recursive calls overwrite KettouLookup while the dam's number is still
  // needed.
  const KettouHorse found = KettouLookup;
  table[g][p] = KettouEntry{found.Name, found.Number, found.BirthYear, found.ColorCode};
  if (g == kKettouGenerations) return true;
  return FillAncestor(table, g + 1, 2 * p - 1, 1, found.SireNumber, faults, pump) &&
         FillAncestor(table, g + 1, 2 * p, 2, found.DamNumber, faults, pump);
}

}  // namespace

std::string KettouHNFile(int kind, const std::string& number) {
  const std::string nn = number.size() >= 10 ? number.substr(8, 2) : std::string();
  return HNFilePath(JraDataDir, std::to_string(kind), nn);
}

HNScan ScanHNFile(const std::string& path, const std::string& number, KettouHorse& horse, StoreFaults& faults,
                  const KettouPump& pump) {
  // A collector of its own, so that faults the caller already holds from other files do not turn
  // this scan into a read error.
  StoreFaults met;
  const std::shared_ptr<const std::string> bytes = StoreBytesAt(path, met);
  faults.Add(met);
  if (met.Any()) return HNScan::kReadError;
  if (!bytes) return HNScan::kNotFound;
  const std::string_view all = *bytes;
  // The bound leaves out a tail shorter than one record.
  for (std::size_t at = 0; at + kRecord <= all.size(); at += kRecord) {
    if (pump) pump();
    const std::string_view rec = all.substr(at, kRecord);
    if (FieldText(rec, HN::HansyokuNum) == number) {
      TakeRecord(rec, number, horse);
      return HNScan::kFound;
    }
  }
  return HNScan::kNotFound;
}

bool ScanHNFileForHorse(const std::string& path, const std::string& number, StoreFaults& faults,
                        const KettouPump& pump) {
  const HNScan scan = ScanHNFile(path, number, KettouLookup, faults, pump);
  KettouReadFailed = scan == HNScan::kReadError;
  return scan == HNScan::kFound;
}

bool LookupKettouHorse(int kind, const std::string& number, StoreFaults& faults, const KettouPump& pump) {
  // number must not refer into KettouLookup, since this reset would empty it before the search.
  KettouLookup = KettouHorse{};
  KettouReadFailed = false;
  if (number.empty()) return false;
  return ScanHNFileForHorse(KettouHNFile(kind, number), number, faults, pump);
}

bool BuildKettouHalf(KettouTable& table, int half, const std::string& name, const std::string& number,
                     StoreFaults& faults, const KettouPump& pump) {
  const int kind = half == 1 ? 1 : 2;
  // Reset the half: entry (g, p) belongs to it when p lies in the first or
  // second half of generation g.
  for (int g = 1; g <= kKettouGenerations; ++g) {
    const int width = 1 << (g - 1);
    // In generation 3 width is 4, so half 1 clears positions 1 to 4 and half 2 clears 5 to 8.
    for (int p = 1 + (kind - 1) * width; p <= kind * width; ++p) table[g][p] = KettouEntry{};
  }
  table[1][kind].Name = NormalizeName(name);
  return FillAncestor(table, 1, kind, kind, number, faults, pump);
}

bool KettouComplete(const KettouTable& table) {
  // Odd positions are the sires. After a build, a name here also means that the four records
  // leading to it were found.
  for (int p = 1; p <= 32; p += 2) {
    if (table[5][p].Name.empty()) return false;
  }
  return true;
}

}  // namespace tavrin
