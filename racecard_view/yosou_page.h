// The prediction page of the race card as the main window creates it: the
// caption of the switchable last column. The page itself is painted by the
// race card.
#pragma once

#include "racecard/race_card_state.h"
#include "ui/controls.h"
#include "ui/lists.h"
#include "ui/pages.h"
#include "ui/pictures.h"

namespace tavrin {

// The runner shown in each row of the prediction page (rows 1..RunnerCount).
inline RowArray<std::int32_t> YosouRowOrder{};
// Puts each row's own runner in it (card order).
void ResetYosouRowOrder();

class TYosouPage {
  ui::TTabSheet* sheet_;

 public:
  explicit TYosouPage(ui::TTabSheet* sheet);

  ui::TImage YosouImg{sheet_, "YosouImg"};
  ui::TLabel YKirikaeLbl{sheet_, "YKirikaeLbl"};
  // Under the rows: the ticket panel with the prediction's one-line summary,
  // the user's confidence and the ticket source switch; the index button.
  ui::TPanel KaimePnl{sheet_, "KaimePnl"};
  ui::TLabel YInfoLbl{&KaimePnl, "YInfoLbl"};
  ui::TComboBox JishindoHenkouBox{&KaimePnl, "JishindoHenkouBox"};
  ui::TLabel JishindoLbl{&KaimePnl, "JishindoLbl"};
  ui::TRadioButton KaimeMBtn{&KaimePnl, "KaimeMBtn"};
  ui::TRadioButton KaimeNBtn{&KaimePnl, "KaimeNBtn"};
  ui::TButton YShisuBtn{sheet_, "YShisuBtn"};

  // The last column's caption for YCommentMode: 1 comments, otherwise the
  // leading index, place odds and body weight.
  void SetInitialState();
};

// The ticket panel of the prediction page; comes with that page.
void RefreshKaimePanel();

}  // namespace tavrin
