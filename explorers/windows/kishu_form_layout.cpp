// The jockey window's look: how its panels differ from the other person
// windows', and its frame.
#include "explorers/windows/kishu_form.h"

namespace tavrin {
namespace {

// The values go to the look's fields by position, so adding or dropping one shifts all that
// follow.
const LicensedPanelLook kKishuPanel{
    {"KishuPnl", 288, "KishumeiLbl", 4, 4, 0, 98, 0, "KChakudoPnl", 126, 366, "KZenLbl", 1, 3,
     {"KShouritsuLbl0", "KRenritsuLbl0", "KFukuritsuLbl0"}, {"KShouritsuLbl", "KRenritsuLbl", "KFukuritsuLbl"}, 17,
     42, false, "KKonnendoLbl", 83, 22, "KZenKLbl", 84, 35, false, false, false},
    "KNenreiLbl", "KUmareLbl", "KShozokuLbl", 152, 1, "KHatsuLbl", 15, 58, "KSakunendoLbl", "KZenSLbl",
    "KonRow", "SakuRow", 50, 240, false,
    345, 3, 36, 52, 2, 33, 16, {1, 18, 35},
    "TansakuBtn", "騎手をより深く探索します。"};

// The base form keeps a reference to this look, so it must outlive the window. Two of the four
// strip slots are filled, and the count after them stops the base's loop before the empty ones.
// Through the last pointer the base sets KishuOpen to 1 on show and 0 on close.
const PersonFormLook kKishuForm{"TKishuForm", "騎手詳細", "右側に表示されている騎手だけ表示します。", false,
                                {{{"Panel5", 390, 0, 8, 492}, {"Panel6", 0, 492, 788, 2}}}, 2, &KishuOpen};

}  // namespace

KishuPanelControls::KishuPanelControls(ui::TForm* form, int panel)
    : LicensedPanel(form, panel, kKishuPanel),
      KHatsuWinLbl(&InfoPnl, PanelNamed("KHatsuWinLbl", panel)),
      ChakudoPnl(&StatsPnl, panel == 1 ? "ChakudoPnl" : "ChakudoLbl2"),
      KeibajouBtn(&ChakudoPnl, PanelNamed("KeibajouBtn", panel)),
      KyoriBtn(&ChakudoPnl, PanelNamed("KyoriBtn", panel)) {
  PersonText(KHatsuWinLbl, 2, 29);
  // The panel holds both buttons, each 16 high at 1 and 18, so they end at 34 of its 35.
  ChakudoPnl.SetBounds(345, 58, 36, 35);
  ChakudoPnl.BevelOuter = ui::bvNone;
  ChakudoPnl.Color = kPersonGrey;
  KeibajouBtn.SetBounds(2, 1, 33, 16);
  KeibajouBtn.Caption = "場";
  KyoriBtn.SetBounds(2, 18, 33, 16);
  KyoriBtn.Caption = "距";
}

TKishuForm::TKishuForm() : TPersonForm(kKishuForm) {
  for (int panel = 1; panel <= 2; ++panel) {
    KishuPanelControls& c = PanelControls(panel);
    // Only the explorer button needs its panel's number; the mode handlers act on both panels at
    // once.
    c.Wire([this, panel] { TansakuBtnClick(panel); }, [this](std::uint8_t course) { CourseMouseDown(course); });
    c.KeibajouBtn.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { ChakudoMouseDown(1); };
    c.KyoriBtn.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { ChakudoMouseDown(2); };
  }
}

}  // namespace tavrin
