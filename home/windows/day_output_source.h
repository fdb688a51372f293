// The one-day table as the export window writes it: the date label, and per
// venue its label, going boxes, column headings and race rows.
#pragma once

#include "core/output_sources.h"

namespace tavrin {

OutputDaySource DayOutputSource();

}  // namespace tavrin
