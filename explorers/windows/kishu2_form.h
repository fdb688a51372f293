// The jockey results explorer "騎手をより探索": one jockey's rides over a
// chosen period as a painted list of ten rows, a statistics panel with
// racecourse, course and distance filters, paging and the trainer filter.
// It stands in for the jockey window, which opens it for one of its panes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/pictures.h"

namespace tavrin {

// What the jockey window hands over for the pane whose "★" was pressed:
// its jockey, its label texts and its career lines by course mode.
struct Kishu2Source {
  std::string code;       // [5]
  std::string shozoku;    // affiliation text
  std::string intaiYear;  // retirement year, empty while licensed
  std::string KishumeiLbl, KNenreiLbl, KUmareLbl, KShozokuLbl, KHatsuLbl, KHatsuWinLbl, IntaiLbl, KZenLbl,
      KShouritsuLbl, KRenritsuLbl, KFukuritsuLbl;
  int intaiLeft = 0;
  // [course mode 1 総 2 平 3 障]: career line and its three rate texts.
  std::array<std::string, 4> careerLine;
  std::array<std::array<std::string, 3>, 4> careerRates;
  // The window the explorer stands in for (placed over it, hidden meanwhile).
  ui::TForm* detail = nullptr;
};

class TKishu2Form : public ui::TForm {
 public:
  TKishu2Form();

  ui::TPanel KishuPnl{this, "KishuPnl"};
  ui::TLabel KishumeiLbl{&KishuPnl, "KishumeiLbl"}, KNenreiLbl{&KishuPnl, "KNenreiLbl"};
  ui::TPanel Panel1{this, "Panel1"};
  ui::TLabel KUmareLbl{&Panel1, "KUmareLbl"}, KShozokuLbl{&Panel1, "KShozokuLbl"}, IntaiLbl{&Panel1, "IntaiLbl"},
      KHatsuLbl{&Panel1, "KHatsuLbl"}, KHatsuWinLbl{&Panel1, "KHatsuWinLbl"};
  ui::TPanel KChakudoPnl{this, "KChakudoPnl"};
  ui::TLabel KZenLbl{&KChakudoPnl, "KZenLbl"};
  ui::TLabel KShouritsuLbl0{&KChakudoPnl, "KShouritsuLbl0"}, KRenritsuLbl0{&KChakudoPnl, "KRenritsuLbl0"},
      KFukuritsuLbl0{&KChakudoPnl, "KFukuritsuLbl0"};
  ui::TLabel KShouritsuLbl{&KChakudoPnl, "KShouritsuLbl"}, KRenritsuLbl{&KChakudoPnl, "KRenritsuLbl"},
      KFukuritsuLbl{&KChakudoPnl, "KFukuritsuLbl"};
  ui::TPanel CoursePnl{&KChakudoPnl, "CoursePnl"};
  ui::TRadioButton AllBtn{&CoursePnl, "AllBtn"}, HirachiBtn{&CoursePnl, "HirachiBtn"},
      ShougaiBtn{&CoursePnl, "ShougaiBtn"};
  ui::TPanel ChakudoPnl{&KChakudoPnl, "ChakudoPnl"};
  ui::TRadioButton NormalBtn{&ChakudoPnl, "NormalBtn"}, KeibajouBtn{&ChakudoPnl, "KeibajouBtn"},
      KyoriBtn{&ChakudoPnl, "KyoriBtn"};
  ui::TComboBox KikanBox{&KChakudoPnl, "KikanBox"}, KeibajouBox{&KChakudoPnl, "KeibajouBox"},
      CourseBox{&KChakudoPnl, "CourseBox"}, KyoriBox{&KChakudoPnl, "KyoriBox"};
  ui::TLabel KikanLbl{&KChakudoPnl, "KikanLbl"}, KikanLbl2{&KChakudoPnl, "KikanLbl2"};
  ui::TLabel KChakudoLblZ{&KChakudoPnl, "KChakudoLblZ"};
  std::array<ui::TLabel*, 10> KChakudoLbl{};
  std::array<ui::TLabel*, 4> HeikinNinkiLbl{};  // HeikinNinkiLbl, 1..3
  ui::TLabel HeikinChakuLbl{&KChakudoPnl, "HeikinChakuLbl"}, HeikinTanHaitouLbl{&KChakudoPnl, "HeikinTanHaitouLbl"},
      HeikinRenHaitouLbl{&KChakudoPnl, "HeikinRenHaitouLbl"}, HeikinFukuHaitouLbl{&KChakudoPnl, "HeikinFukuHaitouLbl"};
  ui::TLabel OverPaceMLbl{&KChakudoPnl, "OverPaceMLbl"}, OverPaceLbl{&KChakudoPnl, "OverPaceLbl"},
      SlowKouhouMLbl{&KChakudoPnl, "SlowKouhouMLbl"}, SlowKouhouLbl{&KChakudoPnl, "SlowKouhouLbl"};
  // Columns: the mix, slow, middle, fast, heavy going; [col][0] the title,
  // [col][1..5] 逃げ 先行 好位 差し 追込.
  std::array<std::array<ui::TLabel*, 6>, 5> SenpouLbl{};

  ui::TPanel Panel5{this, "Panel5"};
  ui::TLabel SensekiLbl{&Panel5, "SensekiLbl"};
  // The ten rows: header column at client x 410, body at 454, y 52..491.
  ui::TImage KSeisekiImg{this, "KSeisekiImg"};
  ui::TButton TopBtn{this, "TopBtn"}, PageUpBtn{this, "PageUpBtn"}, UpBtn{this, "UpBtn"}, DownBtn{this, "DownBtn"},
      PageDownBtn{this, "PageDownBtn"}, EndBtn{this, "EndBtn"};
  ui::TPanel Panel2{this, "Panel2"};
  ui::TComboBox ChouBox{this, "ChouBox"};
  ui::TButton ChouBtn{this, "ChouBtn"}, KoushinBtn{this, "KoushinBtn"}, TojiruBtn{this, "TojiruBtn"},
      ShumadoBtn{this, "ShumadoBtn"};

  void FormCreate();
  void TojiruBtnClick();
  void ShumadoBtnClick();
  // A paging button pressed: one step, repeated while held when repeating.
  void PageMouseDown(int step, bool repeating);
  void KikanBoxSelect();
  void ChouBoxSelect();
  void KeibajouBoxSelect();
  void CourseBoxSelect();
  void KyoriBoxSelect();
  void CourseMouseDown(std::uint8_t course);
  void ChakudoMouseDown(std::uint8_t breakdown);
  void FormMouseMove(int x, int y);
  void FormClick();
  void KoushinBtnClick();
  void ChouBtnClick();

  // The pane handed over by the last opening: the jockey shown.
  Kishu2Source From;
  // A held paging button; its release clears it.
  bool RepeatHeld = false;

 private:
  void Layout();
  void LayoutStats();
  void Wire();
};

inline TKishu2Form* Kishu2Form = nullptr;

// The pane of the jockey window whose "★" was pressed (KishuTansakuPane).
Kishu2Source Kishu2SourceOfKishuForm();
// Opens the explorer for source's jockey in place of its detail window.
void ShowKishu2(const Kishu2Source& source);
// Collects the rides of the period Kishu2Kikan and shows them.
void SearchKishuSeiseki();
// Fills the statistics panel from the rides.
void ShowKishu2Stats();
// The race of the lit row in the race-result window.
void OpenKishu2Ride();

}  // namespace tavrin
