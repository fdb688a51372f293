// The ranking window "ランキング発表": the loaded game's teams ranked over its
// scoring period (games/team_ranking.h), computed once per opening when the
// window is first activated, and the award button "表彰式", enabled once the
// period has ended.
#pragma once

#include <vector>

#include "games/game_choice.h"
#include "games/team_ranking.h"
#include "store/store_faults.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace tavrin {

// The last ranking, in ranking order, kept for the rest of the run.
inline std::vector<TeamScore> RankTable;
// Cleared when the ranking window is shown, set when its computation begins.
inline bool RankComputed = false;

class TGRankForm : public ui::TForm {
 public:
  TGRankForm();

 private:
  ui::TPanel headPnl_{this, ""};

 public:
  ui::TLabel GFileNameLbl{&headPnl_, "GFileNameLbl"};
  ui::TButton HyoushouBtn{this, "HyoushouBtn"};
  ui::TLabel RuleLbl{this, "RuleLbl"};
  ui::TLabel RUmaLbl{this, "RUmaLbl"};
  ui::TLabel RKishuLbl{this, "RKishuLbl"};
  ui::TLabel RChouLbl{this, "RChouLbl"};
  ui::TGroupBox KikanGrp{this, "KikanGrp"};
  ui::TLabel KikanLbl{&KikanGrp, "KikanLbl"};
  ui::TStringGrid RankGrid{this, "RankGrid"};
  ui::TLabel HidukeLbl{this, "HidukeLbl"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // The game ranked: the loaded one, as the game tab chose it.
  GameChoice Game;

  void FormShow();
  void FormActivate();
  // Counts the ranking into the grid; the teams not in the team file go
  // into missing, what the figures met of damaged store files comes back.
  StoreFaults CountRanking(std::vector<std::string>& missing);
  void FormClick();
  void HyoushouBtnClick();

 private:
  // The grid's last row selected and the grid scrolled to its first data
  // row, so that no team row shows highlighted.
  void RestGrid();
  void Compute();
};

// Opens the ranking window modally for game, the loaded one, and releases
// it.
void ShowRankForm(const GameChoice& game);

}  // namespace tavrin
