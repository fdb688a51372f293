// The WIN5 planner "WIN5《...》": the five legs of the open card's day side
// by side with marks, odds and scratches; the picks of each leg; every
// combination of the picks with its estimated payout, page by page or as the
// 50 highest or lowest; the deadline, the result check and the purchase
// history. Made for each use and shown modally.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "betting/windows/pick_list.h"
#include "store/store_faults.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace tavrin {

class TWIN5Form : public ui::TForm {
 public:
  TWIN5Form();

  ui::TPanel UmaGrid1{this, "UmaGrid1"}, UmaGrid2{this, "UmaGrid2"}, UmaGrid3{this, "UmaGrid3"},
      UmaGrid4{this, "UmaGrid4"}, UmaGrid5{this, "UmaGrid5"};
  PickList UmaLst1{this, "UmaLst1"}, UmaLst2{this, "UmaLst2"}, UmaLst3{this, "UmaLst3"}, UmaLst4{this, "UmaLst4"},
      UmaLst5{this, "UmaLst5"};
  ui::TButton UmaClearBtn1{this, "UmaClearBtn1"}, UmaClearBtn2{this, "UmaClearBtn2"},
      UmaClearBtn3{this, "UmaClearBtn3"}, UmaClearBtn4{this, "UmaClearBtn4"}, UmaClearBtn5{this, "UmaClearBtn5"};
  ui::TButton SounagashiBtn1{this, "SounagashiBtn1"}, SounagashiBtn2{this, "SounagashiBtn2"},
      SounagashiBtn3{this, "SounagashiBtn3"}, SounagashiBtn4{this, "SounagashiBtn4"},
      SounagashiBtn5{this, "SounagashiBtn5"};
  ui::TLabel HassouJikokuLbl1{this, "HassouJikokuLbl1"}, HassouJikokuLbl2{this, "HassouJikokuLbl2"};
  ui::TLabel ShimekiriLbl{this, "ShimekiriLbl"};
  ui::TLabel Label1{this, "Label1"};
  ui::TCheckBox NoPrintNalveYosouChk{this, "NoPrintNalveYosouChk"};
  ui::TLabel NoPrintNalveYosouChkLbl{this, "NoPrintNalveYosouChkLbl"};
  ui::TButton KoushinBtn{this, "KoushinBtn"}, KoushinBtn2{this, "KoushinBtn2"};
  ui::TLabel KaimeLbl{this, "KaimeLbl"};
  ui::TListBox KaimeLst1{this, "KaimeLst1"}, KaimeLst2{this, "KaimeLst2"};
  ui::TRadioButton TsuujouBtn{this, "TsuujouBtn"}, KoujunBtn{this, "KoujunBtn"}, TeijunBtn{this, "TeijunBtn"};
  ui::TLabel TsuujouLbl{this, "TsuujouLbl"}, KoujunLbl{this, "KoujunLbl"}, TeijunLbl{this, "TeijunLbl"};
  ui::TButton KaimeUpBtn{this, "KaimeUpBtn"}, KaimeDownBtn{this, "KaimeDownBtn"};
  ui::TLabel KaimePageLbl{this, "KaimePageLbl"};
  ui::TMemo HelpMemo{this, "HelpMemo"};
  ui::TLabel RirekiLbl{this, "RirekiLbl"};
  ui::TListBox RirekiLst{this, "RirekiLst"};
  ui::TLabel GoukeiLbl{this, "GoukeiLbl"};
  ui::TButton KekkaBtn{this, "KekkaBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  std::array<ui::TPanel*, 5> UmaGrids;
  std::array<PickList*, 5> UmaLsts;
  std::array<ui::TButton*, 5> UmaClearBtns;
  std::array<ui::TButton*, 5> SounagashiBtns;

  void FormShow();
  void FormClose();
  void LoadWin5Legs(StoreFaults& faults);
  void FillWin5UmaLists();
  void BuildWin5Kaime();
  void RefreshWin5();
  void JumpToWin5Leg(std::int32_t leg);

  // Handlers; leg is 1..5.
  void UmaLstMouseDown(std::int32_t leg, std::int32_t row);
  void SounagashiBtnClick(std::int32_t leg);
  void UmaClearBtnClick(std::int32_t leg);
  void UmaGridMouseDown(std::int32_t leg);
  void KaimeUpBtnClick();
  void KaimeDownBtnClick();
  void NarabiMouseDown(std::int32_t narabi);
  void NoPrintNalveYosouChkMouseDown();
  void KoushinBtnClick();
  void KaimeLstMouseDown(std::int32_t list);
  void KekkaBtnClick();
  void RirekiLstMouseDown();
  void FormMouseDown();

  // The planner's race day (yyyymmdd): the open card's, as the command
  // opened the planner.
  std::string Day;

  // The venue and race a leg header chose (with modal result 1).
  std::int32_t JumpKeibajou = 0;
  std::int32_t JumpRace = 0;

 private:
  void PlaceControls();
  void BindHandlers();
  // Focus to the close button and a repaint; false while the program is busy.
  bool Preamble();
  void SetNarabiButtons();
  // The picked rows of each leg (0-based), and picking them again where the
  // runner is not scratched.
  std::array<std::vector<std::int32_t>, 5> PickedRows() const;
  void RestorePicks(const std::array<std::vector<std::int32_t>, 5>& rows);
};

// The window while it exists.
inline TWIN5Form* WIN5Form = nullptr;

// Sets the planner's deadline label, while the planner exists, from leg 1's
// post time on the planner's day and the clock.
void UpdateWin5Shimekiri();

// What the planner was closed with: modal result 1 when a leg header chose a
// race to open (venue 1..4 of the loaded day and race index), else another.
struct Win5Choice {
  std::int32_t modalResult = 0;
  std::int32_t keibajou = 0;
  std::int32_t race = 0;
};

// Makes the planner of the race day win5Day (yyyymmdd), shows it modally
// and releases it.
Win5Choice OpenWin5Form(const std::string& win5Day);

}  // namespace tavrin
