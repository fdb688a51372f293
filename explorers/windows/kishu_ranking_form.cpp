#include "explorers/windows/kishu_ranking_form.h"

#include <algorithm>
#include <utility>

#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sjis_search.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "explorers/windows/kishu2_form.h"
#include "explorers/windows/kishu2_rides.h"

namespace tavrin {
namespace {

constexpr int kColWidths[kNoruKyuushaCols] = {31, 72, 31, 31, 31, 37, 31, 31, 31, 49, 49, 45, 45};
constexpr int kMinRows = 25;

}  // namespace

TNoruKyuushaForm::TNoruKyuushaForm(NoruKyuushaSource source)
    : ui::TForm("TNoruKyuushaForm"), source_(std::move(source)) {
  Caption = "よく乗る厩舎";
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
  NameLbl.SetBounds(9, 55, 10, 16);
  NameLbl.Font.Height = 15;
  NameLbl.Font.Style = ui::fsBold;
  NameLbl.Font.Color = ui::RGB(255, 255, 128);
  NameLbl.Transparent = true;
  ChouGrid.SetBounds(13, 72, 544, 368);
  ChouGrid.SetColCount(kNoruKyuushaCols);
  ChouGrid.SetFixedCols(0);
  ChouGrid.SetFixedRows(1);
  for (int c = 0; c < kNoruKyuushaCols; ++c) ChouGrid.SetColWidths(c, kColWidths[c]);
  ChouGrid.SetDefaultRowHeight(15);
  ChouGrid.FixedColor = ui::RGB(176, 192, 255);
  ChouGrid.Font.Name = "ＭＳ ゴシック";
  ChouGrid.Font.Height = 12;
  ChouGrid.Color = ui::clWhite;
  ChouGrid.Options |= ui::goRowSelect;
  ChouGrid.SetRowCount(kMinRows);
  Label9.SetBounds(9, 444, 10, 13);
  Label9.Font.Color = ui::clWhite;
  Label9.Transparent = true;
  Label9.SetCaption("※厩舎（調教師）名を２回クリックすると、その厩舎の馬に乗った戦績の詳細が見られます。");
  TojiruBtn.SetBounds(494, 449, 65, 25);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.Default = true;
  TojiruBtn.ModalResult = ui::mrCancel;

  KikanBox.OnSelect = [this] { KikanBoxSelect(); };
  KikanBox.OnCloseUp = [this] { FocusIfVisible(TojiruBtn); };
  ChouGrid.OnClick = [this] { ChouGridClick(); };
  ChouGrid.OnDblClick = [this] { ChouGridDblClick(); };
  OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FocusIfVisible(TojiruBtn); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] {
    Repaint();
    if (WaitForm && WaitForm->Visible) WaitForm->BringToFront();
  };
}

void TNoruKyuushaForm::FormShow() {
  if (ExplorerWidth > 0) {
    Left = ExplorerLeft + ExplorerWidth / 2 - Width / 2;
    Top = ExplorerTop + ExplorerHeight / 2 - Height / 2;
  }
  KeepOnScreen(*this);
  FocusIfVisible(TojiruBtn);
  const NoruKyuushaRow header = NoruKyuushaHeader();
  for (int c = 0; c < kNoruKyuushaCols; ++c) ChouGrid.SetCells(c, 0, header[c]);
  DispNoruKyuusha();
}

void TNoruKyuushaForm::DispNoruKyuusha() {
  KikanLbl.SetCaption(source_.KikanText ? source_.KikanText() : "");
  const std::vector<NoruKyuushaTrainer> tally = source_.Tally ? source_.Tally() : std::vector<NoruKyuushaTrainer>{};
  const std::vector<NoruKyuushaRide> rides = source_.Rides ? source_.Rides() : std::vector<NoruKyuushaRide>{};
  const std::vector<NoruKyuushaRow> rows = NoruKyuushaRows(tally, rides);
  trainers_ = static_cast<int>(rows.size());
  ChouGrid.SetRowCount(std::max(trainers_ + 2, kMinRows));
  for (int r = 1; r < ChouGrid.RowCount(); ++r)
    for (int c = 0; c < kNoruKyuushaCols; ++c)
      ChouGrid.SetCells(c, r, r <= trainers_ ? rows[r - 1][c] : " ");
  ChouGrid.SetRow(ChouGrid.RowCount() - 1);
  NoruKyuushaLastRow = 0;
  ChouGrid.SetTopRow(1);
  ChouGrid.Repaint();
}

void TNoruKyuushaForm::SelectNoruKyuusha() {
  const int row = NoruKyuushaLastRow;
  if (row < 1 || row > trainers_) return;
  {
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

void TNoruKyuushaForm::ChouGridClick() {
  ChouGrid.Repaint();
  if (!UIReady) return;
  const int row = ChouGrid.Row();
  if (row == NoruKyuushaLastRow) {
    SelectNoruKyuusha();
    return;
  }
  NoruKyuushaLastRow = row <= trainers_ ? row : 0;
}

void TNoruKyuushaForm::ChouGridDblClick() {
  if (UIReady) SelectNoruKyuusha();
}

std::string NoruKyuushaHeading(const std::string& jockeyName) {
  std::string name = jockeyName;
  const size_t at = SjisFind(name, "　");
  if (at != std::string::npos) name.erase(at, 2);
  return "「" + name + "」騎手 よく依頼される厩舎・鞍数順";
}

void ShowNoruKyuusha(const NoruKyuushaSource& source, const ui::TComboBox& periods,
                     const std::string& jockeyName, const ui::TForm* explorer) {
  TNoruKyuushaForm form(source);
  form.KikanBox.Items.Assign(periods.Items);
  form.KikanBox.SetItemIndex(periods.ItemIndex());
  form.NameLbl.SetCaption(NoruKyuushaHeading(jockeyName));
  if (explorer) {
    form.ExplorerLeft = explorer->Left;
    form.ExplorerTop = explorer->Top;
    form.ExplorerWidth = explorer->Width;
    form.ExplorerHeight = explorer->Height;
  }
  DialogResult = form.ShowModal();
}

}  // namespace tavrin
