// The cells of the graphic race picker: one column per venue and one row per
// race of the loaded day, each with the venue and race number, the race
// box's description and a ground coloured by the race's grade.
#pragma once

#include <cstdint>
#include <string>

#include "ui/graphics.h"

namespace tavrin {

inline constexpr int kRaceSelectVenues = 3;
inline constexpr int kRaceSelectRaces = 12;

// Venue column and race row under the mouse; 0 = none.
inline std::int32_t RaceSelectHoverJou = 0;
inline std::int32_t RaceSelectHoverRace = 0;

struct RaceSelectCell {
  bool exists = false;   // venue within KaisaiCount and race within its races
  std::string jouRace;   // "東京11Ｒ"; empty for a cell without a race
  std::string race;      // the race box's text without the race number
  ui::TColor color = ui::clWhite;
};

// Cell (venue, race) of the loaded day; color is the hovered ground when
// hovered is set. A race whose record is missing keeps its place by its index.
RaceSelectCell RaceSelectCellOf(std::int32_t venue, std::int32_t race, bool hovered);

// True when (venue, race) is a race of the loaded day that a click may open.
bool RaceSelectable(std::int32_t venue, std::int32_t race);

}  // namespace tavrin
