// Texts of the balance tab's figures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/line_faults.h"

namespace tavrin {

// n right-aligned in width characters; a longer number is shown whole.
std::string ShuushiAmount(std::int64_t n, size_t width);
inline std::string ShuushiCount(std::int64_t n, size_t width) { return ShuushiAmount(n, width); }
// part ÷ whole × 100, rounded half up; 0 when whole is below 1.
std::int64_t ShuushiRate(std::int64_t part, std::int64_t whole);
// The framework's error box for a failed file operation of the tab.
void ReportShuushiFault(const std::string& message);
// The message window naming the ticket-file lines that were left out of a
// total; nothing without faults.
void ReportKaimeFaults(const std::vector<LineFault>& faults);

}  // namespace tavrin
