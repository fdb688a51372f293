// The live race panel: a small window of its own (no owner window) that
// shows the open race's field as a strip, steps through the loaded day's
// venues and races with the race-card tab in step, and stays on top of other
// windows while it is the active one. Made at start-up, it lives for the
// whole run; "実況" on the race-card tab shows it, closing hides it.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/pictures.h"

namespace tavrin {

class TJikkyouForm : public ui::TForm {
 public:
  TJikkyouForm();

  // Height of the header above the painted strip.
  static constexpr int kHeaderHeight = 60;

  ui::TComboBox KeibajouBox{this, "KeibajouBox"};
  ui::TSpeedButton JouUpBtn{this, "JouUpBtn"};
  ui::TSpeedButton JouDownBtn{this, "JouDownBtn"};
  ui::TComboBox RaceBox{this, "RaceBox"};
  ui::TSpeedButton RaceUpBtn{this, "RaceUpBtn"};
  ui::TSpeedButton RaceDownBtn{this, "RaceDownBtn"};
  ui::TButton TateYokoBtn{this, "TateYokoBtn"};
  ui::TButton KoushinBtn{this, "KoushinBtn"};
  ui::TLabel ShimekiriLbl{this, "ShimekiriLbl"};
  // Under the race panel: takes the focus after every action, Esc presses it.
  ui::TButton DummyBtn{this, "DummyBtn"};
  ui::TPanel RacePnl{this, "RacePnl"};
  ui::TLabel RaceJouLbl{&RacePnl, "RaceJouLbl"};
  ui::TLabel RaceBangouLbl{&RacePnl, "RaceBangouLbl"};
  ui::TLabel RaceKaisuLbl{&RacePnl, "RaceKaisuLbl"};
  ui::TLabel RaceNameLbl{&RacePnl, "RaceNameLbl"};
  ui::TLabel RaceGradeLbl{&RacePnl, "RaceGradeLbl"};
  ui::TLabel RaceClassLbl{&RacePnl, "RaceClassLbl"};
  ui::TLabel RaceCourseLbl{&RacePnl, "RaceCourseLbl"};
  ui::TLabel RaceMawariLbl{&RacePnl, "RaceMawariLbl"};
  ui::TLabel RaceTenkiLbl{&RacePnl, "RaceTenkiLbl"};
  ui::TLabel RaceTenkiLbl2{&RacePnl, "RaceTenkiLbl2"};
  ui::TLabel RaceBabaLbl{&RacePnl, "RaceBabaLbl"};
  ui::TPanel PacePnl{this, "PacePnl"};
  ui::TLabel PaceLbl2{&PacePnl, "PaceLbl2"};
  ui::TLabel PaceLbl{&PacePnl, "PaceLbl"};
  ui::TLabel PaceLbl3{&PacePnl, "PaceLbl3"};
  // The runners' strip, painted by RefreshJikkyouPanel (jikkyou_panel.h).
  ui::TImage BachuuImg{this, "BachuuImg"};
};

inline TJikkyouForm* JikkyouForm = nullptr;
inline bool JikkyouOpen = false;

// Writes the countdown text into the panel's ShimekiriLbl.
void SetJikkyouShimekiri(const std::string& text);
// The focus to the panel's DummyBtn, as after every action on the panel.
void FocusJikkyouDummy();

// The panel's handlers (jikkyou_handlers.cpp; the stepping ones
// jikkyou_stepping.cpp).

// Places the panel: its recorded left, top and width, centred on the main
// window when the recorded place lies off the screen.
void JikkyouFormCreate(TJikkyouForm& form);
void JikkyouFormShow();
void JikkyouFormActivate();
void JikkyouFormDeactivate();
void JikkyouFormClose();
void JikkyouKeibajouBoxSelect();
void JikkyouRaceBoxSelect();
void JikkyouKoushinBtnClick();
void JikkyouTateYokoBtnClick();
void JikkyouPacePnlClick();
void JikkyouFormKeyDown(ui::Word& key, ui::TShiftState shift);

// Stepping through the loaded day from the panel, the race-card tab in step
// (F11 / F12, with Ctrl the venues); nothing with a single race or venue.
void JikkyouPrevRace();
void JikkyouNextRace();
void JikkyouPrevKeibajou();
void JikkyouNextKeibajou();
// After the venue changed: the race boxes refilled, the race kept within the
// venue's races, the card opened with the panel kept, the venue's going taken.
void ApplyJikkyouKeibajou();

}  // namespace tavrin
