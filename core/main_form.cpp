/*
 * Lays out the main window and passes its events on. The constructor sets sizes, captions and
 * handlers, publishes the window in MainForm and then has the tab pages made. Most handlers hand
 * over to the matching function in MainFormEvents, which is looked up at each event, so the window
 * knows nothing of the work behind it. The two small buttons and the application's activate and
 * deactivate events go to the shared window routines instead.
 */
#include "core/main_form.h"

#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "ui/application.h"

namespace tavrin {

TMainForm::TMainForm() : ui::TForm("TMainForm") {
  Caption = "タヴリン -Tavrin of Nalve-";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  Font.Name = "ＭＳ Ｐゴシック";
  Font.Height = 12;
  ShowHint = true;
  KeyPreview = true;
  PrintDlg.Options = ui::poWarning | ui::poHelp;
  SetClientWidth(1008);
  SetClientHeight(671);

  // The twelve tabs at 70 each take 840 of the width, which leaves the right end of the tab row
  // free for the two buttons placed at 930 and 968.
  MainPage.SetBounds(1, 2, 1006, 670);
  MainPage.TabHeight = 21;
  MainPage.TabWidth = 70;
  const std::pair<ui::TTabSheet*, const char*> tabs[] = {
      {&HomeSht, "ホーム"},   {&ShutsuSht, "出馬表"},  {&AllYosouSht, "１日予想"},
      {&YosouSakuseiSht, "予想作成"}, {&ShuushiSht, "収支"}, {&SeisekiSht, "成績"},
      {&UmaSht, "競走馬"},    {&KishuSht, "騎手"},     {&ChouSht, "調教師"},
      {&BunsekiSht, "分析"},  {&GameSht, "ゲーム"},    {&SetteiSht, "設定"}};
  for (const auto& [sheet, caption] : tabs) {
    sheet->Caption = caption;
    sheet->Color = ui::clGreen;
  }
  // The race card's header lies above its pages.
  ShutsuPage.SetBounds(0, 60, 998, 580);
  const std::pair<ui::TTabSheet*, const char*> subPages[] = {
      {&GosouSht, "前５走"}, {&YosouSht, "予想"},   {&ShisuSht, "指数"},
      {&OddsSht, "オッズ・調教"}, {&TenkaiSht, "展開"}, {&CourseSht, "コース"},
      {&KakoSht, "過去１０年"}, {&TaisenSht, "対戦成績"}};
  for (const auto& [sheet, caption] : subPages) {
    sheet->Caption = caption;
    sheet->Color = ui::clGreen;
  }

  KakusuBtn.Caption = "全隠";
  KakusuBtn.Hint = "競走馬・成績・騎手ウィンドウなどを全て最小化します。";
  KakusuBtn.SetBounds(930, 2, 36, 19);
  TamadoBtn.Caption = "他窓";
  TamadoBtn.Hint = "競走馬・成績・騎手ウィンドウなどを手前に表示します。";
  TamadoBtn.SetBounds(968, 2, 36, 19);
  // Left out of the Tab key's round; their click handlers also give the focus back to MainPage.
  for (ui::TButton* b : {&KakusuBtn, &TamadoBtn}) {
    b->ShowHint = true;
    b->TabStop = false;
  }
  KakusuBtn.OnClick = [this] { KakusuBtnClick(); };
  TamadoBtn.OnClick = [this] { TamadoBtnClick(); };

  BufferLst.Visible = false;

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  MainPage.OnChanging = [this](bool& allow) { MainPageChanging(allow); };
  MainPage.OnChange = [this] { MainPageChange(); };
  Timer.OnTimer = [this] { TimerTimer(); };
  SetteiSht.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { SetteiShtMouseDown(); };
  // These two are appended to lists the application keeps, so handlers added elsewhere stay in
  // place. The form's own events above hold one function each, and assigning another replaces it.
  ui::Application->OnActivate.push_back([this] { ApplicationEventsActivate(); });
  ui::Application->OnDeactivate.push_back([this] { ApplicationEventsDeactivate(); });
  // Set before MakePages runs, so that page code reaching the window through MainForm already
  // finds it. MakePages is read just this once: set after construction, it has no effect.
  MainForm = this;
  if (MainFormEvents.MakePages) MainFormEvents.MakePages(*this);
}

TMainForm::~TMainForm() {
  // Clears the pointer only if it still means this window. After that, RepaintMainWindow and
  // SetMainTimerEnabled do nothing.
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormCreate() {
  if (MainFormEvents.Create) MainFormEvents.Create(*this);
}

void TMainForm::FormShow() {
  if (MainFormEvents.Show) MainFormEvents.Show(*this);
}

void TMainForm::FormActivate() {
  if (MainFormEvents.Activate) MainFormEvents.Activate(*this);
}

void TMainForm::FormPaint() {
  if (MainFormEvents.Paint) MainFormEvents.Paint(*this);
}

// The Close work runs to its end before the answer is given, and the answer is yes whatever that
// work did.
void TMainForm::FormCloseQuery(bool& canClose) {
  if (MainFormEvents.Close) MainFormEvents.Close(*this);
  canClose = true;
}

void TMainForm::FormKeyDown(ui::Word& key, ui::TShiftState shift) {
  if (MainFormEvents.KeyDown) MainFormEvents.KeyDown(*this, key, shift);
}

// A false from PageChanging keeps the user on the present tab.
void TMainForm::MainPageChanging(bool& allowChange) {
  allowChange = MainFormEvents.PageChanging ? MainFormEvents.PageChanging() : true;
}

void TMainForm::MainPageChange() {
  if (MainFormEvents.PageChange) MainFormEvents.PageChange();
}

void TMainForm::TimerTimer() {
  if (MainFormEvents.Tick) MainFormEvents.Tick();
}

void TMainForm::SetteiShtMouseDown() { FocusIfVisible(MainPage); }

// The focus goes back to the tabs even before UIReady; only the work on the other windows waits
// for it.
void TMainForm::TamadoBtnClick() {
  FocusIfVisible(MainPage);
  if (UIReady) RestoreSubWindows();
}

void TMainForm::KakusuBtnClick() {
  FocusIfVisible(MainPage);
  if (UIReady) MinimizeSubWindows();
}

void TMainForm::ApplicationEventsActivate() { ApplicationActivated(); }
void TMainForm::ApplicationEventsDeactivate() { ApplicationDeactivated(); }

}  // namespace tavrin
