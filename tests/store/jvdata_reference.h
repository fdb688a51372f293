// The reference records of the data service (real records, one per type,
// and the published layout table) in the reference folder's jvdata. A test
// that needs them starts with REQUIRE_REFERENCE("jvdata", "layouts.tsv").
#pragma once

#include <optional>
#include <string>

#include "sys/whole_file.h"
#include "tests/reference_data.h"

namespace tavrin::test {

inline std::string JVDataDir() { return test_reference::ReferenceDir("jvdata"); }

// The sample record of a type ("RA"), or of a file name stem ("UM_old").
inline std::optional<std::string> ReadSample(const std::string& stem) {
  return sys::ReadWholeFile(JVDataDir() + "/samples/" + stem + ".rec");
}

}  // namespace tavrin::test
