// The graphic race picker "レースの選択": every race of the loaded day at
// once, one column per venue (three at most) and one row per race (twelve at
// most), drawn on RaceImg from the hidden template panel RacePnl. A click on
// a race closes the picker with mrOk (SelKeibajou and SelRace set); Esc
// closes it with mrCancel. Made at start-up and shown modally by
// ShowRaceSelect.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pictures.h"

namespace tavrin {

class TRaceSelectForm : public ui::TForm {
 public:
  TRaceSelectForm();

  ui::TImage RaceImg{this, "RaceImg"};
  // The template of one cell (its place is the first cell's) and of the two
  // texts within it; never shown.
  ui::TPanel RacePnl{this, "RacePnl"};
  ui::TLabel KeibajouLbl{&RacePnl, "KeibajouLbl"};
  ui::TLabel RaceLbl{&RacePnl, "RaceLbl"};

  void FormShow();
  void FormActivate();
  // Draws every cell with its texts, the hovered one in its hovered colour.
  void FormPaint();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void RaceImgMouseMove(int x, int y);
  void RaceImgClick();

  // Left and top of cell (venue, race) on RaceImg.
  int CellLeft(int venue) const;
  int CellTop(int race) const;

 private:
  void PaintCell(int venue, int race);
};

inline TRaceSelectForm* RaceSelectForm = nullptr;

// Shows the picker modally; a race chosen there is selected in the header's
// boxes and opened (ApplyKeibajouSelection) with the main window restored.
void ShowRaceSelect();

}  // namespace tavrin
