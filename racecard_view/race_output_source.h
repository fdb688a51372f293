// The open race's prediction as the export window writes it: the header's
// labels and boxes, the runner rows in the order the prediction page shows
// them with their indices, marks and comments, and the ticket panel.
#pragma once

#include "core/output_sources.h"

namespace tavrin {

OutputRaceSource RaceOutputSource();

}  // namespace tavrin
