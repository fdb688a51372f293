// The count of the stored records (races, runners, horses, breeding horses,
// course records) per year and in all, shown in the memo window.
#pragma once

namespace tavrin {

// Counts under the busy window (the user may cancel) and shows the report.
void ShowJVDataCounts();

}  // namespace tavrin
