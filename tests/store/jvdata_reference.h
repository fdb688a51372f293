// The reference records of the data service (real records, one per type,
// and the published layout table) in the reference folder's jvdata. A test
// that needs them starts with REQUIRE_REFERENCE("jvdata", "layouts.tsv").
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/reference_data.h"

namespace tavrin::test {

inline std::string JVDataDir() { return test_reference::ReferenceDir("jvdata"); }

// The sample record of a type ("RA"), or of a file name stem ("UM_old").
inline std::optional<std::string> ReadSample(const std::string& stem) {
  return sys::ReadWholeFile(JVDataDir() + "/samples/" + stem + ".rec");
}

// One value of a field in a sample record.
struct SampleField {
  std::string type;   // record type, "RA"
  std::string path;   // the layout's field path, "id.JyoCD"
  std::string value;  // the field's bytes
};

// Every value of the fields whose layout path is field or ends in "." field,
// over the current samples (layouts.tsv describes no older layout), every
// repeat of a repeated field included.
inline std::vector<SampleField> SampleFieldValues(const std::string& field) {
  std::vector<SampleField> values;
  const auto lines = sys::ReadLines(JVDataDir() + "/layouts.tsv");
  if (!lines) return values;
  for (const std::string& line : *lines) {
    std::vector<std::string> cols;
    for (std::size_t from = 0;;) {
      const std::size_t tab = line.find('\t', from);
      cols.push_back(line.substr(from, tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    if (cols.size() < 6 || cols[0] == "record_id") continue;
    std::string name = cols[1];
    const std::size_t bracket = name.rfind('[');
    if (bracket != std::string::npos && name.back() == ']') name.erase(bracket);
    if (name != field && !name.ends_with("." + field)) continue;
    const std::optional<std::string> rec = ReadSample(cols[0]);
    if (!rec) continue;
    const std::size_t start = std::stoul(cols[2]) - 1, width = std::stoul(cols[3]);
    const std::size_t repeats = std::stoul(cols[4]), stride = std::stoul(cols[5]);
    for (std::size_t i = 0; i < repeats; ++i) {
      const std::size_t at = start + i * stride;
      if (at + width <= rec->size()) values.push_back({cols[0], cols[1], rec->substr(at, width)});
    }
  }
  return values;
}

}  // namespace tavrin::test
