// A results explorer's collection of its period's runs under the busy
// window, with the index extended or built again on the user's word, and
// what it shows of them.
#include <optional>

#include "core/dates.h"
#include "core/hour_glass.h"
#include "core/links.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "explorers/windows/person_results.h"
#include "explorers/windows/progeny_results.h"
#include "explorers/windows/results_form.h"
#include "explorers/windows/results_list_paint.h"
#include "store/windows/store_faults_run.h"
#include "store/windows/entry.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

std::string LongDate(const std::string& d) {
  return d.substr(0, 4) + "年" + d.substr(4, 2) + "月" + d.substr(6, 2) + "日";
}

// The index of the period's first race day, extended back when it starts
// later: the person indexes of a person explorer, the bloodline indexes of
// the progeny explorer. False when the user declined; the busy window is
// then down. busy says afterwards whether it is up.
bool IndexReaches(TResultsForm& f, const std::string& scanStart, bool& busy,
                  std::optional<HourGlassCursor>& hourglass) {
  if (f.Person) {
    if (PersonIndexStart <= scanStart) return true;
    if (busy) EndWait();
    busy = CallLink(StoreWindowsEntry.ExtendPersonIndex, scanStart, f.Kind.person->indexKind);
    return busy;
  }
  if (ShubobaIndexStart <= scanStart) return true;
  if (busy) EndWait();
  hourglass.reset();
  busy = CallLink(StoreWindowsEntry.ExtendBloodlineIndex, scanStart);
  return busy;
}

}  // namespace

void ShowResultsStats(TResultsForm& form) {
  if (form.Stats) form.Stats->Show(form);
}

void ClearResultsTexts(TResultsForm& form) {
  for (ui::TLabel* label : {&form.SensekiLbl, &form.KikanLbl, &form.KikanLbl2, &form.ChakudoLblZ}) {
    label->SetCaption("");
  }
  if (form.Stats) form.Stats->Clear();
}

void SearchResults(TResultsForm& form) {
  TResultsForm& f = form;
  const int item = f.KikanBox.ItemIndex();
  f.SensekiLbl.SetCaption((item >= 0 && item < f.KikanBox.Items.Count() ? f.KikanBox.Items[item] : "") +
                          f.Kind.listHeading);
  f.Update();
  // Other commands stay out while the collection pumps messages, also
  // under the hourglass of the first period.
  UIReadyGuard collecting;
  bool busy = f.Kikan > 0;
  std::optional<HourGlassCursor> hourglass;
  if (busy) {
    BeginWait(f.Kind.busy);
  } else {
    hourglass.emplace();
  }
  const std::string remembered = ChosenPerson(f.List);
  ClearResultsList(f.List);
  f.Hover = -1;
  PaintResultsList(f);
  const KishuPeriod period = KishuPeriodOf(f.Kikan, f.Person ? PersonRetiredIn(f.Person->From) : "", TodayStr);
  if (!IndexReaches(f, period.ScanStart, busy, hourglass)) return;
  const std::string& code = f.Person ? f.Person->From.code : ShubobaCode;
  ResultsSpan span;
  IndexCollection got;
  bool again = false;
  // Told once, without the busy window; collected again once mended.
  DoAndTellStoreFaults([&] {
    if (again) {
      hourglass.emplace();
      ClearResultsList(f.List);
    }
    again = true;
    got = CollectResults(f.List, *f.Records, code, period, WaitPump, span);
    if (got.faults.Any()) {
      if (busy) EndWait();
      busy = false;
      hourglass.reset();
    }
    return got.faults;
  });
  if (f.Person) FillPersonFilter(f, remembered);
  if (!got.Read()) {
    f.KikanLbl.SetCaption(kIndexUnreadLabel);
    f.KikanLbl2.SetCaption("");
  } else if (!span.newest.empty()) {
    f.KikanLbl.SetCaption(LongDate(span.oldest) + "～" + LongDate(span.newest));
    // A cut list may say so: its figures are the newest runs only.
    f.KikanLbl2.SetCaption(span.cut ? f.Kind.cutNote : "上記条件");
  } else {
    f.KikanLbl.SetCaption("上記期間中の成績データが見つかりませんでした");
    f.KikanLbl2.SetCaption("");
  }
  WaitPump();
  PaintResultsList(f);
  WaitPump();
  ShowResultsStats(f);
  if (busy) EndWait();
}

void OpenResultsRow(TResultsForm& form) {
  if (form.Hover < 0) return;
  const std::int32_t i = RunOfRow(form.List, *form.Records, form.Hover);
  if (i == 0) return;
  CallLink(ViewsEntry.ShowListRaceResult, form.List.runs[i].RaceKey, form.List.runs[i].Bamei);
  ClearResultsHover(form);
}

}  // namespace tavrin
