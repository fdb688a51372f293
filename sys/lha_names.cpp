#include "sys/lha_names.h"

#include <algorithm>
#include <cstdint>

#include "sys/lha.h"
#include "sys/text.h"

namespace sys {
namespace {

unsigned Get16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Get32(const std::uint8_t* p) { return Get16(p) | (std::uint32_t{Get16(p + 2)} << 16); }
std::uint64_t Get64(const std::uint8_t* p) { return Get32(p) | (std::uint64_t{Get32(p + 4)} << 32); }

// The extended header that carries 64-bit compressed and original sizes.
constexpr std::uint8_t kSize64Header = 0x42;

struct RawNames {
  std::string file, dir;
  bool over32Bits = false;
};

// Extended headers (levels 1 to 3): each is its size (width bytes: 4 on
// level 3, else 2; the size counts the header from its own type byte on
// through the next header's size field), type, data. Collects the file
// (0x01) and folder (0x02, parts split by 0xFF) names and the 64-bit sizes.
void ReadExtendedHeaders(const std::uint8_t* raw, size_t len, size_t pos, size_t width, RawNames& names) {
  while (pos + width <= len) {
    const size_t size = width == 4 ? Get32(raw + pos) : Get16(raw + pos);
    if (size < width + 1 || size > len - pos) return;
    const std::uint8_t type = raw[pos + width];
    const std::uint8_t* data = raw + pos + width + 1;
    const size_t dataLen = size - width - 1;
    if (type == 0x01) names.file.assign(reinterpret_cast<const char*>(data), dataLen);
    if (type == 0x02) names.dir.assign(reinterpret_cast<const char*>(data), dataLen);
    if (type == kSize64Header && dataLen >= 16) {
      names.over32Bits = Get64(data) > UINT32_MAX || Get64(data + 8) > UINT32_MAX;
    }
    pos += size;
  }
}

std::string UpToNul(const std::string& field) { return field.substr(0, field.find('\0')); }

RawNames ReadRawNames(const LHAFileHeader& header) {
  const std::uint8_t* raw = header.raw_data;
  const size_t len = header.raw_data_len;
  RawNames names;
  if (header.header_level <= 1) {
    if (len < 22 || 22u + raw[21] > len) return names;
    names.file.assign(reinterpret_cast<const char*>(raw) + 22, raw[21]);
    // Level 1: CRC (2) and OS (1) follow the name, then the extended headers.
    if (header.header_level == 1) ReadExtendedHeaders(raw, len, 22 + raw[21] + 3, 2, names);
  } else if (header.header_level == 2) {
    ReadExtendedHeaders(raw, len, 24, 2, names);
  } else if (header.header_level == 3) {
    ReadExtendedHeaders(raw, len, 28, 4, names);
  }
  return names;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

LhaHeaderFacts ReadLhaHeader(const LHAFileHeader& header) {
  const RawNames raw = ReadRawNames(header);
  LhaHeaderFacts facts;
  facts.over32Bits = raw.over32Bits;
  const std::string dir = UpToNul(raw.dir);
  for (char c : dir) facts.name += (c == '\xFF') ? '\\' : c;
  if (!facts.name.empty() && facts.name.back() != '\\' && !IsFullWidthAt(facts.name, facts.name.size() - 1)) {
    facts.name += '\\';
  }
  facts.name += UpToNul(raw.file);
  // '/' is never a trail byte, so it is always a separator.
  std::replace(facts.name.begin(), facts.name.end(), '/', '\\');
  return facts;
}

std::vector<std::string> LhaNameParts(const std::string& name) {
  std::vector<std::string> parts(1);
  for (size_t pos = 0; pos < name.size();) {
    const int length = SjisCharLength(name, pos);
    if (length == 1 && name[pos] == '\\') {
      parts.emplace_back();
    } else {
      parts.back().append(name, pos, length);
    }
    pos += length;
  }
  return parts;
}

bool IsSafeLhaName(const std::string& name) {
  if (name.empty() || name[0] == '\\') return false;
  for (const std::string& part : LhaNameParts(name)) {
    if (part == ".." || part.find(':') != std::string::npos) return false;
  }
  return true;
}

bool IsFileLhaName(const std::string& name) {
  if (!IsSafeLhaName(name) || name.size() >= sizeof ArcEntryInfo::FileName) return false;
  const std::vector<std::string> parts = LhaNameParts(name);
  return std::none_of(parts.begin(), parts.end(), [](const std::string& part) { return part.empty() || part == "."; });
}

std::string LhaNameKey(const std::string& name) {
  std::string key = name;
  for (size_t pos = 0; pos < key.size();) {
    const int length = SjisCharLength(key, pos);
    // A trail byte may be a letter: only single-byte characters have a case.
    if (length == 1) key[pos] = AsciiLower(key[pos]);
    pos += length;
  }
  return key;
}

}  // namespace sys
