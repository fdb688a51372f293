// The modal window "よく頼む騎手" of the trainer explorer: the jockeys who
// rode the trainer's horses in the collected runs, most rides first, with
// their finishing counts, rates, expected returns and averages; its period
// box re-runs the explorer's collection and a picked jockey becomes the
// explorer's jockey filter.
#pragma once

#include <string>
#include <vector>

#include "explorers/kishu_ranking.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/lists.h"

namespace tavrin {

class TNoseruKishuForm : public ui::TForm {
 public:
  TNoseruKishuForm();

  ui::TComboBox KikanBox{this, "KikanBox"};
  ui::TLabel KikanLbl{this, "KikanLbl"};
  ui::TLabel NameLbl{this, "NameLbl"};
  ui::TStringGrid KishuGrid{this, "KishuGrid"};
  ui::TLabel Label9{this, "Label9"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  void FormShow();
  void KikanBoxSelect();
  void KishuGridClick();
  void KishuGridDblClick();

  // The grid row clicked last; 0 for none.
  int NoseruKishuLastRow = 0;

 private:
  int jockeys_ = 0;
  friend void FillNoseruKishuGrid(TNoseruKishuForm& form);
  friend void PickNoseruKishu(TNoseruKishuForm& form);
};

// The grid rows of the explorer's jockey tally over its runs, in tally
// order: equal rides share the rank of the first of them.
std::vector<NoruKyuushaRow> NoseruKishuRows();
// The grid from the explorer's tally and runs.
void FillNoseruKishuGrid(TNoseruKishuForm& form);
// The jockey of the last clicked row as the explorer's jockey filter: the
// window closes and the explorer collects again.
void PickNoseruKishu(TNoseruKishuForm& form);
// "「name」調教師 よく依頼する騎手・鞍数順" for the explorer's name caption.
std::string NoseruKishuHeading(const std::string& trainerName);
// Creates the window over the explorer, shows it modally and releases it.
void ShowNoseruKishu();

}  // namespace tavrin
