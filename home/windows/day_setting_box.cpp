// The one-day tab's setting box (AYYosouBoxSelect,
// home/windows/day_prediction_tab.h).
#include "core/links.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "home/windows/day_prediction_page.h"
#include "home/windows/day_prediction_tab.h"
#include "prediction/race_prediction.h"
#include "prediction/selected_setting.h"
#include "racecard_view/entry.h"
#include "settings_editor/entry.h"

namespace tavrin {

// Stores the choice first, then recomputes and redraws from it. A failed write of the settings
// file is reported but does not stop the new setting from taking effect.
void AYYosouBoxSelect() {
  if (!UIReady || !MainForm || !MainForm->AllYosouTab) return;
  // No selection gives -1, which is stored as setting 0.
  YosouSetteiNo = MainForm->AllYosouTab->AYYosouBox.ItemIndex() < 0 ? 0 : MainForm->AllYosouTab->AYYosouBox.ItemIndex();
  if (!SaveIniFile()) ReportIniWriteFailure();
  IchinichiShown = false;
  IchinichiZumi = false;
  // Keeps UIReady clear until the return, so a selection event raised while the boxes are being
  // synchronised ends at the check above.
  UIReadyGuard busy;
  CallLink(SettingsEditorEntry.ShowSelectedSetting);
  ReloadSettingsAndPredict(kYosouModeCard,
                           [](std::int32_t) { CallLink(RaceCardViewEntry.ComputeIndicesAndRefresh, 0); });
  CallLink(RaceCardViewEntry.ShowPaceLabels);
  ShowDayPredictionGrids();
}

}  // namespace tavrin
