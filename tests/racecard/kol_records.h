// Records of the 競馬道OnLine training and comment files for tests, built
// from the fields of store/kol_layouts.h, and their day files under
// KolDataDir.
#pragma once

#include <string>
#include <string_view>

#include "core/folders.h"
#include "store/kol_layouts.h"
#include "store/record_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin::test {

// A record of blanks with fields written into it, each left-aligned and
// blank-padded to its width.
class KolRecord {
 public:
  explicit KolRecord(int length) : rec_(length, ' ') {}

  KolRecord& Put(Field f, std::string_view text) {
    std::string value(text.substr(0, f.width));
    value.resize(f.width, ' ');
    rec_.replace(f.pos - 1, f.width, value);
    return *this;
  }
  // f of the workout block that starts at position block.
  KolRecord& PutBlock(int block, Field f, std::string_view text) {
    return Put({block + f.pos - 1, f.width, f.kind}, text);
  }

  const std::string& Build() const { return rec_; }

 private:
  std::string rec_;
};

// KolDataDir/<yyyy>/<folder>/<prefix><date>.dat, as the KOL importers file it.
inline std::string KolDayFile(const std::string& folder, const std::string& prefix, const std::string& date) {
  return KolDataDir + "/" + date.substr(0, 4) + "/" + folder + "/" + prefix + date + ".dat";
}

// Writes bytes as the day file; false when it could not be written.
inline bool WriteKolDayFile(const std::string& folder, const std::string& prefix, const std::string& date,
                            const std::string& bytes) {
  const std::string path = KolDayFile(folder, prefix, date);
  return sys::ForceDirectories(path.substr(0, path.rfind('/'))) && sys::WriteWholeFile(path, bytes);
}

}  // namespace tavrin::test
