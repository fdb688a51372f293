// The home tab as the main window creates it: the ways into a race card
// (the race-day picker, this week's card, the recent cards), the WIN5 and
// data-update buttons, the watch lists of horses (this week's entries beside
// all registrations) and the favourites. Its handlers are declared below;
// the lists' work is home/windows/neraiuma_list.h and
// home/windows/okiniiri_list.h.
#pragma once

#include <cstdint>
#include <utility>

#include "core/run_state.h"
#include "store/okiniiri_file.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace tavrin {

class THomeTab {
  ui::TTabSheet* sheet_;

 public:
  explicit THomeTab(ui::TTabSheet* sheet);

  // The recent race cards, newest first, after a hint item.
  ui::TComboBox HMRirekiBox{sheet_, "HMRirekiBox"};
  // Opens the race-day picker, as the race-card tab's open command.
  ui::TButton HMHirakuBtn{sheet_, "HMHirakuBtn"};
  // Opens this week's race card without asking.
  ui::TButton HMKonshuuBtn{sheet_, "HMKonshuuBtn"};
  // The WIN5 planner for the loaded day.
  ui::TButton Win5Btn{sheet_, "Win5Btn"};
  // The data update, then the watch lists rebuilt.
  ui::TButton NRTourokuBtn{sheet_, "NRTourokuBtn"};
  // How a horse joins the watch list.
  ui::TLabel NRAnnaiLbl{sheet_, "NRAnnaiLbl"};
  ui::TButton NRKenkyuBtn{sheet_, "NRKenkyuBtn"};
  ui::TStringGrid NeraiumaGrid{sheet_, "NeraiumaGrid"};
  ui::TStringGrid NeraiumaKonGrid{sheet_, "NeraiumaKonGrid"};
  // The period of the list of all registrations and its buttons.
  ui::TComboBox NRHyoujiBox{sheet_, "NRHyoujiBox"};
  ui::TButton NRHelpBtn{sheet_, "NRHelpBtn"};
  ui::TButton NRTsuikaBtn{sheet_, "NRTsuikaBtn"};
  ui::TButton NRSakujoBtn{sheet_, "NRSakujoBtn"};
  ui::TButton NRTeishiBtn{sheet_, "NRTeishiBtn"};
  // The buttons of this week's list.
  ui::TButton NRKonSakujoBtn{sheet_, "NRKonSakujoBtn"};
  ui::TButton NRKonTeishiBtn{sheet_, "NRKonTeishiBtn"};
  ui::TStringGrid OKUmaGrid{sheet_, "OKUmaGrid"};
  ui::TStringGrid OKKishuGrid{sheet_, "OKKishuGrid"};
  ui::TStringGrid OKChouGrid{sheet_, "OKChouGrid"};
  // Beside each favourites heading: add, up, down, delete.
  ui::TButton OKUmaTsuikaBtn{sheet_, "OKUmaTsuikaBtn"};
  ui::TButton OKUmaUpBtn{sheet_, "OKUmaUpBtn"};
  ui::TButton OKUmaDownBtn{sheet_, "OKUmaDownBtn"};
  ui::TButton OKUmaDelBtn{sheet_, "OKUmaDelBtn"};
  ui::TButton OKKishuTsuikaBtn{sheet_, "OKKishuTsuikaBtn"};
  ui::TButton OKKishuUpBtn{sheet_, "OKKishuUpBtn"};
  ui::TButton OKKishuDownBtn{sheet_, "OKKishuDownBtn"};
  ui::TButton OKKishuDelBtn{sheet_, "OKKishuDelBtn"};
  ui::TButton OKChouTsuikaBtn{sheet_, "OKChouTsuikaBtn"};
  ui::TButton OKChouUpBtn{sheet_, "OKChouUpBtn"};
  ui::TButton OKChouDownBtn{sheet_, "OKChouDownBtn"};
  ui::TButton OKChouDelBtn{sheet_, "OKChouDelBtn"};
  // Sire favourites: kept in the favourites file, not shown on the tab.
  ui::TStringGrid OKShubobaGrid{sheet_, "OKShubobaGrid"};

  // Both watch lists select their blank row 22 and show from row 1.
  void ParkWatchLists();
  // The three favourites grids on the tab select their blank last rows and
  // show from row 1, with UIReady cleared around the change.
  void ParkFavourites() {
    UIReadyGuard parking;
    const std::pair<ui::TStringGrid*, int> blankRows[] = {{&OKUmaGrid, 61}, {&OKKishuGrid, 21}, {&OKChouGrid, 21}};
    for (const auto& [grid, row] : blankRows) {
      grid->SetRow(row);
      grid->SetTopRow(1);
    }
  }
  // Headers of the six grids; the favourites select their blank last rows
  // and show from row 1.
  void SetInitialState();

 private:
  ui::TLabel neraiumaLbl_{sheet_, ""};
  ui::TLabel neraiumaKonLbl_{sheet_, ""};
  ui::TLabel okUmaLbl_{sheet_, ""};
  ui::TLabel okKishuLbl_{sheet_, ""};
  ui::TLabel okChouLbl_{sheet_, ""};
  void LayOutWatchButtons();
  void LayOutFavourites();
};

// The tab's own handlers (home/windows/home_commands.cpp): this week's race
// card, the WIN5 planner, the data update and a press on the tab. Each but
// HomeShtMouseDown returns at once while UIReady is clear.

// "今週の出馬表を開く": without a completed set-up a message; otherwise the
// year's race-day list completed, this week's day chosen (ChooseKonshuuDay,
// home/konshuu_day.h) from it, the special registrations and the clock,
// loaded and shown on the race-card tab. With nothing to open, the race-day
// picker instead.
void HMKonshuuBtnClick();
// "WIN5": without an open card the race-day picker first; refused with a
// message when still none is open or the card is of expected runners;
// otherwise the race-card tab to the front and the WIN5 planner.
void Win5BtnClick();
// "データ更新": the data update, telling the user when nothing is new; the
// watch lists rebuilt when anything was imported.
void NRTourokuBtnClick();
// A press on the tab's free area: the focus to the main page control and
// the favourites grids back on their blank last rows.
void HomeShtMouseDown();

// The watch lists' handlers and the pointer over their grids
// (home/windows/neraiuma_list.cpp).
inline std::int32_t GridMouseX = 0, GridMouseY = 0;

void OpenNeraiumaRow();
void OpenNeraiumaKonRow();
void NRHyoujiBoxSelect();
void NRTsuikaBtnClick();
void NRSakujoBtnClick();
void NRTeishiBtnClick();
void NRKonSakujoBtnClick();
void NRKonTeishiBtnClick();
void NRHelpBtnClick();
void NeraiumaGridClick();
void NeraiumaKonGridClick();

// The favourites' handlers (home/windows/okiniiri_list.cpp): the buttons and
// the grids of the three lists.
void OkiniiriAddClick(OkiniiriList list);
void OkiniiriMoveClick(OkiniiriList list, bool up);
void OkiniiriDeleteClick(OkiniiriList list);
void OkiniiriGridClick(OkiniiriList list);
void OkiniiriGridDblClick(OkiniiriList list);

}  // namespace tavrin
