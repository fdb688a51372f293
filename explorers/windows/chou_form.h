// The trainer window "調教師詳細": two trainers side by side (panel 1 the
// right half, the trainer asked for; panel 2 the left half, the one shown
// before), each with the profile, the recent graded wins, the career counts
// and rates and the counts of this year and last year in total and per
// racecourse, all from the trainer record of the store; the 総 平 障
// buttons switch both panels between all, flat and jump races.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "explorers/chou_texts.h"
#include "explorers/windows/person_form.h"
#include "explorers/windows/person_panel.h"
#include "explorers/windows/person_source.h"
#include "explorers/windows/person_windows.h"
#include "store/windows/store_faults_run.h"
#include "ui/controls.h"

namespace tavrin {

// A trainer's panel, with the hidden templates of this year's and last
// year's rows.
struct ChouPanelControls : LicensedPanel {
  ChouPanelControls(ui::TForm* form, int panel);
  ui::TLabel CChakudoKLbl0, CChakudoSLbl0;
};

class TChouForm : public TPersonForm<ChouPanelControls> {
 public:
  TChouForm();

  // The texts of panels 1 (right) and 2 (left); entry 0 unused.
  std::array<ChouPaneTexts, 3> Panes;

  // "★" of panel 1 (AdviceBtnClick) or 2 (AdviceBtn2Click).
  void AdviceBtnClick(int panel);
  // The 総 平 障 buttons of either panel: mode 1..3.
  void CourseMouseDown(std::uint8_t mode);

  // Every label of both panels emptied, the six mode buttons unchecked.
  void ClearTexts() override;
  // The mode buttons of ChouKubun checked in both panels.
  void SetModeButtons() override;

 protected:
  std::string& Code(int panel) override { return ChouPaneCode[static_cast<std::size_t>(panel)]; }
  // Reads panel's texts from the trainer record of its code; a trainer
  // without one leaves the panel to nobody, and the window stays.
  bool ReadPanel(int panel) override {
    DoAndTellStoreFaults([&] {
      StoreFaults faults;
      ReadChou(Code(panel), ChouAsOf, Panes[static_cast<std::size_t>(panel)], faults);
      return faults;
    });
    return true;
  }
  void Disp() override;
  void Closed() override { ChouKubun = 1; }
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

// The trainer window with code1 in its first pane and code2 in its second,
// statistics as of asOf; the window is shown when it exists. The codes
// are taken by value: callers pass the panes' own codes.
void ShowChou(std::string code1, std::string code2, const std::string& asOf);
// The trainer window on code as of the race date asOf, ChouKubun 3 (jump
// races) for a race on shibaDa "障" and 2 (flat) otherwise: a code already
// in pane 1 keeps both panes; otherwise code takes pane 1 and the previous
// pane 1 moves to pane 2.
void ShowChouForRace(const std::string& code, const std::string& shibaDa, const std::string& asOf);
// What the explorer shows of the panel whose "★" was pressed
// (ChouExplorePane).
PersonSource ChouExplorerSource();

}  // namespace tavrin
