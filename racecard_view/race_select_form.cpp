/*
 * Lets the user pick a race from a painted grid and opens it in the main window. Showing the form
 * clears the hovered cell and paints; mouse moves set RaceSelectHoverJou and RaceSelectHoverRace
 * and repaint the grid, and a click turns that pair into SelKeibajou and SelRace. ShowRaceSelect
 * waits for the modal result and, on mrOk only, carries the selection into the header's boxes
 * before the card is opened.
 */
#include "racecard_view/race_select_form.h"

#include <algorithm>

#include "core/main_form.h"
#include "core/run_state.h"
#include "core/window_placement.h"
#include "racecard/race_day_state.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/race_select_cells.h"

namespace tavrin {
namespace {

constexpr ui::TColor kCellFrame = ui::RGB(128, 128, 128);

// Text at the label's place in the cell at (left, top), in the label's font
// on ground, cut at the label's box.
void DrawAtLabel(ui::TCanvas& canvas, int left, int top, const ui::TLabel& label, const std::string& text,
                 ui::TColor ground, int dx = 0) {
  // dx moves the text and the left edge of its clip, while the right edge stays at the label's
  // own, so a shifted text still ends inside the label's box.
  const int x = left + label.Left + dx;
  const int y = top + label.Top;
  canvas.Font = label.Font;
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = ground;
  canvas.TextRect(ui::Rect(x, y, left + label.Left + label.Width, y + label.Height), x, y, text);
}

void SetHeaderBox(ui::TComboBox TRaceCardHeader::*box, int index) {
  if (MainForm && MainForm->CardHeader) (MainForm->CardHeader->*box).SetItemIndex(index);
}

}  // namespace

TRaceSelectForm::TRaceSelectForm() : ui::TForm("TRaceSelectForm") {
  Caption = "レースの選択";
  BorderStyle = ui::bsToolWindow;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  // The form sees keys before its focused control does, so Esc reaches FormKeyDown.
  KeyPreview = true;
  SetClientWidth(563);
  SetClientHeight(277);
  // The size follows from the template cell: 2 + 3 * 187 = 563 wide and 1 + 12 * 23 = 277 high. A
  // change to RacePnl or to the grid's counts needs new sizes here and for the client area.
  RaceImg.SetBounds(0, 0, 563, 277);
  RaceImg.Cursor = ui::crHandPoint;
  RacePnl.SetBounds(2, 1, 187, 23);
  RacePnl.Visible = false;
  for (ui::TLabel* label : {&KeibajouLbl, &RaceLbl}) {
    label->AutoSize = false;
    label->Font.Name = "ＭＳ Ｐゴシック";
    label->Font.SetSize(9);
  }
  KeibajouLbl.SetBounds(4, 5, 47, 12);
  RaceLbl.SetBounds(54, 5, 131, 12);
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  RaceImg.OnMouseMove = [this](ui::TShiftState, int x, int y) { RaceImgMouseMove(x, y); };
  RaceImg.OnClick = [this] { RaceImgClick(); };
}

// The template's own place is cell (1, 1): venue 3 starts at 2 + 2 * 187 = 376, race 12 at 1 + 11
// * 23 = 254.
int TRaceSelectForm::CellLeft(int venue) const { return RacePnl.Left + (venue - 1) * RacePnl.Width; }
int TRaceSelectForm::CellTop(int race) const { return RacePnl.Top + (race - 1) * RacePnl.Height; }

void TRaceSelectForm::FormShow() {
  if (MainForm && MainForm->CardHeader) {
    const ui::TPoint at = MainWindowScreenPoint(MainForm->CardHeader->HirakuBtn);
    Left = at.X;
    Top = at.Y;
  }
  KeepOnScreen(*this);
  // With no cell hovered, a click before the first mouse move selects nothing.
  RaceSelectHoverJou = 0;
  RaceSelectHoverRace = 0;
  FormPaint();
}

void TRaceSelectForm::FormActivate() { FormPaint(); }

void TRaceSelectForm::PaintCell(int venue, int race) {
  const bool hovered = venue == RaceSelectHoverJou && race == RaceSelectHoverRace;
  const RaceSelectCell cell = RaceSelectCellOf(venue, race, hovered);
  ui::TCanvas& canvas = RaceImg.Canvas();
  const int left = CellLeft(venue);
  const int top = CellTop(race);
  const int right = left + RacePnl.Width;
  const int bottom = top + RacePnl.Height;
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = kCellFrame;
  // The frame is one pixel left of and above the cell, which is the last pixel column or row of
  // its neighbour: cell 1 fills x 2 to 188 and cell 2 draws its line at 188. Cells must therefore
  // be painted in rising order; repainting one alone would wipe the lines of the cells right of
  // and below it.
  canvas.FillRect(ui::Rect(left - 1, top - 1, right, bottom));
  canvas.Brush.Color = cell.color;
  canvas.FillRect(ui::Rect(left, top, right, bottom));
  if (!cell.exists) return;
  DrawAtLabel(canvas, left, top, KeibajouLbl, cell.jouRace, cell.color);
  DrawAtLabel(canvas, left, top, RaceLbl, cell.race, cell.color, cell.race.starts_with("（") ? -2 : 0);
}

void TRaceSelectForm::FormPaint() {
  UIReadyGuard painting;
  for (int venue = 1; venue <= kRaceSelectVenues; ++venue) {
    for (int race = 1; race <= kRaceSelectRaces; ++race) PaintCell(venue, race);
  }
}

void TRaceSelectForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  if (key != ui::VK_ESCAPE || !UIReady) return;
  key = 0;
  ModalResult = ui::mrCancel;
}

void TRaceSelectForm::RaceImgMouseMove(int x, int y) {
  if (!UIReady || RacePnl.Width <= 0 || RacePnl.Height <= 0) return;
  // Truncated toward zero, so the pixels left of and above the grid count
  // as its first column and row.
  const int venue = (x - RacePnl.Left) / RacePnl.Width + 1;
  // For example (200, 50) gives venue 198 / 187 + 1 = 2 and race 49 / 23 + 1 = 3.
  const int race = (y - RacePnl.Top) / RacePnl.Height + 1;
  if (venue == RaceSelectHoverJou && race == RaceSelectHoverRace) return;
  RaceSelectHoverJou = std::clamp(venue, 1, kRaceSelectVenues);
  RaceSelectHoverRace = std::clamp(race, 1, kRaceSelectRaces);
  FormPaint();
}

void TRaceSelectForm::RaceImgClick() {
  // The hover may rest on a cell without a race, so it is checked before the selection is touched.
  if (!UIReady || !RaceSelectable(RaceSelectHoverJou, RaceSelectHoverRace)) return;
  SelKeibajou = RaceSelectHoverJou;
  SelRace = RaceSelectHoverRace;
  ModalResult = ui::mrOk;
}

void ShowRaceSelect() {
  if (!RaceSelectForm) return;
  const ui::TModalResult result = RaceSelectForm->ShowModal();
  RepaintMainWindow();
  if (result != ui::mrOk) return;
  UIReadyGuard opening;
  // The boxes count from 0, the selection from 1.
  SetHeaderBox(&TRaceCardHeader::KeibajouBox, SelKeibajou - 1);
  SetHeaderBox(&TRaceCardHeader::RaceBox, SelRace - 1);
  ApplyKeibajouSelection();
  RestoreMainWindow();
}

}  // namespace tavrin
