// The horse explorer "競走馬をより探索": one horse of the horse window (pane
// UmaTansakuSide) in the horse window's place, with its whole career as one
// painted list, the career record panel, the statistics panel with filters
// and breakdowns, and the speed-figure graph of the last five runs.
#pragma once

#include <array>
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "views/windows/uma_pages.h"

namespace tavrin {

class TUma2Form : public ui::TForm {
 public:
  TUma2Form();

  // Name strip and header.
  ui::TPanel UmaPnl{this, "UmaPnl"};
  ui::TLabel UBameiLbl{&UmaPnl, "UBameiLbl"}, USeireiLbl{&UmaPnl, "USeireiLbl"};
  ui::TPanel Panel4{this, "Panel4"};
  ui::TLabel TanjoubiLbl{&Panel4, "TanjoubiLbl"}, MIntaiLbl{&Panel4, "MIntaiLbl"},
      MShoukinLbl{&Panel4, "MShoukinLbl"}, MChichiLbl{&Panel4, "MChichiLbl"}, MHahaLbl{&Panel4, "MHahaLbl"},
      MToresenLbl{&Panel4, "MToresenLbl"}, MSenseiLbl{&Panel4, "MSenseiLbl"}, MBanushiLbl{&Panel4, "MBanushiLbl"},
      MShikaLbl{&Panel4, "MShikaLbl"};
  // Career record panel.
  ui::TPanel Panel1{this, "Panel1"};
  ui::TLabel MZenLbl{&Panel1, "MZenLbl"}, MRentaiLbl{&Panel1, "MRentaiLbl"}, MSensekiLbl{&Panel1, "MSensekiLbl"},
      MJissekiLbl{&Panel1, "MJissekiLbl"}, MShibaRyouLbl{&Panel1, "MShibaRyouLbl"},
      MShibaOmoLbl{&Panel1, "MShibaOmoLbl"}, MDartRyouLbl{&Panel1, "MDartRyouLbl"},
      MDartOmoLbl{&Panel1, "MDartOmoLbl"}, MMigiLbl{&Panel1, "MMigiLbl"}, MHidariLbl{&Panel1, "MHidariLbl"},
      MShougaiLbl{&Panel1, "MShougaiLbl"}, ZenHeadLbl{&Panel1, "ZenHeadLbl"}, RentaiHeadLbl{&Panel1, "RentaiHeadLbl"},
      RaceLbl{&Panel1, "RaceLbl"}, RotationLbl{&Panel1, "RotationLbl"}, MYasumiLbl{&Panel1, "MYasumiLbl"};
  std::array<ui::TLabel*, 5> StyleLbl{}, StyleLbl2{};  // NigeLbl .. OikomiLbl, NigeLbl2 .. OikomiLbl2
  std::array<ui::TLabel*, 8> NakaLbl{};                // Naka0Lbl .. Naka7Lbl
  // Statistics panel.
  ui::TPanel ShuukeiPnl{this, "ShuukeiPnl"};
  ui::TComboBox KeibajouBox{&ShuukeiPnl, "KeibajouBox"}, CourseBox{&ShuukeiPnl, "CourseBox"},
      KyoriBox{&ShuukeiPnl, "KyoriBox"};
  ui::TPanel ChakudoPnl{&ShuukeiPnl, "ChakudoPnl"};
  ui::TRadioButton NormalBtn{&ChakudoPnl, "NormalBtn"}, WakujunBtn{&ChakudoPnl, "WakujunBtn"},
      RotationBtn{&ChakudoPnl, "RotationBtn"}, KeibajouBtn{&ChakudoPnl, "KeibajouBtn"},
      KyoriBtn{&ChakudoPnl, "KyoriBtn"};
  ui::TLabel KikanLbl{&ShuukeiPnl, "KikanLbl"}, KikanLbl2{&ShuukeiPnl, "KikanLbl2"},
      ChakudoLblZ{&ShuukeiPnl, "ChakudoLblZ"};
  std::array<ui::TLabel*, 10> ChakudoLbl{};  // ChakudoLbl1 .. ChakudoLbl10
  // Graph panel.
  ui::TPanel GraphPnl{this, "GraphPnl"};
  ui::TImage GraphImg{&GraphPnl, "GraphImg"};
  ui::TLabel GMidashiLbl{&GraphPnl, "GMidashiLbl"}, GHokouLbl1B{&GraphPnl, "GHokouLbl1B"},
      GHokouLbl1{&GraphPnl, "GHokouLbl1"}, GHokouLbl2B{&GraphPnl, "GHokouLbl2B"}, GHokouLbl2{&GraphPnl, "GHokouLbl2"};
  std::array<ui::TLabel*, 6> GDataLbl{}, GDataLblB{};  // 1..5
  // The list.
  ui::TPanel Panel5{this, "Panel5"};
  ui::TLabel SensekiLbl{&Panel5, "SensekiLbl"};
  ui::TImage ListImg{this, "ListImg"};  // client 400..764 x 57..541
  ui::TButton TopBtn{this, "TopBtn"}, PageUpBtn{this, "PageUpBtn"}, UpBtn{this, "UpBtn"},
      DownBtn{this, "DownBtn"}, PageDownBtn{this, "PageDownBtn"}, EndBtn{this, "EndBtn"};
  ui::TPanel TrackPnl{this, "TrackPnl"};
  // Bottom row and top right.
  ui::TPanel NewPnl{this, "NewPnl"};
  ui::TRadioButton ToujitsuBtn{&NewPnl, "ToujitsuBtn"}, SaishinBtn{&NewPnl, "SaishinBtn"};
  ui::TLabel ToujitsuLbl{&NewPnl, "ToujitsuLbl"}, SaishinLbl{&NewPnl, "SaishinLbl"};
  ui::TButton KoushinBtn{this, "KoushinBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  ui::TButton KettouBtn{this, "KettouBtn"};
  ui::TButton ShumadoBtn{this, "ShumadoBtn"};

  void TojiruBtnClick();
  void KoushinBtnClick();
  void ModeMouseDown(std::uint8_t mode);  // 0 as of the race day, 1 latest
  void BoxSelect();
  void ChakudoMouseDown(std::uint8_t chakudo);
  void FormMouseMove(int x, int y);
  void FormClick();
  void FormClose();

 private:
  void Layout();
  void LayoutPanels();
  void Wire();
};

inline TUma2Form* Uma2Form = nullptr;
inline std::uint8_t Uma2Open = 0;
// Selection of the statistics panel, kept while the program runs.
inline std::uint8_t Uma2Chakudo = 1;
inline std::uint8_t Uma2Jyo = 0, Uma2CourseIndex = 0, Uma2Kyori = 0;
// The career row in the bottom list row (from 1) and the highlighted row.
inline std::int32_t Uma2Top = 1;
inline int Uma2Hover = -1;
inline bool Uma2RepeatHeld = false;
inline int Uma2MouseX = 0, Uma2MouseY = 0;  // last mouse position, client coordinates

// Opens or refreshes the explorer for pane UmaTansakuSide of the horse window.
void ShowUma2();
// Clears Uma2Open and closes the explorer (when it exists), which brings the
// horse window back.
void CloseUma2();
// The career record panel and the statistics panel from the pane's rows.
void ShowUma2Career();
void ShowUma2Stats();
// The graph's figures and captions.
void ShowUma2Graph();

// The list: colours and all eleven rows; the highlight; the race of the
// highlighted row opened in the result window.
void RefreshUma2List();
void HoverUma2At(int x, int y);
void UnhoverUma2Row();
void OpenUma2HoveredRace();
bool InUma2List(int x, int y);
// One paging step, repeated while a mouse-down button stays held.
void PressUma2Button(PageButton button, bool repeating);

}  // namespace tavrin
