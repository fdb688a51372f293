// The jockey window "騎手詳細": two jockeys side by side as of a date (panel 1
// the right half, panel 2 the left half), each with the profile, the career
// counts and rates and the counts of this year and last year, per
// racecourse or per distance band, all from the jockey record of the store.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "explorers/kishu_texts.h"
#include "explorers/windows/person_form.h"
#include "explorers/windows/person_panel.h"
#include "explorers/windows/person_source.h"
#include "explorers/windows/person_windows.h"
#include "store/windows/store_faults_run.h"
#include "ui/controls.h"

namespace tavrin {

// A jockey's panel: the first win besides the first ride, and the 場 距
// buttons of the rows.
struct KishuPanelControls : LicensedPanel {
  KishuPanelControls(ui::TForm* form, int panel);
  ui::TLabel KHatsuWinLbl;
  ui::TPanel ChakudoPnl;  // ChakudoLbl2 in panel 2
  ui::TRadioButton KeibajouBtn, KyoriBtn;
};

class TKishuForm : public TPersonForm<KishuPanelControls> {
 public:
  TKishuForm();

  // The texts of panels 1 (right) and 2 (left); entry 0 unused.
  std::array<KishuPaneTexts, 3> Panes;

  void TansakuBtnClick(int panel);
  // The 総 平 障 buttons (course 1..3) and the 場 距 buttons (1..2).
  void CourseMouseDown(std::uint8_t mode);
  void ChakudoMouseDown(std::uint8_t mode);

  void ClearTexts() override;
  void SetModeButtons() override;

 protected:
  std::string& Code(int panel) override { return KishuPaneCode[panel]; }
  // False when the jockey has no record or it cannot be read (a damaged
  // jockey file told).
  bool ReadPanel(int panel) override {
    bool read = false;
    DoAndTellStoreFaults([&] {
      StoreFaults faults;
      read = ReadKishu(KishuPaneCode[panel], KishuAsOf, Panes[panel], faults);
      return faults;
    });
    return read;
  }
  void Disp() override;
  void BeforeShow() override;
  void Closed() override;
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

// The jockey window with code1 in its first pane and code2 in its second,
// statistics as of asOf; the window is shown when it exists. The codes
// are taken by value: callers pass the panes' own codes.
void ShowKishu(std::string code1, std::string code2, const std::string& asOf);
// The jockey window on code as of the race date asOf, KishuKubun 3 (jump
// races) for a race on shibaDa "障" and 2 (flat) otherwise: a code already
// in pane 1 keeps both panes; otherwise code takes pane 1 and the previous
// pane 1 moves to pane 2.
void ShowKishuForRace(const std::string& code, const std::string& shibaDa, const std::string& asOf);
// The jockey window on code1 and code2 as of asOf, filtered as above.
void ShowKishuPairForRace(const std::string& code1, const std::string& code2, const std::string& shibaDa,
                          const std::string& asOf);
// What the explorer shows of the panel whose "★" was pressed
// (KishuTansakuPane).
PersonSource KishuExplorerSource();

}  // namespace tavrin
