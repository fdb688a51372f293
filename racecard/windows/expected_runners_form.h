// The expected-runner window "特別登録馬の想定出走馬を選定" of a
// special-registration card: the nominees, ranked as the racing body picks
// its runners (nominee_ranking.h), in a reserve list and a list of at most
// 18 expected runners; the decision is kept in TKSoutei.dat and the card is
// built again from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/store_faults.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/lists.h"

namespace tavrin {

// Created for one use, shown modally and released. Modal result 1 after a
// decision (CardOrder, RunnerCount, TKSouteiText and TKSoutei.dat hold the
// new expected runners), 2 when closed otherwise.
class TTokuForm : public ui::TForm {
 public:
  TTokuForm();

  ui::TPanel HoketsuPnl{this, "HoketsuPnl"};
  ui::TRadioButton HShoukinBtn{this, "HShoukinBtn"};
  ui::TRadioButton HNameBtn{this, "HNameBtn"};
  ui::TListBox HoketsuLst{this, "HoketsuLst"};
  ui::TLabel HoketsuLbl1{this, "HoketsuLbl1"};
  ui::TLabel HoketsuLbl2{this, "HoketsuLbl2"};
  ui::TButton IreruBtn{this, "IreruBtn"};
  ui::TButton HazusuBtn{this, "HazusuBtn"};
  ui::TButton UpBtn{this, "UpBtn"};
  ui::TButton DownBtn{this, "DownBtn"};
  ui::TPanel ShussouPnl{this, "ShussouPnl"};
  ui::TCheckBox SShoukinBox{this, "SShoukinBox"};
  ui::TCheckBox SNameBox{this, "SNameBox"};
  ui::TStringGrid ShussouGrid{this, "ShussouGrid"};
  ui::TLabel ShussouLbl1{this, "ShussouLbl1"};
  ui::TLabel ShussouLbl2{this, "ShussouLbl2"};
  ui::TButton ClearBtn{this, "ClearBtn"};
  ui::TButton ShoukinJouiBtn{this, "ShoukinJouiBtn"};
  ui::TButton KetteiBtn{this, "KetteiBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // The reserve list: every nominee that is not expected, in the reserve
  // order; the selected position stays selected.
  void FillHoketsuList();
  // Puts the expected runners in the expected-runner order (prize or name;
  // free order leaves them) and writes the grid.
  void SortSouteiList();
  // Moves the selected reserve nominee to the expected runners; says so when
  // 18 are expected already.
  void AddSoutei();
  // Moves the selected expected runner back to the reserve.
  void RemoveSoutei();

  // The expected runners, nominee numbers in slot order.
  const std::vector<std::int32_t>& Soutei() const { return soutei_; }

  void FormCreate();
  void FormShow();
  // Ranks the card's nominees into the lists; what the ranking met of
  // damaged store files comes back.
  StoreFaults FillNominees();
  void FormActivate();
  void FormClick();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void HoketsuLstClick();
  void HoketsuLstDblClick();
  void IreruBtnClick();
  void HazusuBtnClick();
  void ShussouGridClick();
  void ShussouGridDblClick();
  void UpBtnClick();
  void DownBtnClick();
  void ClearBtnClick();
  void HShoukinBtnClick();
  void HNameBtnClick();
  void SShoukinBoxClick();
  void SNameBoxClick();
  void ShoukinJouiBtnClick();
  void KetteiBtnClick();

 private:
  // Writes the expected runners into the grid rows, the rest blank.
  void WriteSouteiRows();
  // Sets the expected-runner order and the two check marks.
  void SetSouteiOrder(std::int32_t order);
  // A user's click on the box of order: turns it on (and sorts), or off
  // when it was on.
  void ToggleSouteiOrder(std::int32_t order);
  // Swaps the selected expected runner with the one `step` slots away.
  void MoveSoutei(std::int32_t step);
  // No selection in the grid: the row past the last slot, scrolled to the top.
  void ParkGridSelection();

  std::vector<std::int32_t> soutei_;   // expected runners, nominee numbers
  std::vector<std::int32_t> hoketsu_;  // reserve list, nominee numbers
  std::int32_t hoketsuOrder_ = 1;      // 1 by prize, 2 by name
  std::int32_t souteiOrder_ = 0;       // 0 free, 1 by prize, 2 by name
  std::int32_t hoketsuSel_ = -1;       // selected reserve entry, 0-based
  std::int32_t souteiSel_ = 0;         // selected expected-runner slot, 1-based
  bool settingOrder_ = false;          // check marks are being set from code
};

// The block of TKSouteiText for the race whose record lies at recordOffset
// in DayRAText: the names of the nominees numbered in soutei, 18 full-width
// spaces for a free slot. text is padded with free blocks up to that block.
void WriteSouteiBlock(std::string& text, std::int32_t recordOffset, const std::vector<std::int32_t>& soutei);

// The expected-runner choice of the open special-registration card: shows
// TTokuForm and, after a decision, builds the card again (UIReady cleared
// around it). True when a decision was made.
// REQUIRES: a special-registration card is open (CardKind kCardExpected).
bool ChooseExpectedRunners();

// Shows TTokuForm modally and returns its result (1 after a decision).
std::int32_t ShowTokuForm();

}  // namespace tavrin
