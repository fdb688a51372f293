/*
 * Lets one instance run at a time, then creates the main window and runs the message loop.
 */
#include "core/program.h"

#include "core/main_form.h"
#include "sys/instance.h"
#include "ui/application.h"
#include "ui/message_box.h"

namespace tavrin {

int RunProgram() {
  // A local of RunProgram, so it exists until the message loop has ended.
  sys::InstanceLock lock;
  if (!lock.TryAcquire("TavrinOfNalve")) {
    ui::MessageBox(
        "別の「タヴリン」がすでに起動しています。現バージョンでは、データ登録処理時の問題があるため、"
        "複数起動をすることはできません。（将来のバージョンで対応できればと考えています）",
        "タヴリン");
    return 0;
  }
  ui::Application->Title = "タヴリン -Tavrin of Nalve-";
  ui::Application->CreateForm<TMainForm>();
  ui::Application->Run();
  return 0;
}

}  // namespace tavrin
