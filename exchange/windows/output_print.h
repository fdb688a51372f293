// The text print-out of the export window: its lines on the printer in the
// fixed-pitch face at 10 points, a new page whenever a page is full. The
// lines come as the print-out sets them (OutputPrintedLines,
// exchange/output_lines.h).
#pragma once

#include <string>
#include <vector>

#include "ui/printers.h"

namespace tavrin {

// Prints the lines, one a row, as one job on printer. Throws
// ui::EPrinter when the job cannot start or be finished (the job is then
// dropped).
void PrintOutputLines(ui::TPrinter& printer, const std::vector<std::string>& lines);

}  // namespace tavrin
