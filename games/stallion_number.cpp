/*
 * Finds a stallion's full breeding number from its name and the first eight characters of its
 * code. The ending is not known from these, so the files for endings "00" to "99" are searched in
 * turn, and the first record matching both prefix and normalized name wins.
 */
#include "games/stallion_number.h"

#include <memory>
#include <string_view>

#include "core/folders.h"
#include "core/text_routines.h"
#include "store/layouts_master.h"
#include "store/record.h"
#include "store/store_bytes.h"
#include "store/store_layout.h"
#include "sys/fs.h"

namespace tavrin {

std::string StallionBreedingNumber(const std::string& name, const std::string& code, StoreFaults& faults) {
  const std::string prefix = code.substr(0, 8);
  const std::string wanted = NormalizeName(name);
  // An empty name must stop here, or it would match a record whose name is blank.
  if (prefix.size() != 8 || wanted.empty()) return "";
  // The last two digits of a number choose its file: one file per ending.
  for (int nn = 0; nn < 100; ++nn) {
    const std::string ending = std::string(1, static_cast<char>('0' + nn / 10)) + static_cast<char>('0' + nn % 10);
    const std::string path = HNFilePath(JraDataDir, "1", ending);
    if (!sys::FileExists(path)) continue;
    // faults should come in empty: one left from an earlier call ends the search at the first file
    // that exists.
    const std::shared_ptr<const std::string> bytes = StoreBytesAt(path, faults);
    // A damaged file may hold the stallion: the search ends on it.
    if (faults.Any()) return "";
    if (!bytes) continue;
    const std::string_view file = *bytes;
    for (std::size_t at = 0; at + HN::kLength <= file.size(); at += HN::kLength) {
      const std::string_view rec = file.substr(at, HN::kLength);
      if (DataKind(rec) == '0') continue;
      const std::string_view number = FieldText(rec, HN::HansyokuNum);
      if (number.substr(0, 8) != prefix) continue;
      if (NormalizeName(std::string(FieldText(rec, HN::Bamei))) == wanted) return std::string(number);
    }
  }
  return "";
}

}  // namespace tavrin
