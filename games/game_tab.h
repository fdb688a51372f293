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
  ui::TListBox GTeamLst{&PogSht, "GTeamLst"};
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

  // Grid headers; the lists and the game's name emptied, the period label's
  // hint text; "お気に入り" on, only the horse box ticked; the grids on
  // their blank bottom rows 28, 6, 11 and 8 (horse, sire, jockey, trainer);
  // the period and ranking buttons disabled.
  void SetInitialState();

 private:
  ui::TLabel ruleCap_{&rulePnl_, ""};
};

}  // namespace tavrin
