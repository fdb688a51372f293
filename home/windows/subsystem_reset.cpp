/*
 * Puts the browse tabs back to their start by calling each page's or list's own reset in a fixed
 * order.
 */
#include "home/windows/subsystem_reset.h"

#include "home/windows/day_prediction_page.h"
#include "home/windows/leading_page.h"
#include "home/windows/neraiuma_list.h"
#include "home/windows/okiniiri_list.h"
#include "home/windows/seiseki_page.h"

namespace tavrin {

void ResetHomeWindows() {
  ResetDayPredictionPage();
  ResetSeisekiPage();
  ResetLeadingPages();
  ResetNeraiumaList();
  ResetOkiniiriList();
}

}  // namespace tavrin
