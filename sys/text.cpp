/*
 * Converts text between CP932 and UTF-8 through iconv, and steps through Shift-JIS bytes one
 * character at a time. Both conversions return pure ASCII text as it came and send the rest
 * through one shared loop, which differs only in the descriptor and in the rule for skipping bad
 * input. The round-trip and printable tests are built on these conversions. The counting and
 * cutting functions need no iconv: they walk from the first byte, since a byte's value alone does
 * not tell a lead byte from a trail byte.
 */
#include "sys/text.h"

#include <cerrno>
#include <iconv.h>

namespace sys {
namespace {

// One pair of conversion descriptors per thread, opened on first use.
class Converters {
 public:
  Converters()
      : toUtf8_(iconv_open("UTF-8", "CP932")), toSjis_(iconv_open("CP932", "UTF-8")) {}
  ~Converters() {
    // iconv_open reports failure as -1, which must not be passed to iconv_close.
    if (toUtf8_ != kNone) iconv_close(toUtf8_);
    if (toSjis_ != kNone) iconv_close(toSjis_);
  }
  Converters(const Converters&) = delete;
  Converters& operator=(const Converters&) = delete;

  iconv_t ToUtf8() const { return toUtf8_; }
  iconv_t ToSjis() const { return toSjis_; }

  static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

 private:
  iconv_t toUtf8_;
  iconv_t toSjis_;
};

// A descriptor carries conversion state, so two threads must not use one at the same time.
Converters& ThreadConverters() {
  thread_local Converters converters;
  return converters;
}

bool IsSjisTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// Bytes to skip over one bad Shift-JIS character at p.
size_t BadSjisLength(const char* p, size_t left) {
  const auto c = static_cast<unsigned char>(p[0]);
  // Both bytes go only if the second could be a trail byte: after a stray 0x81, a line feed
  // survives.
  if (IsSjisLeadByte(c) && left >= 2 && IsSjisTrailByte(static_cast<unsigned char>(p[1]))) return 2;
  return 1;
}

// Bytes to skip over one bad UTF-8 sequence at p: the byte and its continuations.
size_t BadUtf8Length(const char* p, size_t left) {
  size_t n = 1;
  while (n < left && n < 4 && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) ++n;
  return n;
}

// Bytes below 0x80 are the same characters in CP932 and UTF-8: a text of
// them alone (a store path, most often) needs no conversion.
bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Runs cd over in; each character it rejects becomes '?'.
std::string Convert(iconv_t cd, std::string_view in, size_t (*badLength)(const char*, size_t)) {
  std::string out;
  if (cd == Converters::kNone) return out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // Double-byte characters mostly grow from 2 bytes to 3. Half-width kana grow from 1 to 3: 100 of
  // them get 166 bytes, need 300, and fit after one doubling.
  out.resize(in.size() * 3 / 2 + 16);
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  size_t used = 0;
  while (inLeft > 0) {
    char* outPtr = out.data() + used;
    size_t outLeft = out.size() - used;
    const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    // Counted before the result is looked at, because iconv keeps what it converted ahead of an
    // error.
    used = out.size() - outLeft;
    if (result != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    // EILSEQ or EINVAL: replace the bad character and go on after it.
    const size_t skip = badLength(inPtr, inLeft);
    // The skip is at least 1, so the loop always ends.
    inPtr += skip;
    inLeft -= skip;
    if (used == out.size()) out.resize(out.size() * 2);
    out[used++] = '?';
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(used);
  return out;
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
  if (IsAscii(sjis)) return std::string(sjis);
  return Convert(ThreadConverters().ToUtf8(), sjis, BadSjisLength);
}

std::string Utf8ToSjis(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return Convert(ThreadConverters().ToSjis(), utf8, BadUtf8Length);
}

// A bad byte fails because it comes back as '?': a lone 0x81 returns as 0x3F.
bool SjisRoundTrips(std::string_view s) { return Utf8ToSjis(SjisToUtf8(s)) == s; }

bool IsPrintableSjis(std::string_view s, bool allowTab) {
  for (const char c : s) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && !(allowTab && c == '\t')) || byte == 0x7F) return false;
  }
  return SjisRoundTrips(s);
}

bool IsSjisLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool IsHalfWidthKana(unsigned char c) { return c >= 0xA1 && c <= 0xDF; }

int SjisCharLength(std::string_view s, size_t pos) {
  if (pos >= s.size()) return 0;
  return IsSjisLeadByte(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size() ? 2 : 1;
}

size_t SjisCharCount(std::string_view s) {
  size_t count = 0;
  for (size_t pos = 0; pos < s.size(); pos += SjisCharLength(s, pos)) ++count;
  return count;
}

bool IsFullWidthAt(std::string_view s, size_t pos) {
  size_t start = 0;
  // In 0x83 0x41, position 1 lies within the character starting at 0, so it counts as full-width
  // although 0x41 alone is "A".
  while (start < s.size()) {
    const int length = SjisCharLength(s, start);
    if (pos < start + length) return length == 2;
    start += length;
  }
  return false;
}

std::string SjisSafeLeft(std::string_view s, size_t maxBytes) {
  size_t end = 0;
  while (end < s.size()) {
    const size_t next = end + SjisCharLength(s, end);
    // With "A" and a double-byte character, a limit of 2 keeps 1 byte.
    if (next > maxBytes) break;
    end = next;
  }
  return std::string(s.substr(0, end));
}

std::string SjisWholeChars(std::string_view s) {
  size_t end = 0;
  while (end < s.size()) {
    const size_t next = end + SjisCharLength(s, end);
    // A length of 1 for a lead byte means its trail is absent; 0x83 0x83 is one whole character
    // and stays.
    if (next == s.size() && next - end == 1 && IsSjisLeadByte(static_cast<unsigned char>(s[end]))) break;
    end = next;
  }
  return std::string(s.substr(0, end));
}

bool IsAllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace sys
