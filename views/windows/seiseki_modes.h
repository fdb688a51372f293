// The race-result window's lower pane: what it shows (payouts, tickets,
// the race's development, comments or memos), switched by its radio
// buttons. The window's start state (SeisekiFormCreate) is here too; it is
// declared with the window.
#pragma once

namespace tavrin {

// The lower pane's contents.
void ShowHaitouMode();
void ShowKaimeMode();
void ShowTenkaiMode();
void ShowCommentMode();
// Does not read the memos: callers read them first (LoadSeisekiMemo).
void ShowMemoMode();

// The pane radio buttons and their labels.
void KaimeBtnMouseDown();
void TenkaiBtnMouseDown();
void CommentBtnMouseDown();
void MemoBtnMouseDown();

}  // namespace tavrin
