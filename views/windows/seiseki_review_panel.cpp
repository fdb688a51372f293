// The review band of the race-result window: the text of the shown race and
// the button that shows or hides the band.
#include "core/run_state.h"
#include "views/windows/seiseki_form.h"
#include "views/seiseki_review.h"
#include "views/seiseki_state.h"

namespace tavrin {

BunsekiInput ShownBunsekiInput() {
  BunsekiInput in;
  in.SeiShibaDa = SeiShibaDa;
  in.SeiDataKubun = SeiDataKubun;
  in.SeiShussouTousuu = SeiShussouTousuu;
  in.SeiPace = SeiPace;
  in.SeiKyori = SeiKyori;
  in.SeiTousuu = SeiTousuu;
  in.SeiRowUma = SeiRowUma;
  in.SeiUmaNameArr = SeiUmaNameArr;
  in.SeiCornerArr = SeiCornerArr;
  in.SeiAgariArr = SeiAgariArr;
  in.SeiChakujunArr = SeiChakujunArr;
  in.SeiNyuusenArr = SeiNyuusenArr;
  in.SeiNinkiArr = SeiNinkiArr;
  in.SeiKishuNameArr = SeiKishuNameArr;
  return in;
}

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
