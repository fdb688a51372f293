/*
 * Looks up a planned fault for a call in the feed's faults.txt and uses it up by one.
 * TakeFeedFault reads all the lines, has ParseFaultLine take them apart until one matches the call
 * and spec, and writes the file back with that line changed. The count is kept in the file alone,
 * so it carries over from one call, or one run of the program, to the next.
 */
#include "sys/feed_faults.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace sys {
namespace {

// One fault line taken apart.
struct FaultLine {
  std::string call;
  std::string code;  // as written, with its sign
  int count = 0;
  std::string spec;
};

bool IsDigits(const std::string& text) {
  // At most nine digits keep atoi within an int: 999999999 is below 2147483647.
  return text.size() <= 9 && IsAllDigits(text);
}

bool SameCall(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::optional<FaultLine> ParseFaultLine(const std::string& line) {
  std::istringstream words(line);
  std::vector<std::string> fields;
  for (std::string word; words >> word;) fields.push_back(word);
  if (fields.size() < 3 || fields.size() > 4 || fields[0].starts_with('#')) return std::nullopt;
  const std::string& code = fields[1];
  const bool signedCode = code.starts_with('-') || code.starts_with('+');
  // The sign is taken off for this check only; the code keeps it, because TakeFeedFault later
  // looks for the "+".
  if (!IsDigits(signedCode ? code.substr(1) : code) || !IsDigits(fields[2])) return std::nullopt;
  FaultLine fault{fields[0], code, std::atoi(fields[2].c_str()), fields.size() == 4 ? fields[3] : ""};
  if (fault.count < 1 || (!fault.spec.empty() && fault.spec.size() != 4)) return std::nullopt;
  return fault;
}

}  // namespace

std::optional<FeedFault> TakeFeedFault(const std::string& feedDir, const std::string& call, const std::string& spec) {
  const std::string path = feedDir + "/faults.txt";
  if (!FileExists(path)) return std::nullopt;
  const std::optional<std::vector<std::string>> lines = ReadLines(path);
  if (!lines) return std::nullopt;
  for (size_t i = 0; i < lines->size(); ++i) {
    const std::optional<FaultLine> fault = ParseFaultLine((*lines)[i]);
    if (!fault || !SameCall(fault->call, call) || (!fault->spec.empty() && fault->spec != spec)) continue;
    std::string rewritten;
    // Other lines are copied as read. "JVOpen -502 2 RACE" comes back as "JVOpen -502 1 RACE", and
    // the next match drops it.
    for (size_t j = 0; j < lines->size(); ++j) {
      if (j != i) {
        rewritten += (*lines)[j] + "\n";
      } else if (fault->count > 1) {
        rewritten += fault->call + " " + fault->code + " " + std::to_string(fault->count - 1) +
                     (fault->spec.empty() ? "" : " " + fault->spec) + "\n";
      }
    }
    if (!WriteWholeFile(path, rewritten)) return std::nullopt;
    // atoi accepts either sign: "+2" gives code 2 with aboveCount set, "-502" gives -502 without
    // it.
    return FeedFault{std::atoi(fault->code.c_str()), fault->code.starts_with('+')};
  }
  return std::nullopt;
}

}  // namespace sys
