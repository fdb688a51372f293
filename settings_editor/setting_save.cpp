/*
 * Stores the working setting in its file and in the index, and keeps the table of settings in step
 * with both. Settings are numbered from 1; number 0 means that none is selected, and saving then
 * asks a name and appends an entry first. When a write fails, the table is put back as it was
 * before the save. After a successful save the setting is loaded again and the open race predicted
 * with it.
 */
#include <string>

#include "core/dates.h"
#include "core/links.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "prediction/setting_file.h"
#include "prediction/setting_index.h"
#include "prediction/selected_setting.h"
#include "prediction/yosou_mode.h"
#include "prediction/yosou_settei.h"
#include "racecard_view/entry.h"
#include "settings_editor/setting_boxes.h"
#include "settings_editor/setting_save.h"
#include "settings_editor/settings_editor.h"
#include "settings_editor/yosou_name_in_form.h"
#include "sys/fs.h"

namespace tavrin {

namespace {

// Selects setting number no and shows the table in the boxes.
void SelectNumber(std::int32_t no) {
  YosouSetteiNo = no;
  if (!SaveIniFile()) ReportIniWriteFailure();
  UIReadyGuard busy;
  FillSettingBoxes();
}

// Asks the name of a new setting until one is given or the edits are
// dropped; true with a name in YosouShinkiName.
bool AskNewName() {
  // Answering no to the discard question leads back to the name prompt, so edits are lost only
  // after a yes.
  for (;;) {
    DialogResult = AskYosouName("予想の設定に名前を付けて保存します。", "名無予想");
    if (DialogResult == 1) return true;
    DialogResult = AskYesNo({"編集した予想設定を保存しないでもよろしいですか？", "(編集した内容が破棄されます)"});
    if (DialogResult == 1) return false;
  }
}

}  // namespace

bool RefuseWhenTableFull() {
  if (!YosouTableFull()) return false;
  ShowMessage({"予想設定は" + std::to_string(kMaxYosouSettei) + "個まで保存できます。",
               "不要な「予想設定」を削除してから保存してください。"});
  return true;
}

std::int32_t AddYosouEntry(const std::string& name) {
  // Does not test for room, so callers run RefuseWhenTableFull first. The count is raised before
  // use: with 3 settings the new one is number 4.
  ++YosouSetteiCount;
  YosouSetteiName[YosouSetteiCount] = name;
  YosouSetteiStamp[YosouSetteiCount].clear();
  SelectNumber(YosouSetteiCount);
  return YosouSetteiCount;
}

void DropLastYosouEntry(std::int32_t selectNo) {
  // Undoes AddYosouEntry, so the added entry must still be the last one.
  YosouSetteiName[YosouSetteiCount].clear();
  YosouSetteiStamp[YosouSetteiCount].clear();
  --YosouSetteiCount;
  SelectNumber(selectNo);
}

void ReloadAndPredict() {
  ReloadSettingsAndPredict(kYosouModeCard, [](std::int32_t) {
    CallLink(RaceCardViewEntry.ComputeIndicesAndRefresh, 0);
  });
  CallLink(RaceCardViewEntry.ShowPaceLabels);
}

bool SaveYosouSettings() {
  const std::int32_t before = YosouSetteiNo;
  if (YosouSetteiNo == 0) {
    if (RefuseWhenTableFull() || !AskNewName()) {
      // Clearing the flag tells callers that the edits were given up; after a failed write it
      // stays set.
      YosouSetteiHenkou = false;
      return false;
    }
    AddYosouEntry(YosouShinkiName);
  }
  const std::int32_t no = YosouSetteiNo;
  const std::string oldStamp = YosouSetteiStamp[no];
  UpdateNowStamp();
  YosouSetteiStamp[no] = NowStamp;
  // The setting's file first: an index never names a setting whose file is unwritten.
  const std::string path = YosouSetteiFilePath(YosouSetteiName[no]);
  const bool written = WriteYosouSetteiFile(path, YosouSetteiCur, NowStamp);
  if (!written || !SaveYosouIndex()) {
    YosouSetteiStamp[no] = oldStamp;
    if (before == 0) {
      // path was built before the entry goes, as DropLastYosouEntry clears the name it came from.
      if (written) sys::DeleteFile(path);
      DropLastYosouEntry(before);
    }
    return false;
  }
  YosouSetteiHenkou = false;
  ReloadAndPredict();
  return true;
}

}  // namespace tavrin
