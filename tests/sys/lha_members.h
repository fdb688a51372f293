// Hand-made LHA bytes for tests: a level-0 member stored under any name, as
// another archiver may spell it.
#pragma once

#include <cstdint>
#include <string>

#include "sys/crc16.h"

namespace sys::test {

inline void Put16(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 2; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline void Put32(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::uint16_t Crc(const std::string& data) { return Crc16(0, data.data(), data.size()); }

// One level-0 member holding data stored (-lh0-, or method) under name.
inline std::string StoredMember(const std::string& name, const std::string& data,
                                const std::string& method = "-lh0-") {
  std::string header = method;
  Put32(header, data.size());
  Put32(header, data.size());
  Put32(header, 0x00210000);  // 1980-01-01
  header += '\x20';
  header += '\0';
  header += static_cast<char>(name.size());
  header += name;
  Put16(header, Crc(data));
  unsigned sum = 0;
  for (char c : header) sum += static_cast<unsigned char>(c);
  return std::string(1, static_cast<char>(header.size())) + static_cast<char>(sum & 0xFF) + header + data;
}

// A level-0 archive of one stored member, closed by its 0 byte.
inline std::string StoredArchive(const std::string& name, const std::string& data,
                                 const std::string& method = "-lh0-") {
  return StoredMember(name, data, method) + std::string(1, '\0');
}

}  // namespace sys::test
