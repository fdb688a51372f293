// The modal ranking window of a person explorer: a grid of the persons of
// the explorer's runs ("よく乗る厩舎": the trainers of a jockey's rides, "よく頼む
// 騎手": the jockeys of a trainer's runs) with their finishing counts,
// rates, expected returns and averages; its period box re-runs the
// explorer's collection and a chosen person becomes the explorer's filter.
#pragma once

#include <cstdint>
#include <string>

#include "explorers/kishu_ranking.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/lists.h"

namespace tavrin {

// The ranking of the persons of an explorer's runs ("よく乗る厩舎",
// "よく頼む騎手"): its window's names and texts.
struct RankingLook {
  const char* formName;
  const char* caption;
  const char* grid;
  const char* note;        // Label9, below the grid
  const char* nameHeader;  // the name column's heading
  const char* heading;     // after "「name」": whose ranking it is
  const char* kikanHint;   // KikanLbl's hint; nullptr none
};

// The jockey explorer's ranking of trainers and the trainer explorer's
// ranking of jockeys.
inline constexpr RankingLook kTrainersOfJockey{
    "TNoruKyuushaForm", "よく乗る厩舎", "ChouGrid",
    "※厩舎（調教師）名を２回クリックすると、その厩舎の馬に乗った戦績の詳細が見られます。", " 調教師名",
    "騎手 よく依頼される厩舎・鞍数順", nullptr};

inline constexpr RankingLook kJockeysOfTrainer{
    "TNoseruKishuForm", "よく頼む騎手", "KishuGrid",
    "※騎手名を２回クリックすると、その騎手に依頼した時の戦績の詳細が見られます。", " 騎手名",
    "調教師 よく依頼する騎手・鞍数順", "中央・地方・海外全てを含めた成績で集計されます。"};

class TNoruKyuushaForm : public ui::TForm {
 public:
  explicit TNoruKyuushaForm(NoruKyuushaSource source, const RankingLook& look = kTrainersOfJockey);

  const RankingLook& Look;
  ui::TComboBox KikanBox{this, "KikanBox"};
  ui::TLabel KikanLbl{this, "KikanLbl"};
  ui::TLabel NameLbl{this, "NameLbl"};
  ui::TStringGrid Grid;  // ChouGrid, KishuGrid
  ui::TLabel Label9{this, "Label9"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // Fills the grid from the explorer's tally and rides.
  void DispNoruKyuusha();
  // Hands the person of the last clicked row to the explorer and closes.
  void SelectNoruKyuusha();
  void KikanBoxSelect();
  void GridClick();
  void GridDblClick();
  // Centres on the explorer (its bounds), header, grid.
  void FormShow();

  // The grid row clicked last; 0 for none.
  int NoruKyuushaLastRow = 0;
  // Where the explorer lies, for centring.
  int ExplorerLeft = 0, ExplorerTop = 0, ExplorerWidth = 0, ExplorerHeight = 0;

 private:
  NoruKyuushaSource source_;
  int persons_ = 0;
};

// The heading of the window for the explorer's person's name: the name
// without its first full-width space in 「」, then whose ranking it is.
std::string NoruKyuushaHeading(const std::string& name, const RankingLook& look = kTrainersOfJockey);

// The explorer's ranking: the window created on source, its period box a
// copy of periods, shown modally over explorer and released.
void ShowNoruKyuusha(const NoruKyuushaSource& source, const ui::TComboBox& periods, const std::string& name,
                     const ui::TForm* explorer, const RankingLook& look = kTrainersOfJockey);

}  // namespace tavrin
