// The main window: a fixed-size frame around the twelve tabs, with the
// one-second race-day timer. What each tab shows belongs to its subsystem.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/pages.h"
#include "ui/printers.h"
#include "ui/timer.h"

namespace tavrin {

// The tab pages, made by app/ with the window.
class THomeTab;
class TRaceCardHeader;
class TGosouPage;
class TYosouPage;
class TShisuPage;
class TOddsPage;
class TTenkaiPage;
class TCoursePage;
class TKakoPage;
class TTaisenPage;
class TAllYosouTab;
class TYosouSakuseiTab;
class TMKSettingsBar;
class TShuushiTab;
class TSeisekiTab;
class TUmaTab;
class TKishuTab;
class TChouTab;
class TBunsekiTab;
class TGameTab;
class TSetteiTab;
class TMainForm;

// The work behind the main window's events, which belongs to the
// subsystems of its tabs: app/ sets it before the window is made. An unset
// event does nothing (a tab change is then allowed).
struct MainFormWork {
  // While the window is constructed: makes the tab pages and wires them.
  std::function<void(TMainForm&)> MakePages;
  std::function<void(TMainForm&)> Create;
  std::function<void(TMainForm&)> Show;
  std::function<void(TMainForm&)> Activate;
  std::function<void(TMainForm&)> Paint;
  // Closing: saves what is open and ends the run; never refuses.
  std::function<void(TMainForm&)> Close;
  std::function<void(TMainForm&, ui::Word&, ui::TShiftState)> KeyDown;
  std::function<bool()> PageChanging;
  std::function<void()> PageChange;
  std::function<void()> Tick;
};
inline MainFormWork MainFormEvents;

class TMainForm : public ui::TForm {
 public:
  TMainForm();
  ~TMainForm() override;

  ui::TPageControl MainPage{this, "MainPage"};
  ui::TTabSheet HomeSht{&MainPage, "HomeSht"};
  ui::TTabSheet ShutsuSht{&MainPage, "ShutsuSht"};
  ui::TTabSheet AllYosouSht{&MainPage, "AllYosouSht"};
  ui::TTabSheet YosouSakuseiSht{&MainPage, "YosouSakuseiSht"};
  ui::TTabSheet ShuushiSht{&MainPage, "ShuushiSht"};
  ui::TTabSheet SeisekiSht{&MainPage, "SeisekiSht"};
  ui::TTabSheet UmaSht{&MainPage, "UmaSht"};
  ui::TTabSheet KishuSht{&MainPage, "KishuSht"};
  ui::TTabSheet ChouSht{&MainPage, "ChouSht"};
  ui::TTabSheet BunsekiSht{&MainPage, "BunsekiSht"};
  ui::TTabSheet GameSht{&MainPage, "GameSht"};
  ui::TTabSheet SetteiSht{&MainPage, "SetteiSht"};

  ui::TPageControl ShutsuPage{&ShutsuSht, "ShutsuPage"};
  ui::TTabSheet GosouSht{&ShutsuPage, "GosouSht"};
  ui::TTabSheet YosouSht{&ShutsuPage, "YosouSht"};
  ui::TTabSheet ShisuSht{&ShutsuPage, "ShisuSht"};
  ui::TTabSheet OddsSht{&ShutsuPage, "OddsSht"};
  ui::TTabSheet TenkaiSht{&ShutsuPage, "TenkaiSht"};
  ui::TTabSheet CourseSht{&ShutsuPage, "CourseSht"};
  ui::TTabSheet KakoSht{&ShutsuPage, "KakoSht"};
  ui::TTabSheet TaisenSht{&ShutsuPage, "TaisenSht"};

  ui::TButton KakusuBtn{this, "KakusuBtn"};
  ui::TButton TamadoBtn{this, "TamadoBtn"};

  // What each tab and race-card page holds; the controls register with this
  // form under their own names. Made and owned with the window (Pages).
  THomeTab* HomeTab = nullptr;
  TRaceCardHeader* CardHeader = nullptr;
  TGosouPage* GosouPage = nullptr;
  TYosouPage* YosouPage = nullptr;
  TShisuPage* ShisuPage = nullptr;
  TOddsPage* OddsPage = nullptr;
  TTenkaiPage* TenkaiPage = nullptr;
  TCoursePage* CoursePage = nullptr;
  TKakoPage* KakoPage = nullptr;
  TTaisenPage* TaisenPage = nullptr;
  TAllYosouTab* AllYosouTab = nullptr;
  TYosouSakuseiTab* YosouSakuseiTab = nullptr;
  TMKSettingsBar* MKSettingsBar = nullptr;
  TShuushiTab* ShuushiTab = nullptr;
  TSeisekiTab* SeisekiTab = nullptr;
  TUmaTab* UmaTab = nullptr;
  TKishuTab* KishuTab = nullptr;
  TChouTab* ChouTab = nullptr;
  TBunsekiTab* BunsekiTab = nullptr;
  TGameTab* GameTab = nullptr;
  TSetteiTab* SetteiTab = nullptr;
  std::vector<std::shared_ptr<void>> Pages;

  // A scratch list for loading, editing and saving text files.
  ui::TListBox BufferLst{this, "BufferLst"};

  ui::TTimer Timer{this, "Timer", 1000, true};

  // The print dialog of every print-out: it warns when no printer is
  // installed.
  ui::TPrintDialog PrintDlg;

  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormPaint();
  void FormCloseQuery(bool& canClose);
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void MainPageChanging(bool& allowChange);
  void MainPageChange();
  void TimerTimer();
  void SetteiShtMouseDown();
  void TamadoBtnClick();
  void KakusuBtnClick();
  void ApplicationEventsActivate();
  void ApplicationEventsDeactivate();
};

inline TMainForm* MainForm = nullptr;
// Repaints the main window when there is one.
inline void RepaintMainWindow() {
  if (MainForm) MainForm->Repaint();
}
// Stops or starts the main window's one-second timer; nothing before the
// main window exists.
inline void SetMainTimerEnabled(bool enabled) {
  if (MainForm) MainForm->Timer.SetEnabled(enabled);
}
// The last key pressed on the main window and its shift state (1 Shift, 2 Alt, 4 Ctrl).
inline std::uint16_t LastKeyCode = 0;
inline std::uint8_t LastKeyShift = 0;

}  // namespace tavrin
