/*
 * Records a request in the window's history and then shows it. The history entry is written even
 * when the window does not exist, and loading works from the entry's trimmed values, so a later
 * reload from the history gives the same names.
 */
#include "views/windows/seiseki_open.h"

#include "core/race_key.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "sys/text.h"
#include "views/seiseki_state.h"
#include "views/window_histories.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_loader.h"
#include "views/windows/seiseki_modes.h"

namespace tavrin {

void ShowSeisekiForm(const std::string& raceKey, const std::string& name1, const std::string& name2,
                     std::uint8_t highlightMode, std::uint8_t memoFocus) {
  SeisekiHistEntry& entry = PushHistoryEntry(SeisekiHistory, SeisekiHistPos);
  ReanchorSubWindows();
  ActiveDetailWin = 2;
  entry = SeisekiHistEntry{};
  entry.RaceKey = RaceKey(raceKey).Text();
  // At most 36 bytes, cut without splitting a two-byte Shift-JIS character.
  entry.Name1 = sys::SjisSafeLeft(name1, 36);
  entry.Name2 = sys::SjisSafeLeft(name2, 36);
  entry.HighlightMode = highlightMode;
  entry.MemoFocus = memoFocus;
  for (int i = 1; i <= kSeiMaxUma; ++i) entry.HighlightFlags[i] = SeisekiHighlightFlags[i];
  if (!SeisekiForm) return;
  TSeisekiForm& f = *SeisekiForm;
  UIReadyGuard guard;
  // Leaves the comment pane before the load, because LoadSeiseki refreshes whichever lower pane is
  // active.
  if (f.CommentBtn.Checked()) ShowHaitouMode();
  LoadSeiseki(entry.RaceKey, entry.Name1, entry.Name2, highlightMode);
  if (f.WindowState() == ui::wsMinimized) f.SetWindowState(ui::wsNormal);
  f.Show();
  f.BringToFront();
  // Comes last, since a control can take the focus only in a visible window.
  if (memoFocus == 1) FocusIfVisible(f.MemoMemo);
  if (memoFocus == 2) FocusIfVisible(f.MemoMemo2);
}

}  // namespace tavrin
