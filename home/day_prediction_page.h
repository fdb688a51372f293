// The one-day prediction tab's page work: setting the page up for the
// loaded day, showing a race's row of the one-day table, and the handlers
// of its buttons, going boxes and grids.
#pragma once

#include <array>
#include <cstdint>

#include "ui/grid.h"

namespace tavrin {

// The grids' parking row, selected when none of a grid's races is.
inline constexpr int kDayGridNoRow = 13;
// The row clicked last in each grid (1..3); kDayGridNoRow for none.
inline std::array<std::int32_t, 4> AYosouRow{0, kDayGridNoRow, kDayGridNoRow, kDayGridNoRow};
// The button that started work last: it gets the focus when the page is set
// up again.
inline constexpr std::int32_t kAYAllYosouBtn = 0;
inline constexpr std::int32_t kAYKenkyuBtn = 1;
inline constexpr std::int32_t kAYOutputBtn = 2;
inline constexpr std::int32_t kAYIPatYosouBtn = 3;
inline std::int32_t AYLastBtn = kAYAllYosouBtn;

// The grid of venue 1..3; null outside them or without the tab.
ui::TStringGrid* DayGrid(std::int32_t venue);

// Sets the page up once per loaded day (IchinichiShown): date, venue names,
// headers and race labels; without a card it runs the race-day picker
// first, and refuses a special-registration card.
void ShowDayPredictionGrids();
// Row `race` of venue `venue`'s grid from the one-day table; nothing
// outside the table.
void ShowDayGridRow(std::int32_t venue, std::int32_t race);
// Every grid rests on its parking row.
void ParkDayGrids();

// The handlers.
void AllYosouBtnClick();
void IPatYosouBtnClick();
void AYBabaBoxSelect(std::int32_t venue);
// The close-up of a going box: the focus goes to the tabs.
void AYBabaBoxCloseUp();
// The close-up of the setting box: the focus goes to "1日全Ｒ予想".
void AYYosouBoxCloseUp();
// "出力": the export window on the day's predictions, after predicting the
// day when that has not been done.
void AYOutputBtnClick();
// "開く": the race-day picker, then the page set up for the day loaded.
void AYHirakuBtnClick();
void AYosouGridClick(std::int32_t venue);
void AYosouGridDblClick(std::int32_t venue);
void AllYosouShtMouseDown();

void ResetDayPredictionPage();

}  // namespace tavrin
