// The venue blocks of a race-day line, as the balance tab's tests write them.
#pragma once

#include <string>

namespace tavrin {

// A venue block of a race-day line: 28 bytes.
inline std::string Block(const std::string& text) { return text + std::string(28 - text.size(), ' '); }

}  // namespace tavrin
