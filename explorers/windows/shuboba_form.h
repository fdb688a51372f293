// The progeny explorer "種牡馬詳細" / "繁殖牝馬詳細": every run of one sire's
// or broodmare's offspring over a chosen period as a painted list of ten
// rows, beside a statistics panel with racecourse, surface and distance
// filters. Created at start-up, it lives for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/pictures.h"

namespace tavrin {

class TShubobaForm : public ui::TForm {
 public:
  TShubobaForm();

  ui::TPanel Panel6{this, "Panel6"};
  ui::TPanel ShubobaPnl{this, "ShubobaPnl"};
  ui::TLabel BameiLbl{&ShubobaPnl, "BameiLbl"}, SeinenLbl{&ShubobaPnl, "SeinenLbl"};
  ui::TButton KettouBtn{this, "KettouBtn"}, ShumadoBtn{this, "ShumadoBtn"};
  ui::TPanel SBChakudoPnl{this, "SBChakudoPnl"};
  ui::TComboBox KikanBox{&SBChakudoPnl, "KikanBox"}, KeibajouBox{&SBChakudoPnl, "KeibajouBox"},
      CourseBox{&SBChakudoPnl, "CourseBox"}, KyoriBox{&SBChakudoPnl, "KyoriBox"};
  ui::TLabel KikanLbl{&SBChakudoPnl, "KikanLbl"}, KikanLbl2{&SBChakudoPnl, "KikanLbl2"};
  ui::TPanel ChakudoPnl{&SBChakudoPnl, "ChakudoPnl"};
  ui::TRadioButton KyoriBtn{&ChakudoPnl, "KyoriBtn"}, SonotaBtn{&ChakudoPnl, "SonotaBtn"};
  ui::TLabel ChakudoLblZ{&SBChakudoPnl, "ChakudoLblZ"};
  std::array<ui::TLabel*, 22> ChakudoLbl{};  // ChakudoLbl1..22
  ui::TLabel SenpouLbl{&SBChakudoPnl, "SenpouLbl"};
  std::array<ui::TLabel*, 5> StyleLbl{};  // NigeLbl SenkouLbl KouiLbl SashiLbl OikomiLbl
  ui::TLabel HeikinNinkiLbl{&SBChakudoPnl, "HeikinNinkiLbl"}, HeikinChakuLbl{&SBChakudoPnl, "HeikinChakuLbl"},
      HeikinTanHaitouLbl{&SBChakudoPnl, "HeikinTanHaitouLbl"},
      HeikinRenHaitouLbl{&SBChakudoPnl, "HeikinRenHaitouLbl"},
      HeikinFukuHaitouLbl{&SBChakudoPnl, "HeikinFukuHaitouLbl"};

  ui::TPanel Panel5{this, "Panel5"};
  ui::TLabel SensekiLbl{&Panel5, "SensekiLbl"};
  // The ten slots: number boxes at client x 410, row boxes at 454, y 52..491.
  ui::TImage SeisekiImg{this, "SeisekiImg"};
  ui::TButton TopBtn{this, "TopBtn"}, PageUpBtn{this, "PageUpBtn"}, UpBtn{this, "UpBtn"}, DownBtn{this, "DownBtn"},
      PageDownBtn{this, "PageDownBtn"}, EndBtn{this, "EndBtn"};
  ui::TPanel Panel2{this, "Panel2"};
  ui::TPanel SeisekiBouPnl1{this, "SeisekiBouPnl1"}, SeisekiBouPnl2{this, "SeisekiBouPnl2"},
      SeisekiShitaPnl{this, "SeisekiShitaPnl"};
  ui::TButton KoushinBtn{this, "KoushinBtn"}, TojiruBtn{this, "TojiruBtn"};

  void FormCreate();
  void TojiruBtnClick();
  void ShumadoBtnClick();
  // A paging button pressed: one step, repeated while held when repeating.
  void PageMouseDown(int step, bool repeating);
  void KikanBoxSelect();
  void KeibajouBoxSelect();
  void CourseBoxSelect();
  void KyoriBoxSelect();
  void StatModeMouseDown(std::uint8_t mode);
  void FormMouseMove(int x, int y);
  void FormClick();
  void KettouBtnClick();
  void KoushinBtnClick();
  void BameiLblMouseDown();

 private:
  void Layout();
  void LayoutStats();
  void Wire();
};

inline TShubobaForm* ShubobaForm = nullptr;
inline std::uint8_t ShubobaOpen = 0;
// A held paging button; its release clears it.
inline bool ShubobaRepeatHeld = false;

// Opens or refreshes the explorer on a sire (kind 1) or broodmare (kind 2)
// of name (36 bytes) and breeding number code (10); nothing when the user
// declines to switch the bloodline indexes on.
void ShowShuboba(int kind, const std::string& name, const std::string& code);
// Shows the explorer again as it stands.
void BringShubobaToFront();
// Collects the rows of the period ShubobaKikan and shows them.
void SearchShubobaSeiseki();
// Fills the statistics panel from the rows.
void ShowShubobaStats();
// The race of the hovered row in the race-result window.
void OpenShubobaRace();

// The list: every slot, one slot's frame and its texts, the hover.
void RefreshShubobaList();
void PaintShubobaSlot(int slot);
void PaintShubobaRow(int slot);
void UpdateShubobaHover();
void ClearShubobaHover();

}  // namespace tavrin
