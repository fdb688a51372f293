/*
 * Builds the main window's tab pages and connects the window's events to the functions that do the
 * work. LinkMainWindow only fills MainFormEvents; the pages come later, when the window calls
 * MakePages through it. Each page is owned by the form's Pages list, while the form's named
 * pointers merely refer to it. Mouse handlers are attached once the pages exist, since they sit on
 * controls inside those pages.
 */
#include "app/main_window.h"

#include <memory>

#include "analysis/windows/bunseki_tab.h"
#include "app/main_pages.h"
#include "app/startup.h"
#include "betting/windows/balance_tab.h"
#include "core/main_form.h"
#include "core/main_menu.h"
#include "core/settei_tab.h"
#include "core/shared_files.h"
#include "games/windows/game_tab.h"
#include "home/windows/day_prediction_tab.h"
#include "home/windows/home_tab.h"
#include "home/windows/leading_tabs.h"
#include "home/windows/seiseki_tab.h"
#include "home/windows/uma_tab.h"
#include "racecard_view/card_mouse.h"
#include "racecard_view/course_page.h"
#include "racecard_view/gosou_page.h"
#include "racecard_view/kako_page.h"
#include "racecard_view/odds_page.h"
#include "racecard_view/pace_page.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/shisu_mouse.h"
#include "racecard_view/shisu_page.h"
#include "racecard_view/taisen_page.h"
#include "racecard_view/yosou_page.h"
#include "settings_editor/settings_bar.h"
#include "settings_editor/settings_bar.h"
#include "settings_editor/settings_editor_tab.h"

namespace tavrin {
namespace {

// A page on sheet, owned by the window.
template <class T>
T* MakePage(TMainForm& form, ui::TTabSheet& sheet) {
  // The shared pointer in Pages keeps the page alive; the raw pointer returned is valid just as
  // long as that entry stays, so callers must not delete it.
  auto page = std::make_shared<T>(&sheet);
  form.Pages.push_back(page);
  return page.get();
}

// A click on a tab's sheet puts the focus in its search box.
void FocusOnSheetClick(ui::TTabSheet& sheet, ui::TControl& box) {
  // The handler holds box by reference, so box must live as long as the sheet can be clicked. The
  // boxes passed below are members of pages held in Pages.
  sheet.OnMouseDown = [&box](ui::TMouseButton, ui::TShiftState, int, int) { FocusIfVisible(box); };
}

// The past-five-runs image's mouse handlers.
void WireGosouImage(ui::TImage& image) {
  // The handlers capture nothing and pass on only what the card functions take: the position for a
  // move, the button as well for a press, nothing for a click.
  image.OnMouseMove = [](ui::TShiftState, int x, int y) { GosouImgMouseMove(x, y); };
  image.OnMouseDown = [](ui::TMouseButton button, ui::TShiftState, int x, int y) { GosouImgMouseDown(button, x, y); };
  image.OnClick = [] { GosouImgClick(); };
  image.OnDblClick = [] { GosouImgDblClick(); };
}

// The index image's mouse handlers.
void WireShisuImage(ui::TImage& image) {
  image.OnMouseMove = [](ui::TShiftState, int x, int y) { ShisuImgMouseMove(x, y); };
  image.OnClick = [] { ShisuImgClick(); };
}

// Order matters in two places: a page must exist before another is put on one of its sheets, and
// all pages whose controls get handlers must be made before the wiring at the end.
void MakePages(TMainForm& f) {
  f.HomeTab = MakePage<THomeTab>(f, f.HomeSht);
  f.CardHeader = MakePage<TRaceCardHeader>(f, f.ShutsuSht);
  f.GosouPage = MakePage<TGosouPage>(f, f.GosouSht);
  f.YosouPage = MakePage<TYosouPage>(f, f.YosouSht);
  f.ShisuPage = MakePage<TShisuPage>(f, f.ShisuSht);
  f.OddsPage = MakePage<TOddsPage>(f, f.OddsSht);
  f.TenkaiPage = MakePage<TTenkaiPage>(f, f.TenkaiSht);
  f.CoursePage = MakePage<TCoursePage>(f, f.CourseSht);
  f.KakoPage = MakePage<TKakoPage>(f, f.KakoSht);
  f.TaisenPage = MakePage<TTaisenPage>(f, f.TaisenSht);
  f.AllYosouTab = MakePage<TAllYosouTab>(f, f.AllYosouSht);
  f.YosouSakuseiTab = MakePage<TYosouSakuseiTab>(f, f.YosouSakuseiSht);
  // Sits on a sheet inside YosouSakuseiTab, not on one of the form's own, so it has to follow the
  // line that makes that tab.
  f.MKSettingsBar = MakePage<TMKSettingsBar>(f, f.YosouSakuseiTab->ShirushiSht);
  f.ShuushiTab = MakePage<TShuushiTab>(f, f.ShuushiSht);
  f.SeisekiTab = MakePage<TSeisekiTab>(f, f.SeisekiSht);
  f.UmaTab = MakePage<TUmaTab>(f, f.UmaSht);
  f.KishuTab = MakePage<TKishuTab>(f, f.KishuSht);
  f.ChouTab = MakePage<TChouTab>(f, f.ChouSht);
  f.BunsekiTab = MakePage<TBunsekiTab>(f, f.BunsekiSht);
  f.GameTab = MakePage<TGameTab>(f, f.GameSht);
  f.SetteiTab = MakePage<TSetteiTab>(f, f.SetteiSht);
  // The menu bar takes the form itself instead of a sheet, so MakePage does not fit; Pages is its
  // only owner here, with no named pointer kept.
  f.Pages.push_back(std::make_shared<TMainMenuBar>(f));
  WireGosouImage(f.GosouPage->GosouImg);
  WireShisuImage(f.ShisuPage->ShisuImg);
  f.KakoPage->KakoImg.OnMouseMove = [](ui::TShiftState, int x, int y) { KakoImgMouseMove(x, y); };
  f.KakoPage->KakoImg.OnClick = [] { KakoImgClick(); };
  f.OnClick = [] { FormClick(); };
  // The answer goes back through allow: false from ShutsuPageChanging keeps the present sub-page,
  // and OnChange is for the work after a switch.
  f.ShutsuPage.OnChanging = [](bool& allow) { allow = ShutsuPageChanging(); };
  f.ShutsuPage.OnChange = [] { ShutsuPageChange(); };
  FocusOnSheetClick(f.UmaSht, f.UmaTab->UBameiEdit);
  FocusOnSheetClick(f.KishuSht, f.KishuTab->KKishumeiEdit);
  FocusOnSheetClick(f.ChouSht, f.ChouTab->CChoumeiEdit);
}

}  // namespace

// Assigns every handler anew, so calling it again merely sets the same functions. Lambdas are used
// where the target takes other parameters than the event or where two steps are joined.
void LinkMainWindow() {
  MainFormEvents.MakePages = MakePages;
  MainFormEvents.Create = MainFormCreate;
  MainFormEvents.Show = [](TMainForm&) { MainFormShow(); };
  MainFormEvents.Activate = MainFormActivate;
  // The welcome follows the page painting, so it comes up over a drawn window. Paint may run many
  // times, but ShowWelcomeIfPending clears its pending flag before showing, so the message is not
  // repeated.
  MainFormEvents.Paint = [](TMainForm& form) {
    PaintMainWindowPages(form);
    ShowWelcomeIfPending();
  };
  MainFormEvents.Close = CloseMainWindow;
  MainFormEvents.KeyDown = MainFormKeyDown;
  // PageChanging can refuse a switch, PageChange refreshes the tab that was reached.
  // MainFormCreate keeps UIReady clear until its end, so a switch asked for during creation is
  // refused.
  MainFormEvents.PageChanging = AllowTabChange;
  MainFormEvents.PageChange = RefreshActivePage;
  MainFormEvents.Tick = MainTimerTick;
}

}  // namespace tavrin
