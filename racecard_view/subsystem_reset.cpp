/*
 * Sets the pointers and the open flag of the live panel and the race picker directly, and leaves
 * hover state, scroll button and templates to their own reset routines.
 */
#include "racecard_view/subsystem_reset.h"

#include "racecard_view/card_hover_state.h"
#include "racecard_view/course_page.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/page_templates.h"
#include "racecard_view/race_select_form.h"
#include "racecard_view/yosou_templates.h"

namespace tavrin {

void ResetRaceCardViewSubsystem() {
  JikkyouForm = nullptr;
  JikkyouOpen = false;
  RaceSelectForm = nullptr;
  ResetCardHoverState();
  ReleaseCourseScrollButton();
  ResetPageTemplates();
  ResetYosouTemplates();
}

}  // namespace tavrin
