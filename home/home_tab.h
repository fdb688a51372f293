// The home tab's lists as the main window creates them: the watch lists of
// horses (this week's entries beside all registrations) and the favourites.
// Filling and handling them comes with the home subsystem.
#pragma once

#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace tavrin {

class THomeTab {
  ui::TTabSheet* sheet_;

 public:
  explicit THomeTab(ui::TTabSheet* sheet);

  // The recent race cards, newest first, after a hint item.
  ui::TComboBox HMRirekiBox{sheet_, "HMRirekiBox"};
  ui::TStringGrid NeraiumaGrid{sheet_, "NeraiumaGrid"};
  ui::TStringGrid NeraiumaKonGrid{sheet_, "NeraiumaKonGrid"};
  ui::TStringGrid OKUmaGrid{sheet_, "OKUmaGrid"};
  ui::TStringGrid OKKishuGrid{sheet_, "OKKishuGrid"};
  ui::TStringGrid OKChouGrid{sheet_, "OKChouGrid"};
  // Sire favourites: kept in the favourites file, not shown on the tab.
  ui::TStringGrid OKShubobaGrid{sheet_, "OKShubobaGrid"};

  // Both watch lists select their blank row 22 and show from row 1.
  void ParkWatchLists();
  // Headers of the six grids; the favourites select their blank last rows
  // and show from row 1.
  void SetInitialState();
};

}  // namespace tavrin
