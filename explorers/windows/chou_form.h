// The trainer window "調教師詳細": two trainers side by side (panel 1 the
// right half, the trainer asked for; panel 2 the left half, the one shown
// before), each with the profile, the recent graded wins, the career counts
// and rates and the counts of this year and last year in total and per
// racecourse, all from the trainer record of the store; the 総 平 障
// buttons switch both panels between all, flat and jump races.
#pragma once

#include <array>
#include <cstdint>

#include "explorers/chou_texts.h"
#include "explorers/windows/person_windows.h"
#include "explorers/windows/person_results.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

// The controls of one panel; panel 2's names end in "2" and lie 393 px left.
struct ChouPanelControls {
  ChouPanelControls(ui::TForm* form, int panel);
  ui::TPanel ChouPnl;
  ui::TLabel ChoumeiLbl, CNenreiLbl;
  ui::TButton AdviceBtn;
  ui::TPanel InfoPnl;  // Panel1, or Panel3 of panel 2
  ui::TLabel CUmareLbl, CShozokuLbl, CHatsuLbl, IntaiLbl, JushouLbl;
  std::array<ui::TLabel*, 3> JHidukeLbl{}, JRaceLbl{};
  ui::TPanel CChakudoPnl;
  ui::TLabel CZenLbl, CShouritsuLbl0, CRenritsuLbl0, CFukuritsuLbl0, CShouritsuLbl, CRenritsuLbl,
      CFukuritsuLbl, CKonnendoLbl, CZenKLbl, CSakunendoLbl, CZenSLbl;
  // The hidden templates of the venue rows of this year and of last year.
  ui::TLabel CChakudoKLbl0, CChakudoSLbl0;
  // Rows 0..9 of this year and of last year, made from the templates.
  std::array<ui::TLabel*, 10> KonRows{}, SakuRows{};
  ui::TPanel CoursePnl;
  ui::TRadioButton AllBtn, HirachiBtn, ShougaiBtn;
};

class TChouForm : public ui::TForm {
 public:
  TChouForm();

  ChouPanelControls Panel1{this, 1};
  ChouPanelControls Panel2{this, 2};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  ui::TButton HitoriBtn{this, "HitoriBtn"};
  ui::TButton ShumadoBtn{this, "ShumadoBtn"};

  ChouPanelControls& PanelControls(int panel) { return panel == 1 ? Panel1 : Panel2; }
  // The texts of panels 1 (right) and 2 (left); entry 0 unused.
  std::array<ChouPaneTexts, 3> Panes;
  // Reads panel's texts from the trainer record of its code.
  void ReadPanel(int panel) {
    ReadChou(ChouPaneCode[static_cast<std::size_t>(panel)], ChouAsOf, Panes[static_cast<std::size_t>(panel)]);
  }

  void TojiruBtnClick();
  void ShumadoBtnClick();
  void HitoriBtnClick();
  // "★" of panel 1 (AdviceBtnClick) or 2 (AdviceBtn2Click).
  void AdviceBtnClick(int panel);
  // The 総 平 障 buttons of either panel: mode 1..3.
  void CourseMouseDown(std::uint8_t mode);

  // Every label of both panels emptied, the six mode buttons unchecked.
  void ClearTexts();
  // The mode buttons of ChouKubun checked in both panels.
  void SetModeButtons();

 private:
  void WireHandlers();
};

inline TChouForm* ChouForm = nullptr;
// 1 the trainer window, 2 its explorer.
inline std::uint8_t ChouOpen = 0;

// The stored texts of both panels into the labels after ChouKubun; a panel
// whose code is empty shows nobody.
void DispChou();
// ShowChou after it stored the codes and the date: the window emptied,
// shown, both panels read (panel 2 first) and shown.
void OpenChouForm();
// What the explorer shows of the panel whose "★" was pressed
// (ChouExplorePane).
PersonSource ChouExplorerSource();

}  // namespace tavrin
