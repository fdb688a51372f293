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
#include "explorers/windows/person_results.h"
#include "explorers/windows/person_windows.h"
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
  // False when the jockey has no record or it cannot be read.
  bool ReadPanel(int panel) override { return ReadKishu(KishuPaneCode[panel], KishuAsOf, Panes[panel]); }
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
// What the explorer shows of the panel whose "★" was pressed
// (KishuTansakuPane).
PersonSource KishuExplorerSource();

}  // namespace tavrin
