/*
 * Turns a press on the index page's image into a runner's row and opens that runner's dialog.
 */
#include "racecard_view/dogaishi_column.h"

#include "core/run_state.h"
#include "prediction/windows/dogaishi_in_form.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/page_layout.h"

namespace tavrin {
namespace {

constexpr PagePanel kSSDogaishiColumn{950, kHeaderHeight, 41};

}  // namespace

void ShisuDogaishiColumnClick(int x, int y) {
  if (!UIReady || RunnerCount <= 0) return;
  const PagePanel& p = kSSDogaishiColumn;
  // The right and bottom edges are exclusive, which keeps SelUma below within 1..RunnerCount.
  if (x < p.Left || x >= p.Right() || y < p.Top || y >= p.Top + PagePanel::kRowPitch * RunnerCount) return;
  MouseX = x;
  MouseY = y;
  SelUma = (y - p.Top) / PagePanel::kRowPitch + 1;
  ShowDogaishiIn(SelUma);
}

}  // namespace tavrin
