/*
 * Loads a race into the result window. LoadSeiseki takes the shared date, course and race number
 * from the key, then LoadShownRace fills the header, runners, grid, open pane and review in that
 * order. A missing record or an exception clears the runners, cells and texts through
 * ForgetRunners. After a good load the race is handed to the card, whose answer can start the load
 * again.
 */
#include "views/seiseki_loader.h"

#include <exception>

#include "core/hour_glass.h"
#include "core/keibajou_codes.h"
#include "prediction/kaime_payout.h"
#include "ui/application.h"
#include "views/seiseki_form.h"
#include "views/seiseki_loader_parts.h"
#include "views/seiseki_memo.h"
#include "views/seiseki_review.h"
#include "views/seiseki_state.h"

namespace tavrin {
namespace {

std::string KaisaiText(const std::string& key) {
  return SeiShortNum(key.substr(10, 2)) + "回" + GetKeibajouName(key.substr(8, 2)) + SeiShortNum(key.substr(12, 2)) +
         "日";
}

// A race that could not be shown: no runner of an earlier race stays
// reachable under the new key.
void ForgetRunners(TSeisekiForm& f) {
  SeiTousuu = 0;
  SeiDataKubun.clear();
  SeiRowUma = {};
  SeiSelUma = 0;
  SeiCornerTsuuka = {};
  for (int r = 1; r < f.SeiGrid.RowCount(); ++r)
    for (int c = 0; c < TSeisekiForm::kGridCols; ++c) f.SeiGrid.SetCells(c, r, "");
  f.HaitouMemo.Lines.Clear();
  f.KaimeMemo.Lines.Clear();
  for (ui::TLabel* l : {&f.RaceLbl, &f.JoukenLbl, &f.CourseLbl, &f.RecordMidashiLbl, &f.RecordLbl, &f.YosouSelectLbl})
    l->SetCaption("");
}

void RefreshActivePane(TSeisekiForm& f) {
  if (f.KaimeBtn.Checked()) LoadSeisekiKaime();
  else if (f.TenkaiBtn.Checked()) FillTenkaiMemo();
  else if (f.CommentBtn.Checked()) ShowSeisekiComments();
  else if (f.MemoBtn.Checked()) LoadSeisekiMemo();
}

// Steps after the caption; false when the race record is missing.
bool LoadShownRace(TSeisekiForm& f, SeiLoad& load) {
  // load arrives with just the key, names and mode set, so the race record has to come from this
  // call before it can be tested.
  FillSeisekiHeader(f, load);
  if (load.Ra.empty()) return false;
  ReadSeisekiRunners(load);
  RenderSeisekiGrid(f, load);
  RefreshActivePane(f);
  BuildSeisekiReview();
  return true;
}

}  // namespace

void LoadSeiseki(const std::string& raceKey, const std::string& name1, const std::string& name2,
                 std::uint8_t highlightMode) {
  if (!SeisekiForm || raceKey.size() < 16) return;
  TSeisekiForm& f = *SeisekiForm;
  bool reload = false;
  {
    HourGlassCursor hourglass;
    // These three calls run while SeiHiduke, SeiJyoCD and SeiRaceNum still belong to the race
    // shown before.
    SaveSeisekiMemo();
    ForgetSeisekiMemoKey();
    DiscardSeisekiComments();
    SeiHiduke = raceKey.substr(0, 8);
    SeiRaceNum = raceKey.substr(14, 2);
    SeiJyoCD = raceKey.substr(8, 2);
    SeiKeibajouName = GetKeibajouNameEx(SeiJyoCD);
    f.Caption = "競走成績詳細・騎手厩舎コメント";
    // The key passed here has 12 characters: the date, the course and the race number, without the
    // four digits between.
    if (CalcKaimeShuushi(raceKey.substr(0, 10) + raceKey.substr(14, 2), true) && ShuushiHaraimodoshi > 0)
      f.Caption += "【的中おめでとうございます!!】";
    f.KaisaiLbl.SetCaption(KaisaiText(raceKey));
    f.HidukeLbl.SetCaption(raceKey.substr(2, 2) + "/" + raceKey.substr(4, 2) + "/" + raceKey.substr(6, 2));
    SeiLoad load{raceKey, name1, name2, highlightMode};
    try {
      if (!LoadShownRace(f, load)) ForgetRunners(f);
    } catch (const std::exception& e) {
      ForgetRunners(f);
      if (ui::Application) ui::Application->ShowException(e.what());
      return;
    }
    if (load.Ra.empty()) return;
    reload = PushSeisekiIntoCard(raceKey);
  }
  // The block has ended, so this load's hourglass is gone before the next one begins.
  if (reload) LoadSeiseki(raceKey, name1, name2, highlightMode);
}

}  // namespace tavrin
