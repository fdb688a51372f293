// The odds and training page of the race card as the main window creates
// it: the win, pair and triple odds grids, the odds time, the synthetic
// odds of the selected runner, the vote totals, the odds buttons, and below
// them the training memo (with the training-source radio buttons) and the
// two comment memos on a small page control of their own, and the page's
// handlers. Filling it is racecard_view/odds_page_fill.h.
#pragma once

#include <array>

#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/pages.h"

namespace tavrin {

class TOddsPage {
  ui::TTabSheet* sheet_;

 public:
  explicit TOddsPage(ui::TTabSheet* sheet);

  ui::TLabel OOddsLbl{sheet_, "OOddsLbl"};
  ui::TButton OddsKoushinBtn{sheet_, "OddsKoushinBtn"};  // "オッズ更新"
  ui::TButton OddsBunsekiBtn{sheet_, "OddsBunsekiBtn"};  // "オッズ分析"
  ui::TButton OKaimeBtn{sheet_, "OKaimeBtn"};            // "買い目入力"
  ui::TButton KOLKoushinBtn{sheet_, "KOLKoushinBtn"};    // "競馬道更新"
  ui::TStringGrid OddsGrid{sheet_, "OddsGrid"};
  ui::TStringGrid RenGrid{sheet_, "RenGrid"};
  ui::TStringGrid Ren3Grid{sheet_, "Ren3Grid"};
  ui::TLabel GouseiBameiLbl{sheet_, "GouseiBameiLbl"};
  ui::TMemo GouseiOddsMemo{sheet_, "GouseiOddsMemo"};
  ui::TLabel HyouAllLbl{sheet_, "HyouAllLbl"};
  ui::TLabel HyouTanLbl{sheet_, "HyouTanLbl"};
  ui::TLabel HyouFukuLbl{sheet_, "HyouFukuLbl"};
  ui::TLabel HyouUmaRenLbl{sheet_, "HyouUmaRenLbl"};
  ui::TLabel HyouUmaTanLbl{sheet_, "HyouUmaTanLbl"};
  ui::TLabel HyouWakuLbl{sheet_, "HyouWakuLbl"};
  ui::TLabel HyouWideLbl{sheet_, "HyouWideLbl"};
  ui::TLabel Hyou3RenPukuLbl{sheet_, "Hyou3RenPukuLbl"};
  ui::TLabel Hyou3RenTanLbl{sheet_, "Hyou3RenTanLbl"};

  // Training and comments: one sheet each.
  ui::TPageControl MemoPage{sheet_, "MemoPage"};
  ui::TTabSheet ChoukyouSht{&MemoPage, "ChoukyouSht"};
  ui::TTabSheet CommentSht{&MemoPage, "CommentSht"};

 private:
  ui::TPanel sourcePnl_{&ChoukyouSht, ""};  // the training-source radio group

 public:
  ui::TRadioButton ChoukyouJBtn{&sourcePnl_, "ChoukyouJBtn"};
  ui::TRadioButton ChoukyouKBtn{&sourcePnl_, "ChoukyouKBtn"};
  ui::TButton HanroKoushinBtn{&ChoukyouSht, "HanroKoushinBtn"};  // "坂路更新"
  ui::TMemo ChoukyouMemo{&ChoukyouSht, "ChoukyouMemo"};
  ui::TLabel CommentLbl{&CommentSht, "CommentLbl"};
  ui::TMemo CommentMemo{&CommentSht, "CommentMemo"};
  ui::TLabel CommentLbl2{&CommentSht, "CommentLbl2"};
  ui::TMemo CommentMemo2{&CommentSht, "CommentMemo2"};

  // Headers of the three grids; the triple grid on its empty row 19.
  void SetUpGrids();
  // Empties the odds labels and shows ChoukyouSource (1 the data service,
  // otherwise KOL) in the radio buttons.
  void SetInitialState();

 private:
  std::array<ui::TLabel*, 11> Labels();
};

// The page's handlers (odds_page_handlers.cpp): grid clicks, the caption's
// past-time picker, the refresh buttons and the training source.
// A row of OddsGrid becomes OddsSelUma (grids and memos refreshed), a row of
// RenGrid RenSelUma (grids refreshed).
// A second click on the selected row of OddsGrid, or a double click, opens
// the horse window on that runner (OpenOddsUmaWindow).
void OddsGridClick();
void OddsGridDblClick();
void OpenOddsUmaWindow();
void RenGridClick();
// The caption: the past-time picker; a time chosen there is shown.
void OOddsLblClick();
// "オッズ更新": back to the current odds from past-time odds, else the
// latest odds fetched (unless the final odds are loaded). The tab header's
// OddsBtnClick does the same (race_card_header.h).
void OddsKoushinBtnClick();
// "オッズ分析": the odds analysis window, after fetching the latest odds
// unless they are of data kind "4" or "5".
void OddsBunsekiBtnClick();
// "買い目入力": the ticket window, as the prediction page's button opens it.
void OKaimeBtnClick();
// "競馬道更新": the odds, the KOL training and the comments loaded again.
void KOLKoushinBtnClick();
// "坂路更新": new slope-training records imported, the slope lines reloaded.
void HanroKoushinBtnClick();
// The training source: "JRA-VAN" (1) or "競馬道OnLine" (2), written to the
// settings file at once.
void ChoukyouJBtnClick();
void ChoukyouKBtnClick();

}  // namespace tavrin
