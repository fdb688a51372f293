/*
 * Lists the horses whose registration was cancelled in a year and packs the list into that year's
 * archive. GenerateMasshouArchive walks the birth-year folders and gathers the lines
 * CollectMasshouHorses finds in each horse file, reusing one buffer for the reading. Packing
 * starts only after the whole scan, when no file was damaged and at least one horse was found.
 */
#include "exchange/old_jravan_masshou.h"

#include <string_view>

#include "core/folders.h"
#include "core/settings.h"
#include "core/wait.h"
#include "exchange/old_jravan_archive.h"
#include "exchange/old_jravan_counts.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_bytes.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr char kKind[] = "(抹消競走馬　　)";
// Counts the year itself: 2020 scans the birth years 1990 to 2020.
constexpr int kYearsScanned = 31;

}  // namespace

std::string CollectMasshouHorses(const std::string& year, const std::string& horseFilePath, std::string& buffer,
                                 StoreFaults& faults) {
  WaitPump();
  ReadStoreBytesInto(horseFilePath, buffer, faults);
  const std::string_view all(buffer);
  const std::size_t length = static_cast<std::size_t>(UM::kLength);
  std::string lines;
  // A rest shorter than a full record at the end of the file is ignored.
  for (std::size_t at = 0; at + length <= all.size(); at += length) {
    const std::string_view horse = all.substr(at, length);
    if (DataKind(horse) == '0' || FieldText(horse, UM::DelKubun) != "1") continue;
    const std::string_view date = FieldText(horse, UM::DelDate);
    if (date.substr(0, 4) != year) continue;
    WaitPump();
    lines += std::string(FieldText(horse, UM::KettoNum));
    // The name field is fixed at 18 bytes to keep the line size: 10 + 18 + 8 + 2 = 38.
    lines += FitOldJravanName(FieldText(horse, UM::Bamei), 18, " ");
    lines += std::string(date);
    lines += "\r\n";
  }
  return lines;
}

std::vector<std::string> GenerateMasshouArchive(const std::string& year, StoreFaults& faults) {
  // The digit check comes first because stoi would throw on letters; 2020 gives "m1200000.lzh".
  if (year.size() != 4 || !sys::IsAllDigits(year)) return {};
  const std::int32_t y = std::stoi(year);
  const std::string name = "m1" + year.substr(2, 2) + "0000.lzh";
  std::string member;
  std::string buffer;
  // Kept apart from faults, which may already hold the caller's earlier ones; only damage met in
  // this scan refuses the archive.
  StoreFaults met;
  {
    WaitScope wait(name + " を生成しています");
    for (std::int32_t born = y - kYearsScanned + 1; born <= y; ++born) {
      const std::string folder = JraDataDir + "/" + std::to_string(born) + "/UM";
      if (!sys::DirectoryExists(folder)) continue;
      bool first = true;
      for (const std::string& file : sys::ListFiles(folder, "UM??????.dat")) {
        if (!first && WaitCancel) return {};
        first = false;
        member += CollectMasshouHorses(year, folder + "/" + file, buffer, met);
      }
    }
  }
  faults.Add(met);
  // A damaged horse file may hold retired horses: no archive without them.
  if (met.Any()) return {OldJravanRefusedLine(name, kKind)};
  if (member.empty()) return {name + kKind + "…引退馬不在のため生成せず"};
  WaitPump();
  const bool packed = PackOldJravanArchive(OJHozonDir + "/" + name, {{"JracDelu.dat", member}});
  WaitPump();
  return {OldJravanArchiveLine(name, kKind, packed)};
}

}  // namespace tavrin
