// The handlers of the row above the scenario pages (settings_bar.h):
// choosing the setting, its version and author, and the buttons "新規保存",
// "名称変更", "削除・並替" and "ヘルプ".
#include <cerrno>
#include <memory>
#include <string>

#include "core/folders.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/web_pages.h"
#include "prediction/race_prediction.h"
#include "prediction/setting_file.h"
#include "prediction/setting_index.h"
#include "prediction/yosou_settei.h"
#include "core/settings.h"
#include "settings_editor/narabikae_form.h"
#include "settings_editor/setting_boxes.h"
#include "settings_editor/setting_save.h"
#include "settings_editor/setting_selection.h"
#include "settings_editor/settings_bar.h"
#include "settings_editor/settings_editor.h"
#include "settings_editor/settings_editor_tab.h"
#include "settings_editor/yosou_name_in_form.h"
#include "sys/fs.h"
#include "ui/application.h"

namespace tavrin {

namespace {

void FocusScenarioPages() {
  if (MainForm && MainForm->YosouSakuseiTab) FocusIfVisible(MainForm->YosouSakuseiTab->MKShirushiPage);
}

TMKSettingsBar* Bar() { return MainForm ? MainForm->MKSettingsBar : nullptr; }

// The text cut at width bytes, without splitting a character, blank-padded.
std::string FieldText(const std::string& text, std::size_t width) { return PadYosouField(text, width); }

// Reads the index file again, so table changes must be written to it before this runs.
void RefillBoxes() {
  UIReadyGuard busy;
  LoadYosouIndex();
}

// Renames the setting file of old to the file of name; reports and gives
// false when it cannot, the file unchanged.
bool RenameSettingFile(const std::string& oldName, const std::string& newName) {
  const std::string from = YosouSetteiFilePath(oldName);
  const std::string to = YosouSetteiFilePath(newName);
  // Without a file there is nothing to move, and the rename counts as done.
  if (!sys::FileExists(from)) return true;
  if (sys::FileExists(to)) {
    ShowMessage({"予想設定の名称を変更できませんでした。", "同じ名前のファイルがすでにあります: " + to});
    return false;
  }
  if (const sys::IoStatus renamed = sys::RenameFile(from, to); !renamed) {
    ShowFileError(from, renamed.Error(), FileOperation::kRename);
    return false;
  }
  return true;
}

}  // namespace

void MKYosouBoxSelect() {
  if (MainForm) MainForm->Update();
  // Choices arriving while UIReady is false are ignored, so no save or new prediction starts from
  // them.
  if (UIReady) SelectYosouSetting();
}

void MKVersionEditChange() {
  TMKSettingsBar* bar = Bar();
  if (!bar || bar->Filling()) return;
  // Stored at the field's full width, so typing a character and deleting it again gives the same
  // padded text, and the setting can compare equal to its snapshot.
  YosouSetteiCur.Version = FieldText(bar->MKVersionEdit.Text(), kYosouVersionBytes);
  CheckSettingsModified();
}

void MKSakushaEditChange() {
  TMKSettingsBar* bar = Bar();
  if (!bar || bar->Filling()) return;
  YosouSetteiCur.Sakusha = FieldText(bar->MKSakushaEdit.Text(), kYosouSakushaBytes);
  // The settings file keeps the author typed last (written with it).
  if (YosouSetteiCur.Sakusha != YosouSetteiSnap.Sakusha) LastSakusha = YosouSetteiCur.Sakusha;
  CheckSettingsModified();
}

void MKHozonBtnClick() {
  FocusScenarioPages();
  if (YosouSetteiHenkou) {
    IchinichiShown = false;
    IchinichiZumi = false;
    // Edits of a numbered setting go to its own file before the new entry is made. With number 0
    // there is no file yet; the edits stay in the working setting and are saved under the name
    // asked below.
    if (YosouSetteiNo != 0 && !SaveYosouSettings()) return;
  }
  if (RefuseWhenTableFull()) return;
  if (AskYosouName("予想の設定に名前を付けて保存します。", "名無予想") != 1) return;
  const std::int32_t before = YosouSetteiNo;
  // Selects the new number, so SaveYosouSettings finds it nonzero and asks no second name. For the
  // same reason it does not remove the entry when a write fails; that is done here, going back to
  // the number selected before.
  AddYosouEntry(YosouShinkiName);
  if (!SaveYosouSettings()) {
    DropLastYosouEntry(before);
    return;
  }
  // The save has cleared the edit flag, so this goes straight to loading the new setting and
  // refreshing the page.
  SelectYosouSetting();
}

void MKRenameBtnClick() {
  FocusScenarioPages();
  if (YosouSetteiNo == 0) {
    ShowMessage({"現在編集中の「予想設定」の名称を変更したいときに", "このボタンをお使いください。"});
    return;
  }
  const std::int32_t no = YosouSetteiNo;
  const std::string oldName = YosouSetteiName[no];
  // The stored name is padded with blanks; the prompt offers it without them.
  if (AskYosouName("予想設定の名前を変更します。", TrimRightBlanks(oldName)) != 1) return;
  const std::string newName = YosouShinkiName;
  // SaveYosouSettings writes whether or not this is set, but clears it only on success. If the
  // save fails, the setting still counts as edited and is saved again before the next switch.
  YosouSetteiHenkou = true;
  // Saves under the old name first, so the file that is then moved holds the current edits. The
  // table takes the new name only after the file has it, and the index is written last.
  if (!SaveYosouSettings()) return;
  if (!RenameSettingFile(oldName, newName)) return;
  YosouSetteiName[no] = newName;
  if (!SaveYosouIndex()) {
    // The index on disk still has the old name, so table and file go back to it.
    YosouSetteiName[no] = oldName;
    RenameSettingFile(newName, oldName);
    return;
  }
  RefillBoxes();
}

void MKSakujoNarabiBtnClick() {
  FocusScenarioPages();
  if (YosouSetteiCount == 0) {
    ShowMessage({"作成した「予想設定」の削除や、表示順序を変更したいと", "きに、このボタンをお使いください。"});
    return;
  }
  {
    // The block destroys the form before the index is written.
    auto form = std::make_unique<TMKNarabikaeForm>();
    form->ShowModal();
  }
  // Must come before RefillBoxes, which reads the index back from disk; the other way round the
  // old list would return.
  SaveYosouIndex();
  RefillBoxes();
}

void MKHelpBtnClick() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  // The focus moves in either case, but the question is asked only while UIReady is set.
  if (!UIReady) return;
  DialogResult = AskYesNo({"どの指数を重視して予想印を付けていくか等を", "自由に設定することができます。",
                           "各設定項目の詳細はマニュアルブックをご覧ください。", "マニュアルブックを開きますか？"});
  if (DialogResult == 1) CallLink(ShellOpenPage, ExeDir + "/Manual/index-mk.html");
}

}  // namespace tavrin
