#include "exchange/old_jravan_run.h"

#include "core/text_routines.h"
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

std::string OJKekkaUnwrittenLine(const std::vector<std::string>& unwritten) {
  if (unwritten.empty()) return {};
  return "【書き込めなかったファイル：" + ToZenkaku(std::to_string(unwritten.size())) + "件（" + unwritten.front() +
         (unwritten.size() > 1 ? " など）】" : "）】");
}

std::string OJKekkaLine(const std::vector<std::string>& lines, bool shortage) {
  if (lines.empty()) return kOJKekkaNone;
  const std::vector<std::string> unwritten = OldJravanUnwritten(lines);
  if (!unwritten.empty()) return OJKekkaUnwrittenLine(unwritten);
  return shortage ? kOJKekkaShort : kOJKekkaDone;
}

}  // namespace tavrin
