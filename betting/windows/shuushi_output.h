// The balance breakdown handed to the export window.
#pragma once

#include "core/output_sources.h"

namespace tavrin {

// The balance tab as the export writes it: the chosen year and breakdown,
// the update date, every row of the summary grid.
OutputBalanceSource ShuushiOutputSource();

}  // namespace tavrin
