#include "home/subsystem_reset.h"

#include "home/day_prediction_page.h"

namespace tavrin {

void ResetHomeSubsystem() {
  ResetDayPredictionPage();
}

}  // namespace tavrin
