/*
 * Finds where a breeding horse's HN record is stored, reads it from there and copies its fields
 * out as text.
 */
#include "explorers/progeny.h"

#include "store/finders.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {

ShubobaBreedingRecord ReadShubobaBreeding(const std::string& kind, const std::string& code, StoreFaults& faults) {
  ShubobaBreedingRecord b;
  std::string path, rec;
  // Any kind other than "1" is looked up as a broodmare.
  const std::int32_t offset = FindHNRecord(kind == "1" ? 1 : 2, code, path, faults);
  // Without a record the caller gets the defaults: found false and kettou ten zeros.
  if (ReadStoredRecord(path, offset, HN::kLength, rec, faults) != ReadResult::kFound) return b;
  b.found = true;
  b.kettou = FieldText(rec, HN::KettoNum);
  b.birthYear = FieldText(rec, HN::BirthYear);
  b.keiro = FieldText(rec, HN::KeiroCD);
  b.sireCode = FieldText(rec, HN::HansyokuFNum);
  b.damCode = FieldText(rec, HN::HansyokuMNum);
  return b;
}

}  // namespace tavrin
