// The main window: a fixed-size frame around the twelve tabs, with the
// one-second race-day timer. What each tab shows belongs to its subsystem.
#pragma once

#include <cstdint>
#include <memory>

#include "sys/jvlink.h"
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

  // Focus targets of the horse, jockey, trainer and analysis tabs.
  ui::TEdit UBameiEdit{&UmaSht, "UBameiEdit"};
  ui::TEdit KKishumeiEdit{&KishuSht, "KKishumeiEdit"};
  ui::TEdit CChoumeiEdit{&ChouSht, "CChoumeiEdit"};
  ui::TButton BunsekiBtn{&BunsekiSht, "BunsekiBtn"};
  ui::TButton BunsekiBtn2{&BunsekiSht, "BunsekiBtn2"};

  // Scratch lists for loading, editing and saving text files.
  ui::TListBox BufferLst{this, "BufferLst"};
  ui::TListBox BufferLst2{this, "BufferLst2"};

  ui::TTimer Timer{this, "Timer", 1000, true};

  // The data service's control, from the first activation to closing.
  std::unique_ptr<sys::JVLink> JVLinkObj;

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
