/*
 * Builds the controls of the jockey and trainer tabs and connects their events. Each constructor
 * gathers its own controls into a LeadingControls, hands it to LayOut for positions and captions,
 * and to Wire, which binds the events to the shared handlers with the tab's LeadingKind.
 * SetInitialState is a separate step that empties the fields and writes the grid header through
 * SetStartState. No page state is held here; the handlers keep it.
 */
#include "home/windows/leading_tabs.h"

#include <initializer_list>

#include "core/grid_layout.h"
#include "core/shared_files.h"

namespace tavrin {

namespace {

// The controls the two tabs have in common.
struct LeadingControls {
  // The members are filled by position from KISHU_CONTROLS and CHOU_CONTROLS, so their order here
  // and in both macros must agree. Several neighbours share a type, and the compiler would accept
  // two of them swapped.
  ui::TEdit& nameEdit;
  ui::TListBox& nameLst;
  ui::TLabel& hidukeLbl;
  ui::TComboBox& yearBox;
  ui::TPanel& regionPnl;
  ui::TRadioButton& zenkokuBtn;
  ui::TRadioButton& kansaiBtn;
  ui::TRadioButton& kantouBtn;
  ui::TCheckBox& jraOnlyChk;
  ui::TStringGrid& rankGrid;
  ui::TScrollBar& rankBar;
  ui::TLabel& rankHaniLbl;
  ui::TButton& kensakuBtn;
  ui::TButton& clearBtn;
  ui::TComboBox& rangeBox;
  ui::TButton& tourokuBtn;
  ui::TLabel& rangeLbl;
  ui::TLabel& listHintLbl1;
  ui::TLabel& listHintLbl2;
  ui::TLabel& targetLbl;
};

// Filled by position as well, and all members are plain strings, so a changed order would only
// show on the screen.
struct LeadingTexts {
  const char* jraOnly;
  const char* person;  // 騎手 or 調教師
  const char* kensakuHint;
  const char* clearHint;
  const char* active;  // 現役騎手
  const char* all;     // 全騎手
};

void White(ui::TLabel& l, int left, int top, const char* caption) {
  l.SetCaption(caption);
  l.Font.Color = ui::clWhite;
  l.Transparent = true;
  l.Left = left;
  l.Top = top;
}

// Meant to run once per tab, from the constructor: it adds the range items without clearing the
// box, so a second call would double them.
void LayOut(const LeadingControls& c, const LeadingTexts& t) {
  c.rangeBox.Style = ui::csDropDownList;
  // The order matters, since the item index is used as searchRange: 0 active, 1 all.
  c.rangeBox.Items.Add(t.active);
  c.rangeBox.Items.Add(t.all);
  c.rangeBox.Hint = "検索範囲を指定します。";
  c.rangeBox.SetBounds(8, 8, 110, 21);
  White(c.rangeLbl, 124, 12, "から検索");
  c.nameEdit.SetBounds(8, 36, 112, 21);
  // The same limit as the key that Search cuts from this field.
  c.nameEdit.MaxLength = 18;
  c.nameEdit.ImeMode = ui::imOpen;
  c.nameEdit.Hint = "苗字のみ、もしくは名前のみ、を入力して検索してください。";
  c.kensakuBtn.Caption = "検索";
  c.kensakuBtn.Default = true;
  c.kensakuBtn.Hint = t.kensakuHint;
  c.kensakuBtn.SetBounds(124, 35, 42, 23);
  c.clearBtn.Caption = "消去";
  c.clearBtn.Hint = t.clearHint;
  c.clearBtn.SetBounds(168, 35, 40, 23);
  c.nameLst.SetBounds(8, 62, 200, 529);
  // The 35 rows that the page fills take 35 * 15 = 525 of the list's 529 pixels.
  c.nameLst.ItemHeight = 15;
  White(c.listHintLbl1, 8, 596, "リストを２回クリックすると");
  White(c.listHintLbl2, 8, 610, t.person);
  c.tourokuBtn.Caption = "データ更新";
  c.tourokuBtn.Hint = "新しいJRA-VANデータが登録されているかどうかをチェックし、最新のデータに更新します。";
  c.tourokuBtn.SetBounds(140, 594, 80, 26);
  c.rankHaniLbl.Font.Color = ui::clWhite;
  c.rankHaniLbl.Font.Style = ui::fsBold;
  c.rankHaniLbl.Transparent = true;
  c.rankHaniLbl.Left = 240;
  c.rankHaniLbl.Top = 8;
  c.hidukeLbl.Font.Color = ui::clWhite;
  c.hidukeLbl.Transparent = true;
  c.hidukeLbl.Left = 500;
  c.hidukeLbl.Top = 8;
  White(c.targetLbl, 640, 8, "対象成績…中央競馬（平地・障害）の成績");
  c.yearBox.Style = ui::csDropDownList;
  c.yearBox.DropDownCount = 35;
  c.yearBox.Hint = "表示したいリーディングの年度を選択します。";
  c.yearBox.SetBounds(240, 30, 110, 21);
  c.regionPnl.SetBounds(360, 28, 200, 24);
  c.regionPnl.BevelOuter = ui::bvNone;
  c.regionPnl.ParentColor = true;
  // The buttons start at 4, 68 and 132, and the last one ends at 194, inside the panel's width of
  // 200.
  int left = 4;
  for (auto [b, caption] : {std::pair<ui::TRadioButton*, const char*>{&c.zenkokuBtn, "全国"},
                            {&c.kansaiBtn, "関西"},
                            {&c.kantouBtn, "関東"}}) {
    b->Caption = caption;
    b->Font.Color = ui::clWhite;
    b->SetBounds(left, 4, 62, 17);
    left += 64;
  }
  c.jraOnlyChk.Caption = t.jraOnly;
  c.jraOnlyChk.Font.Color = ui::clWhite;
  c.jraOnlyChk.SetBounds(570, 32, 240, 17);
  // Ten columns, matching the ten header texts in SetStartState and the ten cells ShowRanking
  // writes per row.
  LayOutGrid(c.rankGrid, {31, 114, 31, 31, 31, 37, 31, 31, 31, 112}, 35);
  c.rankGrid.FixedColor = ui::RGB(176, 192, 255);
  c.rankGrid.Font.Name = "ＭＳ ゴシック";
  c.rankGrid.SetBounds(240, 58, 503, 562);
  // The bar starts where the grid ends, 240 + 503 = 743, and has the same top and height.
  c.rankBar.SetBounds(743, 58, 17, 562);
  AttachGridScrollBar(c.rankGrid, c.rankBar);
  for (ui::TControl* ctl : std::initializer_list<ui::TControl*>{&c.rangeBox, &c.nameEdit, &c.kensakuBtn, &c.clearBtn,
                                                                &c.tourokuBtn, &c.yearBox})
    ctl->ShowHint = true;
}

// Agrees with a default LeadingPageState: region 1 is 全国 and the JRA-only filter is off. The range
// box is left alone, as OpenPage sets it at each visit.
void SetStartState(const LeadingControls& c, const char* nameHeader) {
  c.nameEdit.SetText("");
  c.nameLst.Items.Clear();
  c.yearBox.Items.Clear();
  c.hidukeLbl.SetCaption("");
  SetGridHeader(c.rankGrid, {"順位", nameHeader, "１着", "２着", "３着", "着外", "単率", "連率", "複率", " 所属"});
  // The last row is selected so that no person looks chosen, as after ShowRanking.
  c.rankGrid.SetRow(c.rankGrid.RowCount() - 1);
  c.rankGrid.SetTopRow(1);
  SyncGridScrollBar(c.rankGrid, c.rankBar);
  c.zenkokuBtn.SetChecked(true);
  c.jraOnlyChk.SetChecked(false);
}

// The tab's events go to the page's routines of kind.
void Wire(const LeadingControls& c, LeadingKind kind, ui::TTabSheet* sheet) {
  // The handlers capture only kind, by value. They outlive c, which is a local of the constructor,
  // so capturing c by reference would leave them dangling.
  c.kensakuBtn.OnClick = [kind] { LeadingKensakuBtnClick(kind); };
  c.clearBtn.OnClick = [kind] { LeadingClearBtnClick(kind); };
  c.nameLst.OnClick = [kind] { LeadingNameLstClick(kind); };
  c.nameLst.OnDblClick = [kind] { LeadingNameLstDblClick(kind); };
  c.rangeBox.OnSelect = [kind] { LeadingRangeBoxSelect(kind); };
  c.rangeBox.OnCloseUp = [kind] { LeadingRangeBoxCloseUp(kind); };
  c.yearBox.OnSelect = [kind] { LeadingYearBoxSelect(kind); };
  c.yearBox.OnCloseUp = [] { LeadingYearBoxCloseUp(); };
  c.rankGrid.OnClick = [kind] { LeadingRankGridClick(kind); };
  c.rankGrid.OnDblClick = [kind] { LeadingRankGridDblClick(kind); };
  // These numbers are the region values of the page state, and region - 1 is also the button's
  // place in Page::regionBtns.
  const std::pair<ui::TRadioButton*, std::int32_t> regions[] = {
      {&c.zenkokuBtn, 1}, {&c.kansaiBtn, 2}, {&c.kantouBtn, 3}};
  // The capture region = region makes a plain copy, because capturing a structured binding
  // directly is not allowed before C++20.
  for (const auto& [b, region] : regions)
    b->OnMouseDown = [kind, region = region](ui::TMouseButton, ui::TShiftState, int, int) {
      LeadingRegionMouseDown(kind, region);
    };
  // The JRA-only box needs both events: mouse down changes the filter, and the click that follows
  // brings the box back in line with it.
  c.jraOnlyChk.OnMouseDown = [kind](ui::TMouseButton, ui::TShiftState, int, int) { LeadingJraOnlyMouseDown(kind); };
  c.jraOnlyChk.OnClick = [kind] { LeadingJraOnlyClick(kind); };
  c.tourokuBtn.OnClick = [kind] { LeadingTourokuBtnClick(kind); };
  sheet->OnMouseDown = [kind](ui::TMouseButton, ui::TShiftState, int, int) { LeadingShtMouseDown(kind); };
}

}  // namespace

// A brace list in the member order of LeadingControls. The names resolve to members of the class
// whose function uses the macro, so it works only inside TKishuTab.
#define KISHU_CONTROLS                                                                                           \
  {KKishumeiEdit, KKishumeiLst, KHidukeLbl, KSeirekiBoxR, regionPnl_, KZenkokuBtn, KKansaiBtn, KKantouBtn,        \
   KJraOnlyChk,   KRankGrid,    KRankScrollBar, KRankHaniLbl, KKensakuBtn, KClearBtn, KSeirekiBox, KTourokuBtn,  \
   rangeLbl_,     listHintLbl1_, listHintLbl2_, targetLbl_}
#define CHOU_CONTROLS                                                                                            \
  {CChoumeiEdit, CChoumeiLst, CHidukeLbl, CSeirekiBoxR, regionPnl_, CZenkokuBtn, CKansaiBtn, CKantouBtn,          \
   CJraOnlyChk,  CRankGrid,   CRankScrollBar, CRankHaniLbl, CKensakuBtn, CClearBtn, CSeirekiBox, CTourokuBtn,    \
   rangeLbl_,    listHintLbl1_, listHintLbl2_, targetLbl_}

// The controls already exist when the body runs. Their initializers in the class use sheet_, and
// the radio buttons use regionPnl_, so those two must stay declared ahead of them.
TKishuTab::TKishuTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  const LeadingControls c KISHU_CONTROLS;
  LayOut(c, {"ＪＲＡ所属騎手のみランキング", "その騎手が見られます。",
             "左のボックスに、騎手名（苗字or名前。一部でもＯＫです）を入れて、このボタンをお押しください。"
             "検索結果が、下のリストに表示されます。",
             "検索騎手名をクリアします。", "現役騎手", "全騎手"});
  Wire(c, LeadingKind::kKishu, sheet_);
}

// The macro's brace list makes a temporary LeadingControls that lasts for this call, which is
// enough because SetStartState keeps no reference to it.
void TKishuTab::SetInitialState() { SetStartState(KISHU_CONTROLS, " 騎手名（年齢）"); }

TChouTab::TChouTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  const LeadingControls c CHOU_CONTROLS;
  LayOut(c, {"ＪＲＡ所属調教師のみランキング", "その調教師が見られます。",
             "左のボックスに、調教師名（苗字or名前。一部でもＯＫです）を入れて、このボタンをお押しください。"
             "検索結果が、下のリストに表示されます。",
             "検索調教師名をクリアします。", "現役調教師", "全調教師"});
  // Wired last, so the layout calls above run before these handlers are attached.
  Wire(c, LeadingKind::kChou, sheet_);
}

void TChouTab::SetInitialState() { SetStartState(CHOU_CONTROLS, " 調教師名（年齢）"); }

}  // namespace tavrin
