/*
 * Opens the shared record and text files, turns failed file calls into Japanese error boxes, and
 * empties folders. The open helpers show their own failure and hand back only a bool, so a caller
 * just ends its action on false. A box is built in steps: SystemErrorText gives the reason,
 * FileErrorText joins it to the operation and the path, ShowFileError reshapes the text for a
 * store file, and ShowErrorBox displays it. FileErrorText and DamagedFileText show nothing
 * themselves, so they also serve code that reports later.
 */
#include "core/shared_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/shell_operation.h"
#include "core/shown_fault.h"
#include "core/wait.h"
#include "sys/fs.h"
#include "sys/io_status.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "ui/application.h"
#include "ui/control.h"

namespace tavrin {
namespace {

bool OpenRecordFile(sys::ByteFile& file, const std::string& path) {
  const sys::IoStatus opened = file.Open(path, sys::ByteFile::Mode::kOpenOrCreate);
  if (!opened) ShowFileError(path, opened.Error());
  return opened.ok();
}

bool OpenText(TextFile& file, const std::string& path) {
  // The choice also sets the direction: after Reset the file can be read, after Rewrite it is
  // empty and open for writing.
  const sys::IoStatus opened = sys::FileExists(path) ? file.Reset(path) : file.Rewrite(path);
  if (!opened) ShowFileError(path, opened.Error());
  return opened.ok();
}

}  // namespace

bool OpenFileF(const std::string& path) { return OpenRecordFile(FileF, path); }
bool OpenFileF2(const std::string& path) { return OpenRecordFile(FileF2, path); }
bool OpenTextT(const std::string& path) { return OpenText(TextT, path); }
bool OpenTextT2(const std::string& path) { return OpenText(TextT2, path); }

void ShowFileError(const std::string& path, int errorNumber, FileOperation operation) {
  const std::string text = FileErrorText(path, errorNumber, operation);
  // The path passed to ShownFaultText must be the very string used to build the text, since it is
  // searched for there.
  ShowErrorBox(IsStorePath(path) ? ShownFaultText(text, path) : text);
}

std::string FileErrorText(const std::string& path, int errorNumber, FileOperation operation) {
  // This first value is the wording for kOpen. Each wording ends in ": " because ShownFaultText
  // looks for ": " followed by the path; with another ending, a store file's message would keep
  // its unshortened form.
  const char* what = "ファイルを開けません: ";
  switch (operation) {
    case FileOperation::kOpen: break;
    case FileOperation::kCreateFolder: what = "フォルダを作成できません: "; break;
    case FileOperation::kSize: what = "ファイルの大きさを読めません: "; break;
    case FileOperation::kSeek: what = "ファイルの位置を移せません: "; break;
    case FileOperation::kRead: what = "ファイルを読み込めません: "; break;
    case FileOperation::kWrite: what = "ファイルに書き込めません: "; break;
    case FileOperation::kDelete: what = "ファイルを削除できません: "; break;
    case FileOperation::kRename: what = "ファイルを置き換えられません: "; break;
  }
  // Error 0 has no system text, so it gets its own reason. For example, kWrite with ENOSPC on
  // "a.dat" gives "ファイルに書き込めません: a.dat", then "空き容量がありません" on the next line.
  const std::string reason = errorNumber == 0 ? std::string("ファイルが途中で切れています") : SystemErrorText(errorNumber);
  return what + path + "\n" + reason;
}

// Keeps the same "what: path", line break, "why" layout as FileErrorText, so ShownFaultText can
// reshape either.
std::string DamagedFileText(const std::string& path, const std::string& damage) {
  return "ファイルが壊れています: " + path + "\n" + damage;
}

void ShowErrorBox(const std::string& text) {
  if (ui::Application) ui::Application->ShowException(text);
}

std::string SystemErrorText(int errorNumber) {
  // sys::kNotRegularFile shares this switch with the errno values, so it must differ from each of
  // them or the switch does not compile.
  switch (errorNumber) {
    case EACCES:
    case EPERM: return "アクセスする権限がありません";
    case EROFS: return "書き込みが禁止されています（読み取り専用のドライブです）";
    case ENOSPC: return "空き容量がありません";
    case EDQUOT: return "ディスクの使用量が上限に達しています";
    case ENOENT: return "ファイルまたはフォルダが見つかりません";
    case ENOTDIR: return "パスの途中にフォルダでないものがあります";
    case EISDIR: return "同じ名前のフォルダがあります";
    case EEXIST: return "同じ名前のファイルがすでにあります";
    case ENOTEMPTY: return "フォルダが空ではありません";
    case ENAMETOOLONG: return "名前が長すぎます";
    case EIO: return "ディスクの読み書きに失敗しました";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます";
    case EBUSY:
    case ETXTBSY: return "ほかのプログラムが使用中です";
    case EXDEV: return "別のドライブへは移せません";
    case EFBIG: return "ファイルが大きすぎます";
    case ENOMEM: return "メモリが足りません";
    case EBADMSG: return "ファイルの中身が壊れています";
    case ELOOP: return "シンボリックリンクが循環しています";
    case sys::kNotRegularFile: return "通常のファイルではありません";
    default: return "システムのエラー（番号 " + std::to_string(errorNumber) + "）";
  }
}

std::optional<std::vector<std::string>> ReadListFile(const std::string& path) {
  if (!sys::FileExists(path)) return std::vector<std::string>();
  sys::IoResult<std::vector<std::string>> lines = sys::ReadLines(path);
  if (!lines) ShowFileError(path, lines.Error(), FileOperation::kRead);
  // After a failure lines holds no value, so the caller gets nullopt, distinct from the empty list
  // of a missing file.
  return lines;
}

void DeleteFolderFiles(const std::string& path, bool showProgress) {
  // A drive, a path ending in a separator, or no folder: nothing to do.
  if (path.empty()) return;
  const char last = path.back();
  // In Shift-JIS the second byte of a character can equal '\': "表" is 0x95 0x5C. Without this test
  // a folder whose name ends in such a character would be taken for a path ending in a separator
  // and left full.
  const bool endsInTrailByte = sys::IsFullWidthAt(path, path.size() - 1);
  if (!endsInTrailByte && (last == ':' || last == '\\' || last == '/')) return;
  if (!sys::DirectoryExists(path)) return;
  // A silent delete without undo; the progress only when asked for.
  TShfOperation shfOp(nullptr, "SHFOp");
  shfOp.OperationF = foDELETE;
  shfOp.Options.NOCONFIRMATION = true;
  shfOp.Options.NOCONFIRMMKDIR = true;
  shfOp.Options.ALLOWUNDO = false;
  shfOp.Options.SILENT = !showProgress;
  // Files and folders; hidden entries are not listed.
  std::vector<std::string> names = sys::ListFiles(path, "*.*");
  const std::vector<std::string> folders = sys::ListDirs(path, "*.*");
  names.insert(names.end(), folders.begin(), folders.end());
  std::sort(names.begin(), names.end());
  // Both listings are complete before the first delete. The filter also drops "." and "..", so
  // neither the folder itself nor its parent can become a target. It looks at the top level only:
  // hidden entries inside a sub-folder go with that sub-folder.
  std::erase_if(names, [](const std::string& name) { return name.starts_with('.'); });
  // One delete per entry; its result is not looked at.
  for (const std::string& name : names) {
    if (WaitDepth > 0) WaitPump();
    // The list is emptied each time so that Execute gets one source; otherwise it would try the
    // entries already deleted again.
    shfOp.FromFFList.Clear();
    shfOp.FromFFList.Add(path + "/" + name);
    shfOp.Execute();
    if (showProgress) {
      if (ui::TForm* mainForm = ui::Application->MainForm()) {
        mainForm->Show();
        mainForm->Repaint();
      }
    }
  }
}

void FocusIfVisible(ui::TControl& control) {
  if (control.Enabled && control.Visible) control.SetFocus();
}

void ResetSharedFiles() {
  FileF.Close();
  FileF2.Close();
  TextT.Close();
  TextT2.Close();
}

}  // namespace tavrin
