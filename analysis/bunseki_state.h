// The analysis tab's state beside its controls: per panel (index 1 and 2;
// element 0 unused) the picked codes, the entered as-of date and the custom
// bounds that the query engine reads, and the few flags the panels' handlers
// share. Nothing of it is saved; every run starts from the reset values and
// the start-up set-up of the tab.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/bunseki_jouken.h"

namespace tavrin {

template <class T>
using BPerPanel = std::array<T, 3>;

// Codes picked with the panel's pickers; empty = no such condition.
inline BPerPanel<std::string> BKishuCode, BChouCode, BKettouCode, BZKishuCode;
// The as-of date (yyyymmdd) entered through the date dialog; it counts
// while the year combo shows the date item.
inline BPerPanel<std::string> BHidukeDate;
// Custom bounds in tenths (kilograms, odds); 0 = open side.
inline BPerPanel<std::int32_t> BKinryouLow{}, BKinryouHigh{};
inline BPerPanel<std::int32_t> BTaijuuLow{}, BTaijuuHigh{};
inline BPerPanel<std::int32_t> BOddsLow{}, BOddsHigh{};

// The prediction setting of the running analysis (0 = "標準予想").
inline std::int32_t BunsekiYosouIndex = 0;
// The panel analysed last (1 or 2); its analyse button takes the focus when
// the tab is shown.
inline std::int32_t BunsekiLastPanel = 1;
// The panel whose year combo opened the date dialog.
inline std::int32_t BHidukePanel = 1;
// One pick raises both the select and the close-up event, bound to one
// handler: set where a year or custom-range combo was changed by program
// (after a dialog, or before running its handler), so that the next such
// handler only recolours.
inline bool BSelectSkip = false;

// The index each lower-bound combo of a linked pair showed before its
// latest change.
struct BPrevIndexes {
  std::int32_t Kyori = 0, Kinryou = 0, Taijuu = 0, Umaban = 0, Ninki = 0;
  std::int32_t Rotation = 0, ZChaku = 0, ZNinki = 0, ZKyori = 0;
};
inline BPerPanel<BPrevIndexes> BPrevIndex{};

// The matched-race list's remembered row and the count of matched races.
inline BPerPanel<std::int32_t> BRaceLstPrev{};
inline BPerPanel<std::int32_t> BRaceCount{};
// The matched races of the panel's last run in list order (row i holds
// element i): their race keys, and per race the flags of the runners that
// met the horse conditions (element i - 1 for horse number i).
inline BPerPanel<std::vector<std::string>> BRaceKey;
inline BPerPanel<std::vector<std::array<std::uint8_t, 28>>> BRaceUmaFlags;

// The panel's picks and bounds as the condition record carries them.
// REQUIRES: panel is 1 or 2.
BunsekiPicks PanelPicks(std::int32_t panel);

void ResetBunsekiState();

}  // namespace tavrin
