// The text print-out of the export window: its lines on the printer in the
// fixed-pitch face at 10 points, one full-width space in front of each, a
// new page whenever a page is full.
#pragma once

#include <string>
#include <vector>

#include "ui/printers.h"

namespace tavrin {

// Prints one empty line, then the lines, as one job on printer. Throws
// ui::EPrinter when the job cannot start or be finished (the job is then
// dropped).
void PrintOutputLines(ui::TPrinter& printer, const std::vector<std::string>& lines);

}  // namespace tavrin
