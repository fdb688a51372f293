/*
 * Builds the home tab at fixed pixel positions and connects its controls to handlers, some of them
 * free functions and others entries reached through CallLink. The constructor places the top
 * lines, the two watch lists and the favourites grids itself, and leaves the watch list buttons
 * and the favourites headings to two helpers driven by small tables. Headers and the resting
 * selection are set apart from this by SetInitialState, which needs the grids already laid out.
 * Row numbers used for parking depend on the row counts given here.
 */
#include "home/windows/home_tab.h"

#include <initializer_list>
#include <tuple>
#include <utility>

#include "core/grid_layout.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "racecard_view/entry.h"
#include "views/windows/entry.h"

namespace tavrin {

namespace {

constexpr ui::TColor kFavouriteHeader = ui::RGB(255, 255, 192);

}  // namespace

THomeTab::THomeTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  // The top line: the ways into a race card, WIN5 at its right end.
  HMHirakuBtn.Caption = "開く";
  HMHirakuBtn.Hint = "出馬表を開きます。";
  HMHirakuBtn.SetBounds(4, 3, 64, 24);
  // The entry is looked up at the click, not now, so the links may be filled in after the tab has
  // been built.
  HMHirakuBtn.OnClick = [] { CallLink(RaceCardViewEntry.PickRaceDay); };
  HMRirekiBox.Style = ui::csDropDownList;
  HMRirekiBox.DropDownCount = 41;
  HMRirekiBox.Hint = "「以前に開いた出馬表」の履歴からレースを選択し、素早く開くことができます。";
  HMRirekiBox.SetBounds(72, 5, 600, 21);
  // Captures the tab itself to read the index at the moment of selection, so the tab must stay at
  // the same address for as long as its controls can raise events.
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
  NRKenkyuBtn.Caption = "研究";
  NRKenkyuBtn.Hint = "過去に狙った馬の活躍状況を検証します。";
  NRKenkyuBtn.SetBounds(930, 31, 64, 24);
  NRKenkyuBtn.OnClick = [this] {
    // Takes the focus off the button before the window opens.
    FocusIfVisible(NeraiumaKonGrid);
    CallLink(ViewsEntry.ShowNRKenkyu);
  };
  // The list type is spelled out because buttons and a combo box have different pointer types,
  // from which a bare braced list could not be deduced.
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&HMHirakuBtn, &HMRirekiBox, &HMKonshuuBtn, &Win5Btn,
                                                              &NRTourokuBtn, &NRKenkyuBtn})
    c->ShowHint = true;
  sheet_->OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) { HomeShtMouseDown(); };

  for (ui::TStringGrid* g : {&NeraiumaGrid, &NeraiumaKonGrid}) {
    // Row 0 holds the headers and rows 1 to 22 the horses; ParkWatchLists names row 22 as the last
    // one, so the two numbers must change together.
    LayOutGrid(*g, {151, 70, 28, 218}, 23);
    g->Font.Name = "ＭＳ ゴシック";
  }
  // Each watch list under its heading, as the favourites below.
  for (const auto& [label, caption, left] :
       {std::tuple{&neraiumaLbl_, "狙い馬一覧", 4}, std::tuple{&neraiumaKonLbl_, "「今週出走予定」の狙い馬", 502}}) {
    label->SetCaption(caption);
    label->Font.Color = ui::clWhite;
    label->Font.Style = ui::fsBold;
    label->Transparent = true;
    label->Left = left;
    label->Top = 62;
  }
  NeraiumaGrid.SetBounds(4, 80, 492, 240);
  NeraiumaKonGrid.SetBounds(502, 80, 492, 240);
  NeraiumaGrid.OnClick = [] { NeraiumaGridClick(); };
  NeraiumaGrid.OnDblClick = [] { OpenNeraiumaRow(); };
  NeraiumaKonGrid.OnClick = [] { NeraiumaKonGridClick(); };
  NeraiumaKonGrid.OnDblClick = [] { OpenNeraiumaKonRow(); };
  for (ui::TStringGrid* g : {&NeraiumaGrid, &NeraiumaKonGrid})
    g->OnMouseMove = [](ui::TShiftState, int x, int y) {
      // Both grids write to the same pair, which therefore holds the last position over either of
      // them and does not tell which.
      GridMouseX = x;
      GridMouseY = y;
    };
  LayOutWatchButtons();
  // The counts 62 and 22 give last rows 61 and 21, the numbers ParkFavourites and SetInitialState
  // select.
  LayOutGrid(OKUmaGrid, {151, 31, 31}, 62);
  LayOutGrid(OKKishuGrid, {83, 31, 31}, 22);
  LayOutGrid(OKChouGrid, {83, 31, 31}, 22);
  LayOutGrid(OKShubobaGrid, {151}, 22);
  for (ui::TStringGrid* g : {&OKUmaGrid, &OKKishuGrid, &OKChouGrid, &OKShubobaGrid}) {
    g->Font.Name = "ＭＳ ゴシック";
    g->FixedColor = kFavouriteHeader;
  }
  OKUmaGrid.SetBounds(4, 380, 238, 254);
  OKKishuGrid.SetBounds(248, 380, 170, 254);
  OKChouGrid.SetBounds(424, 380, 170, 254);
  OKShubobaGrid.SetBounds(600, 380, 174, 254);
  // Hidden, yet laid out like the others, because SetInitialState still writes its header and
  // selects a row in it.
  OKShubobaGrid.Visible = false;
  LayOutFavourites();
}

void THomeTab::LayOutWatchButtons() {
  NRHyoujiBox.Style = ui::csDropDownList;
  NRHyoujiBox.DropDownCount = 35;
  NRHyoujiBox.Hint =
      "「狙い馬一覧」に表示する範囲を選択します。（「今週出走予定の狙い馬」の表示範囲は「過去10年以内」に固定されています）";
  NRHyoujiBox.SetBounds(4, 325, 120, 21);
  NRHyoujiBox.OnSelect = [] { NRHyoujiBoxSelect(); };
  NRHyoujiBox.OnCloseUp = [this] { FocusIfVisible(NeraiumaKonGrid); };
  struct Button {
    ui::TButton* button;
    const char* caption;
    const char* hint;
    int left;
    // A plain function pointer is enough, as these handlers take no arguments and find their list
    // themselves.
    void (*click)();
  };
  const char* sakujoHint =
      "「狙い馬一覧」から、選択した馬を削除します。狙った履歴を残したい場合は、右の停止ボタンをお使いください。";
  const Button buttons[] = {
      {&NRHelpBtn, "ヘルプ", "馬名検索をして「狙い馬」を登録します。", 272, NRHelpBtnClick},
      {&NRTsuikaBtn, "登録", "馬名検索をして「狙い馬」を登録します。", 328, NRTsuikaBtnClick},
      {&NRSakujoBtn, "削除", sakujoHint, 384, NRSakujoBtnClick},
      {&NRTeishiBtn, "停止", "選択した馬の狙いを停止します。再度このボタンを使って「停止」を解除することもできます。", 440,
       NRTeishiBtnClick},
      {&NRKonSakujoBtn, "削除", sakujoHint, 882, NRKonSakujoBtnClick},
      {&NRKonTeishiBtn, "停止",
       "選択した馬の狙いを停止します。左側の「狙い馬一覧」で、再度「停止」ボタンを使うことで、「停止」を解除することもできます。",
       938, NRKonTeishiBtnClick},
  };
  for (const Button& b : buttons) {
    b.button->Caption = b.caption;
    b.button->Hint = b.hint;
    b.button->ShowHint = true;
    // Buttons are 54 wide at steps of 56. The left group ends at 494 and the right one at 992,
    // each 2 pixels inside the edge of the list above it.
    b.button->SetBounds(b.left, 323, 54, 24);
    b.button->OnClick = b.click;
  }
  NRHyoujiBox.ShowHint = true;
}

void THomeTab::LayOutFavourites() {
  struct Heading {
    ui::TLabel* label;
    const char* caption;
    int left;
    OkiniiriList list;
    ui::TStringGrid* grid;
    // The order is fixed as add, up, down, delete: captions, widths and handlers are assigned by
    // index below.
    ui::TButton* buttons[4];
  };
  const Heading headings[] = {
      {&okUmaLbl_, "競走馬", 4, OkiniiriList::kUma, &OKUmaGrid,
       {&OKUmaTsuikaBtn, &OKUmaUpBtn, &OKUmaDownBtn, &OKUmaDelBtn}},
      {&okKishuLbl_, "騎手", 248, OkiniiriList::kKishu, &OKKishuGrid,
       {&OKKishuTsuikaBtn, &OKKishuUpBtn, &OKKishuDownBtn, &OKKishuDelBtn}},
      {&okChouLbl_, "調教師", 424, OkiniiriList::kChou, &OKChouGrid,
       {&OKChouTsuikaBtn, &OKChouUpBtn, &OKChouDownBtn, &OKChouDelBtn}},
  };
  for (const Heading& h : headings) {
    h.label->SetCaption(h.caption);
    h.label->Font.Color = ui::clWhite;
    h.label->Font.Style = ui::fsBold;
    h.label->Transparent = true;
    h.label->Left = h.left;
    h.label->Top = 360;
    // Copied so that the closures hold the value; h points into a local table that is gone when
    // this method returns.
    const OkiniiriList list = h.list;
    h.grid->OnClick = [list] { OkiniiriGridClick(list); };
    h.grid->OnDblClick = [list] { OkiniiriGridDblClick(list); };
    const char* captions[] = {"追加", "↑", "↓", "消"};
    // Places the button group near the right edge of its grid, whose width (238 or 170) repeats
    // the constructor's bounds. For horses this is 4 + 238 - 112 - 14 = 116; the buttons then
    // start at 116, 158, 184 and 210 and end at 234, 8 pixels before the grid's edge.
    int left = h.left + (h.grid == &OKUmaGrid ? 238 : 170) - 4 * 28 - 14;
    for (int i = 0; i < 4; ++i) {
      ui::TButton* b = h.buttons[i];
      b->Caption = captions[i];
      b->SetBounds(left, 354, i == 0 ? 40 : 24, 24);
      // Button width plus a gap of 2.
      left += i == 0 ? 42 : 26;
    }
    h.buttons[0]->OnClick = [list] { OkiniiriAddClick(list); };
    h.buttons[1]->OnClick = [list] { OkiniiriMoveClick(list, true); };
    h.buttons[2]->OnClick = [list] { OkiniiriMoveClick(list, false); };
    h.buttons[3]->OnClick = [list] { OkiniiriDeleteClick(list); };
  }
}

void THomeTab::ParkWatchLists() {
  for (ui::TStringGrid* g : {&NeraiumaGrid, &NeraiumaKonGrid}) {
    // Selecting the last row can scroll the grid down to it, so the top row is set afterwards.
    // Unlike ParkFavourites, this leaves UIReady as it finds it.
    g->SetRow(22);
    g->SetTopRow(1);
  }
}

// The number of texts matches the columns laid out in the constructor: four for the watch lists,
// three for the visible favourites, one for sires. The watch lists get headers here but are not
// parked.
void THomeTab::SetInitialState() {
  SetGridHeader(NeraiumaGrid, {"馬名", "登録日", "狙度", " コメント"});
  SetGridHeader(NeraiumaKonGrid, {"馬名", "出走予定", "狙度", " コメント"});
  SetGridHeader(OKUmaGrid, {"馬名", " 戦", " 勝"});
  SetGridHeader(OKKishuGrid, {"騎手名", " 戦", " 勝"});
  SetGridHeader(OKChouGrid, {"調教師名", " 戦", " 勝"});
  SetGridHeader(OKShubobaGrid, {"種牡馬名"});
  ParkFavourites();
  // ParkFavourites covers the three visible grids only, so the sire grid is parked separately.
  OKShubobaGrid.SetRow(21);
  OKShubobaGrid.SetTopRow(1);
}

}  // namespace tavrin
