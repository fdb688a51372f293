// The handlers of the live race panel (declared with its controls in
// jikkyou_form.h) and the race-card tab's "実況".
#include "core/hour_glass.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/jikkyou_panel.h"
#include "racecard_view/race_card_header.h"
#include "store/windows/entry.h"
#include "ui/application.h"
#include "views/windows/entry.h"

namespace tavrin {

void JikkyouBtnClick() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (!UIReady || !JikkyouForm) return;
  if (!CardOpen) {
    ShowMessage({"出馬表を読み込んだ後、このボタンを押すと", "実況ウィンドウを表示することができます。"});
    return;
  }
  if (MokuyouCard) {
    ShowMessage({"この出馬表は枠順が確定していません。", "枠順が確定した出馬表では、実況ウィンドウを表示する",
                 "ことができます。"});
    return;
  }
  // Restores a minimised panel before showing it; the OnShow handler then sets JikkyouOpen and
  // paints.
  JikkyouForm->SetWindowState(ui::wsNormal);
  JikkyouForm->Show();
}

void JikkyouFormCreate(TJikkyouForm& f) {
  const int sw = ui::Screen ? ui::Screen->Width() : 0, sh = ui::Screen ? ui::Screen->Height() : 0;
  // Without a screen both sizes are 0, so every recorded place counts as off it. Centring example:
  // a main window at left 100 and 1000 wide with a panel 400 wide gives 100 + 500 - 200 = 400. The
  // result replaces the recorded place.
  if (JikkyouStartLeft < 0 || JikkyouStartLeft >= sw || JikkyouStartTop < 0 || JikkyouStartTop >= sh) {
    if (ui::TForm* main = ui::Application ? ui::Application->MainForm() : nullptr; main && main != &f) {
      JikkyouStartLeft = main->Left + main->Width / 2 - f.Width / 2;
      JikkyouStartTop = main->Top + main->Height / 2 - f.Height / 2;
    }
  }
  f.Left = JikkyouStartLeft;
  f.Top = JikkyouStartTop;
  if (JikkyouStartWidth > 0) f.Width = JikkyouStartWidth;
}

void JikkyouFormShow() {
  JikkyouOpen = true;
  RefreshJikkyouPanel();
}

void JikkyouFormActivate() {
  if (!JikkyouForm) return;
  JikkyouForm->FormStyle = ui::fsStayOnTop;
  JikkyouForm->Invalidate();
}

void JikkyouFormDeactivate() {
  if (JikkyouForm) JikkyouForm->FormStyle = ui::fsNormal;
}

void JikkyouFormClose() {
  JikkyouOpen = false;
  if (JikkyouForm) JikkyouForm->FormStyle = ui::fsNormal;
  if (CallLink(ViewsEntry.ResearchModeOn) || !MainForm) return;
  MainForm->SetWindowState(ui::wsNormal);
  MainForm->Show();
}

void JikkyouKoushinBtnClick() {
  FocusJikkyouDummy();
  if (!UIReady) return;
  if (OddsKakutei && OddsKubun == "5") {
    ShowMessage({"すでに最終確定オッズを取得しています。"});
    return;
  }
  {
    // Lives in a block of its own, so the wait cursor ends as soon as the fetch returns.
    HourGlassCursor wait;
    CallLink(StoreWindowsEntry.FetchRaceOdds, std::uint8_t{1});
  }
  // If the panel lost the activation during the fetch, JikkyouFormDeactivate has dropped this
  // style, so it is set again while the panel is open.
  if (JikkyouOpen && JikkyouForm) JikkyouForm->FormStyle = ui::fsStayOnTop;
}

void JikkyouTateYokoBtnClick() {
  FocusJikkyouDummy();
  if (!UIReady) return;
  // Leaving the vertical layout with the right edge fixed: the resizing is done here with
  // keepRight, because the refresh below keeps the left edge in the horizontal layout. It has to
  // come before the flip, as the test reads the old JikkyouTate.
  if (JikkyouTate == 1 && JikkyouKoteiSide == 1) SizeJikkyouWindow(false, true);
  JikkyouTate = JikkyouTate == 1 ? 0 : 1;
  RefreshJikkyouPanel();
}

void JikkyouPacePnlClick() {
  if (!UIReady) return;
  ShowRaceCardWindow();
  FocusJikkyouDummy();
}

void JikkyouFormKeyDown(ui::Word& key, ui::TShiftState shift) {
  if (!UIReady || (key != ui::VK_F11 && key != ui::VK_F12)) return;
  FocusJikkyouDummy();
  const bool ctrl = (shift & ui::ssCtrl) != 0;
  if (key == ui::VK_F11)
    ctrl ? JikkyouPrevKeibajou() : JikkyouPrevRace();
  else
    ctrl ? JikkyouNextKeibajou() : JikkyouNextRace();
  // Marks the key as handled, so that the focused control does not get it too.
  key = 0;
}

}  // namespace tavrin
