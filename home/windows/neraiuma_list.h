// The watch list of horses on the home tab: the period box, the list of all
// registrations of the period and the list of watched horses entered on a
// coming race day, with their buttons; and the registration the dialog
// (home/windows/neraiuma_form.h) writes. The files are store/watch_file.h.
#pragma once

#include <cstdint>
#include <vector>

#include "home/windows/entry.h"
#include "store/watch_file.h"
#include "store/watch_list_rows.h"

namespace tavrin {

inline std::int32_t NeraiPeriodIndex = 1;  // the chosen item of NRHyoujiBox
inline std::int32_t NeraiSel = 0, KonSel = 0;

// Writes r (a new registration or over the one of the same horse and
// race), then the lists. False, with the lists as they were, after a full
// year file or a failed write (both reported).
bool RegisterNeraiuma(const NeraiumaRecord& r);
// The registration dialog on horse, registering what it is closed with;
// true when a registration was written.
bool RegisterNeraiumaHorse(const NeraiumaCandidate& horse);
// Rebuilds both grids (busy: the hourglass and a repaint afterwards).
void ShowNeraiumaList(bool busy);
// Reloads the id table of the race card's marks, then the lists.
void LoadNeraiumaIds();
// Refills the period box, then the lists and the favourites.
void LoadNeraiumaPeriods(std::uint8_t busy);

void ResetNeraiumaList();

}  // namespace tavrin
