#include "explorers/kettou_lookup.h"

#include <cerrno>
#include <cstring>

#include "core/folders.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/byte_file.h"
#include "sys/fs.h"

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
// with its parents while g < 5. False on a read error.
bool FillAncestor(KettouTable& table, int g, int p, int kind, const std::string& number, const KettouPump& pump) {
  if (!LookupKettouHorse(kind, number, pump)) return !KettouReadFailed;
  const KettouHorse found = KettouLookup;
  table[g][p] = KettouEntry{found.Name, found.Number, found.BirthYear, found.ColorCode};
  if (g == kKettouGenerations) return true;
  return FillAncestor(table, g + 1, 2 * p - 1, 1, found.SireNumber, pump) &&
         FillAncestor(table, g + 1, 2 * p, 2, found.DamNumber, pump);
}

}  // namespace

std::string KettouHNFile(int kind, const std::string& number) {
  const std::string nn = number.size() >= 10 ? number.substr(8, 2) : std::string();
  return HNFilePath(JraDataDir, std::to_string(kind), nn);
}

HNScan ScanHNFile(const std::string& path, const std::string& number, KettouHorse& horse, int* errorNumber,
                  const KettouPump& pump) {
  if (!sys::FileExists(path)) return HNScan::kNotFound;
  sys::ByteFile file;
  const auto fail = [&](int error) {
    if (errorNumber) *errorNumber = error;
    return HNScan::kReadError;
  };
  if (const sys::IoStatus opened = file.Open(path, sys::ByteFile::Mode::kReadOnly); !opened)
    return fail(opened.Error());
  const sys::IoResult<std::uint64_t> size = file.Size();
  if (!size) return fail(size.Error());
  const std::uint64_t records = *size / kRecord;
  std::string rec(kRecord, '\0');
  for (std::uint64_t i = 0; i < records; ++i) {
    if (pump) pump();
    file.Seek(i * kRecord);
    if (file.Read(rec.data(), kRecord) != kRecord) return fail(file.ReadError());
    if (FieldText(rec, HN::HansyokuNum) == number) {
      TakeRecord(rec, number, horse);
      return HNScan::kFound;
    }
  }
  return HNScan::kNotFound;
}

bool ScanHNFileForHorse(const std::string& path, const std::string& number, const KettouPump& pump) {
  int error = 0;
  KettouReadFailed = false;
  switch (ScanHNFile(path, number, KettouLookup, &error, pump)) {
    case HNScan::kFound:
      return true;
    case HNScan::kNotFound:
      return false;
    case HNScan::kReadError:
      break;
  }
  KettouReadFailed = true;
  ShowFileError(path, error, FileOperation::kRead);
  return false;
}

bool LookupKettouHorse(int kind, const std::string& number, const KettouPump& pump) {
  KettouLookup = KettouHorse{};
  KettouReadFailed = false;
  if (number.empty()) return false;
  return ScanHNFileForHorse(KettouHNFile(kind, number), number, pump);
}

bool BuildKettouHalf(KettouTable& table, int half, const std::string& name, const std::string& number,
                     const KettouPump& pump) {
  const int kind = half == 1 ? 1 : 2;
  // Reset the half: entry (g, p) belongs to it when p lies in the first or
  // second half of generation g.
  for (int g = 1; g <= kKettouGenerations; ++g) {
    const int width = 1 << (g - 1);
    for (int p = 1 + (kind - 1) * width; p <= kind * width; ++p) table[g][p] = KettouEntry{};
  }
  table[1][kind].Name = NormalizeName(name);
  return FillAncestor(table, 1, kind, kind, number, pump);
}

bool KettouComplete(const KettouTable& table) {
  for (int p = 1; p <= 32; p += 2) {
    if (table[5][p].Name.empty()) return false;
  }
  return true;
}

}  // namespace tavrin
