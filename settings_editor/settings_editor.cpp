#include "settings_editor/settings_editor.h"

#include "core/main_form.h"
#include "core/shared_files.h"
#include "prediction/selected_setting.h"
#include "prediction/yosou_settei.h"
#include "settings_editor/scenario_handlers.h"

namespace tavrin {

void LoadYosouIndex() {}
void SaveYosouSettings() { YosouSetteiEdited = false; }

void ReloadSettingsPage() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  LoadYosouSettings();
  SettingsToControls();
  YosouSetteiSnap = YosouSetteiCur;
}

}  // namespace tavrin
