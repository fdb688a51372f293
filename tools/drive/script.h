// The driver's script: one action a line, "#" starts a comment line.
// See docs/drive.md for the language.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drive {

struct Step {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;  // UTF-8; the last argument of a verb
                                  // that takes text runs to the line's end
};

// Parses a script; on a malformed line returns nullopt and sets error to
// "line N: ...".
std::optional<std::vector<Step>> ParseScript(const std::string& text, std::string& error);

// Replaces ${NAME} with the environment variable NAME (empty when unset).
std::string ExpandEnv(const std::string& text);

}  // namespace drive
