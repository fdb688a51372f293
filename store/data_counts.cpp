#include "store/data_counts.h"

namespace tavrin {

void ShowJVDataCounts() {}

}  // namespace tavrin
