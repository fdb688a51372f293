#include "explorers/progeny.h"

#include "core/folders.h"
#include "core/text_routines.h"
#include "store/finders.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/whole_file.h"

namespace tavrin {

ShubobaBreedingRecord ReadShubobaBreeding(const std::string& kind, const std::string& code) {
  ShubobaBreedingRecord b;
  std::string path, rec;
  const std::int32_t offset = FindHNRecord(kind == "1" ? 1 : 2, code, path);
  if (ReadStoredRecord(path, offset, HN::kLength, rec) != ReadResult::kFound) return b;
  b.found = true;
  b.kettou = FieldText(rec, HN::KettoNum);
  b.birthYear = FieldText(rec, HN::BirthYear);
  b.keiro = FieldText(rec, HN::KeiroCD);
  b.sireCode = FieldText(rec, HN::HansyokuFNum);
  b.damCode = FieldText(rec, HN::HansyokuMNum);
  return b;
}

std::int32_t ShubobaOldestYear() {
  const auto lines = sys::ReadLines(JraDataDir + "/Seireki.dat");
  if (!lines || lines->empty() || lines->back().size() < 5) return 0;
  return ValInt(lines->back().substr(1, 4));
}

}  // namespace tavrin
