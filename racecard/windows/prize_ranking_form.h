// The prize-ranking window "収得賞金の順位表": every nominee of the open
// special-registration race in the order the expected-runner window ranked
// them (TokuRanking, TokuPrizeOrder), with the figures behind the order.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace tavrin {

inline constexpr int kPrizeRankingCols = 6;

// The cell text of an amount in units of 100 yen, in units of 10,000 yen
// right-aligned in 7 characters and followed by "万": "      0万" below 100.
std::string PrizeAmountCell(std::int64_t amount);

// The cells of the row of rank r (1-based) of TokuPrizeOrder; graded: the
// race counts the last year's and GⅠ earnings.
// REQUIRES: 1 <= r <= TokuPrizeOrder.size().
std::array<std::string, kPrizeRankingCols> PrizeRankingRow(std::int32_t r, bool graded);

// Whether the open race counts the last year's and GⅠ earnings: graded, not
// listed, not for two- or three-year-olds only.
bool PrizeRankingGraded();

// The summary label under the grid for the open race.
std::string PrizeRankingSummary();

// Created by the expected-runner window for one use and shown modally:
// modal result 1 through "上位18頭を選択", 2 on Esc or closing.
class TTokuShoukinForm : public ui::TForm {
 public:
  TTokuShoukinForm();

  ui::TMemo HelpMemo{this, "HelpMemo"};
  ui::TStringGrid JuniGrid{this, "JuniGrid"};
  ui::TLabel KaigaiLbl{this, "KaigaiLbl"};
  ui::TButton SentakuBtn{this, "SentakuBtn"};

  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void FormMouseDown();
};

}  // namespace tavrin
