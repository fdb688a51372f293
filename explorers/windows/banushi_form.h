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
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pictures.h"

namespace tavrin {

// The controls of one panel; panel 2's names end in "2" and lie 393 px left.
struct BanushiPanelControls {
  BanushiPanelControls(ui::TForm* form, int panel);
  ui::TPanel BanushiPnl;
  ui::TLabel BanushiLbl;
  ui::TPanel InfoPnl;  // Panel1, or Panel3 of panel 2
  ui::TLabel BZenshouLbl, BFuriganaLbl, BShoubufukuLbl;
  ui::TImage BFukuImg;
  ui::TPanel CChakudoPnl;
  ui::TLabel BZenLbl, BShouritsuLbl0, BRenritsuLbl0, BFukuritsuLbl0, BShouritsuLbl, BRenritsuLbl, BFukuritsuLbl,
      BShoukinLbl0, BShoukinLbl, BKonnendoLbl, BZenKLbl, BShoukinKLbl;
};

class TBanushiForm : public ui::TForm {
 public:
  TBanushiForm();

  BanushiPanelControls Panel1{this, 1};
  BanushiPanelControls Panel2{this, 2};
  ui::TPanel Panel6{this, "Panel6"}, Panel7{this, "Panel7"}, Panel13{this, "Panel13"}, Panel15{this, "Panel15"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  ui::TButton HitoriBtn{this, "HitoriBtn"};
  ui::TButton ShumadoBtn{this, "ShumadoBtn"};

  BanushiPanelControls& PanelControls(int panel) { return panel == 1 ? Panel1 : Panel2; }
  // The texts of panels 1 (right) and 2 (left); entry 0 unused.
  std::array<BanushiPane, 3> Panes;

  void TojiruBtnClick();
  void ShumadoBtnClick();
  void HitoriBtnClick();
  // Every label of both panels emptied, both pictures hidden.
  void ClearTexts();
  void ClearPanel(int panel);

 private:
  void Layout(int panel);
  void Wire();
};

inline TBanushiForm* BanushiForm = nullptr;
inline std::uint8_t BanushiOpen = 0;
// Owner codes of panel 1 (right) and 2 (left); entry 0 unused, empty: nobody.
inline std::array<std::string, 3> BanushiPaneCode;
// The date the window was opened for; chooses the year file of the records.
inline std::string BanushiAsOfDate;

// Opens or refreshes the window: code1 in panel 1, code2 (may be empty) in
// panel 2, records as of asOf (yyyymmdd). Taken by value: a caller may
// pass the window's own codes.
void ShowBanushi(std::string code1, std::string code2, std::string asOf);
// Loads panel 1 or 2 from the owner record of its code. Nothing for an
// empty code. Without a record "この馬主のデータは、登録されていません。";
// a file that cannot be read or holds a damaged record is named in the
// error box; either way the panel's code and texts are emptied.
void ReadBanushi(int panel);
// Both panels' labels and silks from the loaded texts; a panel whose code
// is empty is emptied.
void DispBanushi();

}  // namespace tavrin
