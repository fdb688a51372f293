// Requests of the race-result and horse windows from another window (the
// race card): each starts a new chain of its window's history and cuts the
// other window's history to its current entry. They are the bodies of the
// entry routines of views/entry.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "views/windows/entry.h"

namespace tavrin {

// The result window on raceKey with the laps and payouts. SeisekiBaba is
// cleared first; returns it as the window left it.
std::string ShowRaceResult(const std::string& raceKey);
// The result window on raceKey with the memos; memoFocus 1 the pre-race
// memo, 2 the post-race memo.
void ShowRaceMemo(const std::string& raceKey, std::uint8_t memoFocus);
// The result window on a past race with umaName highlighted.
void ShowPastRaceResult(const std::string& raceKey, const std::string& umaName);
// The result window on a race of a list, umaName highlighted: it replaces
// the race shown when the result window is the current detail window.
void ShowListRaceResult(const std::string& raceKey, const std::string& umaName);
void ShowPairUmaForm(const UmaPaneData& left, const UmaPaneData& right, std::int32_t kyori, const std::string& shibaDa,
                     const std::string& asOf, const std::string& youbi);
void ShowPairRaceResult(const std::string& raceKey, const std::string& umaName1, const std::string& umaName2);
// The result window on raceKey with the runners of the flags marked, as
// ViewsEntries::ShowFlaggedRaceResult says.
void ShowFlaggedRaceResult(const std::string& raceKey, const std::array<std::uint8_t, 28>& flags);
// The horse window on runner of a race, as ViewsEntries::ShowRunnerUmaForm
// says; an open pedigree window (over the horse window) is closed through
// explorers/entry.h.
void ShowRunnerUmaForm(const UmaPaneData& runner, std::int32_t kyori, const std::string& shibaDa,
                       const std::string& asOf, const std::string& youbi);
// The horse window as it was: restored, and shown unless the pedigree window
// or the explorer covers it, which is closed instead.
void BringBackUmaForm();
// The horse window on a horse with its latest data, as
// ViewsEntries::ShowLatestUmaForm says.
void ShowLatestUmaForm(const UmaPaneData& horse);
void ShowLatestUmaFormAt(const UmaPaneData& horse, std::int32_t kyori, const std::string& shibaDa);

// Whether the store holds the horse's record; when not, tells that it is
// not registered, or names its horse file when that is damaged.
bool HorseRegistered(const UmaPaneData& horse);

}  // namespace tavrin
