// The reference records of the data service (real records, one per type,
// and the published layout table), kept in shared/reference/jvdata beside
// the repository. Tests that need them skip when the folder is missing.
#pragma once

#include <optional>
#include <string>

#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin::test {

// shared/reference/jvdata beside the repository: this file is
// <repo>/tests/store/jvdata_reference.h.
inline std::string JVDataDir() {
  std::string path = __FILE__;
  for (int up = 0; up < 3; ++up) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    path.erase(slash);
  }
  return path + "/../shared/reference/jvdata";
}

inline bool HaveJVData() { return sys::FileExists(JVDataDir() + "/layouts.tsv"); }

// The sample record of a type ("RA"), or of a file name stem ("UM_old").
inline std::optional<std::string> ReadSample(const std::string& stem) {
  return sys::ReadWholeFile(JVDataDir() + "/samples/" + stem + ".rec");
}

}  // namespace tavrin::test
