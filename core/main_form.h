// The main window: a fixed-size frame around the twelve tabs, with the
// one-second race-day timer. What each tab shows belongs to its subsystem.
#pragma once

#include <cstdint>
#include <memory>

#include "analysis/bunseki_tab.h"
#include "betting/balance_tab.h"
#include "core/settei_tab.h"
#include "games/game_tab.h"
#include "home/day_prediction_tab.h"
#include "home/home_tab.h"
#include "home/leading_tabs.h"
#include "home/seiseki_tab.h"
#include "home/uma_tab.h"
#include "racecard_view/course_page.h"
#include "racecard_view/kako_page.h"
#include "racecard_view/odds_page.h"
#include "racecard_view/pace_page.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/taisen_page.h"
#include "racecard_view/yosou_page.h"
#include "settings_editor/settings_editor_tab.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/pages.h"
#include "ui/timer.h"

namespace tavrin {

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
  // form under their own names.
  THomeTab HomeTab{&HomeSht};
  TRaceCardHeader CardHeader{&ShutsuSht};
  TYosouPage YosouPage{&YosouSht};
  TOddsPage OddsPage{&OddsSht};
  TTenkaiPage TenkaiPage{&TenkaiSht};
  TCoursePage CoursePage{&CourseSht};
  TKakoPage KakoPage{&KakoSht};
  TTaisenPage TaisenPage{&TaisenSht};
  TAllYosouTab AllYosouTab{&AllYosouSht};
  TYosouSakuseiTab YosouSakuseiTab{&YosouSakuseiSht};
  TShuushiTab ShuushiTab{&ShuushiSht};
  TSeisekiTab SeisekiTab{&SeisekiSht};
  TUmaTab UmaTab{&UmaSht};
  TKishuTab KishuTab{&KishuSht};
  TChouTab ChouTab{&ChouSht};
  TBunsekiTab BunsekiTab{&BunsekiSht};
  TGameTab GameTab{&GameSht};
  TSetteiTab SetteiTab{&SetteiSht};

  // Scratch lists for loading, editing and saving text files.
  ui::TListBox BufferLst{this, "BufferLst"};
  ui::TListBox BufferLst2{this, "BufferLst2"};

  ui::TTimer Timer{this, "Timer", 1000, true};

  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormPaint();
  void FormCloseQuery(bool& canClose);
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void MainPageChanging(bool& allowChange);
  void MainPageChange();
  void TimerTimer();
  void UmaShtMouseDown();
  void KishuShtMouseDown();
  void ChouShtMouseDown();
  void SetteiShtMouseDown();
  void TamadoBtnClick();
  void KakusuBtnClick();
  void ApplicationEventsActivate();
  void ApplicationEventsDeactivate();
};

inline TMainForm* MainForm = nullptr;
// The last key pressed on the main window and its shift state (1 Shift, 2 Alt, 4 Ctrl).
inline std::uint16_t LastKeyCode = 0;
inline std::uint8_t LastKeyShift = 0;

}  // namespace tavrin
