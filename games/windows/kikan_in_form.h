// The period dialog "ゲームの集計（開催）期間を設定": the first and last day
// of a game's scoring period, each picked as year, month and day. Its
// opener puts the period into GKikanInStart and GKikanInEnd and takes them
// back when the dialog closes with modal result 1 ("決定", or "消去", which
// sets both to "00000000").
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace tavrin {

inline std::string GKikanInStart = "00000000";
inline std::string GKikanInEnd = "00000000";

class TGKikanInForm : public ui::TForm {
 public:
  TGKikanInForm();

 private:
  ui::TGroupBox kikanGrp_{this, ""};  // "集計期間"
  ui::TLabel headLbl_{&kikanGrp_, ""};
  ui::TLabel karaLbl_{&kikanGrp_, ""};

 public:
  ui::TComboBox SYearBox{&kikanGrp_, "SYearBox"};
  ui::TComboBox SMonthBox{&kikanGrp_, "SMonthBox"};
  ui::TComboBox SDayBox{&kikanGrp_, "SDayBox"};
  ui::TComboBox EYearBox{&kikanGrp_, "EYearBox"};
  ui::TComboBox EMonthBox{&kikanGrp_, "EMonthBox"};
  ui::TComboBox EDayBox{&kikanGrp_, "EDayBox"};
  ui::TButton KetteiBtn{this, "KetteiBtn"};
  ui::TButton ClearBtn{this, "ClearBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  void FormShow();
  void SMonthBoxSelect();
  void EMonthBoxSelect();
  void KetteiBtnClick();
  void ClearBtnClick();
};

}  // namespace tavrin
