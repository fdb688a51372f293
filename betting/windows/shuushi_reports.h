// How the balance tab reports what it could not read.
#pragma once

#include <string>
#include <vector>

#include "core/line_faults.h"

namespace tavrin {

// The framework's error box for a failed file operation of the tab.
void ReportShuushiFault(const std::string& message);
// The message window naming the ticket-file lines that were left out of a
// total; nothing without faults.
void ReportKaimeFaults(const std::vector<LineFault>& faults);

}  // namespace tavrin
