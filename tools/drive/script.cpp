/*
 * Turns script text into steps and fills in environment variables. ParseScript cuts each line into
 * a verb and its arguments by the verb's entry in the Verbs table, and stops at the first bad
 * line. The argument counts checked here are what lets the handlers index args without testing its
 * size, so an entry and its handler must change together. ExpandEnv is not applied while parsing:
 * handlers call it when a step runs, so they see variables set by earlier steps.
 */
#include "tools/drive/script.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace drive {

namespace {

// Verb -> (fixed arguments before the text, whether a text argument follows).
struct Shape {
  int words;
  bool text;
  // One more word may follow the fixed ones: "wait-form TMain 500" gives two arguments, "wait-form
  // TMain" one.
  bool optionalLast;
};

const std::map<std::string, Shape>& Verbs() {
  static const std::map<std::string, Shape> verbs = {
      {"start", {0, false, false}},       {"env", {1, true, false}},
      {"wait-form", {1, false, true}},    {"click", {1, false, false}},
      {"enter", {1, true, false}},        {"select", {1, true, false}},
      {"key", {2, false, false}},         {"answer", {2, false, false}},
      {"advance", {1, false, false}},     {"wait", {1, false, false}},
      {"print", {1, false, false}},       {"expect", {1, true, false}},
      {"screenshot", {2, false, false}},  {"close", {1, false, false}},
      {"expect-line", {2, true, false}},  {"print-file", {1, false, false}},
      {"expect-file", {1, false, false}}, {"expect-no-file", {1, false, false}},
      {"expect-folder", {1, false, false}}, {"clock", {1, false, false}},
      {"expect-clock", {1, false, false}}, {"kill", {0, false, false}},
      {"wait-file", {1, false, true}},   {"mouse", {3, false, false}},
      {"append-line", {1, true, false}},  {"expect-focus", {1, false, false}},
      {"answer-file", {1, true, false}},
      {"set-line", {2, true, false}},     {"screenshot-screen", {1, false, false}},
      {"expect-row", {2, true, false}},   {"expect-checked", {2, false, false}},
      {"copy-folder", {2, false, false}}, {"expect-same-file", {2, false, false}},
      {"printer", {1, false, false}},     {"answer-print", {1, false, false}},
      {"remove-records", {3, false, true}},
      {"make-link", {2, false, false}},   {"make-fifo", {1, false, false}},
      {"remove-file", {1, false, false}},
  };
  return verbs;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

std::optional<std::vector<Step>> ParseScript(const std::string& text, std::string& error) {
  std::vector<Step> steps;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // Trim also drops "\r", so a script with CRLF line ends parses alike.
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    Step step;
    step.line = lineNo;
    size_t pos = line.find_first_of(" \t");
    step.verb = line.substr(0, pos);
    auto it = Verbs().find(step.verb);
    if (it == Verbs().end()) {
      error = "line " + std::to_string(lineNo) + ": unknown action \"" + step.verb + "\"";
      return std::nullopt;
    }
    std::string rest = pos == std::string::npos ? std::string() : Trim(line.substr(pos));
    const Shape& shape = it->second;
    for (int i = 0; i < shape.words + (shape.optionalLast ? 1 : 0); ++i) {
      if (rest.empty()) break;
      size_t end = rest.find_first_of(" \t");
      step.args.push_back(rest.substr(0, end));
      rest = end == std::string::npos ? std::string() : Trim(rest.substr(end));
    }
    // Pushed even when empty, so "enter Form.Edit" passes the count check with an empty text.
    // Blanks inside the text are kept.
    if (shape.text) {
      step.args.push_back(rest);
      rest.clear();
    }
    int needed = shape.words + (shape.text ? 1 : 0);
    // Too few words, or words left over: "click A B" leaves "B" in rest.
    if (static_cast<int>(step.args.size()) < needed || !rest.empty()) {
      error = "line " + std::to_string(lineNo) + ": wrong arguments for \"" + step.verb + "\"";
      return std::nullopt;
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

std::string ExpandEnv(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    // One pass, left to right: in "a${X}b" start is 1 and end is 4, the name is "X" and the scan
    // goes on at 5. A value is not scanned again, and a "${" without a "}" after it stays as
    // written.
    size_t start = text.find("${", i);
    if (start == std::string::npos) break;
    size_t end = text.find('}', start);
    if (end == std::string::npos) break;
    out += text.substr(i, start - i);
    const char* value = std::getenv(text.substr(start + 2, end - start - 2).c_str());
    if (value) out += value;
    i = end + 1;
  }
  out += text.substr(i);
  return out;
}

}  // namespace drive
