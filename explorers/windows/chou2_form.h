// The trainer results explorer "調教師をより探索": the runs of one trainer's
// horses over a chosen period as a painted list of ten rows, a statistics
// panel with racecourse, course and distance filters and four breakdowns,
// paging and the jockey filter. It stands in for the trainer window, which
// opens it for one of its panels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/pictures.h"

namespace tavrin {

// What the trainer window hands over for the panel whose "★" was pressed.
struct Chou2Source {
  std::string code;       // [5]
  std::string shozoku;    // affiliation text
  std::string intaiYear;  // retirement year, empty while licensed
  std::string ChoumeiLbl, CNenreiLbl, CUmareLbl, CShozokuLbl, CHatsuLbl, IntaiLbl, CZenLbl, CShouritsuLbl,
      CRenritsuLbl, CFukuritsuLbl;
  int intaiLeft = 0;
  // [course kind 1 総 2 平 3 障]: career line and its three rate texts.
  std::array<std::string, 4> careerLine;
  std::array<std::array<std::string, 3>, 4> careerRates;
  ui::TForm* detail = nullptr;
};

class TChou2Form : public ui::TForm {
 public:
  TChou2Form();

  ui::TPanel KishuPnl{this, "KishuPnl"};
  ui::TLabel ChoumeiLbl{&KishuPnl, "ChoumeiLbl"}, CNenreiLbl{&KishuPnl, "CNenreiLbl"};
  ui::TPanel Panel1{this, "Panel1"};
  ui::TLabel CUmareLbl{&Panel1, "CUmareLbl"}, CShozokuLbl{&Panel1, "CShozokuLbl"}, CHatsuLbl{&Panel1, "CHatsuLbl"},
      IntaiLbl{&Panel1, "IntaiLbl"};
  ui::TPanel KChakudoPnl{this, "KChakudoPnl"};
  ui::TLabel CZenLbl{&KChakudoPnl, "CZenLbl"};
  ui::TLabel CShouritsuLbl0{&KChakudoPnl, "CShouritsuLbl0"}, CRenritsuLbl0{&KChakudoPnl, "CRenritsuLbl0"},
      CFukuritsuLbl0{&KChakudoPnl, "CFukuritsuLbl0"};
  ui::TLabel CShouritsuLbl{&KChakudoPnl, "CShouritsuLbl"}, CRenritsuLbl{&KChakudoPnl, "CRenritsuLbl"},
      CFukuritsuLbl{&KChakudoPnl, "CFukuritsuLbl"};
  ui::TPanel CoursePnl{&KChakudoPnl, "CoursePnl"};
  ui::TRadioButton AllBtn{&CoursePnl, "AllBtn"}, HirachiBtn{&CoursePnl, "HirachiBtn"},
      ShougaiBtn{&CoursePnl, "ShougaiBtn"};
  ui::TPanel ChakudoPnl{&KChakudoPnl, "ChakudoPnl"};
  ui::TRadioButton NormalBtn{&ChakudoPnl, "NormalBtn"}, KeibajouBtn{&ChakudoPnl, "KeibajouBtn"},
      KyoriBtn{&ChakudoPnl, "KyoriBtn"}, RotationBtn{&ChakudoPnl, "RotationBtn"};
  ui::TComboBox KikanBox{&KChakudoPnl, "KikanBox"}, KeibajouBox{&KChakudoPnl, "KeibajouBox"},
      CourseBox{&KChakudoPnl, "CourseBox"}, KyoriBox{&KChakudoPnl, "KyoriBox"};
  ui::TLabel KikanLbl{&KChakudoPnl, "KikanLbl"}, KikanLbl2{&KChakudoPnl, "KikanLbl2"};
  ui::TLabel KChakudoLblZ{&KChakudoPnl, "KChakudoLblZ"};
  std::array<ui::TLabel*, 10> KChakudoLbl{};
  std::array<ui::TLabel*, 4> HeikinNinkiLbl{};  // HeikinNinkiLbl, 1..3
  ui::TLabel HeikinChakuLbl{&KChakudoPnl, "HeikinChakuLbl"}, HeikinTanHaitouLbl{&KChakudoPnl, "HeikinTanHaitouLbl"},
      HeikinRenHaitouLbl{&KChakudoPnl, "HeikinRenHaitouLbl"}, HeikinFukuHaitouLbl{&KChakudoPnl, "HeikinFukuHaitouLbl"},
      HeikinZougenLbl{&KChakudoPnl, "HeikinZougenLbl"};
  ui::TLabel ZenSenpouLbl{&KChakudoPnl, "ZenSenpouLbl"};
  std::array<ui::TLabel*, 5> SenpouLbl{};  // NigeSenpouLbl1 .. OikomiSenpouLbl1

  ui::TPanel Panel5{this, "Panel5"};
  ui::TLabel SensekiLbl{&Panel5, "SensekiLbl"};
  // The ten rows: heading column at client x 410, row boxes at 454, y 52..491.
  ui::TImage CSeisekiImg{this, "CSeisekiImg"};
  ui::TButton TopBtn{this, "TopBtn"}, PageUpBtn{this, "PageUpBtn"}, UpBtn{this, "UpBtn"}, DownBtn{this, "DownBtn"},
      PageDownBtn{this, "PageDownBtn"}, EndBtn{this, "EndBtn"};
  ui::TPanel Panel2{this, "Panel2"};
  ui::TComboBox KishuBox{this, "KishuBox"};
  ui::TButton KishuBtn{this, "KishuBtn"}, KoushinBtn{this, "KoushinBtn"}, TojiruBtn{this, "TojiruBtn"},
      ShumadoBtn{this, "ShumadoBtn"};

  void FormCreate();
  void TojiruBtnClick();
  void ShumadoBtnClick();
  // A paging button pressed: one step, repeated while held when repeating.
  void PageMouseDown(int step, bool repeating);
  void KikanBoxSelect();
  void KishuBoxSelect();
  void KeibajouBoxSelect();
  void CourseBoxSelect();
  void KyoriBoxSelect();
  void CourseMouseDown(std::uint8_t kind);
  void ChakudoMouseDown(std::uint8_t mode);
  void FormMouseMove(int x, int y);
  void FormClick();
  void KoushinBtnClick();
  void KishuBtnClick();

  // The panel handed over by the last opening: the trainer shown.
  Chou2Source From;
  // A held paging button; its release clears it.
  bool RepeatHeld = false;

 private:
  void Layout();
  void LayoutStats();
  void Wire();
};

inline TChou2Form* Chou2Form = nullptr;

// The panel of the trainer window whose "★" was pressed (ChouExplorePane).
Chou2Source Chou2SourceOfChouForm();
// Opens the explorer for the trainer of the trainer window's panel
// ChouExplorePane in place of that window.
void ShowChou2();
void ShowChou2(const Chou2Source& source);
// Collects the runs of the period Chou2Kikan and shows them.
void SearchChouSeiseki();
// Fills the statistics panel from the runs.
void DispChou2Chakudo();
// The race of the lit row in the race-result window.
void OpenChou2Row();

// The list: ten slots painted on the list image, the hover.
void PaintChou2List();
void ClearChou2Hover();
void SetChou2Hover();

}  // namespace tavrin
