/*
 * Fills the two comment memos of the result window for the selected runner, loading the comments
 * first if they are not loaded yet.
 */
#include "views/windows/seiseki_comment_pane.h"

#include <string>
#include <vector>

#include "core/file_fault.h"
#include "core/run_state.h"
#include "views/seiseki_comments.h"
#include "views/seiseki_state.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_grid_select.h"

namespace tavrin {
namespace {

void Fill(ui::TMemo& memo, const std::vector<std::string>& lines) {
  memo.Lines.Clear();
  for (const std::string& line : lines) memo.Lines.Add(line);
}

}  // namespace

void ShowSeisekiComments() {
  if (!SeisekiForm) return;
  TSeisekiForm& f = *SeisekiForm;
  f.CommentLbl.Caption = "レース終了後の騎手･厩舎コメント";
  f.CommentLbl2.Caption = "レース終了後の競馬ブック紙コメント";
  f.CommentMemo.Lines.Clear();
  f.CommentMemo2.Lines.Clear();
  if (!SeisekiCommentLoaded) {
    FileFault fault;
    // The flag takes the loader's result, so after a false the next call tries again.
    SeisekiCommentLoaded = LoadSeisekiComments(fault);
    if (fault.Failed()) ShowFileFault(fault);
  }
  // A selection beyond the field leaves the default captions and empty memos set above.
  if (SeiSelUma > SeiTousuu) return;
  // With no runner selected, the one in the first grid row is taken: if SeiRowUma[1] is 7, runner
  // 7 becomes the selection.
  if (SeiSelUma == 0) {
    UIReadyGuard guard;
    SeiSelUma = SeiRowUma[1];
    SetSeiGridRow(1);
  }
  // The range test comes before the array access; outside it the name is empty.
  const std::string name = SeiSelUma >= 1 && SeiSelUma <= kSeiMaxUma ? SeiUmaNameArr[SeiSelUma].substr(0, 18) : "";
  const SeisekiCommentView view =
      FormatSeisekiComments(SeisekiCommentBuf, SeisekiCommentCount, SeisekiCommentRecSize, name);
  f.CommentLbl.Caption = view.heading;
  Fill(f.CommentMemo, view.left);
  Fill(f.CommentMemo2, view.right);
}

void ShowSeisekiRunnerComments() { ShowSeisekiComments(); }

}  // namespace tavrin
