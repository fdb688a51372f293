// The results, horse, jockey and trainer tabs and the watch list, as the
// main window uses them. They come with their subsystem; until then they do
// nothing.
#pragma once

#include <cstdint>

namespace tavrin {

void OpenSeisekiPage();
void OpenUmaRankPage();
void OpenKishuPage();
void OpenChouPage();
void FillRankAgeBox();
void LoadNeraiumaPeriods(std::uint8_t BusyCursor);

}  // namespace tavrin
