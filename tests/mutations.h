// Seeded damage for the readers of the user's files and of the store: what a
// damaged disk, a half-finished edit or a stray paste makes of a file. The
// same seed gives the same run, so a failure names a mutation that can be
// repeated.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace tavrin::test {

// Writes bytes as a new file at path (ASCII), plainly: replacing a file in
// place makes the file system wait for the disk, thousands of times a run.
inline void PutNewFile(const std::string& path, const std::string& bytes) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::ofstream(path, std::ios::binary) << bytes;
}

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : rng_(seed) {}

  // One to three damages of bytes: a byte changed (to a digit, a sign, a
  // blank, a line break, a Shift-JIS lead byte or anything), a byte put in
  // or taken out, a run cut out, a line doubled, dropped or moved, a stray
  // line put in. Never returns the bytes unchanged unless they are empty.
  std::string Mutate(const std::string& bytes) {
    std::string out = bytes;
    const int damages = Below(3) + 1;
    for (int d = 0; d < damages && !out.empty(); ++d) Damage(out);
    if (out == bytes && !bytes.empty()) out.push_back(AnyByte());
    return out;
  }

  std::uint32_t Below(std::uint32_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::uint32_t>(0, n - 1)(rng_); }

 private:
  char AnyByte() {
    static const char kPicks[] = "0123456789-+ \r\n\x81\x82\x88\xE0\xFC\x80\xA0\xFF\x00";
    return Below(4) == 0 ? static_cast<char>(Below(256)) : kPicks[Below(sizeof kPicks - 1)];
  }

  // The lines of bytes with their breaks, so that joining gives bytes back.
  static std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      end = end == std::string::npos ? bytes.size() : end + 1;
      lines.push_back(bytes.substr(start, end - start));
      start = end;
    }
    return lines;
  }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line;
    return bytes;
  }

  void Damage(std::string& b) {
    const std::size_t at = Below(static_cast<std::uint32_t>(b.size()));
    switch (Below(8)) {
      case 0:
      case 1:
        b[at] = AnyByte();
        break;
      case 2:
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), AnyByte());
        break;
      case 3:
        b.erase(at, 1 + Below(4));
        break;
      case 4: {
        std::vector<std::string> lines = Lines(b);
        const std::size_t i = Below(static_cast<std::uint32_t>(lines.size()));
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
        b = Joined(lines);
        break;
      }
      case 5: {
        std::vector<std::string> lines = Lines(b);
        if (lines.size() > 1) lines.erase(lines.begin() + Below(static_cast<std::uint32_t>(lines.size())));
        b = Joined(lines);
        break;
      }
      case 6: {
        std::vector<std::string> lines = Lines(b);
        const std::size_t i = Below(static_cast<std::uint32_t>(lines.size()));
        const std::size_t j = Below(static_cast<std::uint32_t>(lines.size()));
        std::swap(lines[i], lines[j]);
        b = Joined(lines);
        break;
      }
      default: {
        static const char* const kStrays[] = {"\r\n", "0\r\n", "100\r\n", "-5\r\n", "junk\r\n", "\x82\xA0\r\n"};
        std::vector<std::string> lines = Lines(b);
        const std::size_t i = Below(static_cast<std::uint32_t>(lines.size() + 1));
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), kStrays[Below(6)]);
        b = Joined(lines);
        break;
      }
    }
  }

  std::mt19937 rng_;
};

}  // namespace tavrin::test
