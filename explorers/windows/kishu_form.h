// The jockey window "騎手詳細": two jockeys side by side as of a date (panel 1
// the right half, panel 2 the left half), each with the profile, the career
// counts and rates and the counts of this year and last year, per
// racecourse or per distance band, all from the jockey record of the store.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "explorers/kishu_texts.h"
#include "explorers/windows/person_windows.h"
#include "explorers/windows/person_results.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

// The controls of one panel; panel 2's names end in "2" and lie 393 px left.
struct KishuPanelControls {
  KishuPanelControls(ui::TForm* form, int panel);
  ui::TPanel KishuPnl;
  ui::TLabel KishumeiLbl, KNenreiLbl;
  ui::TPanel HeaderPnl;
  ui::TLabel KUmareLbl, KShozokuLbl, IntaiLbl, KHatsuLbl, KHatsuWinLbl, JushouLbl;
  std::array<ui::TLabel*, 3> JHidukeLbl{}, JRaceLbl{};
  ui::TPanel KChakudoPnl;
  ui::TLabel KZenLbl, KShouritsuLbl0, KRenritsuLbl0, KFukuritsuLbl0, KShouritsuLbl, KRenritsuLbl,
      KFukuritsuLbl, KKonnendoLbl, KZenKLbl, KSakunendoLbl, KZenSLbl;
  // Rows 0..9 of this year and of last year.
  std::array<ui::TLabel*, 10> KonRows{}, SakuRows{};
  ui::TPanel CoursePnl;
  ui::TRadioButton AllBtn, HirachiBtn, ShougaiBtn;
  ui::TPanel ChakudoPnl;
  ui::TRadioButton KeibajouBtn, KyoriBtn;
  ui::TButton TansakuBtn;
};

class TKishuForm : public ui::TForm {
 public:
  TKishuForm();

  KishuPanelControls Panel1{this, 1};
  KishuPanelControls Panel2{this, 2};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  ui::TButton HitoriBtn{this, "HitoriBtn"};
  ui::TButton ShumadoBtn{this, "ShumadoBtn"};

  KishuPanelControls& PanelControls(int panel) { return panel == 1 ? Panel1 : Panel2; }
  // The texts of panels 1 (right) and 2 (left); entry 0 unused.
  std::array<KishuPaneTexts, 3> Panes;
  // Reads panel's texts from the jockey record of its code; false when it
  // has none or it cannot be read.
  bool ReadPanel(int panel) { return ReadKishu(KishuPaneCode[panel], KishuAsOf, Panes[panel]); }

  void TojiruBtnClick();
  void HitoriBtnClick();
  void ShumadoBtnClick();
  void TansakuBtnClick(int panel);
  // The 総 平 障 buttons (course 1..3) and the 場 距 buttons (1..2).
  void CourseMouseDown(std::uint8_t mode);
  void ChakudoMouseDown(std::uint8_t mode);

  // Every text of both panels and the 40 rows emptied, the radio buttons unchecked.
  void ClearTexts();
  // The radio buttons of both panels checked and enabled after the modes.
  void SetModeButtons();

 private:
  void WireHandlers();
};

inline TKishuForm* KishuForm = nullptr;
// 1 the jockey window, 2 its explorer.
inline std::uint8_t KishuOpen = 0;

// The stored texts of both panels into the labels after KishuKubun and
// KishuChakudoMode; panel 2 only while its code is not empty.
void DispKishu();
// ShowKishu after it stored the codes and the date: the window shown (or
// brought back from the explorer), both panels read and shown; the window
// closes when panel 1 has no record.
void OpenKishuForm();
// What the explorer shows of the panel whose "★" was pressed
// (KishuTansakuPane).
PersonSource KishuExplorerSource();

}  // namespace tavrin
