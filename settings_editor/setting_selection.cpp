/*
 * Switches the editor from one setting to another. Edits are saved or given up first; then the
 * number chosen in the box is stored, the setting is loaded and the race predicted again, and the
 * page is filled from the working setting. The page ends with a new snapshot, against which later
 * edits are compared.
 */
#include "settings_editor/setting_selection.h"

#include <string>

#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "prediction/race_prediction.h"
#include "prediction/selected_setting.h"
#include "prediction/setting_index.h"
#include "prediction/yosou_settei.h"
#include "settings_editor/setting_boxes.h"
#include "settings_editor/setting_save.h"
#include "settings_editor/scenario_handlers.h"
#include "settings_editor/settings_bar.h"
#include "settings_editor/settings_editor.h"
#include "ui/application.h"

namespace tavrin {

void LoadYosouIndex() {
  std::string error;
  if (!ReadYosouIndex(error)) {
    ui::Application->ShowException("ファイルを読み込めません: " + UMIndexFilePath() + "\n" + error);
  }
  // A stored number past the end, such as 5 with 3 settings, falls back to 0.
  if (YosouSetteiNo < 0 || YosouSetteiNo > YosouSetteiCount) YosouSetteiNo = 0;
  FillSettingBoxes();
}

void ReloadSettingsPage() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  LoadYosouSettings();
  if (MainForm && MainForm->MKSettingsBar) MainForm->MKSettingsBar->ShowVersionAndSakusha();
  SettingsToControls();
  // Taken once the controls are filled, so the page starts out unedited.
  YosouSetteiSnap = YosouSetteiCur;
  YosouSetteiHenkou = false;
}

void SelectYosouSetting() {
  ui::TComboBox* box = EditorSettingBox();
  if (!box) return;
  if (YosouSetteiHenkou) {
    IchinichiShown = false;
    IchinichiZumi = false;
    // A save that failed keeps the edited setting chosen, its edits kept.
    if (!SaveYosouSettings() && YosouSetteiHenkou) {
      SelectSettingInBoxes();
      return;
    }
  }
  // An empty choice gives -1 and counts as number 0.
  YosouSetteiNo = box->ItemIndex() < 0 ? 0 : box->ItemIndex();
  if (!SaveIniFile()) ReportIniWriteFailure();
  {
    UIReadyGuard busy;
    SelectSettingInBoxes();
    ReloadAndPredict();
    ReloadSettingsPage();
  }
  // Set after the guard's block has ended, so UIReady is true on return whatever it was on entry.
  UIReady = true;
}

void ShowSelectedSetting() { SelectSettingInBoxes(); }

}  // namespace tavrin
