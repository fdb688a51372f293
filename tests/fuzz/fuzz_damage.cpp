/*
 * Derives damaged bytes from sound ones and keeps a capped list of broken checks. Every random
 * choice comes from the generator the caller passes in. The result can equal the input, so a
 * caller that counts damage has to compare the two.
 */
#include "tests/fuzz/fuzz_damage.h"

#include <utility>

#include "sys/whole_file.h"

namespace tavrin {

void FuzzFault(FuzzTally& tally, std::uint64_t seed, const std::string& what) {
  if (tally.faults.size() < 20) tally.faults.push_back("seed " + std::to_string(seed) + ": " + what);
}

std::string Damaged(std::string bytes, FuzzRng& rng) {
  static const char kTricky[] = {'\0', '\r', '\n', '\x81', '\x82', '\x9f', '\xe0', '\xfc', '\xff',
                                 '\x7f', ' ', '0', '9', '1', '\x40', '-', '?', '\\', '/'};
  const auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
  const int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits; ++e) {
    // The position may be one past the last byte: inserting, erasing and resizing accept that,
    // while the cases that index a byte test for it first.
    const std::size_t at = pick(bytes.size() + 1);
    switch (rng() % 9) {
      case 0:
        if (at < bytes.size()) bytes[at] = static_cast<char>(rng());
        break;
      case 1:
        if (at < bytes.size()) bytes[at] = kTricky[pick(sizeof kTricky)];
        break;
      case 2: bytes.erase(at, 1 + pick(16)); break;
      case 3: {
        std::string put(1 + pick(8), '\0');
        for (char& c : put) c = static_cast<char>(rng());
        bytes.insert(at, put);
        break;
      }
      // The piece is copied out before the insert, so abcd with at 1 and length 2 becomes abcbcd.
      case 4: bytes.insert(at, bytes.substr(at, 1 + pick(64))); break;
      case 5: bytes.resize(at); break;
      case 6: bytes.insert(at, "\r\n"); break;
      case 7: {
        std::vector<std::string> lines = sys::SplitLines(bytes);
        // An exchange needs two lines, though both picks may still fall on the same one.
        if (lines.size() < 2) break;
        std::swap(lines[pick(lines.size())], lines[pick(lines.size())]);
        bytes.clear();
        for (const std::string& line : lines) bytes += line + "\r\n";
        break;
      }
      case 8:
        if (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9') bytes[at] = static_cast<char>('0' + rng() % 10);
        break;
    }
  }
  return bytes;
}

}  // namespace tavrin
