/*
 * Writes the review text and shows or hides the band that holds it. The two are independent:
 * BuildSeisekiReview fills the memo even while the band is hidden, so the button only switches
 * visibility and window height.
 */
#include "views/windows/seiseki_review_panel.h"

#include "core/run_state.h"
#include "views/seiseki_review.h"
#include "views/windows/seiseki_form.h"

namespace tavrin {

void BuildSeisekiReview() {
  if (!SeisekiForm) return;
  ui::TMemo& memo = SeisekiForm->BunsekiMemo;
  memo.Lines.Clear();
  for (const std::string& line : MakeBunsekiText(ShownBunsekiInput())) memo.Lines.Add(line);
}

void BunsekiBtnClick() {
  if (!UIReady || !SeisekiForm) return;
  TSeisekiForm& f = *SeisekiForm;
  SeisekiReviewShown = !SeisekiReviewShown;
  // The window grows before the band appears and, below, shrinks only after it is hidden, so the
  // band is not cut off in between.
  if (SeisekiReviewShown) f.SetClientHeight(TSeisekiForm::kLayoutHeight);
  for (ui::TControl* c : {static_cast<ui::TControl*>(&f.BunsekiPnl), static_cast<ui::TControl*>(&f.BunsekiHidariPnl),
                          static_cast<ui::TControl*>(&f.BunsekiMemo)}) {
    c->Visible = SeisekiReviewShown;
  }
  if (!SeisekiReviewShown) f.SetClientHeight(TSeisekiForm::kShownHeight);
}

void WireSeisekiReview(TSeisekiForm& f) {
  f.BunsekiBtn.OnClick = [] { BunsekiBtnClick(); };
  f.BunsekiBtn.Hint = "「zizu」がこのレースを分析します。";
  f.BunsekiBtn.ShowHint = true;
  f.BunsekiPnl.Caption = "「zizu」（人工知能 of Tavrin）によるレース検証";
  f.BunsekiPnl.Hint = "【上の成績表の「各馬の予想印欄」を２回クリックすると、狙い馬の登録ができます】";
  f.BunsekiPnl.ShowHint = true;
}

}  // namespace tavrin
