/*
 * Turns clicks in the four roster grids into picks or opened detail windows. The picked rows are
 * shared with the member commands, which act on them.
 */
#include "games/windows/member_picks.h"

#include <cstdint>

#include "core/main_form.h"
#include "games/windows/game_page.h"
#include "games/game_state.h"
#include "games/windows/game_tab.h"

namespace tavrin {
namespace {

void Pick(ui::TStringGrid TGameTab::*grid, std::int32_t& picked, void (*open)()) {
  if (!MainForm || !MainForm->GameTab) return;
  const std::int32_t row = (MainForm->GameTab->*grid).Row();
  // With row 1 picked, a click on row 3 just stores 3; a second click there finds the rows equal
  // and opens the member. The stored row stays unchanged on opening.
  if (row == picked) {
    open();
  } else {
    picked = row;
  }
}

}  // namespace

void GUmaGridClick() { Pick(&TGameTab::GUmaGrid, SelUmaRow, OpenTeamUma); }
void GUmaGridDblClick() { OpenTeamUma(); }
void GShubobaGridClick() { Pick(&TGameTab::GShubobaGrid, SelShubobaRow, OpenTeamShuboba); }
void GShubobaGridDblClick() { OpenTeamShuboba(); }
void GKishuGridClick() { Pick(&TGameTab::GKishuGrid, SelKishuRow, OpenTeamKishu); }
void GKishuGridDblClick() { OpenTeamKishu(); }
void GChouGridClick() { Pick(&TGameTab::GChouGrid, SelChouRow, OpenTeamChou); }
void GChouGridDblClick() { OpenTeamChou(); }

}  // namespace tavrin
