#include "app/initial_state.h"

#include <string>

#include "analysis/windows/bunseki_tab.h"
#include "betting/windows/balance_tab.h"
#include "core/main_form.h"
#include "core/program_tables.h"
#include "core/settei_tab.h"
#include "games/game_state.h"
#include "games/windows/game_tab.h"
#include "home/windows/day_prediction_tab.h"
#include "home/windows/home_tab.h"
#include "home/windows/leading_pages.h"
#include "home/windows/leading_tabs.h"
#include "home/windows/seiseki_tab.h"
#include "home/windows/uma_tab.h"
#include "prediction/selected_setting.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/race_day_picker_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/course_page.h"
#include "racecard_view/kako_page.h"
#include "racecard_view/odds_page.h"
#include "racecard_view/pace_page.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/taisen_page.h"
#include "racecard_view/yosou_page.h"
#include "settings_editor/settings_editor.h"
#include "settings_editor/settings_editor_tab.h"
#include "views/windows/ay_kenkyu_form.h"

namespace tavrin {

void SetInitialState(TMainForm& form) {
  // Race-card header; the watch lists.
  form.CardHeader->ClearLabels();
  form.HomeTab->ParkWatchLists();
  // Card state, the race day's tables and the start-up tables.
  ResetRaceCardState();
  HoverCol = kHoverNone;
  MicroRaceShown = false;
  ResetRaceDayPickerState();
  ResetRaceDayState();
  form.CardHeader->ResetBoxes();
  FillWakuColorTbl();
  FillShirushiKigouTbl();
  // Pages.
  form.MainPage.SetActivePage(&form.HomeSht);
  form.ShutsuPage.SetActivePage(&form.GosouSht);
  form.YosouSakuseiTab->SetInitialState();
  // Season dates and the prediction settings.
  FillSeasonStartTbl();
  LoadYosouIndex();
  LoadYosouSettings();
  // Past-ten-years and odds pages.
  form.KakoPage->SetInitialState();
  form.OddsPage->SetUpGrids();
  // Horse tab.
  form.UmaTab->SetInitialState();
  FillRankAgeBox();
  // Results tab.
  form.SeisekiTab->SetInitialState();
  // Race card pages.
  form.OddsPage->SetInitialState();
  form.TenkaiPage->ClearLabels();
  form.CoursePage->ClearLabels();
  // Jockey and trainer tabs.
  form.KishuTab->SetInitialState();
  form.ChouTab->SetInitialState();
  // One-day prediction tab.
  form.AllYosouTab->SetInitialState();
  // Analysis tab.
  FillKyoriTbls();
  form.BunsekiTab->SetInitialState();
  // Game tab.
  ResetGameState();
  form.GameTab->SetInitialState();
  // Home tab.
  form.HomeTab->SetInitialState();
  // Settings tab.
  form.SetteiTab->SetInitialState();
  // Prediction, pace and head-to-head pages.
  form.YosouPage->SetInitialState();
  form.TenkaiPage->SetUpGrid();
  form.TaisenPage->SetInitialState();
  // Balance tab.
  FillShuushiKoumokuName();
  form.ShuushiTab->SetInitialState();
  // Research modes of the result window.
  AYKenkyuMode = false;
  NRKenkyuMode = false;
}

}  // namespace tavrin
