/*
 * Provides the memo and comment entry points with empty bodies, so calls change nothing.
 */
#include "views/seiseki_memo.h"

namespace tavrin {

void SaveSeisekiMemo() {}
void LoadSeisekiMemo() {}
void ForgetSeisekiMemoKey() {}
void DiscardSeisekiComments() {}
void ShowSeisekiComments() {}
void ShowSeisekiRunnerComments() {}
void MemoClearBtnClick() {}
void MemoClearBtn2Click() {}

}  // namespace tavrin
