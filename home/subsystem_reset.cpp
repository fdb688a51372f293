#include "home/subsystem_reset.h"

#include "home/day_prediction_page.h"
#include "home/leading_page.h"
#include "home/neraiuma_list.h"
#include "home/okiniiri_list.h"
#include "home/seiseki_page.h"
#include "home/uma_rank_state.h"

namespace tavrin {

void ResetHomeSubsystem() {
  ResetDayPredictionPage();
  ResetUmaRankState();
  ResetSeisekiPage();
  ResetLeadingPages();
  ResetNeraiumaList();
  ResetOkiniiriList();
}

}  // namespace tavrin
