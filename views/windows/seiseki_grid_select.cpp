/*
 * Parks the result grid's current row below the runners and clears the selection, with OnClick
 * detached during the move.
 */
#include "views/windows/seiseki_grid_select.h"

#include <functional>
#include <utility>

#include "views/seiseki_state.h"
#include "views/windows/seiseki_form.h"

namespace tavrin {

void DeselectSeisekiRow() {
  if (!SeisekiForm) return;
  ui::TStringGrid& g = SeisekiForm->SeiGrid;
  // 16 runners park on row 19, 20 runners on row 21; the row count must cover it first.
  const int r = SeiTousuu <= 18 ? 19 : SeiTousuu + 1;
  g.SetRowCount(r + 1);
  SetSeiGridRow(r);
  g.SetTopRow(1);
  g.Invalidate();
  SeiSelUma = 0;
}

void SetSeiGridRow(int row) {
  if (!SeisekiForm) return;
  ui::TStringGrid& g = SeisekiForm->SeiGrid;
  // Moving the row from code is no click of the user.
  std::function<void()> click = std::move(g.OnClick);
  g.OnClick = nullptr;
  g.SetRow(row);
  g.OnClick = std::move(click);
}

}  // namespace tavrin
