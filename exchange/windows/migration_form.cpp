/*
 * Runs the whole migration as the user sees it: question, search for the old folder, run, closing
 * message and list. MigrateFromNalve3 drives the steps in that order, and a "no", an unfound
 * folder or a folder without data ends it before anything is planned. The run leaves its outcome
 * in a MigrationReport, which is all that the list form receives. The form turns it into text
 * through MigrationListLines.
 */
#include "exchange/windows/migration_form.h"

#include <optional>
#include <string>

#include "core/folder_dialog.h"
#include "core/folders.h"
#include "core/message_windows.h"
#include "core/shared_files.h"
#include "core/wait.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "exchange/migration_plan.h"
#include "exchange/migration_source.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

constexpr char kOldExe[] = "Nalve3.exe";

// Cuts at the last slash: "/opt/app" gives "/opt", "/app" gives "/", and a name without a slash
// comes back unchanged.
std::string ParentOf(const std::string& folder) {
  const auto slash = folder.find_last_of('/');
  if (slash == std::string::npos) return folder;
  return slash == 0 ? "/" : folder.substr(0, slash);
}

bool HoldsOldExe(const std::string& folder) { return OldFolder::FindFile(folder, kOldExe).has_value(); }

// The previous product's folder: "Nalve3" beside the program's folder, or
// the one the user picks; nullopt when there is none.
std::optional<std::string> FindOldProductFolder() {
  const std::string parent = ParentOf(ExeDir);
  // A folder named Nalve3 counts only with the old program inside it; otherwise the user is asked
  // as if there were none.
  if (const auto beside = OldFolder::FindDir(parent, "Nalve3"); beside && HoldsOldExe(*beside)) return beside;
  ShowMessage({"前作「ナルヴ３」がインストールされているフォルダ", "（Nalve3フォルダ）を指定してください。"});
  TFolderDlg picker(nullptr, "Nalve3FolderDlg");
  picker.Title = "前作「ナルヴ３」のあるフォルダ（Nalve3フォルダ）";
  picker.Root = parent;
  if (!picker.Execute()) return std::nullopt;
  // A wrong pick ends the search with nullopt instead of opening the picker again, so the user has
  // to start the migration anew.
  if (!HoldsOldExe(picker.FolderName)) {
    ShowMessage({"フォルダ内に「Nalve3.exe」が見つかりませんでした。"});
    return std::nullopt;
  }
  return picker.FolderName;
}

}  // namespace

TMigrationListForm::TMigrationListForm() : ui::TForm("TMigrationListForm") {
  Caption = "「ナルヴ３」のデータの移行";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  Font.Color = ui::clWhite;
  SetClientWidth(600);
  SetClientHeight(420);
  KekkaLbl.SetBounds(12, 10, 576, 16);
  KekkaMemo.SetBounds(12, 32, 576, 342);
  KekkaMemo.ReadOnly = true;
  KekkaMemo.WordWrap = false;
  KekkaMemo.ScrollBars = ui::ssBoth;
  KekkaMemo.Font.Name = "ＭＳ ゴシック";
  KekkaMemo.Font.Color = ui::clWindowText;
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.SetBounds(260, 384, 80, 25);
  TojiruBtn.Default = true;
  TojiruBtn.Cancel = true;
  TojiruBtn.ModalResult = 1;
  OnShow = [this] { FormShow(); };
}

// All three headings appear even with a count of 0. Two items brought in, none skipped and one
// refused give 8 lines: three headings, two blank lines and three indented items.
std::vector<std::string> MigrationListLines(const MigrationReport& report) {
  std::vector<std::string> lines;
  lines.push_back("■移行したもの（" + std::to_string(report.broughtIn.size()) + "件）");
  for (const std::string& line : report.broughtIn) lines.push_back("　" + line);
  lines.push_back("");
  lines.push_back("■移行しなかったもの（" + std::to_string(report.skipped.size()) + "件）");
  for (const std::string& line : report.skipped) lines.push_back("　" + line);
  lines.push_back("");
  lines.push_back("■壊れているため移行しなかったもの（" + std::to_string(report.refused.size()) + "件）");
  for (const std::string& line : report.refused) lines.push_back("　" + line);
  return lines;
}

void TMigrationListForm::ShowReport(const MigrationReport& report) {
  KekkaLbl.SetCaption("移行したもの " + std::to_string(report.broughtIn.size()) + "件、移行しなかったもの " +
                      std::to_string(report.skipped.size()) + "件、壊れていたもの " +
                      std::to_string(report.refused.size()) + "件");
  KekkaMemo.Lines.Clear();
  for (const std::string& line : MigrationListLines(report)) KekkaMemo.Lines.Add(line);
}

void TMigrationListForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  FocusIfVisible(TojiruBtn);
}

void MigrateFromNalve3() {
  DialogResult = AskYesNo({"前作「ナルヴ３」で入力した、ユーザー予想，コメント，メモ，",
                           "手入力繁殖馬，ゲームデータ等を「タヴリン」へ移行（コン",
                           "バート）します。※「ナルヴ３」をお使いいただていた方のため", "の機能です。"});
  if (DialogResult != 1) return;
  const auto folder = FindOldProductFolder();
  if (!folder) return;
  const OldFolder old(*folder);
  // Either folder is enough to go on; the message appears only when both are missing.
  if (!OldFolder::FindDir(old.Root(), "Yosou") && !OldFolder::FindDir(old.Root(), "Game")) {
    ShowMessage({"移行するデータがありませんでした。"});
    return;
  }
  // Declared outside the block below because the list needs it after the wait scope has ended.
  MigrationReport report;
  {
    // The inner braces end this scope before the closing message and the list are shown, so
    // neither appears during the wait.
    WaitScope wait("データを移行しています");
    const MigrationPlan plan = PlanMigration(old);
    report = MigrateFolderFiles(plan, [](int done, int all) {
      // WaitForm can be null, so it is tested at each report of progress; the text reads like "3 /
      // 12 ファイル".
      if (WaitForm) WaitForm->SetProgress(std::to_string(done) + " / " + std::to_string(all) + " ファイル");
    });
    if (WaitForm) WaitForm->SetProgress("");
  }
  ShowMessage({"コンバートが完了しました。", "前作から、お使いいただきありがとうございます。"});
  TMigrationListForm list;
  list.DoCreate();
  // The list is filled before ShowModal, which returns only once the window has been closed.
  list.ShowReport(report);
  list.ShowModal();
}

}  // namespace tavrin
