#include "store/windows/catalogue_pass_run.h"

#include <string>

#include "core/file_fault.h"
#include "core/wait.h"
#include "core/wait_form.h"
#include "store/catalogue_pass.h"
#include "store/store_error.h"

namespace tavrin {
namespace {

// Files looked at between two looks at the busy window.
constexpr std::size_t kFilesAStep = 64;

}  // namespace

void CatalogueStoreAtStart() {
  CataloguePass pass = PlanCataloguePass();
  if (pass.Done()) {
    // A store that holds nothing is catalogued as it is.
    if (pass.whole && !CatalogueNext(pass, 0)) ShowFileFault(LastStoreError());
    return;
  }
  WaitScope wait(pass.whole ? "データの目録を作成しています" : "取り込みの途中だったデータを確かめています");
  while (!pass.Done()) {
    if (WaitForm)
      WaitForm->SetProgress(std::to_string(pass.next) + " / " +
                            std::to_string(pass.files.size()) + " ファイル");
    WaitPump();
    if (WaitCancel) return;
    ClearStoreError();
    if (!CatalogueNext(pass, kFilesAStep)) {
      ShowFileFault(LastStoreError());
      return;
    }
  }
}

}  // namespace tavrin
