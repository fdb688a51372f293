/*
 * Builds the balance tab in two steps: the constructor sets positions, fonts, hints and handlers,
 * and SetInitialState then writes the texts and selections that depend on the settings. Nearly all
 * handlers forward to free functions, so the tab itself holds controls and no calculation. The
 * chosen breakdown kind and the count-all mark live in shared settings, which the controls only
 * mirror.
 */
#include "betting/windows/balance_tab.h"

#include <string>
#include <utility>

#include "core/grid_layout.h"
#include "core/program_tables.h"
#include "core/settings.h"

namespace tavrin {

namespace {

// Without a caption the label's text is left alone; the date and the six totals are placed this
// way, as SetInitialState writes their texts.
void Place(ui::TLabel& label, int left, int top, const char* caption = nullptr) {
  label.Left = left;
  label.Top = top;
  if (caption) label.SetCaption(caption);
}

}  // namespace

TShuushiTab::TShuushiTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  ISeirekiBox.Style = ui::csDropDownList;
  ISeirekiBox.SetBounds(5, 3, 81, 24);
  ISeirekiBox.Hint = "収支を集計したい年度を選択します。";
  ISeirekiBox.ShowHint = true;
  ISeirekiBox.OnSelect = [] { ISeirekiBoxSelect(); };
  ISeirekiBox.OnCloseUp = [] { ISeirekiBoxCloseUp(); };
  ISeisekiTourokuBtn.SetBounds(88, 5, 68, 21);
  ISeisekiTourokuBtn.Caption = "データ更新";
  ISeisekiTourokuBtn.Hint = "新しいJRA-VANデータが登録されているかどうかをチェックし、最新のデータに更新します。";
  ISeisekiTourokuBtn.ShowHint = true;
  ISeisekiTourokuBtn.OnClick = [] { ISeisekiTourokuBtnClick(); };
  Place(Label31, 6, 511, "↓選択した日の収支");
  IShutsuGrid.OnClick = [] { IShutsuGridClick(); };
  IShutsuGrid.OnDblClick = [] { IShutsuGridDblClick(); };
  ShuukeiMarkChk.OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) { ShuukeiMarkChkMouseDown(); };
  // Copies the handler just set on the box, so a press on the caption acts like one on the box; it
  // has to follow that assignment.
  ShuukeiMarkChkLbl.OnMouseDown = ShuukeiMarkChk.OnMouseDown;
  // A click puts the check back to what ShuukeiMark says, so the box shows the setting and not the
  // control's own toggling.
  ShuukeiMarkChk.OnClick = [this] { ShuukeiMarkChk.SetChecked(ShuukeiMark != 0); };
  ShuushiKoushinBtn.OnClick = [] { ShuushiKoushinBtnClick(); };
  IKoumokuBox.OnSelect = [] { IKoumokuBoxSelect(); };
  ShuushiGrid.OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int x, int y) { ShuushiGridMouseDown(x, y); };
  LayOutGrid(IShutsuGrid, {34, 16, 178}, 32);
  IShutsuGrid.Font.Name = "ＭＳ ゴシック";
  IShutsuGrid.SetBounds(7, 28, 248, 482);
  hidukePnl_.SetBounds(7, 526, 231, 22);
  IHidukeLbl.Font.Style = ui::fsBold;
  Place(IHidukeLbl, 56, 5);
  ShuushiPnl.SetBounds(7, 548, 231, 65);
  ShuushiPnl.Color = ui::clWhite;
  Place(kounyuuCap_, 4, 4, "購入金額");
  Place(haraimodoshiCap_, 4, 24, "払戻金額");
  Place(kaishuuCap_, 4, 44, "回収率");
  Place(raceNCap_, 122, 4, "購入レース数");
  Place(tekichuuNCap_, 122, 24, "的中レース数");
  Place(tekichuuCap_, 122, 44, "的中率");
  // The values stand in two columns, at 56 and 200, on the same tops 4, 24 and 44 as their
  // captions at 4 and 122.
  const std::pair<ui::TLabel*, int> leftValues[] = {{&IKounyuuLbl, 4}, {&IHaraimodoshiLbl, 24}, {&IKaishuuLbl, 44}};
  for (const auto& [label, top] : leftValues) Place(*label, 56, top);
  const std::pair<ui::TLabel*, int> rightValues[] = {{&IRaceNLbl, 4}, {&ITekichuuNLbl, 24}, {&ITekichuuLbl, 44}};
  for (const auto& [label, top] : rightValues) Place(*label, 200, top);
  // A fixed-pitch font, because the values are padded with spaces, as in "      0円", and would not
  // line up otherwise.
  for (ui::TLabel* value : {&IKounyuuLbl, &IHaraimodoshiLbl, &IKaishuuLbl, &IRaceNLbl, &ITekichuuNLbl, &ITekichuuLbl})
    value->Font.Name = "ＭＳ ゴシック";
  ShuukeiMarkChk.SetBounds(4, 614, 14, 17);
  ShuukeiMarkChk.TabStop = false;
  ShuukeiMarkChkLbl.Font.Color = ui::clWhite;
  Place(ShuukeiMarkChkLbl, 18, 617, "【投票済み】マークが付いていない買い目も集計する");
  IKoumokuBox.Style = ui::csDropDownList;
  IKoumokuBox.Hint = "収支を集計したい項目を選択します。";
  IKoumokuBox.ShowHint = true;
  for (const char* item : {"月別の収支", "騎手別の年間収支", "調教師別の年間収支", "種牡馬別の年間収支",
                           "母父別の年間収支", "父父別の年間収支", "競馬場別の年間収支", "馬券種類別の年間収支"})
    IKoumokuBox.Items.Add(item);
  IKoumokuBox.SetBounds(256, 27, 175, 23);
  ShuushiKoushinBtn.SetBounds(432, 28, 50, 21);
  IKoushinHidukeLbl.Font.Color = ui::clWhite;
  Place(IKoushinHidukeLbl, 483, 36);
  LayOutGrid(ShuushiGrid, {158, 90, 90, 77, 63, 63, 77}, 37);
  ShuushiGrid.SetBounds(258, 51, 642, 562);
  ShuushiGrid.OnClick = [] { ShuushiGridClick(); };
  ShuushiGrid.OnDblClick = [] { ShuushiGridDblClick(); };
  ShuushiGrid.OnMouseMove = [](ui::TShiftState, int, int y) { ShuushiGridMouseMove(y); };
  Place(Label146, 377, 615,
        "※騎手別・調教師別・種牡馬別の年間収支には、「９頭以上出走の場合の枠連」の買い目は、含まれません。");
  Label146.Font.Color = ui::clWhite;
  // Shared by the sheet and the two labels lying on it, so that a press on either text counts as a
  // press on the empty sheet.
  const auto deselect = [](ui::TMouseButton, ui::TShiftState, int, int) { ShuushiShtMouseDown(); };
  sheet_->OnMouseDown = deselect;
  IKoushinHidukeLbl.OnMouseDown = deselect;
  Label146.OnMouseDown = deselect;
  IOutputBtn.SetBounds(903, 590, 42, 23);
  IOutputBtn.Caption = "出力";
  IOutputBtn.Hint = "収支を印刷したり、ファイルに出力したりします。";
  IOutputBtn.ShowHint = true;
  IOutputBtn.OnClick = [] { IOutputBtnClick(); };
}

void TShuushiTab::SetInitialState() {
  // Has to run first: the kind selects the combo item and indexes the name list below. The
  // corrected value is written back to the shared setting, so later readers get 0 as well.
  if (ShuushiKoumoku < 0 || ShuushiKoumoku >= static_cast<int>(ShuushiKoumokuName.size())) ShuushiKoumoku = 0;
  IHidukeLbl.SetCaption("");
  IKounyuuLbl.SetCaption("      0円");
  IHaraimodoshiLbl.SetCaption("      0円");
  IKaishuuLbl.SetCaption("       %");
  IRaceNLbl.SetCaption(" 0");
  ITekichuuNLbl.SetCaption(" 0");
  ITekichuuLbl.SetCaption("   %");
  IKoumokuBox.SetItemIndex(ShuushiKoumoku);
  SetGridHeader(IShutsuGrid, {"日付", "曜", "主なレース"});
  // Kept in a named string because the header list takes a plain pointer into it, which must stay
  // valid during the call.
  std::string first = " " + ShuushiKoumokuName[static_cast<size_t>(ShuushiKoumoku)];
  SetGridHeader(ShuushiGrid,
                {first.c_str(), " 購入金額", " 払い戻し金額", " 回収率", " 購入Ｒ数", " 的中Ｒ数", " 的中率"});
  // The row is selected before the top row is set, so that if selecting row 36 scrolls the grid,
  // the next call brings row 1 back to the top.
  ShuushiGrid.SetRow(36);
  ShuushiGrid.SetTopRow(1);
  ShuukeiMarkChk.SetChecked(ShuukeiMark != 0);
  ShuushiKoushinBtn.Caption = "表示";
  IKoushinHidukeLbl.SetCaption("");
}

}  // namespace tavrin
