/*
 * Holds the purchase-history lines of one day in memory and lists them in the planner.
 * ReadWin5Rireki has to run first; FillWin5Rireki can then be repeated after a refresh without
 * reading the file again.
 */
#include "betting/windows/win5_rireki.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "betting/win5_kaime.h"
#include "betting/win5_rireki_file.h"
#include "betting/win5_state.h"
#include "core/message_windows.h"

namespace tavrin {
namespace {

// The history file's lines while the planner is open, in file order.
std::vector<std::string> RirekiLines;

}  // namespace

void ReadWin5Rireki(const std::string& win5Day) {
  RirekiLines.clear();
  // The old lines are already cleared, so a read that returns nothing leaves an empty history, not
  // another day's.
  if (auto lines = ReadWin5RirekiLines(win5Day)) RirekiLines = std::move(*lines);
  const std::vector<LineFault> faults = Win5RirekiFaults(RirekiLines, Win5RirekiFile(win5Day));
  if (!faults.empty())
    ShowMessage(LineFaultMessage(
        {"投票履歴の次の行は読めないため、", "一覧と合計に含めていません（ファイルはそのまま残します）。"}, faults));
}

void FillWin5Rireki(ui::TListBox& list, ui::TLabel& goukei) {
  list.Items.Clear();
  std::array<int, kWin5Legs> tousuu{};
  // Leg 1 moves from index 1 to slot 0; the legs must be loaded before these counts are taken.
  for (int n = 1; n <= kWin5Legs; ++n) tousuu[n - 1] = Win5Tousuu[n];
  const Win5RirekiList rireki = ListWin5Rireki(RirekiLines, tousuu);
  for (const Win5RirekiRow& row : rireki.rows) {
    const auto& h = row.umaban;
    list.Items.Add(FormatWin5Line(h[0], h[1], h[2], h[3], h[4]) + " x " + std::to_string(row.stake));
  }
  list.Invalidate();
  goukei.SetCaption(Win5GoukeiText(rireki));
}

}  // namespace tavrin
