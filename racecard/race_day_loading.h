// Loading a race day into the race-day model (race_day_state.h), in steps:
// the day's race records, its venues in racecourse order with their races,
// post times and runner records, the labels and default races, then the
// venue and race to show. racecard/windows/race_day_loading.h runs them
// under the busy window and opens the card.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

// How a step of loading a day ended.
enum class DayLoadStep : std::uint8_t {
  kDone,            // the load goes on
  kStopped,         // a file failed or cannot be taken (noted in faults, or shown); the load ends
  kDataDeleted,     // no usable race record: the card is cleared, the user told
  kRunnersMissing,  // no race with all its runners: the same
};

// The message of a step that found no card (kDataDeleted, kRunnersMissing).
std::vector<std::string> NoCardMessage(DayLoadStep step);

// The day CardHiduke's race records (CardKind kCardRegular), or the week's
// special registrations (kCardExpected) with their nominees ranked into the
// expected runners, kept in DayRAText: central racecourses only, deleted
// records dropped (the year's race-day list is then cut back to its dates,
// so that the race-day picker builds its lines again). The damage of the
// day's race file is noted in faults: the races it holds are kept.
DayLoadStep ReadDayRaces(StoreFaults& faults);

// The venues of the kept records, at most kMaxVenues in racecourse order
// with at most kMaxVenueRaces races each, and the races' offsets; the races
// left out are named in a message.
DayLoadStep PlaceDayRaces();

// A regular day's post times, and its runner records with each race's
// runner slots. The damage of the day's runner file is noted in faults: a
// race it touches gets no runners, the others theirs.
DayLoadStep ReadDayRunners(StoreFaults& faults);

// The horse-record cache emptied, the race labels of the one-day
// prediction, and each venue's default race: a regular day's first race at
// 15:15 or later, a week's best graded race.
void LabelDayRaces();

// The venue and race to show: SelKeibajou (0: the venue of the best default
// race) and SelRace (0: its default race; a regular day's race number
// otherwise), kept within the day.
void ChooseDayRace();

// The venue (1..) that racecourse jyoCD becomes when a regular day of the
// race records dayRecords (the day's race file, whole RA records) is
// loaded, by the rules of ReadDayRaces and PlaceDayRaces: central live
// records, at most kMaxVenues venues in racecourse order, a venue without
// a race numbered 1 to kMaxVenueRaces dropped. nullopt when the racecourse
// is none of the day's venues.
std::optional<std::int32_t> DayVenueOfRace(std::string_view dayRecords, std::string_view jyoCD);

}  // namespace tavrin
