/*
 * Lays out and resets the jockey and trainer tabs, which have the same set of controls. Each tab
 * bundles references to its own controls into a LeadingControls and hands it to the shared LayOut
 * or SetStartState, so only the captions and the name heading differ. A change in the shared
 * functions shows on both tabs.
 */
#include "home/leading_tabs.h"

#include "core/grid_layout.h"

namespace tavrin {

namespace {

// The controls the two tabs have in common.
struct LeadingControls {
  // Filled by position: the four brace lists below must follow the order of these members. They
  // only refer to the tab's controls, and the bundle lives no longer than the call it is made for.
  ui::TEdit& nameEdit;
  ui::TListBox& nameLst;
  ui::TLabel& hidukeLbl;
  ui::TComboBox& yearBox;
  ui::TPanel& regionPnl;
  ui::TRadioButton& zenkokuBtn;
  ui::TCheckBox& jraOnlyChk;
  ui::TStringGrid& rankGrid;
};

void LayOut(const LeadingControls& c, const char* jraOnlyCaption) {
  c.nameEdit.SetBounds(8, 36, 200, 21);
  c.nameEdit.MaxLength = 18;
  c.nameEdit.ImeMode = ui::imOpen;
  c.nameLst.SetBounds(8, 62, 200, 529);
  c.nameLst.ItemHeight = 15;
  c.hidukeLbl.Font.Color = ui::clWhite;
  c.hidukeLbl.Left = 240;
  c.hidukeLbl.Top = 10;
  c.yearBox.Style = ui::csDropDownList;
  c.yearBox.DropDownCount = 35;
  c.yearBox.SetBounds(240, 30, 110, 21);
  c.regionPnl.SetBounds(360, 28, 70, 24);
  c.regionPnl.BevelOuter = ui::bvNone;
  c.regionPnl.ParentColor = true;
  c.zenkokuBtn.Caption = "全国";
  c.zenkokuBtn.Font.Color = ui::clWhite;
  c.zenkokuBtn.SetBounds(4, 4, 62, 17);
  c.jraOnlyChk.Caption = jraOnlyCaption;
  c.jraOnlyChk.Font.Color = ui::clWhite;
  c.jraOnlyChk.SetBounds(440, 32, 220, 17);
  // Ten columns, matched one to one by the ten headings in SetStartState; the widths add up to 467
  // within a grid 510 wide.
  LayOutGrid(c.rankGrid, {31, 114, 31, 31, 31, 37, 31, 31, 31, 99}, 35);
  c.rankGrid.FixedColor = ui::RGB(176, 192, 255);
  c.rankGrid.SetBounds(240, 58, 510, 562);
}

// Clears what was typed, listed and chosen, and leaves the year box without items. The grid's body
// cells are not cleared here, only its headings are written.
void SetStartState(const LeadingControls& c, const char* nameHeader) {
  c.nameEdit.SetText("");
  c.nameLst.Items.Clear();
  c.yearBox.Items.Clear();
  c.hidukeLbl.SetCaption("");
  SetGridHeader(c.rankGrid, {"順位", nameHeader, "１着", "２着", "３着", "着外", "単率", "連率", "複率", " 所属"});
  // Taken from the row count, so it follows the layout: 35 rows select row 34. Row 1 is put on top
  // afterwards, as selecting the last row may move the view.
  c.rankGrid.SetRow(c.rankGrid.RowCount() - 1);
  c.rankGrid.SetTopRow(1);
  c.zenkokuBtn.SetChecked(true);
  c.jraOnlyChk.SetChecked(false);
}

}  // namespace

// The controls are initialised in the class, so they exist before this body takes references to
// them.
TKishuTab::TKishuTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  LayOut({KKishumeiEdit, KKishumeiLst, KHidukeLbl, KSeirekiBoxR, regionPnl_, KZenkokuBtn, KJraOnlyChk, KRankGrid},
         "ＪＲＡ所属騎手のみランキング");
}

void TKishuTab::SetInitialState() {
  SetStartState({KKishumeiEdit, KKishumeiLst, KHidukeLbl, KSeirekiBoxR, regionPnl_, KZenkokuBtn, KJraOnlyChk, KRankGrid},
                " 騎手名（年齢）");
}

TChouTab::TChouTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  LayOut({CChoumeiEdit, CChoumeiLst, CHidukeLbl, CSeirekiBoxR, regionPnl_, CZenkokuBtn, CJraOnlyChk, CRankGrid},
         "ＪＲＡ所属調教師のみランキング");
}

void TChouTab::SetInitialState() {
  SetStartState({CChoumeiEdit, CChoumeiLst, CHidukeLbl, CSeirekiBoxR, regionPnl_, CZenkokuBtn, CJraOnlyChk, CRankGrid},
                " 調教師名（年齢）");
}

}  // namespace tavrin
