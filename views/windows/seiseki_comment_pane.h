// The race-result window's comment pane: the post-race comments of the
// selected runner (views/seiseki_comments.h) in its two memos.
#pragma once

namespace tavrin {

// The comment pane: a runner selected (the winner when none is) and its
// comments in CommentMemo and CommentMemo2; the race's comment records are
// read first when they are not yet.
void ShowSeisekiComments();
// The comment memos of the selected runner (a runner click in comment mode).
void ShowSeisekiRunnerComments();

}  // namespace tavrin
