/*
 * Runs the dialog that enters bracket-quinella tickets for the ticket window, its owner. Two pick
 * lists hold the brackets: axis and partners, or in box mode the first list alone. KaimeBox is
 * shared with the owner, so a switch here is mirrored in the owner's check boxes and layout.
 * SetWakurenMode fits headers, lists and selections to the mode, and the add button checks, builds
 * and appends the tickets before the dialog closes. Row r of a list is bracket r + 1.
 */
#include "betting/windows/wakuren_form.h"

#include <algorithm>

#include "betting/kaime_checks.h"
#include "betting/windows/kaime_form.h"
#include "betting/kaime_form_shared.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "prediction/kaime_string.h"
#include "racecard/race_card_state.h"

namespace tavrin {
namespace {

constexpr std::int32_t kWakuCount = 8;

void PlaceLabel(ui::TLabel& label, int left, int top, const std::string& caption) {
  label.Transparent = true;
  label.Font.Color = ui::clWhite;
  label.Left = left;
  label.Top = top;
  label.SetCaption(caption);
}

}  // namespace

TWakurenForm::TWakurenForm(TKaimeForm& owner) : ui::TForm("TWakurenForm"), owner_(owner) {
  Caption = "枠連買い目の入力";
  BorderStyle = ui::bsDialog;
  BorderIcons = ui::biSystemMenu;
  Color = ui::RGB(0, 96, 48);
  SetClientWidth(300);
  SetClientHeight(190);
  KeyPreview = true;
  WakuGrid1.SetBounds(8, 8, 64, 18);
  WakuGrid2.SetBounds(76, 8, 64, 18);
  for (ui::TPanel* g : {&WakuGrid1, &WakuGrid2}) {
    g->BevelOuter = ui::bvNone;
    g->Color = ui::RGB(224, 240, 224);
  }
  WakuLst1.SetBounds(8, 26, 64, 112);
  WakuLst2.SetBounds(76, 26, 64, 112);
  WakuLst1.ItemHeight = WakuLst2.ItemHeight = 13;
  WakuClearBtn2.Caption = "クリア";
  WakuClearBtn2.SetBounds(8, 144, 64, 24);
  SounagashiBtn2.Caption = "全通り";
  SounagashiBtn2.SetBounds(76, 144, 64, 24);
  BoxChk.SetBounds(160, 10, 16, 16);
  PlaceLabel(BoxChkLbl, 178, 11, "ボックス");
  PlaceLabel(BoxLbl, 118 + 40, 40, "");
  KakekinEdit.SetBounds(160, 58, 56, 21);
  KakekinEdit.MaxLength = 5;
  KakekinEdit.ImeMode = ui::imClose;
  PlaceLabel(EnLbl, 220, 62, "00円");
  TsuikaBtn.Caption = "→";
  TsuikaBtn.Default = true;
  TsuikaBtn.SetBounds(164, 92, 48, 36);
  PlaceLabel(TsuikaLbl, 176, 131, "追加");

  auto boxDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { BoxChkMouseDown(); };
  BoxChk.OnMouseDown = boxDown;
  BoxChkLbl.OnMouseDown = boxDown;
  // The mode changes on mouse down. The click that follows would flip the check box by itself, so
  // both boxes are set again from KaimeBox.
  BoxChk.OnClick = [this] {
    BoxChk.SetChecked(KaimeBox == 1);
    owner_.BoxChk.SetChecked(KaimeBox == 1);
  };
  WakuLst1.OnToggle = [this](std::int32_t row) { WakuLstToggle(WakuLst1, row); };
  WakuLst2.OnToggle = [this](std::int32_t row) { WakuLstToggle(WakuLst2, row); };
  SounagashiBtn2.OnClick = [this] { SounagashiBtn2Click(); };
  WakuClearBtn2.OnClick = [this] { WakuClearBtn2Click(); };
  TsuikaBtn.OnClick = [this] { TsuikaBtnClick(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState) {
    if (key == ui::VK_ESCAPE) Close();
  };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
}

void TWakurenForm::FormShow() {
  Left = owner_.Left + (owner_.Width - Width) / 2;
  Top = owner_.Top + (owner_.Height - Height) / 2;
  KeepOnScreen(*this);
  BoxLbl.SetCaption("");
  BoxChk.SetChecked(KaimeBox == 1);
  KakekinEdit.SetText("");
  // The lists are filled before the mode is set, because SetWakurenMode prunes the selections that
  // SetRows carries over from the last showing.
  FillWakuLists();
  SetWakurenMode();
}

void TWakurenForm::FillWakuLists() {
  std::vector<std::string> rows;
  // With fewer than eight runners there are only as many brackets as runners: 5 runners give rows
  // 1 to 5, and 14 give 1 to 8.
  for (std::int32_t w = 1; w <= std::min(RunnerCount, kWakuCount); ++w) rows.push_back(" " + ZenkakuBelow10(w) + "枠");
  WakuLst1.SetRows(rows);
  WakuLst2.SetRows(rows);
}

// The most rows that may be selected under a header. The lists have eight rows at most, so only
// the axis limit of 1 can be exceeded.
std::int32_t TWakurenForm::Limit(const std::string& header) {
  if (header == "軸枠") return 1;
  if (header.empty()) return kWakuCount + 1;
  return kWakuCount;
}

void TWakurenForm::SetWakurenMode() {
  const bool box = KaimeBox == 1;
  // The headers come before the pruning below, since Limit reads the mode from the caption.
  WakuGrid1.Caption = box ? "ﾎﾞｯｸｽ" : "軸枠";
  WakuGrid2.Caption = box ? "" : "相手";
  WakuGrid2.Enabled = !box;
  WakuLst2.Enabled = !box;
  WakuLst2.Invalidate();
  WakuClearBtn2.Enabled = true;
  SounagashiBtn2.Enabled = true;
  WakuGrid1.Invalidate();
  WakuGrid2.Invalidate();
  // Keeps the topmost selected rows and drops the rest. With rows 0, 3 and 5 selected and keep 1,
  // only row 0 stays. The rows are copied first, so deselecting does not disturb the walk.
  const auto prune = [](PickList& list, std::int32_t keep) {
    const auto rows = list.SelectedRows();
    for (std::size_t i = static_cast<std::size_t>(keep); i < rows.size(); ++i) list.SetSelected(rows[i], false);
  };
  prune(WakuLst1, Limit(WakuGrid1.Caption));
  // The second list plays no part in a box, so its whole selection goes.
  prune(WakuLst2, box ? 0 : kWakuCount);
  BoxLbl.Left = box ? 112 + 40 : 118 + 40;
  BoxLbl.SetCaption(box ? "ボックス" : "流し");
  FocusIfVisible(KakekinEdit);
}

void TWakurenForm::BoxChkMouseDown() {
  // KaimeBox is switched first, because SetWakurenMode and the owner's layout are called to follow
  // it.
  KaimeBox = KaimeBox == 1 ? 0 : 1;
  BoxChk.SetChecked(KaimeBox == 1);
  SetWakurenMode();
  owner_.BoxChk.SetChecked(KaimeBox == 1);
  // Either switch of the box mode, on or off, also ends the formation mode in the owner.
  KaimeFormation = 0;
  owner_.FormationChk.SetChecked(false);
  owner_.LayoutKaimeForm();
}

void TWakurenForm::WakuLstToggle(PickList& list, std::int32_t row) {
  FocusIfVisible(KakekinEdit);
  const std::string& header = (&list == &WakuLst1 ? WakuGrid1 : WakuGrid2).Caption;
  // The clicked row is already counted here. A click that deselects, or stays within the limit,
  // needs nothing more.
  if (list.SelCount() <= Limit(header)) return;
  // Drops the topmost other row to make room. With axis row 2 selected, a click on row 5 makes
  // two, and row 2 goes. One is enough, as a click adds only one row.
  for (std::int32_t r : list.SelectedRows()) {
    if (r != row) {
      list.SetSelected(r, false);
      break;
    }
  }
}

void TWakurenForm::SounagashiBtn2Click() {
  if (!UIReady) return;
  if (KaimeBox == 1) {
    for (std::int32_t r = 0; r < WakuLst1.Count(); ++r) WakuLst1.SetSelected(r, true);
    return;
  }
  for (std::int32_t r = 0; r < WakuLst2.Count(); ++r) WakuLst2.SetSelected(r, true);
  const auto axis = WakuLst1.SelectedRows();
  // The axis bracket is taken out of the partners when SingleHorseWaku holds for it, since a lone
  // horse cannot be paired with itself. Both lists use the same row for a bracket.
  if (!axis.empty() && SingleHorseWaku(RunnerCount, axis[0] + 1)) WakuLst2.SetSelected(axis[0], false);
}

void TWakurenForm::WakuClearBtn2Click() {
  // Outside box mode only the partners are cleared; the axis stays.
  if (!UIReady) return;
  (KaimeBox == 1 ? WakuLst1 : WakuLst2).ClearSelection();
}

std::vector<std::int32_t> TWakurenForm::Brackets(const PickList& list) {
  std::vector<std::int32_t> out;
  for (std::int32_t r : list.SelectedRows()) out.push_back(r + 1);
  return out;
}

void TWakurenForm::TsuikaBtnClick() {
  FocusIfVisible(KakekinEdit);
  if (!UIReady) return;
  // Both checks return true to refuse, and the limit is tested first against the tickets already
  // in the owner's list.
  if (CheckWakurenLimit(owner_.KaimeLst.Items.Count(), 0) || CheckKaimeStake(KakekinEdit.Text())) return;
  const bool box = KaimeBox == 1;
  const KaimeBuild built = BuildWakuren(RunnerCount, box, Brackets(WakuLst1), box ? std::vector<std::int32_t>{}
                                                                                   : Brackets(WakuLst2));
  // A refusal shows its reason and leaves the dialog open with the selection and stake kept for
  // correction.
  if (built.refused) {
    ShowMessage(built.refusal);
    return;
  }
  // CheckWakurenLimit is handed on for use with the new tickets; if they are not added, the dialog
  // stays open.
  if (!AddKaimeTickets(owner_, built.tickets, KakekinEdit.Text(), CheckWakurenLimit)) return;
  owner_.ScrollKaimeLstToEnd();
  // Setting the modal result closes the dialog, so each successful showing adds one batch of
  // tickets.
  ModalResult = ui::mrOk;
}

}  // namespace tavrin
