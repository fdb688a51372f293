/*
 * Puts the prediction engine's shared state back to its start values in one call. Most modules do
 * it through their own reset function; the one-day table's flags, the card kind and the sort
 * column are plain variables and are assigned directly.
 */
#include "prediction/subsystem_reset.h"

#include "prediction/day_table.h"
#include "prediction/index_day_files.h"
#include "prediction/index_state.h"
#include "prediction/index_table_state.h"
#include "prediction/kaime_file.h"
#include "prediction/kaime_payout.h"
#include "prediction/mark_state.h"
#include "prediction/pace_prediction.h"
#include "prediction/pace_scenario.h"
#include "prediction/prediction_file_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"
#include "prediction/reference_rates.h"
#include "prediction/running_styles.h"
#include "prediction/settled_tickets.h"
#include "prediction/standard_setting.h"
#include "prediction/standard_times.h"
#include "prediction/yosou_row_order.h"

namespace tavrin {

void ResetPredictionSubsystem() {
  ResetKaimePayoutGlobals();
  ForgetSettledTickets();
  IchinichiShown = IchinichiZumi = false;
  ClearDayTable();
  ShowDayTableRow = nullptr;
  YosouCardKind = kCardNone;
  IchinichiScope = kIchinichiNone;
  // Sets the sort column alone; ResetYosouRowOrder below brings the row table back to card order,
  // so that the two agree.
  YosouSorted = kSortCardOrder;
  ResetPredictionState();
  ResetPredictionFileState();
  ResetYosouSettei();
  ResetRunningStyles();
  ResetPacePrediction();
  ResetPaceScenario();
  ResetMarkState();
  ForgetKaimeSaveLst();
  ResetYosouRowOrder();
  ResetIndexState();
  ResetIndexDayFiles();
  ResetReferenceRates();
  ResetIndexTableState();
  // Takes effect even while a StandardTimeTables is alive: requests after this read the table
  // files again.
  ResetStandardTimeTables();
}

}  // namespace tavrin
