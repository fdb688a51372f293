#include "home/home_tab.h"

#include <utility>

#include "core/grid_layout.h"
#include "racecard_view/entry.h"
#include "views/entry.h"

namespace tavrin {

namespace {

constexpr ui::TColor kFavouriteHeader = ui::RGB(255, 255, 192);

}  // namespace

THomeTab::THomeTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  HMRirekiBox.Style = ui::csDropDownList;
  HMRirekiBox.DropDownCount = 20;
  HMRirekiBox.SetBounds(4, 30, 600, 21);
  HMRirekiBox.OnSelect = [this] { CallLink(RaceCardViewEntry.OpenRecentCardItem, HMRirekiBox.ItemIndex()); };
  HMHirakuBtn.Caption = "開く";
  HMHirakuBtn.Hint = "出馬表を開きます。";
  HMHirakuBtn.ShowHint = true;
  HMHirakuBtn.Font.Style = ui::fsBold;
  HMHirakuBtn.SetBounds(4, 3, 64, 24);
  HMHirakuBtn.OnClick = [] { CallLink(RaceCardViewEntry.PickRaceDay); };
  NRKenkyuBtn.Caption = "狙い馬を研究";
  NRKenkyuBtn.Hint = "狙い馬のその後の成績を研究します。";
  NRKenkyuBtn.ShowHint = true;
  NRKenkyuBtn.SetBounds(610, 28, 100, 24);
  NRKenkyuBtn.OnClick = [] { CallLink(ViewsEntry.ShowNRKenkyu); };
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

void THomeTab::ParkWatchLists() {
  for (ui::TStringGrid* g : {&NeraiumaGrid, &NeraiumaKonGrid}) {
    g->SetRow(22);
    g->SetTopRow(1);
  }
}

void THomeTab::SetInitialState() {
  SetGridHeader(NeraiumaGrid, {"馬名", "登録日", "狙度", " コメント"});
  SetGridHeader(NeraiumaKonGrid, {"馬名", "出走予定", "狙度", " コメント"});
  SetGridHeader(OKUmaGrid, {"馬名", " 戦", " 勝"});
  SetGridHeader(OKKishuGrid, {"騎手名", " 戦", " 勝"});
  SetGridHeader(OKChouGrid, {"調教師名", " 戦", " 勝"});
  SetGridHeader(OKShubobaGrid, {"種牡馬名"});
  const std::pair<ui::TStringGrid*, int> blankRows[] = {
      {&OKUmaGrid, 61}, {&OKKishuGrid, 21}, {&OKChouGrid, 21}, {&OKShubobaGrid, 21}};
  for (const auto& [grid, row] : blankRows) {
    grid->SetRow(row);
    grid->SetTopRow(1);
  }
}

}  // namespace tavrin
