// Comment records of the 競馬道OnLine comment day files for the tests of
// the result window's comments, and the names they are looked up by.
#pragma once

#include <string>

namespace tavrin::test {

inline constexpr int kRec = 3010;

// A comment record of a current-generation file.
inline std::string Record(const std::string& name, const std::string& ninki, const std::string& jockey,
                          const std::string& paper) {
  std::string r(kRec, ' ');
  r.replace(27, name.size(), name);
  r.replace(76, 2, ninki);
  r.replace(91, jockey.size(), jockey);
  r.replace(1051, paper.size(), paper);
  return r;
}

inline std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// An 18-byte KOL name field: the name, then half-width blanks.
inline std::string KolName(const std::string& name) { return name + std::string(18 - name.size(), ' '); }

// A 36-byte stored name: the name, then full-width blanks.
inline std::string StoreName(const std::string& name) {
  std::string s = name;
  while (s.size() < 36) s += "　";
  return s;
}

}  // namespace tavrin::test
