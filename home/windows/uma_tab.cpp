/*
 * Builds the horse tab: the name search on the left, the ranking with its category buttons and
 * filters on the right. The constructor sets fixed positions, captions and hints and hands the
 * finished tab to WireUmaTab, which attaches the handlers. SetInitialState then clears the texts,
 * writes the grid's header and brings the buttons and the shared ranking state to their defaults
 * together, so that what is checked agrees with what the page computes from.
 */
#include "home/windows/uma_tab.h"

#include "core/grid_layout.h"
#include "home/uma_rank_state.h"

namespace tavrin {

TUmaTab::TUmaTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  UBareiBox.Style = ui::csDropDownList;
  for (const char* item : {"２歳馬", "３歳馬", "古馬（15歳以下）", "全馬（15歳以下）", "全馬（全馬齢）"}) UBareiBox.Items.Add(item);
  // Index 4 is the last item, all horses of all ages. On a choice the page takes this index as its
  // search range, so the order of the items matters.
  UBareiBox.SetItemIndex(4);
  UBareiBox.Hint = "検索範囲を指定します。";
  UBareiBox.SetBounds(8, 8, 130, 21);
  rangeLbl_.SetCaption("から検索");
  rangeLbl_.Font.Color = ui::clWhite;
  rangeLbl_.Left = 142;
  rangeLbl_.Top = 12;
  UBameiEdit.SetBounds(8, 36, 112, 21);
  // The same 36 as the width of the name field in a search hit.
  UBameiEdit.MaxLength = 36;
  UBameiEdit.ImeMode = ui::imOpen;
  UKensakuBtn.Caption = "検索";
  // Enter then starts the search without the mouse.
  UKensakuBtn.Default = true;
  UKensakuBtn.Hint = "左のボックスに、馬名（途中まででもＯＫです）を入れて、このボタンをお押しください。検索結果が、下のリストに表示されます。";
  UKensakuBtn.SetBounds(124, 35, 42, 23);
  UClearBtn.Caption = "消去";
  UClearBtn.Hint = "検索馬名をクリアします。";
  UClearBtn.SetBounds(168, 35, 40, 23);
  UBameiLst.SetBounds(8, 62, 200, 527);
  UBameiLst.ItemHeight = 15;
  listHintLbl1_.SetCaption("リストを２回クリックすると");
  listHintLbl2_.SetCaption("その競走馬が見られます。");
  listHintLbl1_.SetBounds(8, 594, 140, 14);
  listHintLbl2_.SetBounds(8, 608, 140, 14);
  UTourokuBtn.Caption = "データ更新";
  UTourokuBtn.Hint = "新しいJRA-VANデータが登録されているかどうかをチェックし、最新のデータに更新します。";
  UTourokuBtn.SetBounds(152, 594, 68, 26);
  for (ui::TLabel* l : {&listHintLbl1_, &listHintLbl2_}) l->Font.Color = ui::clWhite;

  UHidukeLbl.Font.Color = ui::clWhite;
  UHidukeLbl.Left = 240;
  UHidukeLbl.Top = 10;
  USeirekiBoxR.Style = ui::csDropDownList;
  USeirekiBoxR.DropDownCount = 35;
  USeirekiBoxR.Hint = "表示したいランキングの馬齢を選択します。";
  USeirekiBoxR.SetBounds(240, 30, 100, 21);
  UKoushinBtn.Caption = "更新";
  UKoushinBtn.SetBounds(344, 29, 48, 23);
  URankHaniPnl.SetBounds(398, 30, 352, 22);
  URankHaniPnl.Color = ui::RGB(255, 255, 128);
  URankHaniPnl.BevelOuter = ui::bvNone;
  URankHaniLbl.SetBounds(8, 4, 336, 14);

  // One panel for each group; button positions count from the panel's own corner, so left starts
  // again at 4 in each.
  const struct {
    ui::TPanel* panel;
    int top;
    std::initializer_list<std::pair<ui::TRadioButton*, const char*>> buttons;
  } groups[] = {{&surfacePnl_, 58, {{&UShibaBtn, "芝"}, {&UDartBtn, "ダート"}}},
                {&distancePnl_, 84, {{&UChuChouBtn, "中・長距離"}, {&UTanBtn, "短距離"}}},
                {&sexPnl_, 110, {{&UZenbaBtn, "全馬"}, {&UBobaBtn, "牡"}, {&UHinbaBtn, "牝"}}}};
  for (const auto& g : groups) {
    g.panel->SetBounds(758, g.top, 200, 24);
    g.panel->BevelOuter = ui::bvNone;
    g.panel->ParentColor = true;
    int left = 4;
    for (const auto& [button, caption] : g.buttons) {
      // Three buttons stand at 4, 64 and 124, two at 4 and 96; either way the last one ends inside
      // the panel's 200 pixels.
      const int width = g.buttons.size() == 3 ? 60 : 92;
      button->Caption = caption;
      button->Font.Color = ui::clWhite;
      button->SetBounds(left, 4, width - 4, 17);
      left += width;
    }
  }
  UJraOnlyChk.Caption = "中央馬のみ";
  UJraOnlyChk.SetBounds(762, 140, 100, 17);
  UGenekiOnlyChk.Caption = "現役馬のみ";
  UGenekiOnlyChk.SetBounds(762, 160, 100, 17);
  for (ui::TCheckBox* c : {&UJraOnlyChk, &UGenekiOnlyChk}) {
    c->TabStop = false;
    c->Font.Color = ui::clWhite;
  }
  rankNoteLbl1_.SetCaption("対象成績…前５走の成績のうち");
  rankNoteLbl2_.SetCaption("上位２成績の平均値ランキング");
  rankNoteLbl1_.SetBounds(762, 190, 190, 14);
  rankNoteLbl2_.SetBounds(762, 206, 190, 14);
  for (ui::TLabel* l : {&rankNoteLbl1_, &rankNoteLbl2_}) l->Font.Color = ui::clWhite;
  // Nine columns, as many as ShowUmaRanking writes for a horse, 481 of the grid's 510 pixels in
  // all. The 35 matches the page's kBlankRows.
  LayOutGrid(URankGrid, {32, 159, 62, 25, 25, 43, 55, 40, 40}, 35);
  // Fixed pitch: the names are padded to 18 bytes, so the sex and age stand
  // in one column whatever the name.
  URankGrid.Font.Name = "ＭＳ ゴシック";
  URankGrid.FixedColor = ui::RGB(176, 192, 255);
  URankGrid.SetBounds(240, 58, 510, 562);
  // Comes last, so that choosing the search range above cannot start a search. The handlers keep a
  // reference to this object, which therefore must not move.
  WireUmaTab(*this);
}

void TUmaTab::SetInitialState() {
  UBameiEdit.SetText("");
  UBameiLst.Items.Clear();
  UHidukeLbl.SetCaption("");
  SetGridHeader(URankGrid, {"順位", " 馬名（性齢）", "指数(ﾍﾞｽﾄ)", " 戦", " 勝", "収賞金", " 総賞金", " 所属", " 引退"});
  // Row 34 is the last of the 35, a blank one, so no horse looks chosen; the next call brings the
  // top of the list back into view.
  URankGrid.SetRow(34);
  URankGrid.SetTopRow(1);
  UShibaBtn.SetChecked(true);
  UChuChouBtn.SetChecked(true);
  UZenbaBtn.SetChecked(true);
  UJraOnlyChk.SetChecked(false);
  UGenekiOnlyChk.SetChecked(false);
  // After the buttons, since setting a box can raise its click and change the ranking state; this
  // call has the last word.
  ResetUmaRankState();
}

}  // namespace tavrin
