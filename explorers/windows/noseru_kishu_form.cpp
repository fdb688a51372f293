/*
 * Ranks the jockeys of the trainer explorer's collected runs in a modal window that works directly
 * on the Chou2 globals. ShowNoseruKishu copies the period list and the name from Chou2Form, and
 * FormShow fills the grid through NoseruKishuRows. Changing the period or picking a jockey writes
 * the choice back to the explorer and runs SearchChouSeiseki. The tally, the grid rows and the
 * explorer's jockey box are matched by one number counted from 1.
 */
#include "explorers/windows/noseru_kishu_form.h"

#include <algorithm>

#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sjis_search.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "explorers/windows/chou2_form.h"
#include "explorers/windows/chou2_rows.h"

namespace tavrin {
namespace {

// The widths add up to 514, which leaves 30 of the grid's 544 pixels for lines and a scroll bar.
constexpr int kColWidths[kNoruKyuushaCols] = {31, 72, 31, 31, 31, 37, 31, 31, 31, 49, 49, 45, 45};
constexpr int kMinRows = 25;

}  // namespace

TNoseruKishuForm::TNoseruKishuForm() : ui::TForm("TNoseruKishuForm") {
  Caption = "よく頼む騎手";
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
  KikanLbl.Hint = "中央・地方・海外全てを含めた成績で集計されます。";
  NameLbl.SetBounds(9, 55, 10, 16);
  NameLbl.Font.Height = 15;
  NameLbl.Font.Style = ui::fsBold;
  NameLbl.Font.Color = ui::RGB(255, 255, 128);
  NameLbl.Transparent = true;
  KishuGrid.SetBounds(13, 72, 544, 368);
  KishuGrid.SetColCount(kNoruKyuushaCols);
  KishuGrid.SetFixedCols(0);
  KishuGrid.SetFixedRows(1);
  for (int c = 0; c < kNoruKyuushaCols; ++c) KishuGrid.SetColWidths(c, kColWidths[c]);
  KishuGrid.SetDefaultRowHeight(15);
  KishuGrid.FixedColor = ui::RGB(176, 192, 255);
  KishuGrid.Font.Name = "ＭＳ ゴシック";
  KishuGrid.Font.Height = 12;
  KishuGrid.Color = ui::clWhite;
  KishuGrid.Options |= ui::goRowSelect;
  KishuGrid.SetRowCount(kMinRows);
  Label9.SetBounds(9, 444, 10, 13);
  Label9.Font.Color = ui::clWhite;
  Label9.Transparent = true;
  Label9.SetCaption("※騎手名を２回クリックすると、その騎手に依頼した時の戦績の詳細が見られます。");
  TojiruBtn.SetBounds(494, 449, 65, 25);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.Default = true;
  TojiruBtn.ModalResult = ui::mrCancel;

  KikanBox.OnSelect = [this] { KikanBoxSelect(); };
  KikanBox.OnCloseUp = [this] { FocusIfVisible(TojiruBtn); };
  KishuGrid.OnClick = [this] { KishuGridClick(); };
  KishuGrid.OnDblClick = [this] { KishuGridDblClick(); };
  OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FocusIfVisible(TojiruBtn); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] {
    Repaint();
    if (WaitForm && WaitForm->Visible) WaitForm->BringToFront();
  };
}

std::vector<NoruKyuushaRow> NoseruKishuRows() {
  std::vector<NoruKyuushaTrainer> tally;
  // Tally and rows both start at index 1 and include the count itself, so a count of 0 gives an
  // empty list.
  for (std::int32_t k = 1; k <= Chou2KishuCount; ++k) {
    tally.push_back({Chou2Tally[k].KishuCode, Chou2Tally[k].KishuName, Chou2Tally[k].Count});
  }
  std::vector<NoruKyuushaRide> runs;
  for (std::int32_t i = 1; i <= Chou2RowCount; ++i) {
    const Kishu2Ride& r = Chou2Rows[i];
    // A run with an empty JyoName is left out of the runs handed on, yet the tally's Count above
    // is passed on unchanged.
    if (!r.JyoName.empty()) runs.push_back({r.KishuCode, r.Chakujun, r.Ninki, r.TanHaitou, r.FukuHaitou});
  }
  return NoruKyuushaRows(tally, runs);
}

void TNoseruKishuForm::FormShow() {
  if (Chou2Form) {
    Left = Chou2Form->Left + Chou2Form->Width / 2 - Width / 2;
    Top = Chou2Form->Top + Chou2Form->Height / 2 - Height / 2;
  }
  KeepOnScreen(*this);
  FocusIfVisible(TojiruBtn);
  NoruKyuushaRow header = NoruKyuushaHeader();
  header[1] = " 騎手名";
  for (int c = 0; c < kNoruKyuushaCols; ++c) KishuGrid.SetCells(c, 0, header[c]);
  FillNoseruKishuGrid(*this);
}

void FillNoseruKishuGrid(TNoseruKishuForm& form) {
  form.KikanLbl.SetCaption(Chou2Form ? Chou2Form->KikanLbl.Caption : "");
  const std::vector<NoruKyuushaRow> rows = NoseruKishuRows();
  // jockeys_ must follow each refill, since clicks and picks test their row against it.
  form.jockeys_ = static_cast<int>(rows.size());
  ui::TStringGrid& grid = form.KishuGrid;
  grid.SetRowCount(std::max(form.jockeys_ + 2, kMinRows));
  // Rows past the last jockey are overwritten with a blank, or a shorter list would leave names of
  // the longer one before it.
  for (int r = 1; r < grid.RowCount(); ++r)
    for (int c = 0; c < kNoruKyuushaCols; ++c) grid.SetCells(c, r, r <= form.jockeys_ ? rows[r - 1][c] : " ");
  grid.SetRow(grid.RowCount() - 1);
  form.NoseruKishuLastRow = 0;
  grid.SetTopRow(1);
  grid.Repaint();
}

void PickNoseruKishu(TNoseruKishuForm& form) {
  const int row = form.NoseruKishuLastRow;
  if (row < 1 || row > form.jockeys_ || !Chou2Form) return;
  {
    UIReadyGuard box;
    // The grid row is used unshifted as the box index, so row 1 must be the box's item 1. The
    // guard covers only this change and is gone before the search.
    Chou2Form->KishuBox.SetItemIndex(row);
  }
  form.Close();
  form.ModalResult = ui::mrCancel;
  // The explorer is redrawn after the window over it closed and before the search starts;
  // Chou2KishuSel is also set first, as the search takes no argument.
  Chou2Form->Update();
  Chou2KishuSel = row;
  SearchChouSeiseki();
}

void TNoseruKishuForm::KikanBoxSelect() {
  if (!UIReady || !Chou2Form) return;
  {
    UIReadyGuard box;
    Chou2Form->KikanBox.SetItemIndex(KikanBox.ItemIndex());
  }
  // Should ItemIndex be -1 for no selection, max makes it 0, where the cast alone would give 255.
  Chou2Kikan = static_cast<std::uint8_t>(std::max(KikanBox.ItemIndex(), 0));
  SearchChouSeiseki();
  FillNoseruKishuGrid(*this);
}

void TNoseruKishuForm::KishuGridClick() {
  KishuGrid.Repaint();
  if (!UIReady) return;
  const int row = KishuGrid.Row();
  if (row == NoseruKishuLastRow) {
    PickNoseruKishu(*this);
    return;
  }
  // Rows past the last jockey store 0, which no row below the header equals, so clicking a blank
  // row twice picks nobody.
  NoseruKishuLastRow = row <= jockeys_ ? row : 0;
}

void TNoseruKishuForm::KishuGridDblClick() {
  if (UIReady) PickNoseruKishu(*this);
}

std::string NoseruKishuHeading(const std::string& trainerName) {
  std::string name = trainerName;
  const size_t at = SjisFind(name, "　");
  if (at != std::string::npos) name.erase(at, 2);
  return "「" + name + "」調教師 よく依頼する騎手・鞍数順";
}

void ShowNoseruKishu() {
  if (!Chou2Form) return;
  TNoseruKishuForm form;
  form.KikanBox.Items.Assign(Chou2Form->KikanBox.Items);
  // The items are copied before the index, which refers to them.
  form.KikanBox.SetItemIndex(Chou2Form->KikanBox.ItemIndex());
  form.NameLbl.SetCaption(NoseruKishuHeading(Chou2Form->ChoumeiLbl.Caption));
  DialogResult = form.ShowModal();
}

}  // namespace tavrin
