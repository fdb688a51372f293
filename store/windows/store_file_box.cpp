#include "store/windows/store_file_box.h"

#include <algorithm>
#include <cstddef>

#include "core/shown_fault.h"
#include "core/shared_files.h"

namespace tavrin {
namespace {

// Files named in the box at most (three lines each: what failed, the file,
// why); the rest are counted.
constexpr std::size_t kNamedFiles = 2;

}  // namespace

std::vector<std::string> FileFaultLines(const std::vector<FileFault>& files) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < files.size() && i < kNamedFiles; ++i) {
    // What failed, then the file on a line of its own, named from the
    // program folder as the user finds it there, then why.
    const std::string text = ShownFaultText(files[i].Text(), files[i].path);
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      lines.push_back(text.substr(at, end - at));
      at = end + 1;
    }
  }
  if (files.size() > kNamedFiles) lines.push_back("（ほかに" + std::to_string(files.size() - kNamedFiles) + "個のファイル）");
  return lines;
}

void ShowStoreFileFault(const FileFault& fault) {
  if (!fault.Failed()) return;
  std::string text;
  for (const std::string& line : FileFaultLines({fault})) text += (text.empty() ? "" : "\n") + line;
  ShowErrorBox(text);
}

}  // namespace tavrin
