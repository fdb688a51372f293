#include "racecard_view/past_race_marking.h"

namespace tavrin {

void MarkSameCourseRaces() {}
void ClearMarkedCells() {}

}  // namespace tavrin
