/*
 * Reads the outcome of an export back out of its result lines. A line is matched by its ending,
 * the file name is cut from its front, and the names are turned into the one line at the bottom of
 * the result window. The endings must therefore stay the same text that the archive code writes.
 */
#include "exchange/old_jravan_run.h"

#include "core/text_routines.h"
#include "exchange/old_jravan_archive.h"

namespace tavrin {
namespace {

// The file names of the lines that end in "…" and ending.
std::vector<std::string> NamesEndingIn(const std::vector<std::string>& lines, const char* ending) {
  const std::string tail = std::string("…") + ending;
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    if (!line.ends_with(tail)) continue;
    // The name runs up to the first "("; a line without one is taken whole.
    names.push_back(line.substr(0, line.find('(')));
  }
  return names;
}

// "N件（first）" or "N件（first など）".
std::string CountAndFirst(const std::vector<std::string>& names) {
  // names must not be empty, which both callers check first. The text closes the "【" that they
  // open.
  return ToZenkaku(std::to_string(names.size())) + "件（" + names.front() + (names.size() > 1 ? " など）】" : "）】");
}

}  // namespace

std::vector<std::string> OldJravanUnwritten(const std::vector<std::string>& lines) {
  return NamesEndingIn(lines, kOldJravanPackFailed);
}

std::vector<std::string> OldJravanRefused(const std::vector<std::string>& lines) {
  return NamesEndingIn(lines, kOldJravanDamaged);
}

std::string OJKekkaUnwrittenLine(const std::vector<std::string>& unwritten) {
  if (unwritten.empty()) return {};
  return "【書き込めなかったファイル：" + CountAndFirst(unwritten);
}

std::string OJKekkaRefusedLine(const std::vector<std::string>& refused) {
  if (refused.empty()) return {};
  return "【データ破損のため生成しなかったファイル：" + CountAndFirst(refused);
}

std::string OJKekkaLine(const std::vector<std::string>& lines, bool shortage) {
  if (lines.empty()) return kOJKekkaNone;
  const std::vector<std::string> unwritten = OldJravanUnwritten(lines);
  if (!unwritten.empty()) return OJKekkaUnwrittenLine(unwritten);
  const std::vector<std::string> refused = OldJravanRefused(lines);
  if (!refused.empty()) return OJKekkaRefusedLine(refused);
  // Shortage is told only when no archive was unwritten or refused.
  return shortage ? kOJKekkaShort : kOJKekkaDone;
}

}  // namespace tavrin
