// The owner window "馬主詳細": two owners side by side (panel 1 the right
// half, the owner asked for; panel 2 the left half, the one shown before),
// each with its name, full name and reading, its racing silks, the career
// counts, rates and prize, and this year's counts and prize, all from the
// owner record of the store.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "explorers/banushi_texts.h"
#include "explorers/windows/person_form.h"
#include "explorers/windows/person_panel.h"
#include "store/windows/store_faults_run.h"
#include "ui/controls.h"
#include "ui/pictures.h"

namespace tavrin {

inline std::uint8_t BanushiOpen = 0;
// Owner codes of panel 1 (right) and 2 (left); entry 0 unused, empty: nobody.
inline std::array<std::string, 3> BanushiPaneCode;
// The date the window was opened for; chooses the year file of the records.
inline std::string BanushiAsOfDate;

// An owner's panel: the full name, the reading and the silks in the
// profile block, the prizes in the statistics block.
struct BanushiPanelControls : PersonPanel {
  BanushiPanelControls(ui::TForm* form, int panel);
  ui::TLabel BZenshouLbl, BFuriganaLbl, BShoubufukuLbl;
  ui::TImage BFukuImg;
  ui::TLabel BShoukinLbl0, BShoukinLbl, BShoukinKLbl;
};

class TBanushiForm : public TPersonForm<BanushiPanelControls> {
 public:
  TBanushiForm();

  // The texts of panels 1 (right) and 2 (left); entry 0 unused.
  std::array<BanushiPane, 3> Panes;

  // Every label of both panels emptied, both pictures hidden.
  void ClearTexts() override;
  void ClearPanel(int panel);

 protected:
  std::string& Code(int panel) override { return BanushiPaneCode[static_cast<std::size_t>(panel)]; }
  // An owner without a record, or whose record cannot be read, leaves the
  // panel to nobody; the window stays.
  bool ReadPanel(int panel) override {
    DoAndTellStoreFaults([&] {
      StoreFaults faults;
      ReadBanushiPane(Code(panel), BanushiAsOfDate, Panes[static_cast<std::size_t>(panel)], faults);
      return faults;
    });
    return true;
  }
  void Disp() override;
};

inline TBanushiForm* BanushiForm = nullptr;

// Opens or refreshes the window: code1 in panel 1, code2 (may be empty) in
// panel 2, records as of asOf (yyyymmdd). Taken by value: a caller may
// pass the window's own codes.
void ShowBanushi(std::string code1, std::string code2, std::string asOf);
// Both panels' labels and silks from the loaded texts; a panel whose code
// is empty is emptied.
void DispBanushi();

}  // namespace tavrin
