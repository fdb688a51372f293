// The CRC-16 that LHA archives keep for each member and header
// (polynomial 0x8005 reflected, initial value 0).
#pragma once

#include <cstddef>
#include <cstdint>

namespace sys {

// Continues crc over size bytes; start with 0.
std::uint16_t Crc16(std::uint16_t crc, const void* data, size_t size);

}  // namespace sys
