#include "core/line_faults.h"

namespace tavrin {
namespace {

constexpr std::size_t kMessageLines = 10;

}  // namespace

std::vector<std::string> LineFaultMessage(const std::string& heading, const std::vector<LineFault>& faults) {
  if (faults.empty()) return {};
  std::vector<std::string> lines{heading};
  std::string path;
  for (std::size_t i = 0; i < faults.size(); ++i) {
    const LineFault& f = faults[i];
    // Room for this fault (and its path) and for the closing count line.
    const std::size_t needed = (f.path != path ? 2 : 1) + (i + 1 < faults.size() ? 1 : 0);
    if (lines.size() + needed > kMessageLines) {
      lines.push_back("（ほか" + std::to_string(faults.size() - i) + "か所）");
      break;
    }
    if (f.path != path) {
      path = f.path;
      lines.push_back(path);
    }
    lines.push_back("　" + std::to_string(f.line) + "行目: " + f.reason);
  }
  return lines;
}

}  // namespace tavrin
