// The modal window of the trainers-for-jockey ranking: a grid of the
// explorer's trainers; its period box re-runs the explorer's collection and
// a chosen trainer becomes the explorer's trainer filter.
#pragma once

#include <cstdint>
#include <string>

#include "explorers/kishu_ranking.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/lists.h"

namespace tavrin {

class TNoruKyuushaForm : public ui::TForm {
 public:
  explicit TNoruKyuushaForm(NoruKyuushaSource source);

  ui::TComboBox KikanBox{this, "KikanBox"};
  ui::TLabel KikanLbl{this, "KikanLbl"};
  ui::TLabel NameLbl{this, "NameLbl"};
  ui::TStringGrid ChouGrid{this, "ChouGrid"};
  ui::TLabel Label9{this, "Label9"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // Fills the grid from the explorer's tally and rides.
  void DispNoruKyuusha();
  // Hands the trainer of the last clicked row to the explorer and closes.
  void SelectNoruKyuusha();
  void KikanBoxSelect();
  void ChouGridClick();
  void ChouGridDblClick();
  // Centres on the explorer (its bounds), header, grid.
  void FormShow();

  // The grid row clicked last; 0 for none.
  int NoruKyuushaLastRow = 0;
  // Where the explorer lies, for centring.
  int ExplorerLeft = 0, ExplorerTop = 0, ExplorerWidth = 0, ExplorerHeight = 0;

 private:
  NoruKyuushaSource source_;
  int trainers_ = 0;
};

// The heading of the window for a jockey's name.
std::string NoruKyuushaHeading(const std::string& jockeyName);

// The explorer's "よく乗る厩舎": the window created on source, its period box
// a copy of periods, shown modally over explorer and released.
void ShowNoruKyuusha(const NoruKyuushaSource& source, const ui::TComboBox& periods,
                     const std::string& jockeyName, const ui::TForm* explorer);

}  // namespace tavrin
