// The race-day picker "出馬表の読み込み": the days of a year, newest first,
// with the special-registration line of the coming weekend; the user picks
// a line and a venue block and the day is loaded as the race card. The work
// of its handlers is in race_day_picker.h.
#pragma once

#include <cstdint>
#include <string>

#include "store/store_faults.h"

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/lists.h"

namespace tavrin {

// Created by OpenShutsubaDialog, shown modally and released. Its modal
// result is 1 when a line was chosen (CardHiduke, CardKind, SelKeibajou ...
// set), anything else when it was closed.
class TShutsubaForm : public ui::TForm {
 public:
  TShutsubaForm();

  ui::TComboBox SeirekiBox{this, "SeirekiBox"};
  ui::TButton KoushinBtn{this, "KoushinBtn"};
  ui::TButton ShuuseiBtn{this, "ShuuseiBtn"};
  ui::TButton HelpBtn{this, "HelpBtn"};
  ui::TStringGrid ShutsuGrid{this, "ShutsuGrid"};
  ui::TPanel KeibajouPnl{this, "KeibajouPnl"};
  ui::TLabel InfoLbl{&KeibajouPnl, "InfoLbl"};
  ui::TRadioButton KantouBtn{&KeibajouPnl, "KantouBtn"};
  ui::TLabel KantouBtnLbl{&KeibajouPnl, "KantouBtnLbl"};
  ui::TRadioButton KansaiBtn{&KeibajouPnl, "KansaiBtn"};
  ui::TLabel KansaiBtnLbl{&KeibajouPnl, "KansaiBtnLbl"};
  ui::TRadioButton TajouBtn{&KeibajouPnl, "TajouBtn"};
  ui::TLabel TajouBtnLbl{&KeibajouPnl, "TajouBtnLbl"};
  ui::TButton KetteiBtn{&KeibajouPnl, "KetteiBtn"};
  // The year's lines as the file holds them, and the lines shown.
  ui::TListBox ShutsuLstR{this, "ShutsuLstR"};
  ui::TListBox ShutsuLst{this, "ShutsuLst"};

  // Fills the year box from the year list and the grid for the remembered
  // year, and selects and scrolls to the remembered line.
  void LoadRaceDayPicker();
  // Fills the grid for the selected year (blank without one). Returns the
  // damaged race files of the days whose lines stay bare dates.
  StoreFaults FillRaceDayGrid();
  // What the lists shown while this window was open met of damaged race
  // files: told once, with what the chosen day's load meets, when the
  // window has closed (OpenShutsubaDialog).
  const StoreFaults& DamagedDays() const { return damagedDays_; }
  // Takes the selected line with venue block venue and closes the window
  // with modal result 1; nothing when no line is selected.
  void ChooseRaceDay(std::int32_t venue);

  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormClose(ui::TCloseAction& action);
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void FormMouseDown();
  void SeirekiBoxSelect();
  void SeirekiBoxCloseUp();
  void ShutsuGridClick();
  void ShutsuGridDblClick();
  void ShutsuGridMouseMove(int x, int y);
  void KantouBtnMouseDown();
  void KansaiBtnMouseDown();
  void TajouBtnMouseDown();
  void KetteiBtnClick();
  void KoushinBtnClick();
  void ShuuseiBtnClick();
  void HelpBtnClick();

 private:
  void SetJouSel(ui::TRadioButton& button, std::int32_t sel);
  int mouseX_ = 0, mouseY_ = 0;
  // The faults of the year list were told while this window was open.
  bool yearListTold_ = false;
  StoreFaults damagedDays_;
};

inline TShutsubaForm* ShutsubaForm = nullptr;
inline bool ShutsubaOpen = false;

// The open-race-card command: after a completed set-up, the picker; a chosen
// day is loaded as LoadWeekRaces(mode) loads it, mode a card mode
// (racecard/card_building.h). What the picker's lists and the day's load
// met of damaged store files is told once when the load is done (or when
// the picker closed without a day). True when a day was chosen and loaded;
// false (with a message when the set-up is not complete) otherwise.
bool OpenShutsubaDialog(std::int32_t mode);

}  // namespace tavrin
