// The home tab as the main window creates it: the button that opens a race
// card, the watch lists of horses (this week's entries beside all
// registrations) and the favourites. Filling and handling the lists comes
// with the home subsystem.
#pragma once

#include "ui/controls.h"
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
  // Opens the race-day picker, as the race-card tab's open command.
  ui::TButton HMHirakuBtn{sheet_, "HMHirakuBtn"};
  ui::TButton NRKenkyuBtn{sheet_, "NRKenkyuBtn"};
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
