#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>


#include "app/links.h"
#include "betting/windows/kaime_form.h"
#include "core/dialog_return.h"
#include "core/dt_message_form.h"
#include "core/dummy_form.h"
#include "core/help_forms.h"
#include "core/main_form.h"
#include "core/message_forms.h"
#include "core/message_windows.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/title_form.h"
#include "core/wait_form.h"
#include "core/web_form.h"
#include "core/window_placement.h"
#include "explorers/windows/banushi_form.h"
#include "explorers/windows/chou_form.h"
#include "explorers/windows/kettou_form.h"
#include "explorers/windows/kishu_form.h"
#include "explorers/windows/progeny_results.h"
#include "explorers/windows/results_form.h"
#include "explorers/windows/results_kinds.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/race_select_form.h"
#include "store/windows/jv_download_form.h"
#include "sys/folders.h"
#include "sys/fs.h"
#include "sys/instance.h"
#include "sys/text.h"
#include "ui/application.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"

namespace tavrin {

namespace {

// The locks of the run that StartProgram started, until they are given back.
ProgramLocks* runLocks = nullptr;

// The program's message window, made for this one message: no other window
// exists yet.
void ShowStartMessage(const std::vector<std::string>& lines) {
  TPrintForm form;
  PrintForm = &form;
  struct Release {
    ~Release() { PrintForm = nullptr; }
  } release;
  ShowMessage(lines);
}

void ShowSecondInstanceMessage() {
  ShowStartMessage({"別の「タヴリン」がすでに起動しています。", "現バージョンでは、データ登録処理時の問題があるため、",
                    "複数起動をすることはできません。", "（将来のバージョンで対応できればと考えています）"});
}

// Says that another program runs on this folder when its lock is held.
// The folder's lock is on the folder itself: a lock file could be deleted
// while the program runs. A folder that cannot be made or locked is left
// to the start-up's own checks (result kNoFile).
sys::LockResult TakeFolderLock(sys::InstanceLock& lock) {
  const std::string folder = sys::ExeDir();
  sys::ForceDirectories(folder);
  const sys::LockResult result = lock.TryAcquireFolder(folder);
  if (result == sys::LockResult::kHeld)
    ShowStartMessage({"別の「タヴリン」がこのフォルダですでに起動しています。", folder,
                      "現バージョンでは、データ登録処理時の問題があるため、",
                      "複数起動をすることはできません。"});
  return result;
}

// Takes the program's locks: the user's, in the lock folder, and the
// program folder's. A lock folder that is missing or unusable is no second
// program: the folder's lock alone keeps a second one out then. Only when
// neither can be taken does the program say so, with both reasons, and
// not start.
bool TakeLocks(ProgramLocks& locks) {
  const sys::LockResult user = locks.user.TryAcquireName("TavrinOfNalve");
  if (user == sys::LockResult::kHeld) {
    ShowSecondInstanceMessage();
    return false;
  }
  const sys::LockResult folder = TakeFolderLock(locks.folder);
  if (folder == sys::LockResult::kHeld) return false;
  if (user == sys::LockResult::kNoFile && folder == sys::LockResult::kNoFile) {
    ShowStartMessage({"複数起動を防ぐためのロックが取れないため、「タヴリン」を終了します。",
                      sys::Utf8ToSjis(sys::LockFolder()), "理由：" + SystemErrorText(locks.user.Error()),
                      sys::ExeDir(), "理由：" + SystemErrorText(locks.folder.Error())});
    return false;
  }
  return true;
}

template <class T, class... Args>
T* Create(T*& global, const Args&... args) {
  global = ui::Application->CreateForm<T>(args...);
  return global;
}

}  // namespace

// Says why the program folder cannot be written, when it cannot.
bool FolderCanBeWritten() {
  const std::string folder = sys::ExeDir();
  const int error = sys::FolderWriteError(folder);
  if (error == 0) return true;
  ShowStartMessage({"プログラムのフォルダに書き込めないため、「タヴリン」を終了します。", folder,
                    "理由：" + SystemErrorText(error)});
  return false;
}

ProgramLocks::~ProgramLocks() {
  if (runLocks == this) runLocks = nullptr;
}

bool StartProgram(ProgramLocks& locks) {
  if (!TakeLocks(locks) || !FolderCanBeWritten()) {
    locks.folder.Release();
    locks.user.Release();
    return false;
  }
  runLocks = &locks;
  LinkSubsystems();
  ui::Application->Title = "タヴリン -Tavrin of Nalve-";
  ui::Application->CreateForm<TMainForm>();
  Create(DummyForm, BringBackDialogs);
  Create(HelpForm);
  PlaceFloatingWindow(*Create(KaimeForm), KaimeStartLeft, KaimeStartTop);
  Create(KakuninForm);
  Create(KettouForm);
  PlaceFloatingWindow(*Create(KishuForm), KishuStartLeft, KishuStartTop);
  Create(Kishu2Form, kJockeyExplorer);
  PlaceFloatingWindow(*Create(ChouForm), ChouStartLeft, ChouStartTop);
  Create(Chou2Form, kTrainerExplorer);
  Create(PrintForm);
  Create(PrintMemoForm);
  PlaceFloatingWindow(*Create(SeisekiForm), SeisekiStartLeft, SeisekiStartTop);
  Create(SelectForm);
  PlaceFloatingWindow(*Create(ShubobaForm, kProgenyExplorer), ShubobaStartLeft, ShubobaStartTop);
  Create(TitleForm);
  PlaceFloatingWindow(*Create(UmaForm), UmaStartLeft, UmaStartTop);
  Create(Uma2Form);
  Create(WaitForm);
  Create(WebForm);
  Create(JVDownloadForm);
  Create(JikkyouForm);
  Create(DTMessageForm);
  PlaceFloatingWindow(*Create(BanushiForm), BanushiStartLeft, BanushiStartTop);
  Create(RaceSelectForm);
  return true;
}

int RunProgram() {
  ProgramLocks locks;
  if (StartProgram(locks)) ui::Application->Run();
  return 0;
}

void ReleaseProgramLocks() {
  if (!runLocks) return;
  runLocks->folder.Release();
  runLocks->user.Release();
  runLocks = nullptr;
}

void EndProgramProcess(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace tavrin
