/*
 * Only delegates: each module clears its own globals, and the order shown touches nothing here. A
 * module that gains program-wide state of its own needs its reset call added, or its values
 * outlive the reset.
 */
#include "racecard/subsystem_reset.h"

#include "racecard/course_races.h"
#include "racecard/day_file_cache.h"
#include "racecard/kako_trend.h"
#include "racecard/nominee_ranking.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_lines.h"
#include "racecard/race_day_state.h"
#include "racecard/runner_comments.h"
#include "racecard/training.h"

namespace tavrin {

void ResetRaceCardSubsystem() {
  ResetKakoTrend();
  ForgetCourseRaces();
  ResetRaceCardState();
  ResetOddsState();
  ResetTrainingState();
  ResetCommentState();
  ResetRaceDayState();
  ResetNomineeRanking();
  ResetRaceDayLineGlobals();
  ClearDayFileCache();
}

}  // namespace tavrin
