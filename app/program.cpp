#include "app/program.h"

#include "app/links.h"
#include "betting/kaime_form.h"
#include "core/dt_message_form.h"
#include "core/dummy_form.h"
#include "core/help_forms.h"
#include "core/main_form.h"
#include "core/message_forms.h"
#include "core/message_windows.h"
#include "core/settings.h"
#include "core/title_form.h"
#include "core/wait_form.h"
#include "core/web_form.h"
#include "core/window_placement.h"
#include "explorers/banushi_form.h"
#include "explorers/chou2_form.h"
#include "explorers/chou_form.h"
#include "explorers/kettou_form.h"
#include "explorers/kishu2_form.h"
#include "explorers/kishu_form.h"
#include "explorers/shuboba_form.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/race_select_form.h"
#include "store/windows/jv_download_form.h"
#include "sys/instance.h"
#include "ui/application.h"
#include "views/seiseki_form.h"
#include "views/uma2_form.h"
#include "views/uma_form.h"

namespace tavrin {

namespace {

// The program's message window, made for this one message: no other window
// exists yet.
void ShowSecondInstanceMessage() {
  TPrintForm form;
  PrintForm = &form;
  struct Release {
    ~Release() { PrintForm = nullptr; }
  } release;
  ShowMessage({"別の「タヴリン」がすでに起動しています。", "現バージョンでは、データ登録処理時の問題があるため、",
               "複数起動をすることはできません。", "（将来のバージョンで対応できればと考えています）"});
}

template <class T>
T* Create(T*& global) {
  global = ui::Application->CreateForm<T>();
  return global;
}

}  // namespace

bool StartProgram(sys::InstanceLock& lock) {
  if (!lock.TryAcquire("TavrinOfNalve")) {
    ShowSecondInstanceMessage();
    return false;
  }
  LinkSubsystems();
  ui::Application->Title = "タヴリン -Tavrin of Nalve-";
  ui::Application->CreateForm<TMainForm>();
  Create(DummyForm);
  Create(HelpForm);
  PlaceFloatingWindow(*Create(KaimeForm), KaimeStartLeft, KaimeStartTop);
  Create(KakuninForm);
  Create(KettouForm);
  PlaceFloatingWindow(*Create(KishuForm), KishuStartLeft, KishuStartTop);
  Create(Kishu2Form);
  PlaceFloatingWindow(*Create(ChouForm), ChouStartLeft, ChouStartTop);
  Create(Chou2Form);
  Create(PrintForm);
  Create(PrintMemoForm);
  PlaceFloatingWindow(*Create(SeisekiForm), SeisekiStartLeft, SeisekiStartTop);
  Create(SelectForm);
  PlaceFloatingWindow(*Create(ShubobaForm), ShubobaStartLeft, ShubobaStartTop);
  Create(TitleForm);
  PlaceFloatingWindow(*Create(UmaForm), UmaStartLeft, UmaStartTop);
  Create(Uma2Form);
  Create(WaitForm);
  Create(WebForm);
  Create(JVDownloadForm);
  PlaceFloatingWindow(*Create(JikkyouForm), JikkyouStartLeft, JikkyouStartTop);
  Create(DTMessageForm);
  PlaceFloatingWindow(*Create(BanushiForm), BanushiStartLeft, BanushiStartTop);
  Create(RaceSelectForm);
  return true;
}

int RunProgram() {
  sys::InstanceLock lock;
  if (StartProgram(lock)) ui::Application->Run();
  return 0;
}

}  // namespace tavrin
