#include "sys/crc16.h"

#include <array>

namespace sys {
namespace {

// Table k gives the CRC of a byte followed by k zero bytes, so that eight
// bytes are folded in with eight lookups that do not wait on each other.
using Tables = std::array<std::array<std::uint16_t, 256>, 8>;

constexpr Tables MakeTables() {
  Tables tables{};
  for (unsigned i = 0; i < 256; ++i) {
    std::uint16_t value = static_cast<std::uint16_t>(i);
    for (int bit = 0; bit < 8; ++bit) {
      value = (value & 1) ? static_cast<std::uint16_t>((value >> 1) ^ 0xA001) : static_cast<std::uint16_t>(value >> 1);
    }
    tables[0][i] = value;
  }
  for (std::size_t k = 1; k < tables.size(); ++k) {
    for (unsigned i = 0; i < 256; ++i) {
      const std::uint16_t before = tables[k - 1][i];
      tables[k][i] = static_cast<std::uint16_t>((before >> 8) ^ tables[0][before & 0xFF]);
    }
  }
  return tables;
}

constexpr Tables kTables = MakeTables();

}  // namespace

std::uint16_t Crc16(std::uint16_t crc, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    // The CRC's two bytes meet the first two data bytes; the other six come in as they are.
    const unsigned b0 = (crc ^ bytes[i]) & 0xFF;
    const unsigned b1 = ((crc >> 8) ^ bytes[i + 1]) & 0xFF;
    crc = static_cast<std::uint16_t>(kTables[7][b0] ^ kTables[6][b1] ^ kTables[5][bytes[i + 2]] ^
                                     kTables[4][bytes[i + 3]] ^ kTables[3][bytes[i + 4]] ^ kTables[2][bytes[i + 5]] ^
                                     kTables[1][bytes[i + 6]] ^ kTables[0][bytes[i + 7]]);
  }
  for (; i < size; ++i) {
    crc = static_cast<std::uint16_t>((crc >> 8) ^ kTables[0][(crc ^ bytes[i]) & 0xFF]);
  }
  return crc;
}

}  // namespace sys
