// Building the past-ten-years rows of the open race.
#include "core/main_form.h"
#include "core/links.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "prediction/standard_times.h"
#include "racecard/kako_trend.h"
#include "racecard/race_card_state.h"
#include "racecard/windows/card_making.h"
#include "racecard_view/kako_page.h"
#include "store/windows/entry.h"
#include "ui/application.h"

namespace tavrin {

namespace {

void Refresh() {
  if (MainForm) MainForm->Repaint();
}

void ShowSearching(TKakoPage& page, int row) {
  PaintKakoRow(row);
  PaintKakoRowText(row);
  ui::TCanvas& canvas = page.KakoImg.Canvas();
  canvas.Font = ui::TFont{};
  canvas.Brush.Color = ui::clWhite;
  canvas.TextOut(52, 18 + 45 * (9 - row) + 17, "（検索しています）");
  Refresh();
}

// The rows of LoadKakoTrend; what they met of damaged day files comes back.
StoreFaults FillKakoRows(TKakoPage* page) {
  KakoHoverRow = -1;
  KakoRowCount = 0;
  KakoRows = {};
  for (int row = 0; row <= 9; ++row) PaintKakoRow(row);
  page->KKHeikinTanLbl.SetCaption("平均単勝配当");
  page->KKHeikinRenLbl.SetCaption("平均馬連配当");
  KakoPayoutSums sums;
  StoreFaults faults;
  Refresh();
  int year = ValInt(RaceHiduke.substr(0, 4));
  int month = ValInt(RaceHiduke.substr(4, 2));
  for (int row = 0; row <= 9; ++row) {
    if (ui::Application) ui::Application->ProcessMessages();
    --year;
    KakoRows[row].year = std::to_string(year);
    ShowSearching(*page, row);
    const std::string ra = FindKakoYear(year, month, faults);
    if (ra.empty()) {
      PaintKakoRow(row);
      PaintKakoRowText(row);
      Refresh();
      break;
    }
    KakoRow found = ReadKakoRace(ra, year);
    ReadKakoFinishers(found, faults);
    ReadKakoPayouts(found, sums, faults);
    if (WaitForm && found.winLast3f > 0)
      found.sp = KakoSpIndex(found, GetStandardTime(found.raceKey, found.surface, found.trackCD, found.going, faults));
    KakoRows[row] = found;
    ++KakoRowCount;
    PaintKakoRow(row);
    PaintKakoRowText(row);
    Refresh();
    month = ValInt(RaceKey(found.raceKey).Month());
  }
  if (sums.tanCount > 0) {
    page->KKHeikinTanLbl.SetCaption(KakoAverageText("平均単勝配当", sums.tanSum, sums.tanCount));
    if (sums.renCount > 0)
      page->KKHeikinRenLbl.SetCaption(KakoAverageText("平均馬連配当", sums.renSum, sums.renCount));
  }
  Refresh();
  KakoLoaded = true;
  return faults;
}

}  // namespace

void LoadKakoTrend() {
  if (KakoLoaded) return;
  TKakoPage* page = MainForm ? MainForm->KakoPage : nullptr;
  if (!page) return;
  // The trend ends at a year a damaged day file keeps from being told;
  // that is told once, and the trend made once more when the files were
  // mended.
  DoAndTellStoreFaultsLinked([page] { return FillKakoRows(page); });
}

}  // namespace tavrin
