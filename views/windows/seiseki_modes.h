// The race-result window's lower pane: what it shows (payouts, tickets,
// the race's development, comments or memos), switched by its radio
// buttons; and the window's start state.
#pragma once

namespace tavrin {

class TSeisekiForm;

// FormCreate: the start place, the payout pane, the grid's headers, an
// empty history.
void SeisekiFormCreate(TSeisekiForm& form);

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
