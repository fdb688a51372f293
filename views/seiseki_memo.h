// The race-result window's memos and post-race comments.
#pragma once

namespace tavrin {

// Saves the two memos of the race whose memos are shown, if any.
void SaveSeisekiMemo();
// Reads the two memos of the shown race into MemoMemo and MemoMemo2 when
// they are not read yet for it.
void LoadSeisekiMemo();
// Empties the memo key: the next LoadSeisekiMemo reads the files anew.
void ForgetSeisekiMemoKey();
// Drops the comment records read for the race shown so far.
void DiscardSeisekiComments();
// The comment pane: its visibility, a runner selected, the two comment memos.
void ShowSeisekiComments();
// The comment memos of the selected runner (a runner click in comment mode).
void ShowSeisekiRunnerComments();
void MemoClearBtnClick();
void MemoClearBtn2Click();

}  // namespace tavrin
