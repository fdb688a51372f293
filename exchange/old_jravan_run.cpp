#include "exchange/old_jravan_run.h"

#include "exchange/old_jravan_archive.h"

namespace tavrin {

std::vector<std::string> OldJravanUnwritten(const std::vector<std::string>& lines) {
  const std::string failed = std::string("…") + kOldJravanPackFailed;
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    if (!line.ends_with(failed)) continue;
    names.push_back(line.substr(0, line.find('(')));
  }
  return names;
}

}  // namespace tavrin
