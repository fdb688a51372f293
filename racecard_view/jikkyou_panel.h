// The live panel's refresh: its size, header and painted strip from the open
// race.
#pragma once

#include <string>

#include "racecard_view/jikkyou_cells.h"

namespace tavrin {

// Lays out and repaints the whole panel from the open race. Callers call it
// only while JikkyouOpen is set.
void RefreshJikkyouPanel();

// The panel's caption: "実況 ", the weekday and "曜" when the race is not
// today, the post time h:mm from RaceHassou, "発走".
std::string JikkyouCaption();
// The vertical layout's column order: by JikkyouWaku1Side, or by the
// course's turn (left-handed and straight courses put runner 1 left).
TateOrder JikkyouTateOrder();
// Sizes the panel for the open race in the layout (tate: vertical), keeping
// the right edge when asked, and keeps it on the screen.
void SizeJikkyouWindow(bool tate, bool keepRight);

}  // namespace tavrin
