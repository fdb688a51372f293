/*
 * Judges names by their form alone, without touching the disk. Only ASCII letters are folded when
 * names are compared, and an accepted file name is rebuilt from the caller's prefix and year
 * rather than copied as it was found.
 */
#include "exchange/migration_names.h"

#include "sys/text.h"

namespace tavrin {
namespace {

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

}  // namespace

bool StartsWithNoCase(std::string_view name, std::string_view prefix) {
  return name.size() >= prefix.size() && SameNoCase(name.substr(0, prefix.size()), prefix);
}

std::optional<std::string> OldFileName(std::string_view name, std::string_view prefix,
                                       std::string_view year, std::size_t count) {
  constexpr std::string_view kExt = ".dat";
  // The exact length comes first, so no substr below can start past the end: "MM", "2024" and 9
  // ask for 2 + 4 + 9 + 4 = 19 bytes.
  if (name.size() != prefix.size() + year.size() + count + kExt.size()) return std::nullopt;
  if (!StartsWithNoCase(name, prefix)) return std::nullopt;
  if (name.substr(prefix.size(), year.size()) != year) return std::nullopt;
  if (!SameNoCase(name.substr(name.size() - kExt.size()), kExt)) return std::nullopt;
  std::string canonical(prefix);
  canonical += year;
  // "mm2024ab1cdefgh.DAT" comes out as "MM2024AB1CDEFGH.dat".
  for (char c : name.substr(prefix.size() + year.size(), count)) {
    if (!IsAsciiAlnum(c)) return std::nullopt;
    canonical += Upper(c);
  }
  return canonical + std::string(kExt);
}

bool IsYearFolderName(std::string_view name) {
  if (name.size() != 4) return false;
  for (char c : name)
    if (c < '0' || c > '9') return false;
  return true;
}

bool IsHiddenName(std::string_view name) { return !name.empty() && name.front() == '.'; }

bool IsHostileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return true;
  for (std::size_t i = 0; i < name.size();) {
    // Goes by whole Shift-JIS characters: the second byte of a two-byte one may be 0x5C, which is
    // no backslash there.
    const int length = sys::SjisCharLength(name, i);
    const char c = name[i];
    if (length == 1 && (c == '/' || c == '\\' || c == ':' || c == '?' || static_cast<unsigned char>(c) < 0x20))
      return true;
    // A length of 0 still moves on one byte, so the loop ends.
    i += length > 0 ? static_cast<std::size_t>(length) : 1;
  }
  return false;
}

}  // namespace tavrin
