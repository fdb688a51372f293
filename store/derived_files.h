// Files the import keeps in step with the records it files: the race-day
// lists, the year list and the retired flag of the horse ranking. They come
// with that upkeep; until then they do nothing.
#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// RA filed: the day's line of the race-day list and the year list.
void UpdateRaceDayList(std::string_view rec, const std::string& spec);
// UM filed for a retired horse: its flag in the horse ranking.
void MarkRetiredHorse(std::string_view rec);

}  // namespace tavrin
