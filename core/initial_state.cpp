#include "core/initial_state.h"

#include <string>

#include "analysis/analysis_tab.h"
#include "core/main_form.h"
#include "core/program_tables.h"
#include "games/game_state.h"
#include "home/leading_pages.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_picker_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/race_card_tab.h"
#include "settings_editor/settings_editor.h"
#include "views/ay_kenkyu_form.h"

namespace tavrin {

void SetInitialState(TMainForm& form) {
  // 1. Race-card header; the watch lists.
  form.CardHeader.ClearLabels();
  form.HomeTab.ParkWatchLists();
  // 2. Card state, the race day's tables and the start-up tables.
  ResetRaceCardState();
  MicroHover = 0;
  MicroHeaderHover = false;
  ResetRaceDayPickerState();
  ResetRaceDayState();
  form.CardHeader.ResetBoxes();
  FillWakuColorTbl();
  FillShirushiKigouTbl();
  // 3. Pages.
  form.MainPage.SetActivePage(&form.HomeSht);
  form.ShutsuPage.SetActivePage(&form.GosouSht);
  form.YosouSakuseiTab.SetInitialState();
  // 4. Season dates and the prediction settings.
  FillSeasonStartTbl();
  LoadYosouIndex();
  LoadYosouSettings();
  // 5-6. Past-ten-years and odds pages.
  form.KakoPage.SetInitialState();
  form.OddsPage.SetUpGrids();
  // 7. Horse tab.
  form.UmaTab.SetInitialState();
  FillRankAgeBox();
  // 8. Results tab.
  form.SeisekiTab.SetInitialState();
  // 9. Race card pages.
  form.OddsPage.SetInitialState();
  form.TenkaiPage.ClearLabels();
  form.CoursePage.ClearLabels();
  // 10. Jockey and trainer tabs.
  form.KishuTab.SetInitialState();
  form.ChouTab.SetInitialState();
  // 11. One-day prediction tab.
  form.AllYosouTab.SetInitialState();
  // 12. Analysis tab.
  form.BunsekiTab.ClearResults();
  FillKyoriTbls();
  FillBKyoriBox(-1, -1);
  FillBKyoriBox2(-1, -1);
  // 13. Game tab.
  ResetGameState();
  form.GameTab.SetInitialState();
  // 14. Home tab.
  form.HomeTab.SetInitialState();
  // 15. Settings tab.
  form.SetteiTab.SetInitialState();
  // 16. Prediction, pace and head-to-head pages.
  form.YosouPage.SetInitialState();
  form.TenkaiPage.SetUpGrid();
  form.TaisenPage.SetInitialState();
  // 17. Balance tab.
  FillShuushiKoumokuName();
  form.ShuushiTab.SetInitialState();
  // 18. Research modes of the result window.
  AYKenkyuMode = false;
  NRKenkyuMode = false;
}

void LayOutGrid(ui::TStringGrid& grid, std::initializer_list<int> colWidths, int rowCount, int rowHeight) {
  grid.SetFixedCols(0);
  grid.SetFixedRows(1);
  grid.Options |= ui::goRowSelect;
  grid.SetColCount(static_cast<int>(colWidths.size()));
  grid.SetRowCount(rowCount);
  grid.SetDefaultRowHeight(rowHeight);
  int col = 0;
  for (int width : colWidths) grid.SetColWidths(col++, width);
}

void SetGridHeader(ui::TStringGrid& grid, std::initializer_list<const char*> captions) {
  int col = 0;
  for (const char* caption : captions) grid.SetCells(col++, 0, caption);
}

}  // namespace tavrin
