#include "racecard/runner_comments.h"

namespace tavrin {

void LoadComments() {}
CommentView ShownComments() { return {}; }

void ResetCommentState() {
  CommentText.clear();
  CommentRecLen = 3010;
  CommentCount = 0;
  CommentPosArr = {};
  CommentLoaded = false;
}

}  // namespace tavrin
