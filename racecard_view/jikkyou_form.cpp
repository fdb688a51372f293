/*
 * Builds the live panel's window in the constructor: window style, text templates, captions,
 * bounds and handlers, in that order. Captions and places set here are starting values;
 * RefreshJikkyouPanel later sizes the window, moves the header controls and fills in the open
 * race. The handlers attached here are functions that reach the panel through the global
 * JikkyouForm, which the helpers at the end test for null before they touch a control.
 */
#include "racecard_view/jikkyou_form.h"

#include "core/main_form.h"
#include "core/shared_files.h"
#include "racecard_view/jikkyou_templates.h"

namespace tavrin {
namespace {

void SetCaptions(TJikkyouForm& f) {
  f.Caption = "実況 15:40発走";
  f.JouUpBtn.Caption = f.RaceUpBtn.Caption = "▲";
  f.JouDownBtn.Caption = f.RaceDownBtn.Caption = "▼";
  f.TateYokoBtn.Caption = "縦横";
  f.KoushinBtn.Caption = "更新";
  f.PaceLbl2.SetCaption("予想");
  f.PaceLbl3.SetCaption("ペース");
  for (int n = 1; n <= 3; ++n) f.KeibajouBox.Items.Add("場" + std::string(n == 1 ? "１" : n == 2 ? "２" : "３"));
  // The item index is the race number less one, which SelRace - 1 relies on when the boxes are
  // set, so the order matters.
  for (const char* race : {"１Ｒ", "２Ｒ", "３Ｒ", "４Ｒ", "５Ｒ", "６Ｒ", "７Ｒ", "８Ｒ", "９Ｒ", "10Ｒ", "11Ｒ", "12Ｒ"})
    f.RaceBox.Items.Add(race);
}

// These are the places of the horizontal layout. PlaceHeaderControls repeats the same numbers when
// it goes back to that layout, so a change here has to be made there too.
void LayOut(TJikkyouForm& f) {
  f.SetClientWidth(kJikkyouStripWidth);
  // Room for 16 runners until the first refresh: 60 + 16 * 29 = 524 pixels.
  f.SetClientHeight(TJikkyouForm::kHeaderHeight + 16 * kYokoRowHeight);
  f.KeibajouBox.SetBounds(0, 0, 55, 21);
  f.JouUpBtn.SetBounds(56, 0, 24, 21);
  f.JouDownBtn.SetBounds(81, 0, 24, 21);
  f.RaceBox.SetBounds(107, 0, 163, 21);
  f.RaceUpBtn.SetBounds(271, 0, 24, 21);
  f.RaceDownBtn.SetBounds(296, 0, 24, 21);
  f.TateYokoBtn.SetBounds(338, 18, 38, 22);
  f.KoushinBtn.SetBounds(377, 18, 48, 22);
  f.ShimekiriLbl.SetBounds(329, 4, 97, 13);
  f.ShimekiriLbl.Font.Color = ui::clWhite;
  f.ShimekiriLbl.Font.Style = ui::fsBold;
  // Lies inside RacePnl's area (0 to 336 across, 22 to 60 down). It must stay visible all the
  // same, or FocusJikkyouDummy has nowhere to put the focus.
  f.DummyBtn.SetBounds(20, 30, 20, 20);
  f.DummyBtn.Cancel = true;
  f.RacePnl.SetBounds(0, 22, 336, 38);
  f.RacePnl.Color = ui::clGreen;
  f.RacePnl.BevelOuter = ui::bvNone;
  for (ui::TLabel* label : {&f.RaceJouLbl, &f.RaceBangouLbl, &f.RaceKaisuLbl, &f.RaceNameLbl, &f.RaceGradeLbl})
    label->Top = 2;
  for (ui::TLabel* label : {&f.RaceClassLbl, &f.RaceCourseLbl, &f.RaceMawariLbl, &f.RaceTenkiLbl, &f.RaceTenkiLbl2,
                            &f.RaceBabaLbl})
    label->Top = 20;
  for (ui::TLabel* label : {&f.RaceJouLbl, &f.RaceBangouLbl, &f.RaceKaisuLbl, &f.RaceNameLbl, &f.RaceGradeLbl,
                            &f.RaceClassLbl, &f.RaceCourseLbl, &f.RaceMawariLbl, &f.RaceTenkiLbl, &f.RaceTenkiLbl2,
                            &f.RaceBabaLbl}) {
    label->Font.Color = ui::clWhite;
    label->Font.SetSize(9);
  }
  f.RaceBangouLbl.Font.Style = f.RaceNameLbl.Font.Style = ui::fsBold;
  f.PacePnl.SetBounds(336, 42, 90, 17);
  f.PacePnl.Color = ui::clWhite;
  f.PacePnl.BevelOuter = ui::bvNone;
  f.PacePnl.Cursor = ui::crHandPoint;
  f.PaceLbl2.Left = 2;
  f.PaceLbl.Left = 28;
  f.PaceLbl.Font.Style = ui::fsBold;
  f.PaceLbl3.Left = 40;
  for (ui::TLabel* label : {&f.PaceLbl2, &f.PaceLbl, &f.PaceLbl3}) label->Top = 2;
  f.BachuuImg.SetBounds(0, TJikkyouForm::kHeaderHeight, kJikkyouStripWidth, 16 * kYokoRowHeight);
}

void Wire(TJikkyouForm& f) {
  f.OnCreate = [&f] { JikkyouFormCreate(f); };
  f.OnShow = JikkyouFormShow;
  f.OnActivate = JikkyouFormActivate;
  f.OnDeactivate = JikkyouFormDeactivate;
  f.OnClose = [](ui::TCloseAction&) { JikkyouFormClose(); };
  f.OnKeyDown = JikkyouFormKeyDown;
  f.OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) { FocusJikkyouDummy(); };
  // Copies the handler, so it has to come after f.OnMouseDown is set.
  f.ShimekiriLbl.OnMouseDown = f.OnMouseDown;
  f.DummyBtn.OnClick = [] {
    if (JikkyouForm) JikkyouForm->Close();
  };
  f.KeibajouBox.OnCloseUp = FocusJikkyouDummy;
  f.RaceBox.OnCloseUp = FocusJikkyouDummy;
  f.KeibajouBox.OnSelect = JikkyouKeibajouBoxSelect;
  f.RaceBox.OnSelect = JikkyouRaceBoxSelect;
  // Makes a click handler that moves the focus first and then steps. The inner lambda copies the
  // function pointer, so it stays valid after Wire returns.
  const auto stepper = [](void (*step)()) {
    return [step] {
      FocusJikkyouDummy();
      step();
    };
  };
  f.JouUpBtn.OnClick = stepper(JikkyouPrevKeibajou);
  f.JouDownBtn.OnClick = stepper(JikkyouNextKeibajou);
  f.RaceUpBtn.OnClick = stepper(JikkyouPrevRace);
  f.RaceDownBtn.OnClick = stepper(JikkyouNextRace);
  f.KoushinBtn.OnClick = JikkyouKoushinBtnClick;
  f.TateYokoBtn.OnClick = JikkyouTateYokoBtnClick;
  // The labels cover part of PacePnl and take clicks of their own, so all four get the handler.
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&f.PacePnl, &f.PaceLbl, &f.PaceLbl2, &f.PaceLbl3})
    c->OnClick = JikkyouPacePnlClick;
}

}  // namespace

TJikkyouForm::TJikkyouForm() : ui::TForm("TJikkyouForm") {
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  // The form sees F11 and F12 before the focused control does, whichever control that is.
  KeyPreview = true;
  // Owned by the main window, so that a click on the race card does not
  // bury it: it stays above the card, and on top of every window while it
  // is the active one.
  OwnerWindow = MainForm;
  KeibajouBox.Style = ui::csDropDownList;
  RaceBox.Style = ui::csDropDownList;
  PanelTemplates = DesignJikkyouTemplates();
  SetCaptions(*this);
  LayOut(*this);
  Wire(*this);
}

void FocusJikkyouDummy() {
  if (JikkyouForm) FocusIfVisible(JikkyouForm->DummyBtn);
}

void SetJikkyouShimekiri(const std::string& text) {
  if (JikkyouForm) JikkyouForm->ShimekiriLbl.SetCaption(text);
}

}  // namespace tavrin
