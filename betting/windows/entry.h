// The entry routines of the ticket windows.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <cstdint>
#include <functional>

#include "core/links.h"
#include "core/output_sources.h"
#include "ui/form.h"

namespace tavrin {

struct BettingEntries {
  // Closes the ticket window when it is open.
  std::function<void()> CloseKaime;
  // The WIN5 window: whether it is shown (unset: closed), and its deadline
  // label refreshed.
  std::function<bool()> Win5Open;
  std::function<void()> UpdateWin5Shimekiri;
  // The WIN5 window repainted when it is showing.
  std::function<void()> RepaintWin5;
  // The WIN5 planner for the loaded day (the main menu's WIN5 command).
  std::function<void()> OpenWin5Window;
  // Clears the WIN5 picks of the loaded day.
  std::function<void()> ClearWin5Selection;
  // The fund-split window (nullptr before it is made), and its figures
  // computed again.
  std::function<ui::TForm*()> FundSplitWindow;
  std::function<void(std::int32_t mode)> BunpaiKeisan;
  // The ticket window brought back to its normal state and shown, modeless.
  std::function<void()> ShowKaimeForm;
  // The prediction page's ticket panel filled again for KaimeSource; the
  // ticket window's horse lists rebuilt from the open card, and whether that
  // window is open.
  std::function<void()> ShowSankouKaime;
  std::function<void()> RefreshKaimeUmaLists;
  std::function<bool()> KaimeOpen;
  // The balance breakdown as the export writes it.
  std::function<OutputBalanceSource()> BalanceOutputSource;
};
inline BettingEntries BettingEntry;

// What the prediction page's ticket panel shows: the program's suggested
// tickets ("Tavrin") or the user's saved ones ("User"); the kind of the
// suggestions (1 or 2); the open race has saved tickets.
inline constexpr std::int32_t kKaimeTavrin = 1;
inline constexpr std::int32_t kKaimeUser = 2;
inline std::int32_t KaimeSource = kKaimeTavrin;
inline std::uint8_t KaimeStyle = 1;
inline bool KaimeExists = false;

}  // namespace tavrin
