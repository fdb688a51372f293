/*
 * Builds the text that tells the user about unusable lines in their files. A reader collects
 * LineFault records, with QuotedText giving a short excerpt for the reason. LineFaultMessage then
 * turns the records into message lines, passing each path it prints through ShownPath. Faults are
 * taken in the order given, and a path is printed again only when it differs from the previous
 * fault's, so faults of one file should stand together.
 */
#include "core/line_faults.h"

#include "core/folders.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::size_t kMessageLines = 10;
// The bytes of a damaged line a reason quotes.
constexpr std::size_t kQuotedBytes = 40;

}  // namespace

std::string QuotedText(std::string_view text) {
  return "「" + sys::SjisSafeLeft(text, kQuotedBytes) + (text.size() > kQuotedBytes ? "…" : "") + "」";
}

// With ExeDir "/a/tav", "/a/tav/x.dat" becomes "x.dat", while "/a/tavern/x.dat" stays whole
// because the character after the prefix is no slash. The size test comes first and keeps
// path[ExeDir.size()] in range.
std::string ShownPath(const std::string& path) {
  if (ExeDir.empty() || path.size() <= ExeDir.size() + 1 || path.compare(0, ExeDir.size(), ExeDir) != 0 ||
      path[ExeDir.size()] != '/')
    return path;
  return path.substr(ExeDir.size() + 1);
}

std::vector<std::string> LineFaultMessage(const std::vector<std::string>& heading,
                                          const std::vector<LineFault>& faults) {
  if (faults.empty()) return {};
  std::vector<std::string> lines = heading;
  std::string path;
  // Needed because path starts empty: a first fault whose own path is empty would otherwise get no
  // path line.
  bool first = true;
  for (std::size_t i = 0; i < faults.size(); ++i) {
    const LineFault& f = faults[i];
    const bool newPath = first || f.path != path;
    // Room for this fault (and its path) and for the closing count line.
    const std::size_t needed = (newPath ? 2 : 1) + (i + 1 < faults.size() ? 1 : 0);
    if (lines.size() + needed > kMessageLines) {
      lines.push_back("（ほか" + std::to_string(faults.size() - i) + "か所）");
      break;
    }
    if (newPath) {
      path = f.path;
      first = false;
      lines.push_back(ShownPath(path));
    }
    lines.push_back("　" + std::to_string(f.line) + "行目: " + f.reason);
  }
  return lines;
}

}  // namespace tavrin
