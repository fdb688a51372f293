/*
 * Shows a modal ranking that knows its explorer only through the callbacks of NoruKyuushaSource
 * and its texts through a RankingLook. ShowNoruKyuusha copies the periods, the heading and the
 * explorer's bounds into the form; on show the form centres itself and fills the grid. A new
 * period makes the explorer collect again and the grid is refilled, while choosing a person closes
 * the window first and then collects. The grid row, counted from 1, links a click to a person.
 */
#include "explorers/windows/kishu_ranking_form.h"

#include <algorithm>
#include <utility>

#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sjis_search.h"
#include "core/wait_form.h"
#include "core/window_placement.h"

namespace tavrin {
namespace {

constexpr int kColWidths[kNoruKyuushaCols] = {31, 72, 31, 31, 31, 37, 31, 31, 31, 49, 49, 45, 45};
// At 15 pixels a row, 25 rows take 375 and so fill the grid's height of 368 even for a short
// ranking.
constexpr int kMinRows = 25;

}  // namespace

// Look stays a reference, so the look passed in must live as long as the form; the source is held
// by value.
TNoruKyuushaForm::TNoruKyuushaForm(NoruKyuushaSource source, const RankingLook& look)
    : ui::TForm(look.formName), Look(look), Grid(this, look.grid), source_(std::move(source)) {
  Caption = look.caption;
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  SetClientWidth(569);
  SetClientHeight(481);
  KikanBox.SetBounds(10, 12, 84, 20);
  KikanBox.Style = ui::csDropDownList;
  KikanBox.DropDownCount = 40;
  KikanLbl.SetBounds(12, 35, 10, 13);
  KikanLbl.Font.Color = ui::clWhite;
  KikanLbl.Font.Style = ui::fsBold;
  KikanLbl.Transparent = true;
  if (look.kikanHint) KikanLbl.Hint = look.kikanHint;
  NameLbl.SetBounds(9, 55, 10, 16);
  NameLbl.Font.Height = 15;
  NameLbl.Font.Style = ui::fsBold;
  NameLbl.Font.Color = ui::RGB(255, 255, 128);
  NameLbl.Transparent = true;
  Grid.SetBounds(13, 72, 544, 368);
  Grid.SetColCount(kNoruKyuushaCols);
  Grid.SetFixedCols(0);
  Grid.SetFixedRows(1);
  for (int c = 0; c < kNoruKyuushaCols; ++c) Grid.SetColWidths(c, kColWidths[c]);
  Grid.SetDefaultRowHeight(15);
  Grid.FixedColor = ui::RGB(176, 192, 255);
  Grid.Font.Name = "ＭＳ ゴシック";
  Grid.Font.Height = 12;
  Grid.Color = ui::clWhite;
  Grid.Options |= ui::goRowSelect;
  Grid.SetRowCount(kMinRows);
  Label9.SetBounds(9, 444, 10, 13);
  Label9.Font.Color = ui::clWhite;
  Label9.Transparent = true;
  Label9.SetCaption(look.note);
  TojiruBtn.SetBounds(494, 449, 65, 25);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.Default = true;
  TojiruBtn.ModalResult = ui::mrCancel;

  KikanBox.OnSelect = [this] { KikanBoxSelect(); };
  KikanBox.OnCloseUp = [this] { FocusIfVisible(TojiruBtn); };
  Grid.OnClick = [this] { GridClick(); };
  Grid.OnDblClick = [this] { GridDblClick(); };
  OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FocusIfVisible(TojiruBtn); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] {
    Repaint();
    if (WaitForm && WaitForm->Visible) WaitForm->BringToFront();
  };
}

void TNoruKyuushaForm::FormShow() {
  // A width of 0 means no explorer was given, and the position is left as it is for KeepOnScreen.
  if (ExplorerWidth > 0) {
    Left = ExplorerLeft + ExplorerWidth / 2 - Width / 2;
    Top = ExplorerTop + ExplorerHeight / 2 - Height / 2;
  }
  KeepOnScreen(*this);
  FocusIfVisible(TojiruBtn);
  NoruKyuushaRow header = NoruKyuushaHeader();
  header[1] = Look.nameHeader;
  for (int c = 0; c < kNoruKyuushaCols; ++c) Grid.SetCells(c, 0, header[c]);
  DispNoruKyuusha();
}

void TNoruKyuushaForm::DispNoruKyuusha() {
  KikanLbl.SetCaption(source_.KikanText ? source_.KikanText() : "");
  const std::vector<NoruKyuushaTrainer> tally = source_.Tally ? source_.Tally() : std::vector<NoruKyuushaTrainer>{};
  const std::vector<NoruKyuushaRide> rides = source_.Rides ? source_.Rides() : std::vector<NoruKyuushaRide>{};
  const std::vector<NoruKyuushaRow> rows = NoruKyuushaRows(tally, rides);
  persons_ = static_cast<int>(rows.size());
  // One row for the header and at least one blank row at the end: 30 persons give 32 rows, 3
  // persons give 25.
  Grid.SetRowCount(std::max(persons_ + 2, kMinRows));
  for (int r = 1; r < Grid.RowCount(); ++r)
    for (int c = 0; c < kNoruKyuushaCols; ++c)
      Grid.SetCells(c, r, r <= persons_ ? rows[r - 1][c] : " ");
  // The last row is always blank, so parking the selection there marks nobody; SetTopRow then
  // brings the list back to its start.
  Grid.SetRow(Grid.RowCount() - 1);
  NoruKyuushaLastRow = 0;
  Grid.SetTopRow(1);
  Grid.Repaint();
}

void TNoruKyuushaForm::SelectNoruKyuusha() {
  const int row = NoruKyuushaLastRow;
  if (row < 1 || row > persons_) return;
  {
    // The choice is handed over under a guard of its own, released before the window closes; the
    // later guard lasts until the collection ends.
    UIReadyGuard boxes;
    if (source_.SetChou) source_.SetChou(row);
  }
  Close();
  ModalResult = ui::mrCancel;
  if (source_.Repaint) source_.Repaint();
  // The collection pumps messages: nothing else runs meanwhile.
  UIReadyGuard collecting;
  if (source_.Collect) source_.Collect();
}

void TNoruKyuushaForm::KikanBoxSelect() {
  if (!UIReady) return;
  UIReadyGuard collecting;
  if (source_.SetKikan) source_.SetKikan(KikanBox.ItemIndex());
  if (source_.Collect) source_.Collect();
  DispNoruKyuusha();
}

void TNoruKyuushaForm::GridClick() {
  Grid.Repaint();
  if (!UIReady) return;
  const int row = Grid.Row();
  if (row == NoruKyuushaLastRow) {
    SelectNoruKyuusha();
    return;
  }
  // The first click on a person only remembers the row and a second one selects it. With 3
  // persons, a click on row 10 stores 0, which SelectNoruKyuusha refuses.
  NoruKyuushaLastRow = row <= persons_ ? row : 0;
}

void TNoruKyuushaForm::GridDblClick() {
  if (UIReady) SelectNoruKyuusha();
}

std::string NoruKyuushaHeading(const std::string& name, const RankingLook& look) {
  std::string shown = name;
  // A full-width space is two bytes in Shift-JIS, hence the erase of 2; the search has to respect
  // character boundaries, since a character's second byte and the byte after it can look like one.
  const size_t at = SjisFind(shown, "　");
  if (at != std::string::npos) shown.erase(at, 2);
  return "「" + shown + "」" + look.heading;
}

void ShowNoruKyuusha(const NoruKyuushaSource& source, const ui::TComboBox& periods, const std::string& name,
                     const ui::TForm* explorer, const RankingLook& look) {
  TNoruKyuushaForm form(source, look);
  form.KikanBox.Items.Assign(periods.Items);
  form.KikanBox.SetItemIndex(periods.ItemIndex());
  form.NameLbl.SetCaption(NoruKyuushaHeading(name, look));
  if (explorer) {
    form.ExplorerLeft = explorer->Left;
    form.ExplorerTop = explorer->Top;
    form.ExplorerWidth = explorer->Width;
    form.ExplorerHeight = explorer->Height;
  }
  DialogResult = form.ShowModal();
}

}  // namespace tavrin
