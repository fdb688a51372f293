// The favourites of the home tab: 60 horses, 20 jockeys and 20 trainers in
// the user's order, each with its runs and wins, kept in the favourites
// file (store/okiniiri_file.h); added through the search dialogs, moved,
// removed and opened in their detail windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "store/okiniiri_file.h"

namespace tavrin {

inline std::array<std::string, 61> OKUmaName, OKUmaId, OKUmaSexAge;  // [1..60]
inline std::array<std::string, 21> OKKishuName, OKKishuCode, OKChouName, OKChouCode;  // [1..20]
inline std::int32_t OKUmaSel = 0, OKKishuSel = 0, OKChouSel = 0;

// Reads the file (creating it when missing) and rebuilds the three grids
// with fresh counts.
void ShowOkiniiri();
void OpenOKUmaRow();
void OpenOKKishuRow();
void OpenOKChouRow();

void ResetOkiniiriList();

}  // namespace tavrin
