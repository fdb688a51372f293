// The game tab as the main window creates it: the game and team lists, the
// rule panel with the period, and the four member grids of the paper-owner
// game's page.
#pragma once

#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace tavrin {

class TGameTab {
  ui::TTabSheet* sheet_;

 public:
  explicit TGameTab(ui::TTabSheet* sheet);

  ui::TPageControl GamePage{sheet_, "GamePage"};
  ui::TTabSheet PogSht{&GamePage, "PogSht"};
  ui::TButton NewGameBtn{&PogSht, "NewGameBtn"};

 private:
  ui::TLabel fileCap_{&PogSht, ""};  // "ゲームファイル名"
  ui::TLabel teamCap_{&PogSht, ""};  // "チーム名"

 public:
  ui::TListBox GFileLst{&PogSht, "GFileLst"};
  ui::TButton GFileUpBtn{&PogSht, "GFileUpBtn"};
  ui::TButton GFileDownBtn{&PogSht, "GFileDownBtn"};
  ui::TButton GFileDelBtn{&PogSht, "GFileDelBtn"};
  ui::TListBox GTeamLst{&PogSht, "GTeamLst"};
  ui::TButton GTeamAddBtn{&PogSht, "GTeamAddBtn"};
  ui::TButton GTeamUpBtn{&PogSht, "GTeamUpBtn"};
  ui::TButton GTeamDownBtn{&PogSht, "GTeamDownBtn"};
  ui::TButton GTeamDelBtn{&PogSht, "GTeamDelBtn"};
  ui::TLabel GFileNameLbl{&PogSht, "GFileNameLbl"};

 private:
  ui::TPanel rulePnl_{&PogSht, ""};        // "ゲームルール"
  ui::TGroupBox kikanGrp_{&rulePnl_, ""};  // "集計期間"

 public:
  ui::TRadioButton GKachikuraChk{&rulePnl_, "GKachikuraChk"};
  ui::TRadioButton GShoukinChk{&rulePnl_, "GShoukinChk"};
  ui::TRadioButton GOkiniChk{&rulePnl_, "GOkiniChk"};
  ui::TCheckBox GUmaChk{&rulePnl_, "GUmaChk"};
  ui::TCheckBox GKishuChk{&rulePnl_, "GKishuChk"};
  ui::TCheckBox GChouChk{&rulePnl_, "GChouChk"};
  ui::TLabel GKikanLbl{&kikanGrp_, "GKikanLbl"};
  ui::TButton GKikanBtn{&kikanGrp_, "GKikanBtn"};
  ui::TButton GRankingBtn{&PogSht, "GRankingBtn"};

 private:
  ui::TLabel umaCap_{&PogSht, ""};      // "競走馬"
  ui::TLabel kishuCap_{&PogSht, ""};    // "騎手"
  ui::TLabel chouCap_{&PogSht, ""};     // "調教師"
  ui::TLabel shubobaCap_{&PogSht, ""};  // "種牡馬"

 public:
  ui::TStringGrid GUmaGrid{&PogSht, "GUmaGrid"};
  ui::TStringGrid GShubobaGrid{&PogSht, "GShubobaGrid"};
  ui::TStringGrid GKishuGrid{&PogSht, "GKishuGrid"};
  ui::TStringGrid GChouGrid{&PogSht, "GChouGrid"};

  // The member buttons above each grid: add, up, down, remove.
  ui::TButton GUmaAddBtn{&PogSht, "GUmaAddBtn"};
  ui::TButton GUmaUpBtn{&PogSht, "GUmaUpBtn"};
  ui::TButton GUmaDownBtn{&PogSht, "GUmaDownBtn"};
  ui::TButton GUmaDelBtn{&PogSht, "GUmaDelBtn"};
  ui::TButton GKishuAddBtn{&PogSht, "GKishuAddBtn"};
  ui::TButton GKishuUpBtn{&PogSht, "GKishuUpBtn"};
  ui::TButton GKishuDownBtn{&PogSht, "GKishuDownBtn"};
  ui::TButton GKishuDelBtn{&PogSht, "GKishuDelBtn"};
  ui::TButton GChouAddBtn{&PogSht, "GChouAddBtn"};
  ui::TButton GChouUpBtn{&PogSht, "GChouUpBtn"};
  ui::TButton GChouDownBtn{&PogSht, "GChouDownBtn"};
  ui::TButton GChouDelBtn{&PogSht, "GChouDelBtn"};
  ui::TButton GShubobaAddBtn{&PogSht, "GShubobaAddBtn"};
  ui::TButton GShubobaUpBtn{&PogSht, "GShubobaUpBtn"};
  ui::TButton GShubobaDownBtn{&PogSht, "GShubobaDownBtn"};
  ui::TButton GShubobaDelBtn{&PogSht, "GShubobaDelBtn"};

  // Grid headers; the lists and the game's name emptied, the period label's
  // hint text; "お気に入り" on, only the horse box ticked; the grids on
  // their blank bottom rows 28, 6, 11 and 8 (horse, sire, jockey, trainer);
  // the period and ranking buttons disabled.
  void SetInitialState();

 private:
  void LayOutButtons();
  // Every control bound to its handler (game_tab_bindings.cpp).
  void BindHandlers();

  ui::TLabel ruleCap_{&rulePnl_, ""};
};

}  // namespace tavrin
