// The report of the stored records' counts (store/data_counts.h), counted
// under the busy window and shown in the memo window.
#pragma once

namespace tavrin {

// Counts the store under the busy window (CountStoredRecords) and shows the
// report in the memo window; the message "not set up" when the year list is
// empty. Closing the busy window stops the count after the file in hand,
// with no report; a file that cannot be read is reported and stops it too.
void ShowJVDataCounts();

}  // namespace tavrin
