// The ticket-entry window "任意の買い目を入力": three horse lists of the open
// race, the bet type and buying method, the stake, and the race's tickets.
// It is made at start-up, shown by "入力" and belongs to the open race.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "betting/windows/pick_list.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

class TKaimeForm : public ui::TForm {
 public:
  TKaimeForm();

  // Bet types in the order of KaimeShuruiSel, with their labels.
  std::array<ui::TRadioButton*, 7> ShuruiBtns{};
  std::array<ui::TLabel*, 7> ShuruiLbls{};
  ui::TRadioButton TanshoBtn{this, "TanshoBtn"}, FukushoBtn{this, "FukushoBtn"}, UmarenBtn{this, "UmarenBtn"},
      UmatanBtn{this, "UmatanBtn"}, WideBtn{this, "WideBtn"}, SanrenpukuBtn{this, "SanrenpukuBtn"},
      SanrentanBtn{this, "SanrentanBtn"};
  ui::TLabel TanshoLbl{this, "TanshoLbl"}, FukushoLbl{this, "FukushoLbl"}, UmarenLbl{this, "UmarenLbl"},
      UmatanLbl{this, "UmatanLbl"}, WideLbl{this, "WideLbl"}, SanrenpukuLbl{this, "SanrenpukuLbl"},
      SanrentanLbl{this, "SanrentanLbl"};
  ui::TCheckBox MultiChk{this, "MultiChk"}, BoxChk{this, "BoxChk"}, FormationChk{this, "FormationChk"};
  ui::TLabel MultiLbl{this, "MultiLbl"}, BoxChkLbl{this, "BoxChkLbl"}, FormationLbl{this, "FormationLbl"};

  // The three horse lists with their headers and buttons.
  ui::TPanel UmaGrid1{this, "UmaGrid1"}, UmaGrid2{this, "UmaGrid2"}, UmaGrid3{this, "UmaGrid3"};
  PickList UmaLst1{this, "UmaLst1"}, UmaLst2{this, "UmaLst2"}, UmaLst3{this, "UmaLst3"};
  ui::TButton UmaClearBtn1{this, "UmaClearBtn1"}, UmaClearBtn2{this, "UmaClearBtn2"},
      UmaClearBtn3{this, "UmaClearBtn3"};
  ui::TButton SounagashiBtn1{this, "SounagashiBtn1"}, SounagashiBtn2{this, "SounagashiBtn2"},
      SounagashiBtn3{this, "SounagashiBtn3"};
  ui::TButton KoukanBtn1{this, "KoukanBtn1"}, WakuBtn{this, "WakuBtn"};
  std::array<ui::TPanel*, 3> UmaGrids{};
  std::array<PickList*, 3> UmaLsts{};
  std::array<ui::TButton*, 3> UmaClearBtns{}, SounagashiBtns{};

  // Stake, method captions and the add and split buttons.
  ui::TEdit KakekinEdit{this, "KakekinEdit"};
  ui::TLabel EnLbl{this, "EnLbl"};
  ui::TLabel BoxLbl1{this, "BoxLbl1"};  // the buying method over the add button
  ui::TButton TsuikaBtn{this, "TsuikaBtn"};
  ui::TLabel TsuikaLbl{this, "TsuikaLbl"};
  ui::TButton BunpaiBtn{this, "BunpaiBtn"};
  ui::TLabel BunpaiLbl{this, "BunpaiLbl"};

  // The race's tickets.
  ui::TPanel KaimeGrid{this, "KaimeGrid"};
  ui::TListBox KaimeLst{this, "KaimeLst"};
  ui::TLabel GoukeiLbl{this, "GoukeiLbl"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  ui::TLabel NoteLbl{this, "NoteLbl"};
  ui::TCheckBox HideChk{this, "HideChk"};
  ui::TLabel HideLbl{this, "HideLbl"};
  // The list's buttons (betting/windows/kaime_list.cpp).
  ui::TButton KaimeUpBtn{this, "KaimeUpBtn"}, KaimeDownBtn{this, "KaimeDownBtn"}, DeleteBtn{this, "DeleteBtn"},
      SumiBtn{this, "SumiBtn"}, AllClearBtn{this, "AllClearBtn"}, AllSumiBtn{this, "AllSumiBtn"};

  void FormShow();
  void RefreshKaimeUmaLists();
  void LayoutKaimeForm();
  void RestoreKaimeShurui();
  void LoadKaimeList();
  void ShowKaimeGoukei();
  void AddKaimeLine(const std::string& kaime, const std::string& stakeText);
  // The display lines of a ticket, then its stake line, added to KaimeLst.
  void AddKaimeText(const std::string& text);
  void ScrollKaimeLstToEnd();

  // Handlers.
  void ShuruiMouseDown(std::int32_t kind);
  void MultiChkMouseDown();
  void BoxChkMouseDown();
  void FormationChkMouseDown();
  void HideChkMouseDown();
  void UmaLstToggle(std::int32_t list, std::int32_t row);
  void UmaClearBtnClick(std::int32_t list);
  void SounagashiBtnClick(std::int32_t list);
  void KoukanBtnClick();
  void TsuikaBtnClick();
  void WakuBtnClick();
  // The ticket list: select, move, delete and the voted marks.
  void KaimeLstMouseDown();
  void KaimeUpBtnClick();
  void KaimeDownBtnClick();
  void DeleteBtnClick();
  void SumiBtnClick();
  void AllClearBtnClick();
  void AllSumiBtnClick();
  void BunpaiBtnClick();
  // Takes ticket k (from 1) out of the list, the working copy and the
  // total; nothing is written.
  void TakeOutKaime(std::int32_t k);

  // The header of list k (0-based) as the layout set it.
  const std::string& Header(std::int32_t k) const { return UmaGrids[k]->Caption; }

 private:
  void PlaceControls();
  void BindHandlers();
  void PlaceKaimeListButtons();
  void MoveKaime(bool up);
  bool Usable(std::int32_t list, std::int32_t row) const;
};

inline TKaimeForm* KaimeForm = nullptr;
inline std::uint8_t KaimeOpen = 0;
// The total stake of the open race's tickets in 100-yen units.
inline std::int64_t KaimeGoukei = 0;

// Closes the window when it is open (KaimeOpen) and exists.
void CloseKaime();
// Brings the window back to its normal state and shows it for the open race.
void ShowKaimeForm();

}  // namespace tavrin
