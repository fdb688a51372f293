// The game tab as the main window creates it: the game and team lists, the
// rule panel and the four member grids of the paper-owner game's page.
// Loading and editing games come with the games subsystem.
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
  ui::TListBox GFileLst{&PogSht, "GFileLst"};
  ui::TListBox GTeamLst{&PogSht, "GTeamLst"};
  ui::TLabel GFileNameLbl{&PogSht, "GFileNameLbl"};

 private:
  ui::TPanel rulePnl_{&PogSht, ""};        // "ゲームルール"
  ui::TGroupBox kikanGrp_{&rulePnl_, ""};  // "集計期間"

 public:
  ui::TRadioButton GOkiniChk{&rulePnl_, "GOkiniChk"};
  ui::TCheckBox GUmaChk{&rulePnl_, "GUmaChk"};
  ui::TCheckBox GKishuChk{&rulePnl_, "GKishuChk"};
  ui::TCheckBox GChouChk{&rulePnl_, "GChouChk"};
  ui::TLabel GKikanLbl{&kikanGrp_, "GKikanLbl"};
  ui::TStringGrid GUmaGrid{&PogSht, "GUmaGrid"};
  ui::TStringGrid GShubobaGrid{&PogSht, "GShubobaGrid"};
  ui::TStringGrid GKishuGrid{&PogSht, "GKishuGrid"};
  ui::TStringGrid GChouGrid{&PogSht, "GChouGrid"};

  // Grid headers; the lists and the game's name emptied, the period label's
  // hint text; "お気に入り" on, only the horse box ticked; the grids on rows
  // 13, 6, 11 and 8 (horse, sire, jockey, trainer).
  void SetInitialState();

 private:
  ui::TLabel ruleCap_{&rulePnl_, ""};
};

}  // namespace tavrin
