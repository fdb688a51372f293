#include "views/windows/seiseki_loader.h"

#include "core/hour_glass.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/shared_files.h"
#include "prediction/kaime_payout.h"
#include "views/seiseki_comments.h"
#include "views/seiseki_loader_parts.h"
#include "store/windows/store_faults_run.h"
#include "views/seiseki_records.h"
#include "views/seiseki_state.h"
#include "views/window_histories.h"
#include "views/windows/seiseki_card_push.h"
#include "views/windows/seiseki_comment_pane.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_grid_select.h"
#include "views/windows/seiseki_memo.h"
#include "views/windows/seiseki_review_panel.h"

namespace tavrin {
namespace {

// The grid the rows are made for.
static_assert(TSeisekiForm::kGridCols == kSeiGridCols);

std::string KaisaiText(const RaceKey& key) {
  return SeiShortNum(key.Kaiji()) + "回" + GetKeibajouName(key.JyoCD()) + SeiShortNum(key.Nichiji()) + "日";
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
    for (int c = 0; c < kSeiGridCols; ++c) f.SeiGrid.SetCells(c, r, "");
  for (ui::TMemo* m : {&f.HaitouMemo, &f.KaimeMemo, &f.CommentMemo, &f.CommentMemo2, &f.BunsekiMemo}) m->Lines.Clear();
  for (ui::TLabel* l : {&f.RaceLbl, &f.JoukenLbl, &f.CourseLbl, &f.RecordMidashiLbl, &f.RecordLbl, &f.YosouSelectLbl})
    l->SetCaption("");
}

void RefreshActivePane(TSeisekiForm& f) {
  if (f.KaimeBtn.Checked()) LoadSeisekiKaime();
  else if (f.TenkaiBtn.Checked()) FillTenkaiMemo();
  else if (f.CommentBtn.Checked()) ShowSeisekiComments();
  else if (f.MemoBtn.Checked()) LoadSeisekiMemo();
}

void ShowHeader(TSeisekiForm& f, const SeiHeader& h) {
  f.RaceLbl.SetCaption(h.RaceText);
  f.JoukenLbl.Left = f.RaceLbl.Left + f.RaceLbl.Width + 3;
  f.JoukenLbl.SetCaption(h.JoukenText);
  f.HidukeLbl.SetCaption(f.HidukeLbl.Caption + " " + h.PostTime);
  f.CourseLbl.SetCaption(h.CourseText);
  f.CourseLbl.Left = SeiShibaDa == "ダ" ? 8 : 7;
  f.RecordMidashiLbl.SetCaption(h.RecordTitle);
  f.RecordMidashiLbl.Left = f.CourseLbl.Left + f.CourseLbl.Width + 8;
  f.RecordLbl.SetCaption(h.RecordText);
  f.RecordLbl.Left = f.RecordMidashiLbl.Left + f.RecordMidashiLbl.Width + 1;
  f.SeiGrid.SetCells(6, 0, h.FurlongHeading);
  f.HaitouMemo.Lines.Clear();
  for (const std::string& line : h.HaitouLines) f.HaitouMemo.Lines.Add(line);
}

// The grid's rows, at least 19, the last selected.
void ShowGrid(TSeisekiForm& f, const SeiGridRows& grid) {
  f.YosouSelectLbl.SetCaption("");
  if (grid.YosouSetting) {
    f.YosouSelectLbl.SetCaption(*grid.YosouSetting);
    f.YosouSelectLbl.Left = 770 - f.YosouSelectLbl.Width;
  }
  const int n = SeiTousuu;
  const int r = n <= 18 ? 19 : n + 1;
  ui::TStringGrid& g = f.SeiGrid;
  g.SetRowCount(r + 1);
  for (int k = 1; k <= n; ++k) {
    const auto& row = grid.Rows[static_cast<std::size_t>(k - 1)];
    if (!row) continue;
    for (int c = 0; c < kSeiGridCols; ++c) g.SetCells(c, k, (*row)[static_cast<std::size_t>(c)]);
  }
  for (int k = n + 1; k <= r; ++k)
    for (int c = 0; c < kSeiGridCols; ++c) g.SetCells(c, k, " ");
  SetSeiGridRow(r);
  g.SetTopRow(1);
  SeiSelUma = 0;
  SeisekiBaba = SeiBaba;
}

// Steps after the caption, from the race's records read whole (what the
// standard time's search and the runners' odds met of damage noted in
// faults).
void ShowLoadedRace(TSeisekiForm& f, SeiLoad& load, StoreFaults& faults) {
  ShowHeader(f, ReadSeisekiHeader(load, faults));
  ReadSeisekiRunners(load, faults);
  SeisekiHistEntry* entry =
      SeisekiHistPos >= 1 && SeisekiHistPos <= kHistoryDepth ? &SeisekiHistory[SeisekiHistPos] : nullptr;
  ShowGrid(f, MakeSeisekiGrid(load, entry));
  RefreshActivePane(f);
  BuildSeisekiReview();
}

// The race of raceKey loaded into the window; scratched is set when the
// result scratched runners of the open card. A damaged file of the race's
// day ends the load with the window showing nothing of the race before.
// What the load (and the card under the result's going) met of damaged
// store files comes back.
StoreFaults LoadSeisekiUntold(const std::string& raceKey, const std::string& name1, const std::string& name2,
                              std::uint8_t highlightMode, bool& scratched) {
  TSeisekiForm& f = *SeisekiForm;
  StoreFaults failure;
  {
    HourGlassCursor hourglass;
    SaveSeisekiMemo();
    ForgetSeisekiMemoKey();
    DiscardSeisekiComments();
    const RaceKey key(raceKey);
    SeiHiduke = key.Hiduke();
    SeiRaceNum = key.RaceNum();
    SeiJyoCD = key.JyoCD();
    SeiKeibajouName = GetKeibajouNameEx(SeiJyoCD);
    f.Caption = "競走成績詳細・騎手厩舎コメント";
    // The tickets' payout file damaged: no greeting, the damage told with
    // the load's.
    StoreFaults payoutDamage;
    if (CalcKaimeShuushi(key.FileKey(), true, payoutDamage) && ShuushiHaraimodoshi > 0)
      f.Caption += "【的中おめでとうございます!!】";
    f.KaisaiLbl.SetCaption(KaisaiText(key));
    f.HidukeLbl.SetCaption(key.Year().substr(2) + "/" + key.Month() + "/" + key.Day());
    SeiLoad load;
    load.Key = raceKey;
    load.Name1 = name1;
    load.Name2 = name2;
    load.Mode = highlightMode;
    load.Records = ReadSeisekiRecords(raceKey);
    load.CardBaba = OpenCardGoingOf(raceKey);
    failure = load.Records.Faults;
    if (failure.Any() || load.Records.Ra.empty()) {
      ForgetRunners(f);
    } else {
      ShowLoadedRace(f, load, failure);
      scratched = PushSeisekiIntoCard(raceKey, failure);
    }
    failure.Add(payoutDamage);
  }
  return failure;
}

}  // namespace

void LoadSeiseki(const std::string& raceKey, const std::string& name1, const std::string& name2,
                 std::uint8_t highlightMode) {
  if (!SeisekiForm || raceKey.size() < 16) return;
  // The damage met, told once; the race shows once it is mended.
  bool scratched = false;
  DoAndTellStoreFaults([&] { return LoadSeisekiUntold(raceKey, name1, name2, highlightMode, scratched); });
  // Runners the result scratched are now so on the card too: the race is
  // loaded once more to show it.
  if (!scratched) return;
  DoAndTellStoreFaults([&] { return LoadSeisekiUntold(raceKey, name1, name2, highlightMode, scratched); });
}

}  // namespace tavrin
