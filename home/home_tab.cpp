/*
 * Builds the home tab's controls, places them, connects their events and gives its grids their
 * starting state. The constructor fixes captions, positions and handlers; SetInitialState then
 * writes the column headings and selects the blank rows of the favourites. The handlers hold no
 * logic of their own: they pass on to the home commands or, through CallLink, to entry routines
 * that are read only when the event fires. SetInitialState does not park the two watch lists; that
 * is the separate ParkWatchLists.
 */
#include "home/home_tab.h"

#include <initializer_list>
#include <utility>

#include "core/grid_layout.h"
#include "core/run_state.h"
#include "home/home_commands.h"
#include "racecard_view/entry.h"
#include "views/entry.h"

namespace tavrin {

namespace {

constexpr ui::TColor kFavouriteHeader = ui::RGB(255, 255, 192);

}  // namespace

THomeTab::THomeTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  // The top line: the ways into a race card, WIN5 at its right end.
  HMHirakuBtn.Caption = "開く";
  HMHirakuBtn.Hint = "出馬表を開きます。";
  HMHirakuBtn.SetBounds(4, 3, 64, 24);
  HMHirakuBtn.OnClick = [] { CallLink(RaceCardViewEntry.PickRaceDay); };
  HMRirekiBox.Style = ui::csDropDownList;
  HMRirekiBox.DropDownCount = 41;
  HMRirekiBox.Hint = "「以前に開いた出馬表」の履歴からレースを選択し、素早く開くことができます。";
  HMRirekiBox.SetBounds(72, 5, 600, 21);
  // Holds this because the index is read when an item is chosen, not when the handler is set; the
  // tab object must therefore stay where it was built.
  HMRirekiBox.OnSelect = [this] { CallLink(RaceCardViewEntry.OpenRecentCardItem, HMRirekiBox.ItemIndex()); };
  HMRirekiBox.OnCloseUp = [] { CallLink(RaceCardViewEntry.KeibajouBoxCloseUp); };
  HMKonshuuBtn.Caption = "今週の出馬表を開く";
  HMKonshuuBtn.Hint = "今週の出馬表を開きます。";
  HMKonshuuBtn.SetBounds(678, 3, 150, 24);
  HMKonshuuBtn.OnClick = [] { HMKonshuuBtnClick(); };
  Win5Btn.Caption = "WIN5";
  Win5Btn.Hint = "WIN5ウィンドウを開きます。なお、画面上部のWIN5メニューからも同じように開くことができます。";
  Win5Btn.SetBounds(930, 3, 64, 24);
  Win5Btn.OnClick = [] { Win5BtnClick(); };
  for (ui::TButton* b : {&HMHirakuBtn, &HMKonshuuBtn, &Win5Btn}) b->Font.Style = ui::fsBold;

  // The line above the watch lists.
  NRTourokuBtn.Caption = "データ更新";
  NRTourokuBtn.Hint = "新しいJRA-VANデータが登録されているかどうかをチェックし、最新のデータに更新します。";
  NRTourokuBtn.SetBounds(4, 31, 90, 24);
  NRTourokuBtn.OnClick = [] { NRTourokuBtnClick(); };
  NRAnnaiLbl.SetCaption(
      "狙い馬の登録は、「成績（レース結果）ウィンドウ」上で右上のほうにある「狙い馬登録」ボタンから、"
      "行うことができます。");
  NRAnnaiLbl.Font.Color = ui::clWhite;
  NRAnnaiLbl.Transparent = true;
  NRAnnaiLbl.Left = 100;
  NRAnnaiLbl.Top = 37;
  NRKenkyuBtn.Caption = "狙い馬を研究";
  NRKenkyuBtn.Hint = "狙い馬のその後の成績を研究します。";
  NRKenkyuBtn.SetBounds(894, 31, 100, 24);
  NRKenkyuBtn.OnClick = [] { CallLink(ViewsEntry.ShowNRKenkyu); };
  // The list type is spelled out because buttons and a combo box are mixed: a bare brace list of
  // different pointer types would not deduce.
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&HMHirakuBtn, &HMRirekiBox, &HMKonshuuBtn, &Win5Btn,
                                                              &NRTourokuBtn, &NRKenkyuBtn})
    c->ShowHint = true;
  sheet_->OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) { HomeShtMouseDown(); };

  // Both watch lists share widths and row count. Side by side they span the tab: 4 + 492 = 496, a
  // gap of 6, then 502 + 492 = 994, which is also the right edge of Win5Btn and NRKenkyuBtn.
  for (ui::TStringGrid* g : {&NeraiumaGrid, &NeraiumaKonGrid}) {
    LayOutGrid(*g, {151, 70, 28, 218}, 23);
    g->Font.Name = "ＭＳ ゴシック";
  }
  NeraiumaGrid.SetBounds(4, 60, 492, 260);
  NeraiumaKonGrid.SetBounds(502, 60, 492, 260);
  LayOutGrid(OKUmaGrid, {151, 31, 31}, 62);
  LayOutGrid(OKKishuGrid, {83, 31, 31}, 22);
  LayOutGrid(OKChouGrid, {83, 31, 31}, 22);
  LayOutGrid(OKShubobaGrid, {151}, 22);
  for (ui::TStringGrid* g : {&OKUmaGrid, &OKKishuGrid, &OKChouGrid, &OKShubobaGrid}) {
    g->Font.Name = "ＭＳ ゴシック";
    g->FixedColor = kFavouriteHeader;
  }
  OKUmaGrid.SetBounds(4, 352, 238, 282);
  OKKishuGrid.SetBounds(248, 352, 170, 282);
  OKChouGrid.SetBounds(424, 352, 170, 282);
  OKShubobaGrid.SetBounds(600, 352, 174, 282);
  OKShubobaGrid.Visible = false;
}

// Row 22 is the last of the 23 laid out in the constructor, so the two numbers change together.
// The top row is set second, so the view starts at row 1 whatever selecting a far row did to it.
void THomeTab::ParkWatchLists() {
  for (ui::TStringGrid* g : {&NeraiumaGrid, &NeraiumaKonGrid}) {
    g->SetRow(22);
    g->SetTopRow(1);
  }
}

// Each row number is one less than the grid's row count in the constructor (62, 22 and 22). The
// guard lives until the function returns and so covers all three grids.
void THomeTab::ParkFavourites() {
  UIReadyGuard parking;
  const std::pair<ui::TStringGrid*, int> blankRows[] = {{&OKUmaGrid, 61}, {&OKKishuGrid, 21}, {&OKChouGrid, 21}};
  for (const auto& [grid, row] : blankRows) {
    grid->SetRow(row);
    grid->SetTopRow(1);
  }
}

void THomeTab::SetInitialState() {
  SetGridHeader(NeraiumaGrid, {"馬名", "登録日", "狙度", " コメント"});
  SetGridHeader(NeraiumaKonGrid, {"馬名", "出走予定", "狙度", " コメント"});
  SetGridHeader(OKUmaGrid, {"馬名", " 戦", " 勝"});
  SetGridHeader(OKKishuGrid, {"騎手名", " 戦", " 勝"});
  SetGridHeader(OKChouGrid, {"調教師名", " 戦", " 勝"});
  SetGridHeader(OKShubobaGrid, {"種牡馬名"});
  ParkFavourites();
  // The hidden sire grid is not in the table of ParkFavourites, so its last row, 21 of 22, is
  // selected here.
  OKShubobaGrid.SetRow(21);
  OKShubobaGrid.SetTopRow(1);
}

}  // namespace tavrin
