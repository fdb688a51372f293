// The trainer window's look: how its panels differ from the other person
// windows', and its frame.
#include "explorers/windows/chou_form.h"

namespace tavrin {
namespace {

// The values are matched to the look's fields by position alone, so their order has to follow
// LicensedPanelLook.
const LicensedPanelLook kChouPanel{
    {"ChouPnl", 288, "ChoumeiLbl", 7, 5, 0, 98, 0, "CChakudoPnl", 126, 367, "CZenLbl", 0, 2,
     {"CShouritsuLbl0", "CRenritsuLbl0", "CFukuritsuLbl0"}, {"CShouritsuLbl", "CRenritsuLbl", "CFukuritsuLbl"}, 16,
     43, true, "CKonnendoLbl", 83, 21, "CZenKLbl", 84, 34, true, true, false},
    "CNenreiLbl", "CUmareLbl", "CShozokuLbl", 2, 15, "CHatsuLbl", 29, 57, "CSakunendoLbl", "CZenSLbl",
    "CKonRow", "CSakuRow", 49, 260, true,
    344, 0, 41, 50, 4, 35, 15, {3, 19, 34},
    "AdviceBtn", "調教師をより深く探索します。"};

// Frames between and beside the panels.
const PersonFormLook kChouForm{"TChouForm", "調教師詳細", "右側に表示されている調教師だけ表示します。", false,
                               {{{"Panel6", 390, 0, 8, 493},
                                 {"Panel7", 0, 493, 788, 2},
                                 {"Panel13", 0, 0, 5, 493},
                                 {"Panel15", 783, 20, 5, 473}}},
                               4, &ChouOpen};

}  // namespace

// The base class builds the shared controls from kChouPanel first; the two labels added here can
// therefore take StatsPnl as their parent.
ChouPanelControls::ChouPanelControls(ui::TForm* form, int panel)
    : LicensedPanel(form, panel, kChouPanel),
      CChakudoKLbl0(&StatsPnl, PanelNamed("CChakudoKLbl0", panel)),
      CChakudoSLbl0(&StatsPnl, PanelNamed("CChakudoSLbl0", panel)) {
  // The rows' models, never shown.
  for (ui::TLabel* model : {&CChakudoKLbl0, &CChakudoSLbl0}) {
    // This year's model stands at 49 and last year's at 222.
    PersonText(*model, 84, model == &CChakudoKLbl0 ? 49 : 222);
    model->Font.Name = "ＭＳ ゴシック";
    // Turned off before the bounds are set, so that the fixed width of 260 is not replaced by the
    // width of the text. Top is passed back unchanged from the call above.
    model->AutoSize = false;
    model->SetBounds(84, model->Top, 260, 12);
    model->Visible = false;
  }
}

// The explorer button needs its own panel number, so the lambda copies it; the course buttons act
// on both panels and pass only the course.
TChouForm::TChouForm() : TPersonForm(kChouForm) {
  for (int panel = 1; panel <= 2; ++panel) {
    PanelControls(panel).Wire([this, panel] { AdviceBtnClick(panel); },
                              [this](std::uint8_t course) { CourseMouseDown(course); });
  }
}

}  // namespace tavrin
